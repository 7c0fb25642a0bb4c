// The value calculation and the money of a shift: deliveries (products on the bill, the
// full-order, quick and chain bonuses), the checkout (bill and tip) and the register's combo.
// docs/payment.md is the rule book these functions follow.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/feedback/Challenges.h"
#include "engine/player/PlayerData.h"
#include "engine/service/Service.h"
#include "script/Binding.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

// The defaults of script/Values, for a tuning table that lacks a key or holds no number there.
const std::map<std::string, double, std::less<>> kDefaults = {{"moneyPerProductAngry", 10},
                                                              {"moneyPerProductAnnoyed", 10},
                                                              {"moneyPerProductNormal", 10},
                                                              {"moneyPerProductHappy", 10},
                                                              {"moneyPerProductEcstatic", 10},
                                                              {"tipNormal", 10},
                                                              {"tipHappy", 20},
                                                              {"tipEcstatic", 30},
                                                              {"tip", 0},
                                                              {"moneyFullOrderAtOncePerProduct", 5},
                                                              {"moneyCustomerChain2", 11},
                                                              {"moneyCustomerChain3", 16},
                                                              {"moneyCustomerChain4", 21},
                                                              {"moneyCustomerChain5", 26},
                                                              {"comboCheckout2", 10},
                                                              {"comboCheckout3", 20},
                                                              {"comboCheckout4", 30},
                                                              {"quickBonusDuration", 6000},
                                                              {"quickBonus", 10},
                                                              {"moneyFloaterDelay", 1000},
                                                              {"startMood", 3},
                                                              {"moodDropTime", 10000},
                                                              {"tableStartMoodDropTimeMultiplier", 2},
                                                              {"entertainerMoodIncrease", 1},
                                                              {"cleanDuration", 2000},
                                                              {"entertainDuration", 4000},
                                                              {"closeDelay", 4000},
                                                              {"idleAnimTimeoutMin", 8000},
                                                              {"idleAnimTimeoutMax", 20000},
                                                              {"thinkIconFrameTime", 200},
                                                              {"consumeFrameTime", 200},
                                                              {"readFrameTime", 200},
                                                              {"orderFrameTime", 200},
                                                              {"maxBalloonSize", 6},
                                                              {"maxTraySize", 3},
                                                              {"fractionDoneBeforeNextExtraTasty", 0.8},
                                                              {"heroWalkSpeed", 1200},
                                                              {"additionalCustomerAppearWeight", 10}};

const char* const kMoodNames[] = {"Angry", "Annoyed", "Normal", "Happy", "Ecstatic"};

// A number, or a difficulty table read at the player's difficulty through the level.
double factor(ServicePart& sv, const Value& v, double none) {
  if (v.isNumber()) return v.toNumber();
  Value l = sv.level();
  if (v.isTable() && l.isTable() && !l.get("getDifficultyValue").isNil()) {
    Value r = sv.state().protectedCall(l.get("getDifficultyValue"), {l, v}).value();
    if (r.isNumber() && std::isfinite(r.toNumber())) return r.toNumber();
  }
  return none;
}

// Upgrades the player owns that change key: the tip keys add, every other key multiplies.
void applyUpgrades(ServicePart& sv, std::string_view key, const Value& who, double& mult, double& add) {
  script::State& s = sv.state();
  Value player = s.global("player"), upgrades = s.global("upgrades");
  if (!upgrades.isTable() || !player.isTable() || player.get("hasUpgrade").isNil()) return;
  bool additive = key.rfind("tip", 0) == 0;
  for (const Value& id : upgrades.sortedKeys()) {
    Value owned = s.protectedCall(player.get("hasUpgrade"), {player, id}).value();
    if (!owned.toBool()) continue;
    Value changes = id.isNumber() ? upgrades.get(id.toNumber()) : upgrades.get(id.toString());
    for (std::size_t i = 1; changes.isTable() && i <= changes.length(); ++i) {
      Value ch = changes.get(double(i));
      if (ch.get("id").toString() != key || !ch.get("value").isNumber()) continue;
      Value target = ch.get("object");
      bool applies = target.isNil();
      if (target.isString() && who.isTable())
        applies = target.toString() == who.get("name").toString() ||
                  (target.toString() == "hero" && s.rawEquals(who, s.global("hero"))) ||
                  (target.toString() == "cleaner" && who.get("helperType").toString() == "cleaner");
      for (std::size_t j = 1; target.isTable() && j <= target.length() && who.isTable(); ++j)
        applies = applies || target.get(double(j)).toString() == who.get("name").toString();
      if (!applies) continue;
      if (additive)
        add += ch.get("value").toNumber();
      else
        mult *= ch.get("value").toNumber();
    }
  }
}

Value main(const Value& group) { return group.get("main"); }

}  // namespace

double Payment::calcValue(std::string_view key, const Value& who, const Value& fallback) {
  Value l = level();
  Value own = who.isTable() ? who.get(key) : Value();
  double base;
  if (own.isNumber()) {
    base = own.toNumber();
  } else {
    Value values = l.isTable() ? l.get("values") : Value();
    Value v = values.isTable() ? values.get(key) : Value();
    auto def = kDefaults.find(key);
    if (v.isNumber() && std::isfinite(v.toNumber())) {
      base = v.toNumber();
    } else if (fallback.isNumber()) {
      base = fallback.toNumber();
    } else if (def != kDefaults.end()) {
      base = def->second;
      if (values.isTable())
        badInput("values." + std::string(key), std::string(v.isNil() ? "is missing" : "is not a number") +
                                                   "; the default " + number(base) +
                                                   " of script/Values is used");
    } else {
      base = 0;
    }
  }
  double mult = 1, add = 0;
  if (l.isTable()) {
    mult *= factor(*this, l.get("valueMultipliers").get(key), 1);
    add += factor(*this, l.get("valueAdders").get(key), 0);
  }
  if (who.isTable()) {
    mult *= factor(*this, who.get("valueMultipliers").get(key), 1);
    add += factor(*this, who.get("valueAdders").get(key), 0);
  }
  applyUpgrades(*this, key, who, mult, add);
  return base * mult + add;
}

double Payment::calcValue(std::string_view key, const Value& who) { return calcValue(key, who, Value()); }

double Payment::upgradeFactor(std::string_view key, const Value& who) {
  // Asked on every step of a walk: a player without upgrades is answered at once.
  if (PlayerData::of(state()).upgrades().empty()) return 1;
  double mult = 1, add = 0;
  applyUpgrades(*this, key, who, mult, add);
  return mult;
}

double Payment::placeMultiplier(std::string_view place, std::string_view what) {
  Value l = level();
  Value v = l.isTable() ? l.get("valueMultipliers").get(std::string(place) + std::string(what) + "Multiplier")
                        : Value();
  return v.isNumber() ? v.toNumber() : 1;
}

void Payment::score(double amount) {
  Value l = level();
  if (l.isNil() || amount == 0) return;
  l.set("score", l.get<double>("score", 0) + amount);
}

void Payment::floater(const std::string& style, const Value& at, double amount, double bonus, double delay) {
  Value l = level();
  if (l.isNil()) return;
  record("money", at, style + " " + number(amount) + (bonus != 0 ? " tip " + number(bonus) : ""));
  if (l.get("createFloater").isNil()) return;
  Value d = state().newTable();
  d.set("id", style);
  Value pos = at.get("main").isTable() ? at.get("main") : at;
  d.set("x", pos.get<double>("x", 0));
  d.set("y", pos.get<double>("y", 0) - 200);
  d.set("bonusScore", amount);
  if (bonus != 0) d.set("tip", bonus);
  if (delay > 0) d.set("delayBeforeFloaterStarts", delay);
  state().protectedCall(l.get("createFloater"), {l, d});
}

// The groups served from one tray load form a chain; the second and every later one served
// earns the next chain step. An event's table served from the same load is one of them.
void Payment::extendChain(const Value& order, const Value& served, const Value& who, const Value& at) {
  Value tray = order.get("lastTray");
  Value chain = tray.isTable() ? tray.get("chain") : Value();
  if (!chain.isTable()) return;
  for (std::size_t i = 1; i <= chain.length(); ++i)
    if (state().rawEquals(chain.get(double(i)), served)) return;
  chain.set(double(chain.length() + 1), served);
  std::size_t length = chain.length();
  if (length < 2) return;
  double bonus = calcValue("moneyCustomerChain" + std::to_string(std::min<std::size_t>(length, 5)), who);
  score(bonus);
  floater("deliverCombo", at, bonus, 0);
}

void Payment::payDelivery(const Value& order, const Value& names, const Value& group) {
  if (!group.isTable()) return;
  if (!group.get("__isGroup").toBool()) {
    // An event's table of guests: its products pay by its event. Orders pile up on it, so
    // bringing all it waits for at once earns the full-order bonus, and the load's chain goes on
    // through it. Other event items (a delivery character, a target) earn nothing here.
    Value table = group.get("obj");
    std::size_t n = names.length();
    if (!table.isTable() || !group.get("numOrdersToDo").isNumber() || n == 0) return;
    bool all = order.get("currentStep").get("productNames").length() == 0;
    if (n >= 2 && all) {
      double bonus = calcValue("moneyFullOrderAtOncePerProduct") * double(n);
      score(bonus);
      floater("fullOrder", table, bonus, 0);
    }
    // A party pays no bill, so its guests tip as they are served: a table's happy tip for
    // each order of theirs that a delivery bringing all they wait for completes.
    if (all) {
      double orders =
          std::max(1.0, std::floor(double(n) / std::max(1.0, group.get<double>("numProductsPerOrder", 1))));
      double tip = std::round(calcValue("tipHappy") * placeMultiplier("table", "Tip") * orders);
      score(tip);
      floater("checkout", table, 0, tip, 0);
    }
    extendChain(order, group, Value(), table);
    return;
  }
  Value who = main(group);
  Value l = level();
  int mood = std::clamp(int(group.get<double>("mood", 3)), 1, 5);
  std::size_t n = names.length();
  double per = calcValue(std::string("moneyPerProduct") + kMoodNames[mood - 1], who);
  group.set("bill", group.get<double>("bill", 0) + per * double(n));
  // Extra tips: the tuning value per product, and the tip of the product's effects.
  double extra = 0;
  Value effects = l.get("productEffects");
  for (std::size_t i = 1; i <= n; ++i) {
    extra += calcValue("tip", who);
    Value used = l.get("productSettings").get(names.get(double(i)).toString()).get("effects");
    if (used.isString()) used = effects.get(used.toString());
    if (used.isTable() && used.get("tip").isNumber()) extra += used.get("tip").toNumber();
    for (std::size_t j = 1; used.isTable() && j <= used.length(); ++j) {
      Value e = used.get(double(j));
      if (e.isString()) e = effects.get(e.toString());
      if (e.isTable() && e.get("tip").isNumber()) extra += e.get("tip").toNumber();
    }
  }
  group.set("extraTip", group.get<double>("extraTip", 0) + extra);

  // The bonuses reward good service: a group served only once it turned angry pays for its
  // products and nothing more. An annoyed one still counts, since on a busy day even the best
  // service keeps some waiting a step too long.
  bool pleased = mood >= 2;
  Value step = order.get("currentStep");
  bool stepDone = step.get("productNames").length() == 0;
  bool orderDone = stepDone && order.get<double>("stepIndex", 1) >= double(order.get("steps").length());
  if (pleased && stepDone && n >= 2 && n == step.get("originalProductNames").length()) {
    double bonus = calcValue("moneyFullOrderAtOncePerProduct", who) * double(n);
    score(bonus);
    floater("fullOrder", group, bonus, 0);
  }
  bool quick =
      orderDone && !(group.get("quickBonus").isBoolean() && !group.get("quickBonus").toBool()) &&
      engine_.now() - group.get<double>("orderTime", engine_.now()) <= calcValue("quickBonusDuration", who);
  if (quick) {
    double bonus = calcValue("quickBonus", who);
    score(bonus);
    floater("quickBonus", group, bonus, 0);
  }
  if (pleased) extendChain(order, group, who, group);
  // The whole step in one delivery, and whether it earned the quick bonus.
  bool whole = stepDone && n == step.get("originalProductNames").length();
  tellChallenge(state(), "onDelivered", group, names, whole, quick);
}

void Payment::payCheckout(const Value& group) {
  Value who = main(group);
  int mood = std::clamp(int(group.get<double>("mood", 3)), 1, 5);
  double tip = 0;
  if (mood >= 2) {
    // An annoyed group still leaves half the tip it would leave in a normal mood.
    const char* keys[] = {"tipNormal", "tipNormal", "tipHappy", "tipEcstatic"};
    tip = calcValue(keys[mood - 2], who) * (mood == 2 ? 0.5 : 1) *
          placeMultiplier(group.get("tablePlace").toString("counter"), "Tip");
  }
  tip = std::round(tip + group.get<double>("extraTip", 0));
  double bill = std::round(group.get<double>("bill", 0));
  group.set("paid", bill + tip);
  score(bill + tip);
  floater("checkout", group, bill, tip, calcValue("moneyFloaterDelay", who));
  tellChallenge(state(), "onGroupPaid", group, mood);
  Value l = level();
  if (l.isTable() && !l.get("onCustomerGroupPaid").isNil())
    state().protectedCall(l.get("onCustomerGroupPaid"), {l, group, bill, tip});
}

void Payment::payCombo(const Value& where, double combo, std::size_t groups) {
  if (!(combo > 0)) return;
  score(combo);
  floater("register", where, combo, 0);
  record("combo", where, std::to_string(groups) + " " + number(combo));
}

namespace {

Payment& service(Call& c) { return Payment::of(c.state()); }

// level:calcValue(key [, default] [, object]) and the whole-number form.
double calcFromCall(Call& c) {
  Value a = c.value(3), b = c.value(4);
  Value who = a.isTable() ? a : b;
  Value fallback = a.isNumber() ? a : (b.isNumber() ? b : Value());
  return service(c).calcValue(c.string(2), who, fallback);
}
int calcValue(Call& c) { return c.push(calcFromCall(c)); }
int calcValueI(Call& c) { return c.push(std::floor(calcFromCall(c) + 0.5)); }

int onProductsDelivered(Call& c) {
  service(c).payDelivery(c.value(2), c.value(3), c.value(4));
  return 0;
}
int onCashRegisterStart(Call& c) {
  service(c).record("register", c.value(2), "start");
  return 0;
}
int onCashRegisterEnd(Call& c) {
  Value groups = c.value(3);
  service(c).payCombo(c.value(2), c.number(4, 0), groups.isTable() ? groups.length() : 0);
  return 0;
}
int acceptsPayment(Call& c) { return c.push(c.value(1).get("state").toString() == "Paying"); }

const script::Method kLevelMethods[] = {{"calcValue", calcValue},
                                        {"calcValueI", calcValueI},
                                        {"onProductsDelivered", onProductsDelivered},
                                        {"onCashRegisterStart", onCashRegisterStart},
                                        {"onCashRegisterEnd", onCashRegisterEnd}};
const script::Method kGroupMethods[] = {{"isPaying", acceptsPayment}};

}  // namespace

void installPayment(script::State& s) {
  s.getClass("Level").methods(kLevelMethods);
  s.getClass("CustomerGroup").methods(kGroupMethods);
}

}  // namespace mivella::engine
