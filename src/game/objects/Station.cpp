// The module "script/objects/Station": the system's half of the engine's Table. A table tells
// its status displays when it is activated and when its plate changes, chooses who works it
// (a dirty table goes to the cleaner or the heroine), and turns a reservation product placed
// on it into a reservation sign.
#include "engine/objects/Stations.h"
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

// Connects a table to its displays, its worker and its reservation sign. Loading the level
// resolves the numbered display names into the statusObjects list; activation, deactivation and
// plate changes then walk that list and call one hook on each display, with the table as first
// argument. The relay and the choice of worker both read plateState afresh at each call. A
// reservation is held as the flag hasReservation plus a child sign, which is reused until it is
// deleted and clears the flag when work on it succeeds.
void relay(const Value& self, const char* hook, std::initializer_list<script::Arg> args) {
  Value list = self.get("statusObjects");
  // The list counts from 1 and ends at the first nil, so a gap would cut off the displays behind
  // it; onLevelInitialized therefore appends without gaps.
  for (double i = 1; list.isTable(); ++i) {
    Value display = list.get(i);
    if (display.isNil()) break;
    callIf(display, hook, args);
  }
}

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("Table", self, desc);
  // A list that is already on the table is kept, and the names resolved later are added behind its
  // entries.
  if (!self.get("statusObjects").isTable()) self.set("statusObjects", s.newTable());
  return 0;
}

int onLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callIf(self, "cpp_onLevelInitialized");
  callClass(s, "Station", "onLevelInitialized", {self});
  Value list = self.get("statusObjects"), level = tasks::level(s);
  // Numbers may be skipped: with only statusObject1 and statusObject4 set, an empty list ends up
  // with entries 1 and 2. A name that finds no object is reported and leaves no hole.
  for (int i = 1; i <= 10; ++i) {
    std::string key = "statusObject" + std::to_string(i);
    Value name = self.get(key);
    if (!name.isString()) continue;
    Value display = callIf(level, "getSpriteExt", {name}).value();
    if (display.isTable())
      list.set(static_cast<double>(list.length() + 1), display);
    else
      engine::Stations::of(s).reportBadSetting(self, key, "no object is named '" + name.toString() + "'");
  }
  return 0;
}

int onActivate(Call& c) {
  relay(c.value(1), "status_onActivate", {c.value(1)});
  return 0;
}
int onDeactivate(Call& c) {
  relay(c.value(1), "status_onDeactivate", {c.value(1)});
  return 0;
}

int onTableStateChanged(Call& c) {
  Value self = c.value(1);
  std::string plate = self.get("plateState").toString();
  if (plate == "empty") {
    relay(self, "status_onTableEmpty", {self});
  } else if (plate == "occupied") {
    relay(self, "status_onTableOccupied", {self});
  } else if (plate == "busy") {
    Value group = self.get("group");
    Value timer = group.isTable() ? group.get("stateTimer") : Value();
    // A missing group or timer sends 0, which a StatusObject takes as no duration to fit its
    // animation to.
    relay(self, "status_onTableBusy", {self, timer.isTable() ? timer.get<double>("duration", 0) : 0});
  } else if (plate == "dirty") {
    relay(self, "status_onTableDirty", {self});
  }
  return 0;
}

// The first match wins: a selected entertainer, whatever the plate; then the choice of the Object
// class, if the plate is not dirty or that choice is a cleaner; then the level's cleaner; last the
// global hero. A dirty table with an ordinary worker thus gets the cleaner, or the hero in a level
// that has none.
int getWorkCharacter(Call& c) {
  State& s = c.state();
  Value self = c.value(1), level = tasks::level(s);
  Value entertainer = level.isTable() ? level.get("entertainer") : Value();
  if (entertainer.isTable() && entertainer.get("selected").toBool()) return c.push(entertainer);
  Value worker = callClass(s, "Object", "getWorkCharacter", {self}).value();
  if (self.get("plateState").toString() != "dirty") return c.push(worker);
  if (worker.isTable() && worker.get("helperType").toString() == "cleaner") return c.push(worker);
  Value cleaner = level.isTable() ? level.get("cleaner") : Value();
  return c.push(cleaner.isTable() ? cleaner : s.global("hero"));
}

// The sign's two replaced operations close over its table, so they are made in script.
const char kSignKey = 0;
// The script yields a function that writes both closures into desc, and each call binds them to
// the table it is given. The finish closure runs the IngredientButton version first and keeps the
// reservation when the work fails.
Value signOperations(State& s) {
  return s.runOnce(&kSignKey,
                   "return function(desc, tbl) "
                   "  desc.defaultOnWorkFinish = function(sign, task, success) "
                   "    IngredientButton.defaultOnWorkFinish(sign, task, success) "
                   "    if success then tbl.hasReservation = false end "
                   "  end "
                   "  desc.returnToStock = function(sign) "
                   "    if sign.remove ~= nil and level then level:onRemoveProductFromTray(nil, sign) end "
                   "  end "
                   "end",
                   "=Table");
}

int makeReservationWith(Call& c) {
  State& s = c.state();
  Value self = c.value(1), tray = c.value(2), product = c.value(3);
  Value level = tasks::level(s);
  self.set("hasReservation", true);
  Value sign = self.get("reservationSign");
  // The description below is built only when there is no live sign, so source, image and position
  // are those of the moment of creation.
  if (!sign.isTable() || sign.rawget("__deleted").toBool()) {
    Value desc = s.newTable();
    Value image = self.get("reservationImage");
    Value source = product.isTable() ? product.get("source") : Value();
    desc.set("class", "IngredientButton");
    desc.set("name", self.get("name").toString() + " reservation");
    desc.set("baseAnimation", image.isNil() ? script::Arg("button#reservation") : script::Arg(image));
    if (level.isTable()) desc.set("defaultSection", level.get("iconSection"));
    Value at = self.get("reservationPos");
    desc.set("x", at.isTable() ? at.get<double>("x", 0) : 0);
    desc.set("y", at.isTable() ? at.get<double>("y", 0) : 0);
    desc.set("source", source);
    desc.set("removeTrayHandler", source.isTable() ? source.get("removeTrayHandler") : Value());
    desc.set("deactivateOnWorkFinish", true);
    desc.set("workPos", self.get("workPos"));
    desc.set("clickable", true);
    // The operations must be in desc before newChild receives it, so that the sign is created with
    // them.
    signOperations(s).call({desc, self});
    sign = self.callMethod("newChild", {desc}).value();
    self.set("reservationSign", sign);
  }
  // The product leaves the tray only when there is a sign to receive it.
  if (!sign.isTable()) return 0;
  sign.set("state", "available");
  Value trayClass = s.classRecord("Tray");
  Value products = s.newTable();
  products.set(1, product);
  if (trayClass.isTable() && trayClass.get("removeProductsToTarget").isFunction())
    trayClass.get("removeProductsToTarget").call({tray, products, sign});
  Value at = self.get("floaterPosition");
  callIf(level, "createGenericFloater",
         {"RESERVATION_MADE", at.isTable() ? at.get("x") : self.get("x"),
          at.isTable() ? at.get("y") : self.get("y")});
  return 0;
}

const script::Method kMethods[] = {{"init", init},
                                   {"onLevelInitialized", onLevelInitialized},
                                   {"onActivate", onActivate},
                                   {"onDeactivate", onDeactivate},
                                   {"onTableStateChanged", onTableStateChanged},
                                   {"getWorkCharacter", getWorkCharacter},
                                   {"makeReservationWith", makeReservationWith}};

void install(State& s) {
  // The sign's class and the script in signOperations both need the global IngredientButton.
  s.dofile("script/objects/IngredientButton");
  s.setGlobal("Station", s.getClass("Station").record());
  s.setGlobal("Table", s.getClass("Table").methods(kMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/Station", mivella::game::install);
