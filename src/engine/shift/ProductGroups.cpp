#include "engine/shift/ProductGroups.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace mivella::engine {

using script::Value;

namespace {

// The effect sets named by a choice (one name or a list), over the "default" set: the button
// takes their values where its own descriptor sets none.
void takeEffects(const Value& levelDesc, const Value& row, const Value& d) {
  Value presets = levelDesc.get("productEffects");
  if (!presets.isTable()) return;
  std::vector<Value> sets = {presets.get("default")};
  Value effects = row.get("effects");
  if (effects.isString()) sets.push_back(presets.get(effects.toString()));
  for (std::size_t i = 1; effects.isTable() && i <= effects.length(); ++i)
    sets.push_back(presets.get(effects.get(double(i)).toString()));
  std::map<std::string, Value> merged;
  for (const Value& set : sets) {
    if (!set.isTable()) continue;
    for (const Value& key : set.sortedKeys()) merged[key.toString()] = set.get(key.toString());
  }
  for (const auto& [key, value] : merged)
    if (d.get(key).isNil()) d.set(key, value);
}

}  // namespace

bool takeProductSlot(const Value& levelDesc, const Value& d) {
  Value group = d.get("productGroup"), slot = d.get("productSlot");
  if (!group.isString() || !slot.isNumber()) return true;
  Value groups = levelDesc.get("productGroups");
  Value choices = groups.isTable() ? groups.get(group.toString()) : Value();
  if (!choices.isTable() || choices.length() == 0) return true;
  // A level may shorten a group below a station's choice: the last choice left stands in.
  double wanted = std::floor(d.get<double>("productChoice", 1));
  double choice = std::clamp(wanted, 1.0, double(choices.length()));
  d.set("productChoice", choice);
  Value row = choices.get(choice);
  if (!row.isTable()) return true;
  Value images = row.get("images");
  Value image = images.isTable() ? images.get(slot.toNumber()) : Value();
  if (image.isNil()) return false;
  d.set("baseAnimation", image);
  takeEffects(levelDesc, row, d);
  Value set = row.get("set");
  Value settings = set.isTable() ? set.get(slot.toNumber()) : Value();
  if (settings.isTable())
    for (const Value& key : settings.sortedKeys()) d.set(key.toString(), settings.get(key.toString()));
  return true;
}

}  // namespace mivella::engine
