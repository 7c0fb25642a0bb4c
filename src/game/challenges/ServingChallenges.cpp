// The challenges of how the service is done: "script/challenges/ServeFullOrderOnlyChallenge"
// (every delivery brings a group's whole order), "script/challenges/BrokenTrayChallenge" (the
// tray carries one product; no customer may leave unserved),
// "script/challenges/OrderOnlyProductCategoriesChallenge" (customers order only products of
// the listed categories; no customer may leave unserved) and
// "script/challenges/MakeAllProductsChallenge" (every product of the menu made once).
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "game/challenges/ChallengeKind.h"
#include "script/NativeModule.h"

namespace mivella::game::challenges {
namespace {

using script::Call;
using script::State;
using script::Value;

// What customers can order here: the level's possible products that are orderable.
std::vector<std::string> menu(State& s) {
  std::vector<std::string> out;
  Value l = level(s);
  Value settings = l.isTable() ? l.get("productSettings") : Value();
  // A level that is no table gives an empty menu instead of a failed read.
  for (const Value& p : l.isTable() ? l.get("possibleProducts").items() : std::vector<Value>{}) {
    Value own = settings.isTable() ? settings.get(p.toString()) : Value();
    // Products without a settings table of their own are left out, so callers can read the
    // settings of any name in the result.
    if (own.isTable() && own.get("orderable").toBool()) out.push_back(p.toString());
  }
  return out;
}

// The kinds judged over the whole shift show how much of it has passed.
int showShift(Call& c) {
  Value self = c.value(1);
  // A goal of 100 makes the bar a percentage, which tickShift then moves.
  self.callMethod("setGoal", {100});
  self.callMethod("setValue", {0});
  return 0;
}

void tickShift(State&, const Value& self) {
  double fraction = self.callMethod("shiftFraction").number(0);
  // Whole percents, held at 99 so that the passing of time alone does not bring the bar to its
  // goal of 100: a fraction of 0.256 shows 25, and 1.0 still shows 99.
  double shown = std::min(99.0, std::floor(fraction * 100));
  // Ticks come far more often than the percent changes, so setValue is skipped while the number is
  // the same.
  if (shown != self.get<double>("value", 0)) self.callMethod("setValue", {shown});
}

// A customer who leaves without paying has been lost.
int failOnLoss(Call& c) {
  if (!c.boolean(3)) c.value(1).callMethod("lose");
  return 0;
}

// Keeps the count that servedSomeone reads at the shift's end; a shift in which nobody paid
// answers false there.
int countPaid(Call& c) {
  bump(c.value(1), "groupsServed");
  return 0;
}

// Won at the end only when the player served at all.
int servedSomeone(Call& c) { return c.push(c.value(1).get<double>("groupsServed", 0) > 0); }

int fullDelivered(Call& c) {
  // Argument 4 says whether the delivery was the whole order; one partial delivery loses at once,
  // however many full ones came before.
  if (!c.boolean(4)) c.value(1).callMethod("lose");
  return 0;
}

// The tray limit is written on the global hero, not on the challenge; without a hero table only
// the percent bar is set up.
int brokenSetup(Call& c) {
  State& s = c.state();
  Value hero = s.global("hero");
  // The heroine's own number comes before the level's in the value calculation.
  if (hero.isTable()) hero.set("maxTraySize", 1);
  return showShift(c);
}

// Checks everything before it changes anything: each wanted category must have an orderable
// product, and only then are the products of other categories switched off. A rejected challenge
// therefore leaves the level's settings as they were.
int categoriesSetup(Call& c) {
  State& s = c.state();
  Value self = c.value(1), l = level(s);
  Value settings = l.isTable() ? l.get("productSettings") : Value();
  // The set drops duplicates and sorts, so a category listed twice is checked once and the
  // rejection names the first missing one in sorted order.
  std::set<std::string> wanted;
  for (const Value& v : self.get("categories").items()) wanted.insert(v.toString());
  // Both loops below walk this copy, so clearing `orderable` does not disturb the walk. It is
  // empty when the settings are no table, which keeps the reads of `settings` inside the loops
  // valid.
  std::vector<std::string> orderable = menu(s);
  for (const std::string& category : wanted) {
    bool found = false;
    for (const std::string& p : orderable)
      found = found || settings.get(p).get("category").toString() == category;
    if (!found) {
      self.callMethod("reject",
                      {"categories", "no product of this level has the category '" + category + "'"});
      return 0;
    }
  }
  for (const std::string& p : orderable)
    if (!wanted.count(settings.get(p).get("category").toString())) settings.get(p).set("orderable", false);
  return showShift(c);
}

int makeSetup(Call& c) {
  State& s = c.state();
  // `made` holds the menu as well as the progress: a key exists for each orderable product, false
  // until it is first made.
  Value self = c.value(1), made = s.newTable();
  std::vector<std::string> products = menu(s);
  for (const std::string& p : products) made.set(p, false);
  self.set("made", made);
  self.callMethod("setGoal", {double(products.size())});
  self.callMethod("setValue", {0});
  if (products.empty()) self.callMethod("reject", {"class", "the level has no product a customer can order"});
  return 0;
}

// Counts a product only the first time it is made: A, A, B brings the count to 2. A name outside
// the menu has no boolean in `made` and is ignored.
int productMade(Call& c) {
  Value self = c.value(1), made = self.get("made");
  std::string name = c.string(2, "");
  if (!made.isTable() || !made.get(name).isBoolean() || made.get(name).toBool()) return 0;
  // Marked before the count rises and before win is called, so a repeat of the same product stops
  // at the check above.
  made.set(name, true);
  double n = bump(self, "productsMade");
  self.callMethod("setValue", {n});
  if (n >= self.get<double>("goal", 0)) self.callMethod("win");
  return 0;
}

// Has no onGroupLeft, unlike the two tables below: a customer who leaves unserved does not lose
// this kind.
const script::Method kFull[] = {{"onSetup", showShift},
                                {"onTick", tickBinding<tickShift>},
                                {"onDelivered", fullDelivered},
                                {"onGroupPaid", countPaid},
                                {"onShiftEnd", servedSomeone}};
const script::Method kBroken[] = {{"onSetup", brokenSetup},
                                  {"onTick", tickBinding<tickShift>},
                                  {"onGroupLeft", failOnLoss},
                                  {"onGroupPaid", countPaid},
                                  {"onShiftEnd", servedSomeone}};
const script::Method kCategories[] = {{"onSetup", categoriesSetup},
                                      {"onTick", tickBinding<tickShift>},
                                      {"onGroupLeft", failOnLoss},
                                      {"onGroupPaid", countPaid},
                                      {"onShiftEnd", servedSomeone}};
// Needs no tick, since the bar counts products and moves only in productMade.
const script::Method kMake[] = {{"onSetup", makeSetup}, {"onProductMade", productMade}};

void installFull(State& s) {
  declareKind(s, "ServeFullOrderOnlyChallenge", {}, true, kFull);
  declareTick(s, "ServeFullOrderOnlyChallenge", tickShift);
}
void installBroken(State& s) {
  declareKind(s, "BrokenTrayChallenge", {}, true, kBroken);
  declareTick(s, "BrokenTrayChallenge", tickShift);
}
void installCategories(State& s) {
  declareKind(s, "OrderOnlyProductCategoriesChallenge", {{"categories", "list"}}, true, kCategories);
  declareTick(s, "OrderOnlyProductCategoriesChallenge", tickShift);
}
// Passes false for winsAtEnd, because running out of time with products still unmade is no win.
void installMake(State& s) { declareKind(s, "MakeAllProductsChallenge", {}, false, kMake); }

}  // namespace
}  // namespace mivella::game::challenges

MIVELLA_NATIVE_MODULE("script/challenges/ServeFullOrderOnlyChallenge",
                      mivella::game::challenges::installFull);
MIVELLA_NATIVE_MODULE("script/challenges/BrokenTrayChallenge", mivella::game::challenges::installBroken);
MIVELLA_NATIVE_MODULE("script/challenges/OrderOnlyProductCategoriesChallenge",
                      mivella::game::challenges::installCategories);
MIVELLA_NATIVE_MODULE("script/challenges/MakeAllProductsChallenge", mivella::game::challenges::installMake);
