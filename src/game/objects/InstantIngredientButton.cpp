// The module "script/objects/InstantIngredientButton": a source that acts on the click itself,
// with no work: it throws itself into its notify object's stock and fires its triggers.
#include <string>
#include <vector>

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

// The same name serves the base init, the derived class and the global, which have to agree.
constexpr const char* kClass = "InstantIngredientButton";

// The base init runs first, so the defaults fill only what is still unset after it. Each button
// without an offset gets a zero table of its own, not a shared one.
int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit(kClass, self, desc);
  tasks::setDefault(self, "fireToLevel", false);
  if (!self.get("particleOffset").isTable()) {
    Value offset = s.newTable();
    offset.set("x", 0);
    offset.set("y", 0);
    self.set("particleOffset", offset);
  }
  return 0;
}

// The fallback serves both a point that is no table and a table without the key, so a center
// holding only x = 40 gives 40 for x and the caller's own value for y.
double coordinate(const Value& point, const char* key, double fallback) {
  return point.isTable() ? point.get<double>(key, fallback) : fallback;
}

// The notify object's stock rises at once, while the shown stock is handed the flight's mod, or
// nil when no copy flew. The button then turns inactive, floater or not.
void throwToNotify(const Value& self, const Value& notify, const Value& level) {
  Value center = notify.get("center");
  double x = coordinate(center, "x", notify.get<double>("x", 0));
  double y = coordinate(center, "y", notify.get<double>("y", 0));
  Value flight =
      self.callMethod("throwCopy", {x, y, level.isTable() ? level.get("topLayer") : Value()}).value();
  double worth = self.get<double>("worth", 1);
  notify.callMethod("incStock", {worth});
  notify.callMethod("animateIncDisplayStock", {worth, flight.isTable() ? flight.get("mod") : Value()});
  self.set("state", "inactive");
  Value floater = self.get("floaterId");
  if (floater.isNil()) return;
  // The floater appears at floaterPosition, with each missing coordinate taken from the button and
  // not from the notify object.
  Value at = self.get("floaterPosition");
  callIf(level, "createGenericFloater",
         {floater, coordinate(at, "x", self.get<double>("x", 0)),
          coordinate(at, "y", self.get<double>("y", 0))});
}

// Needs both the effect library and the emitter name. The offset is relative to the button: x 100
// with offset 5 places the effect at 105.
void startParticles(State& s, const Value& self, const Value& level) {
  Value library = self.get("particleEffect"), emitter = self.get("emitterName");
  if (library.isNil() || emitter.isNil()) return;
  Value offset = self.get("particleOffset"), desc = s.newTable();
  desc.set("class", "ParticleEffect");
  desc.set("x", self.get<double>("x", 0) + coordinate(offset, "x", 0));
  desc.set("y", self.get<double>("y", 0) + coordinate(offset, "y", 0));
  desc.set("library", library);
  desc.set("emitter", emitter);
  desc.set("removeWhenFinished", true);
  desc.set("start", true);
  callIf(level, "addChild", {desc});
}

// One data table is built and passed to every fireTrigger call below. Without a trigger nothing
// fires, even if target objects are named.
void fireTriggers(State& s, const Value& self, const Value& level) {
  Value trigger = self.get("trigger");
  if (trigger.isNil()) return;
  Value data = s.newTable();
  data.set("triggerObject", self);
  data.set("trigger", trigger);
  Value params = self.get("triggerParams");
  // Only text parameters are parsed; text that yields no table adds nothing. Parsed keys are
  // copied last, so a key such as "trigger" replaces the entry set above, though the level call
  // still gets the button's own trigger as its first argument.
  if (params.isString()) {
    Value parsed = s.global("tryParseAsTable").call({params}).value();
    for (const Value& key : parsed.isTable() ? parsed.sortedKeys() : std::vector<Value>{}) {
      if (key.isString())
        data.set(key.toString(), parsed.get(key.toString()));
      else if (key.isNumber())
        data.set(key.toNumber(), parsed.get(key.toNumber()));
    }
  }
  if (self.get("fireToLevel").toBool()) callIf(level, "fireTrigger", {trigger, data});
  // Gaps in the numbering are skipped, not taken as the end: with only objectToTrigger1 and
  // objectToTrigger3 set, both fire. The name is rewritten for each target and overrides a "name"
  // from the parameters.
  for (int i = 1; i <= 10; ++i) {
    Value name = self.get("objectToTrigger" + std::to_string(i));
    if (name.isNil()) continue;
    data.set("name", name);
    callIf(level, "fireTrigger", {"object", data});
  }
}

// Answers true even when the stock check fails and nothing else happens. The throw sets the button
// inactive before decStock runs, so a stock change handled after it has the last word on the
// state.
int onClick(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (!self.callMethod("checkStock").truthy()) return c.push(true);
  Value level = tasks::level(s);
  // A click has no actor, so the notify object is asked for with nil. Without one the throw is
  // left out, but particles, sound, stock and triggers still follow.
  Value notify = self.callMethod("getNotifyObject", {Value()}).value();
  if (notify.isTable()) throwToNotify(self, notify, level);
  startParticles(s, self, level);
  if (nonEmptyText(self.get("workSoundId"))) self.callMethod("playSample", {self.get("workSoundId")});
  Value group = self.get("upgradeGroup"), player = s.global("player");
  if (!group.isNil() && player.isTable() && player.get("decUpgradeConsumableCount").isFunction())
    player.callMethod("decUpgradeConsumableCount", {group});
  if (self.get("usesStock").toBool()) self.callMethod("decStock", {1, true});
  fireTriggers(s, self, level);
  return c.push(true);
}

const script::Method kMethods[] = {{"init", init}, {"onClick", onClick}};

// The base module is run first because the class derived on the next line builds on
// IngredientButton.
void install(State& s) {
  s.dofile("script/objects/IngredientButton");
  s.setGlobal(kClass, s.deriveClass(kClass, "IngredientButton").methods(kMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/InstantIngredientButton", mivella::game::install);
