#include <fstream>
#include <sstream>
#include <string>

#include "engine/shift/LevelFixture.h"
#include "engine/tasks/TaskRuntime.h"

namespace mivella::test {
namespace {

// The game's stock sequence files, played in a test level that is the last of its slot.
class StockSequencesTest : public LevelTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    ASSERT_TRUE(shift().enterLevel("room1_challenge1"));
    std::ifstream file(std::string(MIVELLA_SOURCE_DATA_DIR) + "/script/animations/" + GetParam() +
                       "_animations.lua");
    std::stringstream text;
    text << file.rdbuf();
    run("animationsDesc = {}");
    state().run(text.str(), GetParam());
    run("animationsList = animationsDesc");
  }
  // Plays a sequence; answers how long it ran, or -1 when it did not end within 10 s.
  double play(const char* id, bool skip = false) {
    script::Value root = state().run(std::string("return taskSystem:createAnimation('") + id + "')").value();
    auto& tasks = engine::TaskRuntime::of(state());
    double start = engine().time();
    engine().runFrame();
    if (skip) tasks.skip(root);
    while (tasks.isRunning(root) && engine().time() - start < 10000) engine().runFrame();
    return tasks.isRunning(root) ? -1 : engine().time() - start;
  }
};

TEST_P(StockSequencesTest, PreShiftOpensWithBarsAndAFadeFromBlack) {
  double ms = play("preShift");
  EXPECT_GE(ms, 3300);
  EXPECT_LE(ms, 3300 + 5 * engine().step());
  EXPECT_TRUE(recorded("map").empty());
}

TEST_P(StockSequencesTest, PostShiftFadesToBlackAndLeavesTheLevel) {
  EXPECT_GT(play("postShift"), 0);
  engine().runFrame();
  EXPECT_TRUE(shift().atMap());
}

TEST_P(StockSequencesTest, ASkippedPostShiftStillLeavesTheLevel) {
  EXPECT_GT(play("postShift", true), 0);
  engine().runFrame();
  EXPECT_TRUE(shift().atMap());
}

INSTANTIATE_TEST_SUITE_P(Files, StockSequencesTest, ::testing::Values("room2_10", "room4_7"));

}  // namespace
}  // namespace mivella::test
