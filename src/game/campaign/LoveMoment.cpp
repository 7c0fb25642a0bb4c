// The module "script/LoveMoment": the task with which a story sequence shows a love moment,
// and the two hooks the system adds to the engine's love-moment node. A keepsake the player
// already owns is not shown again.
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

constexpr double kStartMs = 500, kStayMs = 4000, kEndMs = 1000, kCircleMs = 1500;
constexpr double kStars = 5, kRadius = 200;
constexpr double kFlashEveryMs = 1000;

double numberOr(const Value& self, const char* key, double fallback) {
  Value v = self.get(key);
  return v.isNumber() ? v.toNumber() : fallback;
}

int start(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (self.get("dummy").toBool()) return c.push(false);
  Value player = s.global("player");
  if (player.isTable() && tasks::hasHook(player, "hasLoveMoment")) {
    if (s.protectedCall(player.get("hasLoveMoment"), {player, self.get("loveMomentId")}).truthy())
      return c.push(true);  // its first update ends it
  }
  double startMs = numberOr(self, "startDuration", kStartMs),
         stay = numberOr(self, "loveMomentDuration", kStayMs), endMs = numberOr(self, "endDuration", kEndMs);
  if (numberOr(self, "duration", 0) == 0) self.set("duration", startMs + stay + endMs);
  Value d = s.newTable();
  d.set("class", "LoveMoment");
  d.set("startDuration", startMs);
  d.set("loveMomentDuration", stay);
  d.set("endDuration", endMs);
  for (const char* key : {"circleTarget", "circleOffset", "floatingThingPos", "loveMomentId"})
    d.set(key, self.get(key));
  d.set("numStars", numberOr(self, "numStars", kStars));
  d.set("circleRadius", numberOr(self, "circleRadius", kRadius));
  d.set("circleDuration", numberOr(self, "circleDuration", kCircleMs));
  Value level = tasks::level(s);
  Value parent =
      level.isTable() && level.get("topLayer").isTable() ? level.get("topLayer") : s.global("scene");
  Value node = parent.isTable() ? parent.callMethod("newChild", {d}).value() : Value();
  Value made = node.isTable() ? node : Value();
  self.set("loveMomentNode", made);
  return c.push(made.isTable());
}

int update(Call& c) {
  Value node = c.value(1).get("loveMomentNode");
  return c.push(!node.isTable() || node.get("finished").toBool() || node.get("__deleted").toBool());
}

int skip(Call& c) {
  Value node = c.value(1).get("loveMomentNode");
  if (node.isTable() && !node.get("__deleted").toBool() && tasks::hasHook(node, "remove"))
    node.callMethod("remove");
  return 0;
}

// Every second, the first at once, a flash of stars on the floating keepsake, for as long as it floats.
int flash(Call& c) {
  State& s = c.state();
  Value thing = c.value(1);
  if (!thing.isTable() || thing.get("__deleted").toBool()) return c.push(false);
  Value d = s.newTable();
  d.set("class", "ParticleEffect");
  d.set("name", "flashing");
  d.set("library", "effects:particles");
  d.set("emitter", "flashing");
  d.set("x", 0);
  d.set("y", -60);
  d.set("scale", 0.4);
  d.set("started", true);
  thing.callMethod("newChild", {d});
  return c.push(kFlashEveryMs);
}

const char kBindKey = 0;

// A timer calls its function with nothing: the keepsake is bound into it.
int initFloatingThing(Call& c) {
  State& s = c.state();
  Value thing = c.value(2);
  if (!thing.isTable()) return 0;
  const Value& bind =
      s.runOnce(&kBindKey, "return function(thing, flash) return function() return flash(thing) end end",
                "=LoveMoment");
  Value timer = bind.call({thing, s.function(flash)}).value();
  if (!timer.isNil()) thing.callMethod("doEvery", {0, timer});

  return 0;
}

int allowWork(Call& c) { return c.push(false); }

const script::Method kTask[] = {{"start", start}, {"update", update}, {"skip", skip}};
const script::Method kNode[] = {{"initFloatingThing", initFloatingThing}, {"allowWork", allowWork}};

void install(State& s) {
  s.dofile("script/Main");
  s.setGlobal("LoveMomentTask", s.deriveClass("LoveMomentTask", "ScriptTask").methods(kTask).record());
  s.getClass("LoveMoment").methods(kNode);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/LoveMoment", mivella::game::install);
