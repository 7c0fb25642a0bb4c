// The debug print helpers and doRoomFiles.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/ScriptTest.h"

namespace {

namespace fs = std::filesystem;
using mivella::test::ScriptTest;

class MainTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    load("script/Main");
  }
};

TEST_F(MainTest, PrintHelpersKeepTheLineAndTheDepth) {
  struct Case {
    const char* name;
    const char* code;
    const char* printed;
    const char* pending;
    double depth;
  };
  // Besides the output, a case checks the unfinished line left in pppp and the depth left in pppn.
  // An argument is appended with a space before it, so pr('a') leaves " a". In the pi, pe, pd case
  // pi raises the depth to 1, pe ends the line behind one tab, and pd prints "c" still at depth 1
  // before lowering it to 0.
  const Case cases[] = {
      {"switched off, pr keeps nothing", "for i = 1, 50 do pr('x', i) end pf()", "", "", 0},
      {"switched off, the depth still moves", "pi('a') pi('b') pd('c')", "", "", 1},
      {"the arguments end at the first nil", "DO_PR = true pr('a', nil, 'b')", "", " a", 0},
      {"pb prints one level deeper and keeps the depth", "DO_PR = true pb('x')", "\t x\n", "", 0},
      {"pi, pe, pd", "DO_PR = true pi('a') pe('b') pd('c')", "\t a b\n\t c\n", "", 0},
      {"a negative depth prints without tabs", "DO_PR = true pd() pd() pl('y', 2)", " y 2\n", "", -2},
      {"pn flushes before appending", "DO_PR = true pr('a') pn('b')", " a\n", " b", 0},
      {"pf with an empty line prints nothing", "DO_PR = true pf() pf()", "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Loading the module again clears the switch, the pending text and the depth; otherwise the -2
    // left by the pl case would carry over into the pn case.
    load("script/Main");
    printed();
    run(c.code);
    EXPECT_EQ(printed(), c.printed);
    EXPECT_EQ(str("pppp"), c.pending);
    EXPECT_EQ(num("pppn"), c.depth);
  }
}

TEST_F(MainTest, TsGivesEveryValueAText) {
  EXPECT_EQ(str("ts(nil)"), "nil");
  EXPECT_EQ(str("ts(true)"), "true");
  EXPECT_EQ(str("ts(1.5)"), "1.5");
  EXPECT_EQ(str("ts('a b')"), "a b");
  // Debug output never raises, not even for a value whose text form fails.
  EXPECT_EQ(str("ts(setmetatable({}, { __tostring = function() error('broken') end }))"), "table");
  run("DO_PR = true pl(setmetatable({}, { __tostring = function() return 'obj' end }))");
  EXPECT_EQ(printed(), " obj\n");
}

TEST_F(MainTest, RunningTheModuleAgainResetsThePrintState) {
  run("DO_PR = true pi('a') pi('b')");
  // Proves that the depth really moved; without this the zero check after the reload could pass
  // with no reset at all.
  ASSERT_EQ(num("pppn"), 2);
  load("script/Main");
  EXPECT_FALSE(truth("DO_PR"));
  EXPECT_EQ(str("pppp"), "");
  EXPECT_EQ(num("pppn"), 0);
}

class RoomFilesTest : public ScriptTest {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    root_ = fs::temp_directory_path() / ("mivella-rooms-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "script/rooms/defaults");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a script reads it.
    std::ofstream(root_ / "script/rooms/room1.lua") << "roomLog = (roomLog or '') .. 'layout '\n";
    std::ofstream(root_ / "script/rooms/defaults/room1_defaults.lua")
        << "roomLog = (roomLog or '') .. 'defaults '\n";
    std::ofstream(root_ / "script/rooms/room2.lua") << "roomLog = (roomLog or '') .. 'layout2 '\n";
    auto options = defaultOptions();
    options.script.dataRoot = root_;
    restart(options);
    load("script/Main");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(RoomFilesTest, RunsTheLayoutThenTheDefaults) {
  run("result = doRoomFiles('room1')");
  EXPECT_EQ(str("roomLog"), "layout defaults ");
  EXPECT_TRUE(truth("result == nil"));
}

TEST_F(RoomFilesTest, AMissingRoomFileFailsByName) {
  std::string message = error("doRoomFiles('room2')");
  EXPECT_NE(message.find("script/rooms/defaults/room2_defaults"), std::string::npos) << message;
  // The layout had already run when the missing defaults file raised, so its entry stays in the
  // log.
  EXPECT_EQ(str("roomLog"), "layout2 ");
  message = error("doRoomFiles('room9')");
  EXPECT_NE(message.find("script/rooms/room9"), std::string::npos) << message;
}

}  // namespace
