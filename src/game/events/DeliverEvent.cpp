// The module "script/events/DeliverEvent": delivery targets ask for products, all at once or
// one at a time on a timer; the heroine fetches them (from single-fire delivery buttons) and
// hands them over from her tray by working at the target. Every product handed over counts.
#include <string>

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

// Each stage that is missing, be it the object, its order or the step, leads to an empty value.
Value stepOf(const Value& obj) {
  Value order = obj.isTable() ? obj.get("order") : Value();
  return order.isTable() ? order.get("currentStep") : Value();
}
double left(const Value& obj) { return stepOf(obj).get<double>("numProductsLeft", 0); }

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("DeliverEvent", self, desc);
  // Chooses what the event counts: products when true, finished targets when false.
  // areAllItemsDone, getProgress and getNumItemsTodoTotal all follow it.
  tasks::setDefault(self, "countItemsToFind", true);
  tasks::setDefault(self, "allProductsAtOnce", false);
  tasks::setDefault(self, "maxItemsInOrderAtTheSameTime", 1);
  tasks::setDefault(self, "minTimeBetweenOrders", 5000);
  tasks::setDefault(self, "maxTimeBetweenOrders", 10000);
  tasks::setDefault(self, "doCreditsForItemDelivered", true);
  // Credits are on by default: without a score of its own a delivery earns nothing, not an error.
  tasks::setDefault(self, "scoreOneDone", 0);
  // The counters are set outright, not as defaults, so a descriptor cannot preset them;
  // onInitialized fills them in.
  self.set("totalDeliverTargets", 0);
  self.set("totalItemsToFind", 0);
  self.set("remainingItemsToFind", 0);
  // Makes the base onInitialized add every DeliverObject of the level that no item holds or names
  // yet.
  self.set("matchingItemType", "DeliverObject");
  return 0;
}

int calculateProductsToOrder(Call& c) {
  State& s = c.state();
  Value l = events::level(s), out = s.newTable();
  // Keeps the requested names that the level can make, in the order requested. With {a, c, a}
  // asked for and {b, a} possible the result is {a, a}: repeats in the request stay, while the
  // break keeps a repeat in possibleProducts from adding a name twice.
  for (const Value& name : c.value(2).items())
    for (const Value& p : l.get("possibleProducts").items())
      if (p.toString() == name.toString()) {
        out.set(double(out.length() + 1), name);
        break;
      }
  return c.push(out);
}

int getNextOrderTime(Call& c) {
  Value self = c.value(1);
  return c.push(c.state().randomBetween(self.get<double>("minTimeBetweenOrders", 5000),
                                        self.get<double>("maxTimeBetweenOrders", 10000)));
}

int itemInitOrder(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2), buttons = c.value(3), obj = item.get("obj");
  bool atOnce = self.get("allProductsAtOnce").toBool();
  if (!atOnce) {
    Value first = self.get("timeBeforeFirstOrder");
    // A given first time is the same for every target; without one each target draws its own.
    item.set("nextOrderTimer", first.isNumber() ? first : self.callMethod("getNextOrderTime").value());
    if (!item.get("itemsToOrder").isTable()) item.set("itemsToOrder", s.newTable());
  }
  auto add = [&](const Value& name) {
    // A button or list entry without a usable name is skipped before the count, so the total holds
    // no product that cannot be asked for.
    if (!name.isString() || name.toString().empty()) return;
    if (atOnce) {
      // All at once, the product goes straight into the order's current step; otherwise it waits
      // in the item's queue until the timer brings it.
      stepOf(obj).callMethod("addProduct", {name});
    } else {
      Value queue = item.get("itemsToOrder");
      queue.set(double(queue.length() + 1), name);
    }
    // The total grows with each product added, and onInitialized copies it to the remaining count
    // once all targets are through.
    self.set("totalItemsToFind", self.get<double>("totalItemsToFind", 0) + 1);
  };
  // A target without a list of its own asks for one product of every delivery button. Two such
  // targets and three buttons make a total of 6.
  Value accepted = obj.get("acceptedProducts");
  if (accepted.isTable() && accepted.length() > 0) {
    for (const Value& name : accepted.items()) add(name);
  } else {
    for (const Value& button : buttons.items()) add(button.callMethod("getIngredientNameForLogic").value());
  }
  return 0;
}

int onInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1), l = events::level(s);
  // The base goes first: it collects the targets and turns object names into nodes, which the loop
  // below needs.
  events::base(s, "onInitialized", self);
  Value buttons = l.callMethod("getSpritesByExactType", {"DeliverButton"}).value();
  // A level without delivery buttons gives an empty list, so item_initOrder can still walk it.
  if (buttons.isNil()) buttons = s.newTable();

  Value kept = s.newTable();
  double n = 0;
  for (const Value& item : self.get("items").items()) {
    Value obj = item.get("obj");
    if (!isNode(obj) || !obj.get("createOrder").isFunction()) {
      events::badInput(
          s, self, "items[" + std::to_string(int(n + 1)) + "].obj",
          "'" + obj.get("name").toString("?") + "' takes no order; the event goes on without it");
      continue;
    }
    item.set("nextOrderTimerActive", true);
    // The deliver handlers are taken from the event, so a derived event can replace them.
    // preserveItem saves the object's handlers only when the item is shown, so an item not shown
    // before has these saved.
    obj.set("onWorkStart", self.get("deliver_onWorkStart"));
    obj.set("onWorkFinish", self.get("deliver_onWorkFinish"));
    obj.set("onWorkUpdate", Nil{});
    // Zero lets the first failed delivery speak at once.
    obj.set("showMessageTimer", 0);
    obj.set("preventOrderHints", true);
    // Must come before item_initOrder, which in the all-at-once mode adds products to this order's
    // current step.
    obj.callMethod("createOrder");
    obj.set("clickable", true);
    // The filtered list stays the item's too, so showing the target copies no name it cannot make.
    if (item.get("acceptedProducts").isTable()) {
      Value names = self.callMethod("calculateProductsToOrder", {item.get("acceptedProducts")}).value();
      // Set on the object before item_initOrder, which reads the accepted names from there.
      obj.set("acceptedProducts", names);
      item.set("acceptedProducts", names);
    }
    self.callMethod("item_initOrder", {item, buttons});
    kept.set(++n, item);
  }
  self.set("items", kept);
  // Taken after the loop, when the total is complete. Only targets that were kept count in
  // totalDeliverTargets.
  self.set("remainingItemsToFind", self.get("totalItemsToFind"));
  self.set("totalDeliverTargets", n);
  return 0;
}

int setupChallenge(Call& c) {
  Value self = c.value(1);
  double total = self.callMethod("getNumItemsTodoTotal").number(0);
  // An event with nothing to deliver is announced with a total of 1.
  events::tellChallenge(c.state(), "setupEventChallenge", {std::max(1.0, total), true});
  return 0;
}

int onStart(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  events::base(s, "onStart", self);
  for (const Value& item : self.get("items").items()) callIf(item.get("obj"), "updateOrderOverhead");
  return 0;
}

// The product announced last comes at the end of its sequence, unless the target or the event
// is over by then.
int nextProduct(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2), obj = item.isTable() ? item.get("obj") : Value();
  if (!item.isTable() || item.get("done").toBool() || self.get("completed").toBool()) return 0;
  // The timer is drawn again here and not at the announcement. Until the sequence ends it stays at
  // or below zero, and the tick passes over such timers, so the same product is not announced
  // twice.
  item.set("nextOrderTimer", self.callMethod("getNextOrderTime").value());
  Value queue = item.get("itemsToOrder");
  if (queue.isTable() && queue.length() > 0) {
    // One place in the queue is drawn and table.remove takes the name out, so each queued product
    // is ordered once.
    double at = s.randomBetween(1, double(queue.length()));
    Value name = s.global("table").get("remove").call({queue, at}).value();
    stepOf(obj).callMethod("addProduct", {name});
    callIf(self, "onNextOrder", {item, name});
  }
  callIf(obj, "updateOrderOverhead");
  return 0;
}

// A target's timer ran out: its next product is announced, and comes at the sequence's end.
int announceProduct(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2);
  Value root = self.callMethod("onNewOrderStart").value();
  // onNewOrderStart may answer nothing; an empty sequence then stands in, so the product still
  // arrives.
  if (!root.isTable()) root = events::emptySequence(s);
  events::atEnd(s, root, self, "deliver_nextProduct", item);
  return 0;
}

// Every frame, for every target: compiled script, as it reads a few fields of each.
const char kTickKey = 0;
Value onTick(State& s) {
  // The address of kTickKey is the key for runOnce. A target's timer runs only while its current
  // step holds fewer than maxItemsInOrderAtTheSameTime products, so with a limit of 1 it waits
  // until the present product is handed over. A timer of 30 with frames of 16 ms goes to 14, then
  // to -2, and the second step announces the product. The message timer counts down for every
  // target in either mode.
  return s.runOnce(&kTickKey, R"(
    return function(self, ms)
      if not self.started or self.completed then return end
      local oneByOne = not self.allProductsAtOnce
      local most = self.maxItemsInOrderAtTheSameTime or 1
      local items = self.items
      for i = 1, #items do
        local item = items[i]
        local obj, queue, timer = item.obj, item.itemsToOrder, item.nextOrderTimer or 0
        if oneByOne and item.nextOrderTimerActive and timer > 0 and queue and #queue > 0 then
          local order = obj.order
          local step = order and order.currentStep
          if (step and step.numProductsLeft or 0) < most then
            item.nextOrderTimer = timer - ms
            if timer - ms <= 0 then self:deliver_announceProduct(item) end
          end
        end
        local message = obj.showMessageTimer or 0
        if message > 0 then obj.showMessageTimer = message - ms end
      end
    end)",
                   "=script/events/DeliverEvent");
}

int onNewOrderStart(Call& c) {
  Value root = events::sequence(c.state(), "deliverOrderStart");
  return root.isNil() ? 0 : c.push(root);
}

int deliverOnWorkStart(Call& c) {
  State& s = c.state();
  // The handler is installed on the target, so the first argument is the target and the event has
  // to come from the global.
  Value target = c.value(1), task = c.value(2), event = s.global("event"), worker = workerOf(task);
  if (!event.isTable()) return c.push(false);
  event.callMethod("hideHintArrow");
  // No delivery before the start sequence has ended, nor after the event is settled.
  if (!event.get("started").toBool() || event.get("completed").toBool()) return c.push(false);
  Value tray = callIf(events::level(s), "getTray", {worker}).value();
  Value order = target.get("order");
  // Without a tray, an order or a matching product the worker only shows the wrong animation. The
  // answer is still true, and the task's duration is not touched.
  if (!tray.isTable() || !order.isTable() || order.callMethod("countItemsToDeliver", {tray}).number(0) <= 0) {
    target.callMethod("doWrongAnimation", {task});
    return c.push(true);
  }
  double duration = target.callMethod("getWorkDurationWith", {worker, "work"}).number(0);
  task.set("duration", duration);
  // Work of 100 ms or less goes without sound, turn and animation.
  if (duration > 100) {
    if (nonEmptyText(target.get("workSoundId"))) target.callMethod("loopSample", {target.get("workSoundId")});
    worker.set("direction", target.get("workDirection").toString("up"));
    playWorkAnimation(worker, target);
  }
  return c.push(true);
}

int deliverOnWorkFinish(Call& c) {
  State& s = c.state();
  Value target = c.value(1), task = c.value(2), event = s.global("event"), worker = workerOf(task);
  if (!event.isTable()) return 0;
  Value item = event.callMethod("getItemForObject", {target}).value();
  Value order = target.get("order");
  if (!item.isTable() || !order.isTable()) return 0;
  Value tray = callIf(events::level(s), "getTray", {worker}).value();
  // What was handed over is measured as the fall in numProductsLeft, so several products can go in
  // one visit: 3 left before and 1 after make 2 delivered.
  double before = left(target);
  bool emptied = tray.isTable() && order.callMethod("deliver", {item, tray}).truthy();
  callIf(target, "updateOrderOverhead");
  double after = left(target);
  // The sound stops whether or not anything was handed over, as the start handler may have looped
  // it.
  callIf(target, "stopLoopSample");
  double delivered = before - after;
  Value queue = item.get("itemsToOrder");
  // Products not yet added to the order. One that is announced while its sequence still plays is
  // among them, so the target cannot be finished too early.
  double queued = queue.isTable() ? double(queue.length()) : 0;
  if (delivered > 0) {
    if (event.get("deliverProductSound").isString())
      target.callMethod("playSample", {event.get("deliverProductSound")});
    // The third argument is everything this target still waits for: 1 left in the step and 2
    // queued make 3.
    event.callMethod("onDeliverProducts", {item, delivered, after + queued, emptied});
    if (event.get("doCreditsForItemDelivered").toBool())
      event.callMethod("creditsForItemDelivered", {item, delivered});
    // Counted whether credits are on or off: with them off the event must still be winnable.
    event.set("remainingItemsToFind", event.get<double>("remainingItemsToFind", 0) - delivered);
    // Follows the lowered count, from which getProgress works out its fraction.
    event.callMethod("onProgress");
  } else if (target.get<double>("showMessageTimer", 0) <= 0) {
    // The pause of 5000 ms starts even when no message follows, and onTick counts it down, so
    // repeated attempts do not pile up messages.
    target.set("showMessageTimer", 5000);
    Value id = event.callMethod("getMessageId", {target}).value();
    // The worker speaks only when she brought something and the target has a message for it; an
    // empty tray stays silent.
    if (tray.isTable() && tray.get("products").length() > 0 && id.isString() && worker.isTable()) {
      Value say = events::task(s, "MessageTask", worker);
      say.set("textId", id);
      say.set("duration", 2000);
      say.set("needsClick", false);
      worker.callMethod("addTaskAtFront", {say});
    }
  }
  // Must come after the remaining count was lowered: itemDone leads on to areAllItemsDone, which
  // decides the win by that count. A target finished earlier passes here again without harm to the
  // count, because itemDone ignores an item already done.
  if (after == 0 && queued == 0) event.callMethod("onDeliverItemDone", {item});
  callIf(worker, "playDefaultAnimation");
  return 0;
}

int onDeliverProducts(Call& c) {
  State& s = c.state();
  double toCome = c.number(4, 0);
  // The last product of the target plays one sequence and an emptied order with more to come plays
  // another; a partial delivery plays none.
  Value root = toCome == 0 ? events::sequence(s, "deliverAllDelivered")
                           : (c.boolean(5) ? events::sequence(s, "deliverOrderDelivered") : Value());
  return root.isNil() ? 0 : c.push(root);
}

int creditsForItemDelivered(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2), target = item.isTable() ? item.get("obj") : Value();
  // Scored per product: with scoreOneDone 20, two products handed over give 40. A result of zero
  // shows no floater.
  double score = self.get<double>("scoreOneDone", 0) * c.number(3, 0);
  if (score > 0) {
    Value p = target.get("floaterPosition");
    // Each coordinate falls back on its own to the target's position when floaterPosition does not
    // give it.
    events::scoreFloater(s, "eventDone", "EVENT_SCORE_ONE_DONE",
                         p.get<double>("x", target.get<double>("x", 0)),
                         p.get<double>("y", target.get<double>("y", 0)), score);
  }
  return 0;
}

int getMessageId(Call& c) {
  Value id = c.value(2).isTable() ? c.value(2).get("badDeliveryMsgId") : Value();
  return id.isString() ? c.push(id) : 0;
}

int onDeliverItemDone(Call& c) {
  Value self = c.value(1), item = c.value(2);
  // itemDone restores the object's saved flags, clickable among them, so the target is made
  // unclickable only afterwards.
  self.callMethod("itemDone", {item});
  if (isNode(item.get("obj"))) item.get("obj").set("clickable", false);
  return 0;
}

int areAllItemsDone(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  // By products the event is won when none remain, however many targets were marked done;
  // otherwise the base compares finished targets.
  if (self.get("countItemsToFind").toBool()) return c.push(self.get<double>("remainingItemsToFind", 0) <= 0);
  return c.push(events::base(s, "areAllItemsDone", self).truthy());
}

int getProgress(Call& c) {
  Value self = c.value(1);
  double total = self.get<double>("totalItemsToFind", 0);
  // With 8 products in all and 2 remaining the progress is (8 - 2) / 8 = 0.75. An event without
  // products goes on to the count of targets.
  if (self.get("countItemsToFind").toBool() && total > 0)
    return c.push((total - self.get<double>("remainingItemsToFind", 0)) / total);
  double targets = self.get<double>("totalDeliverTargets", 0);
  double done = self.get<double>("itemsDone", 0);
  // One of four targets done gives 0.25; no targets at all, or all of them done, gives 1.
  return c.push(targets > 0 && done < targets ? done / targets : 1.0);
}

int getNumItemsTodoTotal(Call& c) {
  Value self = c.value(1);
  // Used by setupChallenge and by the base's counts, so the total has the same unit as the
  // progress.
  return c.push(self.get("countItemsToFind").toBool() ? self.get<double>("totalItemsToFind", 0)
                                                      : self.get<double>("totalDeliverTargets", 0));
}

int eventWon(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  // The base restores the items, which can make targets clickable again; the loop must therefore
  // follow it. The answer is kept to be handed on at the end.
  auto answer = events::base(s, "eventWon", self);
  for (const Value& item : self.get("items").items())
    if (isNode(item.get("obj"))) item.get("obj").set("clickable", false);
  return answer.value().isNil() ? 0 : c.push(answer.value());
}

int buttonInit(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("DeliverButton", self, desc);
  // Set after superInit, so this holds whatever the descriptor says.
  self.set("deactivateOnWorkFinish", true);
  Value handler = desc.isTable() ? desc.get("removeTrayHandler") : Value();
  // Only a missing handler is replaced by the button itself; a false that was given stays.
  self.set("removeTrayHandler", handler.isNil() ? self : handler);
  self.set("introductionTextId", "none");
  return 0;
}

const script::Method kMethods[] = {{"init", init},
                                   {"onInitialized", onInitialized},
                                   {"setupChallenge", setupChallenge},
                                   {"calculateProductsToOrder", calculateProductsToOrder},
                                   {"item_initOrder", itemInitOrder},
                                   {"getNextOrderTime", getNextOrderTime},
                                   {"onStart", onStart},
                                   {"deliver_announceProduct", announceProduct},
                                   {"deliver_nextProduct", nextProduct},
                                   {"onNewOrderStart", onNewOrderStart},
                                   {"deliver_onWorkStart", deliverOnWorkStart},
                                   {"deliver_onWorkFinish", deliverOnWorkFinish},
                                   {"onDeliverProducts", onDeliverProducts},
                                   {"creditsForItemDelivered", creditsForItemDelivered},
                                   {"getMessageId", getMessageId},
                                   {"onDeliverItemDone", onDeliverItemDone},
                                   {"areAllItemsDone", areAllItemsDone},
                                   {"getProgress", getProgress},
                                   {"getNumItemsTodoTotal", getNumItemsTodoTotal},
                                   {"eventWon", eventWon}};
const script::Method kButtonMethods[] = {{"init", buttonInit}};

void install(State& s) {
  // Runs the base module first, since the class derived next builds on Event.
  s.dofile("script/events/Event");
  Value cls = s.deriveClass("DeliverEvent", "Event").methods(kMethods).record();
  // The tick is a script function, so it is set on the class record and not listed among the
  // native methods.
  cls.set("onTick", onTick(s));
  s.setGlobal("DeliverEvent", cls);
  s.deriveClass("DeliverButton", "IngredientButton").methods(kButtonMethods);
  // A target takes an order the way a station does.
  Value station = s.classRecord("Station");
  auto target = s.deriveClass("DeliverObject", "Object");
  // The functions are shared with Station as they are at this moment. Without them a DeliverObject
  // has no createOrder, and onInitialized would leave it out of the event.
  for (const char* m : {"createOrder", "updateOrderOverhead", "removeOverhead"})
    if (station.isTable()) target.record().set(m, station.get(m));
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/events/DeliverEvent", mivella::game::install);
