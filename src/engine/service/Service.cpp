/*
 * Finds or creates the four service components of an engine and gives them a shared, cached view
 * of the script global `level`. The frame handlers ask currentLevel() first and do nothing without
 * a live level. Removal of a node reaches the cache through ServicePart::nodeRemoved, and each
 * override then drops its own entries for that index. Reports of bad input from any part pass
 * through the one message set in Places.
 */
#include "engine/service/Service.h"

#include <cstdio>
#include <iterator>

#include "engine/shift/ShiftSystem.h"
#include "script/NativeModule.h"

namespace mivella::engine {

using script::Value;

namespace {

template <class C>
C& component(Engine& e) {
  if (auto* c = e.find<C>()) return *c;
  return e.add(std::make_unique<C>(e));
}

}  // namespace

Places& Places::of(script::State& state) { return component<Places>(Engine::of(state)); }
Groups& Groups::of(script::State& state) { return component<Groups>(Engine::of(state)); }
Trays& Trays::of(script::State& state) { return component<Trays>(Engine::of(state)); }
Payment& Payment::of(script::State& state) { return component<Payment>(Engine::of(state)); }

Places& ServicePart::places() { return component<Places>(engine_); }
Groups& ServicePart::groups() { return component<Groups>(engine_); }
Trays& ServicePart::trays() { return component<Trays>(engine_); }
Payment& ServicePart::payment() { return component<Payment>(engine_); }

// The global is read again only when its address differs from the cached one or the last value was
// no table. The pointer returned is to level_, so a later call can change what it points at.
const Value* ServicePart::currentLevel() {
  const void* at = script::rawGlobalAddress(state(), levelKey_);
  if (!levelIsTable_ || at != levelAddress_) {
    Value l = state().global(levelKey_);
    // Compared before level_ is overwritten; nil followed by nil therefore counts as no change.
    if (!state().rawEquals(l, level_)) ++levelChanges_;
    level_ = std::move(l);
    levelIsTable_ = level_.isTable();
    levelAddress_ = levelIsTable_ ? level_.pointer() : nullptr;
    script::RawField deleted = script::rawField(level_, deletedKey_);
    levelAlive_ = levelIsTable_ && (deleted.nil || deleted.isFalse);
    levelNodeIndex_ = levelAlive_ ? engine_.indexOf(level_) : kNoNode;
  }
  return levelAlive_ ? &level_ : nullptr;
}

void ServicePart::nodeRemoved(std::uint32_t index) {
  // level_ and its address stay cached, so while the global still holds the removed level's table,
  // currentLevel() keeps answering null without reading it again.
  if (index == levelNodeIndex_) levelAlive_ = false, levelNodeIndex_ = kNoNode;
}

Value ServicePart::level() {
  const Value* l = currentLevel();
  return l ? *l : Value();
}

std::string ServicePart::number(double x) {
  char buffer[32];
  // Fourteen significant digits hide binary rounding: 3.0 gives "3" and 0.1 + 0.2 gives "0.3".
  std::snprintf(buffer, sizeof buffer, "%.14g", x);
  return buffer;
}

void ServicePart::badInput(const std::string& key, const std::string& problem) {
  Value l = level();
  std::string id = l.isTable() ? l.get("levelId").toString(l.get("name").toString("?")) : "?";
  std::string message = "Level '" + id + "': " + key + ": " + problem;
  if (!places().firstReport(message)) return;
  engine_.reportError(message);
}

void ServicePart::warn(const std::string& message) { state().print(message); }

void ServicePart::record(const std::string& kind, const Value& node, const std::string& ref) {
  engine_.record(kind, engine_.indexOf(node), ref);
}

bool Places::firstReport(const std::string& message) { return reported_.insert(message).second; }

void Places::nodeRemoved(std::uint32_t index) {
  ServicePart::nodeRemoved(index);
  std::erase_if(activations_, [&](const Activation& a) { return a.node == index; });
  if (index == levelNode_) {
    // Forgetting the node makes the next level count as new even if it gets the same index.
    levelNode_ = kNoNode;
    reported_.clear();
  }
}

void Places::frame(double) {
  const Value* l = currentLevel();
  if (!l) return;
  // The same table is the same node while it lives; a removed one is no longer the level.
  if (levelNode_ == kNoNode || levelChanges() != levelSeen_) {
    levelSeen_ = levelChanges();
    std::uint32_t node = engine_.indexOf(*l);
    if (node != levelNode_) {
      // Set and cleared before checkRooms(), so that what the check reports stays remembered for
      // this level.
      levelNode_ = node;
      reported_.clear();
      checkRooms();
    }
  }
  checkActivations();
}

void Groups::nodeRemoved(std::uint32_t index) {
  ServicePart::nodeRemoved(index);
  for (std::size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i]->node == index) {
      groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
}

void Groups::frame(double ms) {
  if (groups_.empty() || !currentLevel()) return;
  // A group may leave (and be removed) while the walk runs: walk by node, not by position.
  walk_.clear();
  // Groups added during a tick are not in this list and get their first tick in the next frame.
  for (const auto& g : groups_) walk_.push_back(g->node);
  for (std::uint32_t n : walk_)
    for (auto& g : groups_)
      if (g->node == n) {
        // The tick may change groups_, which invalidates the inner loop's iterators, so the loop
        // must be left right after it.
        tickGroup(*g, ms);
        break;
      }
}

// Null when the group has no clock. The pointer survives additions to groups_, but not the removal
// of the group's node.
Groups::GroupClock* Groups::clockOf(const Value& group) {
  std::uint32_t index = engine_.indexOf(group);
  for (auto& g : groups_)
    if (g->node == index) return g.get();
  return nullptr;
}

// With trays 3 -> 7 and 7 -> 12, removing node 7 drops both entries.
void Trays::nodeRemoved(std::uint32_t index) {
  ServicePart::nodeRemoved(index);
  // A tray goes with its carrier, and a carrier forgets a tray that went: node indices return.
  for (auto it = trays_.begin(); it != trays_.end();)
    it = it->first == index || it->second == index ? trays_.erase(it) : std::next(it);
}

}  // namespace mivella::engine

namespace {
void installService(mivella::script::State& state) {
  // These calls create the components before the install functions run.
  mivella::engine::Places::of(state);
  mivella::engine::Groups::of(state);
  mivella::engine::Trays::of(state);
  mivella::engine::Payment::of(state);
  mivella::engine::installPlaces(state);
  mivella::engine::installGroups(state);
  mivella::engine::installOrders(state);
  mivella::engine::installTrays(state);
  mivella::engine::installPayment(state);
}
}  // namespace
MIVELLA_NATIVE_MODULE("engine/service", installService);
