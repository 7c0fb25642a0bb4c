// The table-order event at the party table of the event café (room2_8 with the descriptor
// of each test): the order timer, the pool with its caps, the work at the table and its score.
#include <algorithm>

#include "EventShiftTest.h"

namespace mivella::test {
namespace {

class TableOrderEventTest : public EventShiftTest {
 protected:
  void enterWith(const std::string& keys) {
    enter("room2_8", 1, true,
          "testEventDesc = { class = 'TableOrderEvent', autoStart = true, items = { { obj = 'party-table:4' "
          "} }, " +
              keys + " }");
    ASSERT_TRUE(runUntil("event.started")) << printed();
    run("party = level:getObject('party-table:4') item = event.items[1]");
  }
  double products() { return num("#item.order.currentStep.productNames"); }
  // The heroine carries these products (names as script text) to the table and works there.
  void serve(const std::string& names) {
    run("local tray = level:getTray(hero) for _, n in ipairs(" + names +
        ") do tray:commitProduct(nil, n) end party:onClick()");
    runFor(3000);
    runFor(500);
  }
};

TEST_F(TableOrderEventTest, TheFirstOrderComesAfterItsDelayAndTheNextWithinTheBounds) {
  enterWith(
      "timeBeforeFirstOrder = 10500, minimumTimeBetweenOrders = 19000, maximumTimeBetweenOrders = 24000, "
      "numOrdersPerCustomer = 3, maxNumOrdersActive = 100, productPool = { '#cake' }");
  runFor(10400);
  EXPECT_EQ(products(), 0);
  runFor(200);
  EXPECT_EQ(products(), 1);
  runFor(18900);
  EXPECT_EQ(products(), 1);
  runFor(5200);
  EXPECT_EQ(products(), 2);
}

// A pool that caps its one product at one per step cannot fill two-product orders: the table
// asks for what the pool allows and can still be finished.
TEST_F(TableOrderEventTest, ACappedPoolStillLeavesTheTableWinnable) {
  enterWith(
      "numProductsPerOrder = 2, numOrdersPerCustomer = 2, onlyOneOrderAtATime = true, "
      "productPool = { { '#soda', 1 } }");
  runFor(100);
  EXPECT_EQ(products(), 1);
  EXPECT_EQ(num("party.numSteps"), 3) << "the order's missing product is not owed";
  serve("{ '#soda' }");
  ASSERT_TRUE(runUntil("#item.order.currentStep.productNames == 1", 5000));
  serve("{ '#soda' }");
  EXPECT_TRUE(truth("event.won")) << printed();
}

TEST_F(TableOrderEventTest, AnExpiryWithTheStepFullUsesUpNoOrder) {
  enterWith(
      "numOrdersPerCustomer = 2, minimumTimeBetweenOrders = 1000, maxNumOrdersActive = 1, "
      "productPool = { '#cake' }");
  runFor(5000);
  EXPECT_EQ(products(), 1);
  EXPECT_EQ(num("item.numOrdersToDo"), 1);
}

TEST_F(TableOrderEventTest, DeliveriesScoreOnceAWorkAndCountAStepAProduct) {
  enterWith(
      "numProductsPerOrder = 2, numOrdersPerCustomer = 1, scorePerDeliveredProduct = 12.5, "
      "productPool = { '#cake' }");
  runFor(100);
  serve("{ '#soda' }");
  EXPECT_TRUE(recorded("floater").empty()) << "nothing matching, nothing scored";
  serve("{ '#cake', '#cake' }");
  std::vector<std::string> floaters = recorded("floater");
  ASSERT_EQ(std::count_if(floaters.begin(), floaters.end(),
                          [](const std::string& f) { return f.starts_with("eventDone"); }),
            1);
  // Beside the event's 25, the service pays the whole wish brought at once (2 x 5) and the
  // table's happy tip for the order it completes (20 x 1.2).
  EXPECT_EQ(num("level.score"), 59);
  EXPECT_TRUE(truth("event.won and item.order == nil"));
}

TEST_F(TableOrderEventTest, WorkAtTheTableBeforeTheStartIsRefused) {
  enter("room2_8", 1, true,
        "testEventDesc = { class = 'TableOrderEvent', items = { { obj = 'party-table:4' } }, productPool = { "
        "'#cake' } }");
  EXPECT_TRUE(truth("level:getObject('party-table:4'):onWorkStart({ actor = hero }) == false"));
}

TEST_F(TableOrderEventTest, NoOrdersComeOnceTheShiftsTimeHasRunOutAndTheEventEndsLost) {
  enterWith("numOrdersPerCustomer = 100, minimumTimeBetweenOrders = 3000, productPool = { '#cake' }");
  ASSERT_TRUE(runUntil("level.elapsedTimeFraction >= 1", 120000));
  double left = num("item.numOrdersToDo");
  runFor(500);
  EXPECT_EQ(num("item.numOrdersToDo"), left);
  ASSERT_TRUE(runUntil("level == nil", 120000));
  EXPECT_TRUE(played("eventLostAtEnd"));
}

}  // namespace
}  // namespace mivella::test
