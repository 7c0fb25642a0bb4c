// The ingredient button facing outward: its answers as the notify object of other buttons (a
// stock button that its sources fill), the product names it gives the logic, the tray and the
// hints, and the hint use chain from a product back to the source the player should click.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/objects/Stations.h"
#include "engine/resources/Resources.h"
#include "game/level/LevelWalk.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/ObjectBase.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"

namespace mivella::game::buttons {
namespace {

using namespace objects;
using script::Call;
using script::State;
using script::Value;

Value actorOf(const Value& task) { return task.isTable() ? task.get("actor") : Value(); }

// --- as a notify object ---------------------------------------------------------------------------

int notifyTrue(Call& c) { return c.push(true); }
int notifyNothing(Call& c) { return c.pushNil(); }
int notifyEmptyName(Call& c) { return c.push(""); }
int notifySourceName(Call& c) { return c.push(c.value(2).get("ingredientName")); }

// The restock start: the source's standard start, with no ingredient on the tray.
int restockStart(Call& c) {
  Value self = c.value(1), source = c.value(2), task = c.value(3);
  if (source.get("state").toString() != "available") return c.push(false);
  if (!source.callMethod("allowIngredientWork_forNotifyObject", {actorOf(task)}).truthy())
    return c.push(false);
  if (self.get("usesStock").toBool() && !self.get("allowRestockOverload").toBool() &&
      self.get<double>("stock", 0) >= self.get<double>("maxStock", 0)) {
    source.callMethod("doWrongAnimation", {task});
    return c.push(false);
  }
  source.callMethod("defaultOnWorkStart", {task});
  return c.push(true);
}

// The restock: a copy of the source flies here; the stock rises now, the shown stock on landing.
int restock(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2), source = c.value(3), name = c.value(4);
  Value image = source.get("baseAnimation");
  bool swapped = self.get("throwProductCopy").toBool();
  if (swapped) source.set("baseAnimation", "product" + source.get("ingredientName").toString());
  Value level = tasks::level(s);
  Value center = self.get("center");
  double x = center.isTable() ? center.get<double>("x", self.get<double>("x", 0)) : self.get<double>("x", 0);
  double y = center.isTable() ? center.get<double>("y", self.get<double>("y", 0)) : self.get<double>("y", 0);
  Value flight =
      source.callMethod("throwCopy", {x, y, level.isTable() ? level.get("topLayer") : Value()}).value();
  if (swapped) source.set("baseAnimation", image);
  double worth = source.get<double>("worth", 1);
  self.callMethod("incStock", {worth});
  callIf(level.isTable() ? level.get("challengeManager") : Value(), "onRestock", {source.get("name"), worth});
  Value mod = flight.isTable() ? flight.get("mod") : Value();
  self.callMethod("animateIncDisplayStock", {worth, mod});
  source.callMethod("defaultOnCommit", {name, c.value(5), c.value(6)});
  // The commit succeeded even when no copy could fly.
  return c.push(mod.isNil() ? flag(s, true) : mod);
}

// --- names and commit validity --------------------------------------------------------------------

int nameFor(Call& c, const char* hook) {
  Value self = c.value(1);
  auto named = askNotify(self, Value(), hook, {self});
  if (!named.value().isNil() && !(named.value().isBoolean() && !named.truthy())) return c.push(named.value());
  Value own = self.get("ingredientName");
  return own.isNil() ? c.push("") : c.push(own);
}
int nameForLogic(Call& c) { return nameFor(c, "notify_getIngredientNameForLogic"); }
int nameForTrayIcon(Call& c) { return nameFor(c, "notify_getIngredientNameForTrayIcon"); }
int nameForHints(Call& c) { return nameFor(c, "notify_getIngredientNameForHints"); }

int listPossibleIngredients(Call& c) {
  Value list = c.state().newTable();
  Value own = c.value(1).get("ingredientName");
  list.set(1, own.isNil() ? script::Arg("") : script::Arg(own));
  return c.push(list);
}

int getProductCenter(Call& c) { return c.push(c.value(1).get("center")); }

int isValidProductForCommit(Call& c) {
  Value self = c.value(1), task = c.value(2);
  auto answer = askNotify(self, actorOf(task), "notify_isValidProductForCommit", {task, self, c.value(3)});
  return answer.value().isNil() ? c.push(false) : c.push(answer.value());
}

int setIngredientAndResource(Call& c) {
  Value self = c.value(1), name = c.value(2);
  self.set("ingredientName", name);
  self.set("baseAnimation", "button" + name.toString());
  return 0;
}

int allowIngredientWorkForNotifyObject(Call& c) {
  Value self = c.value(1);
  Value used = self.get("usedInGameplay");
  return c.push(!(used.isBoolean() && !used.toBool()) && !self.get("ingredientName").isNil());
}

// --- images and products the level must know --------------------------------------------------

// A button whose product no product of the level is made of cannot be worked: it is reported
// once and stays out of play. Without product settings the level knows no products to check;
// a source that feeds its notify object (a bush filling the press's stock) makes no product part.
void checkProduct(State& s, const Value& self) {
  Value name = self.get("ingredientName");
  if (self.get("notifyObjectId").isString()) return;
  Value level = tasks::level(s);
  Value products = level.isTable() ? level.get("productSettings") : Value();
  if (!name.isString() || !products.isTable()) return;
  std::vector<Value> keys = products.sortedKeys();
  if (keys.empty()) return;
  for (const Value& key : keys)
    if (key.isString() && key.toString().find(name.toString()) != std::string::npos) return;
  engine::Stations::of(s).reportBadSetting(self, "ingredientName",
                                           "no product of the level is made of '" + name.toString() + "'");
  self.set("usedInGameplay", false);
}

// An image the catalogue does not have (when there is a catalogue) is reported once.
void checkImage(State& s, const Value& self) {
  Value image = self.get("baseAnimation");
  if (!image.isString() || image.toString().empty() || !engine::hasResources(s)) return;
  std::string section = self.get<std::string>("defaultSection", "gamescene");
  if (!engine::findResource(s, image.toString(), section.empty() ? "gamescene" : section))
    engine::Stations::of(s).reportBadSetting(self, "baseAnimation", "no image '" + image.toString() + "'");
}

// "button#drinks-a_prepare" gives "#drinks-a": the image's kind word goes, the "#" stays.
int getIngredientNameFromResource(Call& c) {
  Value image = c.isNil(2) ? c.value(1).get("baseAnimation") : c.value(2);
  if (!image.isString()) return c.pushNil();
  std::string name = image.toString();
  for (std::string_view prefix : {"button#", "product#", "icon#"})
    if (name.rfind(prefix, 0) == 0) {
      name.erase(0, prefix.size() - 1);
      break;
    }
  for (std::string_view suffix : {"_prepare", "_decay"})
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      name.erase(name.size() - suffix.size());
  return c.push(name);
}

// --- the hint use chain ---------------------------------------------------------------------------

int getObjectThatCanMakeIngredient(Call& c) {
  State& s = c.state();
  Value self = c.value(1), name = c.value(2);
  if (askNotify(self, Value(), "notify_getObjectThatCanMakeIngredient", {self, name}).isFalse())
    return c.pushNil();
  return s.rawEquals(self.get("ingredientName"), name) ? c.push(self) : c.pushNil();
}

int canBeUsedInChain(Call& c) {
  Value self = c.value(1);
  return c.push(self.get("clickable").toBool() && self.get("state").toString() == "available" &&
                self.callMethod("checkStock").truthy());
}

int blocksUseChain(Call& c) {
  Value self = c.value(1);
  return c.push(!self.get("clickable").toBool() && self.get("state").toString() == "prepare" &&
                self.callMethod("checkStock").truthy());
}

// The buttons whose chain answer is being worked out: a notify chain that leads back to one of
// them ends there, with one message per button, instead of recursing without end.
struct ChainWalk final : script::Attachment {
  std::unordered_set<double> open, reported;  // node handles
};
const char kChainKey = 0;
ChainWalk& chainWalk(State& s) {
  if (auto* found = s.attachment(&kChainKey)) return static_cast<ChainWalk&>(*found);
  return static_cast<ChainWalk&>(s.attach(&kChainKey, std::make_unique<ChainWalk>()));
}

int getFirstObjectInUseChain(Call& c) {
  State& s = c.state();
  Value self = c.value(1), product = c.value(2);
  if (self.callMethod("canBeUsedInChain").truthy()) return c.push(self);
  if (self.callMethod("blocksUseChain").truthy()) return c.pushNil();
  double handle = self.get<double>("__cpp", -1);
  ChainWalk& walk = chainWalk(s);
  if (!walk.open.insert(handle).second) {
    if (walk.reported.insert(handle).second)
      engine::Stations::of(s).reportBadSetting(self, "notifyObjectId",
                                               "the notify links lead back to this object");
    return c.pushNil();
  }
  auto answer = self.callMethod("getFirstObjectInUseChain_traverse", {product});
  walk.open.erase(handle);
  return c.push(answer.value());
}

// Run with an owner: the first node of the game layer, other than the owner, that the owner
// feeds into the chain answers.
int getFirstObjectInUseChainTraverse(Call& c) {
  State& s = c.state();
  Value owner = c.value(1), product = c.value(2);
  Value level = tasks::level(s);
  Value layer = level.isTable() ? level.get("gameLayer") : Value();
  if (!layer.isTable()) return c.pushNil();
  Value found;
  walkNodes(s, layer, {false, false}, [&](const Value& node) {
    if (s.rawEquals(node, owner)) return false;
    auto answer = callIf(node, "getObjectInUseChainOf", {owner, product});
    if (!answer.truthy()) return false;
    found = answer.value();
    return true;
  });
  return c.push(found);
}

int getObjectInUseChainOf(Call& c) {
  State& s = c.state();
  Value self = c.value(1), object = c.value(2);
  Value notify = notifyOf(self, Value());
  if (!notify.isTable() || !s.rawEquals(notify, object)) return c.pushNil();
  return c.push(self.callMethod("getFirstObjectInUseChain", {c.value(3)}).value());
}

const script::Method kMethods[] = {
    {"notify_allowWork", notifyTrue},
    {"notify_onWorkStart", restockStart},
    {"notify_onWorkFinish", notifyNothing},
    {"notify_onCommit", restock},
    {"notify_isValidProductForCommit", notifyTrue},
    {"notify_getIngredientNameForLogic", notifySourceName},
    {"notify_getIngredientNameForTrayIcon", notifyEmptyName},
    {"notify_getIngredientNameForHints", notifySourceName},
    {"getIngredientNameFromResource", getIngredientNameFromResource},
    {"getIngredientNameForLogic", nameForLogic},
    {"getIngredientNameForTrayIcon", nameForTrayIcon},
    {"getIngredientNameForHints", nameForHints},
    {"listPossibleIngredients", listPossibleIngredients},
    {"getProductCenter", getProductCenter},
    {"isValidProductForCommit", isValidProductForCommit},
    {"setIngredientAndResource", setIngredientAndResource},
    {"allowIngredientWork_forNotifyObject", allowIngredientWorkForNotifyObject},
    {"getObjectThatCanMakeIngredient", getObjectThatCanMakeIngredient},
    {"canBeUsedInChain", canBeUsedInChain},
    {"blocksUseChain", blocksUseChain},
    {"getFirstObjectInUseChain", getFirstObjectInUseChain},
    {"getFirstObjectInUseChain_traverse", getFirstObjectInUseChainTraverse},
    {"getObjectInUseChainOf", getObjectInUseChainOf}};

}  // namespace

void checkProductAndImage(State& s, const Value& self) {
  checkProduct(s, self);
  checkImage(s, self);
}

void installIngredientChain(State& s) { s.getClass("IngredientButton").methods(kMethods); }

}  // namespace mivella::game::buttons
