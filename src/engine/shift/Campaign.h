#pragma once
// What the shift needs of the campaign tables: which slot plays a level, the levels of a
// slot in play order, the slot's star scores, and the player's progress per slot.
//
// Slot entries name level files ("room1_2.lua"); each becomes a level id only once it passes
// the level-id grammar, whether it comes from the tables or from saved progress.

#include <optional>
#include <string>
#include <vector>

#include "engine/shift/ShiftSystem.h"

namespace mivella::engine {

struct SlotLevel {
  std::string id;
  bool story = false;
};

// The id of a slot entry or of a name given by a caller: ".lua" stripped, the grammar checked.
std::optional<std::string> levelIdOf(std::string_view name);

// The levels of a slot; entries that are no level id are left out with a message.
std::vector<SlotLevel> slotLevels(script::State& state, int episode, int slot);
// The first slot (in map order) that plays the level, with the level's place in it.
SlotRef findSlot(script::State& state, const std::string& id);
// The slot's star scores in rising order (one for a challenge, three for a shift); empty
// when the slot has none.
std::vector<double> starScores(script::State& state, SlotRef slot);

// The player: the global `player`, made with its defaults when absent.
script::Value player(script::State& state);
// The difficulty fractions, held to [0, 1]: they come from saved data.
double difficultyFrac(script::State& state);
double metaDifficultyFrac(script::State& state);
// Keeps the slot's best score and stars; answers the best score.
double recordProgress(script::State& state, SlotRef slot, double score, int stars);

}  // namespace mivella::engine
