// Every challenge kind played at the challenge stand of tests/fixtures/challenges by the
// autoplayer, seeds 1 to 10: the good player, who follows the challenge, wins it in most runs;
// the careless one, who ignores it, fails it in most.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/feedback/Challenges.h"
#include "engine/harness/Autoplayer.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/shift/Levels.h"
#include "support/Program.h"
#include "support/Scratch.h"
#include "support/ScriptTest.h"

namespace mivella::test {
namespace {

using engine::AutoplayPolicy;

// Travel distance: a careless player serves fewer customers and so walks less; it cannot fail
// the challenge by carelessness.
struct KindCase {
  const char* kind;
  int slot;
  int goodWinsAtLeast;
  int carelessFailsAtLeast;
};

class ChallengePlayTest : public ScriptTest, public ::testing::WithParamInterface<KindCase> {
 protected:
  // The slot played to its end; the challenge's outcome then.
  engine::ChallengeOutcome play(int slot, std::uint64_t seed, AutoplayPolicy policy) {
    engine::HostOptions options = defaultOptions();
    options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/challenges";
    options.script.strict = true;
    options.script.seed = seed;
    restart(options);
    for (const char* module :
         {"script/Main", "script/TaskSystem", "script/objects/Object", "script/objects/IngredientButton"})
      load(module);
    engine::Autoplayer player(state(), policy);
    engine::Input::of(state()).setAutoAnswer(false);
    EXPECT_TRUE(engine::enterSlot(state(), 1, slot)) << printed();
    engine::Engine& e = engine::Engine::of(state());
    double until = e.time() + 10 * 60 * 1000;
    while (!engine::roadDone(state()) && e.time() < until && state().errors().empty()) player.runFrame();
    EXPECT_TRUE(state().errors().empty()) << printed();
    auto ends = engine::shiftEnds(state());
    return ends.empty() ? engine::ChallengeOutcome{} : ends.back().challenge;
  }
};

TEST_P(ChallengePlayTest, TheGoodPlayerWinsAndTheCarelessOneFails) {
  const KindCase& k = GetParam();
  int goodWins = 0, carelessFails = 0;
  std::string seen;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    engine::ChallengeOutcome good = play(k.slot, seed, AutoplayPolicy::kGood);
    ASSERT_EQ(good.kind, k.kind) << printed();
    goodWins += good.won();
    engine::ChallengeOutcome careless = play(k.slot, seed, AutoplayPolicy::kCareless);
    carelessFails += careless.state == "failed";
    seen += " " + good.state + "/" + careless.state + "(" + std::to_string(int(good.value)) + "/" +
            std::to_string(int(careless.value)) + ")";
  }
  RecordProperty("goodWins", goodWins);
  RecordProperty("carelessFails", carelessFails);
  std::printf("%s: good won %d of 10, careless failed %d of 10;%s\n", k.kind, goodWins, carelessFails,
              seen.c_str());
  EXPECT_GE(goodWins, k.goodWinsAtLeast) << seen;
  EXPECT_GE(carelessFails, k.carelessFailsAtLeast) << seen;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChallengePlayTest,
    ::testing::Values(KindCase{"TravelDistanceChallenge", 1, 7, 0}, KindCase{"EventChallenge", 2, 7, 6},
                      KindCase{"QuickBonusesChallenge", 3, 7, 6}, KindCase{"CatchMiceChallenge", 4, 7, 6},
                      KindCase{"BrokenTrayChallenge", 5, 7, 6},
                      KindCase{"ServeFullOrderOnlyChallenge", 6, 7, 6},
                      KindCase{"OrderOnlyProductCategoriesChallenge", 7, 7, 6},
                      KindCase{"EarlyStarScoreChallenge", 8, 7, 6}, KindCase{"VIPChallenge", 9, 7, 6},
                      KindCase{"ServeEcstaticEachTypeChallenge", 10, 7, 6},
                      KindCase{"StartMoodChallenge", 11, 7, 6},
                      KindCase{"MakeAllProductsChallenge", 12, 7, 4}),
    [](const auto& info) { return std::string(info.param.kind); });

// The first shift of the campaign on the command line: its report gives the slot's challenge
// (walk less than 100 strides), its goal, its result and its progress.
TEST(ChallengeReport, TheFirstShiftReportsItsTravelChallenge) {
  namespace fs = std::filesystem;
  fs::path home = mivella::test::scratchPath("mivella-challenge-report-");
  fs::remove_all(home);
  fs::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  ProgramRun run = runProgram({"--strict", "--seed", "2", "play", "room1_1", "--autoplay"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(std::regex_search(run.output,
                                std::regex("room1_1: challenge TravelDistanceChallenge \\(CHALLENGE1_1\\), "
                                           "goal 100, (won|failed), progress [0-9]+ of 100 \\([0-9]+%\\)")))
      << run.output;
  fs::remove_all(home);
}

}  // namespace
}  // namespace mivella::test
