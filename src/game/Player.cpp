// The module "script/Player": the engine's player classes as globals, and the weighted pick
// over a list of items with `weight` fields that can spread a drawn item's weight over the
// others.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "script/Binding.h"
#include "script/NativeModule.h"
#include "script/State.h"
#include "script/TextForms.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

struct WeightedItem {
  Value item;
  double weight;
};

bool isWhole(double x) { return std::isfinite(x) && std::floor(x) == x; }

// The items in natural key order: the walk must not follow the process's string hashing,
// or one seed would pick differently from run to run.
std::vector<WeightedItem> itemsOf(const Value& list) {
  std::vector<WeightedItem> items;
  for (const Value& key : list.sortedKeys()) {
    if (!key.isNumber() && !key.isString())
      script::raise("getRandomItemFromWeightedList: a list key of type " + key.typeName() +
                    " is no position");
    Value item = key.isNumber() ? list.get(key.toNumber()) : list.get(key.toString());
    Value weight = item.get("weight");
    if (!item.isTable() || !weight.isNumber())
      script::raise("getRandomItemFromWeightedList: item " + key.toString() + " has no numeric weight");
    items.push_back({item, weight.toNumber()});
  }
  return items;
}

double numberFrom(const script::Answer& drawn) {
  if (!drawn.value().isNumber())
    script::raise("getRandomItemFromWeightedList: math.Random answered no number");
  return drawn.number(0);
}

// Whole weights keep the whole-number draw from 1 to the total. Any other weights draw a
// real below the total, so that every item wins in proportion to its weight and totals
// below 1 can still be drawn from.
std::size_t drawIndex(State& state, const std::vector<WeightedItem>& items, double total) {
  bool allWhole = true;
  for (const auto& entry : items) allWhole = allWhole && isWhole(entry.weight);
  Value random = state.global("math").get("Random");
  if (allWhole) {
    double draw = numberFrom(random.call({total}));
    for (std::size_t i = 0; i < items.size(); ++i) {
      draw -= items[i].weight;
      if (draw <= 0) return i;
    }
    return items.size();
  }
  double draw = numberFrom(random.call()) * total;
  double running = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    running += items[i].weight;
    if (items[i].weight > 0 && running > draw) return i;
  }
  return items.size();
}

void redistribute(const std::vector<WeightedItem>& items, std::size_t chosen) {
  double share = items.size() > 1 ? items[chosen].weight / static_cast<double>(items.size() - 1) : 0;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (i != chosen) items[i].item.set("weight", items[i].weight + share);
  items[chosen].item.set("weight", 0.0);
}

int getRandomItemFromWeightedList(Call& call) {
  Value list = call.value(1);
  if (!list.isTable()) script::raise("getRandomItemFromWeightedList: the first argument must be a list");
  bool spread = call.boolean(2);
  std::vector<WeightedItem> items = itemsOf(list);
  double total = 0;
  for (const auto& entry : items) total += entry.weight;
  // Nothing can be drawn from an empty list or one whose weights are all 0.
  if (!(total > 0)) script::raise("selectedWeight = 0 totalWeight = " + script::plainNumber(total));
  std::size_t chosen = drawIndex(call.state(), items, total);
  if (chosen >= items.size()) return call.push();
  if (spread) redistribute(items, chosen);
  return call.push(items[chosen].item);
}

const script::Method kMathFunctions[] = {{"getRandomItemFromWeightedList", getRandomItemFromWeightedList}};

void install(State& state) {
  for (const char* name : {"Player", "MivPlayer"}) state.setGlobal(name, state.getClass(name).record());
  script::addFunctions(state, state.global("math"), kMathFunctions);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/Player", mivella::game::install);
