/*
 * Keeps per-node records of queued work, joined clicks and button timers, and runs the script
 * hooks that go with button changes. setState arms a state's timer, and frame advances the armed
 * timers and calls setState again when one runs out. A shown-stock rise goes from riseOnLanding,
 * which files it under a flight, through nodeRemoved for that flight, to a later frame that adds
 * it. Hooks may change buttons in mid-frame, so frame looks a button up again by index after its
 * update hook.
 */
#include "engine/objects/Stations.h"

#include <algorithm>

namespace mivella::engine {

Stations& Stations::of(script::State& state) {
  Engine& e = Engine::of(state);
  if (auto* found = e.find<Stations>()) return *found;
  return e.add(std::make_unique<Stations>(e));
}

void Stations::countWork(std::uint32_t task, std::uint32_t target) {
  // A task already listed keeps its first target and adds nothing, so the single decrement in
  // nodeRemoved matches the single increment here.
  if (workTarget_.try_emplace(task, target).second) ++onObject_[target];
}

int Stations::workTaskCount(std::uint32_t object) const {
  auto it = onObject_.find(object);
  return it == onObject_.end() ? 0 : it->second;
}

void Stations::join(std::uint32_t owner, std::uint32_t member) {
  if (owner != member) controller_[member] = owner;
}

std::uint32_t Stations::controllerOf(std::uint32_t member) const {
  auto it = controller_.find(member);
  return it == controller_.end() ? kNoNode : it->second;
}

Stations::Button& Stations::button(std::uint32_t node) {
  auto [it, made] = buttons_.try_emplace(node);
  if (made) ++buttonsChanged_;
  return it->second;
}

Stations::Button* Stations::findButton(std::uint32_t node) {
  auto it = buttons_.find(node);
  return it == buttons_.end() ? nullptr : &it->second;
}

script::Answer Stations::hook(std::uint32_t node, const char* name, std::initializer_list<script::Arg> args,
                              bool fromFrame) {
  script::State& s = engine_.state();
  script::Value object = engine_.objectOf(node);
  if (!object.isTable()) return script::Answer();
  script::Value fn = object.get(name);
  if (!fn.isFunction()) return script::Answer();
  if (args.size() == 0) return fromFrame ? s.protectedCall(fn, {object}) : fn.call({object});
  const script::Arg& a = *args.begin();
  return fromFrame ? s.protectedCall(fn, {object, a}) : fn.call({object, a});
}

double Stations::value(std::uint32_t node, const char* key, double fallback) {
  script::Value object = engine_.objectOf(node);
  if (!object.isTable()) return fallback;
  // A calcValue function on the object comes before the plain field; if it answers something other
  // than a number, the fallback is used.
  if (object.get("calcValue").isFunction()) {
    script::Answer v = object.callMethod("calcValue", {key, fallback});
    return v.value().isNumber() ? v.number(fallback) : fallback;
  }
  return object.get<double>(key, fallback);
}

void Stations::setState(std::uint32_t node, const std::string& state, bool fromTimer, bool fromFrame) {
  Button& b = button(node);
  b.state = state;
  ++b.generation;
  b.elapsed = 0;
  b.timed = false;
  const char* entry = "onDeactivate";
  if (state == "prepare") {
    b.duration = value(node, "prepareDuration", 0);
    b.timed = true;
    entry = "onStartPreparing";
  } else if (state == "available") {
    // Without a decayDelay the -1 leaves the button untimed, so it stays available; a delay of 0
    // is timed and runs out when frame next steps it.
    b.duration = value(node, "decayDelay", -1);
    b.timed = b.duration >= 0;
    entry = "onBecomeAvailable";
  } else if (state == "decay") {
    b.duration = value(node, "decayDuration", 1000);
    b.timed = true;
    entry = "onDecay";
  }
  // The hook may remove the node or change the state again: b is not touched after it.
  if (state == "available")
    hook(node, entry, {fromTimer}, fromFrame);
  else
    hook(node, entry, {}, fromFrame);
}

void Stations::displayChanged(std::uint32_t node, bool fromFrame) {
  hook(node, "onDisplayStockChange", {}, fromFrame);
}

void Stations::stockChanged(std::uint32_t node) { hook(node, "onStockChange", {}, false); }

void Stations::riseOnLanding(std::uint32_t flight, std::uint32_t node, double units) {
  landings_[flight].push_back({node, units});
}

void Stations::reportBadSetting(const script::Value& object, const std::string& key,
                                const std::string& problem) {
  std::string name = object.isTable() ? object.get("name").toString() : "";
  if (name.empty() && object.isTable()) name = object.get("className").toString("object");
  std::string message = "Object '" + name + "', key '" + key + "': " + problem;
  script::State& s = engine_.state();
  s.print(message);
  if (s.options().strict) script::raise(message);
}

void Stations::frame(double ms) {
  // Taken out first, because a hook below can remove another flight and so append to landed_
  // during the loop; that landing waits for the next frame.
  auto landed = std::move(landed_);
  landed_.clear();
  for (const auto& [landing, handle] : landed) {
    std::uint32_t node = engine_.graph().indexOf(handle);
    Button* b = node == kNoNode ? nullptr : findButton(node);
    if (!b) continue;
    b->displayStock += landing.units;
    displayChanged(node, true);
  }

  std::vector<std::uint32_t> timed = std::move(timed_);
  timed.clear();
  // The stored pointers hold between rebuilds because a std::map does not move its elements, and
  // the counter moves whenever a button is added or erased.
  if (orderSeen_ != buttonsChanged_) {
    orderSeen_ = buttonsChanged_;
    order_.clear();
    for (const auto& [node, b] : buttons_) order_.emplace_back(node, &b);
  }
  for (const auto& [node, b] : order_)
    if (b->timed) timed.push_back(node);
  if (!timed.empty() && updateKey_.isNil()) updateKey_ = engine_.state().string("updateStatusObjects");
  for (std::uint32_t node : timed) {
    Button* b = findButton(node);
    if (!b || !b->timed) continue;
    std::uint64_t generation = b->generation;
    b->elapsed += ms;
    // With a duration of 1000 and frames of 400 ms the hook gets 0.4, 0.8 and then 1.0; the extra
    // 200 ms are dropped, as setState starts the next timer at 0. A duration of 0 gives 1.0
    // without dividing.
    double fraction = b->duration > 0 ? std::min(1.0, b->elapsed / b->duration) : 1.0;
    bool over = b->elapsed >= b->duration;
    engine_.callNodeHook(node, updateKey_, fraction, updateSite_);
    b = findButton(node);
    if (!b || b->generation != generation || !over) continue;
    if (b->state == "prepare")
      setState(node, "available", true, true);
    else if (b->state == "available")
      setState(node, "decay", false, true);
    else
      setState(node, "inactive", false, true);  // a decayed product is gone
  }
  timed_ = std::move(timed);
}

void Stations::nodeRemoved(std::uint32_t index) {
  if (auto it = workTarget_.find(index); it != workTarget_.end()) {
    if (auto count = onObject_.find(it->second); count != onObject_.end() && count->second > 0)
      --count->second;
    workTarget_.erase(it);
  }
  onObject_.erase(index);
  if (buttons_.erase(index)) ++buttonsChanged_;
  controller_.erase(index);
  // Members of a removed owner are released too, or controllerOf would go on naming an index whose
  // node is gone.
  for (auto it = controller_.begin(); it != controller_.end();)
    it = it->second == index ? controller_.erase(it) : std::next(it);
  if (auto it = landings_.find(index); it != landings_.end()) {
    // The button's handle is taken now because its node may go before the next frame; frame then
    // finds no button and drops the rise.
    for (const Landing& l : it->second) landed_.push_back({l, engine_.graph().handleOf(l.node)});
    landings_.erase(it);
  }
}

}  // namespace mivella::engine
