// What the player's progress lets a level of a slot play with: its customer types and the
// product choices its stations stand under.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/campaign/CampaignRules.h"
#include "engine/loop/Engine.h"

namespace mivella::engine {
namespace {

using script::Value;

std::set<std::string> names(const Value& list) {
  std::set<std::string> out;
  for (std::size_t i = 1; list.isTable() && i <= list.length(); ++i)
    if (list.get(double(i)).isString()) out.insert(list.get(double(i)).toString());
  return out;
}

// The weighted customer table the level draws from: its own list of traits when it has one.
const char* weightsKey(const Value& desc) {
  return desc.get("availableCustomerTraits").isTable() ? "availableCustomerTraits" : "customerChances";
}

void holdBackCustomers(script::State& s, const Value& desc, SlotId at) {
  const char* key = weightsKey(desc);
  Value weights = desc.get(key);
  if (!weights.isTable()) return;
  std::set<std::string> own = names(desc.get("availableCustomerTypes"));
  std::vector<std::string> kept, held;
  for (const Value& type : weights.sortedKeys()) {
    if (!type.isString()) continue;
    const std::string name = type.toString();
    bool guest = !own.count(name);
    (guest && !customerTypeOpen(s, name, at) ? held : kept).push_back(name);
  }
  // A level whose every type is still held back plays with them all rather than with nobody.
  if (held.empty() || kept.empty()) return;
  Value copy = s.newTable();
  std::string line;
  for (const std::string& name : kept) copy.set(name, weights.get(name));
  for (const std::string& name : held) line += (line.empty() ? "" : " ") + name;
  desc.set(key, copy);
  Engine::of(s).record("customersHeldBack", kNoNode, line);
}

void takeChoices(script::State& s, const Value& desc, int episode) {
  std::map<std::string, int> chosen = unlockedChoiceByGroup(s, desc.get("productGroups"), episode);
  if (chosen.empty()) return;
  Value nodes = desc.get("nodes");
  for (std::size_t i = 1; nodes.isTable() && i <= nodes.length(); ++i) {
    Value node = nodes.get(double(i));
    Value group = node.isTable() ? node.get("productGroup") : Value();
    auto it = group.isString() ? chosen.find(group.toString()) : chosen.end();
    if (it != chosen.end()) node.set("productChoice", it->second);
  }
  std::string line;
  for (const auto& [group, choice] : chosen)
    line += (line.empty() ? "" : " ") + group + " " + std::to_string(choice);
  Engine::of(s).record("productChoices", kNoNode, line);
}

}  // namespace

std::vector<std::pair<std::string, int>> choicesInUnlockOrder(const Value& groups) {
  // goal, group, choice: a choice without a goal comes after every one that has one.
  std::vector<std::tuple<double, std::string, int>> all;
  for (const Value& group : groups.isTable() ? groups.sortedKeys() : std::vector<Value>{}) {
    Value choices = groups.get(group.toString());
    if (!group.isString() || !choices.isTable()) continue;
    for (std::size_t c = 2; c <= choices.length(); ++c) {
      Value goal = choices.get(double(c)).isTable() ? choices.get(double(c)).get("goal") : Value();
      double g = goal.isNumber() && std::isfinite(goal.toNumber()) ? goal.toNumber() : HUGE_VAL;
      all.emplace_back(g, group.toString(), int(c));
    }
  }
  std::sort(all.begin(), all.end());
  std::vector<std::pair<std::string, int>> out;
  for (const auto& [goal, group, choice] : all) out.emplace_back(group, choice);
  return out;
}

std::map<std::string, int> unlockedChoiceByGroup(script::State& s, const Value& groups, int episode) {
  std::vector<std::pair<std::string, int>> order = choicesInUnlockOrder(groups);
  std::size_t n = std::min(order.size(), std::size_t(std::max(0, unlockedChoices(s, episode))));
  std::map<std::string, int> best;
  for (std::size_t i = 0; i < n; ++i) best[order[i].first] = std::max(best[order[i].first], order[i].second);
  return best;
}

namespace {
// The venue of a shift level ("room<1-6>_<n>" or "room<1-6>_challenge<n>"); 0 for any other level.
int shiftVenue(std::string_view id) {
  if (id.size() < 7 || !id.starts_with("room") || id[4] < '1' || id[4] > '6' || id[5] != '_') return 0;
  std::string_view number = id.substr(6);
  if (number.starts_with("challenge")) number.remove_prefix(9);
  if (number.empty() ||
      !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return id[4] - '0';
}
}  // namespace

void applyUnlocks(script::State& s, const Value& desc, SlotId at, const std::string& levelId) {
  // Only a shift at the slot's own venue: story levels play elsewhere and serve nobody.
  const int venue = shiftVenue(levelId);
  if (!desc.isTable() || venue == 0 || venue != at.episode) return;
  holdBackCustomers(s, desc, at);
  takeChoices(s, desc, at.episode);
}

}  // namespace mivella::engine
