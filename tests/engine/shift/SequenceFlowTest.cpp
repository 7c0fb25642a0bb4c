#include <string>
#include <vector>

#include "engine/shift/LevelFixture.h"
#include "engine/tasks/TaskRuntime.h"

namespace mivella::test {
namespace {

// The opening and closing sequences around a shift, and where the slot goes after them.
class SequenceFlowTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Every sequence with an id is logged as it starts; a preShift also says whether the
    // initScene has already hidden the counter.
    run("started = {} local original = Level.onAnimationStarted "
        "Level.onAnimationStarted = function(self, root) "
        "  local hidden = root.id == 'preShift' and not self:getSpriteExt('counter').visible "
        "  if root.id then started[#started + 1] = root.id .. (hidden and ' (counter hidden)' or '') end "
        "  if root.id == 'postShift' then postShiftRoot = root end "
        "  return original(self, root) end");
  }
  bool runUntil(const std::function<bool()>& cond, double ms = 30000) {
    double until = engine().time() + ms;
    while (!cond() && engine().time() < until) engine().runFrame();
    return cond();
  }
  std::string startedIds() { return str("table.concat(started, ',')"); }
  // Plays room1_1 (a shift followed by a story level) to its end with a score.
  void playShift(double score) {
    ASSERT_TRUE(shift().enterLevel("room1_1"));
    ASSERT_TRUE(runUntil([&] { return shift().shiftStarted(); }));
    run("level.score = " + std::to_string(score));
    ASSERT_TRUE(runUntil([&] { return shift().shiftFinished(); }));
  }
};

TEST_F(SequenceFlowTest, InitSceneHasRunBeforePreShiftAndTheShiftStartsAfterIt) {
  ASSERT_TRUE(shift().enterLevel("room1_1"));
  ASSERT_TRUE(runUntil([&] { return shift().shiftStarted(); }));
  EXPECT_EQ(startedIds(), "initScene,preShift (counter hidden)");
  // The stock opening: bars in (900 ms), the fade from black (1500 ms), bars out (900 ms).
  double start = recordedTimes("shiftStart").at(0);
  EXPECT_GE(start, 3300);
  EXPECT_LE(start, 3300 + 4 * engine().step());  // each task ends on a frame
}

TEST_F(SequenceFlowTest, AShiftWithOneStarPlaysThePostShiftWhoseNextLevelMovesOn) {
  playShift(150);
  ASSERT_TRUE(runUntil([&] { return shift().levelId() == "room1_story_1_1_2"; }));
  EXPECT_EQ(startedIds(), "initScene,preShift (counter hidden),postShift,preShift");
  ASSERT_EQ(shift().results().size(), 1u);
  EXPECT_EQ(shift().results()[0].stars, 1);
  // The story level is the last of its slot: its own "nextLevel" leads to the map.
  ASSERT_TRUE(runUntil([&] { return shift().atMap(); }));
  EXPECT_EQ(recorded("map").size(), 1u);
}

TEST_F(SequenceFlowTest, BelowOneStarOrSkippingAllStoryNoPostShiftAndNoNextLevel) {
  for (const char* setup : {"level.score = 50", "player.skipAllStory = true"}) {
    fresh();
    SetUp();
    ASSERT_TRUE(shift().enterLevel("room1_1"));
    ASSERT_TRUE(runUntil([&] { return shift().shiftStarted(); }));
    run(std::string("level.score = 150 ") + setup);
    ASSERT_TRUE(runUntil([&] { return shift().atMap(); })) << setup;
    EXPECT_EQ(startedIds(), "initScene,preShift (counter hidden)") << setup;
    EXPECT_EQ(shift().levelsEntered(), 1u) << setup;
    EXPECT_EQ(shift().results().size(), 1u) << setup;
  }
}

TEST_F(SequenceFlowTest, ASkippedPostShiftStillFiresNextLevel) {
  playShift(150);
  ASSERT_TRUE(runUntil([&] { return truth("postShiftRoot ~= nil"); }));
  EXPECT_TRUE(engine::TaskRuntime::of(state()).skipAll());
  ASSERT_TRUE(runUntil([&] { return shift().levelId() == "room1_story_1_1_2"; }, 100));
  EXPECT_EQ(shift().results().size(), 1u);
}

TEST_F(SequenceFlowTest, TheLastShiftOfASlotEndsAfterItsPostShiftWithoutNextLevel) {
  ASSERT_TRUE(shift().enterLevel("room1_2"));
  run("level.score = 250");
  ASSERT_TRUE(runUntil([&] { return shift().atMap(); }));
  EXPECT_EQ(startedIds(), "postShift");
  ASSERT_EQ(shift().results().size(), 1u);
  EXPECT_EQ(shift().results()[0].stars, 2);
  // The result came once the post-shift story was over: bars in and out, 1800 ms.
  EXPECT_GE(recordedTimes("shiftEnd").at(0) - recordedTimes("shiftFinish").at(0), 1800);
}

}  // namespace
}  // namespace mivella::test
