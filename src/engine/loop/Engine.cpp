/*
 * Runs the engine of one script state: it ties script tables to nodes of the scene graph, steps
 * the frames and calls back into script. A frame moves the sequences on, then the components, then
 * the nodes of the current scene. Script called on that path may remove nodes, make new ones or
 * change hooks, so what is known of a node is checked again after such a call. Script values are
 * held as slot numbers in one store table, taken with keep() and given back with releaseSlot().
 * The side tables by node index grow in createObject() and are emptied there or in removeNode().
 */
#include "engine/loop/Engine.h"

#include <cmath>

#include "engine/animation/Builder.h"
#include "engine/host/ObjectFactory.h"
#include "engine/scene/NodeBindings.h"
#include "script/NodeView.h"
#include "script/TextForms.h"
#include "script/Watchdog.h"

namespace mivella::engine {

namespace {

const char kEngineKey = 0;  // its address keys the engine among the state's attachments

}  // namespace

Engine& Engine::of(script::State& state) {
  if (auto* engine = state.attachment(&kEngineKey)) return static_cast<Engine&>(*engine);
  script::raise("This script state has no engine");
}

Engine& Engine::install(script::State& state) {
  if (auto* engine = state.attachment(&kEngineKey)) return static_cast<Engine&>(*engine);
  // Attached before the installers run, so that whatever they call can already find the engine
  // through of(). A second install answers the engine already there and builds no second scene.
  auto& e = static_cast<Engine&>(state.attach(&kEngineKey, std::make_unique<Engine>(state)));
  installObjectFactory(state);
  installNodeBindings(state);
  installSpriteBindings(state);
  installAppearance(state);
  installPlacement(state);
  script::Value descriptor = state.newTable();
  descriptor.set("class", "Scene");
  descriptor.set("name", "scene");
  e.setScene(buildObject(state, descriptor, kNoNode, "Scene"));
  return e;
}

Engine::Engine(script::State& state)
    : state_(state), store_(state.newTable()), graph_(script::pointerTable(state, SceneGraph::kPageCount)) {
  handleKey_ = state_.string("__cpp");
}

Engine::~Engine() = default;

script::Value& Engine::store() { return store_; }

// The slot freed last is used first. After slots 1, 2 and 3 are taken and 2 is released, the next
// value gets 2 and the one after it 4.
int Engine::keep(const script::Value& value) {
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = nextSlot_++;
  }
  store().set(slot, value);
  return slot;
}

script::Value Engine::kept(int slot) { return store().rawget(slot); }

// Zero and negative numbers mean "no slot", so a caller can pass on an answer such as -1
// unchecked. A real slot must be released once only: listed twice, it would be handed to two
// values.
void Engine::releaseSlot(int slot) {
  if (slot <= 0) return;
  store().set(slot, script::Nil{});
  freeSlots_.push_back(slot);
}

std::uint32_t Engine::indexOf(const script::Value& object) const {
  std::optional<double> handle = object.rawNumber(handleKey_);
  return handle ? graph_.indexOf(*handle) : kNoNode;
}

std::uint32_t Engine::indexOf(const script::Call& c, int i) const {
  // The test for kNoNode comes first because hookNode_ is used as an index right after it. Any
  // other object, or a node removed during its own hook, is found by its handle below.
  if (hookNode_ != kNoNode && c.pointer(i) == objectAddresses_[hookNode_]) return hookNode_;
  std::optional<double> handle = c.rawNumber(i, handleKey_);
  return handle ? graph_.indexOf(*handle) : kNoNode;
}

script::State::Hook Engine::callNodeHook(std::uint32_t index, const script::Value& key, double arg,
                                         script::State::HookSite& site, bool* answer) {
  if (!graph_.alive(index) || graph_.at(index).objectSlot < 0) {
    if (answer) *answer = false;
    return script::State::Hook::kAbsent;
  }
  return state_.callHook(store_, graph_.at(index).objectSlot, key, arg, site, answer);
}

script::Value Engine::objectOf(std::uint32_t index) {
  if (!graph_.alive(index) || graph_.at(index).objectSlot < 0) return script::Value();
  return kept(graph_.at(index).objectSlot);
}

// Follows the class records up through `super`. The answer is remembered for the engine's life,
// "no" included, so a class must have its ancestors before it is first asked about. The limit of
// 64 records ends the walk even if the chain loops.
bool Engine::isNodeClass(const std::string& nativeClass) {
  auto it = nodeClasses_.find(nativeClass);
  if (it != nodeClasses_.end()) return it->second;
  bool node = false;
  script::Value record = state_.classRecord(nativeClass);
  for (int depth = 0; record.isTable() && depth < 64 && !node; ++depth) {
    node = record.rawget("className").toString() == "GameNode";
    record = record.rawget("super");
  }
  nodeClasses_[nativeClass] = node;
  return node;
}

std::uint32_t Engine::createObject(const std::string& nativeClass, script::Value& object) {
  std::uint32_t index = graph_.create(isNodeClass(nativeClass));
  object = state_.newTable();
  object.set("__cpp", graph_.handleOf(index));
  object.set("__deleted", false);
  graph_.at(index).objectSlot = keep(object);
  // The five tables grow together and keep one length, so a check against one of them holds for
  // the others: index 5 on tables of length 3 makes them all 6 long.
  if (index >= tickHooks_.size()) {
    tickHooks_.resize(index + 1, TickHook::kUnknown);
    hookSites_.resize(index + 1);
    keptHooks_.resize(index + 1);
    keptTicks_.resize(index + 1);
    objectAddresses_.resize(index + 1);
  }
  // If the index served a removed node before, its kAbsent would keep the new object's onTick from
  // being called, and its kept functions would belong to another object.
  tickHooks_[index] = TickHook::kUnknown;
  keptHooks_[index] = {};
  keptTicks_[index] = {};
  objectAddresses_[index] = object.pointer();
  return index;
}

void Engine::removeNode(std::uint32_t index) {
  if (!graph_.alive(index)) return;
  graph_.beforeLeaving(index);
  graph_.detach(index);
  // Collected before any node is freed, while the links below index can still be followed.
  std::vector<std::uint32_t> gone = graph_.subtree(index);
  for (std::uint32_t n : gone) animator_.forgetNode(n);
  for (std::uint32_t n : gone) {
    Node& node = graph_.at(n);
    if (node.objectSlot >= 0) {
      script::Value object = kept(node.objectSlot);
      // Script may still hold the table after the node is gone; the mark has to be set before the
      // slot is released, as the object is reached through that slot.
      if (object.isTable()) object.set("__deleted", true);
      releaseSlot(node.objectSlot);
    }
    releaseSlot(frames_.forget(n));
    if (n < hookSites_.size()) {
      hookSites_[n] = {};
      keptHooks_[n] = {};
      keptTicks_[n] = {};
    }
    if (n == hookNode_) hookNode_ = kNoNode;
    // Components hear of the node before graph_.free(), so they can still read it in the graph.
    eachComponent([n](Component& c) { c.nodeRemoved(n); });
    if (n == sceneRoot_) sceneRoot_ = kNoNode;
    graph_.free(n);
  }
}

// The previous scene is not removed or detached here; its nodes just stop being ticked and drawn.
void Engine::setScene(const script::Value& sceneObject) {
  std::uint32_t index = indexOf(sceneObject);
  if (index == kNoNode || !graph_.at(index).isNode) script::raise("A scene must be a node of the engine");
  sceneRoot_ = index;
  state_.setGlobal("scene", sceneObject);
}

void Engine::refuseInFrame(std::string_view caller) const {
  if (inFrame_)
    script::raise(std::string(caller) +
                  " can't run frames from inside a frame (from a hook, a timer or an animation call)");
}

void Engine::runFrame() {
  refuseInFrame("A frame");
  inFrame_ = true;
  // Clears the flag on every way out, an error included; left set, it would make refuseInFrame()
  // turn down all later frames.
  struct Leave {
    bool& inFrame;
    ~Leave() { inFrame = false; }
  } leave{inFrame_};
  ++frame_;
  // A frame that never ends stops the run, naming the frame and the hook that was running.
  script::Watchdog::Scope watch(state_, "frame " + std::to_string(frame_));
  script::State::HostLevel level(state_);
  // time_ moves only after the sequences have run. In the third frame of 16 ms, animation calls
  // read time() as 32, while components and hooks read 48. now_ can be moved by setNow() meanwhile
  // and is put at the frame's end afterwards.
  double end = time_ + step_;
  animator_.advance(end);
  time_ = end;
  now_ = end;
  eachComponent([this](Component& c) { c.frame(step_); });
  tickScene(step_);
}

void Engine::runFrames(int count) {
  for (int i = 0; i < count; ++i) runFrame();
}

// Time moves by whole steps and may pass the target: 40 ms from 0 with a step of 16 runs three
// frames and ends at 48. The step must be above 0 for the loop to end.
void Engine::runFor(double ms) {
  double until = time_ + ms;
  while (time_ < until) runFrame();
}

// Cheap while the version stands still, so it can follow each script call of a frame. Moving
// hookVersion_ also outdates the list of nodes to visit, which was made for the older version.
void Engine::refreshHooks() {
  double version = state_.objectModelVersion();
  if (version == hookVersion_) return;
  hookVersion_ = version;
  std::fill(tickHooks_.begin(), tickHooks_.end(), TickHook::kUnknown);
}

void Engine::tickScene(double ms) {
  if (sceneRoot_ == kNoNode) return;
  if (tickKey_.isNil()) {
    state_.watchHookKey("onTick");
    tickKey_ = state_.string("onTick");
  }
  refreshHooks();
  if (tickingStale_ || tickingRoot_ != sceneRoot_ || tickingShape_ != graph_.shape() ||
      tickingVersion_ != hookVersion_ || tickingRuns_ != frames_.runsGained()) {
    ticking_.clear();
    // Nodes of unknown state are listed too, as only a call can tell. With 100 new nodes, two of
    // them with onTick and a third with a frame animation, the first frame visits 100 and the next
    // one 3.
    for (std::uint32_t n = sceneRoot_; n != kNoNode; n = graph_.nextInWalk(n, sceneRoot_))
      if ((n < tickHooks_.size() && tickHooks_[n] != TickHook::kAbsent) || frames_.holds(n))
        ticking_.push_back(n);
    tickingStale_ = false;
    tickingRoot_ = sceneRoot_;
    tickingShape_ = graph_.shape();
    tickingVersion_ = hookVersion_;
    tickingRuns_ = frames_.runsGained();
  }
  // Most visited nodes only run a frame animation: the hook's call is a function of its own.
  auto visit = [&](std::uint32_t index) {
    // A node whose hook was called is not ticked again here, or its frame animation would advance
    // twice in one frame.
    if (index < tickHooks_.size() && tickHooks_[index] != TickHook::kAbsent && callTickHook(index, ms))
      return false;
    if (frames_.holds(index)) tickNode(index, ms);
    return false;
  };
  // The last argument tells the walk whether the list still stands: a visit that changes a hook or
  // starts a frame animation makes it false.
  graph_.walkListed(sceneRoot_, ticking_, visit,
                    [&] { return tickingVersion_ == hookVersion_ && tickingRuns_ == frames_.runsGained(); });
}

bool Engine::callTickHook(std::uint32_t index, double ms) {
  int slot = graph_.alive(index) ? graph_.at(index).objectSlot : -1;
  if (slot < 0) return false;
  script::State::Hook hook;
  {
    hookNode_ = index;
    struct Calling {
      std::uint32_t& node;
      ~Calling() { node = kNoNode; }  // also when a strict run's error leaves the hook
    } calling{hookNode_};
    hook = state_.callHook(store_, slot, tickKey_, ms, hookSites_[index], keptHooks_[index], hookVersion_);
  }
  if (hook == script::State::Hook::kCalled) {
    // A class's onTick calls the engine's tick itself before its own logic.
    tickHooks_[index] = TickHook::kPresent;
    refreshHooks();  // the hook may have given some node a hook of its own
    return true;
  }
  if (hook == script::State::Hook::kAbsent) {
    tickHooks_[index] = TickHook::kAbsent;
    tickingStale_ = true;
  } else {
    // The node stays listed and its hook is tried again next frame; for this frame the caller
    // ticks the node itself.
    tickHooks_[index] = TickHook::kPresent;
  }
  return false;
}

void Engine::tickNode(std::uint32_t index, double ms) {
  int slot = frames_.advance(index, ms);
  if (slot >= 0) finishFrameRun(index, slot);
}

void Engine::finishFrameRun(std::uint32_t index, int slot) {
  // Read out and released before the call, so the function can start another animation that takes
  // the same slot number without losing it afterwards.
  script::Value fn = kept(slot);
  releaseSlot(slot);
  if (fn.isFunction()) {
    state_.protectedCall(fn, {objectOf(index)});
    refreshHooks();
  }
}

std::uint32_t Engine::callTick(const script::Value& object, const script::Arg& ms) {
  const std::uint32_t index = indexOf(object);
  // The tick may end the node (a finished animation's call): what is answered is read after it.
  const double handle = index != kNoNode ? graph_.at(index).handle : -1;
  const bool number =
      ms.kind() == script::Arg::kNumber || (ms.kind() == script::Arg::kValue && ms.value().isNumber());
  if (index != kNoNode && number) {
    if (tickMethodKey_.isNil()) tickMethodKey_ = state_.string("tick");
    // The short way is only for objects whose "tick" is the engine's own binding. A script
    // override, an argument that is no number or an object that is no live node goes through the
    // method call below.
    if (state_.keptBinding(object, tickMethodKey_, keptTicks_[index], state_.objectModelVersion()) ==
        nodeTickBinding()) {
      tickNode(index, ms.kind() == script::Arg::kNumber ? ms.number() : ms.value().toNumber());
      return graph_.indexOf(handle);
    }
  }
  object.callMethod("tick", {ms});
  return index == kNoNode ? kNoNode : graph_.indexOf(handle);
}

std::uint32_t Engine::callTick(const script::Call& c) {
  const std::uint32_t index = indexOf(c, 1);
  const double handle = index != kNoNode ? graph_.at(index).handle : -1;
  // The node as indexOf would find it by its handle now.
  auto still = [&] { return graph_.alive(index) && graph_.at(index).handle == handle ? index : kNoNode; };
  if (index != kNoNode && c.isNumber(2)) {
    if (tickMethodKey_.isNil()) tickMethodKey_ = state_.string("tick");
    // During the frame's call of the node's own hook, the version the frame last read stands: a
    // tick given to the object or a class in that hook is found from the next frame on.
    const double version = index == hookNode_ ? hookVersion_ : state_.objectModelVersion();
    if (state_.keptBinding(c, 1, tickMethodKey_, keptTicks_[index], version) == nodeTickBinding()) {
      tickNode(index, c.number(2));
      return still();
    }
  }
  c.value(1).callMethod("tick", {c.value(2)});
  return index == kNoNode ? kNoNode : still();
}

// The name is copied now, so the entry outlives its node; a node already gone leaves it empty. The
// time is now_, which during the sequences can differ from time().
RecordEntry Engine::stamped(std::string kind, std::uint32_t node, std::string ref) const {
  RecordEntry e;
  e.frame = frame_;
  e.time = now_;
  e.kind = std::move(kind);
  e.node = graph_.alive(node) ? graph_.name(node) : "";
  e.ref = std::move(ref);
  return e;
}

void Engine::record(std::string kind, std::uint32_t node, std::string ref) {
  recorder_.add(stamped(std::move(kind), node, std::move(ref)));
}

void Engine::recordSound(std::uint32_t node, const std::string& ref, double pan) {
  RecordEntry e = stamped("sound", node, ref);
  e.pan = pan;
  recorder_.add(std::move(e));
}

void Engine::recordParticle(std::uint32_t node, const std::string& ref, const std::string& emitter, double ex,
                            double ey) {
  RecordEntry e = stamped("particle", node, ref);
  e.emitter = emitter;
  e.x = ex;
  e.y = ey;
  recorder_.add(std::move(e));
}

// Overwrites any frame and time the caller has filled in.
void Engine::addRecord(RecordEntry entry) {
  entry.frame = frame_;
  entry.time = now_;
  recorder_.add(std::move(entry));
}

void Engine::reportError(const std::string& message) {
  state_.protectedCall(state_.global("error"), {message, 0});
}

void Engine::runCall(int slot) {
  // Held in a local, so the function stays referenced even if the call releases its slot.
  script::Value fn = kept(slot);
  state_.protectedCall(fn);
}

// Starts at now_, which may lie inside a frame: with now_ at 10 and an interval of 10, the pause
// runs to 20, whatever the frame's end is.
void Engine::startTimer(std::uint32_t node, double interval, const script::Value& fn) {
  Sequence& s = animator_.begin(node, "", now_);
  Step pause;
  pause.duration = interval;
  Step call;
  call.timer = true;
  call.timerInterval = interval;
  call.callSlot = keep(fn);
  s.items.push_back({pause});
  s.items.push_back({call});
}

void Engine::runTimer(Sequence& sequence, int slot, double interval) {
  script::Value fn = kept(slot);
  // The growth of the error list shows that the call went wrong, whatever it answered.
  std::size_t errorsBefore = state_.errors().size();
  script::Answer answer = state_.protectedCall(fn);
  if (state_.errors().size() > errorsBefore) return;  // reported; the timer ends
  const std::uint32_t target = sequence.target;
  // The function may have stopped its own sequence or removed its node. The generation also
  // catches an index that now belongs to another node.
  if (!sequence.alive || !graph_.alive(target) || graph_.at(target).generation != sequence.targetGeneration)
    return;
  // Nothing keeps the interval, false ends the timer and a number replaces the interval. If a
  // timer of 100 answers 50, startTimer() stores 50 in the new step, and a later empty answer
  // keeps 50.
  double next = interval;
  if (!answer.value().isNil()) {
    if (answer.isFalse()) return;
    if (!answer.value().isNumber()) {
      reportError("doEvery function must answer a number, false or nothing (answered " +
                  answer.value().typeName() + ")");
      return;
    }
    next = answer.number(next);
  }

  // Tested apart because nan < 0 is false and would pass the next check. An interval of 0 is
  // accepted.
  if (std::isnan(next)) {
    reportError("doEvery function must answer a number, false or nothing (answered nan)");
    return;
  }
  if (next < 0) {
    reportError("doEvery time can't be negative (" + script::plainNumber(next) + ")");
    return;
  }
  startTimer(target, next, fn);
}

}  // namespace mivella::engine
