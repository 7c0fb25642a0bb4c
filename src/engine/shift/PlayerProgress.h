#pragma once
// What the shift needs of the player: the difficulty fractions, whether story is skipped, and
// the best score and stars per slot. Until the player component exists, the global `player`
// is made here with its defaults (difficulty 0.5, no adjustment, story shown, no progress).

#include "engine/shift/ShiftSystem.h"

namespace mivella::engine {

// The player: the global `player`, made with its defaults when absent.
script::Value player(script::State& state);
// The difficulty fractions, held to [0, 1]: they come from saved data.
double difficultyFrac(script::State& state);
double metaDifficultyFrac(script::State& state);
// Keeps the slot's best score and stars in player.progress[episode][slot] = { bestScore, stars };
// answers the best score.
double recordProgress(script::State& state, SlotRef slot, double score, int stars);

}  // namespace mivella::engine
