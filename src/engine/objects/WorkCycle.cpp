// A WorkTask walks its worker to the object and then works it: the object's onWorkStart
// (false refuses), its onWorkUpdate every frame until it answers true or the task's duration
// has passed (a negative duration lasts until it answers), then its onWorkFinish; the worker
// hears onActorWorkStart and onActorWorkFinish around the work. A refused work never reaches
// onWorkFinish: the worker shows the refusal for the duration the object gave the task.
#include "engine/objects/ObjectEngine.h"
#include "engine/objects/Stations.h"
#include "script/Binding.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

std::optional<Value> walkStep(Stations& st, int slot, const Value& task,
                              std::initializer_list<script::Arg> args) {
  Value fn = slot > 0 ? st.engine().kept(slot) : Value();
  if (!fn.isFunction()) return std::nullopt;
  if (args.size() == 0) return fn.call({task});
  return fn.call({task, *args.begin()});
}

void tell(const Value& who, const char* hook, std::initializer_list<script::Arg> args) {
  if (!who.isTable() || !who.get(hook).isFunction()) return;
  if (args.size() == 1)
    who.callMethod(hook, {*args.begin()});
  else
    who.callMethod(hook, {*args.begin(), *(args.begin() + 1)});
}

Stations::Work* track(Stations& st, const Value& task) {
  Engine& e = st.engine();
  std::uint32_t self = e.indexOf(task);
  if (self == kNoNode) return nullptr;
  if (Stations::Work* w = st.work(self)) return w;
  std::uint32_t target = e.indexOf(task.get("target")), worker = e.indexOf(task.get("actor"));
  if (target == kNoNode || worker == kNoNode) return nullptr;
  return &st.countWork(self, target, worker);
}

// A work task counts on its object and its worker from the moment it is made.
int init(Call& c) {
  script::State& s = c.state();
  Value task = c.value(1);
  s.global("classes").rawget("WorkTask").get("superInit").call({task, c.value(2)});
  track(Stations::of(s), task);
  return 0;
}

int start(Call& c) {
  Stations& st = Stations::of(c.state());
  Value task = c.value(1);
  track(st, task);
  auto answer = walkStep(st, st.walk.start, task, {});
  if (answer && answer->isBoolean() && !answer->toBool()) st.uncountWork(st.engine().indexOf(task));
  return answer ? c.push(*answer) : c.pushNil();
}

double taskDuration(const Value& task) { return task.get<double>("duration", 0); }

void beginWork(Stations& st, Stations::Work& w, const Value& task) {
  Engine& e = st.engine();
  Value target = e.objectOf(w.target), worker = task.get("actor");
  task.set("workObject", target);
  auto answer = target.isTable() && target.get("onWorkStart").isFunction()
                    ? target.callMethod("onWorkStart", {task})
                    : std::optional<Value>();
  bool accepted = !(answer && answer->isBoolean() && !answer->toBool());
  w.phase = accepted ? Stations::Phase::kWorking : Stations::Phase::kRefused;
  w.elapsed = 0;
  if (!accepted) st.uncountWork(e.indexOf(task));
  tell(worker, "onActorWorkStart", {task, accepted});
}

void endWork(Stations& st, Stations::Work& w, const Value& task) {
  Engine& e = st.engine();
  bool working = w.phase == Stations::Phase::kWorking;
  w.phase = Stations::Phase::kRefused;  // ended: nothing more happens on this task
  st.uncountWork(e.indexOf(task));
  if (!working) return;
  Value target = e.objectOf(w.target);
  tell(target, "onWorkFinish", {task});
  tell(task.get("actor"), "onActorWorkFinish", {task});
}

int update(Call& c) {
  Stations& st = Stations::of(c.state());
  Value task = c.value(1);
  double ms = c.number(2, 0);
  Stations::Work* w = track(st, task);
  if (!w) return c.push(true);
  std::uint32_t self = st.engine().indexOf(task);
  if (w->phase == Stations::Phase::kWalking) {
    auto arrived = walkStep(st, st.walk.update, task, {ms});
    if (!arrived || !arrived->toBool()) return c.push(false);
    walkStep(st, st.walk.finish, task, {});
    beginWork(st, *w, task);
    return c.push(false);
  }
  w->elapsed += ms;
  double duration = taskDuration(task);
  bool done = duration >= 0 && w->elapsed >= duration;
  if (w->phase == Stations::Phase::kWorking) {
    Value target = st.engine().objectOf(w->target);
    auto answer = target.isTable() && target.get("onWorkUpdate").isFunction()
                      ? target.callMethod("onWorkUpdate", {task, ms})
                      : std::optional<Value>();
    w = st.work(self);
    if (!w) return c.push(true);
    if (answer && answer->toBool()) done = true;
    if (done) endWork(st, *w, task);
  }
  return c.push(done);
}

// A task skipped or ended early still closes its work.
int finish(Call& c) {
  Stations& st = Stations::of(c.state());
  Value task = c.value(1);
  if (Stations::Work* w = st.work(st.engine().indexOf(task))) endWork(st, *w, task);
  return 0;
}

int skip(Call& c) {
  Stations& st = Stations::of(c.state());
  walkStep(st, st.walk.skip, c.value(1), {});
  return 0;
}

const script::Method kWorkMethods[] = {
    {"init", init}, {"start", start}, {"update", update}, {"finish", finish}, {"skip", skip}};

}  // namespace

void installWorkCycle(script::State& s) {
  Stations& st = Stations::of(s);
  script::ClassBuilder work = s.getClass("WorkTask");
  if (st.walk.start == 0) {
    const Value& record = work.record();
    st.walk.start = st.engine().keep(record.rawget("start"));
    st.walk.update = st.engine().keep(record.rawget("update"));
    st.walk.finish = st.engine().keep(record.rawget("finish"));
    st.walk.skip = st.engine().keep(record.rawget("skip"));
  }
  work.methods(kWorkMethods);
}

}  // namespace mivella::engine
