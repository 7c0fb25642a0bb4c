// The module "script/events/StarfernCheckUpEvent": a worried visitor comes back again and
// again during the shift, each time after a set delay, and waits until the heroine attends to
// her; the level's story sequences play the visit and answer through triggers.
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

// The list of delays also fixes how many visits there are: one for each entry.
double visits(const Value& self) { return double(self.get("checkUpDelays").length()); }

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("StarfernCheckUpEvent", self, desc);
  Value delays = self.get("checkUpDelays");
  // Only the first entry is checked for being a number. A later one that is not a number makes
  // handleTrigger clear the timer, and no further visit starts by itself.
  if (!delays.isTable() || delays.length() == 0 || !delays.get(1.0).isNumber())
    script::raise("checkUpDelays: missing; it must list the delay of each visit in milliseconds");
  // The id counts from 1 and names the visit that is due, so the visits already attended are one
  // fewer.
  self.set("currentCheckUpId", 1);
  self.set("checkUpStatus", "offscreen");
  return 0;
}

int setupChallenge(Call& c) {
  Value self = c.value(1);
  events::tellChallenge(c.state(), "setupEventChallenge", {visits(self), true});
  // Until this runs there is no timer, and the script in onTick does nothing without a number
  // there.
  self.set("stateTimer", self.get("checkUpDelays").get(1.0));
  return 0;
}

// A delay has run out: she comes in, and her work start is the event's.
int beginCheckUpVisit(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (self.callMethod("areAllItemsDone").truthy()) return 0;
  // Leaving "offscreen" stops the countdown, so onTick does not call this again while she is in
  // the level.
  self.set("checkUpStatus", "checking up");
  // Looked up on the first visit and kept for the later ones.
  if (!self.get("starfern").isTable())
    self.set("starfern", callIf(events::level(s), "getObject", {"starfern"}).value());
  Value starfern = self.get("starfern");
  // Set anew for each visit, since starfernOnWorkStart replaces it with an empty function once a
  // check-up begins.
  if (starfern.isTable())
    starfern.set("onWorkStart", self.get("starfern_onWorkStart"));
  else
    events::badInput(s, self, "starfern", "the level has no object 'starfern' to visit");
  events::sequence(s, "fernletWalkIn");
  return 0;
}

// Every frame: compiled script, as it only counts down the delay while she is away.
const char kTickKey = 0;
// The timer is reduced only while she is away and the event has started. With 10 left and a frame
// of 16 it falls to -6 and the visit begins, whose change of status ends the counting.
Value onTick(State& s) {
  return s.runOnce(&kTickKey, R"(
    return function(self, ms)
      if not self.started or self.checkUpStatus ~= "offscreen" or type(self.stateTimer) ~= "number" then return end
      local left = self.stateTimer - ms
      self.stateTimer = left
      if left <= 0 then self:beginCheckUpVisit() end
    end)",
                   "=script/events/StarfernCheckUpEvent");
}

int nothing(Call&) { return 0; }

// One visit gives one check-up: the handler steps aside once the check-up has begun.
int starfernOnWorkStart(Call& c) {
  State& s = c.state();
  // The handler sits on the visitor, so the first argument is she and the event has to come from
  // the global.
  Value obj = c.value(1), self = s.global("event");
  if (!self.isTable()) return c.push(false);
  self.callMethod("hideHintArrow");
  if (!self.get("started").toBool() || self.get("completed").toBool()) return c.push(false);
  // Replaced before the sequence starts, so further work on her during the same visit does not
  // start a second check-up.
  obj.set("onWorkStart", s.function(nothing));
  events::sequence(s, "wrennaCheckUp");
  return 0;
}

int handleTrigger(Call& c) {
  State& s = c.state();
  Value self = c.value(1), data = c.value(3);
  std::string name = c.string(2, "");
  // The base class sees each trigger first, including those not handled here.
  events::base(s, "handleTrigger", self, {name, data});
  if (name == "checkUpComplete") {
    // Raised before scoring and progress, so both areAllItemsDone and getProgress count this
    // visit. Her walking out then ends in "walkOutComplete", which restarts the countdown.
    self.set("currentCheckUpId", self.get<double>("currentCheckUpId", 1) + 1);
    Value item = s.newTable();
    item.set("obj", self.get("starfern"));
    self.callMethod("scoreItemDone", {item});
    self.callMethod("onProgress");
    // Every visit attended is the event's goal reached.
    if (!self.get("completed").toBool() && self.callMethod("areAllItemsDone").truthy())
      self.callMethod("eventWon");
    events::sequence(s, "fernletWalkOut");
  } else if (name == "walkOutComplete") {
    self.set("checkUpStatus", "offscreen");
    // The id already points at the next visit. With delays of 20000 and 30000 the first walk out
    // finds id 2 and waits 30000; the second finds id 3, no entry, and clears the timer, which
    // ends the visits.
    Value next = self.get("checkUpDelays").get(self.get<double>("currentCheckUpId", 1));
    self.set("stateTimer", next.isNumber() ? script::Arg(next) : script::Arg(Nil{}));
  } else if (name == "showAshcoombe" && self.get("checkUpStatus").toString() == "offscreen") {
    events::sequence(s, "ashcoombePeek");
  }
  return 0;
}

// With two delays this turns true when the id reaches 3, that is, after the second check-up and
// not at its start.
int areAllItemsDone(Call& c) {
  Value self = c.value(1);
  return c.push(self.get<double>("currentCheckUpId", 1) > visits(self));
}

int getProgress(Call& c) {
  Value self = c.value(1);
  // Id 2 of four visits gives 0.25. init refuses an empty list, so there is a visit to divide by.
  return c.push(std::min(1.0, (self.get<double>("currentCheckUpId", 1) - 1) / visits(self)));
}

int getNumItemsTodoTotal(Call& c) { return c.push(visits(c.value(1))); }

const script::Method kMethods[] = {{"init", init},
                                   {"setupChallenge", setupChallenge},
                                   {"beginCheckUpVisit", beginCheckUpVisit},
                                   {"handleTrigger", handleTrigger},
                                   {"areAllItemsDone", areAllItemsDone},
                                   {"getProgress", getProgress},
                                   {"getNumItemsTodoTotal", getNumItemsTodoTotal},
                                   {"starfern_onWorkStart", starfernOnWorkStart}};

void install(State& s) {
  s.dofile("script/events/Event");
  Value cls = s.deriveClass("StarfernCheckUpEvent", "Event").methods(kMethods).record();
  // The countdown is a script function and not a native method, so it is set on the class
  // separately from the method table.
  cls.set("onTick", onTick(s));
  s.setGlobal("StarfernCheckUpEvent", cls);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/events/StarfernCheckUpEvent", mivella::game::install);
