/*
 * Answers level calls where there is no level component: entering a level or slot prints a message
 * and fails, the road counts as done, and the list of shift ends is empty.
 */
#include "engine/input/Levels.h"

namespace mivella::engine {

bool enterLevel(script::State& state, std::string_view id) {
  state.print("Cannot enter level '" + std::string(id) + "': this build has no level component");
  return false;
}

bool enterSlot(script::State& state, int episode, int slot) {
  state.print("Cannot enter slot " + std::to_string(episode) + "." + std::to_string(slot) +
              ": this build has no level component");
  return false;
}

bool roadDone(script::State&) { return true; }

std::vector<ShiftEndReport> shiftEnds(script::State&) { return {}; }

}  // namespace mivella::engine
