// The module "script/events/PackageDeliveryEvent": a delivery character brings packages at
// intervals and waits a while; clicked in time, the heroine walks over, takes the package,
// carries it to its storage and comes back. A package not taken in time goes away again.
#include <cmath>
#include <string>

#include "game/events/Event.h"
#include "game/objects/ObjectBase.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using namespace objects;
using events::callTask;
using events::isNode;
using events::task;
using script::Arg;
using script::Call;
using script::Nil;
using script::State;
using script::Value;

Value eventOf(State& s) { return s.global("event"); }
double random(State& s, double low, double high) { return s.randomBetween(low, high); }
// Floored remainder: for a positive m the result lies in 0 up to but not including m, also for
// negative v. mod(7, 3) is 1 and mod(-1, 3) is 2. A zero m gives 0 instead of a division by zero,
// so callers can add 1 and use the result as a list index.
double mod(double v, double m) { return m == 0 ? 0 : v - std::floor(v / m) * m; }

// A list from a list or a single value; extra appended when given.
Value listOf(State& s, const Value& v, const Value& extra) {
  Value out = s.newTable();
  // A table that is a node or has traits is one value, not a list of values. With v as {a, b} and
  // extra c the result is {a, b, c}; with v nil it is {c}; with both nil it is an empty list. The
  // result is a new table, so the caller's list is not changed.
  if (v.isTable() && !isNode(v) && v.get("traits").isNil())
    for (const Value& e : v.items()) out.set(double(out.length() + 1), e);
  else if (!v.isNil())
    out.set(1, v);
  if (extra.isTable())
    for (const Value& e : extra.items()) out.set(double(out.length() + 1), e);
  else if (!extra.isNil())
    out.set(double(out.length() + 1), extra);
  return out;
}

// Only queues the walk: the actor sets off once the tasks queued before it are through. The code
// that follows a call therefore runs before the actor has moved, and anything that must wait for
// the arrival has to be queued as well.
void walkTo(State& s, const Value& actor, const Value& target, bool playDefault,
            const Arg& direction = Nil{}) {
  Value walk = task(s, "WalkToTask", actor);
  walk.set("target", target);
  walk.set("playDefaultOnFinish", playDefault);
  walk.set("directionOnFinish", direction);
  actor.callMethod("addTask", {walk});
}

void face(State& s, const Value& actor, const Arg& direction) {
  Value set = task(s, "SetTask", actor);
  set.set("direction", direction);
  actor.callMethod("addTask", {set});
}

void queue(const Value& actor, const Value& t) { actor.callMethod("addTask", {t}); }

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("PackageDeliveryEvent", self, desc);
  // Checked after the base init, because the values are read from the event itself. The three
  // times have no default, so a missing one stops the setup with an error that names the key.
  for (const char* key : {"deliveryWaitTime", "timeBetweenDeliveriesMin", "timeBetweenDeliveriesMax"})
    if (!self.get(key).isNumber())
      script::raise(std::string(key) + ": missing; it must be a number of milliseconds");
  // Each count stands in for the other; with neither there is no goal to play for.
  Value needed = self.get("numDeliveriesNeeded"), total = self.get("numDeliveriesInTotal");
  if (!needed.isNumber() && !total.isNumber())
    script::raise("numDeliveriesNeeded: missing, and no numDeliveriesInTotal stands in for it");
  // With 5 needed and no total, both become 5; with only a total of 8, both become 8. The locals
  // were read before either set, so the order of these two lines does not matter.
  self.set("numDeliveriesNeeded", needed.isNumber() ? needed : total);
  self.set("numDeliveriesInTotal", total.isNumber() ? total : needed);
  // Has to follow the line that settles numDeliveriesNeeded, since it copies that value as its
  // default.
  tasks::setDefault(self, "numDeliveryAppearances", self.get("numDeliveriesNeeded"));
  tasks::setDefault(self, "deliveryCharacterWalks", true);
  if (!self.get("deliveryCharacterWorkPosOffset").isTable())
    self.set("deliveryCharacterWorkPosOffset", events::point(s, 0, 0));
  // An empty table stands for "no position", so later code can read x and y without testing for
  // nil first.
  for (const char* key : {"deliveryStartPosition", "deliveryPosition"})
    if (!self.get(key).isTable()) self.set(key, s.newTable());
  tasks::setDefault(self, "deliveryDirection", "down");
  tasks::setDefault(self, "deliverySound", "sound_prepare_popup:sound");
  tasks::setDefault(self, "deliveryAnimation", "work");
  tasks::setDefault(self, "deliveryAnimationDirection", "up");
  tasks::setDefault(self, "deliveryTaskDuration", 500);
  tasks::setDefault(self, "deliveryTaskCycles", 1);
  tasks::setDefault(self, "deliveryFrameTime", 100);
  tasks::setDefault(self, "deliveryWhenFinished", "default");
  tasks::setDefault(self, "deliveryWhenFinishedDirection", "down");
  tasks::setDefault(self, "matchOfferedPackagesToProgress", true);
  tasks::setDefault(self, "walkToHeroPositionWhenDone", false);
  // The singular setting is appended to the plural one, so the rest of the code deals with one
  // list, which may be empty.
  self.set("deliveryIcons", listOf(s, self.get("deliveryIcons"), self.get("deliveryIcon")));
  self.set("deliveryEmotions", listOf(s, self.get("deliveryEmotions"), self.get("deliveryEmotion")));
  // A given first delay is used as it is; otherwise the first wait is drawn from the same range as
  // the later ones.
  double first = self.get("timeBeforeFirstDelivery").isNumber()
                     ? self.get<double>("timeBeforeFirstDelivery", 0)
                     : random(s, self.get<double>("timeBetweenDeliveriesMin", 0),
                              self.get<double>("timeBetweenDeliveriesMax", 0));
  self.set("nextDeliveryTimer", first);
  self.set("eventState", "none");
  // The total minus this value is the number of finished trips, from which the character and, in
  // one mode, the appearance are chosen. It goes down in returnFromDelivery, whether or not the
  // package was taken.
  self.set("numDeliveriesLeft", self.get("numDeliveriesInTotal"));
  self.set("numDeliveriesRoundTripCounter", 0);
  self.set("numDeliveriesAccepted", 0);
  self.set("numDeliveriesAcceptedThisRound", 0);
  return 0;
}

int onInitialized(Call& c) {
  events::base(c.state(), "onInitialized", c.value(1));
  return 0;
}

int setupChallenge(Call& c) {
  // The challenge is told of at least one delivery, even when the needed count is zero or
  // negative.
  events::tellChallenge(c.state(), "setupEventChallenge",
                        {std::max(1.0, c.value(1).get<double>("numDeliveriesNeeded", 1)), true});
  return 0;
}

// Does nothing for the empty table that init puts in for a missing position, so the character then
// stays where it is.
void place(const Value& character, const Value& at) {
  if (at.isTable() && at.get("x").isNumber()) {
    character.set("x", at.get("x"));
    character.set("y", at.get("y"));
  }
}

// Builds the list deliveryCharacters from the forms the settings allow: a list, the name of an
// actor, a separate deliveryCharacterDesc, or one description. The later steps work on that list
// and getDeliveryCharacter picks from it, so it must be complete before the loop that prepares the
// characters.
int onStart(Call& c) {
  State& s = c.state();
  Value self = c.value(1), l = events::level(s);
  events::base(s, "onStart", self);
  Value characters = self.get("deliveryCharacters");
  if (!characters.isTable()) characters = s.newTable();
  auto add = [&](const Value& ch, bool marked) {
    if (!ch.isTable()) return;
    if (marked) ch.set("isEventCharacter", true);
    characters.set(double(characters.length() + 1), ch);
  };
  Value start = self.get("deliveryStartPosition"), given = self.get("deliveryCharacter");
  // A plain table is first read as a list. A string entry names an actor to resolve, and another
  // entry describes a character to create. Only those described by a table are moved to the start
  // position; named ones keep their place.
  if (given.isTable() && !isNode(given) && given.get("traits").isNil()) {
    for (const Value& entry : given.items()) {
      Value ch = entry.isString() ? callIf(l, "resolveActor", {entry}).value()
                                  : callIf(l, "createCharacter", {entry}).value();
      if (entry.isTable()) place(ch, start);
      add(ch, false);
    }
  } else if (given.isString()) {
    Value ch = callIf(l, "resolveActor", {given}).value();
    if (isNode(ch)) {
      self.set("deliveryCharacter", ch);
      place(ch, start);
      add(ch, true);
    }
  }
  if (!self.get("deliveryCharacterDesc").isNil()) {
    Value ch = callIf(l, "resolveActor", {self.get("deliveryCharacterDesc")}).value();
    if (isNode(ch)) {
      self.set("deliveryCharacter", ch);
      place(ch, start);
      add(ch, true);
    }
  }
  // Reached with an empty list only: the table gave no usable entries, so it is tried as the
  // description of a single character. Testing the length keeps a real list from being created a
  // second time as one character.
  if (characters.length() == 0 && given.isTable() && !isNode(given)) {
    Value ch = callIf(l, "createCharacter", {given}).value();
    if (isNode(ch)) self.set("deliveryCharacter", ch);
    add(ch, true);
  }
  self.set("deliveryCharacters", characters);
  if (characters.length() == 0)
    events::badInput(s, self, "deliveryCharacter", "names no character; no package will come");
  for (const Value& ch : characters.items()) {
    ch.set("onClick", self.get("deliveryCharacter_onClick"));
    // The offset table from the event is used for each character that has no workPos of its own.
    if (!ch.get("workPos").isTable()) ch.set("workPos", self.get("deliveryCharacterWorkPosOffset"));
    if (!ch.get("walkSpeed").isNumber()) ch.set("walkSpeed", 600);
    ch.set("playIdleAnimations", false);
    // Clicks stay off until onDeliveryArrived turns them on, so a character cannot be clicked
    // while waiting for its trip or walking.
    ch.set("clickable", false);
  }
  Value current = self.callMethod("getDeliveryCharacter").value();
  // The first character is given its package look before the first wait begins, so it already
  // carries it when it sets off.
  if (isNode(current)) self.callMethod("carryDelivery", {current, true});
  self.set("eventState", "waitForNextDelivery");
  return 0;
}

// Characters take turns by finished trips. With 2 characters, a total of 5 and 2 left, 3 trips are
// finished, mod(3, 2) is 1, and the second character is next. The answer changes as soon as
// returnFromDelivery lowers numDeliveriesLeft, so code that needs the character of the current
// trip after that must hold on to it.
int getDeliveryCharacter(Call& c) {
  Value self = c.value(1), list = self.get("deliveryCharacters");
  double n = list.isTable() ? double(list.length()) : 0;
  if (n == 0) return c.push(self.get("deliveryCharacter"));
  double trip = self.get<double>("numDeliveriesInTotal", 0) - self.get<double>("numDeliveriesLeft", 0);
  return c.push(list.get(mod(trip, n) + 1));
}

// Gives an index from 1 up to numDeliveryAppearances. When matching progress it counts accepted
// packages, so a missed one is offered again with the same look; otherwise it counts trips and
// moves on regardless. With 3 kinds and a count of 4, mod gives 1 and the index is 2.
int getDeliveryAppearanceIdx(Call& c) {
  Value self = c.value(1);
  double kinds = self.get<double>("numDeliveryAppearances", 1);
  double count = self.get("matchOfferedPackagesToProgress").toBool()
                     ? self.get<double>("numDeliveriesAcceptedThisRound", 0)
                     : self.get<double>("numDeliveriesInTotal", 0) - self.get<double>("numDeliveriesLeft", 0);
  return c.push(mod(count, kinds) + 1);
}

// An empty list gives nil, which callers take as nothing to show, and a single entry serves all
// deliveries. A longer list is indexed by the appearance, so it needs an entry for each index up
// to numDeliveryAppearances.
Value oneOf(const Value& self, const Value& list) {
  if (!list.isTable() || list.length() == 0) return Value();
  if (list.length() == 1) return list.get(1.0);
  return list.get(self.callMethod("getDeliveryAppearanceIdx").number(1));
}

// Puts the package look on a character or takes it off, for the delivery character and the heroine
// alike. It only queues tasks, so the change shows at that point of the actor's chain and not at
// the moment of the call.
int carryDelivery(Call& c) {
  State& s = c.state();
  Value self = c.value(1), ch = c.value(2);
  bool carry = c.boolean(3);
  if (!isNode(ch)) return 0;
  Value look = self.get("deliveryAppearance");
  // A table holds the appearance id and its value as its first two entries; a single value serves
  // as both. Removal needs just the id.
  Value id = look.isTable() ? look.get(1.0) : look, value = look.isTable() ? look.get(2.0) : look;
  Value emotions = self.get("deliveryEmotions");
  if (carry) {
    if (!id.isNil()) {
      Value t = task(s, "SetAppearanceTask", ch);
      t.set("appearanceId", id);
      t.set("appearanceValue", value);
      queue(ch, t);
    }
    Value emotion = oneOf(self, emotions);
    if (!emotion.isNil()) {
      Value t = task(s, "EmotionTask", ch);
      t.set("emotion", emotion);
      queue(ch, t);
    }
  } else {
    if (!id.isNil()) {
      Value t = task(s, "RemoveAppearanceTask", ch);
      t.set("appearanceId", id);
      queue(ch, t);
    }
    // The task carries no emotion here, as the counterpart of the one queued when carrying;
    // without configured emotions there is nothing to undo.
    if (emotions.isTable() && emotions.length() > 0) queue(ch, task(s, "EmotionTask", ch));
  }
  return 0;
}

void beginTrip(State& s, const Value& self) {
  // Leaving "waitForNextDelivery" at once stops the countdown in onTick, which would otherwise
  // start another trip on the next frame.
  self.set("eventState", "makingDelivery");
  double trip = self.get<double>("numDeliveriesRoundTripCounter", 0) + 1;
  self.set("numDeliveriesRoundTripCounter", trip);
  // The accepted count is frozen for the trip. A click raises numDeliveriesAccepted before the
  // heroine's look is queued, and without this copy she would carry the next package's appearance
  // instead of the one on offer.
  self.set("numDeliveriesAcceptedThisRound", self.get("numDeliveriesAccepted"));
  Value ch = self.callMethod("getDeliveryCharacter").value();
  if (!isNode(ch)) return;
  self.callMethod("carryDelivery", {ch, true});
  Value looks = self.get("deliveryAppearances");
  if (looks.isTable() && looks.length() > 0) {
    // trip starts at 1, so 1 is taken off before wrapping: with 3 looks, trip 4 gives mod(3, 3) +
    // 1 = 1, the first look again. An entry of false removes the appearance, true sets it without
    // a value, and any other entry is the value.
    Value look = looks.get(mod(trip - 1, double(looks.length())) + 1);
    Value t = task(s, look.isBoolean() && !look.toBool() ? "RemoveAppearanceTask" : "SetAppearanceTask", ch);
    t.set("appearanceId", "deliver_appearance");
    if (!look.isBoolean()) t.set("appearanceValue", look);
    queue(ch, t);
    // Takes off the mood that returnFromDelivery may have put on at the end of an earlier trip.
    Value gone = task(s, "RemoveAppearanceTask", ch);
    gone.set("appearanceId", "deliver_delivered");
    queue(ch, gone);
  }
  if (self.get("deliveryCharacterWalks").toBool()) walkTo(s, ch, self.get("deliveryPosition"), true);
  face(s, ch, self.get("deliveryDirection"));
  Value icon = oneOf(self, self.get("deliveryIcons"));
  if (!icon.isNil()) {
    Value t = task(s, "OverheadTask", ch);
    t.set("image", icon);
    t.set("soundId", self.get("deliverySound"));
    t.set("frameTime", self.get("deliveryIconFrameTime"));
    queue(ch, t);
  }
  // Queued last, so the wait for pickup starts only after the walk, the turn and the icon.
  queue(ch, callTask(s, ch, self, "onDeliveryArrived", ch));
}

int onDeliveryArrived(Call& c) {
  State& s = c.state();
  Value self = c.value(1), ch = c.value(2);
  // The event may have been completed while the character was walking; the pickup phase is then
  // not started.
  if (self.get("completed").toBool()) return 0;
  ch.callMethod("playSample", {"event_person_ask_for_attention:sound"});
  // The timer is filled before the state changes, since onTick counts it down in this state and a
  // stale value would end the wait early.
  self.set("pickupTimer", self.get<double>("deliveryWaitTime", 0));
  self.set("eventState", "waitingForPickup");
  if (ch.get("soundId").isString()) {
    Value sprite = s.classRecord("SpriteExt");
    // A protected call, so an error from the sound does not keep the character from becoming
    // clickable.
    s.protectedCall(sprite.get("playSample"), {Nil{}, ch.get("soundId")});
  }
  ch.set("clickable", true);
  if (self.get("showHintOnStart").toBool()) {
    // Cleared before the hint is shown, so later arrivals do not repeat it.
    self.set("showHintOnStart", false);
    self.callMethod("showHint", {self.get("hintObject").isNil() ? ch : self.get("hintObject")});
  }
  // Without a pickup position the heroine goes to the delivery position, read as x and y or as the
  // first two entries, with 0 for what is missing. The point is stored, so it is worked out once
  // and reused for later trips.
  if (!self.get("pickupPosition").isTable()) {
    Value at = self.get("deliveryPosition");
    self.set("pickupPosition", events::point(s, at.get("x").toNumber(at.get(1.0).toNumber(0)),
                                             at.get("y").toNumber(at.get(2.0).toNumber(0))));
  }
  callIf(self, "onWaitingForPickup", {ch});
  return 0;
}

int beginDeliveryTrip(Call& c) {
  beginTrip(c.state(), c.value(1));
  return 0;
}

// Every frame: compiled script, as it only counts down the state's timer.
const char kTickKey = 0;
// The address of kTickKey identifies the script to runOnce; its content does not matter. Only the
// two waiting states count down, and reaching zero calls a method that moves on to another state,
// so a timer fires once. In the timeout branch the character is looked up before
// returnFromDelivery changes whose turn it is.
Value onTick(State& s) {
  return s.runOnce(&kTickKey, R"(
    return function(self, ms)
      if not self.started or self.completed then return end
      local state = self.eventState
      if state == "waitForNextDelivery" then
        local left = (self.nextDeliveryTimer or 0) - ms
        self.nextDeliveryTimer = left
        if left <= 0 then self:beginDeliveryTrip() end
      elseif state == "waitingForPickup" then
        local left = (self.pickupTimer or 0) - ms
        self.pickupTimer = left
        if left <= 0 then
          self:hideHintArrow()
          self:returnFromDelivery(self:getDeliveryCharacter(), false)
        end
      end
    end)",
                   "=script/events/PackageDeliveryEvent");
}

bool isDeliveryCharacter(State& s, const Value& event, const Value& ch) {
  // Compared by identity, so a different character with equal fields does not match.
  for (const Value& other : event.get("deliveryCharacters").items())
    if (s.rawEquals(other, ch)) return true;
  return false;
}

// The one named storage object comes first; if it cannot be found, storageObjects is indexed by
// the accepted count. The click handler raises that count before asking, so the first package uses
// entry 1. With no object found nothing is returned, and the click handler falls back to
// storagePosition.
int getStorageObject(Call& c) {
  State& s = c.state();
  Value self = c.value(1), l = events::level(s);
  Value named = self.get("storageObject");
  Value obj = named.isString() ? callIf(l, "getSpriteExt", {named}).value() : Value();
  if (!isNode(obj) && self.get("storageObjects").isTable()) {
    Value name = self.get("storageObjects").get(self.get<double>("numDeliveriesAccepted", 0));
    obj = name.isString() ? callIf(l, "getSpriteExt", {name}).value() : Value();
  }
  return isNode(obj) ? c.push(obj) : 0;
}

// The heroine's chain from the click on: fetch, store, come back, and the count at the end.
int deliveryCharacterOnClick(Call& c) {
  State& s = c.state();
  Value ch = c.value(1), self = eventOf(s), hero = s.global("hero");
  if (!self.isTable() || !isDeliveryCharacter(s, self, ch)) return 0;
  // The click is still reported as handled when no package is waiting, which covers a second click
  // on the same delivery.
  if (self.get("eventState").toString() != "waitingForPickup" || !isNode(hero)) return c.push(true);
  // The state changes at the click, not when the heroine arrives: this stops the pickup timer, so
  // a package clicked in time cannot expire while she walks.
  self.set("eventState", "deliveryClicked");
  // Must come before getStorageObject, which uses the new count as its index.
  self.set("numDeliveriesAccepted", self.get<double>("numDeliveriesAccepted", 0) + 1);
  ch.set("clickable", false);
  self.callMethod("hideHintArrow");
  Value storage = self.callMethod("getStorageObject").value();
  walkTo(s, hero, self.get("pickupPosition"), false);
  face(s, hero, self.get("deliveryAnimationDirection"));
  queue(hero, callTask(s, hero, self, "onDeliveryWorkStart", ch));
  // Either a positive duration or a positive cycle count is enough to play the work animation;
  // setting both to zero makes the pickup immediate.
  if (self.get<double>("deliveryTaskDuration", 0) > 0 || self.get<double>("deliveryTaskCycles", 0) > 0) {
    Value play = task(s, "PlayAnimationTask", hero);
    play.set("animation", self.get("deliveryAnimation"));
    play.set("cycles", self.get("deliveryTaskCycles"));
    play.set("duration", self.get("deliveryTaskDuration"));
    play.set("frameTime", self.get("deliveryFrameTime"));
    play.set("whenFinished", self.get("deliveryWhenFinished"));
    play.set("wait", true);
    queue(hero, play);
    // Turned only when no storage object follows; otherwise the walk to the storage comes next and
    // brings its own direction.
    if (!isNode(storage)) face(s, hero, self.get("deliveryWhenFinishedDirection"));
  }
  queue(hero, callTask(s, hero, self, "onDeliveryPickedUp", ch));
  // Called now but only queueing, so the heroine's package look appears after onDeliveryPickedUp
  // has run in her chain.
  self.callMethod("carryDelivery", {hero, true});
  if (isNode(storage)) {
    walkTo(s, hero, storage, false, storage.get("workDirection"));
    queue(hero, callTask(s, hero, self, "onStorageObjectWorkStart", storage));
    if (storage.get<double>("workDuration", 0) > 0 || storage.get<double>("workCycles", -1) > 0) {
      Value play = task(s, "PlayAnimationTask", hero);
      play.set("animation", storage.get("workAnimation").toString("work"));
      play.set("duration", storage.get<double>("workDuration", 0));
      play.set("cycles", storage.get<double>("workCycles", -1));
      play.set("frameTime", storage.get<double>("workFrameTime", 100));
      play.set("whenFinished", storage.get("workWhenFinished").toString("default"));
      play.set("wait", true);
      queue(hero, play);
    }
    // Queued behind the storage animation, so the object's frame changes when the work is done,
    // not when she arrives.
    queue(hero, callTask(s, hero, self, "onStorageObjectWorkFinish", storage));
  } else if (self.get("storagePosition").isTable()) {
    walkTo(s, hero, self.get("storagePosition"), true);
  }
  queue(hero, callTask(s, hero, self, "deliveredDelivery"));
  // Again just queued: she keeps the package look until she has reached the storage and
  // deliveredDelivery has run.
  self.callMethod("carryDelivery", {hero, false});
  if (self.get("workFinishSound").isString()) {
    Value sound = task(s, "PlaySoundTask", hero);
    sound.set("sound", self.get("workFinishSound"));
    queue(hero, sound);
  }
  Value wait = task(s, "Task", hero);
  wait.set("duration", 500);
  queue(hero, wait);
  Value l = events::level(s);
  if (self.get("walkToHeroPositionWhenDone").toBool() && l.isTable() && l.get("heroPosition").isTable()) {
    walkTo(s, hero, l.get("heroPosition"), true, "down");
  }
  // The last link of the chain, so the event can be won only after the package is stored and she
  // has come back.
  queue(hero, callTask(s, hero, self, "onItemDone"));
  return c.push(true);
}

// Runs as a task when the heroine has the package. The count and score come first, then the
// delivery character is sent off as served, while the heroine's own chain goes on.
int onDeliveryPickedUp(Call& c) {
  Value self = c.value(1), ch = c.value(2);
  self.callMethod("itemDone");
  self.callMethod("returnFromDelivery", {ch, true});
  return 0;
}

int onStorageObjectWorkFinish(Call& c) {
  Value storage = c.value(2);
  // A storage object steps one frame for each package stored, from frame 2 to 3 for instance; a
  // missing frame counts as 0.
  if (isNode(storage)) storage.set("frame", storage.get<double>("frame", 0) + 1);
  return 0;
}

// Gives the hooks named in the click chain a method to call; a derived class can put its own in
// their place.
int nothing(Call&) { return 0; }

// Shared by the timeout and the pickup; the third argument tells which. It ends the trip in the
// counters at once, while the visible part, from removing the icon to walking off, is queued on
// the character.
int returnFromDelivery(Call& c) {
  State& s = c.state();
  Value self = c.value(1), ch = c.value(2), l = events::level(s);
  bool collected = c.boolean(3);
  if (!isNode(ch)) return 0;
  ch.set("clickable", false);
  self.set("eventState", "returningFromDelivery");
  // The next delay is drawn here, but it does not run until onDeliveryBack sets
  // "waitForNextDelivery", so the walk back is not part of it.
  self.set("nextDeliveryTimer", random(s, self.get<double>("timeBetweenDeliveriesMin", 0),
                                       self.get<double>("timeBetweenDeliveriesMax", 0)));
  queue(ch, task(s, "RemoveOverheadTask", ch));
  self.set("numDeliveriesLeft", self.get<double>("numDeliveriesLeft", 0) - 1);
  Value mood = self.get(collected ? "deliveryDeliveredEmotion" : "deliveryMissedEmotion");
  if (!mood.isNil()) {
    Value t = task(s, "SetAppearanceTask", ch);
    t.set("appearanceId", "deliver_delivered");
    t.set("appearanceValue", mood);
    queue(ch, t);
  }
  // Only a taken package is removed from the character; after a miss it is carried back.
  if (collected) self.callMethod("carryDelivery", {ch, false});
  Value pause = task(s, "Task", ch);
  pause.set("duration", 200);
  queue(ch, pause);
  if (self.get("deliveryCharacterWalks").toBool())
    walkTo(s, ch, self.get("deliveryStartPosition"), true, "down");
  queue(ch, callTask(s, ch, self, "onDeliveryBack"));
  // Once the shift is over, a return with too few accepted packages loses the event. With 2
  // accepted of 3 needed, eventLost is queued behind onDeliveryBack, so the character is back
  // first. A clicked package already counts as accepted here.
  if (l.isTable() && l.get("hasShiftFinished").toBool() &&
      self.get<double>("numDeliveriesAccepted", 0) < self.get<double>("numDeliveriesNeeded", 0))
    queue(ch, callTask(s, ch, self, "eventLost"));
  return 0;
}

int onDeliveryBack(Call& c) {
  Value self = c.value(1);
  // Acts only on a trip that is still returning, so a state set meanwhile by something else is not
  // overwritten.
  if (self.get("eventState").toString() != "returningFromDelivery") return 0;
  // The accepted count decides, not numDeliveriesLeft: with 3 needed, 2 accepted leads to another
  // wait, and 3 to a state in which onTick does nothing.
  bool more = self.get<double>("numDeliveriesAccepted", 0) < self.get<double>("numDeliveriesNeeded", 0);
  self.set("eventState", more ? "waitForNextDelivery" : "allDeliveriesAccepted");
  return 0;
}

// One package taken: counted and scored; the win comes at the end of the heroine's chain.
int itemDone(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2);
  // Separate from numDeliveriesAccepted: that one rises at the click, this one when the package is
  // picked up, and progress is measured by this one.
  self.set("itemsDone", self.get<double>("itemsDone", 0) + 1);
  self.callMethod("scoreItemDone", {item});
  callIf(events::level(s), "onEventStepDone", {self, item});
  self.callMethod("onProgress");
  Value sprite = s.classRecord("SpriteExt");
  s.protectedCall(sprite.get("playSample"), {Nil{}, "sound_event_item_complete"});
  return 0;
}

int onItemDone(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  // A chain that ends after the event is already completed must not reach the base method a second
  // time.
  if (self.get("completed").toBool()) return 0;
  auto answer = events::base(s, "onItemDone", self, {Nil{}});
  return answer.value().isNil() ? 0 : c.push(answer.value());
}

int getProgress(Call& c) {
  Value self = c.value(1);
  double needed = self.get<double>("numDeliveriesNeeded", 1), done = self.get<double>("itemsDone", 0);
  // A share from 0 to 1: 1 of 4 gives 0.25, and more than needed still gives 1. A needed count of
  // zero or less counts as finished, which also avoids dividing by zero.
  return c.push(needed <= 0 || done >= needed ? 1.0 : done / needed);
}

int getNumItemsTodoTotal(Call& c) { return c.push(c.value(1).get<double>("numDeliveriesNeeded", 1)); }

// Tries the event's own position, then the current character's floaterPosition, and last the
// character's x and y, with 512 and 300 for missing coordinates. The character's position is
// copied into a new point; the event's own table is handed out as it is.
int getFloaterPosition(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value at = self.get("floaterPosition");
  if (at.isTable()) return c.push(at);
  Value ch = self.callMethod("getDeliveryCharacter").value();
  Value p = isNode(ch) ? ch.get("floaterPosition") : Value();
  if (p.isTable()) return c.push(events::point(s, p.get<double>("x", 0), p.get<double>("y", 0)));
  return c.push(events::point(s, ch.get<double>("x", 512), ch.get<double>("y", 300)));
}

// callMethod and callTask find these by their text, so a renamed entry must be changed in the
// calls and in the script of onTick too.
const script::Method kMethods[] = {{"init", init},
                                   {"onInitialized", onInitialized},
                                   {"setupChallenge", setupChallenge},
                                   {"onStart", onStart},
                                   {"beginDeliveryTrip", beginDeliveryTrip},
                                   {"itemDone", itemDone},
                                   {"onItemDone", onItemDone},
                                   {"getNumItemsTodoTotal", getNumItemsTodoTotal},
                                   {"getProgress", getProgress},
                                   {"getFloaterPosition", getFloaterPosition},
                                   {"deliveryCharacter_onClick", deliveryCharacterOnClick},
                                   {"returnFromDelivery", returnFromDelivery},
                                   {"carryDelivery", carryDelivery},
                                   {"getStorageObject", getStorageObject},
                                   {"getDeliveryAppearanceIdx", getDeliveryAppearanceIdx},
                                   {"getDeliveryCharacter", getDeliveryCharacter},
                                   {"onDeliveryArrived", onDeliveryArrived},
                                   {"onDeliveryBack", onDeliveryBack},
                                   {"onDeliveryWorkStart", nothing},
                                   {"onDeliveryPickedUp", onDeliveryPickedUp},
                                   {"onStorageObjectWorkStart", nothing},
                                   {"onStorageObjectWorkFinish", onStorageObjectWorkFinish},
                                   {"deliveredDelivery", nothing}};

void install(State& s) {
  s.dofile("script/events/Event");
  Value cls = s.deriveClass("PackageDeliveryEvent", "Event").methods(kMethods).record();
  // onTick is a script function rather than a native method, so it is set on the class record
  // separately, before the class becomes global.
  cls.set("onTick", onTick(s));
  s.setGlobal("PackageDeliveryEvent", cls);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/events/PackageDeliveryEvent", mivella::game::install);
