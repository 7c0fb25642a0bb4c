#include "engine/service/Service.h"

#include <cstdio>
#include <iterator>

#include "engine/shift/ShiftSystem.h"
#include "script/NativeModule.h"

namespace mivella::engine {

using script::Value;

Service& Service::of(script::State& state) {
  Engine& e = Engine::of(state);
  if (auto* s = e.find<Service>()) return *s;
  return e.add(std::make_unique<Service>(e));
}

Service::Service(Engine& engine) : engine_(engine) {}

Value Service::level() {
  Value l = state().global("level");
  return l.isTable() && !l.rawget("__deleted").toBool() ? l : Value();
}

std::string Service::number(double x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.14g", x);
  return buffer;
}

void Service::badInput(const std::string& key, const std::string& problem) {
  Value l = level();
  std::string id = l.isTable() ? l.get("levelId").toString(l.get("name").toString("?")) : "?";
  std::string message = "Level '" + id + "': " + key + ": " + problem;
  if (!reported_.insert(message).second) return;
  engine_.reportError(message);
}

void Service::warn(const std::string& message) { state().print(message); }

void Service::record(const std::string& kind, const Value& node, const std::string& ref) {
  engine_.record(kind, engine_.indexOf(node), ref);
}

void Service::nodeRemoved(std::uint32_t index) {
  for (std::size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i]->node == index) {
      groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  std::erase_if(activations_, [&](const Activation& a) { return a.node == index; });
  // A tray goes with its carrier, and a carrier forgets a tray that went: node indices return.
  for (auto it = trays_.begin(); it != trays_.end();)
    it = it->first == index || it->second == index ? trays_.erase(it) : std::next(it);
  if (index == levelNode_) {
    levelNode_ = kNoNode;
    reported_.clear();
  }
}

void Service::frame(double ms) {
  Value l = level();
  if (l.isNil()) return;
  std::uint32_t node = engine_.indexOf(l);
  if (node != levelNode_) {
    levelNode_ = node;
    reported_.clear();
    checkRooms();
  }
  checkActivations();
  // A group may leave (and be removed) while the walk runs: walk by node, not by position.
  std::vector<std::uint32_t> nodes;
  nodes.reserve(groups_.size());
  for (const auto& g : groups_) nodes.push_back(g->node);
  for (std::uint32_t n : nodes)
    for (auto& g : groups_)
      if (g->node == n) {
        tickGroup(*g, ms);
        break;
      }
}

Service::GroupClock* Service::clockOf(const Value& group) {
  std::uint32_t index = engine_.indexOf(group);
  for (auto& g : groups_)
    if (g->node == index) return g.get();
  return nullptr;
}

}  // namespace mivella::engine

namespace {
void installService(mivella::script::State& state) {
  mivella::engine::Service::of(state);
  mivella::engine::installPlaces(state);
  mivella::engine::installGroups(state);
  mivella::engine::installOrders(state);
  mivella::engine::installTrays(state);
  mivella::engine::installPayment(state);
}
}  // namespace
MIVELLA_NATIVE_MODULE("engine/service", installService);
