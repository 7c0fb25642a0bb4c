// The module "engine/tasks": the task system's engine classes as scripts see them: the task
// protocol's engine halves, the task timer, sequence roots and groups, the global `taskSystem`
// and KQ.anim.animation.
#include "engine/host/Host.h"
#include "engine/host/ObjectFactory.h"
#include "engine/loop/Engine.h"
#include "engine/tasks/TaskRuntime.h"
#include "engine/walk/WalkTasks.h"
#include "script/Binding.h"
#include "script/NativeModule.h"
#include "script/State.h"

// Each pair names a class and its parent, so CallTask and PlayAnimationTask reach the hooks of
// Task by way of ScriptTask.
MIVELLA_ENGINE_CLASS("Task", "ScriptObject");
MIVELLA_ENGINE_CLASS("ScriptTask", "Task");
MIVELLA_ENGINE_CLASS("CallTask", "ScriptTask");
MIVELLA_ENGINE_CLASS("PlayAnimationTask", "ScriptTask");
MIVELLA_ENGINE_CLASS("TaskTimer", "ScriptObject");
MIVELLA_ENGINE_CLASS("TaskGroup", "ScriptObject");
MIVELLA_ENGINE_CLASS("TasksAnimation", "ScriptObject");
MIVELLA_ENGINE_CLASS("TaskSystem", "ScriptObject");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

TaskRuntime& tasks(Call& c) { return TaskRuntime::of(c.state()); }

// --- the protocol's engine halves ---------------------------------------------------------------
// A class without a hook of its own reaches these: the task runs (start answers nothing), lasts
// its timer (update), and has nothing to finish, skip, take from a click or cancel.

int taskStart(Call&) { return 0; }
// True means the task is over. The clock moves before the test: with time at 90 and a step of 16,
// expired() already sees 106, so a task can end in the same update that uses up its time.
bool timerUpdate(script::State& s, const Value& task, double ms) {
  TaskRuntime::Timer* t = TaskRuntime::of(s).timerOf(task);
  if (!t) return true;  // a gone task has nothing left to wait for
  t->time += ms;
  return t->expired();
}
// Its binding reads the time only for a task that is still there.
int taskUpdate(Call& c) {
  if (!tasks(c).timerOf(c.value(1))) return c.push(true);
  // A missing time counts as 0: the clock stays where it is and only the expiry is tested.
  return c.push(timerUpdate(c.state(), c.value(1), c.number(2, 0)));
}
// Answering nothing has a meaning for the callers. TaskRuntime::offerClick takes only a truthy
// answer as a click used up, so it goes on to the next task; TaskRuntime::skip is refused only by
// false, so a task with this hook is completed.
int taskNothing(Call&) { return 0; }

int taskTimer(Call& c) {
  Value timer = tasks(c).timerView(c.value(1));
  return timer.isNil() ? c.pushNil() : c.push(timer);
}

// --- the timer ----------------------------------------------------------------------------------
// A gone task's timer reads nothing.

TaskRuntime::Timer* selfTimer(Call& c) { return tasks(c).timerOf(c.value(1)); }

// The first argument here is the timer object and not the task; timerOf takes either. The timer is
// looked up again at each read and no pointer is kept, so a script may hold on to the object after
// its task has gone and then reads nil.
int timerFraction(Call& c) {
  auto* t = tasks(c).timerOf(c.value(1));
  return t ? c.push(t->fraction()) : c.pushNil();
}
// For scripts that must not run past the end: a fraction of 1.06, after a last step that went too
// far, reads 1 here, while `fraction` gives it unchanged.
int timerClampedFraction(Call& c) {
  auto* t = tasks(c).timerOf(c.value(1));
  if (!t) return c.pushNil();
  double f = t->fraction();
  return c.push(f < 0 ? 0.0 : (f > 1 ? 1.0 : f));
}
int timerInfinite(Call& c) {
  auto* t = tasks(c).timerOf(c.value(1));
  return t ? c.push(t->infinite()) : c.pushNil();
}
int timerExpired(Call& c) {
  auto* t = tasks(c).timerOf(c.value(1));
  return t ? c.push(t->expired()) : c.pushNil();
}

// --- roots, groups and tasks --------------------------------------------------------------------

int answer(Call& c, const std::optional<Value>& v) { return c.push(v.value()); }

// Value 1 is the object the method was called on, so the descriptor is value 2. It is checked
// before link is called, so a wrong argument raises with its type named and nothing has been hung
// on the object yet.
Value descriptorArg(Call& c) {
  Value d = c.value(2);
  if (!d.isTable()) script::raise("A task descriptor must be a table (got a " + d.typeName() + ")");
  return d;
}

int add(Call& c) {
  Value d = descriptorArg(c);
  return answer(c, tasks(c).link(c.value(1), TaskRuntime::Link::kAdd, &d));
}
int also(Call& c) {
  Value d = descriptorArg(c);
  return answer(c, tasks(c).link(c.value(1), TaskRuntime::Link::kAlso, &d));
}
int atEnd(Call& c) {
  Value d = descriptorArg(c);
  return answer(c, tasks(c).link(c.value(1), TaskRuntime::Link::kAtEnd, &d));
}
// Null in place of the descriptor asks link for a group instead of a task. The kind of link is the
// same as in the form that takes a descriptor.
int addGroup(Call& c) { return answer(c, tasks(c).link(c.value(1), TaskRuntime::Link::kAdd, nullptr)); }
int alsoGroup(Call& c) { return answer(c, tasks(c).link(c.value(1), TaskRuntime::Link::kAlso, nullptr)); }
int atEndGroup(Call& c) { return answer(c, tasks(c).link(c.value(1), TaskRuntime::Link::kAtEnd, nullptr)); }

// The copying is done by the object's copySetupTable, called by name, so a script's definition of
// it is the one used. Without a table nothing is called and the root stays as it was.
int setup(Call& c) {
  Value description = c.value(2);
  if (description.isTable()) c.value(1).callMethod("copySetupTable", {description});
  return 0;
}
int getActors(Call& c) {
  Value actors = tasks(c).actorsOf(c.value(1));
  return actors.isNil() ? c.pushNil() : c.push(actors);
}

// --- taskSystem ---------------------------------------------------------------------------------

int addTask(Call& c) { return answer(c, tasks(c).addTask(c.value(2), false)); }
int addTaskAtFront(Call& c) { return answer(c, tasks(c).addTask(c.value(2), true)); }
int cancelTask(Call& c) {
  tasks(c).cancelTask(c.value(2));
  return 0;
}
int cancelAllTasksFor(Call& c) {
  tasks(c).cancelAllTasksFor(c.value(2));
  return 0;
}
int abortWorkTasksFor(Call& c) {
  tasks(c).abortWorkTasksFor(c.value(2), c.value(3));
  return 0;
}
int hasTaskFor(Call& c) { return c.push(tasks(c).hasTaskFor(c.value(2))); }
int newAnimation(Call& c) { return c.push(tasks(c).newAnimation(c.value(2), c.value(3))); }
int skipping(Call& c) { return c.push(tasks(c).skipping()); }

// The task system's turn in the trigger dispatch: "animation" starts the sequence its data
// names, through createAnimation as the object has it.
int handleTrigger(Call& c) {
  Value self = c.value(1);
  if (c.isNil(2) || c.string(2) != "animation") return c.push(false);
  Value data = c.value(3);
  // An empty Value is not a string, so missing data, a missing name and a name of another type all
  // end the same way: false, with nothing started.
  Value name = data.isTable() ? data.get("name") : Value();
  if (!name.isString()) return c.push(false);
  // The answer is not looked at: once a name was given, the trigger counts as handled whatever
  // createAnimation returned.
  self.callMethod("createAnimation", {name});
  return c.push(true);
}

// KQ.anim.animation(scene, name): an empty running root; it ends at the next update unless
// tasks are hung on it.
int animAnimation(Call& c) {
  script::State& s = c.state();
  // A plain function of KQ.anim, not a method, so its arguments start at 1. A name that is not a
  // string becomes an empty one, and the second argument of newAnimation is a fresh empty table.
  Value description = s.newTable();
  description.set("scene", c.value(1));
  description.set("name", c.value(2).isString() ? c.string(2) : std::string());
  return c.push(tasks(c).newAnimation(description, s.newTable()));
}

// --- surface ------------------------------------------------------------------------------------

// The protocol's engine halves and the links every task has.
const script::Method kTaskMethods[] = {
    {"start", taskStart},   {"update", taskUpdate},    {"finish", taskNothing}, {"skip", taskNothing},
    {"click", taskNothing}, {"cancel", taskNothing},   {"also", also},          {"alsoGroup", alsoGroup},
    {"atEnd", atEnd},       {"atEndGroup", atEndGroup}};
// Groups and roots have `add`; the table for tasks has only the `also` and `atEnd` links.
const script::Method kGroupMethods[] = {{"add", add},     {"addGroup", addGroup},
                                        {"also", also},   {"alsoGroup", alsoGroup},
                                        {"atEnd", atEnd}, {"atEndGroup", atEndGroup}};
const script::Method kRootMethods[] = {
    {"add", add},     {"addGroup", addGroup},     {"also", also},   {"alsoGroup", alsoGroup},
    {"atEnd", atEnd}, {"atEndGroup", atEndGroup}, {"setup", setup}, {"getActors", getActors}};
// createAnimation is not among these: it comes from the script half, and handleTrigger calls it by
// name on the object.
const script::Method kSystemMethods[] = {{"addTask", addTask},
                                         {"addTaskAtFront", addTaskAtFront},
                                         {"cancelTask", cancelTask},
                                         {"cancelAllTasksFor", cancelAllTasksFor},
                                         {"abortWorkTasksFor", abortWorkTasksFor},
                                         {"hasTaskFor", hasTaskFor},
                                         {"newAnimation", newAnimation},
                                         {"handleTrigger", handleTrigger}};
// Lets a hook tell that it is run by a skip: TaskRuntime::skip raises its flag while it works and
// then puts back the earlier value, so a skip inside another does not clear it.
const script::Property kSystemProperties[] = {{"skipping", skipping, script::kReadOnly}};
// `duration` and `time` are the timer's stored fields, reached through selfTimer. The four
// read-only ones are worked out from the timer at each read.
const script::Property kTimerProperties[] = {
    script::field<&selfTimer, &TaskRuntime::Timer::duration>("duration"),
    script::field<&selfTimer, &TaskRuntime::Timer::time>("time"),

    {"fraction", timerFraction, script::kReadOnly},
    {"clampedFraction", timerClampedFraction, script::kReadOnly},
    {"infinite", timerInfinite, script::kReadOnly},
    {"expired", timerExpired, script::kReadOnly}};
const script::Property kTaskProperties[] = {{"timer", taskTimer, script::kReadOnly}};
const script::Method kAnimFunctions[] = {{"animation", animAnimation}};

void install(script::State& s) {
  Engine& e = Engine::of(s);
  TaskRuntime* runtime = e.find<TaskRuntime>();
  // A runtime the engine already has is kept, so a second install does not replace it and lose its
  // tasks.
  if (!runtime) runtime = &e.add(std::make_unique<TaskRuntime>(e));
  // Hands over the same update in two forms, the binding scripts call and the plain C++ function.
  // The first ends in the second, so a change to how the clock moves belongs in timerUpdate, where
  // it holds for both.
  runtime->setNativeUpdate(taskUpdate, timerUpdate, false);
  s.getClass("Task").methods(kTaskMethods).properties(kTaskProperties);
  s.getClass("ScriptTask").methods(kTaskMethods);
  installWalkTasks(s);
  s.getClass("TaskGroup").methods(kGroupMethods);
  s.getClass("TasksAnimation").methods(kRootMethods);
  s.getClass("TaskSystem").methods(kSystemMethods).properties(kSystemProperties);
  s.getClass("TaskTimer").properties(kTimerProperties);
  runtime->install();
  Value kq = s.global("KQ");
  Value anim = kq.tableAt("anim");
  script::addFunctions(s, anim, kAnimFunctions);
}

}  // namespace
}  // namespace mivella::engine

MIVELLA_NATIVE_MODULE("engine/tasks", mivella::engine::install);
