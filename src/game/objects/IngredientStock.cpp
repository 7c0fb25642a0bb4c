// The ingredient button's stock: the standard commit that uses it up, the stock hooks, and the
// taking back of a product that leaves the tray.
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

// Calls the named hook of the player once per whole or started unit: times 3 gives three calls,
// 1.5 gives two (i = 0 and 1), and 0 gives none. Without an upgrade group, a player table or that
// hook, nothing is called.
void tellUpgrade(State& s, const Value& self, const char* hook, double times) {
  Value group = self.get("upgradeGroup"), player = s.global("player");
  if (group.isNil() || !player.isTable() || !player.get(hook).isFunction()) return;
  for (double i = 0; i < times; ++i) player.callMethod(hook, {group});
}

// The state goes inactive before the stock is lowered, so an onStockChange that runs afterwards
// with stock left can make the button available again.
int defaultOnCommit(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (self.get("deactivateOnWorkFinish").toBool()) self.set("state", "inactive");
  // A commit takes one unit whatever the worth; at stock 0 neither the stock nor the upgrade count
  // goes down.
  if (self.get("usesStock").toBool() && self.get<double>("stock", 0) > 0) {
    self.callMethod("decStock", {1, true});
    tellUpgrade(s, self, "decUpgradeConsumableCount", 1);
  }
  return 0;
}

// Only with deactivateOnWorkFinish does the state follow the stock: 1 gives "available", 0 gives
// "inactive". A state that already fits is not set again.
int onStockChange(Call& c) {
  Value self = c.value(1);
  if (!self.get("deactivateOnWorkFinish").toBool()) return 0;
  const char* next = self.get<double>("stock", 0) > 0 ? "available" : "inactive";
  if (self.get("state").toString() != next) self.set("state", next);
  return 0;
}

// The level hears of the change first, then the status objects in list order up to the first gap.
// Unlike askStatus, a false answer does not end the round; only a truthy one does, and it also
// keeps the Object class's own handler from running.
int onDisplayStockChange(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callIf(tasks::level(s), "onDisplayStockChange", {self.get("name"), self.get("stock")});
  Value list = self.get("statusObjects");
  for (double i = 1; list.isTable(); ++i) {
    Value listener = list.get(i);
    if (listener.isNil()) break;
    if (callIf(listener, "status_onDisplayStockChange", {self}).truthy()) return 0;
  }
  callClass(s, "Object", "onDisplayStockChange", {self});
  return 0;
}

// The handler may be an object, the text "self" for this button, or another text that is resolved
// as a sprite. Two values go back: the handler's answer, or false when it gave none, and then a
// constant false.
int onRemoveProductFromTray(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value handler = self.get("removeTrayHandler");
  if (handler.isString()) handler = handler.toString() == "self" ? self : tasks::resolveSprite(s, handler);
  auto handled = callIf(handler, "handleRemoveProductFromTray", {c.value(2), c.value(3)});
  c.push(handled.value().isNil() ? flag(s, false) : handled.value());
  c.push(false);
  return 2;
}

int handleRemoveProductFromTray(Call& c) {
  State& s = c.state();
  Value self = c.value(1), tray = c.value(2), product = c.value(3);
  Value trayClass = s.classRecord("Tray");
  if (!trayClass.isTable()) trayClass = s.global("Tray");
  // The tray call takes a list, so the single product is wrapped in one.
  Value products = s.newTable();
  products.set(1, product);
  if (trayClass.isTable() && trayClass.get("removeProductsToTarget").isFunction())
    trayClass.get("removeProductsToTarget").call({tray, products, self});
  // The product's source decides how much comes back: worth 3 raises the stock by 3 and calls the
  // upgrade hook three times. A product without a source counts as 1.
  if (self.get("usesStock").toBool()) {
    Value source = product.isTable() ? product.get("source") : Value();
    double worth = source.isTable() ? source.get<double>("worth", 1) : 1;
    self.callMethod("incStock", {worth, true});
    tellUpgrade(s, self, "incUpgradeConsumableCount", worth);
  }
  // Checked after the stock has risen, so a button that the stock change already made available
  // keeps that state.
  if (self.get("state").toString() == "inactive") self.set("state", "prepare");
  return c.push(true);
}

const script::Method kMethods[] = {{"defaultOnCommit", defaultOnCommit},
                                   {"onStockChange", onStockChange},
                                   {"onDisplayStockChange", onDisplayStockChange},
                                   {"onRemoveProductFromTray", onRemoveProductFromTray},
                                   {"handleRemoveProductFromTray", handleRemoveProductFromTray}};

}  // namespace

void installIngredientStock(State& s) { s.getClass("IngredientButton").methods(kMethods); }

}  // namespace mivella::game::buttons
