// The autoplayer and the shift's special event: it reads what the event shows (a table or a
// target with its order balloon, an object to mend, a clover or a hidden object to find, a
// delivery character waiting, a visitor to attend to) and answers it with clicks only.
#include <algorithm>

#include "engine/harness/Autoplayer.h"
#include "engine/loop/Engine.h"

namespace mivella::engine {
namespace {

using script::Value;

// A careless player notices an event thing only after a while, and some not at all.
constexpr double kCarelessNoticeMin = 6000, kCarelessNoticeMax = 30000;
constexpr std::uint64_t kCarelessOverlooks = 2;  // one in this many is never noticed

std::vector<std::string> namesOf(const Value& list) {
  std::vector<std::string> out;
  for (const Value& v : list.items()) out.push_back(v.toString());
  return out;
}

Value orderStep(const Value& object) {
  Value order = object.get("order");
  return order.isTable() ? order.get("currentStep") : Value();
}

}  // namespace

// The event's share still to do against the share of the shift still to come: behind, the
// event comes before the orders.
bool Autoplayer::eventUrgent() {
  if (policy_ != AutoplayPolicy::kGood) return false;
  Value level = state_.global("level");
  Value event = level.isTable() ? level.get("event") : Value();
  if (!event.isTable() || !event.get("started").toBool() || event.get("completed").toBool()) return false;
  double progress = event.callMethod("getProgress").number(1);
  double elapsed = level.get<double>("elapsedTimeFraction", 0);
  return (1 - progress) * 0.8 >= 1 - elapsed;
}

bool Autoplayer::eventThing(std::uint32_t node, const Value& event) {
  Value spare;
  const Value& object = seen(node, spare);
  if (!object.isTable() || !shown(node, object)) return false;
  Value item = object.get("item");
  if (item.isTable() && !item.get("done").toBool() &&
      event.callMethod("getItemForObject", {object}).value().isTable())
    return true;
  if (object.get("className").toString() == "Clover") return true;
  for (const Value& c : event.get("deliveryCharacters").items())
    if (engine_.indexOf(c) == node) return true;
  return engine_.indexOf(event.get("starfern")) == node;
}

bool Autoplayer::noticed(std::uint32_t node) {
  double now = engine_.time();
  double handle = double(engine_.graph().handleOf(node));
  for (const auto& [seen, at] : seenAt_)
    if (seen == handle) return now >= at;
  if (policy_ == AutoplayPolicy::kGood) {
    seenAt_.emplace_back(handle, now);
    return true;
  }
  double at =
      draw(kCarelessOverlooks) == 0
          ? 1e18
          : now + kCarelessNoticeMin + double(draw(std::uint64_t(kCarelessNoticeMax - kCarelessNoticeMin)));
  seenAt_.emplace_back(handle, at);
  return false;
}

bool Autoplayer::playEvent(const Value& tray) {
  Value level = state_.global("level");
  Value event = level.isTable() ? level.get("event") : Value();
  if (!event.isTable() || !event.get("started").toBool() || event.get("completed").toBool()) return false;
  std::vector<std::string> carried;
  for (const Value& p : tray.isTable() ? tray.get("products").items() : std::vector<Value>{})
    carried.push_back(p.get("name").toString());
  for (std::uint32_t n : nodes_) {
    if (!eventThing(n, event) || !noticed(n)) continue;
    Value spare;
    const Value& object = seen(n, spare);
    Value step = orderStep(object);
    if (!step.isTable()) {
      clicked(object, "event " + engine_.graph().name(n));
      return true;
    }
    // A table or target with an order: what it still wants is carried over, or fetched.
    std::vector<std::string> wanted = namesOf(step.get("productNames"));
    if (wanted.empty()) continue;
    bool serves = std::any_of(carried.begin(), carried.end(), [&](const std::string& c) {
      return std::find(wanted.begin(), wanted.end(), c) != wanted.end();
    });
    std::vector<std::string> missing = wanted;
    for (const std::string& c : carried)
      if (auto it = std::find(missing.begin(), missing.end(), c); it != missing.end()) missing.erase(it);
    bool full = tray.isTable() && tray.get("full").toBool();
    if (serves && (missing.empty() || full)) {
      clicked(object, "serve event " + engine_.graph().name(n));
      return true;
    }
    if (!full)
      for (const std::string& p : missing)
        if (collectPart(p, tray)) return true;
    if (serves) {
      clicked(object, "serve event " + engine_.graph().name(n));
      return true;
    }
  }
  return false;
}

}  // namespace mivella::engine
