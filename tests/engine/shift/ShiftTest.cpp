/*
 * Plays whole levels from the fixture data through ShiftSystem and checks what they leave behind
 * in script globals, the engine's record, the results and the error list. A test enters a level or
 * slot, runs frames until a condition or a time is reached, may step in from Lua by setting
 * level.score or firing a trigger, and then reads the outcome. Waiting is measured on the engine's
 * clock, which moves as frames run. The record, results and errors pile up within one state, so a
 * test that plays several levels either calls fresh() or reads the newest entry.
 */
#include <string>
#include <vector>

#include "engine/player/PlayerData.h"
#include "engine/shift/LevelFixture.h"

namespace mivella::test {
namespace {

class ShiftTest : public LevelTest {
 protected:
  // Runs frames until cond holds or ms have passed.
  bool runUntil(const std::function<bool()>& cond, double ms = 20000) {
    // The limit is in engine milliseconds, so a condition that never holds ends the loop after a
    // fixed stretch of play rather than hanging the test.
    double until = engine().time() + ms;
    while (!cond() && engine().time() < until) engine().runFrame();
    // Asked once more after the loop, so a condition that came true on the very last frame still
    // counts; cond must therefore have no side effects.
    return cond();
  }
  bool runUntilStarted() {
    return runUntil([&] { return shift().shiftStarted(); });
  }
  std::vector<std::string> hookLog() {
    std::vector<std::string> out;
    script::Value log = state().global("hookLog");
    // Lua lists count from 1, hence the inclusive upper bound.
    for (std::size_t i = 1; i <= log.length(); ++i) out.push_back(log.get(double(i)).toString());
    return out;
  }
  // Trigger-list spawns, as ms after the shift started.
  std::vector<double> spawnTimes() {
    // Takes the first start in the record and throws if there is none, so call this only after a
    // shift has started, in a state that has played no earlier one.
    double start = recordedTimes("shiftStart").at(0);
    std::vector<double> out;
    for (double t : recordedTimes("spawn")) out.push_back(t - start);
    return out;
  }
};

TEST_F(ShiftTest, LevelEntryRunsTheSetUpHooksInOrderThenStartsTheShift) {
  // The file extension is allowed here and dropped: level.levelId below reads "room1_1".
  ASSERT_TRUE(shift().enterLevel("room1_1.lua"));
  ASSERT_TRUE(runUntilStarted());
  std::vector<std::string> expected = {
      "level:preInitializeLevel",     "wrenna:onPreInitializeLevel",   "counter:onPreInitializeLevel",
      "level:initializeLevel",        "level:onLevelInitialized",      "wrenna:onLevelInitialized",
      "counter:onLevelInitialized",   "level:onInitialized",           "level:onProductsInitialized",
      "wrenna:onProductsInitialized", "counter:onProductsInitialized", "level:onShiftStartBegin",
      "wrenna:onShiftStartEnd",       "counter:onShiftStartEnd",       "old:onShiftStartEnd"};
  EXPECT_EQ(hookLog(), expected);
  EXPECT_EQ(str("level.levelId"), "room1_1");
  EXPECT_TRUE(truth("rawequal(hero, level:getSpriteExt('wrenna'))"));
  EXPECT_TRUE(
      truth("level.gameLayer ~= nil and level.systemLayer ~= nil and level.floaterLayer ~= nil and "
            "level.topLayer ~= nil and level.challengeManager ~= nil"));
  // One sum covers all three scores, since a missing one would be nil and raise an error in the
  // addition.
  EXPECT_EQ(num("level.star1Score + level.star2Score + level.star3Score"), 600);
  EXPECT_EQ(num("level.productSettings['#drink-a'].chance"), 50);
  EXPECT_EQ(shift().slot().slot, 1);
}

TEST_F(ShiftTest, EveryEntryStartsFromAFreshDescription) {
  ASSERT_TRUE(shift().enterLevel("room1_1"));
  ASSERT_TRUE(shift().enterLevel("room1_2"));
  EXPECT_EQ(num("valuesRuns"), 2);
  EXPECT_TRUE(truth("levelDesc.trigger == nil and levelDesc.onInitialized == nil"));
  EXPECT_TRUE(truth("rawget(level, 'preInitializeLevel') == nil"));
  // Had the log been carried over from room1_1, its first entry would still be that level's
  // preInitializeLevel.
  EXPECT_FALSE(truth("hookLog[1] == 'level:preInitializeLevel'"));
}

TEST_F(ShiftTest, TriggerDelaysScaleWithTheDifficulty) {
  struct Case {
    double difficulty;
    std::vector<double> times;
  };
  // Difficulty 0.5 gives the plain delays; 0.0 doubles them (1000 to 2000 ms) and 1.0 halves them
  // (1000 to 500 ms).
  for (const Case& c : {Case{0.5, {1000, 3000}}, Case{0.0, {2000, 6000}}, Case{1.0, {500, 1500}}}) {
    // A new state per case empties the record, which both the count of two spawns and the first
    // shiftStart rely on. The difficulty belongs to that state, so it is set afterwards and before
    // the level is entered.
    fresh();
    engine::PlayerData::of(state()).setDifficultyFrac(c.difficulty);
    ASSERT_TRUE(shift().enterLevel("room1_1"));
    ASSERT_TRUE(runUntil([&] { return recorded("spawn").size() == 2; }));
    // Compared exactly, with no allowance for the length of a frame.
    EXPECT_EQ(spawnTimes(), c.times) << "difficulty " << c.difficulty;
    EXPECT_EQ(recorded("spawn"), (std::vector<std::string>{"counter", "table size 2"}));
  }
}

TEST_F(ShiftTest, AVetoedEntryNeverFiresAndTheListGoesOn) {
  // Only a false answer vetoes: for the other entries the function returns nothing, and they still
  // fire.
  run("asked = {} MivLevel.shouldCreateTrigger = function(self, name, entry) asked[#asked + 1] = name "
      "if entry.place == 'counter' then return false end end");
  ASSERT_TRUE(shift().enterLevel("room1_1"));
  ASSERT_TRUE(runUntil([&] { return shift().shiftFinished(); }));
  EXPECT_EQ(recorded("spawn"), std::vector<std::string>{"table size 2"});
  // The vetoed spawn is asked about once and not again, and an entry that is no spawn is asked
  // about too.
  EXPECT_EQ(str("table.concat(asked, ',')"), "spawn,spawn,dummy");
}

TEST_F(ShiftTest, TheShiftEndsOnceAfterTheLastTriggerAndTheCloseDelay) {
  ASSERT_TRUE(shift().enterLevel("room1_2"));
  ASSERT_TRUE(runUntilStarted());
  double start = engine().now();
  // After 48 ms of a 100 ms list the fraction should read 0.48, well short of the end.
  engine().runFor(48);
  // The shift's time is its trigger list's: one entry at 100 ms.
  EXPECT_DOUBLE_EQ(num("level.elapsedTimeFraction"), (engine().now() - start) / 100);
  EXPECT_FALSE(truth("level.hasShiftFinished"));
  ASSERT_TRUE(runUntil([&] { return shift().shiftFinished(); }));
  EXPECT_TRUE(truth("level.hasShiftFinished and level.elapsedTimeFraction >= 1"));
  ASSERT_TRUE(runUntil([&] { return shift().shiftCompleted(); }));
  // The one entry fires at 100 ms; the close delay is 500 ms.
  EXPECT_EQ(recordedTimes("shiftFinish").at(0) - recordedTimes("shiftStart").at(0), 600);
  // The shift is already complete, so two more triggers must add nothing to the record.
  run("level:fireTrigger('finishShift') level:fireTrigger('finishShift')");
  EXPECT_EQ(recorded("shiftFinish").size(), 1u);
  EXPECT_EQ(recorded("shiftEnd").size(), 1u);
}

TEST_F(ShiftTest, TheCloseDelayWaitsForTheLastCustomerGroupToLeave) {
  ASSERT_TRUE(shift().enterLevel("room1_2"));
  ASSERT_TRUE(runUntilStarted());
  // A plain table stands in for a seated group. Without it this level would finish 600 ms after
  // its start, so 3000 ms is ample to show that the end is held back.
  run("level.customerGroups = { { name = 'CustomerGroup 1' } }");
  engine().runFor(3000);
  EXPECT_FALSE(shift().shiftFinished());
  // The group stays in the list and is only marked as deleted, so the wait must look at the mark
  // and not at the length of the list.
  run("level.customerGroups[1].__deleted = true");
  double left = engine().now();
  ASSERT_TRUE(runUntil([&] { return shift().shiftFinished(); }));
  EXPECT_GE(recordedTimes("shiftFinish").at(0) - left, 500);
  // The departure is noticed on a frame, so the delay may run up to one step over 500 ms.
  EXPECT_LE(recordedTimes("shiftFinish").at(0) - left, 500 + engine().step());
}

TEST_F(ShiftTest, FinishShiftFiredTwiceMidShiftEndsItOnceAndStopsTheList) {
  ASSERT_TRUE(shift().enterLevel("room1_1"));
  ASSERT_TRUE(runUntil([&] { return recorded("spawn").size() == 1; }));
  run("level:fireTrigger('finishShift') level:fireTrigger('finishShift')");
  // Long enough for the second spawn to show itself if the list were still running: even at
  // difficulty 0.0 it is due at 6000 ms.
  engine().runFor(10000);
  EXPECT_EQ(recorded("shiftFinish").size(), 1u);
  EXPECT_EQ(shift().results().size(), 1u);
  EXPECT_EQ(recorded("spawn").size(), 1u);
  // The level global is nil once the player is back on the map, hence the guard before the call.
  EXPECT_FALSE(truth("level and level:isPlaying()"));
}

TEST_F(ShiftTest, StarsCountTheSlotsStarScoresReached) {
  struct Case {
    double score;
    int stars;
  };
  // Scores on both sides of each limit: 199 has reached 100 but not 200 and earns one star, while
  // exactly 200 earns two.
  for (const Case& c : {Case{99, 0}, Case{100, 1}, Case{199, 1}, Case{200, 2}, Case{299, 2}, Case{300, 3}}) {
    ASSERT_TRUE(shift().enterLevel("room1_2"));
    run("level.score = " + std::to_string(c.score));
    ASSERT_TRUE(runUntil([&] { return shift().shiftCompleted(); }));
    EXPECT_EQ(shift().results().back().stars, c.stars) << "score " << c.score;
  }
  EXPECT_EQ(num("player:getBestScore(1, 2)"), 300);
  EXPECT_EQ(num("player:getStars(1, 2)"), 3);
}

TEST_F(ShiftTest, AChallengeHasOneStarScore) {
  ASSERT_TRUE(shift().enterLevel("room1_challenge1"));
  EXPECT_EQ(num("level.star1Score"), 400);
  EXPECT_TRUE(truth("level.star2Score == nil"));
}

TEST_F(ShiftTest, NextLevelCompletesTheShiftEndThenPlaysTheSlotsNextLevel) {
  std::vector<std::string> changes;
  // Set before the first entry so that the change from the map to room1_1 is caught. The listener
  // holds the local list by reference, so no level may change after the test body returns.
  shift().setLevelChangeListener(
      [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
  ASSERT_TRUE(shift().enterLevel("room1_1"));
  ASSERT_TRUE(runUntilStarted());
  run("level.score = 150 level:fireTrigger('nextLevel') level:fireTrigger('nextLevel')");
  // The result is there before another frame runs, while the change of level waits for the next
  // one. The second trigger adds neither a result nor a further level.
  ASSERT_EQ(shift().results().size(), 1u);
  EXPECT_EQ(shift().results()[0].level, "room1_1");
  EXPECT_EQ(shift().results()[0].stars, 1);
  engine().runFrame();
  EXPECT_EQ(shift().levelId(), "room1_story_1_1_2");
  EXPECT_EQ(shift().slot().position, 2);
  EXPECT_EQ(shift().levelsEntered(), 2u);
  EXPECT_FALSE(shift().shiftStarted());
  // The story level is the slot's last: its "nextLevel" goes back to the map.
  run("level:fireTrigger('nextLevel')");
  engine().runFrame();
  EXPECT_TRUE(shift().atMap());
  EXPECT_EQ(recorded("map").size(), 1u);
  // The map appears as an empty id, as the level left in the first change and the level entered in
  // the last.
  EXPECT_EQ(changes,
            (std::vector<std::string>{">room1_1", "room1_1>room1_story_1_1_2", "room1_story_1_1_2>"}));
}

TEST_F(ShiftTest, WithoutAutoStartTheShiftWaitsForItsTrigger) {
  ASSERT_TRUE(shift().enterLevel("room1_challenge1"));
  engine().runFor(5000);
  EXPECT_FALSE(shift().shiftStarted());
  // Started by hand, the shift is playing at once, without a frame in between, and the repeated
  // trigger does not start it again.
  run("level:fireTrigger('startShift') level:fireTrigger('startShift')");
  EXPECT_TRUE(shift().isPlaying());
  EXPECT_EQ(recorded("shiftStart").size(), 1u);
}

TEST_F(ShiftTest, TheEventIsBuiltWithTheLevelAndStartsWithTheShift) {
  // The class has to exist before the level that builds it is entered. Its methods look up hookLog
  // when they are called, so they write to the log in use at that time.
  run("local E = deriveScriptClass('TestEvent', 'ScriptObject') "
      "function E:onInitialized() hookLog[#hookLog + 1] = 'event:onInitialized' end "
      "function E:onShiftStart() hookLog[#hookLog + 1] = 'event:onShiftStart' "
      "  if self.autoStart then level:fireTrigger('startEvent') end end "
      "function E:handleTrigger(name) hookLog[#hookLog + 1] = 'event:' .. name end");
  ASSERT_TRUE(shift().enterLevel("room1_9"));
  EXPECT_TRUE(truth("rawequal(event, level.event) and event.className == 'TestEvent'"));
  EXPECT_TRUE(truth("hookLog[7] == 'event:onInitialized'"));  // after the nodes' onProductsInitialized
  // No frame has run since the entry, so this shift starts inside enterLevel. The event's own
  // trigger is handled on the spot, between its onShiftStart and the nodes' onShiftStartEnd.
  EXPECT_EQ(str("table.concat(hookLog, ',', #hookLog - 4)"),
            "event:onShiftStart,event:startEvent,wrenna:onShiftStartEnd,counter:onShiftStartEnd,old:"
            "onShiftStartEnd");
  run("level:fireTrigger('nextLevel')");
  engine().runFrame();
  EXPECT_TRUE(truth("event == nil"));
}

TEST_F(ShiftTest, AHouseViewIsBuiltAsTheHouseLevelClass) {
  ASSERT_TRUE(shift().enterLevel("room6_garden"));
  EXPECT_EQ(str("level.className"), "HouseLevel");
  // Compares the functions themselves: a house view answers triggers with the very method of
  // MivLevel.
  EXPECT_TRUE(truth("level.handleTrigger == MivLevel.handleTrigger"));
}

TEST_F(ShiftTest, TheLastLevelOfASlotReturnsToTheMapAfterItsShift) {
  ASSERT_TRUE(shift().enterLevel("room1_2"));
  ASSERT_TRUE(runUntil([&] { return shift().atMap(); }));
  EXPECT_EQ(shift().results().size(), 1u);
  EXPECT_TRUE(truth("level == nil and hero == nil"));
}

TEST_F(ShiftTest, EnteringASlotPlaysItsFirstLevel) {
  ASSERT_TRUE(shift().enterSlot(1, 3));
  EXPECT_EQ(shift().levelId(), "room1_story_1_3_1");
  EXPECT_EQ(shift().slot().position, 1);
}

// The slot's list is read once for the whole slot: a bad entry is named once, not at each
// level it passes.
TEST_F(ShiftTest, ABadSlotEntryIsNamedOnceWhileTheSlotPlaysOn) {
  fresh(false);
  // Replaces the slot lists of the new state with one slot of two levels: a good entry, written
  // with its extension, and one that is no level id.
  run("episodeLevels = { { shifts = { { { 'room1_2.lua' }, { '../room1_1' } } } } }");
  ASSERT_TRUE(shift().enterSlot(1, 1));
  ASSERT_TRUE(runUntil([&] { return shift().atMap(); }));
  EXPECT_EQ(shift().results().size(), 1u);
  std::size_t named = 0;
  // Each comparison adds 0 or 1, so the sum is the number of messages that name the entry.
  for (const auto& e : state().errors()) named += e.find("'../room1_1' is no level id") != std::string::npos;
  EXPECT_EQ(named, 1u);
}

TEST_F(ShiftTest, ALevelThatCannotBeEnteredIsNamedOnceAndLeavesThePlayerOnTheMap) {
  fresh(false);
  struct Case {
    const char* id;
    std::vector<std::string> named;
  };
  // Four stages of failure: an id that is refused, a level script that is not found, one that
  // raises an error on its second line, and a room script that is not found.
  const Case cases[] = {
      {"../room1_1", {"'../room1_1'", "not a level id"}},
      {"room1_8", {"'room1_8'", "script/levels/room1_8"}},
      {"room1_4", {"'room1_4'", "room1_4.lua:2", "fails here"}},
      {"room1_5", {"'room1_5'", "script/rooms/nowhere"}},
  };
  for (const Case& c : cases) {
    // The cases share one state, so the count is taken anew to show that each failure adds exactly
    // one message.
    std::size_t before = state().errors().size();
    EXPECT_FALSE(shift().enterLevel(c.id)) << c.id;
    EXPECT_TRUE(shift().atMap()) << c.id;
    ASSERT_EQ(state().errors().size(), before + 1) << c.id;
    for (const auto& part : c.named) EXPECT_NE(state().errors().back().find(part), std::string::npos) << part;
  }
  EXPECT_FALSE(shift().enterSlot(1, 9));
  EXPECT_TRUE(shift().atMap());
  EXPECT_TRUE(truth("level == nil"));
}

TEST_F(ShiftTest, BadSequencesAndTriggersAreNamedAndPlayGoesOn) {
  fresh(false);
  ASSERT_TRUE(shift().enterLevel("room1_6"));
  ASSERT_EQ(state().errors().size(), 1u);
  EXPECT_NE(state().errors()[0].find("script/animations/room1_6_animations"), std::string::npos);

  ASSERT_TRUE(shift().enterLevel("room1_7"));
  ASSERT_TRUE(runUntil([&] { return shift().shiftFinished(); }));
  // One message is left from room1_6, so the two from room1_7 sit at indexes 1 and 2.
  ASSERT_EQ(state().errors().size(), 3u);
  EXPECT_NE(state().errors()[1].find("'room1_7': trigger entry 1 has the unknown trigger 'spwan'"),
            std::string::npos);
  EXPECT_NE(state().errors()[2].find("names no object 'ghost'"), std::string::npos);
  EXPECT_EQ(recorded("spawn").size(), 1u);
}

TEST_F(ShiftTest, StrictFailsOnTheFirstBadLevel) {
  // SetUp made the state strict, so the script error leaves enterLevel as an exception; the same
  // level merely returns false in a state that is not strict.
  EXPECT_THROW(shift().enterLevel("room1_4"), script::ScriptError);
}

}  // namespace
}  // namespace mivella::test
