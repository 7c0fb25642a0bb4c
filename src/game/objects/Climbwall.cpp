// The module "script/objects/Climbwall": a ride place that seats a pair like a table and
// replaces its meal by a climb: one member climbs the wall step by step while the other holds
// the rope, then both abseil and the pair goes on as after a meal.
#include <string>

#include "engine/objects/Stations.h"
#include "game/objects/ObjectBase.h"
#include "game/objects/Rides.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using namespace objects;
using namespace rides;
using script::Call;
using script::State;
using script::Value;

constexpr const char* kClass = "Climbwall";
// Written to the main customer's eatTime in onStartEating. The ride is ended by rideEnd instead.
constexpr double kNoMealEnd = 1000000000;  // the engine's meal must not end the ride
constexpr double kPauseAfterRideMs = 1000;

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit(kClass, self, desc);
  // With these defaults the climber rises 600 / 12 = 50 units per step.
  tasks::setDefault(self, "durationClimb", 4000);
  tasks::setDefault(self, "durationAbseil", 2000);
  tasks::setDefault(self, "climbHeight", 600);
  tasks::setDefault(self, "climbSteps", 12);
  tasks::setDefault(self, "ropeObjectID", "rope");
  tasks::setDefault(self, "animationClimb", "climb");
  tasks::setDefault(self, "animationAbseil", "climbdown");
  return 0;
}

int onLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callClass(s, "Table", "onLevelInitialized", {self});
  self.set("rope", namedObject(s, self, "ropeObjectID"));
  return 0;
}

// The rope shows frame 1 during the climb, 2 on the way down and 0 at rest. A wall without a rope
// object simply skips this.
void setRope(const Value& self, double frame) {
  Value rope = self.get("rope");
  if (rope.isTable()) rope.set("frame", frame);
}

// Runs as the last task of each member who changes seats. Both call startClimbing, which lets only
// the second one through.
int arrived(Call& c) {
  Value self = c.value(1);
  self.set("hasArrived", self.get<double>("hasArrived", 0) + 1);
  self.callMethod("startClimbing");
  return 0;
}

// The pair changes seats: each stands up, walks to its new chair and sits down.
void changeSeats(State& s, const Value& self, const Value& member, int chair) {
  // Chairs are found by name: a wall called "wall" has "wall_chair1" for the climber and
  // "wall_chair2" for the one at the rope.
  std::string chairName = self.get("name").toString() + "_chair" + std::to_string(chair);
  Value seat = self.get(chair == 1 ? "chair_climb" : "chair_pull");
  member.callMethod("addTask", {task(s, "StandUpTask")});
  Value walk = task(s, "WalkToTask");
  walk.set("target", seat.isTable() ? seat.get("workPos") : Value());
  walk.set("playDefaultOnFinish", false);
  walk.set("wait", true);
  member.callMethod("addTask", {walk});
  Value sit = task(s, "SitTask");
  sit.set("chair", chairName);
  member.callMethod("addTask", {sit});
  // Queued behind the SitTask, so a member counts as arrived only once that task is over.
  member.callMethod("addTask", {callOn(s, self, arrived)});
}

// Takes the place of the meal: it assigns the two roles, has the pair change seats if needed and
// starts the climb.
int onStartEating(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  // Without a group argument the one seated at the wall is used.
  Value group = c.isNil(2) ? self.get("group") : c.value(2);
  Value level = tasks::level(s);
  std::string name = self.get("name").toString();
  // Both chairs must be stored before changeSeats, which reads their workPos as the walking
  // target.
  self.set("chair_climb", callIf(level, "getSpriteExt", {name + "_chair1"}).value());
  self.set("chair_pull", callIf(level, "getSpriteExt", {name + "_chair2"}).value());
  self.set("didSwitch", false);
  Value main = group.get("main"), partner = group.get("customers").get(2.0);
  main.set("eatTime", kNoMealEnd);
  Value settings = level.isTable() ? level.get("climbSettings") : Value();
  Value climbs = settings.isTable() ? settings.get(main.get("traits").toString()) : Value();
  // climbSettings gives, for the main customer's traits, the gender that should climb. If it says
  // "female" and the main customer is "male", the partner climbs. A customer without a partner
  // never swaps.
  bool swap = partner.isTable() && climbs.toString() != main.get("gender").toString();
  self.set("climber", swap ? partner : main);
  self.set("puller", swap ? main : partner);
  self.set("didSwitch", swap);
  // Reset before the walks are queued, since a count left from an earlier ride would open the gate
  // in startClimbing too soon.
  self.set("hasArrived", 0);
  if (swap) {
    changeSeats(s, self, partner, 1);
    changeSeats(s, self, main, 2);
  } else {
    // Nobody has to walk, so both count as arrived and the climb can begin at once.
    self.set("hasArrived", 2);
    self.callMethod("startClimbing");
  }
  return 0;
}

int climbStart(Call& c) {
  Value climber = c.value(1).get("climber");
  // Remembers the floor that rideEnd puts back. Whatever is changed here has to be undone there.
  climber.set("oldFloor", climber.get("floor"));
  climber.set("fixedFloor", true);
  climber.set("shadowVisible", false);
  return 0;
}

int climbStep(Call& c) {
  Value self = c.value(1), climber = self.get("climber");
  double step = self.get<double>("climbHeight", 600) / self.get<double>("climbSteps", 12);
  // A smaller y is higher on the screen.
  climber.set("y", climber.get<double>("y", 0) - step);
  double next = climber.get<double>("frame", 0) + 1;
  // Steps the animation by hand and wraps around: with a frameCount of 4 the frames run 0, 1, 2,
  // 3, 0.
  climber.set("frame", next >= climber.get<double>("frameCount", 1) ? 0 : next);
  return 0;
}

int startClimbing(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  // After a change of seats the first arrival returns here, and the second brings the count to 2.
  if (self.get<double>("hasArrived", 0) < 2) return 0;
  Value climber = self.get("climber"), puller = self.get("puller");
  // Must be noted before any climbStep moves the climber, because moveDown uses it as the end of
  // the descent.
  self.set("climberOriginalY", climber.get("y"));
  double steps = self.get<double>("climbSteps", 12);
  // The time is cut into one part more than there are steps.
  double stepMs = self.get<double>("durationClimb", 4000) / (steps + 1);
  setRope(self, 1);
  self.callMethod("playSample", {"sfx_q52_rock_climbing:sound"});
  climber.callMethod("addTask", {callOn(s, self, climbStart)});
  climber.callMethod("addTask", {animationTask(s, self.get("animationClimb"), 0, -1.0, script::Nil{})});
  if (puller.isTable()) {
    Value turn = task(s, "DirectionTask");
    turn.set("direction", "left");
    puller.callMethod("addTask", {turn});
    Value hold = animationTask(s, self.get("animationClimb"), -1, -1.0, script::Nil{});
    // The holding animation does not block the puller's queue, so the tasks from moveDown can
    // follow it.
    hold.set("wait", false);
    puller.callMethod("addTask", {hold});
  }
  // With the defaults each pause lasts 4000 / 13, about 308 ms, and the twelve steps together take
  // about 3692 ms.
  for (double i = 0; i < steps; ++i) {
    climber.callMethod("addTask", {pause(s, stepMs)});
    climber.callMethod("addTask", {callOn(s, self, climbStep)});
  }
  // Queued on the climber behind the last step, so the descent cannot begin before the top is
  // reached.
  climber.callMethod("addTask", {callOn(s, self, "moveDown")});
  return 0;
}

int rideEnd(Call& c) {
  Value self = c.value(1), climber = self.get("climber");
  climber.set("shadowVisible", true);
  // The old floor is restored while fixedFloor is still set, and only then is the floor released.
  climber.set("floor", climber.get("oldFloor"));
  climber.set("fixedFloor", false);
  setRope(self, 0);
  // Tells the group that its meal is over, which lets the pair go on although the eating time has
  // not run out.
  callIf(self.get("group"), "onDoneEating");
  return 0;
}

int moveDown(Call& c) {
  State& s = c.state();
  Value self = c.value(1), climber = self.get("climber"), puller = self.get("puller");
  double abseil = self.get<double>("durationAbseil", 2000);
  setRope(self, 2);
  if (puller.isTable()) {
    // Lasts as long as the climber's slide, so the puller handles the rope for the whole descent.
    Value down = animationTask(s, self.get("animationAbseil"), -1, abseil, "down");
    down.set("wait", true);
    puller.callMethod("addTask", {down});
    puller.callMethod("addTask", {task(s, "PlayDefaultAnimationTask")});
  }
  climber.callMethod("addTask",
                     {animationTask(s, self.get("animationAbseil"), -1, script::Nil{}, script::Nil{})});
  // The way down starts at the height reached, not at the top of the screen.
  Value slide = task(s, "InterpolateTask");
  slide.set("interpolate", "y");
  slide.set("useStartValue", false);
  slide.set("endValue", self.get("climberOriginalY"));
  slide.set("duration", abseil);
  // Holds back the tasks queued below, so the default animation, the pause and rideEnd come only
  // after the landing.
  slide.set("wait", true);
  climber.callMethod("addTask", {slide});
  climber.callMethod("addTask", {task(s, "PlayDefaultAnimationTask")});
  climber.callMethod("addTask", {pause(s, kPauseAfterRideMs)});
  climber.callMethod("addTask", {callOn(s, self, rideEnd)});
  return 0;
}

// Only methods reached by name are listed. The helpers arrived, climbStart, climbStep and rideEnd
// are handed to callOn as functions instead.
const script::Method kMethods[] = {{"init", init},
                                   {"onLevelInitialized", onLevelInitialized},
                                   {"onStartEating", onStartEating},
                                   {"startClimbing", startClimbing},
                                   {"moveDown", moveDown}};

void install(State& s) { s.setGlobal(kClass, s.deriveClass(kClass, "Table").methods(kMethods).record()); }

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/Climbwall", mivella::game::install);
