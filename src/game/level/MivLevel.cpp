// The module "script/level/MivLevel": the game's half of the class every shift level is
// built as. The set-up hooks in the engine's order, the shift-start end, the trigger-list
// veto, the level's own trigger handler, the helper names, deliveries, the image of a dirty
// place, the hint source and a debug walk.
#include <string>

#include "engine/loop/Engine.h"
#include "engine/shift/ShiftSystem.h"
#include "game/level/LevelWalk.h"
#include "script/Binding.h"
#include "script/NativeModule.h"
#include "script/TextForms.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

// The overrides below reach the base version through this record, passing self by hand. Calling
// the same name on self would land in the MivLevel override again and never end.
Value levelClass(State& s) { return s.classRecord("Level"); }

std::string levelName(State& s) { return engine::ShiftSystem::of(s).levelId(); }

// --- set-up ------------------------------------------------------------------------------------

int init(Call& c) {
  c.state().superInit("MivLevel", c.value(1), c.value(2));
  return 0;
}

int preInitializeLevel(Call& c) {
  callOnNodes(c.state(), c.value(1), "onPreInitializeLevel", {});
  return 0;
}

// Every product's settings start from the defaults; the product's own keys win.
int initializeLevel(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value table = s.global("table");
  // Only a nil delay is filled in, so a room that sets 0 keeps its 0.
  if (self.get("closeDelay").isNil()) self.set("closeDelay", 4000);
  Value settings = self.tableAt("productSettings");
  Value defaults = self.get("defaultPoductSettings");
  if (!defaults.isTable()) defaults = s.newTable();
  for (const Value& key : settings.sortedKeys()) {
    if (!key.isString()) continue;
    Value own = settings.get(key.toString());
    // Each product gets its own copy, so a later change to one product's settings does not reach
    // the others. With defaults {a=1, b=2} and own keys {b=5} the result is {a=1, b=5}. An entry
    // that is not a table, such as true, ends up as the plain defaults.
    Value merged = table.get("copy").call({defaults}).value();
    if (own.isTable()) table.get("copy_into").call({merged, own});
    // This replaces the product's table rather than filling it, so a reference taken to the old
    // one before this point no longer sees the level's settings.
    settings.set(key.toString(), merged);
  }
  Value possible = self.get("possibleProducts");
  for (std::size_t i = 1; possible.isTable() && i <= possible.length(); ++i) {
    Value name = possible.get(static_cast<double>(i));
    // Products merged above already have an entry and are left alone. A name listed twice is
    // handled once, since its second turn finds the entry made in the first.
    if (!name.isString() || !settings.get(name.toString()).isNil()) continue;
    Value merged = table.get("copy").call({defaults}).value();
    // A product the room never described (an intermediate, say) has no complexity to be
    // ordered by: it may be made, never ordered.
    merged.set("orderable", false);
    settings.set(name.toString(), merged);
  }
  // The even split applies only when the room gives no table at all; a table with just one of the
  // keys is not completed.
  if (self.get("placeChances").isNil()) {
    Value chances = s.newTable();
    chances.set("table", 50);
    chances.set("counter", 50);
    self.set("placeChances", chances);
  }
  return 0;
}

// The nodes hear the hook first, then the level's own onInitialized, then the trigger list is
// built. The walk must skip the root: the level carries a method of the hook's name, this one, and
// would call itself without end.
int onLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callOnNodes(s, self, "onLevelInitialized", {});
  if (!self.get("onInitialized").isNil()) self.callMethod("onInitialized");
  if (self.get("isGamePlayLevel").toBool()) {
    // The index goes back to the first entry before the list is made; spawn moves it on from here.
    self.set("customerTriggerTraitsListIdx", 1);
    if (!self.get("createCustomerTriggerTraitsList").isNil())
      self.callMethod("createCustomerTriggerTraitsList");
  }
  for (const Value& who : {s.global("hero"), self.get("entertainer"), self.get("cleaner")}) {
    if (!who.isTable()) continue;
    who.set("doWalkToLock", true);
    // The lock is read last, so it holds the place where the hooks above have left each character.
    who.set("positionLock", who.get("location"));
  }
  return 0;
}

// As with onLevelInitialized, the default options keep the level out of the walk, which would
// otherwise find this very method on it.
int onProductsInitialized(Call& c) {
  callOnNodes(c.state(), c.value(1), "onProductsInitialized", {});
  return 0;
}

int onShiftStartEnd(Call& c) {
  Value self = c.value(1);
  self.callMethod("OnShiftStartEnd");
  // The first flag keeps the level from calling this method on itself; the second lets obsolete
  // nodes hear the hook too, unlike in the set-up walks. The method called above differs in its
  // capital letter and is another one.
  callOnNodes(c.state(), self, "onShiftStartEnd", {true, false});
  return 0;
}

// --- triggers ------------------------------------------------------------------------------------

int shouldCreateTrigger(Call& c) {
  // A pushed false is the veto; returning nothing leaves the decision to the caller, so this
  // method never answers true. Animation mode vetoes every entry, and otherwise only a bonus
  // character can be refused, when valueAdders does not switch spawnBonusCharacters on.
  State& s = c.state();
  Value entry = c.value(3);
  if (s.global("g_animationMode").toBool()) return c.push(false);
  Value adders = c.value(1).get("valueAdders");
  bool bonusAllowed = adders.isTable() && adders.get("spawnBonusCharacters").toBool();
  if (entry.isTable() && entry.get("isBonusCharacter").toBool() && !bonusAllowed) return c.push(false);
  return 0;
}

void spawn(State& s, const Value& self, const Value& data) {
  Value params = data.get("params");
  if (params.isString()) {
    // The parsed keys overwrite those in data. This comes before clockSprite and fromCustomerList
    // are read, because params may supply either. A string that does not parse to a table leaves
    // data as it was.
    Value parsed = s.global("tryParse").call({params}).value();
    if (parsed.isTable())
      for (const Value& key : parsed.sortedKeys()) {
        if (key.isString())
          data.set(key.toString(), parsed.get(key.toString()));
        else if (key.isNumber())
          data.set(key.toNumber(), parsed.get(key.toNumber()));
      }
  }
  // A reserved group whose call was not answered does not come.
  Value clock = data.get("clockSprite");
  // A spawn without a clock is no reservation and passes. With one, the flag must have been set by
  // then; ringWorkStart in SequenceHooks.cpp sets it on the ring's clock.
  if (clock.isTable() && !clock.get("reservationSuccess").toBool()) return;
  // When no group comes back, as with spawnStandIn, the spawn ends here and the list index stays
  // put.
  Value group = self.callMethod("spawnCustomerGroup", {data}).value();
  if (!group.isTable()) return;
  if (!group.get("onInitialized").isNil()) group.callMethod("onInitialized");
  Value fromList = data.get("fromCustomerList");
  // Only an explicit false keeps the index where it is; a missing fromCustomerList counts as
  // coming from the list. An index of 1 becomes 2, and so does a missing one.
  if (!(fromList.isBoolean() && !fromList.toBool()))
    self.set("customerTriggerTraitsListIdx", self.get<double>("customerTriggerTraitsListIdx", 1) + 1);
}

void fadeTray(State& s, const Value& self, const Value& data, double alpha) {
  Value tray = self.callMethod("getTray", {s.global("hero")}).value();
  if (!tray.isTable() || tray.get("animate").isNil()) return;
  Value step = s.newTable();
  step.set("alpha", alpha);
  // Without a duration in the trigger's data the step gets 0.
  step.set("duration", data.get<double>("duration", 0));
  Value steps = s.newTable();
  steps.set(1, step);
  tray.callMethod("animate", {steps});
}

// Answers nothing in every case, so a trigger handled here still counts as unanswered.
int handleTrigger(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  // A name that is not a string becomes empty, matches no branch and so reaches the Level handler,
  // which is given the original value.
  std::string name = c.value(2).isString() ? c.string(2) : "";
  Value data = c.value(3).isTable() ? c.value(3) : s.newTable();
  if (name == "spawn") {
    spawn(s, self, data);
  } else if (name == "call") {
    Value fn = data.get("func");
    if (fn.isNil()) script::raise("The trigger 'call' needs a function in its data's func");
    fn.call({data, self});
  } else if (name == "object") {
    Value target = data.get("name");
    // An object trigger without a name is left to the Level handler instead of being reported as
    // an error.
    if (target.isNil()) {
      levelClass(s).get("handleTrigger").call({self, c.value(2), data});
      return 0;
    }
    Value object = self.callMethod("resolveSprite", {target}).value();
    if (!object.isTable()) {
      engine::Engine::of(s).reportError("Level '" + levelName(s) +
                                        "': the trigger 'object' names no object '" +
                                        target.toString(target.typeName()) + "'");
      return 0;
    }
    Value type = data.get("type");
    if (object.get("handleTrigger").isNil()) return 0;
    // The object is told the data's type when there is one, otherwise the trigger's own name,
    // "object".
    if (type.isNil())
      object.callMethod("handleTrigger", {"object", data});
    else
      object.callMethod("handleTrigger", {type, data});
  } else if (name == "startShift") {
    self.callMethod("shiftStart");
  } else if (name == "finishShift") {
    self.callMethod("finishShift");
  } else if (name == "showTray" || name == "hideTray") {
    fadeTray(s, self, data, name == "showTray" ? 1 : 0);
  } else {
    levelClass(s).get("handleTrigger").call({self, c.value(2), data});
  }
  return 0;
}

// Until customers come with their own module, a spawn is recorded and makes no group.
int spawnStandIn(Call& c) {
  Value data = c.value(2);
  std::string ref = data.get("place").toString("");
  // Place "door" with size 4 is recorded as "door size 4"; without a numeric size the place stands
  // alone.
  if (data.get("size").isNumber()) ref += " size " + script::plainNumber(data.get("size").toNumber());
  engine::ShiftSystem::of(c.state()).record("spawn", ref);
  return 0;
}

// --- names, deliveries, places -------------------------------------------------------------------

int resolveSprite(Call& c) {
  Value self = c.value(1);
  Value name = c.value(2);
  // These two names are answered from the level's own fields, even when the field is nil: there is
  // no second try in the base lookup.
  if (name.isString() && (name.toString() == "cleaner" || name.toString() == "entertainer"))
    return c.push(self.get(name.toString()));
  return c.push(levelClass(c.state()).get("resolveSprite").call({self, name}).value());
}

int onDeliver(Call& c) {
  State& s = c.state();
  Value self = c.value(1), order = c.value(2), products = c.value(3), owner = c.value(4);
  // The level hears only of deliveries that hold something, while the event below is asked about
  // empty ones as well.
  if (products.isTable() && products.length() > 0 && !self.get("onProductsDelivered").isNil())
    self.callMethod("onProductsDelivered", {order, products, owner});
  Value event = s.global("event");
  if (event.isTable() && !event.get("onDeliver").isNil()) {
    script::Answer answer = event.callMethod("onDeliver", {order, products, owner});
    // Only a real boolean true counts as the event having taken the delivery. A number or table,
    // though truthy, is ignored, and the method then answers nothing.
    if (answer.value().isBoolean() && answer.truthy()) return c.push(true);
  }
  return 0;
}

// Registered under two hook names below, so that calling either finds a method and gets no answer.
int nothing(Call&) { return 0; }

int getDirtyStateImage(Call& c) {
  Value images = c.value(1).get("dirtyStateImages");
  Value customer = c.value(2), settings = c.value(3);
  if (images.isTable()) {
    Value animation = customer.isTable() ? customer.get("currentAnimation") : Value();
    Value entry = animation.isString() ? images.get(animation.toString()) : Value();
    // The default steps in only when the animation has no entry. Suppose the entry for "eat" is
    // "[product]" and the default is "cup": an eating customer gives the product's dirty image, or
    // "plate" if the settings have none, but not "cup".
    if (entry.isNil()) entry = images.get("default");
    if (entry.isString() && entry.toString() != "[product]") return c.push(entry);
    if (entry.isString() && settings.isTable() && settings.get("dirty").isString())
      return c.push(settings.get("dirty"));
  }
  return c.push("plate");
}

int getObjectThatCanMakeIngredient(Call& c) {
  State& s = c.state();
  Value ingredient = c.value(2), product = c.value(3);
  Value found;
  // The layer itself and obsolete nodes are asked too. A node names a maker, and the maker names
  // the object to use for the product; that object, not the maker, is the answer. A maker with no
  // such object does not end the search, and nil is pushed when nobody has one.
  walkNodes(s, c.value(1).get("gameLayer"), {false, false}, [&](const Value& node) {
    if (node.get("getObjectThatCanMakeIngredient").isNil()) return false;
    Value maker = node.callMethod("getObjectThatCanMakeIngredient", {ingredient}).value();
    if (!maker.isTable() || maker.get("getFirstObjectInUseChain").isNil()) return false;
    Value target = maker.callMethod("getFirstObjectInUseChain", {product}).value();
    if (!target.toBool()) return false;
    found = target;
    return true;
  });
  return c.push(found);
}

int debugHeroWalkTo(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value hero = s.global("hero");
  // The level's hook runs before the hero is checked, so it may be handed a hero that is nil.
  if (!self.get("beforeAddWorkTaskOnClick").isNil())
    self.callMethod("beforeAddWorkTaskOnClick", {Value(), hero});
  if (!hero.isTable() || hero.get("addTask").isNil()) return 0;
  Value target = s.newTable();
  target.set("x", c.value(2));
  target.set("y", c.value(3));
  Value task = s.newTable();
  task.set("class", "WalkToTask");
  task.set("target", target);
  task.set("playDefaultOnFinish", true);
  hero.callMethod("addTask", {task});
  return 0;
}

const script::Method kMethods[] = {{"init", init},
                                   {"preInitializeLevel", preInitializeLevel},
                                   {"initializeLevel", initializeLevel},
                                   {"onLevelInitialized", onLevelInitialized},
                                   {"onProductsInitialized", onProductsInitialized},
                                   {"onShiftStartEnd", onShiftStartEnd},
                                   {"shouldCreateTrigger", shouldCreateTrigger},
                                   {"handleTrigger", handleTrigger},
                                   {"resolveSprite", resolveSprite},
                                   {"onDeliver", onDeliver},
                                   {"onCustomerGroupStepDone", nothing},
                                   {"onCancelChain", nothing},
                                   {"getDirtyStateImage", getDirtyStateImage},
                                   {"getObjectThatCanMakeIngredient", getObjectThatCanMakeIngredient},
                                   {"debugHeroWalkTo", debugHeroWalkTo}};

// Kept apart from kMethods because install adds it on a condition.
const script::Method kStandIns[] = {{"spawnCustomerGroup", spawnStandIn}};

void install(State& s) {
  script::ClassBuilder miv = s.getClass("MivLevel");
  miv.methods(kMethods);
  if (miv.record().rawget("spawnCustomerGroup").isNil()) miv.methods(kStandIns);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/level/MivLevel", mivella::game::install);
