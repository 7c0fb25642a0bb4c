// The module "script/objects/Butterflies": decoration. A few butterflies fly across the level on
// sine-wave paths and come back from a random side after leaving the screen; the level starts
// with their flight already under way.
#include <cmath>
#include <string>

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

// Asks the script's KQ table for a screen measure. The fallback applies both when the getter is no
// function and when its answer is not a number.
double unit(State& s, const char* getter, double fallback) {
  Value fn = s.global("KQ").get(getter);
  return fn.isFunction() ? fn.call().number(fallback) : fallback;
}
double unitWidth(State& s) { return unit(s, "getUnitWidth", 2048); }
double unitHeight(State& s) { return unit(s, "getUnitHeight", 1536); }

// Names a pair of settings and their defaults. A negative highDefault stands for the unit height,
// which is only known at run time, so init fills it in.
struct Range {
  const char *low, *high;
  double lowDefault, highDefault;
};
// The five ranges a butterfly draws from; the base height's top is the unit height.
const Range kRanges[] = {
    {"butterflySineWaveFrequencyMin", "butterflySineWaveFrequencyMax", 1000, 1000},
    {"butterflySineWaveAmplitudeMin", "butterflySineWaveAmplitudeMax", 0, 0},
    {"butterflySineWaveBaseMinY", "butterflySineWaveBaseMaxY", 0, -1},
    {"butterflyVelocityMinX", "butterflyVelocityMaxX", 50, 100},
    {"butterflyTimeBeforeReappearMin", "butterflyTimeBeforeReappearMax", 0, 0},
};

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("Butterflies", self, desc);
  tasks::setDefault(self, "numButterflies", 4);
  tasks::setDefault(self, "numButterflyTypes", 5);
  tasks::setDefault(self, "secondsToFastForward", 60);
  for (const Range& r : kRanges) {
    tasks::setDefault(self, r.low, r.lowDefault);
    // With the fallback height, butterflySineWaveBaseMaxY becomes 1536 here instead of -1.
    tasks::setDefault(self, r.high, r.highDefault < 0 ? unitHeight(s) : r.highDefault);
    // Stops with an error naming both settings. A butterflyVelocityMinX of 200 with the maximum
    // left at 100 raises it, while equal ends are fine and give a fixed value.
    if (self.get<double>(r.low, 0) > self.get<double>(r.high, 0))
      script::raise(std::string("Butterflies: ") + r.low + " is above " + r.high);
  }
  // Butterflies already in a given table count towards numButterflies when the level fills up the
  // list.
  if (!self.get("butterflies").isTable()) self.set("butterflies", s.newTable());
  return 0;
}

// Relies on init having checked that low is not above high. Callers pick the range by its index in
// kRanges, so reordering that table changes what they draw.
double draw(State& s, const Value& self, const Range& r) {
  return s.randomBetween(self.get<double>(r.low, 0), self.get<double>(r.high, 0));
}

// The "frequency" divides the time, so a larger value means a slower wave: 1000 gives a full wave
// in about 6283 ms. With base 500, amplitude 100 and time 1571 the sine is about 1 and y about
// 600.
void placeOnWave(const Value& b) {
  double y = b.get<double>("sineWaveBaseY", 0) +
             std::sin(b.get<double>("sineWaveTime", 0) / b.get<double>("sineWaveFrequency", 1000)) *
                 b.get<double>("sineWaveAmplitude", 0);
  b.set("y", y);
}

// Gives a butterfly a new look, path and side. It serves both for new ones and for those that have
// left the screen.
int resetButterfly(Call& c) {
  State& s = c.state();
  Value self = c.value(1), b = c.value(2);
  double type = s.randomBetween(1, self.get<double>("numButterflyTypes", 5));
  // The cast drops any fraction, so the name holds a whole number, as in "butterfly3:room1".
  b.set("image", "butterfly" + std::to_string(static_cast<int>(type)) + ":room1");
  b.set("sineWaveBaseY", draw(s, self, kRanges[2]));
  b.set("sineWaveFrequency", draw(s, self, kRanges[0]));
  b.set("sineWaveAmplitude", draw(s, self, kRanges[1]));
  double speed = draw(s, self, kRanges[3]), reappear = draw(s, self, kRanges[4]);
  b.set("timeBeforeReappear", reappear);
  bool right = s.randomUpTo(2) == 1;

  b.set("goingRight", right);
  // The waiting time is turned into distance, so no timer is needed. A wait of 2000 ms at speed 75
  // puts the butterfly 150 units outside the edge, which it reaches after 2 seconds.
  double away = reappear * speed / 1000;
  if (right) {
    b.set("velocityX", speed);
    b.set("x", -away);
    b.set("flipHorizontal", false);
  } else {
    b.set("velocityX", -speed);
    b.set("x", unitWidth(s) + away);
    b.set("flipHorizontal", true);
  }
  // At time 0 the sine is 0, so the flight begins exactly at the base height.
  b.set("sineWaveTime", 0);
  // The floor is released only for this first placement and fixed again afterwards, so the height
  // changes in onTick happen with fixedFloor set.
  b.set("fixedFloor", false);
  placeOnWave(b);
  b.set("fixedFloor", true);
  return 0;
}

int onTick(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  double ms = c.number(2, 0);
  engine::Engine::of(s).callTick(self, ms);
  double width = unitWidth(s);
  Value list = self.get("butterflies");
  for (double i = 1; list.isTable(); ++i) {
    Value b = list.get(i);
    if (b.isNil()) break;
    b.set("sineWaveTime", b.get<double>("sineWaveTime", 0) + ms);
    placeOnWave(b);
    // velocityX is in units per second and negative when flying left, hence the division of the
    // milliseconds by 1000.
    double x = b.get<double>("x", 0) + b.get<double>("velocityX", 0) * ms / 1000;
    b.set("x", x);
    double w = b.get<double>("width", 0);
    // Only the far edge is tested, in flight direction and with the sprite's width added. A
    // butterfly still waiting outside its starting side is therefore not reset.
    if (b.get("goingRight").toBool() ? x > width + w : x < -w) self.callMethod("resetButterfly", {b});
  }
  return 0;
}

int onPreInitializeLevel(Call& c) {
  State& s = c.state();
  Value self = c.value(1), level = tasks::level(s);
  Value layer = level.isTable() ? level.get("gameLayer") : Value();
  Value list = self.get("butterflies");
  while (layer.isTable() && static_cast<double>(list.length()) < self.get<double>("numButterflies", 4)) {
    Value desc = s.newTable();
    desc.set("class", "SpriteExt");
    desc.set("anchor", "center");
    desc.set("floor", 300);
    Value b = layer.callMethod("addChild", {desc}).value();
    // The list would not grow without a new child, so the loop could not end by its count.
    if (!b.isTable()) break;
    b.set("frameTime", 100);
    self.callMethod("resetButterfly", {b});
    list.set(static_cast<double>(list.length() + 1), b);
  }
  // Replays the flight in steps of one second through the normal tick, resets included. At the
  // default speeds, 60 steps cover 3000 to 6000 units, more than the fallback width of 2048.
  for (double i = 0; i < self.get<double>("secondsToFastForward", 60); ++i) self.callMethod("onTick", {1000});
  return 0;
}

const script::Method kMethods[] = {{"init", init},
                                   {"resetButterfly", resetButterfly},
                                   {"onTick", onTick},
                                   {"onPreInitializeLevel", onPreInitializeLevel}};

void install(State& s) {
  s.setGlobal("Butterflies", s.deriveClass("Butterflies", "Object").methods(kMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/Butterflies", mivella::game::install);
