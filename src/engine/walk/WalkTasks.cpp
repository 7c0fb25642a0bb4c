// Walks to a point, a sprite or a chair, walks out through the room's exits, and turning.
#include "engine/walk/WalkTasks.h"

#include "engine/host/Host.h"
#include "engine/tasks/TaskRuntime.h"
#include "engine/walk/Walking.h"
#include "script/Binding.h"
#include "script/State.h"
#include "script/TextForms.h"

// WalkToTask and ExitTask share one course: start plans a Walk that Walking keeps under the task's
// index, update steps it, skip jumps it to the goal, and finish or cancel drops it.
MIVELLA_ENGINE_CLASS("WalkToTask", "Task");
MIVELLA_ENGINE_CLASS("ExitTask", "Task");
MIVELLA_ENGINE_CLASS("WorkTask", "Task");
MIVELLA_ENGINE_CLASS("EntertainTask", "Task");
MIVELLA_ENGINE_CLASS("DirectionTask", "Task");

namespace mivella::engine {
namespace walk {

using script::Call;
using script::Value;

namespace {

// A new pace for the walk animation stays the actor's; the one it had is kept once, for the
// task that resets it.
void takePace(const Value& task, const Value& actor) {
  // The negated comparison turns away NaN as well as zero and negative paces; the actor then keeps
  // its present pace.
  Value pace = task.get("newAnimationWalkSpeed");
  if (!pace.isNumber() || !(pace.toNumber() > 0)) return;
  // speedOf scales by pace / original, so recording again on a second change would lose the true
  // base. With walkSpeed 100, original 80 and a new pace of 120, the walker goes at 150 before
  // upgrades.
  if (!actor.get("originalAnimationWalkSpeed").isNumber()) {
    Value old = actor.get("animationWalkSpeed");
    Value walk = actor.get("walkSpeed");
    actor.set("originalAnimationWalkSpeed",
              old.isNumber() ? old.toNumber() : (walk.isNumber() ? walk.toNumber() : kDefaultWalkSpeed));
  }
  actor.set("animationWalkSpeed", pace);
}

// The common start: false (the task is over, the walker where it is) when it cannot walk.
int startWalk(Call& c, const Value& target, const std::string& key) {
  Walking& walking = Walking::of(c.state());
  Value task = c.value(1);
  Value actor = task.get("actor");
  if (!actor.isTable()) {
    walking.report(task, actor, "there is no actor to walk");
    return c.push(false);
  }
  // The goal is in the coordinates of the walker's parent when both are nodes, the same ones the
  // walker's own x and y use.
  std::optional<Point> goal = walking.positionOf(target, actor);
  if (!goal) {
    std::string what = target.isNil()      ? "is missing"
                       : target.isString() ? "'" + target.toString() + "' names nothing to walk to"
                                           : "is no place to walk to";
    walking.report(task, actor, "`" + key + "` " + what + "; the walker stops where it is");
    return c.push(false);
  }
  // A node may stand inside a blocking area, where Field::path finds no way, so the goal moves to
  // a free side of that area. A plain point stays as given.
  if (walking.isNode(target)) goal = walking.besideAreas(*goal, actor);
  // Must come before begin, which reads the speed once into the Walk; a later change of pace would
  // not reach this walk.
  takePace(task, actor);
  bool lock = task.get("lockWalk").toBool();
  // Planned from the seat: standing up leaves the walker where it sat.
  double standing = walking.standUp(actor);
  // begin has already reported an unreachable goal. The actor has left its seat by then, even
  // though no walk follows.
  if (!walking.begin(task, actor, *goal, task.get("ignoreBlocking").toBool(), lock, key))
    return c.push(false);
  // Set after begin, which stores a fresh Walk. step uses this time up first: with 250 ms of
  // standing up and frames of 100 ms, the third frame walks for only 50 ms.
  if (Walk* w = walking.find(task)) w->standingUp = standing;
  return 0;
}

int walkToStart(Call& c) { return startWalk(c, c.value(1).get("target"), "target"); }

// `exit` (a position) or `exitIdx`, counted from 0, into the exits of room 0.
int exitStart(Call& c) {
  Value task = c.value(1);
  Value exit = task.get("exit");
  // A table in `exit` wins over `exitIdx`.
  if (exit.isTable()) return startWalk(c, exit, "exit");
  Value idx = task.get("exitIdx");
  Value level = c.state().global("level");
  Value room = level.isTable() && level.get("getRoom").isFunction() ? level.callMethod("getRoom", {0}).value()
                                                                    : Value();
  Value exits = room.isTable() ? room.get("exits") : Value();
  std::size_t count = exits.isTable() ? exits.length() : 0;
  // Script lists count from 1: with three exits, 0 reads item 1, 2 reads item 3, and 3 is refused.
  if (idx.isNumber() && idx.toNumber() >= 0 && idx.toNumber() < static_cast<double>(count))
    return startWalk(c, exits.get(idx.toNumber() + 1), "exitIdx");
  Walking::of(c.state()).report(
      task, task.get("actor"),
      idx.isNumber() ? "`exitIdx` " + script::plainNumber(idx.toNumber()) + " is not one of the " +
                           std::to_string(count) + " exits of room 0; the walker stops where it is"
                     : "neither `exit` nor `exitIdx` names an exit; the walker stops where it is");
  return c.push(false);
}

// Answers true when the walk is over, which includes a task that has no Walk.
bool walkUpdate(script::State& s, const Value& task, double ms) { return Walking::of(s).advance(task, ms); }

// The Walk stays stored as arrived, so a later update answers true at once.
int walkSkip(Call& c) {
  Walking::of(c.state()).arrive(c.value(1));
  return 0;
}

int walkFinish(Call& c) {
  Value task = c.value(1);
  Walking::of(c.state()).forget(task);
  Value actor = task.get("actor");
  if (!actor.isTable()) return 0;
  // Plays the default animation whatever is running, whereas stopWalking does so only while the
  // walk animation still plays.
  if (task.get("playDefaultOnFinish").toBool() && actor.get("playDefaultAnimation").isFunction())
    actor.callMethod("playDefaultAnimation");
  Value direction = task.get("directionOnFinish");
  if (direction.isString()) actor.set("direction", direction);
  return 0;
}

// The actor stays where its last step put it, with animation and direction untouched.
int walkCancel(Call& c) {
  Walking::of(c.state()).forget(c.value(1));
  return 0;
}

// Without a direction the facing stays.
int directionStart(Call& c) {
  Value task = c.value(1);
  Value actor = task.get("actor");
  Value direction = task.get("direction");
  if (actor.isTable() && direction.isString()) actor.set("direction", direction);
  // False in every case: the turn is complete at the start, so no update is defined.
  return c.push(false);
}

const script::Method kWalkMethods[] = {{"start", walkToStart},
                                       {"update", updateBinding<walkUpdate>},
                                       {"skip", walkSkip},
                                       {"finish", walkFinish},
                                       {"cancel", walkCancel}};
const script::Method kExitMethods[] = {{"start", exitStart},
                                       {"update", updateBinding<walkUpdate>},
                                       {"skip", walkSkip},
                                       {"finish", walkFinish},
                                       {"cancel", walkCancel}};
const script::Method kDirectionMethods[] = {{"start", directionStart}};

}  // namespace

void walkBackToLock(script::State& s, const Value& actor) {
  if (!actor.isTable() || !actor.get("doWalkToLock").toBool()) return;
  Walking& walking = Walking::of(s);
  std::optional<Point> lock = walking.positionOf(actor.get("positionLock"), actor);
  if (!lock || walking.tasks().hasTaskFor(actor)) return;
  Point at = walking.positionOfActor(actor);
  // Exact comparison works because a finished walk is set to the goal itself, not to a rounded
  // point near it.
  if (at.x == lock->x && at.y == lock->y) return;
  Value d = s.newTable();
  d.set("class", "WalkToTask");
  d.set("actor", actor);
  Value target = s.newTable();
  target.set("x", lock->x);
  target.set("y", lock->y);
  d.set("target", target);
  d.set("playDefaultOnFinish", true);
  // Makes the walk give way: advance ends it as soon as hasTaskFor finds a task for the actor.
  d.set("lockWalk", true);
  walking.tasks().addTask(d, false);
}

}  // namespace walk

bool walkToward(const script::Value& actor, double x, double y, double ms) {
  // The actor must belong to a state, since its state pointer is dereferenced here.
  return walk::Walking::of(*actor.state()).approach(actor, {x, y}, ms);
}

bool pointOf(script::State& s, const script::Value& target, double& x, double& y) {
  // The empty walker means no parent's origin is subtracted. On failure x and y keep their old
  // values.
  std::optional<walk::Point> p = walk::Walking::of(s).positionOf(target, script::Value());
  if (!p) return false;
  x = p->x;
  y = p->y;
  return true;
}

void installWalkTasks(script::State& s) {
  TaskRuntime::of(s).setNativeUpdate(updateBinding<walk::walkUpdate>, walk::walkUpdate);
  s.getClass("WalkToTask").methods(walk::kWalkMethods);
  s.getClass("ExitTask").methods(walk::kExitMethods);
  s.getClass("DirectionTask").methods(walk::kDirectionMethods);
  walk::installWorkTasks(s);
}

}  // namespace mivella::engine
