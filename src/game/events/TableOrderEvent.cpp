// The module "script/events/TableOrderEvent": tables set aside for a party of guests. On a timer
// the event gives one of its tables an order drawn from a product pool; the heroine serves it
// from her tray by working at the table; every product delivered is one step of the table, a
// table is done when all its orders are served, and the event is won with the last table.
#include <string>
#include <vector>

#include "game/events/Event.h"
#include "game/objects/ObjectBase.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using namespace objects;
using events::isNode;
using events::playWorkAnimation;
using events::workerOf;
using script::Call;
using script::Nil;
using script::State;
using script::Value;

// Gives nil for an item that is no table, so callers can test the object alone.
Value objOf(const Value& item) { return item.isTable() ? item.get("obj") : Value(); }

// A setting may depend on the level's difficulty, so the level resolves it. Without a level, or
// without a setting, the plain number or the fallback is used.
double difficulty(State& s, const Value& v, double fallback) {
  Value l = events::level(s);
  if (v.isNil() || !l.isTable()) return v.toNumber(fallback);
  return l.callMethod("getDifficultyValue", {v}).number(fallback);
}

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("TableOrderEvent", self, desc);
  for (auto [key, v] : {std::pair{"scorePerDeliveredProduct", 0.0},
                        {"scorePerDelivery", 0.0},
                        {"timeBeforeFirstOrder", 0.0},
                        {"numProductsPerOrder", 1.0},
                        {"numOrdersPerCustomer", 1.0},
                        {"balloonSlotCount", 4.0},
                        {"horizontalBalloonSlotCount", 2.0},
                        {"maxNumOrdersActive", 100.0}})
    tasks::setDefault(self, key, v);
  for (const char* key : {"randomizeCustomerOrder", "doOrdersForEmptyCustomersFirst", "onlyOneOrderAtATime"})
    tasks::setDefault(self, key, false);
  // The first countdown uses its own delay; makeNextOrder draws the later ones between the
  // shortest and the longest.
  self.set("timeUntilNextOrder", self.get<double>("timeBeforeFirstOrder", 0));
  self.set("nextOrderAllowed", true);
  double shortest = difficulty(s, self.get("minimumTimeBetweenOrders"), 0);
  self.set("shortestTimeBetweenOrders", shortest);
  // The shortest time is the fallback here, so giving only a minimum of 8000 makes each later
  // delay 8000.
  self.set("longestTimeBetweenOrders", difficulty(s, self.get("maximumTimeBetweenOrders"), shortest));
  return 0;
}

// Turns each listed table into a working item: its pool, its limits, its handlers and its empty
// order. Settings on the item win over those of the event.
int onInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  events::base(s, "onInitialized", self);
  events::keepItemsOf(s, self, {"Table"});
  Value kept = s.newTable();
  double n = 0;
  for (const Value& item : self.get("items").items()) {
    Value obj = objOf(item);
    Value pool = item.get("productPool");
    // A pool on the table itself comes first, and the event's pool serves the tables without one.
    if (!pool.isTable()) pool = self.get("productPool");
    if (!pool.isTable() || pool.length() == 0) {
      events::badInput(s, self, "productPool",
                       "table '" + obj.get("name").toString("?") +
                           "' has no products to order; the event goes on without it");
      continue;
    }
    self.callMethod("preserveItem", {item});
    // These are set on the table and not on the event, so they receive the table as first argument
    // and find the event through the global.
    obj.set("onWorkStart", self.get("TableOrder_onWorkStart"));
    obj.set("onWorkFinish", self.get("TableOrder_onWorkFinish"));
    obj.set("onWorkUpdate", Nil{});
    double perOrder = item.get("numProductsPerOrder").toNumber(self.get<double>("numProductsPerOrder", 1));
    item.set("numProductsPerOrder", perOrder);
    item.set("numOrdersToDo", item.get("numOrders").toNumber(self.get<double>("numOrdersPerCustomer", 1)));
    item.set("maxSlotCount", item.get("balloonSlotCount").toNumber(self.get<double>("balloonSlotCount", 4)));
    item.set(
        "maxHorizontalSlotCount",
        item.get("horizontalBalloonSlotCount").toNumber(self.get<double>("horizontalBalloonSlotCount", 2)));
    item.set("productPool", pool);
    obj.set("orderMaxSlotCount", item.get("maxSlotCount"));
    obj.set("orderMaxHorizontalSlotCount", item.get("maxHorizontalSlotCount"));
    // Steps are counted in products, not orders: two orders of three products make six steps, and
    // onDeliver reports one for each product. makeOrder lowers the number when an order comes out
    // smaller.
    obj.set("numSteps", item.get<double>("numOrdersToDo", 1) * perOrder);
    item.set("order", obj.callMethod("createOrder").value());
    kept.set(++n, item);
  }
  // The list is replaced, so a table skipped for want of products takes no part in the later
  // search for orders.
  self.set("items", kept);
  return 0;
}

// A pool entry is either a plain product name or a table with the name first and, second, the most
// of it a step may hold.
std::string entryName(const Value& entry) {
  return entry.isTable() ? entry.get(1.0).toString() : entry.toString();
}

bool canMake(State& s, const std::string& name) {
  Value l = events::level(s);
  Value possible = l.isTable() ? l.get("possibleProducts") : Value();
  for (const Value& p : possible.items())
    if (p.toString() == name) return true;
  return false;
}

// Lists the tables that can take an order, in item order: not done, order still present, orders
// left to place. When empty tables are preferred and there are some, only those are returned;
// otherwise all that qualify.
std::vector<Value> candidates(const Value& self) {
  std::vector<Value> out, empty;
  for (const Value& item : self.get("items").items()) {
    Value order = item.get("order");
    if (item.get("done").toBool() || !order.isTable() || item.get<double>("numOrdersToDo", 0) <= 0) continue;
    out.push_back(item);
    // "Empty" means nothing is waiting to be delivered on the current step, whatever the table was
    // served before.
    if (order.get("currentStep").get<double>("numProductsLeft", 0) <= 0) empty.push_back(item);
  }
  if (self.get("doOrdersForEmptyCustomersFirst").toBool() && !empty.empty()) return empty;
  return out;
}

// One order for the chosen table: as many picks as it takes products, each the first pool
// entry after a shuffle that the step may still hold. An order that adds fewer products than
// planned lowers the table's steps by the shortfall, and one that adds none is not used up,
// so a capped pool never leaves a table that cannot be finished.
void makeOrder(State& s, const Value& self, const Value& item) {
  Value obj = objOf(item), order = item.get("order"), step = order.get("currentStep");
  // A fresh list of what the level can make. The shuffle below works on it, so the item's own pool
  // keeps its order.
  Value valid = s.newTable();
  for (const Value& entry : item.get("productPool").items())
    if (canMake(s, entryName(entry))) valid.set(double(valid.length() + 1), entry);
  std::vector<std::pair<std::string, double>> counts;
  // Gives a reference into the vector, and adding a new name may move the elements. Each use
  // therefore asks again and does not keep the reference.
  auto countOf = [&](const std::string& n) -> double& {
    for (auto& [name, k] : counts)
      if (name == n) return k;
    counts.emplace_back(n, 0);
    return counts.back().second;
  };
  std::vector<Value> names = step.get("productNames").items();
  // Products already on the step are counted first, so a limit covers them together with the new
  // picks.
  for (const Value& name : names) countOf(name.toString()) += 1;
  // Compared with the number of products on this table's step, once before the picks and not after
  // each of them.
  if (self.get<double>("maxNumOrdersActive", 100) <= double(names.size())) return;
  double perOrder = item.get<double>("numProductsPerOrder", 1), added = 0;
  Value randomize = s.global("table").get("randomize");
  for (double pick = 0; pick < perOrder; ++pick) {
    // Shuffled before each pick, so one order can mix products. Without a randomize function the
    // order of the pool decides.
    if (randomize.isFunction()) randomize.call({valid});
    for (const Value& entry : valid.items()) {
      std::string name = entryName(entry);
      Value most = entry.isTable() ? entry.get(2.0) : Value();
      // With an entry of "soup" and 2, and two soups on the step, the soup is passed over and the
      // next entry tried. If every entry is at its limit, this pick adds nothing.
      if (most.isNumber() && countOf(name) >= most.toNumber()) continue;
      step.callMethod("addProduct", {name});
      countOf(name) += 1;
      ++added;
      break;
    }
  }
  // Nothing has been changed up to here, so the table keeps its number of orders and can be chosen
  // again once products have been served.
  if (added == 0) return;
  item.set("numOrdersToDo", item.get<double>("numOrdersToDo", 0) - 1);
  // Three planned and two added lowers six steps to five. Without this the table would wait for a
  // product that was never ordered.
  if (added < perOrder && isNode(obj))
    obj.set("numSteps", obj.get<double>("numSteps", 0) - (perOrder - added));
  // Stops the countdown in onTick until tableOnWorkFinish finds a table with nothing left to
  // deliver.
  if (self.get("onlyOneOrderAtATime").toBool()) self.set("nextOrderAllowed", false);
  callIf(obj, "updateOrderOverhead");
  // Told in a fixed order, after the counts are settled: the item's own hook, its associated
  // objects, then the event.
  Value hook = item.get("event_onProductsAddedToOrder");
  if (hook.isFunction()) hook.call({item});
  for (const Value& other : item.get("associatedObjects").items())
    callIf(other, "event_onProductsAddedToOrder", {item});
  callIf(self, "onProductsAddedToOrder", {item});
}

// The order timer has run out: a new delay, and an order for the table whose turn it is.
// Once the shift's time has run out no more orders come, and the event is not lost by that.
int makeNextOrder(Call& c) {
  State& s = c.state();
  Value self = c.value(1), l = events::level(s);
  if (l.isTable() && l.get<double>("elapsedTimeFraction", 0) >= 1) return 0;
  // Drawn before the tables are looked at, so when none can take an order the timer starts again
  // and does not fire on every frame.
  self.set("timeUntilNextOrder", s.randomBetween(self.get<double>("shortestTimeBetweenOrders", 0),
                                                 self.get<double>("longestTimeBetweenOrders", 0)));
  std::vector<Value> tables = candidates(self);
  if (tables.empty()) return 0;
  // Swaps a random table to the front; a draw of 3 becomes index 2. Without the option the first
  // table in item order is served first.
  if (self.get("randomizeCustomerOrder").toBool())
    std::swap(tables[0], tables[static_cast<std::size_t>(s.randomBetween(1, double(tables.size())) - 1)]);
  makeOrder(s, self, tables[0]);
  return 0;
}

// Every frame: compiled script, as it only counts down.
const char kTickKey = 0;
// While nextOrderAllowed is false the timer stands still and keeps its value. The delay drawn with
// an order therefore starts to run only after that order has been served.
Value onTick(State& s) {
  return s.runOnce(&kTickKey, R"(
    return function(self, ms)
      if self.completed or not self.started or self.won or not self.nextOrderAllowed then return end
      local left = (self.timeUntilNextOrder or 0) - ms
      self.timeUntilNextOrder = left
      if left <= 0 then self:makeNextOrder() end
    end)",
                   "=script/events/TableOrderEvent");
}

int tableOnWorkStart(Call& c) {
  State& s = c.state();
  Value table = c.value(1), task = c.value(2), event = s.global("event"), worker = workerOf(task);
  if (!event.isTable()) return c.push(false);
  event.callMethod("hideHintArrow");
  // Answers false before the start and after completion, as it does without an event; on success
  // the answer is true.
  if (!event.get("started").toBool() || event.get("completed").toBool()) return c.push(false);
  double duration = table.callMethod("getWorkDurationWith", {worker, "work"}).number(0);
  task.set("duration", duration);
  // With no duration there is no time to show work in, so direction and animation are left alone.
  if (duration > 0 && worker.isTable()) {
    if (table.get("workDirection").isString()) worker.set("direction", table.get("workDirection"));
    playWorkAnimation(worker, table);
  }
  return c.push(true);
}

int tableOnWorkFinish(Call& c) {
  State& s = c.state();
  Value table = c.value(1), task = c.value(2), event = s.global("event"), worker = workerOf(task);
  if (!event.isTable()) return 0;
  Value item = event.callMethod("getItemForObject", {table}).value();
  // Held in a local, because removeDecals clears the item's order field when a table is finished
  // and the count after the delivery is still read from here.
  Value order = item.isTable() ? item.get("order") : Value();
  // A table with no order left only sends the worker back to the default animation, without score
  // or hooks.
  if (!order.isTable()) {
    callIf(worker, "playDefaultAnimation");
    return 0;
  }
  // The number delivered is the difference between the counts before and after: three before and
  // one after means two products. No tray, or nothing waiting, skips the delivery.
  double before = order.get("currentStep").get<double>("numProductsLeft", 0);
  Value tray = callIf(events::level(s), "getTray", {worker}).value();
  if (before > 0 && tray.isTable()) order.callMethod("deliver", {item, tray});
  double after = order.get("currentStep").get<double>("numProductsLeft", 0);
  callIf(table, "updateOrderOverhead");
  // Reopens the order timer that makeOrder closed.
  if (after == 0 && event.get("onlyOneOrderAtATime").toBool()) event.set("nextOrderAllowed", true);
  callIf(worker, "playDefaultAnimation");
  double delivered = before - after;
  // With 10 for the delivery and 5 for each product, two products score 20. The number appears at
  // the table's floaterPosition, with the table's own coordinates standing in for a missing one.
  double score =
      event.get<double>("scorePerDelivery", 0) + event.get<double>("scorePerDeliveredProduct", 0) * delivered;
  if (score > 0) {
    Value p = table.get("floaterPosition");
    events::scoreFloater(s, "eventDone", "EVENT_SCORE_ONE_DONE",
                         p.get<double>("x", table.get<double>("x", 0)),
                         p.get<double>("y", table.get<double>("y", 0)), score);
  }
  if (delivered > 0 || after == 0) {
    Value hook = item.get("event_onDeliveredProducts");
    if (hook.isFunction()) hook.call({item, delivered});
    for (const Value& other : item.get("associatedObjects").items())
      callIf(other, "event_onDeliveredProducts", {item, delivered});
    callIf(event, "onDeliveredProducts", {item, delivered});
  }
  return 0;
}

// Counts the delivered products as steps. Owners that are no item of this event are ignored, and
// so are deliveries after completion.
int onDeliver(Call& c) {
  Value self = c.value(1), order = c.value(2), names = c.value(3), owner = c.value(4);
  // Only the event's own tables count, never a customer group.
  Value item = owner.isTable() && isNode(owner.get("obj"))
                   ? self.callMethod("getItemForObject", {owner.get("obj")}).value()
                   : Value();
  if (!item.isTable() || self.get("completed").toBool()) return 0;
  double delivered = names.isTable() ? double(names.length()) : 0;
  // A delivery without names still goes on when it leaves the step empty, so finished tables are
  // cleared and progress is shown.
  bool emptied = order.get("currentStep").get<double>("numProductsLeft", 0) <= 0;
  if (delivered <= 0 && !emptied) return 0;
  // Runs before the steps are counted, so the eating animation is already chosen when the last
  // step finishes the table.
  self.callMethod("onProductsDelivered", {order, names, item});
  for (double i = 0; i < delivered; ++i) self.callMethod("stepDone", {item});
  // Read after the steps, since the last of them can win the event; then all tables are cleared
  // and not only the done ones.
  bool over = self.get("completed").toBool() || self.get("won").toBool();
  for (const Value& each : self.get("items").items())
    if (over || each.get("done").toBool()) self.callMethod("removeDecals", {each});
  self.callMethod("onProgress");
  return 0;
}

// The first product of the delivery decides the animation for all of it. A product without a
// consumeAnimation setting, or a missing level, gives "eat".
int onProductsDelivered(Call& c) {
  State& s = c.state();
  Value names = c.value(3), item = c.value(4), l = events::level(s);
  Value first = names.isTable() ? names.get(1.0) : Value();
  Value settings = l.isTable() && first.isString() ? l.get("productSettings").get(first.toString()) : Value();
  Value anim = settings.isTable() ? settings.get("consumeAnimation") : Value();
  if (item.isTable()) item.set("consumeAnimation", anim.isString() ? anim.toString() : "eat");
  return 0;
}

// The hooks run before the base class handles the finished item. Its answer is handed on to the
// caller unless it is nil.
int onItemDone(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2);
  Value hook = item.isTable() ? item.get("event_onAllDelivered") : Value();
  if (hook.isFunction()) hook.call({item});
  for (const Value& other : item.get("associatedObjects").items())
    callIf(other, "event_onAllDelivered", {item});
  callIf(self, "event_onAllDelivered", {item});
  auto answer = events::base(s, "onItemDone", self, {item});
  return answer.value().isNil() ? 0 : c.push(answer.value());
}

int removeDecals(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2);
  events::base(s, "removeDecals", self, {item, c.value(3)});
  Value obj = objOf(item);
  // onDeliver calls this for each done table at every delivery. Testing the order lets the
  // clearing happen once, as the field is gone afterwards.
  if (isNode(obj) && item.get("order").isTable()) {
    callIf(obj, "removeOverhead", {true});
    // Without an order the table drops out of candidates, and work on it ends early in
    // tableOnWorkFinish.
    item.set("order", Nil{});
    if (isNode(obj)) obj.set("order", Nil{});
  }
  return 0;
}

// The two TableOrder names are read back as fields by onInitialized, which puts them on the
// tables; a renamed entry would leave the tables without handlers.
const script::Method kMethods[] = {{"init", init},
                                   {"onInitialized", onInitialized},
                                   {"makeNextOrder", makeNextOrder},
                                   {"TableOrder_onWorkStart", tableOnWorkStart},
                                   {"TableOrder_onWorkFinish", tableOnWorkFinish},
                                   {"onDeliver", onDeliver},
                                   {"onProductsDelivered", onProductsDelivered},
                                   {"onItemDone", onItemDone},
                                   {"removeDecals", removeDecals}};

// The base class script is run first, because the new class derives from it by name.
void install(State& s) {
  s.dofile("script/events/Event");
  Value cls = s.deriveClass("TableOrderEvent", "Event").methods(kMethods).record();
  cls.set("onTick", onTick(s));
  s.setGlobal("TableOrderEvent", cls);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/events/TableOrderEvent", mivella::game::install);
