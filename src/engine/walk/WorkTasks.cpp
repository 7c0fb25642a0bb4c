// Work and entertainment at an object: the worker walks to where it stands for the object,
// then the object's start, its updates and its finish, framed on the worker by its own hooks.
#include <optional>

#include "engine/tasks/TaskRuntime.h"
#include "engine/walk/WalkTasks.h"
#include "engine/walk/Walking.h"
#include "script/Binding.h"
#include "script/State.h"

namespace mivella::engine::walk {

using script::Call;
using script::Value;

namespace {

// The object's hooks of each kind of work.
struct Hooks {
  const char* start;
  const char* update;
  const char* finish;
  const char* cancel;
  bool entertains;  // lasts the actor's entertainDuration unless the task gives one
};
constexpr Hooks kWork{"onWorkStart", "onWorkUpdate", "onWorkFinish", "onWorkCancel", false};
constexpr Hooks kEntertain{"onEntertainStart", nullptr, "onEntertainFinish", nullptr, true};
constexpr double kDefaultEntertainDuration = 4000;

// A hook of the object or of the worker, called protected: a failing hook is printed and the
// work goes on as if it had answered nothing.
script::Answer hook(script::State& s, const Value& object, const char* name,
                    std::initializer_list<script::Arg> args, bool* failed = nullptr) {
  if (!name) return script::Answer();
  std::size_t errors = s.errors().size();
  script::Answer answer = Walking::of(s).tasks().hook(object, name, args);
  if (failed) *failed = s.errors().size() > errors;
  return answer;
}

// Where the worker stands: the task's own answer, else the object's `workPos`, else the object.
std::optional<Point> standingPlace(Walking& walking, const Value& task, const Value& object) {
  Value actor = task.get("actor");
  if (task.get("getWorkTarget").isFunction()) {
    if (auto p = walking.positionOf(task.callMethod("getWorkTarget").value(), actor)) return p;
  }
  if (auto p = walking.positionOf(object.get("workPos"), actor)) return p;
  auto p = walking.positionOf(object, actor);
  if (p && walking.isNode(object)) p = walking.besideAreas(*p, actor);
  return p;
}

int start(Call& c) {
  Walking& walking = Walking::of(c.state());
  Value task = c.value(1);
  Value actor = task.get("actor");
  Value target = task.get("target");
  Value object = walking.resolve(target);
  if (!actor.isTable() || !object.isTable()) {
    walking.report(task, actor,
                   !actor.isTable()
                       ? std::string("there is no worker")
                       : "`target` " + (target.isString() ? "'" + target.toString() + "' " : std::string()) +
                             "is no object to work at");
    return c.push(false);
  }
  // The object went while the task waited in the queue (a story character who left after the
  // player clicked it): there is nothing to do, and nothing wrong.
  if (object.rawget("__deleted").toBool()) return c.push(false);
  task.set("workObject", object);
  std::optional<Point> place = standingPlace(walking, task, object);
  if (!place) {
    walking.report(task, actor,
                   "`workPos` of the target is no place to walk to; the worker stops where it is");
    return c.push(false);
  }
  if (!walking.begin(task, actor, *place, task.get("ignoreBlocking").toBool(), false, "workPos"))
    return c.push(false);
  return 0;
}

double durationOf(const Value& task) {
  Value d = task.get("duration");
  return d.isNumber() ? d.toNumber() : 0;
}

// The worker has arrived: the object accepts the work or refuses it. Either way the task then
// lasts its duration, which the start may write; a refused work has no updates and no finish.
void beginWork(script::State& s, const Value& task, const Hooks& hooks) {
  Value object = task.get("workObject");
  Value actor = task.get("actor");
  if (hooks.entertains && !task.get("duration").isNumber()) {
    Value value =
        actor.get("calcValue").isFunction()
            ? actor.callMethod("calcValue", {"entertainDuration", kDefaultEntertainDuration}).value()
            : Value();
    task.set("duration", value.isNumber() ? value.toNumber() : kDefaultEntertainDuration);
  }
  bool failed = false;
  bool accepted = !hook(s, object, hooks.start, {task}, &failed).isFalse() && !failed;
  Walk* w = Walking::of(s).find(task);
  if (!w) return;  // the start ended the task
  w->stage = accepted ? Stage::kWorking : Stage::kRefused;
  double duration = durationOf(task);
  // A refused work only shows its refusal: it cannot hold the worker for ever.
  if (!accepted && duration < 0) duration = 0;
  if (auto* timer = Walking::of(s).tasks().timerOf(task)) {
    timer->duration = duration;
    timer->time = 0;
  }
  hook(s, actor, "onActorWorkStart", {task, accepted});
}

// One frame of work: the update's answer ends it (true) or keeps it going (false); without an
// answer the duration does, and a duration of -1 never runs out.
bool stepWork(script::State& s, Walking& walking, Stage stage, const Value& task, const Hooks& hooks,
              double ms) {
  TaskRuntime& tasks = walking.tasks();
  if (TaskRuntime::Timer* timer = tasks.timerOf(task)) timer->time += ms;
  if (stage == Stage::kWorking && hooks.update) {
    script::Answer answer = hook(s, task.get("workObject"), hooks.update, {task, ms});
    if (!answer.value().isNil()) return answer.truthy();
  }
  TaskRuntime::Timer* timer = tasks.timerOf(task);  // the hook may have ended the task
  return !timer || timer->expired();
}

bool update(script::State& s, const Value& task, double ms, const Hooks& hooks) {
  Walking& walking = Walking::of(s);
  Walk* w = walking.find(task);
  if (!w) return true;
  if (w->stage == Stage::kWalking) {
    if (!walking.advance(task, ms)) return false;
    if (!(w = walking.find(task))) return true;
    ms = 0;  // the frame went on walking
  }
  if (w->stage == Stage::kArrived) {
    // The object went while the worker walked (a customer who left): there is nothing to do.
    if (task.get("workObject").rawget("__deleted").toBool()) {
      walking.forget(task);
      return true;
    }
    beginWork(s, task, hooks);
    if (!(w = walking.find(task))) return true;  // a hook ended the task
  }
  return stepWork(s, walking, w->stage, task, hooks, ms);
}

// The end of the task: finished (the object's finish, then a walk back to the worker's lock)
// or cancelled (the object's cancel). Only a work that began has ends to tell.
void end(Call& c, const Hooks& hooks, bool finished) {
  script::State& s = c.state();
  Walking& walking = Walking::of(s);
  Value task = c.value(1);
  Walk* w = walking.find(task);
  Stage stage = w ? w->stage : Stage::kWalking;
  walking.forget(task);
  if (stage != Stage::kWorking && stage != Stage::kRefused) return;
  Value actor = task.get("actor");
  if (stage == Stage::kWorking)
    hook(s, task.get("workObject"), finished ? hooks.finish : hooks.cancel, {task});
  hook(s, actor, "onActorWorkFinish", {task});
  if (finished) walkBackToLock(s, actor);
}

int skip(Call& c) {
  Walking::of(c.state()).arrive(c.value(1));
  return 0;
}

// The bindings of one kind of work.
template <const Hooks& H>
bool updateOf(script::State& s, const Value& task, double ms) {
  return update(s, task, ms, H);
}
template <const Hooks& H, bool Finished>
int endOf(Call& c) {
  end(c, H, Finished);
  return 0;
}

// The work tasks waiting in a character's queue behind the one it is doing.
int pendingWorkTaskWithCount(Call& c) {
  script::State& s = c.state();
  auto* tasks = Engine::of(s).find<TaskRuntime>();
  if (!tasks) return c.push(0);
  Value derivesFrom = s.global("derivesFrom");
  int count = 0;
  for (const Value& task : tasks->waitingTasksFor(c.value(1))) {
    if (derivesFrom.call({task, "WorkTask"}).truthy()) ++count;
  }
  return c.push(count);
}

const script::Method kWorkMethods[] = {{"start", start},
                                       {"update", updateBinding<updateOf<kWork>>},
                                       {"skip", skip},
                                       {"finish", endOf<kWork, true>},
                                       {"cancel", endOf<kWork, false>}};
const script::Method kEntertainMethods[] = {{"start", start},
                                            {"update", updateBinding<updateOf<kEntertain>>},
                                            {"skip", skip},
                                            {"finish", endOf<kEntertain, true>},
                                            {"cancel", endOf<kEntertain, false>}};
const script::Property kWorkerProperties[] = {
    {"pendingWorkTaskWithCount", pendingWorkTaskWithCount, script::kReadOnly}};

}  // namespace

void installWorkTasks(script::State& s) {
  TaskRuntime& tasks = TaskRuntime::of(s);
  tasks.setNativeUpdate(updateBinding<updateOf<kWork>>, updateOf<kWork>);
  tasks.setNativeUpdate(updateBinding<updateOf<kEntertain>>, updateOf<kEntertain>);
  s.getClass("WorkTask").methods(kWorkMethods);
  s.getClass("EntertainTask").methods(kEntertainMethods);
  s.getClass("GameNode").properties(kWorkerProperties);
}

}  // namespace mivella::engine::walk
