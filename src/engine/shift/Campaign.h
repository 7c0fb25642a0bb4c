#pragma once
// What the shift needs of the campaign tables: which slot plays a level, the levels of a
// slot in play order, and the slot's star scores.
//
// Slot entries name level files ("room1_2.lua"); each becomes a level id only once it passes
// the level-id grammar, whether it comes from the tables or from saved progress.

#include <optional>
#include <string>
#include <vector>

#include "engine/shift/ShiftSystem.h"

namespace mivella::engine {

// A campaign table (episodeLevels, storyStarScores ...), its module run when it is not there yet.
script::Value campaignTable(script::State& state, const char* global, const char* module);

// The id of a slot entry or of a name given by a caller: ".lua" stripped, the grammar checked.
std::optional<std::string> levelIdOf(std::string_view name);

// The levels of a slot; entries that are no level id are left out, with a message when report.
std::vector<SlotLevel> slotLevels(script::State& state, int episode, int slot, bool report = true);
// The first slot (in map order) that plays the level, with the level's place in it.
SlotRef findSlot(script::State& state, const std::string& id);
// The slot's star scores in rising order (one for a challenge, three for a shift); empty
// when the slot has none.
std::vector<double> starScores(script::State& state, SlotRef slot);
// The `challenges` table of script/Scores (nil when the data has none).
script::Value challengeTable(script::State& state);

}  // namespace mivella::engine
