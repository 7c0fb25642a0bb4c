/*
 * Runs tasks frame by frame, from per-actor queues and from sequence trees. Each task, group and
 * sequence is an Element in a reused slot, found from its script object through byObject_ and held
 * across script calls as a Ref, whose generation shows whether the slot still has the same owner.
 * update advances the queues, then the sequences; start, updateTask, complete and end carry an
 * element through its life, and end starts its followers and reports to its container through
 * memberEnded. Hooks can end, cancel or add elements at nearly any step, so validity is checked
 * again after them. install must run before tasks are queued.
 */
#include "engine/tasks/TaskRuntime.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/host/ObjectFactory.h"
#include "engine/loop/Engine.h"
#include "engine/walk/WalkTasks.h"

namespace mivella::engine {

using script::Value;

namespace {

// A frame in which a queue or a sequence starts this many tasks is one that never ends.
constexpr int kMaxStartsPerFrame = 10000;

}  // namespace

bool TaskRuntime::answeredFalse(const Value& v) { return v.isBoolean() && !v.toBool(); }

TaskRuntime::TaskRuntime(Engine& engine)
    : engine_(engine),
      state_(engine.state()),
      updateKey_(state_.string("update")),
      taskKey_(state_.string("__task")) {}

TaskRuntime::~TaskRuntime() = default;

TaskRuntime& TaskRuntime::of(script::State& state) {
  if (auto* tasks = Engine::of(state).find<TaskRuntime>()) return *tasks;
  script::raise("This script state has no task system");
}

// A task object removed by anyone but the runtime leaves its element without an object; the
// element then ends at its next turn without hooks.
void TaskRuntime::nodeRemoved(std::uint32_t index) {
  // release drops its entry from byObject_ before it removes the node, so the runtime's own
  // removals find nothing here.
  auto it = byObject_.find(index);
  if (it == byObject_.end()) return;
  elements_[it->second].object = kNone;
  byObject_.erase(it);
}

std::uint32_t TaskRuntime::newElement(Kind kind) {
  std::uint32_t id;
  if (!freeElements_.empty()) {
    id = freeElements_.back();
    freeElements_.pop_back();
  } else {
    id = static_cast<std::uint32_t>(elements_.size());
    elements_.emplace_back();
  }
  // The generation outlives the reset. A slot released at generation 4 comes back with 5, so a Ref
  // kept from before no longer matches. Growing elements_ also moves its entries: no Element
  // reference may be used across a call that can make one.
  std::uint32_t gen = elements_[id].gen;
  elements_[id] = Element{};
  elements_[id].gen = gen;
  elements_[id].used = true;
  elements_[id].kind = kind;
  return id;
}

std::uint32_t TaskRuntime::elementOf(const Value& object) const {
  std::uint32_t index = engine_.indexOf(object);
  if (index == kNoNode) return kNone;
  auto it = byObject_.find(index);
  return it == byObject_.end() ? kNone : it->second;
}

Value TaskRuntime::objectOf(std::uint32_t id) { return engine_.objectOf(elements_[id].object); }

TaskRuntime::Timer* TaskRuntime::timerOf(const Value& taskOrTimer) {
  // The C++ update running now usually passes its task on by the same address, so this answers
  // without a lookup in the script state.
  if (updatingTask_ && valid(updatingRef_) && el(updatingRef_.id).object != kNone &&
      (&taskOrTimer == updatingTask_ || state_.rawEquals(taskOrTimer, *updatingTask_)))
    return &el(updatingRef_.id).timer;
  // A timer view carries its task's handle under "__task"; a task object has no such number and is
  // looked up itself.
  std::optional<double> handle = taskOrTimer.rawNumber(taskKey_);
  std::uint32_t index = handle ? engine_.graph().indexOf(*handle) : engine_.indexOf(taskOrTimer);
  if (index == kNoNode) return nullptr;
  auto it = byObject_.find(index);
  if (it == byObject_.end() || elements_[it->second].kind != Kind::kTask) return nullptr;
  // Points into elements_, so it holds only until an element is made or this one is released.
  return &elements_[it->second].timer;
}

void TaskRuntime::setNativeUpdate(script::Binding binding, NativeUpdate update, bool mayRaise) {
  for (Native& n : nativeUpdates_)
    if (n.binding == binding) {
      // A binding has one entry, and naming it again replaces that. Tasks that already looked the
      // binding up keep the form they found, see callUpdate.
      n.update = update;
      n.mayRaise = mayRaise;
      return;
    }
  nativeUpdates_.push_back({binding, update, mayRaise});
}

TaskRuntime::NativeUpdate TaskRuntime::nativeUpdate(script::Binding binding) const {
  for (const Native& n : nativeUpdates_)
    if (n.binding == binding) return n.update;
  return nullptr;
}

TaskRuntime::HookKey& TaskRuntime::hookKey(const char* name) {
  // The same literal mostly comes with the same address, so pointers are compared first; the text
  // is compared only when none matches.
  for (HookKey& k : hookKeys_)
    if (k.name == name) return k;
  for (HookKey& k : hookKeys_)
    if (std::strcmp(k.name, name) == 0) return k;
  return hookKeys_.emplace_back(HookKey{name, state_.string(name), {}});
}

script::Answer TaskRuntime::hook(const Value& object, const char* name,
                                 std::initializer_list<script::Arg> args) {
  HookKey& k = hookKey(name);
  return state_.callHookAnswer(object, k.key, args, k.site);
}

void TaskRuntime::tellSystem(const char* name, const Value& arg) {
  HookKey& k = hookKey(name);
  state_.callHookAnswer(taskSystem_, k.key, {arg}, k.site);
}

void TaskRuntime::reportBadEntry(const std::string& sequenceId, const std::string& entry,
                                 const std::string& problem) {
  // For example: Sequence 'intro' of level (none), entry 3: actor 'bob' cannot be resolved. Under
  // strict the raise leaves the caller too, so nothing after the call runs.
  std::string message =
      "Sequence '" + sequenceId + "' of level " + (levelName_.empty() ? "(none)" : levelName_);
  if (!entry.empty()) message += ", entry " + entry;
  message += ": " + problem;
  state_.print(message);
  if (state_.options().strict) script::raise(message);
}

void TaskRuntime::install() {
  // A second call makes nothing new: it only puts the same task system back into the global.
  if (taskSystem_.isTable()) {
    state_.setGlobal("taskSystem", taskSystem_);
    return;
  }
  // Queues are found by their actor, whatever kind of table it is.
  identity_ = state_
                  .run(
                      "local ids, n = setmetatable({}, {__mode = 'k'}), 0\n"
                      "return function(t) local id = ids[t] if not id then n = n + 1 id = n ids[t] = id end "
                      "return id end",
                      "=task queues")
                  .value();
  timerClass_ = state_.classRecord("TaskTimer");
  Value descriptor = state_.newTable();
  descriptor.set("class", "TaskSystem");
  taskSystem_ = buildObject(state_, descriptor, kNoNode, "TaskSystem");
  state_.setGlobal("taskSystem", taskSystem_);
}

bool TaskRuntime::isTaskClass(const std::string& className) {
  auto known = taskClasses_.find(className);
  if (known != taskClasses_.end()) return known->second;
  bool isTask = false;
  Value record = state_.classRecord(className);
  // Climbs from the class through its supers until one is named Task. The limit of 64 steps ends
  // the climb when the chain loops.
  for (int depth = 0; record.isTable() && depth < 64 && !isTask; ++depth) {
    isTask = record.rawget("className").toString() == "Task";
    record = record.rawget("super");
  }
  // Only a known class is remembered: a module may still define the others.
  if (isTask) taskClasses_.emplace(className, true);
  return isTask;
}

void TaskRuntime::noteOrigin(const Value& task, std::string sequenceId, std::string entry) {
  std::uint32_t id = elementOf(task);
  if (id == kNone) return;
  el(id).sequenceId = std::move(sequenceId);
  el(id).entry = std::move(entry);
}

Value TaskRuntime::timerView(const Value& task) {
  std::uint32_t id = elementOf(task);
  if (id == kNone || el(id).kind != Kind::kTask) return Value();
  // Made once and kept in a slot, so each later call answers the same table; release gives the
  // slot back.
  if (el(id).timerSlot < 0) {
    // Not a field of the task: code that copies a task's fields must not carry its timer away.
    Value timer = state_.newTable();
    // The view holds the task's handle, not its timer: timerOf goes from this number to the
    // element each time, and finds none once the task has ended.
    timer.set("__task", task.rawget("__cpp"));
    state_.setMetatable(timer, timerClass_);

    el(id).timerSlot = engine_.keep(timer);
  }
  return engine_.kept(el(id).timerSlot);
}

// --- building -------------------------------------------------------------------------------

std::optional<Value> TaskRuntime::buildTask(const Value& descriptor, std::uint32_t& id) {
  id = kNone;
  if (!descriptor.isTable()) return std::nullopt;
  Value cls = descriptor.get("class");
  // A descriptor without a class name makes a plain Task. The class is checked before anything is
  // built, so a refused descriptor leaves no object behind.
  std::string className = cls.isString() ? cls.toString() : "Task";
  if (!isTaskClass(className)) return std::nullopt;
  Value task = buildObject(state_, descriptor, kNoNode, "Task");
  id = newElement(Kind::kTask);
  Element& e = el(id);
  e.object = engine_.indexOf(task);
  // Shared, so that callUpdate can hold on to the object while its update runs, even when that
  // update releases the element.
  e.task = std::make_shared<Element::Kept>(Element::Kept{task, {}});
  byObject_[e.object] = id;
  return task;
}

Value TaskRuntime::buildContainer(Kind kind, const Value& descriptor) {
  Value task = buildObject(state_, descriptor, kNoNode, kind == Kind::kRoot ? "TasksAnimation" : "TaskGroup");
  std::uint32_t id = newElement(kind);
  el(id).object = engine_.indexOf(task);
  byObject_[el(id).object] = id;
  return task;
}

// --- sequences --------------------------------------------------------------------------------

Value TaskRuntime::newAnimation(const Value& description, const Value& values) {
  Value desc = description.isTable() ? description : state_.newTable();
  Value root = buildContainer(Kind::kRoot, desc);
  std::uint32_t id = elementOf(root);
  // The values stay in an engine slot for as long as the sequence lives; actorsOf reads them from
  // there.
  el(id).valuesSlot = engine_.keep(values.isTable() ? values : state_.newTable());
  Value sid = root.get("id");
  el(id).sequenceId = sid.isString() ? sid.toString() : root.get("name").toString();
  // Only listed here, still pending: update starts it in the next frame that finds it in the list.
  roots_.push_back(id);
  return root;
}

std::optional<Value> TaskRuntime::link(const Value& anchor, Link how, const Value* descriptor) {
  std::uint32_t aid = elementOf(anchor);
  if (aid == kNone) {
    // An object that still has its "__cpp" number but no element was one of ours and has ended.
    // That is answered with nothing, while a foreign value raises.
    if (anchor.isTable() && anchor.rawget("__cpp").isNumber()) return std::nullopt;  // it has ended
    script::raise("Tasks can only be added to a running sequence, group or task");
  }
  Kind anchorKind = el(aid).kind;
  if (how == Link::kAdd && anchorKind == Kind::kTask)
    script::raise("add and addGroup need a sequence or a group");
  if (anchorKind == Kind::kTask && el(aid).root == kNone)
    script::raise("also and atEnd need a task of a sequence; a queued task has its queue");

  std::uint32_t id = kNone;
  std::optional<Value> made;
  if (descriptor) {
    made = buildTask(*descriptor, id);
    if (!made) return std::nullopt;
  } else {
    made = buildContainer(Kind::kGroup, state_.newTable());
    id = elementOf(*made);
  }
  // Taken only now, since building the new element may have grown elements_ and moved the anchor.
  Element& a = el(aid);
  std::vector<std::uint32_t>* list;
  Element& n = el(id);
  bool late;
  // also on a group or sequence means the same as add: the new element becomes a member.
  if (how == Link::kAdd || (how == Link::kAlso && anchorKind != Kind::kTask)) {
    n.parent = aid;
    n.root = anchorKind == Kind::kRoot ? aid : a.root;
    list = &a.starters;
    // A running container has already gone through its starters, so an element added now has to be
    // started by hand below.
    late = a.phase == Phase::kRunning;
  } else if (how == Link::kAtEnd && anchorKind == Kind::kRoot) {
    // Hung on the sequence's end, it counts in tailActive instead of active; otherwise the tree
    // would wait for a task that itself waits for the tree.
    n.parent = aid;
    n.root = aid;
    n.tail = true;
    list = &a.after;
    late = a.treeEnded;
  } else {
    // A sibling of its anchor: it counts in the same container, and in the same tail if the anchor
    // hangs there.
    n.parent = a.parent;
    n.root = a.root;
    n.tail = a.tail;
    list = how == Link::kAlso ? &a.with : &a.after;
    late = how == Link::kAlso && a.phase == Phase::kRunning;
  }
  list->push_back(id);
  // Last, because start may complete and release the element at once, and may move what a, n and
  // list refer to.
  if (late) start(id);
  return made;
}

Value TaskRuntime::actorsOf(const Value& root) {
  std::uint32_t id = elementOf(root);
  if (id == kNone || el(id).kind != Kind::kRoot) return Value();
  return engine_.kept(el(id).valuesSlot);
}

bool TaskRuntime::isRunning(const Value& root) {
  std::uint32_t id = elementOf(root);
  // Still true while the tasks hung on the sequence's end run, since rootDone alone releases the
  // root in the normal course.
  return id != kNone && el(id).kind == Kind::kRoot;
}

std::size_t TaskRuntime::runningSequences() const { return roots_.size(); }

// --- running ----------------------------------------------------------------------------------

// The container an element is counted in while it runs: its group or root, or for a task
// hung on a root's end, that root's tail.
void TaskRuntime::memberEnded(std::uint32_t parent, bool tail) {
  Element& p = el(parent);
  if (tail) {
    if (--p.tailActive == 0 && p.treeEnded) rootDone(parent);
    return;
  }
  // Zero while the container is not running means nothing has ended yet. A group ends here at
  // once; a sequence first goes on to its tail.
  if (--p.active > 0 || p.phase != Phase::kRunning) return;
  if (p.kind == Kind::kGroup)
    end(parent);
  else if (!p.treeEnded)
    treeEnded(parent);
}

std::vector<TaskRuntime::Ref> TaskRuntime::refsOf(const std::vector<std::uint32_t>& ids) const {
  std::vector<Ref> refs;
  refs.reserve(ids.size());
  for (std::uint32_t id : ids) refs.push_back(refOf(id));
  return refs;
}

// Hooks run while elements start may end or abort anything, so what was listed is checked again.
void TaskRuntime::startIfValid(Ref r) {
  if (valid(r)) start(r.id);
}

void TaskRuntime::start(std::uint32_t id) {
  Element& e = el(id);
  if (e.phase != Phase::kPending) return;
  e.phase = Phase::kRunning;
  e.pass = pass_;
  std::uint32_t parent = e.parent;
  bool tail = e.tail;
  // Counted in its container until it ends; and held open once more until it and everything
  // that starts with it have started, so that a member completing at once cannot end the
  // group before the others start.
  if (parent != kNone) (tail ? el(parent).tailActive : el(parent).active) += 2;
  // Everything needed after the switch is copied now: a task may complete inside startTask, and
  // its slot may then be reset or moved.
  Ref parentRef = parent != kNone ? refOf(parent) : Ref{};
  std::vector<Ref> with = refsOf(e.with);
  Ref ref = refOf(id);
  switch (e.kind) {
    case Kind::kTask:
      startTask(id);
      break;
    case Kind::kGroup:
    case Kind::kRoot: {
      // The container's own hold. Say A completes at once and B, started with it, runs on: active
      // goes 1, 3 with A, 2 as A ends, 4 with B, then 3, 2 and 1 as the holds of B, A and the
      // group drop. B's end makes it 0, and the group ends.
      ++e.active;
      if (e.kind == Kind::kRoot) tellSystem("onAnimationStarted", objectOf(id));
      for (Ref s : refsOf(el(id).starters)) startIfValid(s);
      // Drops that hold. In a group without members 1 becomes 0, so it ends right here and its
      // followers start.
      if (valid(ref)) memberEnded(id, false);
      break;
    }
  }
  for (Ref w : with) startIfValid(w);
  // Gives back the second of the two counts taken above; the first is given back by end.
  if (valid(parentRef)) memberEnded(parent, tail);
}

bool TaskRuntime::resolveActorOf(std::uint32_t id, const Value& task) {
  // Names in a sequence are resolved when the task starts, not when it is built, so a sprite need
  // not exist before then.
  Value actor = task.get("actor");
  if (!actor.isString() || actor.toString().empty()) return true;
  Value found;
  Value level = state_.global("level");
  // Where the level has a resolveSprite its answer stands, and the scene is not asked after a
  // miss.
  if (level.isTable() && level.get("resolveSprite").isFunction())
    found = level.callMethod("resolveSprite", {actor}).value();
  else if (state_.global("scene").isTable())
    found = state_.global("scene").callMethod("getSpriteExt", {actor}).value();
  if (found.isTable()) {
    task.set("actor", found);
    return true;
  }
  reportBadEntry(el(id).sequenceId, el(id).entry, "actor '" + actor.toString() + "' cannot be resolved");
  return false;
}

void TaskRuntime::startTask(std::uint32_t id) {
  Ref ref = refOf(id);
  if (el(id).object == kNone) {
    end(id);
    return;
  }
  Value task = objectOf(id);
  if (el(id).root != kNone && !resolveActorOf(id, task)) {
    if (valid(ref)) end(id);  // passed over: the rest of the sequence runs
    return;
  }
  // On arrival updateTask calls startTask again; approach then answers false and the start hook
  // gets its turn.
  if (approach(id, task)) return;
  Value before = task.get("duration");
  if (before.isNumber()) el(id).timer.duration = before.toNumber();
  // A hook's failure shows as a grown error list, so the count is taken before the call and
  // compared after it.
  std::size_t errors = state_.errors().size();
  script::Answer answer = hook(task, "start");
  bool failed = state_.errors().size() > errors;
  if (!valid(ref)) return;
  // A class may set its length inside start, on the task or on its timer.
  Value after = task.get("duration");
  if (after.isNumber() && !(before.isNumber() && before.toNumber() == after.toNumber()))
    el(id).timer.duration = after.toNumber();
  tellSystem("onTaskStart", task);
  if (!valid(ref) || el(id).phase != Phase::kRunning) return;
  // A start that fails or answers false ends the task without its finish hook, but the task system
  // still hears onTaskFinish.
  if (failed || answer.isFalse()) {
    complete(id, false);
    return;
  }
  // An approached task was listed when its walk began; a second entry would let it show up twice
  // among the running tasks.
  if (el(id).root != kNone && !el(id).approached) el(el(id).root).running.push_back(ref);
  updateTask(id, 0);  // a task that is complete at once lets the next start in this frame
}

// Where the task says its actor must stand (getWorkTarget), the actor walks first; the task
// starts on arrival, in that frame. Answers whether the walk is under way.
bool TaskRuntime::approach(std::uint32_t id, const Value& task) {
  Element& e = el(id);
  if (e.approached) {
    e.approaching = false;
    return false;
  }
  Value actor = task.get("actor");
  Ref ref = refOf(id);
  // e must not be used from here on: the hook may make elements and so move it.
  Value target = actor.isTable() ? hook(task, "getWorkTarget").value() : Value();
  double x, y;
  if (!valid(ref) || target.isNil() || !pointOf(state_, target, x, y)) return false;
  el(id).approached = el(id).approaching = true;
  el(id).goalX = x;
  el(id).goalY = y;
  if (el(id).root != kNone) el(el(id).root).running.push_back(ref);
  // An actor that is there already arrives within this call, so the task may have started, or even
  // ended, by the time true is answered; startTask then has nothing left to do.
  updateTask(id, 0);
  return true;
}

void TaskRuntime::updateTask(std::uint32_t id, double ms) {
  Ref ref = refOf(id);
  if (el(id).object == kNone) {
    end(id);
    return;
  }
  el(id).pass = pass_;
  if (el(id).approaching) {
    Value actor = objectOf(id).get("actor");
    // An actor that is no longer a table cannot walk, so the task starts without the arrival.
    if (!actor.isTable() || walkToward(actor, el(id).goalX, el(id).goalY, ms)) startTask(id);
    return;
  }
  std::size_t errors = state_.errors().size();
  bool done;
  // Without an update hook the timer alone decides. With a duration of 100 and frames of 40 it
  // stands at 40, 80 and 120, and the task is done in the third; a negative duration never runs
  // out.
  if (!callUpdate(id, ms, done)) {
    el(id).timer.time += ms;
    done = el(id).timer.expired();
  }
  if (!valid(ref) || el(id).phase != Phase::kRunning) return;
  // An update that fails would fail every frame: the task ends there, without its finish.
  if (state_.errors().size() > errors)
    complete(id, false);
  else if (done)
    complete(id, true);
}

// The task's update hook, called as C++ while it is a kind's own; answers whether there was one.
bool TaskRuntime::callUpdate(std::uint32_t id, double ms, bool& done) {
  // This copy keeps the task value alive to the end of the call, even if the update ends the task
  // and its element is reset.
  std::shared_ptr<Element::Kept> kept = el(id).task;
  if (!kept)
    return engine_.callNodeHook(el(id).object, updateKey_, ms, updateSite_, &done) ==
           script::State::Hook::kCalled;
  const Value& task = kept->task;
  Ref ref = refOf(id);
  script::Binding binding = script::keptBindingAt(state_, task, updateKey_, kept->update);
  // Answering that an update ran keeps the caller from counting the timer of an element that is
  // gone.
  if (!valid(ref)) {  // the lookup ended it
    done = false;
    return true;
  }
  if (!binding)
    return engine_.callNodeHook(el(id).object, updateKey_, ms, updateSite_, &done) ==
           script::State::Hook::kCalled;
  Element& e = el(id);  // after the lookup, which may have made elements
  // The registered forms are searched only when the binding differs from last time, so a task
  // whose update stays the same skips the search each frame.
  if (binding != e.updateBinding) {
    e.updateBinding = binding;
    e.updateNative = nullptr;
    for (const Native& n : nativeUpdates_)
      if (n.binding == binding) {
        e.updateNative = n.update;
        e.updateMayRaise = n.mayRaise;
        break;
      }
  }
  if (!e.updateNative)
    return engine_.callNodeHook(e.object, updateKey_, ms, updateSite_, &done) == script::State::Hook::kCalled;
  struct Run {
    NativeUpdate update;
    script::State& state;
    const Value& task;
    double ms;
    bool done = false;
  } run{e.updateNative, state_, task, ms};
  // An update can lead to another task's update. The destructor puts the outer task back however
  // the call is left, so timerOf and indexOfTask never go by a finished one.
  struct Updating {
    TaskRuntime& runtime;
    const Value* task;
    Ref ref;
    ~Updating() {
      runtime.updatingTask_ = task;
      runtime.updatingRef_ = ref;
    }
  } restore{*this, updatingTask_, updatingRef_};
  updatingTask_ = &task;
  updatingRef_ = ref;
  if (!e.updateMayRaise) {
    done = e.updateNative(state_, task, ms);
    return true;
  }
  // The guarded call takes a plain function and one pointer, so arguments and result travel in
  // run. An update that raises leaves done false.
  bool ran = state_.callGuarded(
      [](void* r) {
        auto& run = *static_cast<Run*>(r);
        run.done = run.update(run.state, run.task, run.ms);
      },
      &run);
  done = ran && run.done;
  return true;
}

void TaskRuntime::complete(std::uint32_t id, bool withFinish) {
  Ref ref = refOf(id);
  Value task = objectOf(id);
  // Either hook may end the task, so it is looked at again after each; ending it twice would count
  // it out of its container twice.
  if (withFinish) hook(task, "finish");
  if (!valid(ref)) return;
  tellSystem("onTaskFinish", task);
  if (valid(ref) && el(id).phase == Phase::kRunning) end(id);
}

void TaskRuntime::end(std::uint32_t id) {
  Element& e = el(id);
  // Set first, so that a hook reached from here finds the element no longer running and does not
  // end it again.
  e.phase = Phase::kEnded;
  std::vector<Ref> after = refsOf(e.after);
  std::uint32_t parent = e.parent;
  Ref parentRef = parent != kNone ? refOf(parent) : Ref{};
  bool tail = e.tail;
  if (e.kind == Kind::kTask && e.root != kNone) {
    auto& running = el(e.root).running;
    Ref me = refOf(id);
    running.erase(std::remove_if(running.begin(), running.end(),
                                 [&](const Ref& r) { return r.id == me.id && r.gen == me.gen; }),
                  running.end());
  }
  if (e.queue != kNone) {
    auto& list = queues_[e.queue].tasks;
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
  }
  // Still counted in its container, so the container stays open while the followers start.
  Ref me = refOf(id);
  // A follower belongs to the same container and adds its counts before this element gives up its
  // own, so the container does not reach 0 between the two.
  for (Ref a : after) startIfValid(a);
  if (valid(me)) release(id);
  if (valid(parentRef)) memberEnded(parent, tail);
}

void TaskRuntime::treeEnded(std::uint32_t root) {
  Ref ref = refOf(root);
  // Set before the hook, so that an atEnd task added from inside it is started at once by link.
  el(root).treeEnded = true;
  tellSystem("onAnimationFinished", objectOf(root));
  if (!valid(ref)) return;
  // Holds the tail open while its tasks start. With none, 1 goes back to 0 and the sequence is
  // done. Tasks the hook has already started are passed over by start.
  ++el(root).tailActive;
  for (Ref a : refsOf(el(root).after)) startIfValid(a);
  if (valid(ref)) memberEnded(root, true);
}

void TaskRuntime::rootDone(std::uint32_t root) {
  el(root).phase = Phase::kEnded;
  roots_.erase(std::remove(roots_.begin(), roots_.end(), root), roots_.end());
  release(root);
}

void TaskRuntime::release(std::uint32_t id) {
  Element& e = el(id);
  if (!e.used) return;
  std::uint32_t object = e.object;
  // Copied out because the reset below clears them. The element is free and unlisted before the
  // engine is called, so whatever that call sets off no longer finds it.
  int values = e.valuesSlot, timer = e.timerSlot;
  if (object != kNone) byObject_.erase(object);
  std::uint32_t gen = e.gen + 1;
  e = Element{};
  e.gen = gen;
  freeElements_.push_back(id);
  engine_.releaseSlot(values);
  engine_.releaseSlot(timer);
  if (object != kNone) engine_.removeNode(object);
}

void TaskRuntime::advanceQueue(std::uint32_t q, double ms) {
  // The stored handle is asked, since a node's index alone does not tell whether it is still the
  // same actor.
  if (queues_[q].actorNode != kNoNode && engine_.graph().indexOf(queues_[q].actorHandle) == kNoNode) {
    // The actor is gone: so are its tasks.
    std::vector<Ref> tasks;
    for (std::uint32_t id : queues_[q].tasks) tasks.push_back(refOf(id));
    for (Ref r : tasks)
      if (valid(r)) cancel(r.id, true);
    return;
  }
  // Goes on to the next task when the front one ends, in the same frame. The queue is looked up
  // anew each time round, since hooks may add queues and move the vector.
  for (int guard = 0; guard < kMaxStartsPerFrame && q < queues_.size() && !queues_[q].tasks.empty();
       ++guard) {
    std::uint32_t id = queues_[q].tasks.front();
    Ref ref = refOf(id);
    if (el(id).phase == Phase::kPending) {
      start(id);
    } else {
      if (el(id).pass == pass_) return;
      // Time left over is not passed on: when a task of 100 ends at 120, the next one starts from
      // 0.
      updateTask(id, ms);
    }
    if (valid(ref) && el(id).phase == Phase::kRunning) return;
  }
}

void TaskRuntime::advanceRoot(std::uint32_t root, double ms) {
  // Only update runs this, and it never runs inside itself: one list serves every frame.
  std::vector<Ref>& running = runningNow_;
  // A copy, because updates add to and erase from the sequence's own list. Tasks started meanwhile
  // had their first update from startTask and wait for the next frame.
  running = el(root).running;
  for (Ref r : running)
    if (valid(r) && el(r.id).phase == Phase::kRunning && el(r.id).pass != pass_) updateTask(r.id, ms);
}

void TaskRuntime::update(double ms) {
  if (updating_) return;  // a frame run from inside a hook of this one
  updating_ = true;
  // Clears the flag on every way out, also when an error leaves update; otherwise no later frame
  // would run.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{updating_};
  // Each start and update stamps the element with this number, which keeps a task from being
  // advanced twice in one frame.
  ++pass_;
  // Most queues are empty most frames: nothing to cancel or advance, whether the actor is there.
  for (std::uint32_t q = 0; q < queues_.size(); ++q)
    if (!queues_[q].tasks.empty()) advanceQueue(q, ms);
  // The sequences there are now: one made during this update starts in the next.
  rootsNow_.clear();
  for (std::uint32_t id : roots_) rootsNow_.push_back(refOf(id));
  for (Ref r : rootsNow_) {
    if (!valid(r)) continue;
    if (el(r.id).phase == Phase::kPending)
      start(r.id);
    else
      advanceRoot(r.id, ms);
  }
}

}  // namespace mivella::engine
