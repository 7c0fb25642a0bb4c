// The module "script/objects/TriggerObject": an invisible rectangle of the room that watches
// where the level's characters stand and fires triggers when they come in or go out.
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "game/objects/ObjectBase.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using namespace objects;
using script::Call;
using script::State;
using script::Value;

// Detects crossings by comparing two snapshots. Each tick builds a new map from name to character
// for those standing in the rectangle, stores it in charactersInside and compares it with the
// previous map. Differences go to fireTrigger, which passes them to the named objects and, if
// wanted, to the level itself.
int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("TriggerObject", self, desc);
  tasks::setDefault(self, "triggerPrefix", "trigger");
  self.set("active", tasks::unlessFalse(self.get("active")));
  self.set("charactersInside", s.newTable());
  return 0;
}

// The left and top edges belong to the rectangle, the right and bottom edges do not: left 100 and
// width 50 cover 100 up to but not including 150. Without a width or height nothing is inside.
bool inside(const Value& self, const Value& who) {
  double dx = who.get<double>("x", 0) - self.get<double>("left", self.get<double>("x", 0));
  double dy = who.get<double>("y", 0) - self.get<double>("top", self.get<double>("y", 0));
  return dx >= 0 && dx < self.get<double>("width", 0) && dy >= 0 && dy < self.get<double>("height", 0);
}

// Names in natural order, so that several enters or leaves of one tick come in a fixed order.
std::vector<Value> namesOf(const Value& map) {
  return map.isTable() ? map.sortedKeys() : std::vector<Value>{};
}

int onTick(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  engine::Engine::of(s).callTick(self, c.value(2));
  Value level = tasks::level(s);
  // While inactive the last map is kept, so changes made meanwhile are reported on the first tick
  // after reactivation.
  if (!self.get("active").toBool() || !level.isTable()) return 0;
  Value before = self.get("charactersInside"), now = s.newTable();
  Value characters = callIf(level, "getCharacters").value();
  for (double i = 1; characters.isTable(); ++i) {
    Value who = characters.get(i);
    if (who.isNil()) break;
    Value name = who.get("name");
    // Names are the keys, so a character without one is not tracked.
    if (!name.isNil() && inside(self, who)) now.set(name.toString(), who);
  }
  // Stored before any trigger fires, so that a handler asking for the number inside gets the new
  // one.
  self.set("charactersInside", now);
  std::vector<Value> was = namesOf(before), is = namesOf(now);
  for (const Value& name : is)
    if (!before.isTable() || before.get(name.toString()).isNil())
      self.callMethod("fireTrigger", {"onEnter", name, now.get(name.toString())});
  // The character comes from the old map, since the new one no longer holds it.
  for (const Value& name : was)
    if (now.get(name.toString()).isNil())
      self.callMethod("fireTrigger", {"onLeave", name, before.get(name.toString())});
  // Only a change between empty and occupied counts: if one character leaves as another enters in
  // the same tick, neither of these two fires.
  if (was.empty() && !is.empty()) self.callMethod("fireTrigger", {"onFirstEnter"});
  if (!was.empty() && is.empty()) self.callMethod("fireTrigger", {"onLastLeave"});
  return 0;
}

int fireTrigger(Call& c) {
  State& s = c.state();
  Value self = c.value(1), level = tasks::level(s);
  // With the default prefix an enter becomes "trigger_onEnter".
  std::string type = self.get("triggerPrefix").toString() + "_" + c.string(2, "");
  for (int i = 1; i <= 20; ++i) {
    Value name = self.get("objectToTrigger" + std::to_string(i));
    if (name.isNil()) continue;
    // Each target gets its own table, so a handler that changes it does not affect the next.
    Value data = s.newTable();
    data.set("type", type);
    data.set("name", name);
    data.set("triggerObject", self);
    data.set("characterName", c.value(3));
    data.set("character", c.value(4));
    callIf(level, "fireTrigger", {"object", data});
  }
  if (!self.get("fireToLevel").toBool()) return 0;
  Value data = s.newTable();
  data.set("triggerObject", self);
  data.set("characterName", c.value(3));
  data.set("character", c.value(4));
  // The level form uses the composed type as the event itself, where the calls above use "object"
  // and carry the type in the data.
  callIf(level, "fireTrigger", {type, data});
  return 0;
}

int getNumCharactersInside(Call& c) {
  return c.push(static_cast<double>(namesOf(c.value(1).get("charactersInside")).size()));
}

const script::Method kMethods[] = {{"init", init},
                                   {"onTick", onTick},
                                   {"fireTrigger", fireTrigger},
                                   {"getNumCharactersInside", getNumCharactersInside}};

void install(State& s) {
  s.setGlobal("TriggerObject", s.deriveClass("TriggerObject", "SpriteExt").methods(kMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/TriggerObject", mivella::game::install);
