// The deliver event at the event café (room2_8 with a door to deliver to and a parcel shelf).
#include "EventShiftTest.h"

namespace mivella::test {
namespace {

// Lua source that runs as the prelude, before the level is entered, so the global testNodes is
// already set by then. The literals join into one string, and the space at its end keeps it apart
// from the testEventDesc assignment appended to it.
constexpr const char* kNodes =
    "testNodes = { { class = 'DeliverObject', name = 'door', x = 200, y = 300, workPos = { x = 200, y = 420 "
    "}, "
    "                workDuration = 400, floaterPosition = { x = 200, y = 200 } }, "
    "              { class = 'DeliverButton', name = 'shelf', baseAnimation = 'button#parcel', x = 1350, y = "
    "1200, "
    "                workDuration = 300, initialState = 'available', usesStock = true, stock = 20, "
    "                workPos = { x = 1350, y = 1100 } } } ";

class DeliverEventTest : public EventShiftTest {
 protected:
  // keys is pasted in as the last fields of the descriptor table, so it must be valid Lua fields.
  // It may end in a comma, which Lua allows before the closing brace.
  void enterWith(const std::string& keys) {
    enter("room2_8", 1, true,
          std::string(kNodes) + "testEventDesc = { class = 'DeliverEvent', autoStart = true, " + keys + " }");
    // Sets the Lua globals that asked() and handOver() read, so a test has to call enterWith
    // before either of them.
    ASSERT_TRUE(runUntil("event.started")) << printed();
    run("door = level:getObject('door') item = event.items[1]");
  }
  double asked() { return num("#door.order.currentStep.productNames"); }
  // n parcels onto the heroine's tray, then a work at the door.
  void handOver(int n) {
    // The parcels are committed straight to the tray, so the shelf and its stock play no part. The
    // click comes last because the work hands over what the tray holds.
    run("local tray = level:getTray(hero) for i = 1, " + std::to_string(n) +
        " do tray:commitProduct(nil, '#parcel') end door:onClick()");
    // Time for the heroine to walk to the door and do its 400 ms of work.
    runFor(3000);
  }
};

TEST_F(DeliverEventTest, ProductsComeOneAtATimeWithinTheBoundsAfterTheStartAndEachDelivery) {
  enterWith(
      "acceptedProducts = nil, items = { { obj = 'door', acceptedProducts = { '#parcel', '#parcel' } } }");
  EXPECT_EQ(num("event.totalItemsToFind"), 2);
  // Together with the wait below this makes a window: the first product must not be there after
  // 4900 ms and must be there by 10200 ms.
  runFor(4900);
  EXPECT_EQ(asked(), 0);
  ASSERT_TRUE(runUntil("#door.order.currentStep.productNames == 1", 5300));
  EXPECT_TRUE(played("deliverOrderStart"));
  // Longer than the 10200 ms within which a product has to come, so a second one would show by now
  // if the waiting one did not hold it back.
  runFor(11000);
  EXPECT_EQ(asked(), 1) << "no second product while the first waits";
  handOver(1);
  EXPECT_TRUE(played("deliverOrderDelivered"));
  // handOver has already run 3000 ms, part of which may count towards the next delay; only the
  // upper bound is checked here.
  ASSERT_TRUE(runUntil("#door.order.currentStep.productNames == 1", 10200));
  handOver(1);
  EXPECT_TRUE(played("deliverAllDelivered"));
  EXPECT_TRUE(truth("event.won and not door.clickable"));
}

// Credits are on by default and no score is given: the first delivery must not fail, and
// with credits off the products still count.
struct Credits {
  const char* keys;
  // Expected level.score after the single work that delivers all three products.
  double score;
};
class DeliverCreditsTest : public DeliverEventTest, public ::testing::WithParamInterface<Credits> {};

TEST_P(DeliverCreditsTest, ThreeProductsInOneWorkScoreOnceAndWin) {
  enterWith(std::string("allProductsAtOnce = true, items = { { obj = 'door', acceptedProducts = { '#parcel', "
                        "'#parcel', '#parcel', '#cake-z' } } }, ") +
            GetParam().keys);
  EXPECT_EQ(asked(), 3) << "a product the café cannot make is not asked for";
  handOver(3);
  EXPECT_TRUE(truth("event.won")) << printed();
  EXPECT_EQ(num("level.score"), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(Defaults, DeliverCreditsTest,
                         ::testing::Values(Credits{"", 0}, Credits{"doCreditsForItemDelivered = false", 0},
                                           Credits{"scoreOneDone = 10", 40}));

TEST_F(DeliverEventTest, AWorkWithNothingToHandOverShakesTheHeadAndDeliversNothing) {
  // With allProductsAtOnce the parcel is asked for at once, so the click needs no wait before it.
  // The tray stays empty because handOver is not used.
  enterWith("allProductsAtOnce = true, items = { { obj = 'door', acceptedProducts = { '#parcel' } } }");
  run("door:onClick()");
  runFor(3000);
  EXPECT_EQ(asked(), 1);
  EXPECT_FALSE(truth("event.won"));
  EXPECT_GT(num("door.showMessageTimer"), 0);
}

}  // namespace
}  // namespace mivella::test
