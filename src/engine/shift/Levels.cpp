#include "engine/shift/Levels.h"

#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/shift/ShiftSystem.h"

namespace mivella::engine {
namespace {

// What was entered, and the shift ends heard since.
class Road final : public Component {
 public:
  static constexpr ComponentId kId = ComponentId::kRoad;
  static Road& of(script::State& state) {
    Engine& engine = Engine::of(state);
    if (auto* road = engine.find<Road>()) return *road;
    Road& road = engine.add(std::make_unique<Road>());
    ShiftSystem& shifts = ShiftSystem::of(state);
    // The level still stands when its shift ends: its counts are read then.
    shifts.setShiftEndListener([&road, &shifts](const ShiftResult& r) {
      script::Value level = shifts.level();
      auto count = [&](const char* key) {
        double n = level.isTable() ? level.get<double>(key, 0) : 0;
        return script::toInt(n).value_or(0);
      };
      road.ends.push_back(
          {r.level, r.score, r.stars, count("customersServed"), count("customersLost"),
           challengeOutcome(level.isTable() ? level.rawget("challengeManager") : script::Value())});
    });
    return road;
  }

  bool slot = false;
  std::uint64_t entriesBefore = 0;
  std::vector<ShiftEndReport> ends;
};

Road& start(script::State& state, bool slot) {
  Road& road = Road::of(state);
  road.slot = slot;
  road.entriesBefore = ShiftSystem::of(state).levelsEntered();
  return road;
}

}  // namespace

bool enterLevel(script::State& state, std::string_view id) {
  start(state, false);
  return ShiftSystem::of(state).enterLevel(id);
}

bool enterSlot(script::State& state, int episode, int slot) {
  start(state, true);
  return ShiftSystem::of(state).enterSlot(episode, slot);
}

// A level's road ends when the player leaves it, for the next level or the map; a slot's
// when the player is back at the map.
bool roadDone(script::State& state) {
  Road& road = Road::of(state);
  ShiftSystem& shifts = ShiftSystem::of(state);
  if (shifts.atMap()) return true;
  return !road.slot && shifts.levelsEntered() > road.entriesBefore + 1;
}

std::vector<ShiftEndReport> shiftEnds(script::State& state) { return Road::of(state).ends; }

}  // namespace mivella::engine
