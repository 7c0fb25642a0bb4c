// The challenge manager at the challenge stand of tests/fixtures/challenges: the entry of the
// slot, its bad input, the reports and when they stop counting, the one-star rule and the
// result kept with the player's progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/feedback/Challenges.h"
#include "engine/loop/Engine.h"
#include "engine/player/PlayerData.h"
#include "engine/shift/ShiftSystem.h"
#include "script/Files.h"
#include "support/Scratch.h"
#include "support/ScriptTest.h"

namespace mivella::test {
namespace {

namespace fs = std::filesystem;

class ChallengeManagerTest : public ScriptTest {
 protected:
  void start(const std::string& before = "", bool strict = true) {
    engine::HostOptions options = defaultOptions();
    options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/challenges";
    options.script.strict = strict;
    restart(options);
    for (const char* module :
         {"script/Main", "script/TaskSystem", "script/objects/Object", "script/objects/IngredientButton"})
      load(module);
    if (!before.empty()) run("dofile('script/Scores') " + before);
  }
  engine::ShiftSystem& shift() { return engine::ShiftSystem::of(state()); }
  void enterSlot(int slot) { ASSERT_TRUE(shift().enterSlot(1, slot)) << printed(); }
  void untilShift() {
    engine::Engine& e = engine::Engine::of(state());
    for (int i = 0; i < 100 && !shift().isPlaying(); ++i) e.runFrame();
    ASSERT_TRUE(shift().isPlaying());
  }
  std::string manager(const std::string& field) {
    return str("tostring(level.challengeManager." + field + ")");
  }
  int recorded(const std::string& kind) {
    int n = 0;
    for (const auto& e : engine::Engine::of(state()).record()) n += e.kind == kind;
    return n;
  }
};

// A level outside every slot has a manager without a challenge, which takes every report
// and answers nothing.
TEST_F(ChallengeManagerTest, ALevelWithoutASlotHasAManagerThatDoesNothing) {
  start();
  ASSERT_TRUE(shift().enterLevel("room2_1")) << printed();
  untilShift();
  EXPECT_EQ(manager("state"), "none");
  run(R"(
    local m = level.challengeManager
    answers = { m:onMouseFound({}), m:onRestock('cakes', 1), m:onDelivered({}, {}, true, true),
                m:onEventCompleted(), m:setupEventChallenge(3, true), m:onGroupLeft({}, false) }
  )");
  EXPECT_EQ(num("#answers"), 0);
  shift().finishShift();
  shift().nextLevel();
  EXPECT_EQ(recorded("challengeWon") + recorded("challengeFailed"), 0);
  EXPECT_TRUE(state().errors().empty()) << printed();
}

// One message naming the slot and the key; the slot plays without its challenge. (Under
// --strict the message is the run's first script error, and fails it.)
TEST_F(ChallengeManagerTest, ABadEntryIsNamedOnceAndTheSlotPlaysWithoutIt) {
  struct Case {
    const char* entry;
    const char* message;
  } cases[] = {
      {"{ class = 'JuggleChallenge', description = 'CHALLENGE1_3' }",
       "Slot 1.3: challenges[1][3] (JuggleChallenge).class: no challenge kind of that name"},
      {"{ class = 'QuickBonusesChallenge', description = 'CHALLENGE1_3' }",
       "Slot 1.3: challenges[1][3] (QuickBonusesChallenge).goal: is missing"},
      {"{ class = 'QuickBonusesChallenge', description = 'CHALLENGE1_3', goal = 'five' }",
       "Slot 1.3: challenges[1][3] (QuickBonusesChallenge).goal: is not a number"},
      {"{ class = 'OrderOnlyProductCategoriesChallenge', description = 'CHALLENGE1_3', categories = { 'hats' "
       "} }",
       "(OrderOnlyProductCategoriesChallenge).categories: no product of this level has the category 'hats'"},
  };
  for (const Case& c : cases) {
    start(std::string("challenges[1][3] = ") + c.entry, false);
    enterSlot(3);
    std::string out = printed();
    ASSERT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_EQ(out.find("Slot 1.3"), out.rfind("Slot 1.3")) << "one message: " << out;
    EXPECT_NE(out.find("the slot plays without its challenge"), std::string::npos);
    EXPECT_EQ(manager("state"), "none") << c.entry;
    EXPECT_TRUE(truth("level.challengeManager.challenge == nil"));
  }
}

// The goal counts while the shift runs; reports after the result or after the shift's end
// change nothing, and the result is told once.
TEST_F(ChallengeManagerTest, TheGoalCountsUntilTheResultAndTheResultIsToldOnce) {
  start();
  enterSlot(3);  // five quick bonuses
  untilShift();
  run("for i = 1, 4 do level.challengeManager:onDelivered({}, {}, true, i % 2 == 0) end");
  EXPECT_EQ(manager("value"), "2");
  EXPECT_EQ(manager("progress"), "0.4");
  run("for i = 1, 3 do level.challengeManager:onDelivered({}, {}, true, true) end");
  EXPECT_EQ(manager("state"), "won");
  EXPECT_EQ(manager("value"), "5");  // the sixth and seventh came after the result
  EXPECT_EQ(recorded("challengeWon"), 1);
  EXPECT_EQ(recorded("floater"), 1);

  start();
  enterSlot(3);
  untilShift();
  run("for i = 1, 4 do level.challengeManager:onDelivered({}, {}, true, true) end");
  shift().finishShift();
  // The fifth in the shift's last moment still counts; after its end nothing does.
  run("level.challengeManager:onDelivered({}, {}, true, true)");
  shift().nextLevel();
  EXPECT_EQ(recorded("challengeWon"), 1);
  EXPECT_EQ(shift().results().back().level, "room1_3");
}

TEST_F(ChallengeManagerTest, AShiftThatEndsShortOfTheGoalFailsIt) {
  start();
  enterSlot(3);
  untilShift();
  run("kept = level.challengeManager; kept:onDelivered({}, {}, true, true)");
  shift().finishShift();
  shift().nextLevel();
  EXPECT_EQ(str("kept.state"), "failed");
  run("kept:onDelivered({}, {}, true, true)");  // after the end
  EXPECT_EQ(num("kept.value"), 1);
  EXPECT_EQ(recorded("challengeFailed"), 1);
}

// The event challenge follows the event's steps; a second report of the win is no second win.
TEST_F(ChallengeManagerTest, TheEventChallengeFollowsTheEvent) {
  start();
  enterSlot(2);
  EXPECT_EQ(manager("goal"), "3");
  untilShift();
  run("level.challengeManager:onEventProgress(0.34)");
  EXPECT_EQ(manager("value"), "1");
  run("level.challengeManager:onEventCompleted() level.challengeManager:onEventCompleted()");
  run("level.challengeManager:onEventFailed()");
  EXPECT_EQ(manager("state"), "won");
  EXPECT_EQ(recorded("challengeWon"), 1);
  EXPECT_EQ(recorded("challengeFailed"), 0);

  start();
  enterSlot(2);
  untilShift();
  run("level.challengeManager:onEventFailed()");
  EXPECT_EQ(manager("state"), "failed");
  EXPECT_EQ(manager("resultText"), "CHALLENGE_FAILED");
}

// A challenge slot's star: its target reached and its challenge won.
TEST_F(ChallengeManagerTest, AChallengeSlotsStarAsksForTheTargetAndTheChallenge) {
  struct Case {
    double score;
    bool won;
    int stars;
  } cases[] = {{299, true, 0}, {300, true, 1}, {300, false, 0}, {1000, false, 0}};
  for (const Case& c : cases) {
    start();
    enterSlot(4);  // target 300
    untilShift();
    run("level.score = " + std::to_string(c.score));
    run(std::string("level.challengeManager.challenge:") + (c.won ? "win" : "lose") + "()");
    shift().finishShift();
    shift().nextLevel();
    ASSERT_FALSE(shift().results().empty());
    EXPECT_EQ(shift().results().back().stars, c.stars) << c.score << (c.won ? " won" : " failed");
  }
  // A regular slot's stars follow the score alone.
  start();
  enterSlot(3);
  untilShift();
  run("level.score = 450 level.challengeManager.challenge:lose()");
  shift().finishShift();
  shift().nextLevel();
  EXPECT_EQ(shift().results().back().stars, 2);
}

// The result is kept per slot beside the progress and read back at the next start; a won
// challenge stays won when the slot is failed later.
TEST_F(ChallengeManagerTest, TheResultIsSavedWithTheProgressAndReadBack) {
  fs::path folder = mivella::test::scratchPath("mivella-challenge-result-");
  fs::remove_all(folder);
  start();
  script::setSaveFolder(state(), folder);
  enterSlot(3);
  untilShift();
  run("for i = 1, 5 do level.challengeManager:onDelivered({}, {}, true, true) end");
  shift().finishShift();
  shift().nextLevel();
  engine::PlayerData& p = engine::PlayerData::of(state());
  p.recordChallenge(1, 5, false);
  p.recordChallenge(1, 5, true);
  p.recordChallenge(1, 5, false);
  p.recordChallenge(1, 6, false);
  ASSERT_TRUE(p.save());

  start();
  script::setSaveFolder(state(), folder);
  engine::PlayerData& q = engine::PlayerData::of(state());
  q.reload();
  EXPECT_EQ(q.challengeWon(1, 3), std::optional<bool>(true));
  EXPECT_EQ(q.challengeWon(1, 5), std::optional<bool>(true));
  EXPECT_EQ(q.challengeWon(1, 6), std::optional<bool>(false));
  EXPECT_EQ(q.challengeWon(1, 7), std::nullopt);
  EXPECT_EQ(printed(), "");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace mivella::test
