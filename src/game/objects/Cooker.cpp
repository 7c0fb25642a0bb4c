// The module "script/objects/Cooker": a cooker takes the work and the commit of its raw
// sources and cooks the product on a free slot (an ingredient button of its own) until it is
// ready and then burns; and the tap button, a cooker's button that shows itself as its slots
// go inactive.
#include <string>

#include "engine/objects/Stations.h"
#include "game/level/LevelWalk.h"
#include "game/objects/IngredientButton.h"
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

constexpr double kThrowMs = 420;  // the flight time when neither the cooker nor the constants set one

// Yields nil when the task is no table, so hooks called without one go on with no actor.
Value actorOf(const Value& task) { return task.isTable() ? task.get("actor") : Value(); }
Value point(State& s, double x, double y) {
  Value p = s.newTable();
  p.set("x", x);
  p.set("y", y);
  return p;
}
// A node's own location table wins over its x and y; a coordinate that is absent counts as 0.
Value pointOf(State& s, const Value& node) {
  Value at = node.get("location");
  return at.isTable() ? at : point(s, node.get<double>("x", 0), node.get<double>("y", 0));
}

// The landing of a slot: after ms (at once for 0 or less) it is back in its place, cooking.
const char kLandKey = 0;
// The place may be named, as { x = 120, y = 80 }, or positional, as { 120, 80 }; a missing
// coordinate keeps the slot's own. The parent is put back before the location is written. The
// state turns to 'prepare' in the same go that clears isQueued, so isFree does not see the slot as
// free in between.
Value land(State& s) {
  return s.runOnce(
      &kLandKey,
      "local function landNow(slot, parent, place) "
      "  if parent then parent:addChild(slot) end "
      "  slot.location = { x = place.x or place[1] or slot.x, y = place.y or place[2] or slot.y } "
      "  slot.trowing = false slot.isQueued = false slot.state = 'prepare' "
      "end "
      "return function(slot, parent, place, ms) "
      "  if ms <= 0 then return landNow(slot, parent, place) end "
      "  slot:animate({{duration = ms}, {call = function() landNow(slot, parent, place) end}}) "
      "end",
      "=Cooker");
}

// The dot belongs to the append: "ready" gives ".ready", so "beef" becomes "beef.ready". An empty
// setting gives "" and leaves names as they are. getObjectThatCanMakeIngredient cuts the same text
// off again, so both must build it here.
std::string append(const Value& self) {
  std::string text = self.get("productAppend").toString();
  return text.empty() ? "" : "." + text;
}

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("Cooker", self, desc);
  tasks::setDefault(self, "productAppend", "ready");
  tasks::setDefault(self, "hashReplace", "-");
  // Turned into a plain boolean: only an explicit false switches it off, while nil or a value of
  // another type gives true.
  Value jump = self.get("doThrowJump");
  self.set("doThrowJump", !(jump.isBoolean() && !jump.toBool()));
  return 0;
}

// A setting that is no string comes back unchanged, be it nil or an object put there directly. A
// string is looked up in the level; an unknown name is reported and gives nil, so callers need
// only test for a table.
Value nodeNamed(State& s, const Value& self, const char* key) {
  Value name = self.get(key);
  if (!name.isString()) return name;
  Value node = callIf(tasks::level(s), "getSpriteExt", {name}).value();
  if (!node.isTable())
    engine::Stations::of(s).reportBadSetting(self, key, "no object is named '" + name.toString() + "'");
  return node.isTable() ? node : Value();
}

// Turns the names in the settings into objects once the level can be asked for them. The list
// "buttons" built here is what the other methods walk; they stop at its first nil, so it must have
// no gaps.
int onLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callClass(s, "Object", "onLevelInitialized", {self});
  Value slots = s.newTable();
  double n = 0;
  // Missing or unknown buttons are skipped and the rest move up: with button1 and button3 set,
  // button3 becomes slot 2 and uses entry 2 of buttonPositions, not entry 3.
  for (int i = 1; i <= 20; ++i) {
    std::string key = "button" + std::to_string(i);
    if (self.get(key).isNil()) continue;
    Value slot = nodeNamed(s, self, key.c_str());
    if (!slot.isTable()) continue;
    slot.set("state", "inactive");
    slots.set(++n, slot);
  }
  self.set("buttons", slots);
  self.set("cookerButton", nodeNamed(s, self, "cookerButton"));
  // A list shorter than the slots is completed from the slots' own places.
  Value positions = self.get("buttonPositions");
  if (!positions.isTable()) positions = s.newTable();
  // With three slots and one entry given, the loop starts at 2 and adds entries 2 and 3. The given
  // entries are not touched.
  for (double i = static_cast<double>(positions.length()) + 1; i <= n; ++i) {
    Value slot = slots.get(i), entry = s.newTable();
    entry.set("place", pointOf(s, slot));
    Value center = slot.get("center");
    // "place" is where the slot ends up and "throw" is what the flight aims at, which is the
    // slot's centre when it has one.
    entry.set("throw", center.isTable() ? center : pointOf(s, slot));
    positions.set(i, entry);
  }
  self.set("buttonPositions", positions);
  self.set("overlayObject", nodeNamed(s, self, "overlayObject"));
  return 0;
}

// A slot in flight is still "inactive" until it lands, so the state alone is not enough: isQueued
// keeps a second product from being sent to it.
bool isFree(const Value& slot) {
  return slot.get("state").toString() == "inactive" && !slot.get("isQueued").toBool();
}

// Gives two results, the index and the slot, since the index also selects the entry in
// buttonPositions. With no free slot, or no list at all, it gives a single nil.
int getAvailableButton(Call& c) {
  Value slots = c.value(1).get("buttons");
  for (double i = 1; slots.isTable(); ++i) {
    Value slot = slots.get(i);
    if (slot.isNil()) break;
    if (!isFree(slot)) continue;
    c.push(i);
    c.push(slot);
    return 2;
  }
  return c.pushNil();
}

bool hasFreeSlot(const Value& self) {
  Value slots = self.get("buttons");
  for (double i = 1; slots.isTable(); ++i) {
    Value slot = slots.get(i);
    if (slot.isNil()) break;
    if (isFree(slot)) return true;
  }
  return false;
}

int getNewProductAppend(Call& c) { return c.push(append(c.value(1))); }
int getNewProductName(Call& c) { return c.push(c.value(2).toString() + append(c.value(1))); }

bool levelStarts(State& s, const std::string& name) {
  return callIf(tasks::level(s), "isValidProductOrStart", {name, false}).truthy();
}

// A source asks this through its notify object as work starts, and the three answers differ: true
// means the work was started here, false refuses it, and nil hands it back to the source, which
// goes on with its own checks in IngredientButton's onWorkStart.
int notifyOnWorkStart(Call& c) {
  State& s = c.state();
  Value self = c.value(1), source = c.value(2), task = c.value(3);
  Value actor = actorOf(task);
  std::string raw = source.get("ingredientName").toString();
  std::string cooked = raw + append(self);
  Value used = self.get("usedInGameplay");
  if (used.isBoolean() && !used.toBool()) return c.push(false);
  Value tray = buttons::trayOf(s, actor);
  // The tray is asked about the cooked name, as that is what this work would yield. If
  // "beef.ready" does not fit, nil lets the source try plain "beef" on its own.
  if (!self.get("dummyProducts").toBool()) {
    if (tray.isTable() && !tray.callMethod("makesValidProductOrStart", {actor, cooked}).truthy())
      return c.pushNil();
    // With no free slot the raw name decides: if the level can start with it, the tray is emptied
    // and the source carries on by itself; otherwise the work is refused.
    if (!hasFreeSlot(self)) {
      if (!levelStarts(s, raw)) return c.push(false);
      callIf(tray, "clearCurrentIngredients", {actor});
      return c.pushNil();
    }
  }
  // The source's onWorkStart returns as soon as it gets the true below, before its own
  // defaultOnWorkStart and startIngredient, so both steps are done here in its place. The fifth
  // argument is true here and false when a button starts its own ingredient.
  source.callMethod("defaultOnWorkStart", {task});
  if (tray.isTable())
    tray.callMethod("startIngredient", {actor, task.get("duration"), source.get("compoundPosition"),
                                        source.get("compoundTipType"), true, source});
  return c.push(true);
}

// Takes the index, the slot, the cooked name and the commit point's x and y. It answers false only
// when the slot is no table; otherwise the slot is taken and lands at once or after the flight.
int handleButtonCommit(Call& c) {
  State& s = c.state();
  Value self = c.value(1), slot = c.value(3);
  double position = c.number(2, 1);
  if (!slot.isTable()) return c.push(false);
  // With dummyProducts the slot keeps the ingredient and resource it already has.
  if (!self.get("dummyProducts").toBool()) slot.callMethod("setIngredientAndResource", {c.value(4)});
  // Parent, place and anchor are read before the slot is moved: the steps below change its parent,
  // x, y and anchor, and the landing needs the old values to put it back.
  Value parent = slot.get("parent");
  Value entry = self.get("buttonPositions").get(position);
  Value place = entry.isTable() ? entry.get("place") : Value();
  if (!place.isTable()) place = pointOf(s, slot);
  Value aim = entry.isTable() ? entry.get("throw") : Value();
  if (!aim.isTable()) aim = place;
  Value anchor = slot.get("anchor");
  slot.set("isOvenProduct", true);
  Value level = tasks::level(s);
  Value top = level.isTable() ? level.get("topLayer") : Value();
  if (top.isTable()) slot.callMethod("becomeChildOf", {top});
  // From here until the landing isFree rejects the slot, although its state still reads
  // "inactive".
  slot.set("isQueued", true);
  // Placed by its centre on the commit point, then given its own anchor back without moving.
  slot.set("anchor", "center");
  slot.set("x", c.value(5));
  slot.set("y", c.value(6));
  slot.callMethod("relocateAnchor", {anchor});
  Value configured = self.get("throwDuration");
  // The cooker's own throwDuration wins when it is a number, 0 included; then the global one, then
  // 420.
  double ms =
      configured.isNumber() ? configured.toNumber() : s.global("globalThrowDuration").toNumber(kThrowMs);
  // Without flight time no copy is thrown and the look is not touched: the landing runs within
  // this call.
  if (ms <= 0) {
    land(s).call({slot, parent, place, ms});
    return c.push(true);
  }
  slot.set("trowing", true);
  // The "_prepare" look, such as "pan_prepare" for "pan", holds only while throwCopy runs; visible
  // and baseAnimation are put back right after it. The old values are kept on the slot itself.
  slot.set("old_visible", slot.get("visible"));
  slot.set("old_baseAnimation", slot.get("baseAnimation"));
  slot.set("visible", true);
  slot.set("baseAnimation", slot.get("baseAnimation").toString() + "_prepare");
  slot.callMethod("throwCopy",
                  {aim.get("x"), aim.get("y"), top, false, script::Nil{}, self.get("throwArriveSound")});
  slot.set("visible", slot.get("old_visible"));
  slot.set("baseAnimation", slot.get("old_baseAnimation"));
  land(s).call({slot, parent, place, ms});
  return c.push(true);
}

// Reached from a source's onCommit with the task, the source, the product's name and the commit
// point. Nil leaves the commit to the source, while true or false settles it: true when a slot
// took the product, false when none did.
int notifyOnCommit(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2), name = c.value(4);
  Value actor = actorOf(task);
  std::string cooked = name.toString() + append(self);
  if (!self.get("dummyProducts").toBool() && !levelStarts(s, cooked)) return c.pushNil();
  bool result = false;
  Value slots = self.get("buttons");
  // With handleAllButtons one commit fills each free slot, and a single success is enough for
  // true. Without it only the first free slot is tried, and its answer stands even if it is false.
  if (self.get("handleAllButtons").toBool()) {
    for (double i = 1; slots.isTable(); ++i) {
      Value slot = slots.get(i);
      if (slot.isNil()) break;
      if (isFree(slot) &&
          self.callMethod("handleButtonCommit", {i, slot, cooked, c.value(5), c.value(6)}).truthy())
        result = true;
    }
  } else {
    for (double i = 1; slots.isTable(); ++i) {
      Value slot = slots.get(i);
      if (slot.isNil()) break;
      if (!isFree(slot)) continue;
      result = self.callMethod("handleButtonCommit", {i, slot, cooked, c.value(5), c.value(6)}).truthy();
      break;
    }
  }
  Value tray = buttons::trayOf(s, actor);
  if (result && tray.isTable()) {
    // The answer given below is not nil, so the asking source returns without running its own
    // defaultOnCommit; it is run here for the sources on the tray. The tray is cleared last
    // because the sources are looked up in it by index.
    double n = tray.callMethod("getCurrentIngredientCount", {actor}).number(0);
    for (double i = 1; i <= n; ++i)
      callIf(tray.callMethod("getIngredientSource", {actor, i}).value(), "defaultOnCommit",
             {name, c.value(5), c.value(6)});
    tray.callMethod("clearCurrentIngredients", {actor});
  }
  return c.push(result);
}

int notifyNameForHints(Call& c) { return c.push(c.value(2).get("ingredientName")); }
int notifyCanMake(Call& c) { return c.push(hasFreeSlot(c.value(1))); }

// Passes a slot's change on to the overlay, then the cooker's button, then the StatusObject class.
// Their answers are dropped and nil is returned on purpose of the protocol: askStatus takes
// another value as "handled", which would end its walk and suppress the slot's own look.
int relay(Call& c, const char* hook) {
  State& s = c.state();
  Value self = c.value(1), source = c.value(2);
  callIf(self.get("overlayObject"), hook, {source});
  callIf(self.get("cookerButton"), hook, {source});
  callClass(s, "StatusObject", hook, {self, source});
  return c.pushNil();
}
int onStartPreparing(Call& c) { return relay(c, "status_onStartPreparing"); }
int onBecomeAvailable(Call& c) { return relay(c, "status_onBecomeAvailable"); }
int onDecay(Call& c) { return relay(c, "status_onDecay"); }
int onDeactivate(Call& c) { return relay(c, "status_onDeactivate"); }

// Compares by identity, so another button with the same ingredient is not taken for a slot.
bool isSlot(State& s, const Value& self, const Value& object) {
  Value slots = self.get("buttons");
  for (double i = 1; slots.isTable(); ++i) {
    Value slot = slots.get(i);
    if (slot.isNil()) break;
    if (s.rawEquals(slot, object)) return true;
  }
  return false;
}

// Answers only for the cooker's own slots; the class's traversal then starts from the cooker
// instead of the slot.
int getObjectInUseChainOf(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (!isSlot(s, self, c.value(2))) return c.pushNil();
  auto found = callClass(s, "IngredientButton", "getFirstObjectInUseChain_traverse", {self, c.value(3)});
  return c.push(found.value());
}

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Finds what can lead to a cooked name. The append is cut off first: "beef.ready" with ".ready"
// gives "beef". A name without that ending, or a cooker with an empty append, gives nil.
int getObjectThatCanMakeIngredient(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  std::string name = c.string(2, ""), tail = append(self);
  if (tail.empty() || name.size() < tail.size() ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
    return c.pushNil();
  std::string base = name.substr(0, name.size() - tail.size());
  // A finished slot is returned at once; one still cooking is only remembered, so that a finished
  // one later in the list wins. The slot's name is compared by its start, which lets "beef.ready"
  // match "beef".
  Value preparing, slots = self.get("buttons");
  for (double i = 1; slots.isTable(); ++i) {
    Value slot = slots.get(i);
    if (slot.isNil()) break;
    std::string state = slot.get("state").toString();
    if (!startsWith(slot.get("ingredientName").toString(), base)) continue;
    if (state == "available") return c.push(slot);
    if (state == "prepare") preparing = slot;
  }
  if (preparing.isTable()) return c.push(preparing);
  Value level = tasks::level(s);
  Value found;
  walkNodes(s, level.isTable() ? level.get("gameLayer") : Value(), {false, false}, [&](const Value& node) {
    // With no slot at hand, looks for a source of the raw product among the nodes whose notify
    // object is this cooker. The cooker itself is skipped, as asking it would come back to this
    // method.
    if (s.rawEquals(node, self) || !node.get("getNotifyObject").isFunction()) return false;
    if (!s.rawEquals(node.callMethod("getNotifyObject", {Value()}).value(), self)) return false;
    auto maker = callIf(node, "getObjectThatCanMakeIngredient", {base});
    if (!maker.truthy()) return false;
    found = maker.value();
    return true;
  });
  return c.push(found);
}

int tapInit(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("TapButton", self, desc);
  // Read raw from the description, so only a value written there counts and not one inherited from
  // a class.
  self.set("activateOnBecomeAvailable", desc.isTable() ? desc.rawget("activateOnBecomeAvailable") : Value());
  return 0;
}

// Reached through the cooker's relay when a slot goes inactive. Both fields follow the one
// setting, so a tap without it is hidden and takes no clicks.
int tapOnDeactivate(Call& c) {
  Value self = c.value(1);
  bool on = self.get("activateOnBecomeAvailable").toBool();
  self.set("visible", on);
  self.set("clickable", on);
  return c.pushNil();
}

// checkStock comes last and is called only when the tap is clickable and in one of the two states.
int tapCanBeUsedInChain(Call& c) {
  Value self = c.value(1);
  std::string state = self.get("state").toString();
  return c.push(self.get("clickable").toBool() && (state == "inactive" || state == "available") &&
                self.callMethod("checkStock").truthy());
}

// Scripts and other objects find these by the quoted names. A hook missing under its name counts
// as no answer in askNotify, so a renamed entry would go unnoticed and the default would run.
const script::Method kCooker[] = {{"init", init},
                                  {"onLevelInitialized", onLevelInitialized},
                                  {"getAvailableButton", getAvailableButton},
                                  {"getNewProductAppend", getNewProductAppend},
                                  {"getNewProductName", getNewProductName},
                                  {"handleButtonCommit", handleButtonCommit},
                                  {"notify_onWorkStart", notifyOnWorkStart},
                                  {"notify_onCommit", notifyOnCommit},
                                  {"notify_getIngredientNameForHints", notifyNameForHints},
                                  {"notify_getObjectThatCanMakeIngredient", notifyCanMake},
                                  {"status_onStartPreparing", onStartPreparing},
                                  {"status_onBecomeAvailable", onBecomeAvailable},
                                  {"status_onDecay", onDecay},
                                  {"status_onDeactivate", onDeactivate},
                                  {"getObjectInUseChainOf", getObjectInUseChainOf},
                                  {"getObjectThatCanMakeIngredient", getObjectThatCanMakeIngredient}};
const script::Method kTap[] = {
    {"init", tapInit}, {"status_onDeactivate", tapOnDeactivate}, {"canBeUsedInChain", tapCanBeUsedInChain}};

// StatusObject is loaded first because Cooker derives from it.
void install(State& s) {
  s.dofile("script/objects/StatusObject");
  s.setGlobal("Cooker", s.deriveClass("Cooker", "StatusObject").methods(kCooker).record());
  s.setGlobal("TapButton", s.deriveClass("TapButton", "IngredientButton").methods(kTap).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/Cooker", mivella::game::install);
