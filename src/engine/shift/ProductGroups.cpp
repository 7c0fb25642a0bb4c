#include "engine/shift/ProductGroups.h"

#include <algorithm>
#include <cmath>

namespace mivella::engine {

using script::Value;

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
  Value set = row.get("set");
  Value settings = set.isTable() ? set.get(slot.toNumber()) : Value();
  if (settings.isTable())
    for (const Value& key : settings.sortedKeys()) d.set(key.toString(), settings.get(key.toString()));
  return true;
}

}  // namespace mivella::engine
