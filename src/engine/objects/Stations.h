#pragma once
// The engine's half of the stations: what the clickable objects of a room keep in C++ and
// what moves them every frame.
//
// - Work: every WorkTask is counted on its object (`workTaskCount`) from the moment it is
//   queued until the task goes.
// - The click controller: objects joined to another object's clicks (`addObjectToController`)
//   pass their clicks on to it.
// - Ingredient buttons: the state ("inactive", "prepare", "available", "decay") with its
//   timer, the stock and the stock the player is shown, and shown-stock rises that wait for
//   a flying copy to land.
//
// All of it is keyed by node index and forgotten when the node goes.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/loop/Engine.h"
#include "script/State.h"

namespace mivella::engine {

class Stations final : public Component {
 public:
  static constexpr ComponentId kId = ComponentId::kStations;
  // The component of a state's engine, added when first asked for.
  static Stations& of(script::State& state);
  explicit Stations(Engine& engine) : engine_(engine) {}

  void frame(double ms) override;
  void nodeRemoved(std::uint32_t index) override;
  Engine& engine() { return engine_; }

  // Work tasks: each counts once on its target until it goes.
  void countWork(std::uint32_t task, std::uint32_t target);
  int workTaskCount(std::uint32_t object) const;

  // The click controller: member's clicks go to owner.
  void join(std::uint32_t owner, std::uint32_t member);
  std::uint32_t controllerOf(std::uint32_t member) const;

  // Ingredient buttons.
  struct Button {
    std::string state = "inactive";
    bool timed = false;
    double elapsed = 0, duration = 0;
    std::uint64_t generation = 0;  // moves on every state change, so a hook's own change wins
    bool usesStock = false;
    double stock = 0, maxStock = 0, displayStock = 0;
  };
  Button& button(std::uint32_t node);  // made on first use
  Button* findButton(std::uint32_t node);
  // Moves whenever a node gains or loses its button.
  std::uint64_t buttonsChanged() const { return buttonsChanged_; }
  // Enters a state: its timer, then its entry hook on the object. `fromFrame` calls the hook
  // in protected mode, as every hook the frame loop calls.
  void setState(std::uint32_t node, const std::string& state, bool fromTimer, bool fromFrame);
  // The shown stock changed: the object's onDisplayStockChange.
  void displayChanged(std::uint32_t node, bool fromFrame);
  void stockChanged(std::uint32_t node);
  // A shown-stock rise of units for node when the flight (a node) lands.
  void riseOnLanding(std::uint32_t flight, std::uint32_t node, double units);

  // A station's bad setting: one message naming the object and the key; play goes on, except
  // under strict, where it fails the run.
  void reportBadSetting(const script::Value& object, const std::string& key, const std::string& problem);

 private:
  script::Answer hook(std::uint32_t node, const char* name, std::initializer_list<script::Arg> args,
                      bool fromFrame);

  double value(std::uint32_t node, const char* key, double fallback);

  Engine& engine_;
  std::unordered_map<std::uint32_t, std::uint32_t> workTarget_;  // task -> object
  std::unordered_map<std::uint32_t, int> onObject_;
  std::unordered_map<std::uint32_t, std::uint32_t> controller_;
  std::map<std::uint32_t, Button> buttons_;  // by index, so timers run in a fixed order
  std::uint64_t buttonsChanged_ = 0;
  // The frame's timed buttons, kept so that a frame allocates nothing; and the hook every
  // timed button is given each frame, called as the frame loop calls hooks.
  std::vector<std::uint32_t> timed_;
  // buttons_ in its order as a list, made again when buttonsChanged_ moves: the frame walks it
  // for the timed ones.
  std::vector<std::pair<std::uint32_t, const Button*>> order_;
  std::uint64_t orderSeen_ = ~std::uint64_t{0};
  script::Value updateKey_;
  script::State::HookSite updateSite_;
  struct Landing {
    std::uint32_t node;
    double units;
  };
  std::unordered_map<std::uint32_t, std::vector<Landing>> landings_;  // by flight node
  std::vector<std::pair<Landing, double>> landed_;  // landed flights, with the button's handle
};

}  // namespace mivella::engine
