#include <string>
#include <vector>

#include "engine/service/ServiceFixture.h"

namespace mivella::test {
namespace {

// A group of one regular customer at the counter, or a group of two at a table.
constexpr const char* kCounterGroup =
    "g = level:spawnCustomerGroup{ place = 'counter', customers = { 'regular' }, customOrder = { steps = { { "
    "'#cake' } } } }";
constexpr const char* kTableGroup =
    "g = level:spawnCustomerGroup{ place = 'table', customers = { 'regular', 'regular' },"
    " customOrder = { steps = { { '#cake', '#pie' } } } }";

TEST_F(ServiceTest, ACounterGroupWalksInThinksOrdersAndWaits) {
  run(kCounterGroup);
  EXPECT_EQ(str("g.state"), "WalkingIn");
  EXPECT_EQ(str("g.tablePlace"), "counter");
  EXPECT_EQ(num("#level.counters[1].queue.characters"), 1);
  ASSERT_TRUE(runUntil("g.state == 'Thinking'"));
  ASSERT_TRUE(runUntil("g.state == 'Waiting'", 1100));
  EXPECT_EQ(recorded("balloon").back(), "CustomerGroup 1: #cake");
  EXPECT_EQ(num("g.mood"), 3);
}

TEST_F(ServiceTest, ATableGroupSitsOnTheChairsOfTheSmallestTableThatSeatsIt) {
  run(kTableGroup);
  EXPECT_EQ(str("g.station.name"), "table-a:2");
  EXPECT_EQ(str("g.station.plateState"), "occupied");
  ASSERT_TRUE(runUntil("g.state == 'Thinking'"));
  EXPECT_EQ(str("g.customers[1].station.name"), "table-a:2_chair1");
  EXPECT_EQ(str("g.customers[2].station.name"), "table-a:2_chair2");
  EXPECT_EQ(num("level:maxGroupSizeForHandler('table')"), 4);
}

}  // namespace
}  // namespace mivella::test

namespace mivella::test {
namespace {

// Mood falls one step per drop time (the type's 10000 ms times the place's multiplier); at a
// table the first step takes twice as long.
TEST_F(ServiceTest, MoodDropsOnTimeAtACounterAndAtATable) {
  struct Case {
    const char* spawn;
    std::vector<double> drops;  // ms after the group started waiting
  };
  const Case cases[] = {{kCounterGroup, {10000, 20000}}, {kTableGroup, {20000, 30000}}};
  for (const auto& c : cases) {
    enter("room1_1");
    run(c.spawn);
    ASSERT_TRUE(runUntil("g.mood == 1", 40000)) << c.spawn;
    double waiting = stateTime("CustomerGroup 1 Waiting");
    std::vector<double> times = recordedTimes("mood");
    ASSERT_EQ(times.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(times[i] - waiting, c.drops[i], 16) << c.spawn;
    EXPECT_EQ(recorded("mood"), (std::vector<std::string>{"CustomerGroup 1 2", "CustomerGroup 1 1"}));
  }
}

TEST_F(ServiceTest, AGroupWhoseMoodWouldFallBelowTheLowestStepLeavesWithoutPaying) {
  run("g = level:spawnCustomerGroup{ place = 'counter', customers = { 'regular' }, startMood = 1,"
      " customOrder = { steps = { { '#cake' } } } }");
  ASSERT_TRUE(runUntil("g.state == 'Waiting'"));
  double waiting = engine().time();
  ASSERT_TRUE(runUntil("g.state == 'Leaving'", 11000));
  EXPECT_NEAR(engine().time() - waiting, 10000, 16);
  EXPECT_EQ(recorded("leftUnpaid"), std::vector<std::string>{"CustomerGroup 1"});
  EXPECT_EQ(num("#level.counters[1].queue.characters"), 0);
  ASSERT_TRUE(runUntil("g.__deleted", 20000));
  EXPECT_EQ(num("#level.customerGroups"), 0);
  EXPECT_TRUE(truth("g.customers[1].__deleted"));
  EXPECT_EQ(num("level.score"), 0);
  EXPECT_EQ(num("level.customersLost or 0"), 1);
  EXPECT_EQ(num("level.customersServed or 0"), 0);
}

TEST_F(ServiceTest, DeliveryTakesTheOrderedProductAndLeavesTheOtherOnTheTray) {
  run(kCounterGroup);
  ASSERT_TRUE(runUntil("g.state == 'Waiting'"));
  run("tray = level:getTray(hero) tray:commitProduct(hero, '#soda') tray:commitProduct(hero, '#cake')");
  EXPECT_EQ(num("g.order:countItemsToDeliver(tray)"), 1);
  EXPECT_EQ(num("g:deliverFrom(hero)"), 1);
  EXPECT_EQ(num("#tray.products"), 1);
  EXPECT_EQ(str("tray.products[1].name"), "#soda");
  EXPECT_EQ(str("table.concat(g.order.allDeliveredProductNames, ',')"), "#cake");
  EXPECT_EQ(recorded("trayOut"), std::vector<std::string>{"#cake to CustomerGroup 1"});
  EXPECT_EQ(str("g.state"), "Paying");
  EXPECT_EQ(num("g.bill"), 10);
  // Nothing more to take: a second delivery moves nothing.
  EXPECT_EQ(num("g:deliverFrom(hero)"), 0);
}

// The balloon shows at most maxBalloonSize products and counts the rest; a product it does not
// show is still taken, and the hidden ones move up.
TEST_F(ServiceTest, AnOrderLargerThanTheBalloonShowsItsFirstProductsAndTheCount) {
  struct Case {
    const char* products;
    const char* balloon;
  } cases[] = {
      {"'#cake', '#pie', '#cake', '#pie', '#cake', '#pie'", "#cake, #pie, #cake, #pie, #cake, #pie"},
      {"'#cake', '#pie', '#cake', '#pie', '#cake', '#pie', '#soda'",
       "#cake, #pie, #cake, #pie, #cake, #pie (+1)"},
  };
  for (const auto& c : cases) {
    enter("room1_1");
    run(std::string("g = level:spawnCustomerGroup{ place = 'counter', customers = { 'regular' },"
                    " customOrder = { steps = { { ") +
        c.products + " } } } }");
    ASSERT_TRUE(runUntil("g.state == 'Waiting'")) << c.products;
    EXPECT_EQ(recorded("balloon").back(), std::string("CustomerGroup 1: ") + c.balloon);
  }
  run("level:getTray(hero):commitProduct(hero, '#soda')");
  EXPECT_EQ(num("g:deliverFrom(hero)"), 1);
  EXPECT_EQ(recorded("balloon").back(), "CustomerGroup 1: #cake, #pie, #cake, #pie, #cake, #pie");
  run("level.values.maxBalloonSize = 2 level:getTray(hero):commitProduct(hero, '#pie') g:deliverFrom(hero)");
  EXPECT_EQ(recorded("balloon").back(), "CustomerGroup 1: #cake, #cake (+3)");
}

TEST_F(ServiceTest, AFullTrayRefusesANewProductAndBlinks) {
  run("tray = level:getTray(hero) for i = 1, 3 do ok = tray:commitProduct(hero, '#cake') end");
  EXPECT_TRUE(truth("ok and tray.full"));
  EXPECT_TRUE(truth("tray:commitProduct(hero, '#pie') == false"));
  EXPECT_EQ(num("#tray.products"), 3);
  EXPECT_EQ(recorded("trayBlink").size(), 1u);
  EXPECT_TRUE(truth("level:getTray(level:getSpriteExt('register')) == nil"));
}

}  // namespace
}  // namespace mivella::test

namespace mivella::test {
namespace {

// The heroine's work on a customer serves its group; her work on a dirty table cleans it.
TEST_F(ServiceTest, WorkingAtACustomerServesTheGroupAndAtADirtyTableCleansIt) {
  run("g = level:spawnCustomerGroup{ place = 'table', customers = { 'regular' }, customOrder = { steps = { { "
      "'#cake' } } } }");
  ASSERT_TRUE(runUntil("g.state == 'Waiting'"));
  run("level:getTray(hero):commitProduct(hero, '#cake')"
      " taskSystem:addTask{ class = 'WorkTask', actor = hero, target = g.main }");
  ASSERT_TRUE(runUntil("g.state == 'Eating'", 5000));
  EXPECT_EQ(num("#level:getTray(hero).products"), 0);
  ASSERT_TRUE(runUntil("g.state == 'Paying'"));
  run("t = level:getSpriteExt('table-a:2')");
  EXPECT_EQ(str("t.plateState"), "dirty");
  EXPECT_EQ(recorded("dirty"), std::vector<std::string>{"plate"});
  run("taskSystem:addTask{ class = 'WorkTask', actor = hero, target = t }");
  ASSERT_TRUE(runUntil("t.plateState == 'empty'", 8000));
  double cleaned = timeOf("cleaned", "table-a:2");
  EXPECT_GT(cleaned, 0);
  // Work on a waiting group with nothing it ordered on the tray is refused.
  run("h = level:spawnCustomerGroup{ place = 'counter', customers = { 'regular' }, customOrder = { steps = { "
      "{ '#pie' } } } }");
  ASSERT_TRUE(runUntil("h.state == 'Waiting'"));
  EXPECT_FALSE(truth("h:onWorkStart({ actor = hero })"));
}

}  // namespace
}  // namespace mivella::test

namespace mivella::test {
namespace {

// A ride runs the meal itself: it ends it with onDoneEating, or sets the state that follows.
TEST_F(ServiceTest, ARideRunsTheMealAndEndsItEitherWay) {
  for (const char* end : {"rode:onDoneEating()", "rode.state = 'LookingForCounterPositionToPay'"}) {
    enter("room1_1");
    run("t = level:getSpriteExt('table-a:2') function t:onStartEating(g) rode = g end"
        " g = level:spawnCustomerGroup{ place = 'table', customers = { 'regular' }, customOrder = { steps = "
        "{ { '#cake' } } } }");
    ASSERT_TRUE(runUntil("g.state == 'Waiting'"));
    run("level:getTray(hero):commitProduct(hero, '#cake') g:deliverFrom(hero)");
    EXPECT_TRUE(truth("rode == g and g.state == 'Eating' and g.stateTimer.duration == -1"));
    engine().runFor(30000);
    EXPECT_EQ(str("g.state"), "Eating") << end;
    run(end);
    ASSERT_TRUE(runUntil("g.state == 'Paying'", 5000)) << end;
    EXPECT_EQ(str("t.plateState"), "dirty") << end;
  }
}

}  // namespace
}  // namespace mivella::test

namespace mivella::test {
namespace {

// The service reads the level the global holds while it lives: once its node is gone (the
// global still holding it) there is no level to read; a table put in its place is read again.
TEST_F(ServiceTest, TheServiceReadsTheLevelTheGlobalHoldsWhileItLives) {
  run("level.values = { maxTraySize = 7 } gone = level");
  EXPECT_EQ(num("gone:calcValue('maxTraySize')"), 7);
  engine().removeNode(engine().indexOf(state().global("level")));
  ASSERT_TRUE(truth("level == gone and level.__deleted"));
  EXPECT_EQ(num("gone:calcValue('maxTraySize')"), 3);  // the default, as without a level
  run("level = setmetatable({}, { __index = gone })");
  EXPECT_EQ(num("gone:calcValue('maxTraySize')"), 7);
}

}  // namespace
}  // namespace mivella::test
