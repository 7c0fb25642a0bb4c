// The module "script/events/HiddenObjectEvent": objects hidden about the room; each click on
// one finds it, which the player's statistics keep; finding all of them wins.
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
using script::State;
using script::Value;

// The class name is set after the base init has run, so "HiddenObject" replaces whatever the base
// or the description put in matchingItemType.
int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("HiddenObjectEvent", self, desc);
  self.set("matchingItemType", "HiddenObject");
  return 0;
}

// Installed before the base first preserves the objects, so a found object keeps it.
int onInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  events::base(s, "onInitialized", self);
  events::keepItemsOf(s, self, {"HiddenObject"});
  for (const Value& item : self.get("items").items()) {
    Value obj = item.get("obj");
    // The handler is read through the event, so a class that overrides hiddenObject_onClick gets
    // its own version installed on the objects.
    obj.set("onClick", self.get("hiddenObject_onClick"));
    obj.set("highlightSound", "");
    obj.set("drawOutline", false);
    item.set("drawOutline", false);
  }
  return 0;
}

// Nil becomes an empty piece, so the statistics key can still be built when the player has no
// room, shift or level.
std::string part(const Value& v) { return v.isNil() ? "" : v.toString(); }

// Runs with the clicked object as its first argument, so the event has to come from the global. An
// object that is not visible returns nothing and counts for nothing; any other click returns true,
// even when no event or player is there.
int hiddenObjectOnClick(Call& c) {
  State& s = c.state();
  Value obj = c.value(1), event = s.global("event"), player = s.global("player");
  if (!obj.isTable() || !obj.get("visible").toBool()) return 0;
  Value trophies = player.isTable() ? player.get("trophyManager") : Value();
  if (trophies.isTable()) {
    // Name "vase" in room "attic" with shift "a" and level "b" gives "vase_attic_a_b"; with no
    // room it is "vase__a_b", so the pieces keep their places.
    std::string key = obj.get("name").toString() + "_" + part(player.get("currentRoom")) + "_" +
                      part(player.get("currentShift")) + "_" + part(player.get("currentLevel"));
    callIf(player.get("gameStats"), "hiddenObjectFound", {key});
    callIf(trophies, "checkTrophyGoalReached", {19});
  }
  // itemDone wants the event's item, not the object, hence the lookup first.
  if (event.isTable()) event.callMethod("itemDone", {event.callMethod("getItemForObject", {obj}).value()});
  if (nonEmptyText(obj.get("workSoundId"))) obj.callMethod("playSample", {obj.get("workSoundId")});
  return c.push(true);
}

int hiddenObjectInit(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("HiddenObject", self, desc);
  Value priority = desc.isTable() ? desc.get("isInsidePriority") : Value();
  // Taken from the description only; anything there that is not a number gives 10.
  self.set("isInsidePriority", priority.isNumber() ? priority.toNumber() : 10.0);
  return 0;
}

const script::Method kMethods[] = {
    {"init", init}, {"onInitialized", onInitialized}, {"hiddenObject_onClick", hiddenObjectOnClick}};
const script::Method kObjectMethods[] = {{"init", hiddenObjectInit}};

void install(State& s) {
  // The base module has to run first, since both classes below derive from what is defined by
  // then.
  s.dofile("script/events/Event");
  s.setGlobal("HiddenObjectEvent", s.deriveClass("HiddenObjectEvent", "Event").methods(kMethods).record());
  s.deriveClass("HiddenObject", "Object").methods(kObjectMethods);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/events/HiddenObjectEvent", mivella::game::install);
