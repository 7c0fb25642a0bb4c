// The fix event at the event café (room2_8): the lamp and the radio are mended by work, the
// work cut short keeps or loses its progress, and neither a repeated show nor a click without
// a worker undoes or blocks the repair.
#include "EventShiftTest.h"

namespace mivella::test {
namespace {

class FixEventTest : public EventShiftTest {
 protected:
  void enterWith(const std::string& keys, const std::string& prelude = "") {
    enter("room2_8", 1, true,
          prelude + " testEventDesc = { class = 'FixEvent', autoStart = true, " + keys + " }");
    ASSERT_TRUE(runUntil("event.started")) << printed();
    run("lamp, radio = level:getObject('lamp'), level:getObject('radio') lampItem = "
        "event:getItemForObject(lamp)");
  }
  void click(const std::string& object) { run(object + ":onClick()"); }
};

TEST_F(FixEventTest, TwoObjectsAreSetUpAsTheirTotalWorkAndProgressInHalves) {
  enterWith("");
  run("challengeLog = {} function level.challengeManager:setupEventChallenge(n, whole) "
      "challengeLog[#challengeLog + 1] = n .. ' ' .. tostring(whole) end event:setupChallenge()");
  EXPECT_EQ(str("table.concat(challengeLog, ',')"), "20000 false");
  EXPECT_EQ(num("#event.items"), 2);
  EXPECT_TRUE(truth("lampItem.bar ~= nil and lampItem.bar.alpha == 0")) << "a hidden bar from the start";
  click("lamp");
  EXPECT_FALSE(truth("lamp.clickable"));
  ASSERT_TRUE(runUntil("lampItem.progress >= 5000", 15000));
  EXPECT_EQ(str("lampItem.bar.label.text"), "50%");
  ASSERT_TRUE(runUntil("lampItem.done", 15000));
  EXPECT_TRUE(truth("lampItem.bar == nil")) << "the bar goes with the repair";
  EXPECT_NEAR(num("lampItem.totalProgress"), 10000, 20);
  EXPECT_EQ(num("event:getProgress()"), 0.5);
  EXPECT_TRUE(truth("lamp.onClick ~= event.fixObject_onClick")) << "its own click is back";
}

TEST_F(FixEventTest, AWorkCutShortKeepsItsProgressAndTheObjectTakesClicksAgain) {
  enterWith("fixAmount = 4000");
  click("lamp");
  ASSERT_TRUE(runUntil("lampItem.progress > 1000", 10000));
  click("radio");  // the heroine has another task: the lamp's work ends
  ASSERT_TRUE(runUntil("lamp.clickable", 2000));
  double kept = num("lampItem.progress");
  EXPECT_GT(kept, 1000);
  EXPECT_LT(kept, 4000);
  ASSERT_TRUE(runUntil("event:getItemForObject(radio).done", 10000));
  click("lamp");
  ASSERT_TRUE(runUntil("lampItem.done", 10000));
  EXPECT_NEAR(num("lampItem.totalProgress"), 4000, 20);
  EXPECT_TRUE(truth("event.won"));
}

TEST_F(FixEventTest, ResetOnCancelStartsThePictureAgainButCountsTheTotal) {
  enterWith("fixAmount = 4000, resetProgressOnCancel = true");
  click("lamp");
  ASSERT_TRUE(runUntil("lampItem.progress > 1000", 10000));
  click("radio");
  ASSERT_TRUE(runUntil("lamp.clickable", 2000));
  EXPECT_EQ(num("lampItem.progress"), 0);
  EXPECT_GT(num("lampItem.totalProgress"), 1000);
}

// A repeated show request must not wipe the work done nor make a mended object look broken.
TEST_F(FixEventTest, ASecondShowRequestKeepsProgressAndTheFixedLook) {
  enterWith(
      "fixAmount = 4000, items = { { obj = 'lamp', base_animations = { 'lamp_broken', 'lamp_half', "
      "'lamp_fixed' } } }");
  run("lampItem = event:getItemForObject(lamp)");
  EXPECT_EQ(str("lamp.baseAnimation"), "lamp_broken");
  click("lamp");
  ASSERT_TRUE(runUntil("lampItem.progress >= 2000", 10000));
  EXPECT_EQ(str("lamp.baseAnimation"), "lamp_half") << "the second picture from half way";
  run("level:fireTrigger('showEventItems')");
  EXPECT_GE(num("lampItem.progress"), 2000);
  ASSERT_TRUE(runUntil("lampItem.done", 10000));
  EXPECT_EQ(str("lamp.baseAnimation"), "lamp_fixed");
  run("level:fireTrigger('showEventItems')");
  EXPECT_EQ(str("lamp.baseAnimation"), "lamp_fixed");
}

// A click that queues no work must not leave the object waiting for a worker that never comes.
TEST_F(FixEventTest, AClickThatQueuesNoWorkLeavesTheObjectClickable) {
  enterWith("");
  run("hero.blockWork = true lamp.workCharacter = hero");
  click("lamp");
  EXPECT_TRUE(truth("lamp.clickable")) << "no worker";
  run("hero.blockWork = false function level:beforeAddWorkTaskOnClick() return true end");
  click("lamp");
  EXPECT_TRUE(truth("lamp.clickable")) << "the level took the click";
  run("level.beforeAddWorkTaskOnClick = nil");
  click("lamp");
  EXPECT_FALSE(truth("lamp.clickable"));
}

TEST_F(FixEventTest, ALevelHookAnsweringFalseKeepsTheWorkGoingWithoutProgress) {
  enterWith("fixAmount = 2000");
  run("function level:event_onWorkUpdate() return false end");
  click("lamp");
  runFor(5000);
  EXPECT_EQ(num("lampItem.progress"), 0);
  EXPECT_FALSE(truth("lampItem.done"));
}

}  // namespace
}  // namespace mivella::test
