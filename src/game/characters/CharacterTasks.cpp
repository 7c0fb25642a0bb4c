/*
 * Reads points from script tables and hands task requests to the global taskSystem, doing nothing
 * when that global is no table.
 */
#include "game/characters/CharacterTasks.h"

namespace mivella::game {

using script::Value;

Point pointOf(const Value& v) {
  if (!v.isTable()) return {};
  Value x = v.get("x"), y = v.get("y");
  // Each axis falls back to its list entry separately, so {x = 5, 7, 9} gives (5, 9).
  if (!x.isNumber()) x = v.get(1.0);
  if (!y.isNumber()) y = v.get(2.0);
  return {x.toNumber(), y.toNumber()};
}

Value copyPoint(script::State& s, const Value& v) {
  Point p = pointOf(v);
  Value t = s.newTable();
  t.set("x", p.x);
  t.set("y", p.y);
  return t;
}

Value queueTask(script::State& s, const Value& actor, const Value& descriptor) {
  Value tasks = s.global("taskSystem");
  if (!tasks.isTable()) return Value();
  // Writes into the caller's own table, so a descriptor reused for another actor then names that
  // actor.
  descriptor.set("actor", actor);
  return tasks.callMethod("addTask", {descriptor}).value();
}

void cancelTask(script::State& s, const Value& task) {
  Value tasks = s.global("taskSystem");
  if (tasks.isTable() && alive(task)) tasks.callMethod("cancelTask", {task});
}

void cancelAllTasks(script::State& s, const Value& actor) {
  Value tasks = s.global("taskSystem");
  if (tasks.isTable()) tasks.callMethod("cancelAllTasksFor", {actor});
}

bool alive(const Value& object) { return object.isTable() && !object.rawget("__deleted").toBool(); }

}  // namespace mivella::game
