/*
 * Checks how a level creates customer groups and their orders: the share of each type, the
 * members' traits and genders, where a group goes, and which products it asks for. Fields of the
 * Lua level are set first, then a group is spawned and an order is generated for it. Two helpers
 * copy the Lua results into C++ containers. Results that vary from draw to draw are tested over
 * several seeds or rounds.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/service/ServiceFixture.h"

namespace mivella::test {
namespace {

class SpawningTest : public ServiceTest {
 protected:
  // The level's type list for the spawns of the given weights, counted by type.
  std::map<std::string, int> listFor(const std::string& weights, int spawns, int* total) {
    // Builds the given number of spawn triggers plus one dummy. The dummy must not earn a type:
    // seven spawns are expected to give a list of exactly seven.
    run("level.availableCustomerTraits = nil level.customerChances = " + weights +
        " local t = {} for i = 1, " + std::to_string(spawns) +
        " do t[i] = { trigger = 'spawn' } end t[#t + 1] = { trigger = 'dummy' }"
        " level.trigger = { triggers = t } level:createCustomerTriggerTraitsList()");
    *total = int(num("#level.customerTriggerTraitsList"));
    std::map<std::string, int> counts;
    for (int i = 1; i <= *total; ++i)
      ++counts[str("level.customerTriggerTraitsList[" + std::to_string(i) + "]")];
    return counts;
  }
  // Draws an order for a fresh group of the given spawn; answers its product names.
  std::vector<std::string> orderOf(const std::string& spawn, int perStep, bool selfExclusive) {
    // The group and order are Lua globals, so the names must be copied out before the next call
    // replaces them. The group then leaves, so that repeated calls do not fill the room. The names
    // come from the first step of the order.
    run("og = level:spawnCustomerGroup(" + spawn + ")");
    run("od = level:generateOrderDescription(nil, " + std::to_string(perStep) + ", og, " +
        (selfExclusive ? "true" : "false") + ")");
    std::vector<std::string> names;
    for (int i = 1; i <= num("#od.steps[1]"); ++i)
      names.push_back(str("od.steps[1][" + std::to_string(i) + "]"));
    run("og:leaveWithoutPaying()");
    return names;
  }
};

TEST_F(SpawningTest, TheTypeListHoldsEachTypesShareOfTheSpawns) {
  // What is left after rounding may go to a different type with each seed, so the bounds are tried
  // with eight of them.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    enter("room1_1", true, seed);
    int total = 0;
    auto counts = listFor("{ regular = 50, yuppie = 20, kid = 30 }", 7, &total);
    EXPECT_EQ(total, 7);
    // Seven spawns at 50, 20 and 30 percent give 3.5, 1.4 and 2.1. The whole parts 3, 1 and 2 are
    // guaranteed; the seventh place may go to any of the three, hence lower bounds.
    EXPECT_GE(counts["regular"], 3);
    EXPECT_GE(counts["yuppie"], 1);
    EXPECT_GE(counts["kid"], 2);
    counts = listFor("{ scout = 25, athlete = 0, kid = 0, granola = 50 }", 6, &total);
    // The weights need not add up to 100: 25 and 50 of 75 make exactly 2 and 4 of six spawns.
    // Types weighing 0 must be absent, since an extra key would make the maps differ.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"granola", 4}, {"scout", 2}})) << "seed " << seed;
  }
  // Weights that add up to nothing share the spawns evenly instead of never ending.
  int total = 0;
  auto counts = listFor("{ regular = 0, kid = 0 }", 4, &total);
  // Four spawns over two types of weight 0 give two each.
  EXPECT_EQ(counts, (std::map<std::string, int>{{"kid", 2}, {"regular", 2}}));
}

TEST_F(SpawningTest, AGeneratedGroupTakesTheListsTypeAndTheSizeOrTheGivenCustomers) {
  // Fixes the next type in the list as kid, so the first group's type does not depend on a draw.
  run("level.customerTriggerTraitsList = { 'kid', 'yuppie' } level.customerTriggerTraitsListIdx = 1");
  run("a = level:spawnCustomerGroup{ place = 'counter', size = 3 }");
  EXPECT_EQ(num("a.size"), 3);  // beyond the counter's weights for one
  EXPECT_TRUE(truth("a.customers[3].kid and a.main.traits == 'kid'"));
  EXPECT_EQ(str("a.customers[2].traits"), "kid");
  EXPECT_EQ(str("a.customers[2].name"), "Group 1, Customer #2");
  EXPECT_EQ(str("a.name"), "CustomerGroup 1");
  EXPECT_EQ(num("a.customers[1].x"), 100);  // the room's entrance
  // A member may be a bare type name or a table that also sets other fields, such as the name;
  // both forms are mixed here.
  run("b = level:spawnCustomerGroup{ place = 'table', customers = { 'regular', { traits = 'kid', name = "
      "'Pip' } } }");
  EXPECT_EQ(str("b.customers[1].traits .. ',' .. b.customers[2].name"), "regular,Pip");
  EXPECT_TRUE(truth("b.customers[1].edible and b.customers[2].edible"));
  EXPECT_TRUE(truth("b.customers[1].gender ~= b.customers[2].gender"));
  // Each gender is also a flag on the customer, stored under the gender's own name.
  EXPECT_TRUE(truth("b.customers[1][b.customers[1].gender] == true"));
  EXPECT_EQ(num("level.customerGroupId"), 2);
  EXPECT_EQ(num("b.startMood"), 3);
}

TEST_F(SpawningTest, FirstTwoMembersOfAGroupAreOfOppositeGenders) {
  // If both genders were drawn independently, a pair would differ half the time, and ten rounds
  // would all pass by luck about once in 1024.
  for (int i = 0; i < 10; ++i) {
    run("g = level:spawnCustomerGroup{ place = 'table', customers = { 'regular', 'regular' } }");
    EXPECT_TRUE(truth("g.customers[1].gender ~= g.customers[2].gender"));
    run("g:leaveWithoutPaying()");
    engine().runFrames(2);
  }
}

TEST_F(SpawningTest, TableGroupsOrderOnlyEdibleProductsAndCounterGroupsMayOrderDrinks) {
  // One counter order may hold no drink by chance, so it is enough that one turns up within twenty
  // rounds. The rule for tables is checked on each product.
  bool drinkAtCounter = false;
  for (int i = 0; i < 20; ++i) {
    for (const auto& name : orderOf("{ place = 'table', customers = { 'regular' } }", 3, false))
      EXPECT_TRUE(name != "#soda" && name != "#tea") << name;
    for (const auto& name : orderOf("{ place = 'counter', customers = { 'regular' } }", 3, false))
      drinkAtCounter = drinkAtCounter || name == "#soda" || name == "#tea";
    engine().runFrames(2);
  }
  EXPECT_TRUE(drinkAtCounter);
  // A product weighing 0 for kids is never theirs while others are allowed.
  for (int i = 0; i < 20; ++i) {
    for (const auto& name : orderOf("{ place = 'counter', customers = { 'kid' } }", 3, false))
      EXPECT_NE(name, "#bread#jam");
    engine().runFrames(2);
  }
}

TEST_F(SpawningTest, UniqueAndSelfExclusiveProductsAreNeverRepeated) {
  for (int i = 0; i < 20; ++i) {
    std::map<std::string, int> seen;
    for (const auto& name : orderOf("{ place = 'counter', customers = { 'regular' } }", 4, false))
      ++seen[name];
    // Without the self-exclusive flag, the pie is still limited to one per order.
    EXPECT_LE(seen["#pie"], 1);
    // The limits apply within one order, so the count starts again for the next.
    seen.clear();
    auto names = orderOf("{ place = 'counter', customers = { 'regular' } }", 4, true);
    for (const auto& name : names) EXPECT_EQ(++seen[name], 1) << name;
    engine().runFrames(2);
  }
  // More slots than products: the order ends with fewer products instead of never ending.
  EXPECT_LE(orderOf("{ place = 'counter', customers = { 'regular' } }", 9, true).size(), 5u);
}

TEST_F(SpawningTest, AnEntryWithoutAPlaceGoesWherePlaceChancesSendItIfThePlaceHasRoom) {
  // Chances of 0 and 100 leave nothing to the draw.
  run("level.placeChances = { table = 0, counter = 100 } a = level:spawnCustomerGroup{ customers = { 'kid' } "
      "}");
  EXPECT_EQ(str("a.place .. ' ' .. a.tablePlace"), "counter counter");
  run("level.placeChances = { table = 100, counter = 0 } b = level:spawnCustomerGroup{ customers = { 'kid' } "
      "}");
  EXPECT_EQ(str("b.place"), "table");
  // The chances still send groups to the tables, but both tables are now out of use, so the group
  // falls back to the counter.
  run("for _, t in ipairs({ 'table-a:2', 'table-b:4' }) do level:getSpriteExt(t).usedInGameplay = false end"
      " c = level:spawnCustomerGroup{ customers = { 'kid' } }");
  EXPECT_EQ(str("c.place"), "counter");
}

TEST_F(SpawningTest, PredefinedOrdersAndTheCounterStepRule) {
  run("g = level:spawnCustomerGroup{ place = 'counter', customers = { 'regular' },"
      " orders = { { steps = { { '#pie' } } }, { steps = { { '#cake' } } } } }");
  // Of the two predefined orders, the first is handed out first.
  EXPECT_EQ(str("level:generateOrderDescription(nil, nil, g).steps[1][1]"), "#pie");
  run("level.orderSteps = 3 d = level:generateOrderDescription(nil, nil, level:spawnCustomerGroup{"
      " place = 'counter', customers = { 'regular' } })");
  // The level asks for three steps, yet a counter order has one. The table order below does get
  // all three, with three products in its first step for three customers.
  EXPECT_EQ(num("#d.steps"), 1);
  EXPECT_EQ(num("#d.steps[1]"), 2);
  run("t = level:generateOrderDescription(nil, nil, level:spawnCustomerGroup{"
      " place = 'table', customers = { 'regular', 'kid', 'kid' } })");
  EXPECT_EQ(num("#t.steps"), 3);
  EXPECT_EQ(num("#t.steps[1]"), 3);
}

}  // namespace
}  // namespace mivella::test
