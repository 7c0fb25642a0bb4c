#pragma once
// The campaign's scene flow, as a player meets it: the splash, the fade to the world map, a
// slot button's level-start pop-up, the slot's levels, the end-of-shift sign over each
// finished shift, and back to the map, where the next slot has opened. Every shift pays its
// coins into the purse, and the player's progress is saved after each.
//
// It acts on the presses of the scenes' and dialogs' buttons (Scenes::press), so a player at
// the controls, a test or an input file drive it the same way.

#include <optional>
#include <string>
#include <vector>

#include "engine/campaign/CampaignRules.h"
#include "engine/loop/Engine.h"
#include "engine/shift/ShiftSystem.h"

namespace mivella::engine {

// One slot played from the map: its shifts' results and what was bought after it.
struct SlotPlayed {
  SlotId slot;
  double score = 0;
  int stars = 0;
  std::string challenge;             // the challenge's kind, "" without one
  double coins = 0;                  // what its shifts paid
  bool ended = false;                // its shift has ended
  std::optional<bool> challengeWon;  // its last shift's own challenge result
  std::vector<std::string> bought;
};

class CampaignFlow final : public Component {
 public:
  static constexpr ComponentId kId = ComponentId::kCampaignFlow;
  static constexpr double kSignMs = 2000;  // how long the end-of-shift sign stands
  static constexpr double kCardMs = 3300;  // the episode card's time when its descriptor gives none

  static CampaignFlow& of(script::State& state);  // made on first use
  explicit CampaignFlow(script::State& state);

  void frame(double ms) override;

  // Shows the splash; the map follows after the splash's time and its fades.
  void start(double displayMs, double fadeMs);
  // The map now, without the splash.
  void showMap();

  bool atMap() const;  // the map shown, nothing opening over it, no level running
  bool inLevel() const { return playing_.has_value(); }
  const std::vector<SlotPlayed>& slotsPlayed() const { return played_; }
  // Set when a slot could not be played (its level is not built): why, for the report.
  const std::string& stopped() const { return stopped_; }
  void noteBought(const std::string& what);

 private:
  void onPress(const std::string& owner, const std::string& button);
  void onShiftEnd(const ShiftResult& result);
  void onLevelChange(const std::string& left, const std::string& entered);
  void pressSlot(const std::string& button);
  void offerHouseItem(const std::string& room);
  void buyOffered(int index);
  void playSlot();
  void fillMap();
  std::string missingLevel(SlotId slot);

  script::State& state_;
  Engine& engine_;
  double splashLeft_ = -1;
  double signLeft_ = -1;  // the time the end-of-shift sign goes, -1 while none stands
  bool mapAfterSign_ = false;
  double cardUntil_ = -1;  // the time the episode card goes, -1 while none stands
  std::optional<SlotId> playing_;
  std::vector<SlotPlayed> played_;
  std::string stopped_;
};

// The engine's campaign classes: the level-start pop-up (it fills its labels from the slot of
// the button it pops up at), the house scene, the love-moment node and the keepsake dialog.
void installLevelStartDialog(script::State& state);
void installHouseScene(script::State& state);
void installKeepsakes(script::State& state);

// The house scene's rooms: filled from the player's progress and purse, zoomed into by id
// ("" or an unknown id: the whole house), and each room's restored share.
void houseFill(script::State& state, const script::Value& house);
void houseZoom(script::State& state, const script::Value& house, const std::string& room);
script::Value houseRoom(const script::Value& house, const std::string& id);
int restoredPercent(script::State& state, const std::string& room);

}  // namespace mivella::engine
