// The module "script/events/FindCloversEvent": a pool of clovers placed in the room pops up a
// few at a time at random moments; each stays clickable for a while, then withers; every click
// plucks one, and enough plucked clovers win. The clovers are used again and again.
#include <string>

#include "game/events/Event.h"
#include "game/objects/ObjectBase.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using namespace objects;
using events::task;
using script::Arg;
using script::Call;
using script::Nil;
using script::State;
using script::Value;

// The level turns a descriptor value into the number for the present difficulty. A nil value, or
// no level, skips that and gives the value's own number or the fallback.
double difficulty(State& s, const Value& v, double fallback) {
  Value l = events::level(s);
  if (v.isNil() || !l.isTable()) return v.toNumber(fallback);
  return l.callMethod("getDifficultyValue", {v}).number(fallback);
}

// The pool and the places start empty; the clovers fill them by calling addClover as they are
// initialized.
int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("FindCloversEvent", self, desc);
  self.set("totalAmountToDo", difficulty(s, self.get("totalAmountToDo"), 1));
  self.set("maxAmountOnScreen", difficulty(s, self.get("maxAmountOnScreen"), 8));
  tasks::setDefault(self, "minAmountOnScreen", 8);
  tasks::setDefault(self, "noCloversDelay", 1500);
  tasks::setDefault(self, "minCloverDelay", 1000);
  tasks::setDefault(self, "maxCloverDelay", 2000);
  tasks::setDefault(self, "cloverShowTime", 10000);
  tasks::setDefault(self, "prepareAnimation", "prepare");
  tasks::setDefault(self, "useCorrespondingPositions", true);
  self.set("initObjectsHidden", true);
  self.set("showItemsOnStart", false);
  self.set("matchingItemType", "Clover");
  self.set("availableClovers", s.newTable());
  self.set("possiblePositions", s.newTable());
  self.set("cloversAlreadyOnScreen", 0);
  self.set("cloverPlucked", false);
  // Must come after cloversAlreadyOnScreen and the delays are set, because chooseNewSpawnDelay
  // reads them. A numeric initialCloverDelay is used as it is; otherwise the normal choice is made
  // with no clover on screen.
  self.callMethod("chooseNewSpawnDelay", {self.get("initialCloverDelay")});
  return 0;
}

// Called when a clover is first placed and again by hideClover each time it leaves the screen. A
// clover already in the pool is ignored altogether, so it can't be drawn twice.
int addClover(Call& c) {
  State& s = c.state();
  Value self = c.value(1), clover = c.value(2);
  Value pool = self.get("availableClovers");
  for (const Value& other : pool.items())
    if (s.rawEquals(other, clover)) return 0;
  pool.set(double(pool.length() + 1), clover);
  // The place moves from the clover to the free places, and the field is cleared so that it is
  // handed back only once. Clover and place are appended in the same call, which keeps equal
  // indexes of the two lists paired.
  Value place = clover.get("cloverPosition");
  if (place.isTable()) {
    Value places = self.get("possiblePositions");
    places.set(double(places.length() + 1), place);
    clover.set("cloverPosition", Nil{});
  }
  return 0;
}

// A number given as the argument wins. Otherwise the count on screen decides: with
// minAmountOnScreen 8, 7 clovers give the fixed noCloversDelay (1500), while 8 give a random delay
// from 1000 to 2000.
int chooseNewSpawnDelay(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (c.value(2).isNumber()) {
    self.set("nextCloverDelay", c.value(2));
  } else if (self.get<double>("cloversAlreadyOnScreen", 0) < self.get<double>("minAmountOnScreen", 8)) {
    self.set("nextCloverDelay", self.get<double>("noCloversDelay", 1500));
  } else {
    self.set("nextCloverDelay", s.randomBetween(self.get<double>("minCloverDelay", 1000),
                                                self.get<double>("maxCloverDelay", 2000)));
  }
  return 0;
}

// Takes entry i out of a list, closing the gap.
Value takeOut(State& s, const Value& list, double i) {
  // Lua's table.remove moves the later entries down, so the list keeps no holes and its length
  // stays a valid upper bound for the next random index.
  Value remove = s.global("table").get("remove");
  return remove.call({list, i}).value();
}

// Needs at least one clover and one free place; onTick checks both before it calls. The chosen
// pair leaves the two lists until hideClover brings it back.
void popUp(State& s, const Value& self) {
  Value pool = self.get("availableClovers"), places = self.get("possiblePositions");
  double i = s.randomBetween(1, double(pool.length()));
  // With useCorrespondingPositions the clover takes the place of the same index, which needs at
  // least as many places as clovers. Otherwise the place is drawn on its own: with 5 clovers and 3
  // places, the index runs from 1 to 3.
  double p = self.get("useCorrespondingPositions").toBool() && places.length() >= pool.length()
                 ? i
                 : s.randomBetween(1, double(places.length()));
  Value clover = takeOut(s, pool, i), place = takeOut(s, places, p);
  self.set("cloversAlreadyOnScreen", self.get<double>("cloversAlreadyOnScreen", 0) + 1);
  // The clover holds its place while it is on screen, and so no other clover can be put there;
  // addClover later gives it back.
  clover.set("cloverPosition", place);
  clover.set("x", place.get<double>("x", 0));
  clover.set("y", place.get<double>("y", 0));
  if (!place.get("floor").isNil()) clover.set("floor", place.get("floor"));
  clover.set("alpha", 1);
  clover.set("visible", true);
  clover.set("clickable", true);
  if (self.get("pluckSound").isString()) clover.callMethod("playSample", {self.get("pluckSound")});
  double frameTime = clover.get<double>("defaultFrameTime", 35);
  clover.callMethod("playAnimation", {self.get("prepareAnimation"), 1, frameTime, "default"});
  // The clover's whole life is queued at once and runs in the order of the loop below: wait for
  // cloverShowTime (10000 by default), stop taking clicks, play decay once, fade over 1000, then
  // hide. A click cancels what is left of the queue.
  Value wait = task(s, "Task", clover), still = task(s, "SetTask", clover),
        decay = task(s, "PlayAnimationTask", clover), fade = task(s, "SetTask", clover),
        hide = task(s, "CallTask", clover);
  wait.set("duration", self.get<double>("cloverShowTime", 10000));
  // Set before the decay starts, so a withering clover can no longer be plucked.
  still.set("clickable", false);
  decay.set("animation", "decay");
  decay.set("cycles", 1);
  decay.set("frameTime", frameTime);
  decay.set("whenFinished", "stay");
  decay.set("wait", true);
  fade.set("alpha", 0);
  fade.set("duration", 1000);
  hide.set("object", clover);
  // The queue must end in hideClover, which returns the clover and its place and lowers the count
  // on screen.
  hide.set("func", clover.get("hideClover"));
  for (const Value& t : {wait, still, decay, fade, hide}) clover.callMethod("addTask", {t});
}

// The pop-up as a method of the event, so the script in onTick reaches it through self.
int popUpClover(Call& c) {
  popUp(c.state(), c.value(1));
  return 0;
}

// Every frame, until the goal is reached (also before the start): compiled script.
const char kTickKey = 0;
// The script counts nextCloverDelay down by the frame's ms and acts at zero or below: 1500 at 16
// ms a frame lasts 94 frames. The new delay is chosen before the pop-up, so it rests on the count
// without the new clover. With the screen full or a list empty, nothing appears and the new delay
// simply runs.
Value onTick(State& s) {
  return s.runOnce(&kTickKey, R"(
    return function(self, ms)
      if (self.itemsDone or 0) >= (self.totalAmountToDo or 1) then return end
      local left = (self.nextCloverDelay or 0) - ms
      self.nextCloverDelay = left
      if left > 0 then return end
      self:chooseNewSpawnDelay()
      if (self.cloversAlreadyOnScreen or 0) < (self.maxAmountOnScreen or 8) and #self.availableClovers > 0
          and #self.possiblePositions > 0 then
        self:popUpClover()
      end
    end)",
                   "=script/events/FindCloversEvent");
}

// Runs after cloverOnClick has emptied the clover's queue and put a short wait in it. The tasks
// added here follow that wait, while the particle and the fade are started directly through
// animate.
int pluckClover(Call& c) {
  State& s = c.state();
  Value self = c.value(1), clover = c.value(2);
  if (self.get("pluckSound").isString()) {
    Value sound = task(s, "PlaySoundTask", clover);
    sound.set("sound", self.get("pluckSound"));
    clover.callMethod("addTask", {sound});
  }
  if (self.get("pluckParticle").isString()) {
    Value burst = s.newTable();
    burst.set("particle", "effects:particles");
    burst.set("emitter", self.get("pluckParticle"));
    // The burst starts at the middle of the width and at the full height: a clover 40 wide and 30
    // high gives 20 and 30.
    burst.set("ex", clover.get<double>("width", 0) / 2);
    burst.set("ey", clover.get<double>("height", 0));
    clover.callMethod("animate", {burst});
  }
  // Called as a method, so a derived event can replace the animation; the hide queued after it
  // still follows whatever tasks the replacement adds.
  self.callMethod("animatePluckedClover", {clover});
  Value hide = task(s, "CallTask", clover);
  hide.set("object", clover);
  hide.set("func", clover.get("hideClover"));
  clover.callMethod("addTask", {hide});
  return 0;
}

// The fade is started through animate and not as a queued task. The plain Task of the same length,
// 1000, holds the queue meanwhile, so that the hide queued by pluckClover doesn't cut the fade
// short.
int animatePluckedClover(Call& c) {
  State& s = c.state();
  Value clover = c.value(2);
  Value step = s.newTable();
  step.set("alpha", 0);
  step.set("duration", 1000);
  clover.callMethod("animate", {step});
  Value wait = task(s, "Task", clover);
  wait.set("duration", 1000);
  clover.callMethod("addTask", {wait});
  return 0;
}

// 3 of 12 plucked give 0.25. A total of zero or less reads as complete and is never divided by.
int getProgress(Call& c) {
  Value self = c.value(1);
  double total = self.get<double>("totalAmountToDo", 1);
  double done = self.get<double>("itemsDone", 0);
  return c.push(total <= 0 || done >= total ? 1.0 : done / total);
}

// The goal is the configured number and not the number of clovers in the room, since one clover
// can be plucked several times.
int getNumItemsTodoTotal(Call& c) { return c.push(c.value(1).get<double>("totalAmountToDo", 1)); }

// Passes the base's answer on, and returns no value at all when that answer is nil.
int onItemDone(Call& c) {
  auto answer = events::base(c.state(), "onItemDone", c.value(1), {c.value(2)});
  return answer.value().isNil() ? 0 : c.push(answer.value());
}

int onInitialized(Call& c) {
  events::base(c.state(), "onInitialized", c.value(1));
  return 0;
}

// --- the clover ----------------------------------------------------------------------------------

int cloverInit(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("Clover", self, desc);
  self.set("shadowResource", "");
  // A clover starts hidden but clickable. The click handler demands both flags, so a hidden one
  // can't be plucked; popUp sets both when it appears.
  self.set("visible", false);
  self.set("clickable", true);
  tasks::setDefault(self, "defaultFrameTime", 35);
  return 0;
}

// The spot where the clover was placed in the room becomes its first place. It is stored on the
// clover before addClover runs, because addClover moves it from there to the event's list.
int cloverOnProductsInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1), event = s.global("event");
  Value place = events::point(s, self.get<double>("x", 0), self.get<double>("y", 0));
  place.set("floor", self.get("floor"));
  self.set("cloverPosition", place);
  callIf(event, "addClover", {self});
  return 0;
}

// Answers true whether or not the click plucked anything. Only a visible, clickable clover with an
// event present gets past the check.
int cloverOnClick(Call& c) {
  State& s = c.state();
  Value self = c.value(1), event = s.global("event");
  if (!event.isTable() || !self.get("visible").toBool() || !self.get("clickable").toBool())
    return c.push(true);
  // Cleared before anything else happens, so a second click on the same clover is not counted.
  self.set("clickable", false);
  // Drops the rest of the queue made by popUp, its hide included. If that stayed, the clover would
  // be hidden twice for one pop-up and cloversAlreadyOnScreen lowered twice; pluckClover queues
  // the one hide that remains.
  callIf(s.global("taskSystem"), "cancelAllTasksFor", {self});
  Value wait = task(s, "Task", self);
  wait.set("duration", 500);
  self.callMethod("addTask", {wait});
  // Set before itemDone, so that what runs in it finds the position of this clover and not of the
  // one before.
  event.set("floaterPosition", events::point(s, self.get<double>("x", 0), self.get<double>("y", 0)));
  event.set("cloverPlucked", true);
  event.callMethod("itemDone", {s.newTable()});
  event.callMethod("pluckClover", {self});
  return c.push(true);
}

// The first pluck sets cloverPlucked, and from then on no clover asks for an arrow.
int cloverNeedsHintArrow(Call& c) {
  Value self = c.value(1), event = c.state().global("event");
  bool plucked = event.isTable() && event.get("cloverPlucked").toBool();
  return c.push(!plucked && self.get("visible").toBool() && self.get("clickable").toBool());
}

// Both ends of a clover's life, withered or plucked, come through here, once for each pop-up. That
// matches the single increase in popUp and keeps the count on screen right.
int hideClover(Call& c) {
  State& s = c.state();
  Value self = c.value(1), event = s.global("event");
  if (event.isTable()) {
    event.callMethod("addClover", {self});
    event.set("cloversAlreadyOnScreen", event.get<double>("cloversAlreadyOnScreen", 0) - 1);
  }
  // Restores the resting state. Alpha has gone to 0 in the fade and would otherwise stay there
  // while the clover waits in the pool.
  self.set("visible", false);
  self.set("clickable", true);
  self.set("alpha", 1);
  return 0;
}

const script::Method kMethods[] = {{"init", init},
                                   {"onInitialized", onInitialized},
                                   {"onItemDone", onItemDone},
                                   {"popUpClover", popUpClover},
                                   {"getProgress", getProgress},
                                   {"getNumItemsTodoTotal", getNumItemsTodoTotal},
                                   {"addClover", addClover},
                                   {"chooseNewSpawnDelay", chooseNewSpawnDelay},
                                   {"pluckClover", pluckClover},
                                   {"animatePluckedClover", animatePluckedClover}};
const script::Method kCloverMethods[] = {{"init", cloverInit},
                                         {"onProductsInitialized", cloverOnProductsInitialized},
                                         {"onClick", cloverOnClick},
                                         {"needsHintArrow", cloverNeedsHintArrow},
                                         {"hideClover", hideClover}};

void install(State& s) {
  s.dofile("script/events/Event");
  Value cls = s.deriveClass("FindCloversEvent", "Event").methods(kMethods).record();
  // onTick is a script function and not a native one, so it is set on the class record and not
  // listed in kMethods.
  cls.set("onTick", onTick(s));
  s.setGlobal("FindCloversEvent", cls);
  s.deriveClass("Clover", "Object").methods(kCloverMethods);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/events/FindCloversEvent", mivella::game::install);
