// The module "script/objects/Tree": a station that holds up to twenty fruit sources, lets
// picked fruits grow again one after another at free grow positions, and picks every ripe fruit
// in one work, handing each to its notify object (a stock button).
#include <cmath>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/objects/Stations.h"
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

std::string stateOf(const Value& fruit) { return fruit.get("state").toString(); }

// A start index drawn uniformly from 1 to n.
int randomStart(State& s, std::size_t n) { return static_cast<int>(s.randomUpTo(static_cast<double>(n))); }

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("Tree", self, desc);
  // allowSimultaneous and allowFlipFruit get no default here; left unset, they read as false.
  for (const char* key : {"regrowDelayMin", "regrowDelayMax", "regrowDelay", "rotationMin", "rotationMax"})
    tasks::setDefault(self, key, 0);
  tasks::setDefault(self, "startFruitAvailable", true);
  tasks::setDefault(self, "pickIndividual", false);
  tasks::setDefault(self, "doRepositionFruits", true);
  tasks::setDefault(self, "relativeToTree", true);
  tasks::setDefault(self, "clickable", true);
  self.set("useLargeClickArea", false);
  return 0;
}

int resetRegrowDelay(Call& c) {
  Value self = c.value(1);
  self.set("regrowDelay", c.state().randomBetween(self.get<double>("regrowDelayMin", 0),
                                                  self.get<double>("regrowDelayMax", 0)));
  return 0;
}

// Walks the positions once around from a random start and returns the first free one, counted from
// 1, or -1 if there is none. With four positions and start 3 the order is 3, 4, 1, 2.
int getNewFruitPosIdx(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  std::vector<Value> positions = self.get("growPositions").items(), fruits = self.get("fruits").items();
  if (positions.empty()) return c.push(-1);
  int start = randomStart(s, positions.size());
  for (std::size_t k = 0; k < positions.size(); ++k) {
    double idx = static_cast<double>((start - 1 + k) % positions.size() + 1);
    bool taken = false;
    for (const Value& fruit : fruits)
      taken = taken || (stateOf(fruit) != "inactive" && fruit.get<double>("treeIdx", -1) == idx);
    if (!taken) return c.push(idx);
  }
  return c.push(-1);
}

// Must run while the fruit is still inactive, otherwise its own old position would count as taken.
// Both callers change the state only afterwards.
int showFruit(Call& c) {
  State& s = c.state();
  Value self = c.value(1), fruit = c.value(2);
  if (self.get("doRepositionFruits").toBool()) {
    double idx = self.callMethod("getNewFruitPosIdx").number(-1);
    // With no free position the fruit keeps its place, rotation and flip.
    if (idx < 0) return 0;
    fruit.set("treeIdx", idx);
    Value at = self.get("growPositions").get(idx);
    double x = at.get<double>("x", 0), y = at.get<double>("y", 0);
    // Grow positions are in the same space as the tree's own x and y. A position at x 340 on a
    // tree at x 300 becomes 40 for a fruit placed relative to it.
    if (self.get("relativeToTree").toBool()) x -= self.get<double>("x", 0), y -= self.get<double>("y", 0);
    Value workPos = fruit.get("workPos");
    if (workPos.isTable()) {
      // The work position moves by the same distance as the fruit, so this has to be computed
      // before x and y are overwritten below. A new table leaves the old one unchanged for other
      // holders.
      Value moved = s.newTable();
      moved.set("x", workPos.get<double>("x", 0) + x - fruit.get<double>("x", 0));
      moved.set("y", workPos.get<double>("y", 0) + y - fruit.get<double>("y", 0));
      fruit.set("workPos", moved);
    }
    fruit.set("x", x);
    fruit.set("y", y);
  }
  fruit.set("rotation",
            s.randomBetween(self.get<double>("rotationMin", 0), self.get<double>("rotationMax", 0)));
  if (self.get("allowFlipFruit").toBool()) {
    // The odds are about even. commitFruits undoes the flip when the fruit is handed over.
    bool flipped = s.randomUpTo(1000) < 500;

    fruit.set("flipGrowth", flipped);
    fruit.set("scaleX", flipped ? -1 : 1);
  } else {
    fruit.set("flipGrowth", false);
  }
  return 0;
}

int onLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callClass(s, "IngredientButton", "onLevelInitialized", {self});
  Value level = tasks::level(s);
  Value fruits = s.newTable();
  double n = 0;
  // Unset numbers and unknown names are skipped, and n counts only fruits that were found, so the
  // list has no gaps.
  for (int i = 1; i <= 20; ++i) {
    std::string key = "fruit" + std::to_string(i);
    Value name = self.get(key);
    if (name.isNil()) continue;
    Value fruit = callIf(level, "getSpriteExt", {name}).value();
    if (!fruit.isTable()) {
      engine::Stations::of(s).reportBadSetting(self, key, "no object is named '" + name.toString() + "'");
      continue;
    }
    // Starting inactive keeps all positions free until showFruit assigns them.
    fruit.callMethod("setIngredientState", {"inactive", false});
    fruits.set(++n, fruit);
  }
  self.set("fruits", fruits);
  Value positions = self.get("growPositions");
  // When there are fewer positions than fruits, the place of every fruit is appended, not just the
  // shortfall: two positions and three fruits give five. That leaves at least one position per
  // fruit. The places are read before addChild attaches the fruits to the tree.
  if (!positions.isTable() || static_cast<double>(positions.length()) < n) {
    if (!positions.isTable()) positions = s.newTable();
    for (const Value& fruit : fruits.items()) {
      Value at = s.newTable();
      at.set("x", fruit.get<double>("x", 0));
      at.set("y", fruit.get<double>("y", 0));
      positions.set(static_cast<double>(positions.length() + 1), at);
    }
    self.set("growPositions", positions);
  }
  if (self.get("relativeToTree").toBool())
    for (const Value& fruit : fruits.items()) self.callMethod("addChild", {fruit});
  if (n == 0) self.set("clickable", false);
  // The tree gives its fruits to its stock button as a source that stands ready.
  self.callMethod("setIngredientState", {"available", false});
  if (self.get("startFruitAvailable").toBool())
    for (const Value& fruit : fruits.items()) {
      // Each fruit becomes available before the next is placed, so the next one finds that
      // position taken. Without startFruitAvailable all fruits stay inactive and grow through
      // onTick.
      self.callMethod("showFruit", {fruit});
      fruit.callMethod("setIngredientState", {"available", false});
    }
  self.callMethod("resetRegrowDelay");
  return 0;
}

// Places the fruit, starts its growth and draws the delay for the next one. Unless fruits may grow
// at the same time, the growing time is added: a drawn delay of 2000 and a prepareDuration of 3000
// make the next fruit wait 5000.
int growFruit(Call& c) {
  Value self = c.value(1), fruit = c.value(2);
  self.callMethod("showFruit", {fruit});
  fruit.set("state", "prepare");
  self.callMethod("resetRegrowDelay");
  if (!self.get("allowSimultaneous").toBool())
    self.set("regrowDelay", self.get<double>("regrowDelay", 0) + fruit.get<double>("prepareDuration", 0));
  return 0;
}

int onTick(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  double ms = c.number(2, 0);
  engine::Engine::of(s).callTick(self, ms);
  Value level = tasks::level(s);
  std::vector<Value> fruits = self.get("fruits").items();
  // The regrow delay stands still while the level does not add level time; the base tick above has
  // run all the same.
  if (!level.isTable() || !level.get("needsToAddLevelTime").toBool() || fruits.empty()) return 0;
  // The random start varies which inactive fruit is next. The countdown is not affected, because
  // the delay belongs to the tree and not to the fruit.
  int start = randomStart(s, fruits.size());
  std::size_t ripe = 0;
  for (std::size_t k = 0; k < fruits.size(); ++k) {
    const Value& fruit = fruits[(start - 1 + k) % fruits.size()];
    std::string state = stateOf(fruit);
    if (state == "available") {
      // Only a completely ripe tree gets here with the full count. Redrawing the delay on each
      // such tick means that regrowing starts with a whole delay after the next picking.
      if (++ripe == fruits.size()) self.callMethod("resetRegrowDelay");
    } else if (state == "inactive") {
      double left = self.get<double>("regrowDelay", 0) - ms;
      self.set("regrowDelay", left);
      if (left <= 0) self.callMethod("growFruit", {fruit});
      // One inactive fruit ends the walk, so the delay falls by ms at most once per tick and at
      // most one fruit starts to grow.
      break;
    }
  }
  return 0;
}

int hasActiveFruit(Call& c) {
  for (const Value& fruit : c.value(1).get("fruits").items()) {
    std::string state = stateOf(fruit);
    if (state == "available" || state == "prepare") return c.push(true);
  }
  return c.push(false);
}

// Returns nil when fruits are picked one by one; otherwise the click on a fruit becomes a click on
// the tree and the answer is true.
int notifyOnClick(Call& c) {
  Value self = c.value(1);
  if (self.get("pickIndividual").toBool()) return c.pushNil();
  self.callMethod("onClick");
  return c.push(true);
}

// Work needs an object that can receive the fruits for this character.
int allowWork(Call& c) { return c.push(buttons::notifyOf(c.value(1), c.value(2)).isTable()); }
int allowIngredientWork(Call& c) { return c.push(true); }

// The list fixed here serves the whole work: fruits that ripen later are not added. The challenge
// manager hears the ripe and total numbers even if nothing is ripe, in which case the work
// finishes at once as unsuccessful and the base start is not called.
int onWorkStart(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2);
  std::vector<Value> fruits = self.get("fruits").items();
  Value todo = s.newTable();
  double ripe = 0;
  for (const Value& fruit : fruits)
    if (stateOf(fruit) == "available") todo.set(++ripe, fruit);
  self.set("todoFruits", todo);
  Value level = tasks::level(s);
  callIf(level.isTable() ? level.get("challengeManager") : Value(), "onGrowProductsPicked",
         {ripe, static_cast<double>(fruits.size())});
  if (ripe == 0) {
    self.callMethod("defaultOnWorkFinish", {task, false});
    return c.push(false);
  }
  auto answer = callClass(s, "IngredientButton", "onWorkStart", {self, task});
  return c.push(answer.value());
}

int defaultOnWorkStart(Call& c) {
  Value self = c.value(1), task = c.value(2);
  callClass(c.state(), "Object", "defaultOnWorkStart", {self, task, "work"});
  double n = static_cast<double>(self.get("todoFruits").items().size());
  // The duration set by the Object class is that of one fruit: 400 with three ripe fruits becomes
  // 1200.
  task.set("duration", task.get<double>("duration", 0) * n);
  return 0;
}

int commitFruits(Call& c) {
  Value self = c.value(1), task = c.value(2);
  double count = c.number(3, 0);
  Value notify = buttons::notifyOf(self, task.isTable() ? task.get("actor") : Value());
  std::vector<Value> todo = self.get("todoFruits").items();
  for (std::size_t i = 0; i < todo.size() && static_cast<double>(i) < count; ++i) {
    const Value& fruit = todo[i];
    if (stateOf(fruit) != "available") continue;
    Value sound = fruit.get("workSoundId");
    if (nonEmptyText(sound)) fruit.callMethod("playSample", {sound});
    fruit.set("flipGrowth", false);
    fruit.set("scaleX", std::abs(fruit.get<double>("scaleX", 1)));
    // The screen centre is preferred because x and y may be relative to the tree.
    Value center = fruit.get("screenCenter");
    double x = center.isTable() ? center.get<double>("x", 0) : fruit.get<double>("x", 0);
    double y = center.isTable() ? center.get<double>("y", 0) : fruit.get<double>("y", 0);
    callIf(notify, "notify_onCommit", {task, fruit, fruit.get("ingredientName"), x, y});
  }
  return 0;
}

int onWorkUpdate(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2);
  Value timer = task.isTable() ? task.get("timer") : Value();
  double f = timer.isTable() ? timer.get<double>("fraction", 0) : 0;
  double n = static_cast<double>(self.get("todoFruits").items().size());
  // With four fruits a fraction of 0.6 gives floor(2.4), so the first two are due. The cap at 1
  // keeps an overrun timer from asking for more than the list holds.
  self.callMethod("commitFruits", {task, std::floor(n * std::min(1.0, f))});
  auto answer = callClass(s, "IngredientButton", "onWorkUpdate", {self, task, c.value(3)});
  return c.push(answer.value());
}

int onWorkFinish(Call& c) {
  c.value(1).callMethod("defaultOnWorkFinish", {c.value(2), c.value(3)});
  return 0;
}

// Passing the full length hands over whatever the updates have not yet reached.
int onCommit(Call& c) {
  Value self = c.value(1);
  self.callMethod("commitFruits", {c.value(2), static_cast<double>(self.get("todoFruits").items().size())});
  return c.pushNil();
}

// A ripe fruit of the ingredient is returned at once; a growing one is only remembered, and given
// if no ripe one follows. A tree that is picked as a whole answers nil.
int getObjectThatCanMakeIngredient(Call& c) {
  State& s = c.state();
  Value self = c.value(1), name = c.value(2);
  if (!self.get("pickIndividual").toBool()) return c.pushNil();
  Value preparing;
  for (const Value& fruit : self.get("fruits").items()) {
    if (!s.rawEquals(fruit.get("ingredientName"), name)) continue;
    if (stateOf(fruit) == "available") return c.push(fruit);
    if (stateOf(fruit) == "prepare") preparing = fruit;
  }
  return c.push(preparing);
}

const script::Method kMethods[] = {{"init", init},
                                   {"onLevelInitialized", onLevelInitialized},
                                   {"onTick", onTick},
                                   {"hasActiveFruit", hasActiveFruit},
                                   {"notify_onClick", notifyOnClick},
                                   {"allowWork", allowWork},
                                   {"allowIngredientWork", allowIngredientWork},
                                   {"onWorkStart", onWorkStart},
                                   {"defaultOnWorkStart", defaultOnWorkStart},
                                   {"onWorkUpdate", onWorkUpdate},
                                   {"onWorkFinish", onWorkFinish},
                                   {"onCommit", onCommit},
                                   {"getObjectThatCanMakeIngredient", getObjectThatCanMakeIngredient},
                                   {"resetRegrowDelay", resetRegrowDelay},
                                   {"getNewFruitPosIdx", getNewFruitPosIdx},
                                   {"showFruit", showFruit},
                                   {"growFruit", growFruit},
                                   {"commitFruits", commitFruits}};

void install(State& s) {
  s.dofile("script/objects/Grow");
  s.setGlobal("Tree", s.deriveClass("Tree", "IngredientButton").methods(kMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/Tree", mivella::game::install);
