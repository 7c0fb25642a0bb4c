/*
 * Turns the campaign's script tables into level ids, slot positions and star scores. The lookups
 * go through campaignTable, which runs a table's module when its global is not a table yet.
 * slotLevels and findSlot walk the same episodeLevels lists and pass each name through levelIdOf,
 * so a name that fails the grammar is neither listed nor found. No results are kept here between
 * calls; the tables live in the script globals.
 */
#include "engine/shift/Campaign.h"

#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/player/PlayerData.h"
#include "engine/shift/LevelId.h"

namespace mivella::engine {
namespace {

using script::Value;

Value slotList(script::State& state, int episode, int slot) {
  Value episodes = campaignTable(state, "episodeLevels", "script/Episodes");
  return episodes.get(episode).get("shifts").get(slot);
}

}  // namespace

// The campaign tables are read from their files the first time a shift needs them.
Value campaignTable(script::State& state, const char* global, const char* module) {
  Value table = state.global(global);
  if (table.isTable()) return table;
  Value chunk = state.global("KQ").get("loadfile").call({module, false}).value();

  if (chunk.isFunction()) state.protectedCall(chunk);
  // Read again because the module is expected to set the global itself. It can still be nil when
  // the chunk did not load or failed, so callers check for a table; the next call then tries
  // again.
  return state.global(global);
}

std::optional<std::string> levelIdOf(std::string_view name) {
  std::string id(name);
  // "room1_2.lua" becomes "room1_2", while a bare ".lua" is left whole and then fails the grammar.
  if (id.size() > 4 && id.compare(id.size() - 4, 4, ".lua") == 0) id.resize(id.size() - 4);
  if (!engine::isValidLevelId(id)) return std::nullopt;
  return id;
}

std::vector<SlotLevel> slotLevels(script::State& state, int episode, int slot, bool report) {
  std::vector<SlotLevel> out;
  Value list = slotList(state, episode, slot);
  if (!list.isTable()) return out;
  for (std::size_t i = 1; i <= list.length(); ++i) {
    Value entry = list.get(static_cast<double>(i));
    // An entry is either a plain name or a table with the name at 1 and an optional story flag.
    Value name = entry.isTable() ? entry.get(1) : entry;
    auto id = name.isString() ? levelIdOf(name.toString()) : std::nullopt;
    if (!id) {
      if (report)
        Engine::of(state).reportError("Slot " + std::to_string(episode) + "." + std::to_string(slot) +
                                      ", entry " + std::to_string(i) + ": '" + name.toString() +
                                      "' is no level id");
      continue;
    }
    out.push_back({*id, entry.isTable() && entry.get("story").toBool()});
  }
  return out;
}

SlotRef findSlot(script::State& state, const std::string& id) {
  Value episodes = campaignTable(state, "episodeLevels", "script/Episodes");
  if (!episodes.isTable()) return {};
  for (std::size_t e = 1; e <= episodes.length(); ++e) {
    Value shifts = episodes.get(static_cast<double>(e)).get("shifts");
    if (!shifts.isTable()) continue;
    for (std::size_t s = 1; s <= shifts.length(); ++s) {
      Value list = shifts.get(static_cast<double>(s));
      for (std::size_t i = 1; list.isTable() && i <= list.length(); ++i) {
        Value entry = list.get(static_cast<double>(i));
        Value name = entry.isTable() ? entry.get(1) : entry;
        // An invalid name yields no id, and an empty optional never equals a string, so such
        // entries cannot match.
        if (name.isString() && levelIdOf(name.toString()) == id)
          return {static_cast<int>(e), static_cast<int>(s), static_cast<int>(i)};
      }
    }
  }
  return {};
}

std::vector<double> starScores(script::State& state, SlotRef slot) {
  std::vector<double> out;
  if (!slot.valid()) return out;
  Value entry = campaignTable(state, "storyStarScores", "script/Scores").get(slot.episode).get(slot.slot);
  // The key order gives the rising order. Missing or non-finite scores are skipped and later ones
  // move up; buildLevel takes a single score as a challenge's.
  for (const char* key : {"target", "expert", "mega"}) {
    Value v = entry.isTable() ? entry.get(key) : Value();
    if (v.isNumber() && std::isfinite(v.toNumber())) out.push_back(v.toNumber());
  }
  return out;
}

Value challengeTable(script::State& state) { return campaignTable(state, "challenges", "script/Scores"); }

}  // namespace mivella::engine
