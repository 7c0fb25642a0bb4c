// The module "script/objects/Shelf": a restocking station. One work refills the stock of up
// to 20 stock-using items, one unit (one level) after another, each level taking one work
// duration; units fly from the shelf to their items.
#include <algorithm>
#include <string>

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

// Spreads one long work into single restocks at even intervals. onWorkStart fixes the number of
// levels and resets the counter, onWorkUpdate passes the timer's progress to catchUp, and
// onWorkFinish calls catchUp once more for the last level. catchUp compares the counter with the
// elapsed time and hands out each due unit through doIncStockOf. The progress is kept on the
// script object in levelsToRestock and currentLevel; with the 0 levels that init sets, catchUp
// gives nothing.
constexpr const char* kClass = "Shelf";

// Visits the items from index 1 and stops at the first nil, so a gap in the list hides whatever
// follows it. If items is no table, nothing is visited.
template <class Fn>
void eachStockItem(const Value& self, Fn fn) {
  Value items = self.get("items");
  for (double i = 1; items.isTable(); ++i) {
    Value item = items.get(i);
    if (item.isNil()) break;
    if (item.get("usesStock").toBool()) fn(item);
  }
}
double stockOf(const Value& item) { return item.get<double>("stock", 0); }
// A missing maxStock counts as 0, so such an item at stock 0 is already full and gets no unit.
bool belowMax(const Value& item) { return stockOf(item) < item.get<double>("maxStock", 0); }

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit(kClass, self, desc);
  tasks::setDefault(self, "allowBreak", true);
  tasks::setDefault(self, "onlyWhenEmpty", false);
  tasks::setDefault(self, "restockAllSimultaneously", false);
  tasks::setDefault(self, "alwaysCompleteOne", true);
  tasks::setDefault(self, "clickable", true);
  self.set("items", s.newTable());
  self.set("levelsToRestock", 0);
  self.set("currentLevel", 1);
  self.set("levelDuration", 0);
  return 0;
}

int onLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callClass(s, "IngredientButton", "onLevelInitialized", {self});
  // Passes on the table that init created, so init has to run first.
  appendNamedObjects(s, self, self.get("items"), "item", 20);
  return 0;
}

// Sums the units missing up to each maximum. Stocks 1 of 3, 0 of 2 and 5 of 4 give 2 + 2 + 0 = 4;
// the clamp keeps the overfull item from cancelling another's need. With onlyWhenEmpty just the
// second item counts, giving 2.
double levelsToRestock(const Value& self) {
  bool onlyEmpty = self.get("onlyWhenEmpty").toBool();
  double levels = 0;
  eachStockItem(self, [&](const Value& item) {
    if (!onlyEmpty || stockOf(item) == 0)
      levels += std::max(0.0, item.get<double>("maxStock", 0) - stockOf(item));
  });
  return levels;
}

int getLevelsToRestock(Call& c) { return c.push(levelsToRestock(c.value(1))); }

// The item below its maximum with the smallest stock; the first in item order on ties.
Value smallestStock(const Value& self) {
  Value found;
  eachStockItem(self, [&](const Value& item) {
    if (belowMax(item) && (found.isNil() || stockOf(item) < stockOf(found))) found = item;
  });
  return found;
}
int getSmallestStock(Call& c) { return c.push(smallestStock(c.value(1))); }

bool hasStock(const Value& self) { return self.callMethod("checkStock").truthy(); }

// Throws a copy of the item from throwPos, or from the shelf's middle without one. Half the item's
// size is subtracted to centre the copy: left 100, shelf width 80 and item width 20 give x = 100 +
// 40 - 10 = 130.
int doIncStockOf(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2);
  Value throwPos = self.get("throwPos");
  double tx = throwPos.isTable() ? throwPos.get<double>("x", 0) : self.get<double>("width", 0) / 2;
  double ty = throwPos.isTable() ? throwPos.get<double>("y", 0) : self.get<double>("height", 0) / 2;
  double x = self.get<double>("left", self.get<double>("x", 0)) + tx - item.get<double>("width", 0) / 2;
  double y = self.get<double>("top", self.get<double>("y", 0)) + ty - item.get<double>("height", 0) / 2;
  Value level = tasks::level(s);
  Value flight =
      item.callMethod("throwCopy", {x, y, level.isTable() ? level.get("topLayer") : Value(), true}).value();
  item.callMethod("incStock", {1});
  item.callMethod("animateIncDisplayStock", {1, flight.isTable() ? flight.get("mod") : Value()});
  callIf(level.isTable() ? level.get("challengeManager") : Value(), "onRestock", {self.get("name"), 1});
  return 0;
}

// Restocks every level due by time of a work of duration; false when the shelf's own stock ran out.
bool catchUp(const Value& self, double duration, double time) {
  if (!hasStock(self)) return false;
  double levels = self.get<double>("levelsToRestock", 0);
  // Also keeps the division below from running with 0 levels.
  if (levels <= 0) return true;
  bool all = self.get("restockAllSimultaneously").toBool();
  // Level n is due at n / levels of the duration: with 6000 and 3 levels, at 2000, 4000 and 6000.
  // A late update with time 4500 gives two levels in one call.
  while (duration * self.get<double>("currentLevel", 1) / levels <= time) {
    int given = 0;
    auto give = [&](const Value& item) {
      self.callMethod("doIncStockOf", {item});
      self.set("currentLevel", self.get<double>("currentLevel", 1) + 1);
      ++given;
    };
    if (all) {
      // One round serves every item below its maximum and advances the counter by one per unit, so
      // after a round of three items the next is due at level 4 instead of 2.
      eachStockItem(self, [&](const Value& item) {
        if (belowMax(item)) give(item);
      });
    } else if (Value item = smallestStock(self); item.isTable()) {
      // The choice is made afresh for each unit, which evens the items out: stocks 0 and 1 become
      // 1 and 1, then 2 and 1.
      give(item);
    }
    // Without a unit given the counter stands still, so the loop would never end.
    if (given == 0) return true;  // others filled the items meanwhile
    // The shelf's own stock drops by one per round, however many items the round served.
    if (self.get("usesStock").toBool()) {
      self.callMethod("decStock", {1, true});
      if (!hasStock(self)) return false;
    }
  }
  return true;
}

int incRestockLevel(Call& c) { return c.push(catchUp(c.value(1), c.number(2, 0), c.number(3, 0))); }

int getIngredientNameForLogic(Call& c) { return c.push(""); }
int hasWorkTodo(Call& c) { return c.push(levelsToRestock(c.value(1)) > 0); }
// One empty item is enough; without stock items the answer is false.
int isStockEmpty(Call& c) {
  bool empty = false;
  eachStockItem(c.value(1), [&](const Value& item) { empty = empty || stockOf(item) == 0; });
  return c.push(empty);
}
int allowIngredientWork(Call& c) { return c.push(true); }

// The base class gives the time for one level, which is multiplied by the levels open now: 800 for
// 3 levels makes 2400.
int getWorkDurationWith(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  double level = callClass(s, "Object", "getWorkDurationWith", {self, c.value(2), c.value(3)}).number(0);
  self.set("levelDuration", level);
  return c.push(level * levelsToRestock(self));
}

int onWorkStart(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2);
  double levels = levelsToRestock(self);
  if (!hasStock(self) || levels <= 0) return c.push(false);
  // Stored once per work, so the due times don't shift while the items fill up.
  self.set("levelsToRestock", levels);
  // The work animation, fitted to the whole work, plays one cycle per level.
  if (self.get<double>("workFrameTime", 0) < 0) self.set("workCycles", levels);
  callClass(s, "Object", "defaultOnWorkStart", {self, task, "work"});
  self.set("currentLevel", 1);
  return c.push(true);
}

int onWorkUpdate(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2);
  Value timer = task.get("timer");
  // Returning true ends the work early, here because the shelf has run out.
  if (!catchUp(self, timer.get<double>("duration", 0), timer.get<double>("time", 0)) || !hasStock(self))
    return c.push(true);
  // Breaks off for another waiting task of the same actor. With alwaysCompleteOne the counter must
  // have passed 1, so at least one unit has been given.
  if (self.get("allowBreak").toBool() &&
      callIf(s.global("taskSystem"), "hasTaskFor", {task.get("actor")}).truthy() &&
      (!self.get("alwaysCompleteOne").toBool() || self.get<double>("currentLevel", 1) > 1))
    return c.push(true);
  return c.pushNil();  // the work's duration decides
}

int onWorkFinish(Call& c) {
  Value self = c.value(1), task = c.value(2);
  self.callMethod("defaultOnWorkFinish", {task, true});
  Value timer = task.get("timer");
  // The extra 1 makes the last level, due exactly at the full duration, count even if the timer
  // stops just short of it.
  catchUp(self, timer.get<double>("duration", 0), timer.get<double>("time", 0) + 1);
  return 0;
}

const script::Method kMethods[] = {{"init", init},
                                   {"onLevelInitialized", onLevelInitialized},
                                   {"getLevelsToRestock", getLevelsToRestock},
                                   {"getSmallestStock", getSmallestStock},
                                   {"incRestockLevel", incRestockLevel},
                                   {"doIncStockOf", doIncStockOf},
                                   {"getIngredientNameForLogic", getIngredientNameForLogic},
                                   {"hasWorkTodo", hasWorkTodo},
                                   {"isStockEmpty", isStockEmpty},
                                   {"allowIngredientWork", allowIngredientWork},
                                   {"getWorkDurationWith", getWorkDurationWith},
                                   {"onWorkStart", onWorkStart},
                                   {"onWorkUpdate", onWorkUpdate},
                                   {"onWorkFinish", onWorkFinish}};

void install(State& s) {
  // Both modules are loaded before the class is derived, since it builds on IngredientButton and
  // calls Object's methods by name.
  s.dofile("script/objects/Object");
  s.dofile("script/objects/IngredientButton");
  s.setGlobal(kClass, s.deriveClass(kClass, "IngredientButton").methods(kMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/Shelf", mivella::game::install);
