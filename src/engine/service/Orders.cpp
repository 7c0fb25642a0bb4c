// Orders: steps of product names served one step at a time from a carrier's tray, with the
// balloon of what is still to come in the engine's record.
#include "engine/service/Orders.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/service/Service.h"
#include "engine/service/Tray.h"
#include "script/Binding.h"

// An order is a script table with the list `steps` and a working copy of one of them,
// `currentStep`. buildOrder sorts out the products and makes the first copy; each delivery matches
// the tray against that copy, moves names from its open list to the delivered ones and, once it is
// empty, goes on to the next step or answers that the order is done. Deliveries leave `steps` as
// it is, so orderSize and countProduct tell what was ordered and not what is still to come.
// Changes to the open products are followed by showBalloon where the record should show them.
MIVELLA_ENGINE_CLASS("Order", "ScriptObject");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

// The names are copied, so callers can erase from the result without changing the script's table.
// Anything but a table gives an empty list.
std::vector<std::string> names(const Value& list) {
  std::vector<std::string> out;
  for (std::size_t i = 1; list.isTable() && i <= list.length(); ++i)
    out.push_back(list.get(double(i)).toString());
  return out;
}

Value listOf(script::State& s, const std::vector<std::string>& items) {
  Value t = s.newTable();
  for (std::size_t i = 0; i < items.size(); ++i) t.set(double(i + 1), items[i]);
  return t;
}

void append(const Value& list, const std::string& name) { list.set(double(list.length() + 1), name); }

// Declared ahead because makeStep puts it on each step as a script function.
int addProduct(Call& c);

// productNames and originalProductNames need tables of their own: addProduct appends to both, and
// with a shared one each product would be added twice.
Value makeStep(script::State& s, const std::vector<std::string>& items) {
  Value step = s.newTable();
  step.set("productNames", listOf(s, items));
  step.set("originalProductNames", listOf(s, items));
  step.set("deliveredProductNames", s.newTable());
  step.set("numProductsLeft", double(items.size()));
  step.set("addProduct", s.function(addProduct));
  return step;
}

std::string ownerName(const Value& owner) { return owner.isTable() ? owner.get("name").toString("?") : "?"; }

// The balloon holds at most maxBalloonSize products (at least one), the first still to come;
// the others move up as those are delivered (docs/payment.md, "Orders").
void showBalloon(ServicePart& sv, const Value& order) {
  Value owner = order.get("owner");
  std::vector<std::string> left = names(order.get("currentStep").get("productNames"));
  // The tuning's default stands in for a level that does not set it, without a message.
  sv.state().push(6.0);
  // Rounded down and held between 1 and a million; the upper bound keeps the conversion to an
  // integer defined for huge values. With a cap of 6 and 8 products left, the text shows the first
  // six and then " (+2)".
  const double cap =
      std::max(1.0, std::floor(sv.payment().calcValue("maxBalloonSize", owner, sv.state().pop())));
  const std::size_t shown = std::min(left.size(), static_cast<std::size_t>(std::min(cap, 1e6)));
  std::string text;
  for (std::size_t i = 0; i < shown; ++i) text += (text.empty() ? "" : ", ") + left[i];
  if (shown < left.size()) text += " (+" + std::to_string(left.size() - shown) + ")";
  sv.record("balloon", owner, ownerName(owner) + ": " + (text.empty() ? "(empty)" : text));
}

// A step's product; the balloon grows with it.
int addProduct(Call& c) {
  Value step = c.value(1);
  std::string name = c.string(2);
  append(step.get("productNames"), name);
  append(step.get("originalProductNames"), name);
  step.set("numProductsLeft", double(step.get("productNames").length()));
  return 0;
}

Value stepsOf(const Value& order) { return order.get("steps"); }

// The tray's products the current step still needs, each matched once, in the tray's order.
std::vector<Value> matching(const Value& order, const Value& tray) {
  // Each match uses up one wanted name. With a, a, b wanted and a, b, c, a, a on the tray, the
  // result is a, b, a: c is not wanted, and the last a finds nothing left to match.
  std::vector<std::string> wanted = names(order.get("currentStep").get("productNames"));
  std::vector<Value> out;
  for (const Value& p : trayProducts(tray)) {
    std::string n = p.get("name").toString();
    for (auto it = wanted.begin(); it != wanted.end(); ++it)
      if (*it == n) {
        wanted.erase(it);
        out.push_back(p);
        break;
      }
  }
  return out;
}

// stepIndex counts from 1, so in an order of two steps it is 2 that answers true.
bool lastStep(const Value& order) {
  return order.get<double>("stepIndex", 1) >= double(stepsOf(order).length());
}

// Answers true only when the last step has nothing left. A call advances by one step at most: with
// steps x and y and both on the tray, the first call takes x and answers false, the second takes y
// and answers true.
int deliver(Call& c) {
  script::State& s = c.state();
  ServicePart& sv = Groups::of(s);
  Value order = c.value(1), owner = c.value(2), tray = c.value(3);
  Value step = order.get("currentStep");
  std::vector<Value> taken = tray.isTable() ? matching(order, tray) : std::vector<Value>{};
  if (!taken.empty()) {
    std::vector<std::string> left = names(step.get("productNames"));
    Value delivered = s.newTable();
    for (const Value& p : taken) {
      std::string n = p.get("name").toString();
      for (auto it = left.begin(); it != left.end(); ++it)
        if (*it == n) {
          left.erase(it);
          break;
        }
      // `delivered` holds this delivery alone, for the level's hook. The step's list and the
      // order's list go on growing, and Groups::deliver reads its count from the latter.
      append(delivered, n);
      append(step.get("deliveredProductNames"), n);
      append(order.get("allDeliveredProductNames"), n);
    }
    step.set("productNames", listOf(s, left));
    step.set("numProductsLeft", double(left.size()));
    // The order is up to date before the tray is emptied and the hooks run, so they see what is
    // still open. Only one hook is called: onDeliver, or onProductsDelivered when the level has no
    // onDeliver.
    removeFromTray(sv, tray, taken, owner);
    order.set("lastTray", tray);
    showBalloon(sv, order);
    Value l = sv.level();
    if (l.isTable() && !l.get("onDeliver").isNil())
      s.protectedCall(l.get("onDeliver"), {l, order, delivered, owner});
    else if (l.isTable() && !l.get("onProductsDelivered").isNil())
      s.protectedCall(l.get("onProductsDelivered"), {l, order, delivered, owner});
  }
  // The list is read again after the hooks, because one of them may have added a product, which
  // keeps the step open.
  if (step.get("productNames").length() > 0) return c.push(false);
  if (lastStep(order)) return c.push(true);
  double next = order.get<double>("stepIndex", 1) + 1;
  order.set("stepIndex", next);
  order.set("currentStep", makeStep(s, names(stepsOf(order).get(next))));
  showBalloon(sv, order);
  return c.push(false);
}

// Uses the same matching as deliver but takes nothing, so groupWorkStart can ask beforehand
// whether a delivery would succeed.
int countItemsToDeliver(Call& c) {
  Value tray = c.value(2);
  return c.push(tray.isTable() ? double(matching(c.value(1), tray).size()) : 0.0);
}

// Counts over all steps, so a product listed twice in one step and once in another gives 3.
int countProduct(Call& c) {
  std::string name = c.string(2);
  double n = 0;
  Value steps = stepsOf(c.value(1));
  for (std::size_t i = 1; steps.isTable() && i <= steps.length(); ++i)
    for (const auto& item : names(steps.get(double(i))))
      if (item == name) ++n;
  return c.push(n);
}

int isComplete(Call& c) {
  Value order = c.value(1);
  return c.push(order.get("currentStep").get("productNames").length() == 0 && lastStep(order));
}

// A table of an event gets an empty order that the event fills with addProduct.
int createOrder(Call& c) {
  // One empty step gives the order a currentStep that addProduct can fill. Until then isComplete
  // answers true, as nothing is open and this step is the last.
  Value self = c.value(1);
  Value description = c.state().newTable();
  Value steps = c.state().newTable();
  steps.set(1, c.state().newTable());
  description.set("steps", steps);
  Value order = buildOrder(Groups::of(c.state()), self, description);
  self.set("order", order);
  return c.push(order);
}

int updateOrderOverhead(Call& c) {
  Value order = c.value(1).get("order");
  if (order.isTable()) showBalloon(Groups::of(c.state()), order);
  return 0;
}

// Only the record is told that the balloon is closed; the order itself stays.
int removeOverhead(Call& c) {
  Groups::of(c.state()).record("balloon", c.value(1), ownerName(c.value(1)) + ": (closed)");
  return 0;
}

const script::Method kOrderMethods[] = {{"deliver", deliver},
                                        {"countItemsToDeliver", countItemsToDeliver},
                                        {"countProduct", countProduct},
                                        {"isComplete", isComplete}};
const script::Method kStationMethods[] = {{"createOrder", createOrder},
                                          {"updateOrderOverhead", updateOrderOverhead},
                                          {"removeOverhead", removeOverhead}};

// A product's name without its variant tags: "#pastries-b" and "#pastries-a" are one product.
std::string withoutVariants(const std::string& name) {
  // A '-' drops everything up to the next '#' or '.', or to the end: "#tea-x#milk-y" becomes
  // "#tea#milk", and "cake-a-b" becomes "cake".
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] != '-') {
      out += name[i];
      continue;
    }
    while (i + 1 < name.size() && name[i + 1] != '#' && name[i + 1] != '.') ++i;
  }
  return out;
}

// A step may list every variant of a product as alternatives; the customer takes the one the
// room makes now, so variants it cannot make are left out when another variant of the same
// product can be made.
std::vector<std::string> offeredVariants(const Value& l, const std::vector<std::string>& step) {
  auto makeable = [&](const std::string& n) {
    return l.isTable() && l.get("isValidProduct").isFunction() &&
           l.callMethod("isValidProduct", {n, true}).truthy();
  };
  // With "#pastries-a" and "#pastries-b" in a step and only the second makeable, `offered` holds
  // "#pastries" and the first is dropped. If neither can be made both stay, so the product does
  // not vanish from the order.
  std::vector<std::string> offered;
  for (const auto& n : step)
    if (makeable(n)) offered.push_back(withoutVariants(n));
  std::vector<std::string> out;
  for (const auto& n : step)
    if (makeable(n) || std::find(offered.begin(), offered.end(), withoutVariants(n)) == offered.end())
      out.push_back(n);
  return out;
}

}  // namespace

// isValidProduct is asked twice with different flags: here with false, whether the product is
// known, and in offeredVariants with true, whether it can be made now. Without a level that has
// this function no product counts as known, and the order ends up empty.
Value buildOrder(ServicePart& sv, const Value& owner, const Value& description) {
  script::State& s = sv.state();
  Value l = sv.level();
  Value given = description.isTable() ? description.get("steps") : Value();
  Value steps = s.newTable();
  for (std::size_t i = 1; given.isTable() && i <= given.length(); ++i) {
    std::vector<std::string> kept;
    for (const auto& n : names(given.get(double(i)))) {
      bool known = l.isTable() && l.get("isValidProduct").isFunction() &&
                   l.callMethod("isValidProduct", {n, false}).truthy();
      if (known)
        kept.push_back(n);
      else
        sv.badInput("order of '" + ownerName(owner) + "'",
                    "the product '" + n + "' is unknown; it is left out");
    }
    // A step that lost all its products is still stored, so the steps after it keep their numbers.
    steps.set(double(i), listOf(s, offeredVariants(l, kept)));
  }
  // There is always a first step, so stepIndex 1 and currentStep are valid even for a nil
  // description.
  if (steps.length() == 0) steps.set(1, s.newTable());
  Value order = s.newTable();
  // The metatable gives the plain table the methods of Order, such as deliver.
  s.setMetatable(order, s.classRecord("Order"));
  order.set("owner", owner);
  order.set("steps", steps);
  order.set("stepIndex", 1);
  order.set("allDeliveredProductNames", s.newTable());
  order.set("currentStep", makeStep(s, names(steps.get(1.0))));
  // The balloon reads owner and currentStep, so it comes after both are set.
  showBalloon(sv, order);
  return order;
}

// Groups::startOrdering lets a group leave when this is 0.
std::size_t orderSize(const Value& order) {
  std::size_t n = 0;
  Value steps = stepsOf(order);
  for (std::size_t i = 1; steps.isTable() && i <= steps.length(); ++i) n += steps.get(double(i)).length();
  return n;
}

void installOrders(script::State& s) {
  s.getClass("Order").methods(kOrderMethods);
  s.getClass("Station").methods(kStationMethods);
}

}  // namespace mivella::engine
