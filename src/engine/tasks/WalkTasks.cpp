// The walking tasks as the engine has them so far: the actor goes in a straight line to its
// target at its walk speed and the task ends on arrival. Paths, blocking areas, rooms' exits
// as doors and the work cycle at a station come with the walking engine.
#include "engine/tasks/WalkTasks.h"

#include <cmath>
#include <optional>

#include "engine/host/Host.h"
#include "script/Binding.h"
#include "script/State.h"

MIVELLA_ENGINE_CLASS("WalkToTask", "Task");
MIVELLA_ENGINE_CLASS("ExitTask", "Task");
MIVELLA_ENGINE_CLASS("WorkTask", "Task");
MIVELLA_ENGINE_CLASS("EntertainTask", "Task");
MIVELLA_ENGINE_CLASS("DirectionTask", "Task");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

constexpr double kDefaultWalkSpeed = 600;  // units per second, the default character type's

struct Point {
  double x, y;
};

// A position {x, y} or {x, y} as a two-item list, a node, or a node's name.
std::optional<Point> pointOf(script::State& s, const Value& target) {
  Value t = target;
  if (t.isString()) {
    Value level = s.global("level");
    if (level.isTable() && level.get("resolveSprite").isFunction())
      t = level.callMethod("resolveSprite", {target}).value_or(Value());
    else if (s.global("scene").isTable())
      t = s.global("scene").callMethod("getSpriteExt", {target}).value_or(Value());
  }
  if (!t.isTable()) return std::nullopt;
  Value x = t.get("x"), y = t.get("y");
  if (!x.isNumber()) x = t.get(1.0);
  if (!y.isNumber()) y = t.get(2.0);
  if (!x.isNumber() || !y.isNumber()) return std::nullopt;
  return Point{x.toNumber(), y.toNumber()};
}

// The walk's goal is kept on the task, so that a class derived in script may read or move it.
int beginWalk(Call& c, std::optional<Point> goal) {
  Value task = c.value(1);
  Value actor = task.get("actor");
  if (!goal || !actor.isTable()) return c.push(false);
  Value speed = task.get("newAnimationWalkSpeed");
  if (speed.isNumber()) actor.set("animationWalkSpeed", speed);
  task.set("__walkX", goal->x);
  task.set("__walkY", goal->y);
  return 0;
}

int walkToStart(Call& c) { return beginWalk(c, pointOf(c.state(), c.value(1).get("target"))); }

int exitStart(Call& c) {
  script::State& s = c.state();
  Value task = c.value(1);
  Value exit = task.get("exit");
  Value level = s.global("level");
  Value idx = task.get("exitIdx");
  if (!exit.isTable() && idx.isNumber() && level.isTable() && level.get("getRoom").isFunction()) {
    Value room = level.callMethod("getRoom", {0}).value_or(Value());
    Value exits = room.isTable() ? room.get("exits") : Value();
    if (exits.isTable()) exit = exits.get(idx.toNumber() + 1);
  }
  return beginWalk(c, pointOf(s, exit));
}

// Work and entertainment: to the object's work position, else to the object itself.
int workStart(Call& c) {
  script::State& s = c.state();
  Value target = c.value(1).get("target");
  std::optional<Point> goal;
  if (target.isTable()) goal = pointOf(s, target.get("workPos"));
  if (!goal) goal = pointOf(s, target);
  return beginWalk(c, goal);
}

void place(const Value& actor, double x, double y) {
  actor.set("x", x);
  actor.set("y", y);
}

int walkUpdate(Call& c) {
  Value task = c.value(1);
  double ms = c.number(2, 0);
  Value actor = task.get("actor");
  Value gx = task.get("__walkX"), gy = task.get("__walkY");
  if (!actor.isTable() || !gx.isNumber() || !gy.isNumber()) return c.push(true);
  double x = actor.get<double>("x", 0), y = actor.get<double>("y", 0);
  double speed = actor.get<double>("animationWalkSpeed", kDefaultWalkSpeed);
  if (!(speed > 0)) speed = kDefaultWalkSpeed;
  double dx = gx.toNumber() - x, dy = gy.toNumber() - y;
  double distance = std::hypot(dx, dy);
  double step = speed * ms / 1000;
  if (distance <= step) {
    place(actor, gx.toNumber(), gy.toNumber());
    return c.push(true);
  }
  place(actor, x + dx * step / distance, y + dy * step / distance);
  return c.push(false);
}

// A skipped walk arrives at once; its finish then does what an arrival does.
int walkSkip(Call& c) {
  Value task = c.value(1);
  Value actor = task.get("actor");
  Value gx = task.get("__walkX"), gy = task.get("__walkY");
  if (actor.isTable() && gx.isNumber() && gy.isNumber()) place(actor, gx.toNumber(), gy.toNumber());
  return 0;
}

int walkFinish(Call& c) {
  Value task = c.value(1);
  Value actor = task.get("actor");
  if (!actor.isTable()) return 0;
  if (task.get("playDefaultOnFinish").toBool() && actor.get("playDefaultAnimation").isFunction())
    actor.callMethod("playDefaultAnimation");
  Value direction = task.get("directionOnFinish");
  if (direction.isString()) actor.set("direction", direction);
  return 0;
}

int directionStart(Call& c) {
  Value task = c.value(1);
  Value actor = task.get("actor");
  if (actor.isTable()) actor.set("direction", task.get("direction"));
  return c.push(false);
}

const script::Method kWalkMethods[] = {
    {"start", walkToStart}, {"update", walkUpdate}, {"skip", walkSkip}, {"finish", walkFinish}};
const script::Method kExitMethods[] = {
    {"start", exitStart}, {"update", walkUpdate}, {"skip", walkSkip}, {"finish", walkFinish}};
const script::Method kWorkMethods[] = {
    {"start", workStart}, {"update", walkUpdate}, {"skip", walkSkip}, {"finish", walkFinish}};
const script::Method kDirectionMethods[] = {{"start", directionStart}};

}  // namespace

void installWalkTasks(script::State& s) {
  s.getClass("WalkToTask").methods(kWalkMethods);
  s.getClass("ExitTask").methods(kExitMethods);
  s.getClass("WorkTask").methods(kWorkMethods);
  s.getClass("EntertainTask").methods(kWorkMethods);
  s.getClass("DirectionTask").methods(kDirectionMethods);
}

}  // namespace mivella::engine
