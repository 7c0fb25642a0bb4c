// The task descriptors and linked objects of the ride places.
#include "game/objects/Rides.h"

#include <string>

#include "engine/objects/Stations.h"
#include "game/objects/ObjectBase.h"
#include "game/tasks/TaskClass.h"

namespace mivella::game::rides {

using script::Value;

Value task(script::State& s, const char* taskClass) {
  // A new table each time, so callers can add their own keys without touching another task.
  Value t = s.newTable();
  t.set("class", taskClass);
  return t;
}

Value point(script::State& s, double x, double y) {
  Value p = s.newTable();
  p.set("x", x);
  p.set("y", y);
  return p;
}

Value callOn(script::State& s, const Value& object, script::Binding fn) {
  Value t = task(s, "CallTask");
  t.set("object", object);
  // func holds a script function here; the overload below stores a method name under the same key.
  t.set("func", s.function(fn));
  return t;
}

Value callOn(script::State& s, const Value& object, const char* method) {
  Value t = task(s, "CallTask");
  t.set("object", object);
  t.set("func", method);
  return t;
}

// Duration and direction are passed as script arguments, not numbers, so a caller can hand over
// nil where it has no value for them.
Value animationTask(script::State& s, const Value& animation, double cycles, const script::Arg& duration,
                    const script::Arg& direction) {
  Value t = task(s, "PlayAnimationTask");
  t.set("animation", animation);
  t.set("cycles", cycles);
  t.set("duration", duration);
  t.set("direction", direction);
  return t;
}

Value pause(script::State& s, double ms) {
  Value t = task(s, "Task");
  t.set("duration", ms);
  t.set("wait", true);
  return t;
}

Value namedObject(script::State& s, const Value& self, const char* key) {
  Value name = self.get(key);
  // A key with no name set takes the same path as a wrong name: the lookup yields no table, the
  // ride is put out of play, and the caller receives nil, which it has to test for.
  Value object = objects::callIf(tasks::level(s), "getObject", {name}).value();
  if (object.isTable()) return object;
  missingLink(s, self, key, name.toString());
  return Value();
}

void missingLink(script::State& s, const Value& self, const std::string& key, const std::string& name) {
  self.set("usedInGameplay", false);
  Value level = tasks::level(s);
  // The room is given by its roomName, or else by the levelId, and shows as "?" if neither is
  // there or no level exists.
  std::string room =
      level.isTable() ? level.get("roomName").toString(level.get("levelId").toString("?")) : "?";
  engine::Stations::of(s).reportBadSetting(
      self, key, "no object is named '" + name + "' in room '" + room + "'; the ride is out of play");
}

}  // namespace mivella::game::rides
