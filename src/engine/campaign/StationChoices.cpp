/*
 * Gives a station button the values of its chosen product and lets one button's preparation set
 * off the next. Both entry points work on script tables: the first looks up group, choice and
 * presets and writes the merged result onto the button, the second finds the next button by name
 * and hangs a repeating watch on the first. The watch keeps its memory in the button's
 * `extraTastyPassed`.
 */
#include "engine/campaign/StationChoices.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/objects/Stations.h"

namespace mivella::engine {
namespace {

using script::Value;

// `levelDesc` answers only when the level is no table or holds nil under the key.
Value levelTable(script::State& s, const char* key) {
  Value level = s.global("level");
  Value v = level.isTable() ? level.get(key) : Value();
  if (v.isNil()) v = s.global("levelDesc").isTable() ? s.global("levelDesc").get(key) : Value();
  return v;
}

// One frame's look at the chain: the button's state and timer against the next one's.
int watchChain(script::Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), next = c.value(2);
  if (!self.isTable() || !next.isTable()) return c.push(false);
  if (self.get("state").toString() != "prepare") {
    // Leaving "prepare" re-arms the watch, so the next preparation can start the chain again.
    self.set("extraTastyPassed", false);
    return c.push();
  }
  if (self.get("extraTastyPassed").toBool()) return c.push();
  Value timer = self.get("timer");
  double duration = timer.isTable() ? timer.get<double>("duration", -1) : -1;
  // A missing timer or duration counts as -1 and ends here, which also keeps zero out of the
  // division below.
  if (duration <= 0) return c.push();
  Value level = s.global("level");
  double fraction = 0.8;
  if (level.isTable() && level.get("calcValue").isFunction())
    fraction = level.callMethod("calcValue", {"fractionDoneBeforeNextExtraTasty", 0.8}).number(0.8);
  // With a duration of 2000 and a fraction of 0.8, a time of 1500 returns and 1600 goes on.
  if (timer.get<double>("time", 0) / duration < fraction) return c.push();
  // Set before the next button is looked at: if that one is busy now, it gets no second try during
  // this preparation.
  self.set("extraTastyPassed", true);
  if (next.get("state").toString() == "inactive") next.callMethod("setIngredientState", {"prepare", false});
  return c.push();
}

// Only its address matters, as the key for `runOnce`.
const char kBindKey = 0;

}  // namespace

void applyChoiceEffects(script::State& s, const Value& button) {
  if (!button.isTable()) return;
  Value group = button.get("productGroup");
  Value groups = levelTable(s, "productGroups"), presets = levelTable(s, "productEffects");
  Value choices = group.isString() && groups.isTable() ? groups.get(group.toString()) : Value();
  if (!choices.isTable() || choices.length() == 0 || !presets.isTable()) return;
  // With four choices, 2.7 gives 2, 0 gives 1 and 9 gives 4. The empty list had to leave earlier,
  // since clamp needs an upper bound no lower than 1.
  double choice =
      std::clamp(std::floor(button.get<double>("productChoice", 1)), 1.0, double(choices.length()));
  Value row = choices.get(choice);
  Value effects = row.isTable() ? row.get("effects") : Value();
  std::vector<Value> sets;
  if (effects.isString()) sets.push_back(presets.get(effects.toString()));
  for (std::size_t i = 1; effects.isTable() && i <= effects.length(); ++i)
    sets.push_back(presets.get(effects.get(double(i)).toString()));
  // Later sets of a list win over earlier ones, as they do when the station is built.
  std::map<std::string, Value> merged;
  for (const Value& set : sets)
    for (const Value& key : set.isTable() ? set.sortedKeys() : std::vector<Value>{})
      if (key.isString()) merged[key.toString()] = set.get(key.toString());
  for (const auto& [key, value] : merged) button.set(key, value);
}

void startExtraTastyChain(script::State& s, const Value& button) {
  Value name = button.isTable() ? button.get("nextExtraTasty") : Value();
  if (!name.isString()) return;
  Value level = s.global("level");
  Value next = level.isTable() ? level.callMethod("getSpriteExt", {name}).value() : Value();
  if (!next.isTable()) {
    Stations::of(s).reportBadSetting(button, "nextExtraTasty",
                                     "no object is named '" + name.toString() + "'");
    return;
  }
  // The inner function ignores its caller's arguments and hands `watchChain` the two buttons it
  // closed over.
  const Value& bind = s.runOnce(
      &kBindKey, "return function(self, nxt, watch) return function() return watch(self, nxt) end end",
      "=ExtraTasty");
  Value watch = bind.call({button, next, s.function(watchChain)}).value();
  if (!watch.isNil()) button.callMethod("doEvery", {0, watch});
}

}  // namespace mivella::engine
