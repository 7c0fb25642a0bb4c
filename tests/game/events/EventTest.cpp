// The event base at the event café (room2_9): its hooks in the level's order, triggers
// offered to it first, items shown and restored, steps and items done with their thanks,
// floaters and progress, the win, the loss, the end of the shift, and bad descriptors.
#include "EventShiftTest.h"
#include "engine/shift/ShiftSystem.h"

namespace mivella::test {
namespace {

class EventTest : public EventShiftTest {
 protected:
  // Each test begins in room2_9 with its event set up but not started; those that need it running
  // call start().
  void SetUp() override {
    EventShiftTest::SetUp();
    enter("room2_9");
  }
  // The fixture's hooks append to the global hookLog in the order they are called. A test that
  // cares only about later calls empties the table first.
  std::string log() { return str("table.concat(hookLog, ' | ')"); }
  void start() {
    run("level:fireTrigger('startEvent')");
    ASSERT_TRUE(runUntil("event.started")) << printed();
  }
};

TEST_F(EventTest, HooksRunInTheLevelsOrderAndTheTickRunsBeforeTheStart) {
  EXPECT_TRUE(truth("rawequal(event, level.event)"));
  // Frames run before the start, so that the tick gets to log itself with started false ahead of
  // startEvent.
  runFor(100);
  start();
  EXPECT_EQ(log(),
            "node:onProductsInitialized event true | event:onInitialized products 3 | "
            "challenge:setupEventChallenge 2 true | event:onShiftStart | event:onTick started false | "
            "event:startEvent | event:onStart");
  EXPECT_TRUE(played("eventStart"));
}

// A second start request, from a sequence or the level, must not show the items and run the
// start's work again.
TEST_F(EventTest, ASecondStartRequestDoesNotStartTheEventAgain) {
  start();
  run("hookLog = {} level:fireTrigger('startEvent')");
  runFor(1000);
  // The request still reaches startEvent, but no onStart follows it, which shows that the start's
  // work was not repeated.
  EXPECT_EQ(log(), "event:startEvent");
}

TEST_F(EventTest, TriggersReachTheEventFirstAndGoOn) {
  // The wrapper logs the call and then passes it on to the old handler, so the level still does
  // its own work. The log order shows that the event is asked before the level.
  run("local old = level.handleTrigger "
      "function level:handleTrigger(name, data) hookLog[#hookLog + 1] = 'level:' .. name return old(self, "
      "name, data) end "
      "hookLog = {} level:fireTrigger('showHint', level:getObject('lamp'))");
  EXPECT_EQ(log(), "event:showHint | level:showHint");
  EXPECT_FALSE(truth("level:getObject('lamp').needsHintArrow == nil"));
}

TEST_F(EventTest, ShownItemsCarryTheirItemAndGetTheirHandlersBackWhenDone) {
  // Taken before the start, as the handler that must come back once the item is done.
  run("lampClick = level:getObject('lamp').onClick");
  start();
  // Puts a foreign handler in place while the item is shown, so the later comparison can only hold
  // if itemDone really restores the saved one.
  run("local lamp = level:getObject('lamp') lamp.onClick = function() return true end");
  EXPECT_TRUE(
      truth("level:getObject('lamp').item == event.items[1] and level:getObject('lamp').name == 'lamp'"));
  // An item is found by a string or by a table whose params holds its index; an unknown string
  // gives nil rather than an error.
  EXPECT_TRUE(truth(
      "event:determineItem('first') == event.items[1] and event:determineItem('radio') == event.items[2]"));
  EXPECT_TRUE(truth(
      "event:determineItem({ params = 2 }) == event.items[2] and event:determineItem('nothing') == nil"));
  run("event:itemDone(event.items[1])");
  EXPECT_TRUE(truth("level:getObject('lamp').onClick == lampClick"));
  EXPECT_EQ(num("event.itemsDone"), 1);
  run("event:itemDone(event.items[1])");
  EXPECT_EQ(num("event.itemsDone"), 1) << "an item is done once";
}

// Three steps of one item: two thanks with their step counts, a floater each, then the item.
TEST_F(EventTest, StepsOfAnItemThankScoreAndReport) {
  start();
  // The lamp now takes three steps and the radio still one, which fits the progress expected
  // below: each step adds 1/4, giving 0.25, 0.5 and 0.75 with the radio still open.
  run("event.scoreOneDone = 25 level.getObject(level, 'lamp').numSteps = 3 hookLog = {}");
  run("first = event:stepDone(event.items[1])");
  run("second = event:stepDone(event.items[1])");
  EXPECT_TRUE(truth("first ~= nil and second ~= nil")) << "eventThanks0_1, then eventThanks for 0_2";
  run("event:stepDone(event.items[1])");
  EXPECT_TRUE(truth("event.items[1].done"));
  // Three steps at 25 each; finishing the item with the third step adds nothing more.
  EXPECT_EQ(num("level.score"), 75);
  EXPECT_EQ(log(),
            "challenge:onEventProgress 0.25 nil | challenge:onEventProgress 0.5 nil | "
            "challenge:onEventProgress 0.75 nil");
  EXPECT_EQ(recorded("floater").size(), 3u);
}

TEST_F(EventTest, TheLastItemWinsWithBothFloatersAndTheWonSequence) {
  start();
  run("event.scoreOneDone = 25 event.scoreAllDone = 150 level:placeHintArrow(level:getObject('radio')) "
      "event.hintObject = level:getObject('radio')");
  run("event:itemDone(event.items[1]) won = event:itemDone(event.items[2])");
  EXPECT_TRUE(truth("event.won and event.completed and won ~= nil"));
  // Two items at 25 and 150 for the whole event: 25 + 25 + 150 = 200.
  EXPECT_EQ(num("level.score"), 200);
  std::vector<std::string> floaters = recorded("floater");
  // One floater for each of the two items, then the one for the event, which must come last.
  ASSERT_EQ(floaters.size(), 3u);
  EXPECT_EQ(floaters[2], "eventDone EVENT_SCORE_ALL_DONE at 1100 360");
  EXPECT_TRUE(truth("level:getObject('radio').needsHintArrow == nil"));
  // Cuts the log from its last challenge entry to the end, so this also checks that no hook logged
  // anything after the completion.
  EXPECT_EQ(log().substr(log().rfind("challenge:")), "challenge:onEventCompleted nil nil");
}

struct Hiding {
  const char* flag;
  const char* end;  // "done", "won" or "lost"
  // Whether the lamp, the first item's object, must be invisible afterwards.
  bool hidden;
};

class EventHidingTest : public EventTest, public ::testing::WithParamInterface<Hiding> {};

TEST_P(EventHidingTest, ItemsAreHiddenAsTheFlagsSay) {
  start();
  // The flag is set on the running event, so it has to be read when the item or the event ends,
  // not only at the start.
  run(std::string("event.") + GetParam().flag + " = true");
  std::string end = GetParam().end;
  // "done" finishes only the first of the two items, so the event stays open and flags about
  // winning must not act yet.
  run(end == "done"  ? "event:itemDone(event.items[1])"
      : end == "won" ? "event:eventWon()"
                     : "event:eventLost()");
  runFor(500);
  EXPECT_EQ(truth("level:getObject('lamp').visible"), !GetParam().hidden) << GetParam().flag << " at " << end;
}

INSTANTIATE_TEST_SUITE_P(
    Flags, EventHidingTest,
    ::testing::Values(Hiding{"hideItemOnDone", "done", true}, Hiding{"hideItemsOnWin", "done", false},
                      Hiding{"hideItemsOnWin", "won", true}, Hiding{"hideItemsOnWin", "lost", false},
                      Hiding{"hideItemsOnLose", "lost", true}, Hiding{"hideItemsOnLose", "won", false},
                      Hiding{"hideItemsAtEnd", "won", true}, Hiding{"hideItemsAtEnd", "lost", true}));

TEST_F(EventTest, TheShiftsEndSettlesAnOpenEventAsLostAndPlaysItsSequence) {
  start();
  // No item is done at this point, so the finish has to settle the event itself before it picks
  // the sequence.
  run("seq = event:onShiftFinish()");
  EXPECT_TRUE(truth("seq ~= nil"));
  EXPECT_TRUE(played("eventLostAtEnd"));
  // With all story skipped, the finish returns no sequence to play.
  run("player.skipAllStory = true seq = event:onShiftFinish()");
  EXPECT_TRUE(truth("seq == nil"));
}

TEST_F(EventTest, ProgressWithoutItemsIsWholeAndOneStepIsReported) {
  // With no items there is nothing to divide by: progress counts as 1, and the challenge is told
  // of 1 step rather than 0.
  run("event.items = {} hookLog = {} event:setupChallenge()");
  EXPECT_EQ(num("event:getProgress()"), 1);
  EXPECT_EQ(log(), "challenge:setupEventChallenge 1 true");
}

// Bad descriptors: one message naming the level, the event and the key; the shift plays on.
struct BadEvent {
  const char* desc;
  const char* message;
  // Whether the global event exists after entering. An unknown class leaves none, while a bad item
  // or table leaves the event in place.
  bool eventKept;
};

// Built on EventShiftTest rather than EventTest, whose SetUp would already have entered room2_9.
class EventBadInputTest : public EventShiftTest, public ::testing::WithParamInterface<BadEvent> {};

TEST_P(EventBadInputTest, IsReportedAndTheShiftPlaysOn) {
  // Not strict, so the bad descriptor is printed as a message and does not end the run.
  enter("room2_8", 1, false, std::string("testEventDesc = ") + GetParam().desc);
  EXPECT_EQ(truth("event ~= nil"), GetParam().eventKept);
  EXPECT_TRUE(runUntil("level.hasShiftFinished", 120000)) << "the shift plays on";
  EXPECT_NE(printed().find(GetParam().message), std::string::npos);
}

TEST_P(EventBadInputTest, UnderStrictFailsTheRun) {
  // Only prepares the state, so that entering the level happens inside EXPECT_THROW. The frames
  // after it catch errors that are raised only once the shift runs.
  prepare(1, true, std::string("testEventDesc = ") + GetParam().desc);
  EXPECT_THROW(
      {
        engine::ShiftSystem::of(state()).enterLevel("room2_8");
        runFor(1000);
      },
      script::ScriptError);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, EventBadInputTest,
    ::testing::Values(
        BadEvent{"{ class = 'NoSuchEvent' }",
                 "Level 'room2_8', event 'NoSuchEvent': class: no event class is named", false},
        BadEvent{"{ class = 'FixEvent', items = { { obj = 'kettle' } } }",
                 "Level 'room2_8', event 'FixEvent': items[1].obj: the level has no object 'kettle'", true},
        BadEvent{
            "{ class = 'FixEvent', items = { { obj = 'register' } } }",
            "Level 'room2_8', event 'FixEvent': items[1].obj: 'register' is a Object, not a FixableObject",
            true},
        BadEvent{
            "{ class = 'TableOrderEvent', items = { { obj = 'party-table:4' } } }",
            "Level 'room2_8', event 'TableOrderEvent': productPool: table 'party-table:4' has no products",
            true}));

}  // namespace
}  // namespace mivella::test
