// The package delivery event at the event café (room2_8 with a postman and a pile).
#include "EventShiftTest.h"

namespace mivella::test {
namespace {

// The postman's node sits at the same point as deliveryStartPosition in the keys below, 1900,900.
// The text ends in a space because the descriptor is appended straight after it.
constexpr const char* kNodes =
    "testNodes = { { class = 'MivCharacter', name = 'postman', x = 1900, y = 900 }, "
    "              { class = 'Object', name = 'pile', x = 250, y = 950, workDuration = 0 } } ";
// A fragment from the inside of a table: it ends in a comma so that a test's own keys can follow,
// and enterWith adds the braces. Both delivery counts are left out, so a test has to bring at
// least one. Equal minimum and maximum fix the pause between trips at 2000.
constexpr const char* kKeys =
    "class = 'PackageDeliveryEvent', autoStart = true, deliveryCharacter = 'postman', "
    "deliveryStartPosition = { x = 1900, y = 900 }, deliveryPosition = { x = 1500, y = 900 }, "
    "deliveryWaitTime = 3000, timeBetweenDeliveriesMin = 2000, timeBetweenDeliveriesMax = 2000, "
    "storageObject = 'pile', ";

class PackageDeliveryEventTest : public EventShiftTest {
 protected:
  void enterWith(const std::string& keys, bool strict = true) {
    enter("room2_8", 1, strict, std::string(kNodes) + "testEventDesc = { " + kKeys + keys + " }");
  }
  void started() {
    ASSERT_TRUE(runUntil("event.started")) << printed();
    run("postman = level:getSpriteExt('postman')");
  }
};

// The click, the count, the win and the final state are four separate moments, and the test stops
// at each in turn.
TEST_F(PackageDeliveryEventTest, ATakenPackageCountsAfterThePickUpAndWinsAtTheEndOfTheChain) {
  enterWith("timeBeforeFirstDelivery = 0, numDeliveriesNeeded = 1");
  started();
  runFor(16);
  EXPECT_EQ(str("event.eventState"), "makingDelivery") << "the first trip on the first frame";
  ASSERT_TRUE(runUntil("event.eventState == 'waitingForPickup'", 10000));
  EXPECT_TRUE(truth("postman.clickable"));
  run("postman:onClick()");
  // Read straight after the click with no time run, so a count made by the click itself would show
  // here as 1.
  EXPECT_EQ(num("event.itemsDone"), 0);
  ASSERT_TRUE(runUntil("event.itemsDone == 1", 10000));
  // runUntil has just stopped on the new count; a win given together with the count would fail
  // here.
  EXPECT_FALSE(truth("event.won")) << "stored and back first";
  ASSERT_TRUE(runUntil("event.won", 10000));
  EXPECT_EQ(num("level:getSpriteExt('pile').frame"), 1) << "the pile grows";
  ASSERT_TRUE(runUntil("event.eventState == 'allDeliveriesAccepted'", 10000));
  // 5000 is well over the pause of 2000, so a further trip would have changed the state by then.
  runFor(5000);
  EXPECT_EQ(str("event.eventState"), "allDeliveriesAccepted") << "no further trip";
}

TEST_F(PackageDeliveryEventTest, AMissedPackageLeavesWithThePostmanAndCountsNothing) {
  enterWith("timeBeforeFirstDelivery = 0, numDeliveriesNeeded = 2");
  started();
  ASSERT_TRUE(runUntil("event.eventState == 'waitingForPickup'", 10000));
  // The postman waits 3000, and the limit of 4000 leaves a second of slack; nobody clicks him
  // meanwhile.
  ASSERT_TRUE(runUntil("event.eventState == 'returningFromDelivery'", 4000));
  EXPECT_FALSE(truth("postman.clickable"));
  EXPECT_EQ(num("event.numDeliveriesAccepted"), 0);
  EXPECT_EQ(num("event:getDeliveryAppearanceIdx()"), 1) << "the same package comes again";
  // The longer limit has to cover the walk back, the pause of 2000 and the next walk in.
  ASSERT_TRUE(runUntil("event.eventState == 'waitingForPickup'", 15000));
  // The counter already reads 2 while he waits on the second trip, so it counts trips made, missed
  // ones included, and not packages accepted.
  EXPECT_EQ(num("event.numDeliveriesRoundTripCounter"), 2);
}

// The two counts stand in for each other; with neither the descriptor is refused by name.
struct Counts {
  const char* keys;
  double needed, total;
};
class PackageCountsTest : public PackageDeliveryEventTest, public ::testing::WithParamInterface<Counts> {};

TEST_P(PackageCountsTest, DefaultToEachOther) {
  // There is no wait for event.started here, so both counts must be filled in by the time the
  // level has been entered.
  enterWith(GetParam().keys);
  EXPECT_EQ(num("event.numDeliveriesNeeded"), GetParam().needed);
  EXPECT_EQ(num("event.numDeliveriesInTotal"), GetParam().total);
}

// The first two cases fill the gap in either direction; the third gives different values, 2 and 4,
// to show that neither overwrites the other.
INSTANTIATE_TEST_SUITE_P(
    Defaults, PackageCountsTest,
    ::testing::Values(Counts{"numDeliveriesNeeded = 3", 3, 3}, Counts{"numDeliveriesInTotal = 5", 5, 5},
                      Counts{"numDeliveriesNeeded = 2, numDeliveriesInTotal = 4", 2, 4}));

TEST_F(PackageDeliveryEventTest, AMissingKeyIsNamedAndTheShiftPlaysWithoutTheEvent) {
  // Both entries in this test pass false for strict, where enterWith passes true, because a
  // refusal is the expected result.
  enter("room2_8", 1, false,
        std::string(kNodes) +
            "testEventDesc = { class = 'PackageDeliveryEvent', deliveryCharacter = 'postman' }");
  EXPECT_TRUE(truth("event == nil"));
  EXPECT_NE(
      printed().find("Level 'room2_8', event 'PackageDeliveryEvent': eventDesc: deliveryWaitTime: missing"),
      std::string::npos);
  // kKeys supplies the wait time that was missing above, so the complaint moves on to the counts.
  enter("room2_8", 1, false, std::string(kNodes) + "testEventDesc = { " + kKeys + " }");
  EXPECT_TRUE(truth("event == nil"));
  EXPECT_NE(printed().find("numDeliveriesNeeded: missing"), std::string::npos);
}

}  // namespace
}  // namespace mivella::test
