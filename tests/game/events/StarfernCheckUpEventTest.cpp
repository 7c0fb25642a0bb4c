// The check-up visits of the worried aunt at the event café (room2_7: delays 3, 8, 8 and 8 s).
#include "EventShiftTest.h"

namespace mivella::test {
namespace {

class StarfernCheckUpEventTest : public EventShiftTest {
 protected:
  // Time in each test runs from event.started, which is what lets the first delay of 3 s be
  // measured exactly.
  void SetUp() override {
    EventShiftTest::SetUp();
    enter("room2_7");
    ASSERT_TRUE(runUntil("event.started")) << printed();
    // The wrapper notes each trigger's name and then passes the call on with its result, so the
    // event still works as usual. Triggers fired before this point are not in the log.
    run("aunt = level:getObject('starfern') log = {} "
        "local old = level.handleTrigger function level:handleTrigger(name, data) "
        "  log[#log + 1] = name return old(self, name, data) end");
  }
  // The heroine attends to the aunt and the visit plays out.
  void attend() {
    // Wait for aunt.clickable before calling this: 'offscreen' is also the state before a visit,
    // so an early call would prove nothing.
    run("aunt:onClick()");
    ASSERT_TRUE(runUntil("event.checkUpStatus == 'offscreen'", 15000)) << printed();
  }
};

TEST_F(StarfernCheckUpEventTest, EachVisitFollowsItsDelayFromTheLastWalkOut) {
  // 2900 and then at most 200 more bracket the delay of 3000 from both sides.
  runFor(2900);
  EXPECT_EQ(str("event.checkUpStatus"), "offscreen");
  ASSERT_TRUE(runUntil("event.checkUpStatus == 'checking up'", 200));
  ASSERT_TRUE(runUntil("aunt.clickable", 5000));
  // Longer than the longest delay of 8 s, so a visit that ended or moved on by time alone would
  // show in the id.
  runFor(10000);
  EXPECT_EQ(num("event.currentCheckUpId"), 1) << "she waits until attended";
  attend();
  EXPECT_EQ(num("event:getProgress()"), 0.25);
  // Counted from the end of the walk-out, where attend returns. A delay of 8 s measured from any
  // earlier moment of the visit would run out too soon.
  runFor(7900);
  EXPECT_EQ(str("event.checkUpStatus"), "offscreen");
  ASSERT_TRUE(runUntil("event.checkUpStatus == 'checking up'", 200));
}

TEST_F(StarfernCheckUpEventTest, ASecondClickInOneVisitGivesNoSecondCheckUp) {
  ASSERT_TRUE(runUntil("aunt.clickable", 10000));
  // Both clicks are in one script, so no frame passes between them.
  run("aunt:onClick() aunt:onClick()");
  ASSERT_TRUE(runUntil("event.checkUpStatus == 'offscreen'", 15000));
  EXPECT_EQ(num("event.currentCheckUpId"), 2);
  // The whole log is compared, so a repeated checkUpComplete would fail even if the id were right.
  EXPECT_EQ(str("table.concat(log, ',')"), "checkUpComplete,walkOutComplete");
}

TEST_F(StarfernCheckUpEventTest, AllVisitsAttendedWinTheEvent) {
  for (int visit = 1; visit <= 4; ++visit) {
    ASSERT_TRUE(runUntil("aunt.clickable", 20000)) << "visit " << visit;
    attend();
  }
  EXPECT_TRUE(truth("event.won and event:getProgress() == 1"));
  // The last visit has to give both kinds of floater: its own, making four, and the single one for
  // the whole event.
  int oneDone = 0, allDone = 0;
  for (const std::string& f : recorded("floater")) {
    oneDone += f.find("EVENT_SCORE_ONE_DONE") != std::string::npos;
    allDone += f.find("EVENT_SCORE_ALL_DONE") != std::string::npos;
  }
  EXPECT_EQ(oneDone, 4);
  EXPECT_EQ(allDone, 1);
  // The event's handler is put on the aunt by hand, so the call reaches it whatever she carries
  // after the win.
  run("aunt.onWorkStart = event.starfern_onWorkStart");
  EXPECT_TRUE(truth("aunt:onWorkStart({ actor = hero }) == false")) << "no work once the event is over";
}

TEST_F(StarfernCheckUpEventTest, TheNeighbourPeeksOnlyWhileTheAuntIsAway) {
  ASSERT_TRUE(runUntil("aunt.clickable", 10000));
  // The same trigger is fired before and after the visit ends, so only the aunt's whereabouts can
  // explain the different result.
  run("level:fireTrigger('showAshcoombe')");
  EXPECT_FALSE(played("ashcoombePeek"));
  attend();
  run("level:fireTrigger('showAshcoombe')");
  EXPECT_TRUE(played("ashcoombePeek"));
}

}  // namespace
}  // namespace mivella::test
