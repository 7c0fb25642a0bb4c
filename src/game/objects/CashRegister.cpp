// The module "script/objects/CashRegister": a click sends the worker to the register, and the
// finished work checks out every paying group queued at its counters, staggered by queue
// place, with a combo bonus for two or more groups.
#include <algorithm>
#include <string>
#include <vector>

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

constexpr double kPayDelay = 300;  // ms between the queue places' payments

// Yields nil for anything but a customer table, which paying then rejects.
Value groupOf(const Value& customer) { return customer.isTable() ? customer.get("group") : Value(); }
bool paying(const Value& group) { return group.isTable() && group.get("state").toString() == "Paying"; }
// Returns a list of its own, so the loops over it are not disturbed if a payment changes the queue
// meanwhile.
std::vector<Value> queueOf(const Value& counter) {
  Value queue = counter.isTable() ? counter.get("queue") : Value();
  return (queue.isTable() ? queue.get("characters") : Value()).items();
}

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("CashRegister", self, desc);
  self.set("clickable", true);
  return 0;
}

int onLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1), level = tasks::level(s);
  callClass(s, "Object", "onLevelInitialized", {self});
  Value counters = self.get("counters");
  // Counters already given as a table are kept, and the numbered ones are added behind them.
  if (!counters.isTable()) counters = s.newTable();
  for (int i = 1; i <= 10; ++i) {
    std::string key = "counter" + std::to_string(i);
    Value name = self.get(key);
    // Gaps in the numbering are allowed: with only counter1 and counter3 set, the list still gets
    // two adjacent entries.
    if (name.isNil()) continue;
    Value counter = callIf(level, "getObject", {name}).value();
    if (counter.isTable())
      counters.set(static_cast<double>(counters.length() + 1), counter);
    else
      engine::Stations::of(s).reportBadSetting(self, key, "no object is named '" + name.toString() + "'");
  }
  self.set("counters", counters);
  return 0;
}

// Prefers the register's own counters, then the level's, then a new empty table, so callers can
// always loop over the result.
int getCounters(Call& c) {
  Value self = c.value(1), own = self.get("counters");
  if (own.isTable() && own.length() > 0) return c.push(own);
  Value level = tasks::level(c.state());
  Value all = level.isTable() ? level.get("counters") : Value();
  return all.isTable() ? c.push(all) : c.push(c.state().newTable());
}

int onClick(Call& c) {
  Value self = c.value(1);
  callClass(c.state(), "Object", "onClick", {self});
  self.callMethod("playSample", {"sound_cash_register_customer"});
  return c.push(true);
}

// Answers true as soon as one paying group is found and false if there is none. Returning from
// inside the loops also means the hint is reported at most once per start.
int onWorkStart(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2);
  callClass(s, "Object", "onWorkStart", {self, task});
  for (const Value& counter : (self.callMethod("getCounters").value()).items())
    for (const Value& customer : queueOf(counter))
      if (paying(groupOf(customer))) {
        callIf(s.global("hints"), "successfulSequence", {"checkout customers"});
        return c.push(true);
      }
  return c.push(false);
}

int onWorkFinish(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2), level = tasks::level(s);
  callClass(s, "Object", "onWorkFinish", {self, task});
  callIf(level, "onCashRegisterStart", {self});
  std::vector<Value> counters = (self.callMethod("getCounters").value()).items();
  Value groups = s.newTable();
  double n = 0;
  for (const Value& counter : counters) {
    // Done for each counter, whether or not anybody there is paying.
    callIf(counter, "setBagsInactive");
    std::vector<Value> queue = queueOf(counter);
    for (std::size_t place = 0; place < queue.size(); ++place) {
      Value group = groupOf(queue[place]);
      if (!paying(group)) continue;
      // The delay follows the place in the queue, counted from 0 and including those who do not
      // pay. If places 0 and 2 pay, they do so after 0 and 600 ms. Each counter starts again at 0.
      group.callMethod("handleCustomerPay", {static_cast<double>(place) * kPayDelay});
      // n runs across all counters, so groups at different counters count towards the same combo.
      groups.set(++n, group);
    }
  }
  double combo = 0;
  Value player = s.global("player");
  Value stats = player.isTable() ? player.get("gameStats") : Value();
  if (n >= 2) {
    static const double kDefaults[] = {10, 20, 30};
    // Sizes above 4 share the top bonus. Five groups read "comboCheckout4" with the default
    // kDefaults[2], which is 30. The cap here and the check for n >= 2 keep the index between 0
    // and 2.
    int size = static_cast<int>(std::min(n, 4.0));
    combo =
        self.callMethod("calcValue", {"comboCheckout" + std::to_string(size), kDefaults[size - 2]}).number(0);
  }
  // Three or more groups extend the checkout chain and exactly two reset it. One or none leaves it
  // as it is.
  if (n >= 3) {
    callIf(level, "BM_incCombo3Person");
    callIf(stats, "incComboCheckoutChain");
  } else if (n == 2) {
    callIf(stats, "resetComboCheckoutChain");
    callIf(level, "BM_incCombo2Person");
  }
  // The closing sound and animation depend on there being counters, not on anybody having paid.
  if (!counters.empty()) {
    self.callMethod("playSample", {"sound_cash_register_end"});
    Value run = s.newTable(), rest = s.newTable(), steps = s.newTable();
    run.set("startFrame", 0);
    run.set("frameTime", 80);
    rest.set("frame", 0);
    steps.set(1, run);
    // The steps count from 1: first the run from frame 0 at 80 ms per frame, then a rest on frame
    // 0.
    steps.set(2, rest);
    self.callMethod("animate", {steps});
  }
  // Sent after every finished work, even with an empty groups table and a combo of 0, so each
  // onCashRegisterStart is followed by its end.
  callIf(level, "onCashRegisterEnd", {self, groups, combo});
  return 0;
}

const script::Method kMethods[] = {{"init", init},
                                   {"onLevelInitialized", onLevelInitialized},
                                   {"getCounters", getCounters},
                                   {"onClick", onClick},
                                   {"onWorkStart", onWorkStart},
                                   {"onWorkFinish", onWorkFinish}};

void install(State& s) {
  s.setGlobal("CashRegister", s.deriveClass("CashRegister", "Object").methods(kMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/CashRegister", mivella::game::install);
