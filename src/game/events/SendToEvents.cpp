// The modules "script/events/SendToPositionEvent" and "script/events/SendToRollercoasterEvent":
// one story character rests, asks for attention after a while, and the heroine carries it to
// where it wants to go, again and again; every delivery is a step. The first kind takes it to a
// fixed place where it works for a while and walks back by itself; the second to a free cart of
// the roller coaster chosen by the player, where it rides alone and walks back after the stop.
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

// One set of functions serves both event classes, so each place where they differ asks this at run
// time. Any class name other than the roller coaster one takes the fixed-place branch.
bool isRoller(const Value& self) { return self.get("className").toString() == "SendToRollercoasterEvent"; }

// A position that is no table, or lacks the coordinate, counts as 0, so callers may pass a nil
// place without a check of their own.
double xOf(const Value& p) { return p.isTable() ? p.get<double>("x", 0) : 0; }
double yOf(const Value& p) { return p.isTable() ? p.get<double>("y", 0) : 0; }

// The base initialiser is called under the object's own class name, because this function is
// registered for both classes.
int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit(self.get("className").toString(), self, desc);
  // The 4 is repeated as the fallback in setupChallenge, getProgress and itemDone; change them
  // together.
  tasks::setDefault(self, "targetGoal", 4);
  tasks::setDefault(self, "restTime", 5000);
  tasks::setDefault(self, "attentionSound", "sound_prepare_popup:sound");
  tasks::setDefault(self, "pickupAppearance", "tray");
  tasks::setDefault(self, "workTime", 5000);
  tasks::setDefault(self, "workAnimation", "work");
  // An empty restPosition or workPosition reads as 0, 0. An empty targetCharacter is not a string,
  // so onStart hands it to createCharacter instead of looking up a name.
  for (const char* key : {"targetCharacter", "restPosition", "workPosition"})
    if (self.get(key).isNil()) self.set(key, s.newTable());
  // Copied only after the defaults are in place, so the timer has a value even when the
  // description gives no restTime. It does not run yet: onTick ignores the state "None".
  self.set("eventTimer", self.get("restTime"));
  self.set("currentGoal", 0);
  self.set("eventDone", false);
  self.set("eventState", "None");
  return 0;
}

int setupChallenge(Call& c) {
  events::setupStepsChallenge(c.state(), c.value(1).get<double>("targetGoal", 4));
  return 0;
}

// The share of deliveries made, capped at 1: one of four gives 0.25, five of four gives 1. A goal
// of 0 or less counts as complete, which also keeps the division from running with a zero divisor.
int getProgress(Call& c) {
  Value self = c.value(1);
  double goal = self.get<double>("targetGoal", 4), done = self.get<double>("currentGoal", 0);
  return c.push(goal <= 0 || done >= goal ? 1.0 : done / goal);
}

// Called by onWorkPositionReached for each delivery. The new count is stored before the level and
// the progress display are told, so a getProgress call made from them already includes this step.
int itemDone(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2);
  double done = self.get<double>("currentGoal", 0) + 1;
  self.set("currentGoal", done);
  self.callMethod("scoreItemDone", {item});
  callIf(events::level(s), "onEventStepDone", {self, item});
  self.callMethod("onProgress");
  s.protectedCall(s.classRecord("SpriteExt").get("playSample"), {Nil{}, "sound_event_item_complete"});
  // Equality, not "at least", so the win is reported on the delivery that reaches the goal and not
  // again on a later one. The eventDone flag then makes onTick stop offering the character.
  if (done == self.get<double>("targetGoal", 4)) {
    self.callMethod("eventWon");
    self.set("eventDone", true);
  }
  return 0;
}

// Only builds the task. The caller queues it, which lets it place the walk among other tasks of
// the same actor.
Value walkTo(State& s, const Value& actor, double x, double y) {
  Value walk = events::task(s, "WalkToTask", actor);
  walk.set("target", events::point(s, x, y));
  walk.set("playDefaultOnFinish", true);
  return walk;
}

// The callback is queued behind the walk, so the rest time starts on arrival and not when the
// character sets off.
void sendToRest(State& s, const Value& self, const Value& target) {
  Value rest = self.get("restPosition");
  target.callMethod("addTask", {walkTo(s, target, xOf(rest), yOf(rest))});
  target.callMethod("addTask", {events::callTask(s, target, self, "onRestPositionReached")});
}

// Closures that pass the clicked object on to the event's handler of that name.
const char kBindKey = 0;
// The method name is looked up at each click, not when the closure is made. The event goes in
// first and the clicked object second, which is why the click handlers read the event as value 1
// and the object as value 2.
Value handlerFor(State& s, const Value& self, const char* method) {
  Value bind = s.runOnce(
      &kBindKey, "return function(event, name) return function(obj) return event[name](event, obj) end end",
      "=script/events/SendToPositionEvent");
  return bind.call({self, method}).value();
}

// The cart handlers of the roller-coaster kind: each cart keeps the one it had.
int nothing(Call&) { return 0; }
void takeOverCarts(State& s, const Value& self) {
  Value coaster = self.get("coaster");
  if (!coaster.isTable()) return;
  for (const Value& cart : coaster.get("carts").items()) {
    // Read before onClick is overwritten. Taken afterwards, it would be the event's own handler,
    // and a click that rollerCartOnClick passes on would come straight back to it.
    Value old = cart.get("onClick");
    // A cart without a handler gets an empty function, so the field holds something callable
    // either way.
    cart.set("rollerOld_onClick", old.isFunction() ? old : s.function(nothing));
    cart.set("onClick", handlerFor(s, self, "rollerCart_onClick"));
  }
}

// The target's group is the event's own: it rides like a guest, but the engine never places it,
// orders for it or sends it to pay; the coaster tells it when it has stopped.
const char kGroupKey = 0;
// The group's setState only stores the name and does not trigger onStateEnter, so
// onWorkPositionReached calls that itself. Entering "WalkingToTable" needs group.table, set by
// rollerCartOnClick: the cart then gets this group, which makes cartTaken true, the character is
// placed on chair 1 and the state moves on to "WaitingForRide". Any other state, or a missing
// cart, leaves everything as it is.
Value eventGroup(State& s, const Value& self, const Value& target) {
  Value make = s.runOnce(&kGroupKey, R"(
    return function(event, target)
      local group = { customers = { target }, main = target, place = "roller", state = "None",
        name = "event_group1", isBlockingForShiftFinish = false, moodDropEnabled = false,
        tablePlace = "roller", mood = 3 }
      function group:resolveHandler() end
      function group:setState(state) self.state = state end
      -- Sent to its cart: the rider sits down there and waits for the ride.
      function group:onStateEnter(state)
        local cart = self.table
        if state ~= "WalkingToTable" or not cart then return end
        cart.group = self
        local chair = cart:getChair(1)
        if chair then chair:place(target) end
        self.state = "WaitingForRide"
      end
      function group:onRollercoasterStopped(coaster) return event:onRollercoasterStopped(self, coaster) end
      target.group = group
      return group
    end)",
                         "=script/events/SendToRollercoasterEvent");
  // The script is kept under its key, but the maker it returns is called for each event, so each
  // event has its own group.
  return make.call({self, target}).value();
}

const char kFinishKey = 0;
// The level's check is replaced by a walk over the game layer. A customer node that is not deleted
// holds the shift open, except the one named "liesl", which would otherwise keep it from ending by
// resting there. Without a game layer the loop does not run and the answer is true.
void replaceFinishCheck(State& s, const Value& level) {
  s.runOnce(&kFinishKey, R"(
    return function(level)
      level.finishShiftCheck = function(self)
        local layer = self.gameLayer
        local node = layer and layer:getNext(layer) or nil
        while node do
          if node.isCustomerClass and node.name ~= "liesl" and not node.__deleted then return false end
          node = node:getNext(layer)
        end
        return true
      end
    end)",
            "=script/events/SendToRollercoasterEvent")
      .call({level});
}

// The coaster is settled first, then the character, then the walk to the rest place. The group and
// the changed finish check come last and belong to the roller coaster kind alone.
int onStart(Call& c) {
  State& s = c.state();
  Value self = c.value(1), level = events::level(s);
  events::base(s, "onStart", self);
  if (isRoller(self)) {
    Value coaster = callIf(level, "getObject", {self.get("rollerCoaster")}).value();
    if (!coaster.isTable())
      events::badInput(s, self, "rollerCoaster",
                       "no object is named '" + self.get("rollerCoaster").toString() + "'; nobody rides");
    // Stored as nil when not found. The cart helpers test for a table, so coasterStopped then
    // answers false and no cart can be chosen.
    self.set("coaster", coaster.isTable() ? coaster : Value());
    takeOverCarts(s, self);
  }
  // A string names an actor to look up; anything else is taken as the description of a character
  // to create.
  Value given = self.get("targetCharacter"), target;
  if (given.isString())
    target = callIf(level, "resolveActor", {given}).value();
  else
    target = callIf(level, "createCharacter", {given}).value();
  // A targetCharacterDesc that resolves to an actor wins over targetCharacter. One that does not
  // resolve leaves the first choice standing.
  Value desc = self.get("targetCharacterDesc");
  if (!desc.isNil()) {
    Value resolved = callIf(level, "resolveActor", {desc}).value();
    if (resolved.isTable()) target = resolved;
  }
  // With no target stored, onTick returns early and the click handlers find nobody to carry, so
  // the event stays idle.
  if (!target.isTable()) {
    events::badInput(s, self, "targetCharacter", "names no character; nobody is carried");
    return 0;
  }
  self.set("target", target);
  target.set("onClick", handlerFor(s, self, "targetCharacter_onClick"));
  target.set("isEventCharacter", true);
  // Clicks stay off until onTick has counted the rest time down and shows the attention icon.
  target.set("clickable", false);
  sendToRest(s, self, target);
  if (!isRoller(self)) return 0;
  target.set("needsToExitForLevelEnd", false);
  Value group = eventGroup(s, self, target);
  group.callMethod("resolveHandler");
  // Must be stored before a cart can be chosen: rollerCartOnClick writes the cart into it and
  // onWorkPositionReached drives its state.
  self.set("group", group);
  replaceFinishCheck(s, level);
  return 0;
}

// Refills the timer as well as changing the state, because after a spell of work the timer stands
// at or below zero and onTick would not fire from there.
int onRestPositionReached(Call& c) {
  Value self = c.value(1);
  self.set("eventState", "Resting");
  self.set("eventTimer", self.get("restTime"));
  return 0;
}

// Compares identity, not content, so another character with equal fields is not taken for the
// target.
bool isTarget(State& s, const Value& self, const Value& who) {
  return who.isTable() && s.rawEquals(who, self.get("target"));
}

// The heroine walks to the resting character, picks it up and carries it to `to`.
void fetch(State& s, const Value& self, double toX, double toY) {
  // The whole trip is queued at once on the heroine: walk to the rest place, pause, pick up,
  // change her look, walk to the destination, set down. The two callbacks move the event's state
  // on, so their places in the queue decide when the character vanishes and reappears.
  Value hero = s.global("hero"), rest = self.get("restPosition");
  if (!hero.isTable()) return;
  hero.callMethod("addTask", {walkTo(s, hero, xOf(rest), yOf(rest) - 2)});
  Value pause = events::task(s, "Task", hero);
  pause.set("duration", 500);
  pause.set("wait", true);
  hero.callMethod("addTask", {pause});
  hero.callMethod("addTask", {events::callTask(s, hero, self, "onHeroPickup")});
  Value look = events::task(s, "SetAppearanceTask", hero);
  // onWorkPositionReached removes the look by this same id, so the two strings must agree.
  look.set("id", "eventAppearance");
  look.set("value", self.get("pickupAppearance"));
  hero.callMethod("addTask", {look});
  hero.callMethod("addTask", {walkTo(s, hero, toX, toY)});
  hero.callMethod("addTask", {events::callTask(s, hero, self, "onWorkPositionReached")});
}

void unhighlightCarts(const Value& self) {
  Value coaster = self.get("coaster");
  if (!coaster.isTable()) return;
  for (const Value& cart : coaster.get("carts").items()) cart.set("selected", false);
}

// A missing coaster counts as not stopped, which keeps the choice of carts closed.
bool coasterStopped(const Value& self) {
  Value coaster = self.get("coaster");
  return coaster.isTable() && coaster.get("isStopped").toBool();
}

// A group marked deleted no longer holds its cart. The mark is read raw, so only the group's own
// field counts and not one inherited from its class.
bool cartTaken(const Value& cart) {
  Value g = cart.get("group");
  return g.isTable() && !g.rawget("__deleted").toBool();
}

// For the fixed place one click starts the trip. For the coaster the click toggles the selection,
// and free carts are marked if the coaster stands still; a second click takes the choice back, and
// the trip starts with the click on a cart.
int targetCharacterOnClick(Call& c) {
  State& s = c.state();
  Value self = c.value(1), who = c.value(2), target = self.get("target");
  if (!isTarget(s, self, who)) return 0;
  if (isRoller(self)) {
    bool selected = !target.get("selected").toBool();
    target.set("selected", selected);
    if (!selected) {
      unhighlightCarts(self);
    } else if (coasterStopped(self)) {
      for (const Value& cart : self.get("coaster").get("carts").items())
        if (!cartTaken(cart)) cart.set("selected", true);
    }
    return 0;
  }
  // Switched off at once, so a second click cannot queue the trip twice. onTick turns it on again
  // after the next rest.
  target.set("clickable", false);
  self.set("eventState", "Pickup");
  target.callMethod("addTask", {events::task(s, "RemoveOverheadTask", target)});
  Value work = self.get("workPosition");
  fetch(s, self, xOf(work), yOf(work) - 2);
  return 0;
}

int rollerCartOnClick(Call& c) {
  State& s = c.state();
  Value self = c.value(1), cart = c.value(2), target = self.get("target");
  // The event takes the click only for a selected character, a free cart and a standing coaster.
  // Otherwise the cart's former handler gets it, and its result is passed back.
  if (!target.isTable() || !target.get("selected").toBool() || cartTaken(cart) || !coasterStopped(self)) {
    Value old = cart.get("rollerOld_onClick");
    if (old.isFunction()) return c.push(old.call({cart}).value());
    return 0;
  }
  target.set("clickable", false);
  self.set("eventState", "Pickup");
  // Deselecting closes the condition above, so a click on another cart during the trip goes to
  // that cart's former handler.
  target.set("selected", false);
  callIf(target, "removeOverhead");
  unhighlightCarts(self);
  // Needed before the heroine arrives, as the group's onStateEnter does nothing without its table.
  // The second copy in self.cart gives onHeroPickup the place to move the character to.
  self.get("group").set("table", cart);
  self.set("cart", cart);
  Value at = cart.get("workPos");
  fetch(s, self, xOf(at), yOf(at));
  return 0;
}

int onHeroPickup(Call& c) {
  State& s = c.state();
  Value self = c.value(1), target = self.get("target");
  if (!target.isTable()) return 0;
  if (isRoller(self)) {
    // The rider is hidden directly and moved to the cart's work place at once, so it is already
    // there when shown again. The other kind is hidden through the character's own queue and moved
    // on arrival.
    callIf(target, "setVisible", {false});
    target.set("visible", false);
    Value at = self.get("cart").isTable() ? self.get("cart").get("workPos") : Value();
    target.set("x", xOf(at));
    target.set("y", yOf(at));
  } else {
    Value hide = events::task(s, "VisibleTask", target);
    hide.set("visible", false);
    target.callMethod("addTask", {hide});
  }
  self.set("eventState", "Bring");
  return 0;
}

int onWorkPositionReached(Call& c) {
  State& s = c.state();
  Value self = c.value(1), target = self.get("target"), hero = s.global("hero");
  // Done before the target is checked, so the heroine loses the carrying look even when there is
  // nobody to set down.
  Value off = events::task(s, "RemoveAppearanceTask", hero);
  off.set("id", "eventAppearance");
  if (hero.isTable()) hero.callMethod("addTask", {off});
  if (!target.isTable()) return 0;
  if (isRoller(self)) {
    callIf(target, "setVisible", {true});
    target.set("visible", true);
    Value group = self.get("group");
    group.set("state", "WalkingToTable");
    group.callMethod("onStateEnter", {"WalkingToTable"});
  } else {
    Value work = self.get("workPosition");
    // Moved while still hidden; the task queued next makes the character visible at the work
    // place.
    target.set("x", xOf(work));
    target.set("y", yOf(work));
    Value show = events::task(s, "VisibleTask", target);
    show.set("visible", true);
    target.callMethod("addTask", {show});
    Value play = events::task(s, "PlayAnimationTask", target);
    play.set("animation", self.get("workAnimation"));
    play.set("cycles", -1);
    target.callMethod("addTask", {play});
    // Only the fixed-place kind gets a work timer. A rider has none and waits for
    // onRollercoasterStopped.
    self.set("eventTimer", self.get("workTime"));
  }
  self.set("eventState", "Working");
  // The step counts on arrival, before the work or the ride is over. No level object stands for
  // it, so the item is an empty table.
  self.callMethod("itemDone", {s.newTable()});
  return 0;
}

// Reached through the group's function of the same name. The rider leaves its seat before the walk
// is queued. Unlike the other kind it counts as resting at once, so the rest time already runs
// during the walk back.
int onRollercoasterStopped(Call& c) {
  State& s = c.state();
  Value self = c.value(1), group = c.value(2), target = self.get("target");
  if (!target.isTable()) return 0;
  Value chair = target.get("station");
  callIf(chair, "standUp");
  Value rest = self.get("restPosition");
  target.callMethod("addTask", {walkTo(s, target, xOf(rest), yOf(rest))});
  self.set("eventState", "Resting");
  self.set("eventTimer", self.get("restTime"));
  // Clears the last ride's cart, leaving the same group ready for the next one.
  group.set("table", Value());
  group.set("state", "None");
  return 0;
}

int onTick(Call& c) {
  State& s = c.state();
  Value self = c.value(1), target = self.get("target");
  double ms = c.number(2, 0);
  if (!self.get("started").toBool() || !target.isTable()) return 0;
  std::string state = self.get("eventState").toString();
  // Time runs while the character rests, and for the fixed place also while it works. In the other
  // states the timer stands still.
  if (state != "Resting" && !(state == "Working" && !isRoller(self))) return 0;
  double before = self.get<double>("eventTimer", 0), left = before - ms;
  self.set("eventTimer", left);
  // Fires once, on the frame that crosses zero: 10 left and a frame of 16 gives -6 and goes on;
  // the next frame starts from -6 and returns here.
  if (left > 0 || before <= 0) return 0;
  if (state == "Resting") {
    // After the goal is reached the character stays at rest and is not made clickable, so no
    // further delivery can start.
    if (self.get("eventDone").toBool()) return 0;
    target.set("clickable", true);
    Value icon = events::task(s, "OverheadTask", target);
    icon.set("image", self.get("attentionIcon"));
    icon.set("soundId", self.get("attentionSound"));
    target.callMethod("addTask", {icon});
    return 0;
  }
  sendToRest(s, self, target);
  // "Walking" is not a counted state, so the timer waits until onRestPositionReached refills it.
  self.set("eventState", "Walking");
  return 0;
}

// The names on the left are looked up as strings by the queued callbacks and by handlerFor, so
// renaming one means changing those strings too.
const script::Method kMethods[] = {{"init", init},
                                   {"setupChallenge", setupChallenge},
                                   {"getProgress", getProgress},
                                   {"itemDone", itemDone},
                                   {"onStart", onStart},
                                   {"onTick", onTick},
                                   {"onRestPositionReached", onRestPositionReached},
                                   {"targetCharacter_onClick", targetCharacterOnClick},
                                   {"onHeroPickup", onHeroPickup},
                                   {"onWorkPositionReached", onWorkPositionReached}};

// Marks the free carts as a click on the character does, but without asking whether the coaster
// has stopped or the character is selected.
int highlightAvailableCarts(Call& c) {
  Value self = c.value(1);
  Value coaster = self.get("coaster");
  for (const Value& cart : coaster.isTable() ? coaster.get("carts").items() : std::vector<Value>{})
    if (!cartTaken(cart)) cart.set("selected", true);
  return 0;
}
int unHighlightCarts(Call& c) {
  unhighlightCarts(c.value(1));
  return 0;
}

const script::Method kRollerMethods[] = {{"rollerCart_onClick", rollerCartOnClick},
                                         {"highlightAvailableCarts", highlightAvailableCarts},
                                         {"unHighlightCarts", unHighlightCarts},
                                         {"onRollercoasterStopped", onRollercoasterStopped}};

void installPosition(State& s) {
  s.dofile("script/events/Event");
  s.setGlobal("SendToPositionEvent",
              s.deriveClass("SendToPositionEvent", "Event").methods(kMethods).record());
}

// Takes the shared methods first and adds the cart handlers, so a change to a shared function
// reaches both classes.
void installRoller(State& s) {
  s.dofile("script/events/Event");
  s.setGlobal(
      "SendToRollercoasterEvent",
      s.deriveClass("SendToRollercoasterEvent", "Event").methods(kMethods).methods(kRollerMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/events/SendToPositionEvent", mivella::game::installPosition);
MIVELLA_NATIVE_MODULE("script/events/SendToRollercoasterEvent", mivella::game::installRoller);
