#pragma once
// What the command line's `play` and the `headless` harness ask of the level component:
// enter a level or a slot, know when the road is done, and read each shift's end.

#include <string>
#include <string_view>
#include <vector>

#include "engine/feedback/Challenges.h"
#include "script/State.h"

namespace mivella::engine {

struct ShiftEndReport {
  std::string level;
  double score = 0;
  int stars = 0;
  int served = 0;  // customers served
  int lost = 0;    // customers who left unserved
  ChallengeOutcome challenge;
};

// Each answers false, with the reason printed, when nothing could be entered.
bool enterLevel(script::State& state, std::string_view id);
bool enterSlot(script::State& state, int episode, int slot);
// True once what was entered has run its course: every shift's end and the next-level rule
// done, and the player back at the map.
bool roadDone(script::State& state);
// The ends of the shifts played so far, in order.
std::vector<ShiftEndReport> shiftEnds(script::State& state);

}  // namespace mivella::engine
