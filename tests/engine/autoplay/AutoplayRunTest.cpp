// The autoplayer on the command line: the first shift played by it in a process of its own,
// as `make run` plays it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/Program.h"

namespace mivella::test {
namespace {

namespace fs = std::filesystem;

class AutoplayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("mivella-autoplay-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "home");
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir_ / "home").c_str(), 1);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A minute of the first shift with the player at the controls; answers the record's text.
  std::string recordOf(const std::string& seed, const std::string& policy = "good",
                       const std::vector<std::string>& more = {}) {
    std::string file = (dir_ / ("record-" + seed + "-" + policy + ".txt")).string();
    std::vector<std::string> args = {"--seed", seed,    "play",  "room1_1",  "--autoplay",
                                     policy,   "--for", "60000", "--record", file};
    args.insert(args.end(), more.begin(), more.end());
    ProgramRun run = runProgram(args);
    EXPECT_EQ(run.status, 0) << run.output;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path dir_;
};

TEST_F(AutoplayRun, TheSameSeedPlaysTheSameBytesAndAnotherSeedOtherCustomers) {
  std::string first = recordOf("7");
  ASSERT_NE(first.find("answer node=TUTORIAL_QUESTION ref=no"), std::string::npos) << first;
  ASSERT_NE(first.find("groupState"), std::string::npos);
  EXPECT_EQ(recordOf("7"), first);
  EXPECT_NE(recordOf("8"), first);
}

// The first shift played to its end under --strict: served customers, a score, its stars, the
// post-shift story, and the progress saved.
TEST_F(AutoplayRun, PlaysTheFirstShiftToItsEnd) {
  ProgramRun run = runProgram({"--strict", "--seed", "3", "play", "room1_1", "--autoplay", "--answer", "no"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("postShift"), std::string::npos) << run.output;
  std::smatch end;
  ASSERT_TRUE(std::regex_search(
      run.output, end,
      std::regex("room1_1: score ([0-9]+), stars ([0-3]), customers served ([0-9]+), lost 0")))
      << run.output;
  EXPECT_GT(std::stoi(end[1]), 0);
  EXPECT_GE(std::stoi(end[2]), 2) << "the good player";
  EXPECT_GT(std::stoi(end[3]), 0);
  bool saved = false;
  for (const auto& f : fs::recursive_directory_iterator(dir_ / "home"))
    saved = saved || f.path().filename() == "player.dat";
  EXPECT_TRUE(saved);
}

// The guided first service: the player follows every arrow (the served customers and the
// register included), the tutorial closes, and the regular shift is played to its end.
TEST_F(AutoplayRun, TheTutorialRoadEndsInAFinishedShift) {
  for (const char* seed : {"2", "11"}) {
    ProgramRun run =
        runProgram({"--strict", "--seed", seed, "play", "room1_1", "--autoplay", "--answer", "yes"});
    ASSERT_EQ(run.status, 0) << "seed " << seed << "\n" << run.output;
    EXPECT_NE(run.output.find("TutorialContent 12, onTutorialEnd, postShift"), std::string::npos)
        << "seed " << seed << "\n"
        << run.output;
    EXPECT_TRUE(std::regex_search(
        run.output, std::regex("room1_1: score [1-9][0-9]*, stars [0-3], customers served [1-9]")))
        << "seed " << seed << "\n"
        << run.output;
  }
}

TEST_F(AutoplayRun, TheQuestionIsAnsweredAsAskedAndAPolicyIsGoodOrCareless) {
  std::string yes = recordOf("7", "careless", {"--answer", "yes"});
  EXPECT_NE(yes.find("answer node=TUTORIAL_QUESTION ref=yes"), std::string::npos) << yes;
  expectRefused({"play", "room1_1", "--autoplay", "sloppy"},
                "--autoplay takes good or careless, not 'sloppy'");
}

}  // namespace
}  // namespace mivella::test
