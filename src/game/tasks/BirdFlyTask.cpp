// The module "script/BirdFlyTask": the first venue's bird flies in an arc from where it sits to
// a target point, its floor following, with an optional start-up hop when it was startled.
#include <cmath>

#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game::tasks {
namespace {

constexpr double kDefaultSpeed = 56;  // ms per unit of the square root of the distance
constexpr double kArcHeight = 180;
constexpr double kHopShare = 0.3;  // the hop takes the first 30 % of the flight

bool gone(const Value& node) { return !node.isTable() || node.rawget("__deleted").toBool(); }
double lerp(double a, double b, double f) { return a * (1 - f) + b * f; }
double scurve(double f) { return 3 * f * f - 2 * f * f * f; }

int birdFlyStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), bird = self.get("actor");
  Value target = self.get("target");
  if (gone(bird) || !target.isTable()) {
    anomaly(s, self, "a flight needs a bird and a target");
    return c.push(false);
  }
  Value from = s.newTable();
  from.set("x", bird.get<double>("x", 0));
  from.set("y", bird.get<double>("y", 0));
  from.set("floor", bird.get<double>("floor", 0));
  self.set("startLocation", from);
  double dx = target.get<double>("x", 0) - from.get<double>("x", 0);
  double dy = target.get<double>("y", 0) - from.get<double>("y", 0);
  double speed = self.get<double>("speed", kDefaultSpeed);
  self.set("duration", std::sqrt(std::hypot(dx, dy)) * speed);
  if (hasHook(bird, "playAnimation")) bird.callMethod("playAnimation", {"fly", -1});
  bird.set("flipHorizontal", from.get<double>("x", 0) > target.get<double>("x", 0));
  bird.set("clickable", false);
  double clicks = bird.get<double>("clicks", 0);
  if ((clicks == 1 || clicks == 2) && hasHook(bird, "playSample"))
    bird.callMethod("playSample", {"sfx_q52_bird_chirps:sound"});
  return 0;  // the timer decides when the flight ends
}

int birdFlyUpdate(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), bird = self.get("actor");
  bool done = baseUpdate(s, "BirdFlyTask", self, c.number(2, 0));
  Value from = self.get("startLocation"), to = self.get("target");
  if (gone(bird) || !from.isTable() || !to.isTable()) return c.push(true);
  // A flight of no length is over at once; its fraction must not come from 0 / 0.
  double f = self.get<double>("duration", 0) > 0 ? clampedFraction(self) : 1;
  double eased = scurve(f);
  double arc = -kArcHeight * 4 * f * (1 - f);
  double hop = 0;
  Value startle = self.get("startle");
  double h = f / kHopShare;
  if (startle.isNumber() && h < 1) hop = -startle.toNumber() * 4 * h * (1 - h);
  bird.set("x", lerp(from.get<double>("x", 0), to.get<double>("x", 0), eased));
  bird.set("y", lerp(from.get<double>("y", 0), to.get<double>("y", 0), eased) + arc + hop);
  bird.set("floor",
           lerp(from.get<double>("floor", 0), to.get<double>("floor", from.get<double>("floor", 0)), eased));
  return c.push(done);
}

int birdFlyFinish(Call& c) {
  Value self = c.value(1), bird = self.get("actor");
  if (gone(bird)) return 0;
  if (hasHook(bird, "playDefaultAnimation")) bird.callMethod("playDefaultAnimation");
  bird.set("locationByTarget", self.get("target"));
  bird.set("clickable", true);
  return 0;
}

const script::Method kBirdFly[] = {
    {"start", birdFlyStart}, {"update", birdFlyUpdate}, {"finish", birdFlyFinish}};

void install(script::State& s) { s.deriveClass("BirdFlyTask", "ScriptTask").methods(kBirdFly); }

}  // namespace
}  // namespace mivella::game::tasks

MIVELLA_NATIVE_MODULE("script/BirdFlyTask", mivella::game::tasks::install);
