// The module "script/challenges/TravelDistanceChallenge": the heroine must walk less than
// `goal` strides in the shift. A stride is kStepLength world units of her walk (her sprite's
// height); what the scripts move her by at once (a jump of the story) is no walk.
#include <cmath>

#include "engine/loop/Engine.h"
#include "game/challenges/ChallengeKind.h"
#include "script/NativeModule.h"

namespace mivella::game::challenges {
namespace {

using script::Call;
using script::State;
using script::Value;

constexpr double kStepLength = 320;
// Farther in one frame than any walk goes: the heroine was placed, not walked.
constexpr double kJump = 300;

int onSetup(Call& c) {
  Value self = c.value(1);
  self.callMethod("setGoal", {self.get<double>("goal", 0)});
  self.callMethod("setValue", {0});
  return 0;
}

int onTick(Call& c) {
  State& s = c.state();
  Value self = c.value(1), hero = s.global("hero");
  if (!hero.isTable() || hero.rawget("__deleted").toBool()) return 0;
  // Her place straight from her node, as her x and y read it, without a read through her object.
  engine::Engine& e = engine::Engine::of(s);
  std::uint32_t at = e.indexOf(hero);
  double x = at != engine::kNoNode ? e.graph().at(at).x : hero.get<double>("x", 0);
  double y = at != engine::kNoNode ? e.graph().at(at).y : hero.get<double>("y", 0);
  Value lastX = self.rawget("lastX"), lastY = self.rawget("lastY");
  // Standing still, she leaves the fields as they are.
  if (!(lastX.isNumber() && lastX.toNumber() == x)) self.set("lastX", x);
  if (!(lastY.isNumber() && lastY.toNumber() == y)) self.set("lastY", y);
  if (!lastX.isNumber() || !shiftPlaying(s)) return 0;
  double d = std::hypot(x - lastX.toNumber(), y - lastY.toNumber());
  if (d >= kJump) return 0;
  double walked = self.get<double>("walked", 0) + d;
  self.set("walked", walked);
  double steps = std::floor(walked / kStepLength);
  if (steps == self.get<double>("steps", 0)) return 0;
  self.set("steps", steps);
  self.callMethod("setValue", {steps});
  if (steps >= self.get<double>("goal", 0)) self.callMethod("lose");
  return 0;
}

const script::Method kMethods[] = {{"onSetup", onSetup}, {"onTick", onTick}};

void install(State& s) { declareKind(s, "TravelDistanceChallenge", {{"goal", "number"}}, true, kMethods); }

}  // namespace
}  // namespace mivella::game::challenges

MIVELLA_NATIVE_MODULE("script/challenges/TravelDistanceChallenge", mivella::game::challenges::install);
