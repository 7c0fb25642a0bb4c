// The module "script/EffectTasks": particle effects started and taken away.
#include "engine/loop/Engine.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game::tasks {
namespace {

// Builds a particle node from a task's fields and hangs it on a parent, or finds a named effect in
// the level and winds it down. In both tasks start stores the node in `particleEffect`, update
// tests whether that node is still there, and finish clears it away, so start has to run first. A
// start that pushes false has nothing to wait for. Both updates run the base class's step before
// they look at the duration or the node.
constexpr double kParticleFloor = 10000;

bool gone(const Value& node) { return !node.isTable() || node.rawget("__deleted").toBool(); }

// The level's own node for effects without a parent, made the first time one is needed.
Value particleNode(script::State& s, const Value& l) {
  // The node is kept in a field of the level, so later effects share it until it is deleted. A
  // level without `add` gets back whatever the field holds, and nil there sends parentOf on to the
  // scene.
  Value node = l.get("particleNode");
  if (!gone(node) || !hasHook(l, "add")) return node;
  Value desc = s.newTable();
  desc.set("class", "SpriteExt");
  desc.set("floor", kParticleFloor);
  auto made = l.callMethod("add", {desc});
  node = made.value();
  l.set("particleNode", node);
  return node;
}

// A name is resolved first; "level" is turned into nil on purpose, so that it takes the same path
// as a missing parent: the level's particle node, or the global scene when there is no level.
Value parentOf(script::State& s, const Value& self) {
  Value l = level(s), parent = self.get("parent");
  if (parent.isString()) {
    std::string name = parent.toString();
    if (name == "level")
      parent = Value();
    else if (name == "topLayer")
      parent = l.isTable() ? l.get("topLayer") : Value();
    else
      parent = resolveSprite(s, parent);
  }
  if (parent.isNil() && l.isTable()) parent = particleNode(s, l);
  if (parent.isNil()) parent = s.global("scene");
  return parent;
}

int particleStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  Value parent = parentOf(s, self);
  if (!hasHook(parent, "newChild")) {
    anomaly(s, self, "no node to put the effect on");
    return c.push(false);
  }
  Value place = self.get("position");
  if (place.isNil()) place = parent.get("floaterPosition");
  Value at = pointOf(s, place);
  // The position is made relative to the parent: a place at x 700 under a parent at x 200 gives
  // 500. A place without x falls back to the parent's own x, which gives 0.
  double x = at.get<double>("x", parent.get<double>("x", 0)) - parent.get<double>("x", 0);
  double y = at.get<double>("y", parent.get<double>("y", 0)) - parent.get<double>("y", 0);
  Value location = s.newTable();
  location.set("x", x);
  location.set("y", y);

  Value desc = s.newTable();
  desc.set("class", "ParticleEffect");
  desc.set("name", self.get<std::string>("name", "unnamed particle task effect"));
  desc.set("location", location);
  desc.set("x", x);
  desc.set("y", y);
  desc.set("alpha", self.get("alpha"));
  std::string library = self.get<std::string>("library", "effects:particles");
  desc.set("library", library);
  desc.set("emitter", self.get("effect"));
  desc.set("scale", self.get<double>("scale", 1));
  desc.set("play", unlessFalse(self.get("play")));
  desc.set("removeWhenFinished", unlessFalse(self.get("removeWhenFinished")));
  for (const char* key : {"maxIdleTime", "loop", "speedMultiplier"}) desc.set(key, self.get(key));
  auto effect = parent.callMethod("newChild", {desc});
  // Without a node `particleEffect` stays unset, and the calls below would have nothing to act on.
  if (!effect.value().isTable()) return c.push(false);
  self.set("particleEffect", effect.value());
  Value initial = self.get("initialTime");
  if (!initial.isNil() && hasHook(effect.value(), "addInitialTime"))
    effect.value().callMethod("addInitialTime", {initial});
  if (self.get("neverIdle").toBool() && hasHook(effect.value(), "neverMaxIdleTime"))
    effect.value().callMethod("neverMaxIdleTime");
  engine::Engine& e = engine::Engine::of(s);
  e.recordParticle(e.indexOf(effect.value()), library, self.get("effect").toString(), x, y);
  return c.push(self.get("wait").toBool());
}

// A waiting effect task lasts its duration, or as long as its effect is there.
int particleUpdate(Call& c) {
  Value self = c.value(1);
  bool done = baseUpdate(c.state(), "ParticleTask", self, c.number(2, 0));
  // Without a positive duration the task ends at its first update, even if the effect is still
  // playing.
  if (self.get<double>("duration", 0) <= 0) return c.push(true);
  return c.push(done || gone(self.get("particleEffect")));
}

int particleFinish(Call& c) {
  Value self = c.value(1);
  if (unlessFalse(self.get("removeWhenFinished"))) discard(self.get("particleEffect"));
  return 0;
}

// --- RemoveParticleTask ------------------------------------------------------------------------

void stopEmitting(const Value& effect) {
  // Only sets fields on the effect and does not delete the node, unlike discard.
  effect.set("emitterEnabled", false);
  effect.set("removeWhenFinished", true);
}

int removeParticleStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), l = level(s);
  Value found = hasHook(l, "getChild") ? l.callMethod("getChild", {self.get("name")}).value() : Value();
  if (found.isNil() || gone(found)) return c.push(false);  // already gone by itself
  self.set("particleEffect", found);
  if (unlessFalse(self.get("stopEmitting"))) stopEmitting(found);
  // The fade scales from the alpha found here, so a half-transparent effect does not jump to full
  // first. From 0.8, a quarter of the way through, it is at 0.8 * 0.75 = 0.6.
  self.set("startAlpha", found.get<double>("alpha", 1));

  return c.push(true);
}

// The fade runs over the task's duration; the task ends with it, or when the effect has gone.
int removeParticleUpdate(Call& c) {
  Value self = c.value(1), effect = self.get("particleEffect");
  bool done = baseUpdate(c.state(), "RemoveParticleTask", self, c.number(2, 0));
  if (self.get<double>("duration", 0) <= 0 || gone(effect)) return c.push(true);
  if (self.get("fade").toBool())
    effect.set("alpha", self.get<double>("startAlpha", 1) * (1 - clampedFraction(self)));
  return c.push(done);
}

int removeParticleFinish(Call& c) {
  Value self = c.value(1), effect = self.get("particleEffect");
  if (gone(effect)) return 0;
  // With `stopEmitting` set to true the node is left to go by itself; otherwise it is discarded
  // here.
  if (self.get("stopEmitting").toBool())
    stopEmitting(effect);
  else
    discard(effect);
  return 0;
}

const script::Method kParticle[] = {
    {"start", particleStart}, {"update", particleUpdate}, {"finish", particleFinish}};
const script::Method kRemoveParticle[] = {
    {"start", removeParticleStart}, {"update", removeParticleUpdate}, {"finish", removeParticleFinish}};

// Both classes derive from ScriptTask, whose update the methods above reach through baseUpdate
// with their own class name.
void install(script::State& s) {
  s.deriveClass("ParticleTask", "ScriptTask").methods(kParticle);
  s.deriveClass("RemoveParticleTask", "ScriptTask").methods(kRemoveParticle);
}

}  // namespace
}  // namespace mivella::game::tasks

MIVELLA_NATIVE_MODULE("script/EffectTasks", mivella::game::tasks::install);
