#include "engine/tasks/SequenceFiles.h"
#include "engine/tasks/TaskRuntime.h"
#include "game/tasks/TaskClassTest.h"

namespace mivella::test {
namespace {

// A level's sequence file played through the task classes, as the player sees it and skipped.
class StockSequencesTest : public TaskClassTest {
 protected:
  void SetUp() override {
    engine::HostOptions options = defaultOptions();
    options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/taskclasses";
    restart(options);
    reload();
    load("script/TaskSystem");
    engine::installSequenceHarness(state());
    run("wrenna = character('wrenna'); tobiah = character('tobiah'); headless.loadSequences('room1_9')");
  }
};

TEST_F(StockSequencesTest, TheStockPreShiftFramesTheShift) {
  EXPECT_TRUE(truth("headless.playSequence('preShift')"));
  EXPECT_EQ(recorded("storyStart"), std::vector<std::string>{"level bars animated"});
  EXPECT_EQ(recorded("fade"), std::vector<std::string>{"COVER_ in 0 hold 0 out 1500"});
  EXPECT_EQ(recorded("storyEnd"), std::vector<std::string>{"level bars animated"});
  std::uint64_t start = 0, fade = 0, end = 0;
  for (const auto& e : engine().record()) {
    if (e.kind == "storyStart") start = e.frame;
    if (e.kind == "fade") fade = e.frame;
    if (e.kind == "storyEnd") end = e.frame;
  }
  EXPECT_EQ(fade - start, 57u);  // the bars' 900 ms
  EXPECT_EQ(end - fade, 94u);    // the fade's 1500 ms
  EXPECT_TRUE(truth("level.floaterLayer:getChild('COVER_') == nil"));
}

TEST_F(StockSequencesTest, TheSkippedPreShiftLeavesNoCover) {
  run("root = taskSystem:createAnimation('preShift')");
  frames(2);
  run("headless.skip()");
  frames(2);
  EXPECT_TRUE(recorded("fade").empty());
  EXPECT_EQ(recorded("storyStart").size(), 1u);
  EXPECT_EQ(recorded("storyEnd").size(), 1u);
  EXPECT_TRUE(truth("level.floaterLayer:getChild('COVER_') == nil and root.__deleted"));
}

TEST_F(StockSequencesTest, AScenesLineWaitsForTheClickThenGoesOn) {
  EXPECT_FALSE(truth("headless.playSequence('postShift', nil, 5000)"));
  EXPECT_EQ(recorded("balloon"), std::vector<std::string>{"wrenna EP1_D09_DAY_END1"});
  EXPECT_EQ(recorded("sound"), std::vector<std::string>{"wrenna sfx_cheer:sound"});
  EXPECT_TRUE(truth("#triggers == 0"));
  EXPECT_TRUE(engine::TaskRuntime::of(state()).offerClick());
  frames(70);
  EXPECT_TRUE(truth("triggers[1].name == 'nextLevel' and wrenna.emotion == 'happy'"));
}

TEST_F(StockSequencesTest, ASkippedSceneStillChangesStateButSaysNothing) {
  run("taskSystem:createAnimation('postShift')");
  frames(1);
  run("headless.skip()");
  frames(2);
  EXPECT_TRUE(recorded("sound").empty());
  EXPECT_TRUE(truth("triggers[1].name == 'nextLevel' and wrenna.emotion == 'happy'"));
  EXPECT_TRUE(truth("wrenna:findMessageDialog('EP1_D09_DAY_END1') == nil"));
}

}  // namespace
}  // namespace mivella::test
