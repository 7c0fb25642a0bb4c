// The module "script/events/FerrisPictureEvent": the worker waits at a camera while the Ferris
// wheel turns; as one chosen cart passes a narrow window of the wheel's angle its riders wave,
// and the camera flashes if she is there, at most once a revolution.
#include <string>

#include "game/events/Event.h"
#include "game/objects/ObjectBase.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using namespace objects;
using script::Call;
using script::Nil;
using script::State;
using script::Value;

// The angles of the wheel at which the chosen cart is in the picture, both ends left out.
constexpr double kWindowFrom = 1.12, kWindowTo = 1.34;

// The fields after the defaults start from fixed values whatever the descriptor holds. rideTable
// begins as the number of a cart; onInitialized replaces it with the cart itself, so code that
// runs later must expect a table or nothing.
int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("FerrisPictureEvent", self, desc);
  tasks::setDefault(self, "rideTable", 1);
  tasks::setDefault(self, "picturesGoal", 8);
  tasks::setDefault(self, "pictureAnimation", "take-picture");
  self.set("picturesTaken", 0);
  self.set("lastPictureRound", 0);
  self.set("state", "waitingForHero");
  self.set("isWithinRange", false);
  self.set("doWaveAnimation", false);
  return 0;
}

// Reads the hook from the class record and not from the camera, because the camera's own fields of
// these names are replaced in onInitialized. Going through the camera would call the replacement
// again without end.
Value ingredientButton(State& s, const char* hook) { return s.classRecord("IngredientButton").get(hook); }

int cameraAllowWork(Call& c) { return c.push(true); }

// Moves the event from waitingForHero to waitForPicture, which is the only state in which
// cameraWorkUpdate looks for the cart. The answer passed on is the one IngredientButton gave.
int cameraWorkStart(Call& c) {
  State& s = c.state();
  Value camera = c.value(1), task = c.value(2), self = s.global("event");
  if (self.isTable()) self.set("state", "waitForPicture");
  Value ok = s.protectedCall(ingredientButton(s, "onWorkStart"), {camera, task}).value();
  // The work lasts until a picture is taken or the worker is sent elsewhere.
  task.set("duration", -1);
  Value worker = events::workerOf(task);
  if (self.isTable()) callIf(worker, "playAnimation", {self.get("pictureAnimation"), 0});
  return c.push(ok);
}

// Prefers isPlayingAnimation and falls back on isCyclingAnimation for a worker that has no such
// method.
bool stillAnimating(const Value& worker) {
  if (worker.get("isPlayingAnimation").isFunction()) return worker.callMethod("isPlayingAnimation").truthy();
  return callIf(worker, "isCyclingAnimation").truthy();
}

// Answering true ends the work. While waiting, that happens when another task is queued for the
// worker; once the picture is being taken, when her animation has run out. In any other state the
// work goes on, and without an event it ends at once.
int cameraWorkUpdate(Call& c) {
  State& s = c.state();
  Value camera = c.value(1), task = c.value(2), self = s.global("event");
  s.protectedCall(ingredientButton(s, "onWorkUpdate"), {camera, task, c.value(3)});
  if (!self.isTable()) return c.push(true);
  Value worker = events::workerOf(task), wheel = self.get("wheel");
  std::string state = self.get("state").toString();
  if (state == "waitForPicture") {
    double rounds = wheel.isTable() ? wheel.get<double>("roundsTurned", 0) : 0;
    // doWaveAnimation is kept by onTick and already means that the event runs and the cart is in
    // the window. The round check allows one picture a revolution: a picture counted in round 3
    // stores 3, so the rest of that pass is ignored and the next flash needs roundsTurned to
    // differ, as at 4.
    if (self.get("doWaveAnimation").toBool() && rounds != self.get<double>("lastPictureRound", 0)) {
      // The state changes here, but the picture is counted only in cameraWorkFinish, which reads
      // this state to tell a taken picture from an abandoned wait.
      self.set("state", "takingPicture");
      Value flash = s.newTable();
      flash.set("class", "ParticleEffect");
      flash.set("library", "effects:particles");
      flash.set("emitter", "flashing");
      flash.set("removeWhenFinished", true);
      flash.set("start", true);
      camera.callMethod("newChild", {flash});
    }
    // Also reached in the frame of the flash. A task already queued then ends the work at once,
    // and the picture still counts because the state is takingPicture by now.
    return c.push(callIf(s.global("taskSystem"), "hasTaskFor", {worker}).truthy());
  }
  if (state == "takingPicture") return c.push(!stillAnimating(worker));
  return c.push(false);
}

// The state is read once at the top, since itemDone runs other hooks before the class's finish is
// called. Leaving while still waitForPicture passes false to that finish and counts nothing; the
// other states pass true.
int cameraWorkFinish(Call& c) {
  State& s = c.state();
  Value camera = c.value(1), task = c.value(2), self = s.global("event");
  std::string state = self.isTable() ? self.get("state").toString() : "";
  if (state == "takingPicture") self.callMethod("itemDone", {s.newTable()});
  s.protectedCall(ingredientButton(s, "defaultOnWorkFinish"), {camera, task, state != "waitForPicture"});
  // Back to the idle state however the work ended, so the next visit to the camera starts afresh.
  if (self.isTable()) self.set("state", "waitingForHero");
  return 0;
}

// Turns the names from the descriptor into objects. A missing wheel, cart or camera is reported
// and stored as nil, and the event carries on; the later methods test for a table before they use
// them.
int onInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1), level = events::level(s);
  events::base(s, "onInitialized", self);
  Value wheel = callIf(level, "getObject", {self.get("rideObject")}).value();
  Value camera = callIf(level, "getObject", {self.get("cameraObject")}).value();
  if (!wheel.isTable())
    events::badInput(
        s, self, "rideObject",
        "no object is named '" + self.get("rideObject").toString() + "'; no picture can be taken");
  if (!camera.isTable())
    events::badInput(
        s, self, "cameraObject",
        "no object is named '" + self.get("cameraObject").toString() + "'; no picture can be taken");
  self.set("wheel", wheel.isTable() ? wheel : Value());
  self.set("camera", camera.isTable() ? camera : Value());
  Value ride = self.get("rideTable");
  // Only a number is looked up, as an index into the wheel's carts: rideTable 1 takes carts[1].
  // With no wheel the number stays as it is, and onTick stops at its table check.
  if (ride.isNumber() && wheel.isTable()) {
    Value cart = wheel.get("carts").isTable() ? wheel.get("carts").get(ride.toNumber()) : Value();
    if (!cart.isTable())
      events::badInput(s, self, "rideTable", "the wheel has no cart " + ride.toString() + "; nobody waves");
    self.set("rideTable", cart.isTable() ? cart : Value());
  }
  if (!camera.isTable()) return 0;
  // The hooks are set on this one camera object and not on its class, so other ingredient buttons
  // keep their own behaviour.
  camera.set("allowIngredientWork", s.function(cameraAllowWork));
  camera.set("onWorkStart", s.function(cameraWorkStart));
  camera.set("onWorkUpdate", s.function(cameraWorkUpdate));
  camera.set("onWorkFinish", s.function(cameraWorkFinish));
  return 0;
}

// One step for each picture to be taken.
int setupChallenge(Call& c) {
  events::setupStepsChallenge(c.state(), c.value(1).get<double>("picturesGoal", 8));
  return 0;
}

// Takes the wheel's present round as already used. If it has turned 2 rounds at the start, a pass
// of the cart in that same round gives no picture, and the first can come when roundsTurned is 3.
int onStart(Call& c) {
  State& s = c.state();
  Value self = c.value(1), wheel = self.get("wheel");
  events::base(s, "onStart", self);
  self.set("lastPictureRound", wheel.isTable() ? wheel.get<double>("roundsTurned", 0) : 0);
  return 0;
}

// The riders of the chosen cart wave while it is in the picture and sit otherwise.
int onTick(Call& c) {
  Value self = c.value(1), wheel = self.get("wheel");
  // Without a wheel, or without an angle on it, r is 0 and so lies outside the window.
  double r = wheel.isTable() ? wheel.get<double>("r", 0) : 0;
  bool inRange = wheel.isTable() && r > kWindowFrom && r < kWindowTo;
  // This flag drives the riders and also permits the camera to flash, so both happen in the same
  // part of the turn. isWithinRange holds the angle test alone, whether or not the event is
  // running.
  bool wave =
      self.get("started").toBool() && !self.get("completed").toBool() && !self.get("won").toBool() && inRange;
  self.set("isWithinRange", inRange);
  self.set("doWaveAnimation", wave);
  Value cart = self.get("rideTable");
  if (!cart.isTable()) return 0;
  // numChairs may be a method or a plain number on the cart; both end as a count, with 0 when
  // there is none.
  Value n = cart.get("numChairs");
  int chairs = int(n.isFunction() ? cart.callMethod("numChairs").number(0) : n.toNumber(0));
  const char* pose = wave ? "order" : "sit";
  for (int i = 1; i <= chairs; ++i) {
    Value chair = cart.callMethod("getChair", {double(i)}).value();
    Value rider = chair.isTable() ? chair.callMethod("getOccupant", {0}).value() : Value();
    // An empty chair gives no rider, and a rider marked as deleted may still be found in the chair
    // and must not be animated.
    if (!rider.isTable() || rider.rawget("__deleted").toBool()) continue;
    // The pose is set only when it differs, or the animation would be started again every frame.
    if (rider.get("animation").toString() != pose) callIf(rider, "playAnimation", {pose});
  }
  return 0;
}

// The count and the round are stored before the hooks are called, so the scoring, the level and
// onProgress see the new picture included. Storing the round is what closes the rest of this
// revolution to the camera.
int itemDone(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2), wheel = self.get("wheel");
  double taken = self.get<double>("picturesTaken", 0) + 1;
  self.set("picturesTaken", taken);
  self.set("lastPictureRound", wheel.isTable() ? wheel.get<double>("roundsTurned", 0) : 0);
  self.callMethod("scoreItemDone", {item});
  callIf(events::level(s), "onEventStepDone", {self, item});
  self.callMethod("onProgress");
  s.protectedCall(s.classRecord("SpriteExt").get("playSample"), {Nil{}, "sound_event_item_complete"});
  // Equality, so the win is raised by the picture that reaches the goal and not again by a later
  // one.
  if (taken == self.get<double>("picturesGoal", 8)) self.callMethod("eventWon");
  return 0;
}

// With a goal of 8, 2 pictures give 0.25. A goal of zero or less counts as complete, which also
// keeps the division away from zero, and pictures beyond the goal stay at 1.
int getProgress(Call& c) {
  Value self = c.value(1);
  double goal = self.get<double>("picturesGoal", 8), taken = self.get<double>("picturesTaken", 0);
  return c.push(goal <= 0 || taken >= goal ? 1.0 : taken / goal);
}

// The camera functions are absent here because they belong to the camera object, where
// onInitialized puts them.
const script::Method kMethods[] = {{"init", init},
                                   {"onInitialized", onInitialized},
                                   {"setupChallenge", setupChallenge},
                                   {"onStart", onStart},
                                   {"onTick", onTick},
                                   {"itemDone", itemDone},
                                   {"getProgress", getProgress}};

// The Event script runs first, since the class is derived from Event by name.
void install(State& s) {
  s.dofile("script/events/Event");
  s.setGlobal("FerrisPictureEvent", s.deriveClass("FerrisPictureEvent", "Event").methods(kMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/events/FerrisPictureEvent", mivella::game::install);
