// The module "script/objects/Grow": an ingredient button that shows its preparation by growing
// from a start scale to an end scale drawn for each growth, with a squash-and-stretch pop when
// it starts and when it ripens, and a shrink while it decays.
#include "engine/loop/Engine.h"
#include "engine/objects/Stations.h"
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

// The pop's seven steps: x and y factors of the target scale, 100 ms each, then the end of it.
const char kPopKey = 0;
// The factors multiply the target scale: for 0.5 the first step is 0.55 wide and 0.45 high. The
// last pair, {1, 1}, leaves the node on the target itself. Only the closing call clears "popping",
// and onTick holds the growth until then.
Value popScript(State& s) {
  return s.runOnce(
      &kPopKey,
      "local factors = {{1.10, 0.90}, {0.85, 1.15}, {1.20, 0.80}, {0.80, 1.20}, {1.15, 0.85}, {0.90, 1.10}, "
      "{1, 1}} "
      "return function(o, x, y) "
      "  local steps = {} "
      "  for i, f in ipairs(factors) do steps[i] = {scaleX = f[1] * x, scaleY = f[2] * y, duration = 100} "
      "end "
      "  steps[#steps + 1] = {call = function() o.popping = false end} "
      "  o:animate(steps) "
      "end",
      "=Grow");
}

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("Grow", self, desc);
  tasks::setDefault(self, "startGrowScale", 0);
  tasks::setDefault(self, "endGrowScaleMin", 1);
  tasks::setDefault(self, "endGrowScaleMax", 1);
  tasks::setDefault(self, "endGrowScale", 1);
  tasks::setDefault(self, "decayGrowScale", -1);
  tasks::setDefault(self, "scaleStartTime", 0);
  tasks::setDefault(self, "popping", false);
  return 0;
}

// A negative x mirrors the node for flipGrowth while y stays upright. "popping" is set before the
// animation starts, so the next tick already leaves the scale alone.
int doPop(Call& c) {
  Value self = c.value(1);
  double scale = c.number(2, 1);
  self.set("popping", true);
  popScript(c.state()).call({self, self.get("flipGrowth").toBool() ? -scale : scale, scale});
  return 0;
}

int onStartPreparing(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callClass(s, "IngredientButton", "onStartPreparing", {self});
  double start = self.get<double>("startGrowScale", 0);
  self.set("scale", start);
  // A start scale of 0 gets no pop, since the factors would only multiply zero.
  if (self.get("popOnPrepare").toBool() && start > 0) self.callMethod("doPop", {start});
  // Drawn anew for each growth; onTick heads for this value and onBecomeAvailable ends on it.
  self.set("endGrowScale",
           s.randomBetween(self.get<double>("endGrowScaleMin", 1), self.get<double>("endGrowScaleMax", 1)));
  return 0;
}

int onBecomeAvailable(Call& c) {
  Value self = c.value(1);
  bool fromTimer = c.boolean(2);
  callClass(c.state(), "IngredientButton", "onBecomeAvailable", {self, fromTimer});
  // Reset for the next growth: a start time left over from a pop would make its ramp begin at a
  // wrong fraction.
  self.set("scaleStartTime", 0);
  Value end = self.get("endGrowScale");
  // Only ripening by the timer pops; a button made available in another way takes its end scale at
  // once.
  if (fromTimer && self.get("popOnAvailable").toBool())
    self.callMethod("doPop", {end});
  else
    self.set("scale", end);
  return 0;
}

int onDecay(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  // The class's hook must run first: it starts the decay animation and may fit its frame time, and
  // the duration below is taken from both.
  callClass(s, "IngredientButton", "onDecay", {self});
  double shrink = self.get<double>("decayGrowScale", -1);
  // A negative value, the default, means no shrinking; 0 shrinks the node away entirely.
  if (shrink < 0) return 0;
  Value step = s.newTable(), steps = s.newTable();
  step.set("scale", shrink);
  // Lasts one pass of the animation: 8 frames of 50 ms give 400 ms.
  step.set("duration", self.get<double>("frameCount", 1) * self.get<double>("currentFrameTime", 0));
  steps.set(1, step);
  self.callMethod("animate", {steps});
  return 0;
}

int onClick(Call& c) {
  callClass(c.state(), "IngredientButton", "onClick", {c.value(1)});
  return 0;
}

// The growth ramp: linear in the prepare timer's time, held while a pop runs.
int onTick(Call& c) {
  const engine::Stations::Button* b = stationButton(c.state(), engine::Engine::of(c.state()).callTick(c));
  if (!b || b->state != "prepare") return 0;
  Value self = c.value(1);
  double time = b->elapsed, duration = b->timed ? b->duration : -1;
  if (self.get("popping").toBool()) {
    // The ramp starts again from where the pop ended, so the node does not jump: after a pop until
    // 700 of 2000 ms, the time 1350 gives (1350 - 700) / (2000 - 700) = 0.5.
    self.set("scaleStartTime", time);
    return 0;
  }
  double from = self.get<double>("scaleStartTime", 0);
  // Equal times would divide by zero, so they give the start scale.
  double f = duration == from ? 0 : (time - from) / (duration - from);
  double start = self.get<double>("startGrowScale", 0), end = self.get<double>("endGrowScale", 1);
  self.set("scale", start + (end - start) * f);
  // Must follow the write of "scale", as it mirrors the scaleX found after it.
  if (self.get("flipGrowth").toBool()) self.set("scaleX", -self.get<double>("scaleX", 1));
  return 0;
}

const script::Method kMethods[] = {{"init", init},
                                   {"doPop", doPop},
                                   {"onStartPreparing", onStartPreparing},
                                   {"onBecomeAvailable", onBecomeAvailable},
                                   {"onDecay", onDecay},
                                   {"onClick", onClick},
                                   {"onTick", onTick}};

void install(State& s) {
  // The parent class must be loaded before Grow can derive from it.
  s.dofile("script/objects/IngredientButton");
  s.setGlobal("Grow", s.deriveClass("Grow", "IngredientButton").methods(kMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/Grow", mivella::game::install);
