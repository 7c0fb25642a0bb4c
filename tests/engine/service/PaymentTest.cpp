#include <string>
#include <vector>

#include "engine/service/ServiceFixture.h"

namespace mivella::test {
namespace {

constexpr const char* kSpawnCounter =
    "function counterGroup(order) return level:spawnCustomerGroup{ place = 'counter', customers = { "
    "'regular' },"
    " customOrder = { steps = { order or { '#cake' } } } } end";

// Serves a waiting group everything its step asks for, from the heroine's tray.
constexpr const char* kServe =
    "function serve(g) local tray = level:getTray(hero)"
    " for _, n in ipairs(g.order.currentStep.productNames) do tray:commitProduct(hero, n) end"
    " return g:deliverFrom(hero) end";

class PaymentTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    run(kSpawnCounter);
    run(kServe);
  }
};

// Two products at once within the quick time at a table: the bill, the full-order and quick
// bonuses at once, then the bill and a normal tip with the table's multiplier at checkout.
TEST_F(PaymentTest, AQuickFullOrderAtATablePaysItsBonusesThenBillAndTip) {
  run("g = level:spawnCustomerGroup{ place = 'table', customers = { 'regular', 'regular' },"
      " customOrder = { steps = { { '#cake', '#pie' } } } }");
  ASSERT_TRUE(runUntil("g.state == 'Waiting'"));
  EXPECT_EQ(num("serve(g)"), 2);
  EXPECT_EQ(recorded("money"), (std::vector<std::string>{"fullOrder 10", "quickBonus 10"}));
  EXPECT_EQ(num("level.score"), 20);
  EXPECT_EQ(str("g.state"), "Eating");
  EXPECT_EQ(str("g.station.plateState"), "busy");
  ASSERT_TRUE(runUntil("g.state == 'Paying'"));
  EXPECT_EQ(str("level:getSpriteExt('table-a:2').plateState"), "dirty");
  run("level:checkout()");
  ASSERT_TRUE(runUntil("g.state == 'Leaving'", 100));
  EXPECT_EQ(recorded("money").back(), "checkout 20 tip 12");
  EXPECT_EQ(num("level.score"), 52);
  EXPECT_EQ(recorded("floater").size(), 3u);
}

// A slow delivery earns no quick bonus; a happy group tips more, an annoyed one half.
TEST_F(PaymentTest, TheBillFollowsTheMoodAtDeliveryAndTheTipTheMoodAtCheckout) {
  struct Case {
    int mood;
    const char* checkout;
  };
  const Case cases[] = {{5, "checkout 15 tip 30"}, {4, "checkout 12 tip 20"}, {2, "checkout 6 tip 5"}};
  for (const auto& c : cases) {
    enter("room1_1");
    run(kSpawnCounter);
    run(kServe);
    run("g = counterGroup()");
    ASSERT_TRUE(runUntil("g.state == 'Waiting'"));
    run("g.mood = " + std::to_string(c.mood));
    engine().runFor(7000);
    run("serve(g) level:checkout()");
    engine().runFrame();
    EXPECT_EQ(recorded("money"), std::vector<std::string>{c.checkout}) << c.mood;
  }
}

// A group kept waiting until annoyed still earns the full-order and chain bonuses; an angry
// one pays for its products only.
TEST_F(PaymentTest, AnAnnoyedGroupStillEarnsTheBonusesAndAnAngryOneDoesNot) {
  for (int mood : {2, 1}) {
    enter("room1_1");
    run(kSpawnCounter);
    run(kServe);
    run("a, b = counterGroup({ '#cake', '#pie' }), counterGroup()");
    ASSERT_TRUE(runUntil("a.state == 'Waiting' and b.state == 'Waiting'"));
    run("a.mood = " + std::to_string(mood) + " b.mood = " + std::to_string(mood));
    run("tray = level:getTray(hero) for _, n in ipairs({ '#cake', '#pie', '#cake' }) do"
        " tray:commitProduct(hero, n) end a:deliverFrom(hero) b:deliverFrom(hero)");
    std::vector<std::string> bonuses;
    for (const auto& m : recorded("money"))
      if (m.rfind("quickBonus", 0) != 0) bonuses.push_back(m);
    EXPECT_EQ(bonuses, mood == 2 ? (std::vector<std::string>{"fullOrder 10", "deliverCombo 11"})
                                 : std::vector<std::string>{})
        << mood;
  }
}

TEST_F(PaymentTest, ServingSeveralGroupsFromOneTrayLoadPaysTheChain) {
  run("a, b, c = counterGroup(), counterGroup(), counterGroup()");
  ASSERT_TRUE(runUntil("a.state == 'Waiting' and b.state == 'Waiting' and c.state == 'Waiting'"));
  run("tray = level:getTray(hero) for i = 1, 3 do tray:commitProduct(hero, '#cake') end");
  run("a:deliverFrom(hero) b:deliverFrom(hero) c:deliverFrom(hero)");
  EXPECT_EQ(recorded("money"), (std::vector<std::string>{"quickBonus 10", "quickBonus 10", "deliverCombo 11",
                                                         "quickBonus 10", "deliverCombo 16"}));
  // A new product starts a new load.
  run("d = counterGroup()");
  ASSERT_TRUE(runUntil("d.state == 'Waiting'"));
  run("tray:commitProduct(hero, '#cake') d:deliverFrom(hero)");
  EXPECT_EQ(recorded("money").back(), "quickBonus 10");
}

// An event's table takes part in the load's chain, and bringing everything it waits for earns
// the full-order bonus (two products or more) and the table's happy tip per order it completes;
// part of its wish earns neither.
TEST_F(PaymentTest, AnEventTableServedFromTheLoadGoesOnWithTheChainAndItsFullOrder) {
  run("a = counterGroup()");
  ASSERT_TRUE(runUntil("a.state == 'Waiting'"));
  run("tray = level:getTray(hero) for i = 1, 3 do tray:commitProduct(hero, '#cake') end a:deliverFrom(hero)");
  run("item = { obj = level:getSpriteExt('table-b:4'), numOrdersToDo = 2, numProductsPerOrder = 2 }"
      " function tableOrder(left) return { lastTray = tray, currentStep = { productNames = left } } end");
  run("level:onProductsDelivered(tableOrder({}), { '#cake', '#cake' }, item)");
  EXPECT_EQ(recorded("money"), (std::vector<std::string>{"quickBonus 10", "fullOrder 10", "checkout 0 tip 24",
                                                         "deliverCombo 11"}));
  // The same table again from the same load: no second chain step; a part of its wish, no bonus.
  run("level:onProductsDelivered(tableOrder({ '#pie' }), { '#cake', '#cake' }, item)");
  EXPECT_EQ(recorded("money").size(), 4u);
  EXPECT_EQ(num("level.score"), 55);
  // Four products completing two orders at once: the tip twice.
  run("level:onProductsDelivered(tableOrder({}), { '#cake', '#cake', '#pie', '#pie' }, item)");
  EXPECT_EQ(recorded("money")[5], "checkout 0 tip 48");
}

// The register pays each paying group after (queue place - 1) x 300 ms, afresh per counter,
// with the combo by the number of groups.
TEST_F(PaymentTest, CheckoutDelaysFollowTheQueuePlacesAndTheComboTheGroupCount) {
  run("level.counters[2]:limitRowCount(0)");
  run("gs = {} for i = 1, 4 do gs[i] = counterGroup() end");
  ASSERT_TRUE(
      runUntil("gs[1].state == 'Waiting' and gs[2].state == 'Waiting' and gs[3].state == 'Waiting'"
               " and gs[4].state == 'Waiting'"));
  run("serve(gs[1]) serve(gs[2]) serve(gs[4])");
  run("paying, combo = level:checkout()");
  EXPECT_EQ(num("#paying"), 3);
  EXPECT_EQ(num("combo"), 20);
  EXPECT_EQ(
      recorded("payScheduled"),
      (std::vector<std::string>{"CustomerGroup 1 in 0", "CustomerGroup 2 in 300", "CustomerGroup 4 in 900"}));
  double start = engine().time();
  ASSERT_TRUE(runUntil("gs[4].state == 'Leaving'", 1000));
  std::vector<double> paid;
  std::vector<std::string> money = recorded("money");
  std::vector<double> times = recordedTimes("money");
  for (std::size_t i = 0; i < money.size(); ++i)
    if (money[i].rfind("checkout", 0) == 0) paid.push_back(times[i] - start);
  ASSERT_EQ(paid.size(), 3u);
  EXPECT_NEAR(paid[0], 0, 16);
  EXPECT_NEAR(paid[1], 300, 16);
  EXPECT_NEAR(paid[2], 900, 16);
  EXPECT_EQ(recorded("combo"), std::vector<std::string>{"3 20"});
  EXPECT_EQ(str("gs[3].state"), "Waiting");

  enter("room1_1");
  run(kSpawnCounter);
  run(kServe);
  run("a, b = counterGroup(), counterGroup()");
  ASSERT_TRUE(runUntil("a.state == 'Waiting' and b.state == 'Waiting'"));
  EXPECT_TRUE(truth("a.counter ~= b.counter"));
  run("serve(a) serve(b) paying, combo = level:checkout()");
  EXPECT_EQ(recorded("payScheduled"),
            (std::vector<std::string>{"CustomerGroup 1 in 0", "CustomerGroup 2 in 0"}));
  EXPECT_EQ(num("combo"), 10);
}

TEST_F(PaymentTest, ValuesComeFromTheCharacterTheLevelAndItsMultipliersAndAdders) {
  run("level.valueMultipliers.quickBonus = 2 level.valueAdders.quickBonus = 1");
  EXPECT_EQ(num("level:calcValue('quickBonus')"), 21);
  run("who = { quickBonus = 4, valueMultipliers = { quickBonus = 3 }, valueAdders = {} }");
  EXPECT_EQ(num("level:calcValue('quickBonus', who)"), 25);
  run("level.valueMultipliers.moodDropTime = { { 1.6, 1.4, 1.2 }, { 1.4, 1.1, 1.0 }, { 1.0, 0.9, 0.8 } }");
  EXPECT_GT(num("level:calcValue('moodDropTime')"), 0);
  EXPECT_EQ(num("level:calcValueI('entertainDuration', 3999.6)"), 4000);
}

}  // namespace
}  // namespace mivella::test
