// The command line's play and the script harness, as a user runs them.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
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
           ("mivella-play-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "home");
    // Saved data goes below the home folder; the runs must not touch the user's.
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir_ / "home").c_str(), 1);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // A data folder for play: the game's start-up files, the level tests' rooms and levels, and
  // play's own slots and shift over them.
  std::string dataFolder() {
    if (fs::exists(dir_ / "data")) return (dir_ / "data").string();
    const fs::path source = MIVELLA_SOURCE_DATA_DIR;
    const fs::path data = dir_ / "data";
    const auto copy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::create_directories(data / "script");
    fs::copy(source / "branding", data / "branding", copy);
    fs::copy(source / "en.lproj", data / "en.lproj", copy);
    for (const char* file : {"Application.lua", "Constants.lua"})
      fs::copy(source / "script" / file, data / "script");
    fs::copy(source / "../tests/fixtures/level/script", data / "script", copy);
    fs::copy(source / "../tests/fixtures/play/script", data / "script", copy);
    return data.string();
  }
  // A run with a home folder of its own, so that no run reads what another saved.
  mivella::test::ProgramRun playIn(const std::string& home, std::vector<std::string> args) {
    fs::create_directories(dir_ / home);
    ::setenv("HOME", (dir_ / home).c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir_ / home).c_str(), 1);
    return runProgram(args);
  }
  std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path savedPlayer(const std::string& home) {
    for (const auto& e : fs::recursive_directory_iterator(dir_ / home))
      if (e.path().filename() == "player.dat") return e.path();
    return {};
  }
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
      {{"play", "--slot", "1.1", "--autoplay", "Good"}, "--autoplay takes good or careless, not 'Good'"},
      {{"play", "room1_1", "--input", badLine}, badLine + ":3: unknown action \"jump\""},
      {{"play", "room1_1", "--input", (dir_ / "missing.txt").string()}, "cannot read the input file"},
      {{"play", "room1_1", "--record", dir_.string()}, "--record takes a file to write"},
      {{"play", "room1_1", "--record", (dir_ / "no/such/folder/r.txt").string()},
       "--record: cannot write the record to " + (dir_ / "no/such/folder/r.txt").string()},
      {{"play", "room1_1", "--start-from", badLine}, "does not begin with the player it started from"},
      {{"play", "room1_1", "--start-from", (dir_ / "missing.txt").string()}, "cannot be read"},
      {{"play", "--slot"}, "--slot needs a value"},
      {{"start", "--slot", "1.1"}, "--slot is an option of play"},
  };
  for (const auto& c : cases) mivella::test::expectRefused(c.args, c.message);
}

// The slot's shift, scored by the input's clicks (the first falls in the opening story and is
// held), then the story level after it, then the map; twice, with one seed, to the same bytes.
TEST_F(PlayCommand, ASlotPlaysToTheMapAndOneSeedGivesOneRecord) {
  const std::string data = dataFolder();
  const std::string input = file("in.txt", "100 click counter\n3500 click counter\n3600 click counter\n");
  const std::string first = (dir_ / "first.txt").string(), second = (dir_ / "second.txt").string();
  auto run = playIn(
      "home1", {"--data", data, "--seed", "7", "play", "--slot", "1.1", "--input", input, "--record", first});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("room1_9: score 200, stars 2, customers served 0, lost 0"), std::string::npos)
      << run.output;
  auto again = playIn("home2", {"--data", data, "--seed", "7", "play", "--slot", "1.1", "--input", input,
                                "--record", second});
  ASSERT_EQ(again.status, 0) << again.output;
  const std::string record = read(first);
  EXPECT_EQ(record, read(second));
  for (const char* line : {"7 click node=counter ref=locked\n", "219 click node=counter ref=object\n",
                           "level node=room1_story_1_1_2", "578 map\n"})
    EXPECT_NE(record.find(line), std::string::npos) << line << " in\n" << record;
  EXPECT_NE(read(savedPlayer("home1")).find("player.progress[1].bestScore = 200"), std::string::npos);
}

// The saved player changes from run to run (the lost shifts make the game easier), so a record
// begins with the player it started from, and a run started from it gives its bytes again in a
// used save folder.
TEST_F(PlayCommand, ARecordReplaysInAUsedSaveFolder) {
  const std::string data = dataFolder();
  auto record = [&](int n) { return (dir_ / ("r" + std::to_string(n) + ".txt")).string(); };
  for (int n = 1; n <= 3; ++n)
    ASSERT_EQ(playIn("home", {"--data", data, "play", "room1_9", "--record", record(n)}).status, 0);
  EXPECT_EQ(read(record(1)).rfind("0 player data=\"player = player or {}\\n", 0), 0u) << read(record(1));
  EXPECT_NE(read(record(3)), read(record(1)));
  auto again =
      playIn("home", {"--data", data, "play", "room1_9", "--record", record(4), "--start-from", record(1)});
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_EQ(read(record(4)), read(record(1)));
  // A record cut short is no player to start from.
  file("cut.txt", read(record(1)).substr(0, 40) + "\n");
  mivella::test::expectRefused(
      {"--data", data, "play", "room1_9", "--start-from", (dir_ / "cut.txt").string()}, "--start-from");
}

// A save of the shift's progress that the disk refuses (here: a file-size limit, as a full disk
// would) fails the run after its report; the start-up's own saving-off does not.
TEST_F(PlayCommand, ProgressThatCannotBeSavedFailsTheRun) {
  const std::string data = dataFolder();
  fs::create_directories(dir_ / "full");
  ::setenv("HOME", (dir_ / "full").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (dir_ / "full").c_str(), 1);
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
  rlimit small = before;
  small.rlim_cur = 64;
  ::setrlimit(RLIMIT_FSIZE, &small);
  auto run = runProgram({"--data", data, "play", "room1_9"});
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("room1_9: score 0, stars 0"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("mivella: the player's progress was not saved: "), std::string::npos)
      << run.output;
}

// Without the clicks the shift ends below one star: no post-shift story, no next level.
TEST_F(PlayCommand, ALevelBelowOneStarEndsAtTheMap) {
  const std::string record = (dir_ / "record.txt").string();
  auto run = playIn("home", {"--data", dataFolder(), "play", "room1_9.lua", "--record", record});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("room1_9: score 0, stars 0"), std::string::npos) << run.output;
  EXPECT_EQ(read(record).find("room1_story"), std::string::npos);
  auto stopped = playIn("home", {"--data", dataFolder(), "play", "room1_9", "--for", "1000"});
  EXPECT_EQ(stopped.status, 0) << stopped.output;
  EXPECT_NE(stopped.output.find("1008 ms, 63 frames, not to its end"), std::string::npos) << stopped.output;
  auto missing = playIn("home", {"--data", dataFolder(), "play", "room3_3"});
  EXPECT_EQ(missing.status, 2) << missing.output;
}

// A message waits for its click (the running task takes it), then a question for its answer.
TEST_F(PlayCommand, MessagesTakeTheClickAndQuestionsTheAnswer) {
  const std::string input = file("in.txt", "1000 click speaker\n");
  for (const char* word : {"yes", "no"}) {
    const std::string record = (dir_ / "record.txt").string();
    auto run = playIn("home", {"--data", dataFolder(), "play", "room1_story_1_9_1", "--input", input,
                               "--answer", word, "--record", record});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(std::string("answered ") + word + " to QUIT"), std::string::npos) << run.output;
    const std::string text = read(record);
    EXPECT_NE(text.find("balloonClosed node=speaker ref=LOADING\n63 click node=speaker ref=task\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string("answer node=QUIT ref=") + word), std::string::npos) << text;
  }
  auto waiting = playIn("home", {"--data", dataFolder(), "play", "room1_story_1_9_1", "--for", "5000"});
  EXPECT_EQ(waiting.status, 0) << waiting.output;
  EXPECT_NE(waiting.output.find("not to its end"), std::string::npos) << waiting.output;
}

// A script error is printed and play goes on; under --strict the first one fails the run. The
// traceback is printed only under --strict or when --traceback asks for it.
TEST_F(PlayCommand, StrictFailsOnTheFirstScriptError) {
  auto lenient = playIn("home", {"--data", dataFolder(), "play", "room1_10"});
  EXPECT_EQ(lenient.status, 0) << lenient.output;
  EXPECT_NE(lenient.output.find("the trigger broke"), std::string::npos) << lenient.output;
  EXPECT_NE(lenient.output.find("room1_10: score 0"), std::string::npos) << lenient.output;
  EXPECT_EQ(lenient.output.find("stack traceback:"), std::string::npos) << lenient.output;
  // The failing run still reports, writes the record up to the failing frame and says why.
  const std::string record = (dir_ / "record.txt").string();
  auto strict = playIn("home", {"--data", dataFolder(), "--strict", "play", "room1_10", "--record", record});
  EXPECT_EQ(strict.status, 1) << strict.output;
  EXPECT_NE(strict.output.find("the trigger broke"), std::string::npos) << strict.output;
  EXPECT_EQ(strict.output.find("room1_10: score"), std::string::npos) << strict.output;
  EXPECT_NE(strict.output.find("played room1_10 (seed 1): "), std::string::npos) << strict.output;
  EXPECT_NE(strict.output.find("frames, not to its end"), std::string::npos) << strict.output;
  EXPECT_NE(strict.output.find("mivella: stopped at the first script error (--strict)"), std::string::npos)
      << strict.output;
  EXPECT_NE(read(record).find("0 level node=room1_10 ref=room1_10\n"), std::string::npos) << read(record);
  EXPECT_NE(strict.output.find("stack traceback:"), std::string::npos) << strict.output;
  auto asked = playIn("home", {"--data", dataFolder(), "--traceback", "play", "room1_10"});
  EXPECT_EQ(asked.status, 0) << asked.output;
  EXPECT_NE(asked.output.find("stack traceback:"), std::string::npos) << asked.output;
}

// A level id of the grammar whose file is not there: one line, naming the level and both places
// it was looked for, and no traceback; for a level and for a slot that plays it.
TEST_F(PlayCommand, AMissingLevelIsOneLineNamingWhereItWasLookedFor) {
  const fs::path data = dataFolder();
  std::ofstream(data / "script/Episodes.lua")
      << "episodeLevels = { { room = 'room1', shifts = { { { 'room2_4.lua' } } } } }\n";
  const std::string expected = "Level 'room2_4' has no level file (looked for " +
                               (data / "en.lproj/script/levels/room2_4.lua").string() + ", " +
                               (data / "script/levels/room2_4.lua").string() + "); back to the map\n";
  for (const auto& args : {std::vector<std::string>{"--data", data.string(), "play", "room2_4"},
                           std::vector<std::string>{"--data", data.string(), "play", "--slot", "1.1"}}) {
    auto run = playIn("home", args);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_EQ(run.output, expected);
  }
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

TEST_F(PlayCommand, TheHarnessDrivesALevel) {
  auto run = playIn("home", {"--data", dataFolder(), "script", "-e", R"(
    assert(headless.enterLevel("room1_9"))
    headless.runFor(16)  -- the opening story has begun
    print(headless.click("counter"), level.score)
    print(headless.runUntil(function() return level:isPlaying() end, 10000), headless.click("counter"), level.score)
    local function atMap() local r = headless.record() return r[#r].kind == "map" end
    print(headless.runUntil(atMap, 60000), headless.enterLevel("room1_99"))
  )"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("locked\t0\ntrue\tobject\t100\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("not a level id; back to the map"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("true\tfalse\n"), std::string::npos) << run.output;
}

}  // namespace
