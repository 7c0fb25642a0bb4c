// The clover and hidden-object events at the event café (room2_8 with clovers or trinkets).
#include "EventShiftTest.h"

namespace mivella::test {
namespace {

class FindEventsTest : public EventShiftTest {
 protected:
  // Six clovers in a row, clover1 at x 200 to clover6 at x 1200. It does not wait for the event to
  // start, so the times in the tests count from entering the level.
  void enterClovers(const std::string& keys) {
    enter("room2_8", 1, true,
          "testNodes = {} for i = 1, 6 do testNodes[i] = { class = 'Clover', name = 'clover' .. i, x = 200 * "
          "i, y = 800 } end "
          "testEventDesc = { class = 'FindCloversEvent', autoStart = true, " +
              keys + " }");
  }
  double showing() { return num("event.cloversAlreadyOnScreen"); }
  void enterTrinkets() {
    enter("room2_8", 1, true,
          "testNodes = { { class = 'HiddenObject', name = 'key', x = 100, y = 100 }, "
          "              { class = 'HiddenObject', name = 'coin', x = 300, y = 100 } } "
          "testEventDesc = { class = 'HiddenObjectEvent', autoStart = true }");
    ASSERT_TRUE(runUntil("event.started")) << printed();
  }
};

// With the defaults a clover comes every 1500 ms while fewer than eight show; six is all there are.
TEST_F(FindEventsTest, CloversPopUpOnTheShortDelayUntilThePoolIsEmpty) {
  // The show time outlasts the test, so no clover withers and the count can only grow. At 1500 ms
  // apiece there is none at 1400 ms, one at 1600 and five at 7600; by 12100 ms eight would be due,
  // but the pool holds six.
  enterClovers("totalAmountToDo = 20, cloverShowTime = 60000");
  EXPECT_EQ(num("#event.availableClovers"), 6);
  EXPECT_TRUE(truth("not level:getObject('clover1').visible"));
  runFor(1400);
  EXPECT_EQ(showing(), 0);
  runFor(200);
  EXPECT_EQ(showing(), 1);
  runFor(1500 * 4);
  EXPECT_EQ(showing(), 5);
  runFor(1500 * 3);
  EXPECT_EQ(showing(), 6);
  EXPECT_EQ(num("#event.availableClovers"), 0);
}

TEST_F(FindEventsTest, ACloverPopsUpAtItsOwnPlaceAndWithersUncountedWhenLeft) {
  enterClovers("totalAmountToDo = 3, maxAmountOnScreen = 1, cloverShowTime = 2000");
  ASSERT_TRUE(runUntil("event.cloversAlreadyOnScreen == 1", 5000));
  run("shown = nil for i = 1, 6 do local c = level:getObject('clover' .. i) if c.visible then shown = c end "
      "end");
  // The number is cut from the name: "clover3" gives 3, so x must be 600.
  EXPECT_EQ(num("shown.x"), num("200 * tonumber(shown.name:sub(7))")) << "each clover at its own place";
  ASSERT_TRUE(runUntil("not shown.visible", 8000));
  EXPECT_EQ(num("event.itemsDone"), 0);
  // All six are available again, so the withered clover went back to the pool and can pop up
  // later.
  EXPECT_EQ(num("#event.availableClovers"), 6);
}

TEST_F(FindEventsTest, PluckingCountsAndTheArrowPointsOnlyUntilTheFirstPluck) {
  // Minimum and maximum are both two, and the goal is two, so plucking both wins.
  enterClovers("totalAmountToDo = 2, maxAmountOnScreen = 2, minAmountOnScreen = 2, cloverShowTime = 60000");
  ASSERT_TRUE(runUntil("event.cloversAlreadyOnScreen == 2", 5000));
  run("shown = {} for i = 1, 6 do local c = level:getObject('clover' .. i) if c.visible then shown[#shown + "
      "1] = c end end");
  // Asked before the first pluck, as the same question must be answered with no afterwards.
  EXPECT_TRUE(truth("shown[2]:needsHintArrow()"));
  run("shown[1]:onClick()");
  EXPECT_EQ(num("event.itemsDone"), 1);
  EXPECT_FALSE(truth("shown[2]:needsHintArrow()"));
  run("shown[1]:onClick()");
  EXPECT_EQ(num("event.itemsDone"), 1) << "a plucked clover takes no second click";
  run("shown[2]:onClick()");
  EXPECT_TRUE(truth("event.won"));
  runFor(3000);
  // 3000 ms is twice the default spawn delay, long enough for a new clover to show if spawning
  // went on.
  EXPECT_EQ(showing(), 0) << "no spawn once the goal is reached";
}

TEST_F(FindEventsTest, AFoundObjectCountsOnceAndIsRecordedOnlyWithATrophyManager) {
  enterTrinkets();
  // The two clicks run without a trophy manager: neither may raise an error, and the second must
  // not count.
  run("key = level:getObject('key') key:onClick() key:onClick()");
  EXPECT_EQ(num("event.itemsDone"), 1);
  run("found = {} player.trophyManager = { checkTrophyGoalReached = function(_, goal) found[#found + 1] = "
      "goal end }");
  // The key is already found, so this click leaves the count alone but still reports its goal to
  // the manager.
  run("key:onClick()");
  EXPECT_EQ(num("event.itemsDone"), 1);
  EXPECT_EQ(str("table.concat(found, ',')"), "19");
  run("level:getObject('coin'):onClick()");
  EXPECT_TRUE(truth("event.won"));
}

TEST_F(FindEventsTest, AnInvisibleObjectTakesNoClick) {
  enterTrinkets();
  // Hidden directly through the field, without the event's doing; the click must return nil and
  // count nothing.
  run("coin = level:getObject('coin') coin.visible = false answer = coin:onClick()");
  EXPECT_TRUE(truth("answer == nil and event.itemsDone == 0"));
}

}  // namespace
}  // namespace mivella::test
