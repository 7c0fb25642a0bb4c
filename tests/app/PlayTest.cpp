// The command line's play and the script harness, as a user runs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Program.h"

namespace {

namespace fs = std::filesystem;
using mivella::test::runProgram;

class PlayCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("mivella-play-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "home");
    // Saved data goes below the home folder; the runs must not touch the user's.
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir_ / "home").c_str(), 1);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string file(const std::string& name, const std::string& text) {
    fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  fs::path dir_;
};

TEST_F(PlayCommand, BadInputIsRefusedByNameWithStatus2) {
  const std::string badLine = file("bad.txt", "0 click stove\n\n100 jump\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"play"}, "play needs a level id or --slot EPISODE.SLOT"},
      {{"play", "room1_99"}, "unknown level 'room1_99': not a level id"},
      {{"play", "../etc/passwd"}, "unknown level '../etc/passwd'"},
      {{"play", "room1_1", "room1_2"}, "play takes one level, not also 'room1_2'"},
      {{"play", "room1_1", "--slot", "1.1"}, "play takes a level or --slot, not both"},
      {{"play", "--slot", "1"}, "--slot takes EPISODE.SLOT"},
      {{"play", "--slot", "7.1"}, "not '7.1'"},
      {{"play", "--slot", "1.16"}, "not '1.16'"},
      {{"play", "--slot", "01.2"}, "not '01.2'"},
      {{"play", "--slot", "1.2.3"}, "not '1.2.3'"},
      {{"play", "--slot", "-1.2"}, "not '-1.2'"},
      {{"play", "--slot", "1.x"}, "not '1.x'"},
      {{"play", "room1_1", "--for", "soon"}, "--for takes a number of milliseconds, not 'soon'"},
      {{"play", "room1_1", "--for", "-5"}, "not '-5'"},
      {{"play", "room1_1", "--answer", "maybe"}, "--answer takes yes or no, not 'maybe'"},
      {{"play", "room1_1", "--input", badLine}, badLine + ":3: unknown action \"jump\""},
      {{"play", "room1_1", "--input", (dir_ / "missing.txt").string()}, "cannot read the input file"},
      {{"play", "room1_1", "--record", dir_.string()}, "--record takes a file to write"},
      {{"play", "--slot"}, "--slot needs a value"},
      {{"start", "--slot", "1.1"}, "--slot is an option of play"},
  };
  for (const auto& c : cases) mivella::test::expectRefused(c.args, c.message);
}

TEST_F(PlayCommand, ScriptStatesHaveTheHarness) {
  auto run = runProgram({"script", "-e", R"(
    local stove = scene:newChild({ class = "SpriteExt", name = "stove", onClick = function() print("clicked") end })
    headless.runFor(100)
    print(headless.click("stove"), headless.click(stove), headless.answer("yes"), headless.skip())
    print(headless.runUntil(function() return KQ.engineRecord().frame >= 10 end, 1000))
    local r = headless.record()
    print(#r, r[1].kind, r[1].node, r[1].ref, r[1].frame)
    print(pcall(headless.answer, "maybe"))
  )"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(
      run.output.find("clicked\nclicked\nobject\tobject\tfalse\tfalse\ntrue\n4\tclick\tstove\tobject\t7\n"),
      std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("headless.answer takes \"yes\" or \"no\", not \"maybe\""), std::string::npos);
}

}  // namespace
