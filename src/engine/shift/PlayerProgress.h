#pragma once
// What the shift needs of the player: the difficulty fractions, whether story is skipped, and
// the best score and stars per slot, all kept by the player component.

#include "engine/shift/ShiftSystem.h"

namespace mivella::engine {

// The player: the global `player`, published by the player component when absent.
script::Value player(script::State& state);
// The difficulty fractions, held to [0, 1]: they come from saved data.
double difficultyFrac(script::State& state);
double metaDifficultyFrac(script::State& state);
// Keeps the slot's best score and stars in the player's progress; answers the best score.
double recordProgress(script::State& state, SlotRef slot, double score, int stars);
// Keeps a won or failed challenge of the slot (saved with the next save of the progress).
struct ChallengeOutcome;
void recordChallengeResult(script::State& state, SlotRef slot, const ChallengeOutcome& outcome);

}  // namespace mivella::engine
