// The module "script/ActorTasks": stations and seats, looks and animations, walking speeds,
// idle animations, restocking and the Ferris wheel's stop.
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game::tasks {
namespace {

Value actorOf(const Value& self) { return self.get("actor"); }

// A lookup of the level's (getCharacter, getObject, getSpriteExt) by name; nothing without a level.
Value fromLevel(script::State& s, const char* lookup, const Value& name) {
  // A table passes straight through, so a task may be given the object itself in place of its
  // name. Any other value that is no string gives nil.
  if (!name.isString()) return name.isTable() ? name : Value();
  Value l = level(s);
  if (!hasHook(l, lookup)) return Value();
  auto found = l.callMethod(lookup, {name});
  return found.value().isTable() ? found.value() : Value();
}

// --- stations and seats ------------------------------------------------------------------------

int leaveStationStart(Call& c) {
  // The actor's state changes before the station's leave hook runs, so the hook sees an actor that
  // is already walking. A station named on the task wins over the one the actor holds.
  Value self = c.value(1), actor = actorOf(self);
  if (!actor.isTable()) return c.push(false);
  if (hasHook(actor, "setState")) actor.callMethod("setState", {"walking to station"});
  Value station = self.get("station");
  if (station.isNil()) station = actor.get("station");
  if (hasHook(station, "leave")) station.callMethod("leave", {actor});
  return c.push(false);
}

// Placing works through the target's own drop hook, so the target decides what happens to the
// actor. Pushing false from a start ends the task at once.
int placeCustomerStart(Call& c) {
  Value self = c.value(1), target = self.get("target");
  if (hasHook(target, "onObjectDrop"))
    target.callMethod("onObjectDrop", {actorOf(self)});
  else
    anomaly(c.state(), self, "no drop target to place the customer on");
  return c.push(false);
}

int sitInit(Call& c) {
  Value self = c.value(1), desc = c.value(2);
  c.state().superInit("SitTask", self, desc);
  // The start replaces chair with the sprite it finds, so the given name is kept apart for that
  // lookup and for the message when it fails.
  self.set("chairId", self.get("chair"));
  return 0;
}

int sitStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  // Looked up at the start and not in init, so the chair has to exist only when the actor is about
  // to sit.
  Value chair = fromLevel(s, "getSpriteExt", self.get("chairId"));
  self.set("chair", chair);
  if (hasHook(chair, "place"))
    chair.callMethod("place", {actorOf(self)});
  else
    anomaly(s, self, "no chair named '" + self.get("chairId").toString() + "'");
  return c.push(false);
}

// The request goes to the station the actor holds, not to the actor. With no actor, no station or
// no standUp hook, the task simply ends.
int standUpStart(Call& c) {
  Value actor = actorOf(c.value(1));
  Value station = actor.isTable() ? actor.get("station") : Value();
  if (hasHook(station, "standUp")) station.callMethod("standUp");
  return c.push(false);
}

// --- looks and animations ----------------------------------------------------------------------

int baseAnimationStart(Call& c) {
  // Only the two fields change here; no animation is started. A value left out is stored as an
  // empty text, which replaces whatever the actor had.
  Value self = c.value(1), actor = actorOf(self);
  if (actor.isTable()) {
    actor.set("baseAnimation", self.get<std::string>("baseAnimation", ""));
    actor.set("defaultSection", self.get<std::string>("defaultSection", ""));
  }
  return c.push(false);
}

int playDefaultAnimationStart(Call& c) {
  Value actor = actorOf(c.value(1));
  if (hasHook(actor, "playDefaultAnimation")) actor.callMethod("playDefaultAnimation");
  return c.push(false);
}

// The look comes from appearanceValue unless the task names a selectionId and the player has
// chosen something for it.
int setAppearanceStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), actor = actorOf(self);
  std::string value = self.get<std::string>("appearanceValue", "");
  Value selectionId = self.get("selectionId");
  if (!selectionId.isNil()) {
    Value player = s.global("player");
    Value chosen = hasHook(player, "getUpgradeSelection")
                       ? player.callMethod("getUpgradeSelection", {selectionId}).value()
                       : Value();
    std::string selection = chosen.isString() ? chosen.toString() : "";

    // An empty or missing choice keeps the task's own value: with appearanceValue "red", a choice
    // of "blue" gives "blue" and a choice of "" gives "red".
    if (!selection.empty()) value = selection;
  }
  if (hasHook(actor, "setAppearance"))
    actor.callMethod("setAppearance", {self.get("appearanceId"), value, self.get("appearanceWorth")});
  return c.push(false);
}

int removeAppearanceStart(Call& c) {
  Value self = c.value(1), actor = actorOf(self);
  if (hasHook(actor, "removeAppearance"))
    actor.callMethod("removeAppearance", {self.get<std::string>("appearanceId", "")});
  return c.push(false);
}

// The field is turned into a plain true or false, so a task that leaves it out switches idle
// animations off.
int allowIdleAnimationsStart(Call& c) {
  Value self = c.value(1), actor = actorOf(self);
  if (actor.isTable()) actor.set("playIdleAnimations", self.get("playIdleAnimations").toBool());
  return c.push(false);
}

// --- walking -----------------------------------------------------------------------------------

int stationaryWalkInit(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("WalkToStationaryPositionTask", self, desc);
  // The level is asked for the actor given in the description, which may be a name or the
  // character itself. Without a table as its waitPosition, the walk keeps the target it was given.
  Value character = fromLevel(s, "getCharacter", desc.get("actor"));
  Value wait = character.isTable() ? character.get("waitPosition") : Value();
  if (wait.isTable()) {
    self.set("target", wait);
    self.set("playDefaultOnFinish", true);
  }
  return 0;
}

// Chooses between two walks. A character with createdInAnimation set is sent to the exit and noted
// in leavesLevel for the finish; any other keeps its own target, and the finish then adds nothing.
int upgradesWalkInit(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("UpgradesWalkToTask", self, desc);
  Value exit = self.get("exitPosition");
  // The exit falls back to the point 0, 0, so the target set below is a table in either case.
  if (!exit.isTable()) {
    exit = s.newTable();
    exit.set("x", 0);
    exit.set("y", 0);
    self.set("exitPosition", exit);
  }
  Value character = fromLevel(s, "getCharacter", desc.get("actor"));
  if (character.isTable() && character.get("createdInAnimation").toBool()) {
    self.set("target", exit);
    self.set("leavesLevel", character);
  }
  return 0;
}

// The character a sequence made leaves the level once it has walked out: queued here rather
// than when the walk is made, so that a walk run by a sequence is not overtaken by its removal.
int upgradesWalkFinish(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  // The inherited finish runs first, so the walk is wound up before a removal is queued.
  baseStep(s, "UpgradesWalkToTask", "finish", self);
  Value character = self.get("leavesLevel");
  // The deleted flag is read after that step, so a character already gone by then gets no second
  // removal.
  if (!character.isTable() || character.rawget("__deleted").toBool()) return 0;
  Value desc = s.newTable();
  // This class is registered by the module "script/ControlTasks", so that module must be loaded
  // before such a walk finishes.
  desc.set("class", "RemoveTask");
  desc.set("actor", character);
  // The character's own queue is preferred, which puts the removal behind what it already has to
  // do; the global task system serves characters without one.
  if (hasHook(character, "addTask"))
    character.callMethod("addTask", {desc});
  else
    s.global("taskSystem").callMethod("addTask", {desc});
  return 0;
}

int resetWalkSpeedStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), actor = actorOf(self);
  if (!actor.isTable()) return c.push(false);
  // A saved original speed settles the matter at once. It is not cleared, so a later reset finds
  // it again.
  Value saved = actor.get("originalAnimationWalkSpeed");
  if (!saved.isNil()) {
    actor.set("animationWalkSpeed", saved);
    return c.push(false);
  }
  // The type is sought in the task's traits, then the actor's traits, then the actor's name. The
  // first one that is not nil is used, even if the level describes no such type.
  Value type = self.get("traits");
  if (type.isNil()) type = actor.get("traits");
  if (type.isNil()) type = actor.get("name");
  Value types = s.global("levelDesc");
  types = types.isTable() ? types.get("characterTypes") : Value();
  Value entry = types.isTable() && type.isString() ? types.get(type.toString()) : Value();
  Value speed = entry.isTable() ? entry.get("animationWalkSpeed") : Value();
  // Without a number in the level's description the actor keeps its present speed, and the anomaly
  // names the type that was tried.
  if (speed.isNumber())
    actor.set("animationWalkSpeed", speed);
  else
    anomaly(s, self, "no walk speed for the character type '" + type.toString() + "'");
  return c.push(false);
}

// --- restocking --------------------------------------------------------------------------------

int restockInit(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("RestockTask", self, desc);
  Value obj = self.get("obj");
  if (obj.isString()) {
    // A name the level does not know leaves obj nil, and the start then ends the task without any
    // restocking.
    obj = fromLevel(s, "getObject", obj);
    self.set("obj", obj);
  }
  // The object's workPos is only a default; a position given with the task stays.
  if (obj.isTable() && self.get("restockPos").isNil()) self.set("restockPos", obj.get("workPos"));
  return 0;
}

// Missing numbers count as 0, so an object with neither field is full (0 of 0), while one with 3
// of 5 is not.
bool stockFull(const Value& obj) { return obj.get<double>("stock", 0) >= obj.get<double>("maxStock", 0); }

// Raises no stock itself: it marks the object as being restocked, sets the actor's animation
// going, and leaves the task running until the update sees a full stock.
int restockStart(Call& c) {
  Value self = c.value(1), actor = actorOf(self), obj = self.get("obj");
  bool needed = obj.isTable() && obj.get("usesStock").toBool() && !stockFull(obj);
  if (!needed) return c.push(false);
  obj.set("restockActive", true);
  Value animation = actor.isTable() ? actor.get("restockAnimation") : Value();
  // Without an actor the animation is nil, so this test also guards the uses of the actor below.
  if (!animation.isNil()) {
    actor.set("direction", obj.get("workDirection"));
    Value frameTime = actor.get("restockFrameTime");
    // The frame time is handed over as it is, even when missing or negative; the step below then
    // fits it to the restock interval, provided the actor has frames.
    actor.callMethod("playAnimation", {animation, -1, frameTime, actor.get("restockWhenFinished")});
    // One cycle of the animation spans one restock interval.
    if ((!frameTime.isNumber() || frameTime.toNumber() < 0) && actor.get<double>("frameCount", 0) > 0)
      actor.callMethod("matchFrameTimeTo", {obj.get<double>("restockInterval", 0)});
  }
  return c.push(true);
}

// True ends the task. An object that vanishes midway counts as done, as otherwise the actor would
// wait for stock that can no longer arrive.
int restockUpdate(Call& c) {
  Value obj = c.value(1).get("obj");
  return c.push(!obj.isTable() || obj.rawget("__deleted").toBool() || stockFull(obj));
}

// Takes back the mark set by the start, so the object does not stay marked once the task has
// finished.
int restockFinish(Call& c) {
  Value obj = c.value(1).get("obj");
  if (obj.isTable()) obj.set("restockActive", false);
  return 0;
}

int restockWorkTarget(Call& c) { return c.push(pointOf(c.state(), c.value(1).get("restockPos"))); }

// --- the Ferris wheel --------------------------------------------------------------------------

int stopFerrisInit(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("StopFerrisTask", self, desc);
  setDefault(self, "target", "ferris");
  // The wheel found is stored apart from target, which keeps the given name for the start's
  // message.
  self.set("wheel", fromLevel(s, "getObject", self.get("target")));
  return 0;
}

int stopFerrisStart(Call& c) {
  Value self = c.value(1), wheel = self.get("wheel");
  if (!hasHook(wheel, "stopAtNearest")) {
    anomaly(c.state(), self, "no wheel named '" + self.get("target").toString() + "'");
    return c.push(false);
  }
  wheel.callMethod("stopAtNearest");
  // With wait set, the task runs on until the wheel stands still; without it, the task ends as
  // soon as the stop is requested.
  return c.push(self.get("wait").toBool());
}

int stopFerrisUpdate(Call& c) {
  Value wheel = c.value(1).get("wheel");
  // The wheel is at rest only at a speed of exactly 0. A wheel without the field counts as at
  // rest, and a missing wheel also ends the wait.
  return c.push(!wheel.isTable() || wheel.get<double>("rSpeed", 0) == 0);
}

// The wheel stands blocked with its first cart at the bottom.
int stopFerrisFinish(Call& c) {
  Value wheel = c.value(1).get("wheel");
  if (!wheel.isTable() || wheel.rawget("__deleted").toBool()) return 0;
  // Angle and target angle are reset together so that they agree, and the carts are placed
  // afterwards because the angle has just changed.
  wheel.set("r", 0);
  wheel.set("rTarget", 0);
  wheel.set("wheelState", "blocked");
  if (hasHook(wheel, "updateCartPositions")) wheel.callMethod("updateCartPositions");
  return 0;
}

const script::Method kLeaveStation[] = {{"start", leaveStationStart}};
const script::Method kPlaceCustomer[] = {{"start", placeCustomerStart}};
const script::Method kSit[] = {{"init", sitInit}, {"start", sitStart}};
const script::Method kStandUp[] = {{"start", standUpStart}};
const script::Method kBaseAnimation[] = {{"start", baseAnimationStart}};
const script::Method kPlayDefault[] = {{"start", playDefaultAnimationStart}};
const script::Method kStationaryWalk[] = {{"init", stationaryWalkInit}};
const script::Method kUpgradesWalk[] = {{"init", upgradesWalkInit}, {"finish", upgradesWalkFinish}};
const script::Method kResetWalkSpeed[] = {{"start", resetWalkSpeedStart}};
const script::Method kSetAppearance[] = {{"start", setAppearanceStart}};
const script::Method kRemoveAppearance[] = {{"start", removeAppearanceStart}};
const script::Method kIdle[] = {{"start", allowIdleAnimationsStart}};
const script::Method kRestock[] = {{"init", restockInit},
                                   {"start", restockStart},
                                   {"update", restockUpdate},
                                   {"finish", restockFinish},
                                   {"getWorkTarget", restockWorkTarget}};
// Skipping shares the finish, so a skipped stop leaves the wheel in the same blocked state as one
// that ran its course.
const script::Method kStopFerris[] = {{"init", stopFerrisInit},
                                      {"start", stopFerrisStart},
                                      {"update", stopFerrisUpdate},
                                      {"finish", stopFerrisFinish},
                                      {"skip", stopFerrisFinish}};

// The names must match those passed to superInit and baseStep above, which find the inherited step
// by class name. Both base classes have to exist before this runs.
void install(script::State& s) {
  s.deriveClass("LeaveStationTask", "ScriptTask").methods(kLeaveStation);
  s.deriveClass("PlaceCustomerTask", "ScriptTask").methods(kPlaceCustomer);
  s.deriveClass("SitTask", "ScriptTask").methods(kSit);
  s.deriveClass("StandUpTask", "ScriptTask").methods(kStandUp);
  s.deriveClass("BaseAnimationTask", "ScriptTask").methods(kBaseAnimation);
  s.deriveClass("PlayDefaultAnimationTask", "ScriptTask").methods(kPlayDefault);
  s.deriveClass("WalkToStationaryPositionTask", "WalkToTask").methods(kStationaryWalk);
  s.deriveClass("UpgradesWalkToTask", "WalkToTask").methods(kUpgradesWalk);
  s.deriveClass("ResetAnimationWalkSpeedTask", "ScriptTask").methods(kResetWalkSpeed);
  s.deriveClass("SetAppearanceTask", "ScriptTask").methods(kSetAppearance);
  s.deriveClass("RemoveAppearanceTask", "ScriptTask").methods(kRemoveAppearance);
  s.deriveClass("AllowIdleAnimationsTask", "ScriptTask").methods(kIdle);
  s.deriveClass("RestockTask", "ScriptTask").methods(kRestock);
  s.deriveClass("StopFerrisTask", "ScriptTask").methods(kStopFerris);
}

}  // namespace
}  // namespace mivella::game::tasks

MIVELLA_NATIVE_MODULE("script/ActorTasks", mivella::game::tasks::install);
