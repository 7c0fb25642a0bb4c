// The engine's start: the configuration, the start-up files, the unit space, the save
// location and "engine/json".
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/startup/SaveLocation.h"
#include "engine/startup/Startup.h"
#include "script/Files.h"
#include "support/ScriptTest.h"

namespace {

namespace fs = std::filesystem;
namespace engine = mivella::engine;
using mivella::test::ScriptTest;

// Starts the engine on a data folder and checks either the Startup it returns or the message of
// the StartupError. useRoot writes a small data folder and restarts the state on it; a test that
// skips it runs on the shipped data. startUp runs Lua files in the state, so their effects are
// read back as Lua globals.
class StartupTest : public ScriptTest {
 protected:
  void TearDown() override {
    // root_ is empty unless useRoot ran; only then is there a folder to delete.
    if (!root_.empty()) fs::remove_all(root_);
  }
  // A data folder of its own, with the given files.
  void useRoot(const std::vector<std::pair<std::string, std::string>>& files) {
    // The process id keeps test processes that run side by side out of each other's folders.
    root_ = fs::temp_directory_path() / ("mivella-startup-" + std::to_string(::getpid()));
    // The name is the same for every call within a process, so files of an earlier case must go
    // first; a leftover script could hide a fault that the next case expects.
    fs::remove_all(root_);
    for (const auto& [path, text] : files) {
      // An output stream creates the file but not its folders.
      fs::create_directories((root_ / path).parent_path());
      // The temporary stream closes at the end of the statement, so the text is on disk before the
      // restart below.
      std::ofstream(root_ / path) << text;
    }
    auto options = defaultOptions();
    options.script.dataRoot = root_;
    restart(options);
  }
  std::string startError() {
    try {
      engine::startUp(state());
    } catch (const engine::StartupError& e) {
      return e.what();
    }
    // Reached only if nothing was thrown. The empty result then also fails the caller's search for
    // its message.
    ADD_FAILURE() << "the start-up went through";
    return {};
  }
  fs::path root_;
};

TEST_F(StartupTest, TheShippedConfigurationStartsTheGame) {
  engine::Startup s = engine::startUp(state());
  std::vector<std::string> names;
  for (const auto& c : s.components) names.push_back(c.name);
  // The configuration must list exactly the known components, in the same order.
  EXPECT_EQ(names, engine::componentNames());
  ASSERT_EQ(names.size(), 23u);
  EXPECT_EQ(names[4], "ScriptRunner");

  std::vector<std::string> ran, skipped;
  // Splits the files by whether they ran and keeps their order within each list.
  for (const auto& f : s.startFiles) (f.ran ? ran : skipped).push_back(f.file);
  EXPECT_EQ(ran, (std::vector<std::string>{"branding/branding", "script/Constants", "script/Text",
                                           "script/Main", "engine/json"}));
  EXPECT_EQ(skipped, std::vector<std::string>{"Personal"});

  EXPECT_EQ(s.gameId, "MivellaWrennasHearthHaven");
  EXPECT_EQ(s.build.splashDisplayTime, 2000);
  EXPECT_EQ(s.build.splashFadeTime, 1000);
  EXPECT_EQ(s.units.width, 2048);
  EXPECT_EQ(s.units.height, 1536);
  EXPECT_EQ(s.playerDataVersion, "1.5");
  EXPECT_EQ(s.firstScene, "splash");
  // Only the last two parts of the path are checked, as the part before them depends on the
  // machine.
  EXPECT_EQ(s.saveFolder.filename(), "MivellaWrennasHearthHaven");
  EXPECT_EQ(s.saveFolder.parent_path().filename(), "Kestrune");
  // startUp also hands the folder to the script state, so scripts and engine agree on it.
  EXPECT_EQ(mivella::script::saveFolder(state()), s.saveFolder);
  // The start-up files ran in this state: texts, the print helpers, the JSON module.
  EXPECT_TRUE(
      truth("texts.GAME_TITLE ~= nil and type(pr) == 'function' and type(json.encode) == 'function'"));
  EXPECT_EQ(s.windowTitle, str("texts.GAME_TITLE"));
}

// The shipped file must be byte for byte what the serialiser writes for the table it returns, so a
// change by hand has to keep that exact layout.
TEST_F(StartupTest, TheConfigurationFileHasTheReturnForm) {
  if (!truth("type(serializeTableReturnStyle) == 'function'"))
    GTEST_SKIP() << "no serialiser in this build yet";
  // Binary mode keeps line ends as they are, which a byte comparison needs.
  std::ifstream in(fs::path(MIVELLA_SOURCE_DATA_DIR) / "script/Application.lua", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  run("application = dofile('script/Application')");
  EXPECT_EQ(str("serializeTableReturnStyle(application)"), text);
}

// Builds a small configuration with the given start-up files. `after` adds entries behind
// GameWindow; when it is empty the list ends in a comma, which Lua accepts. A unitWidth of 0
// leaves the width to be worked out from the aspect ratio.
std::string configuration(const std::string& files, const std::string& after = "") {
  return "return { { name = 'Log' }, { name = 'ScriptRunner', files = {" + files + "} }, " +
         "{ name = 'GameWindow', width = 2560, height = 1080, unitHeight = 1536, unitWidth = 0, " +
         "minAspectRatio = 1.3333333333333, maxAspectRatio = 1.8298848809315 }, " + after + "}";
}

TEST_F(StartupTest, StartUpFilesRunInOrderAndOptionalOnesMayBeMissing) {
  useRoot(
      {{"script/Application.lua", configuration("{ file = 'branding/branding', optional = true }, "
                                                "{ file = 'Personal', optional = true }, "
                                                "{ file = 'script/Constants' }, { file = 'script/Main' }")},
       {"branding/branding.lua", "order = 'branding' BUILD_IDENTIFIER = 'nightly'"},
       {"script/Constants.lua", "order = order .. ' constants'"}});
  engine::Startup s = engine::startUp(state());
  // Constants appends to `order`, which would be an error on nil, so this text also proves that
  // branding ran first.
  EXPECT_EQ(str("order"), "branding constants");
  ASSERT_EQ(s.startFiles.size(), 4u);
  EXPECT_FALSE(s.startFiles[1].ran);
  EXPECT_TRUE(s.startFiles[3].ran);
  // The window is set up after the start-up files and sees the build settings.
  EXPECT_EQ(s.windowTitle, "[GAME_TITLE] - nightly");
  // 2560 / 1080 is about 2.37, above the limit of about 1.83; 1536 * 1.8298848809315 is about
  // 2810.7, rounded to 2811.
  EXPECT_EQ(s.units.width, 2811);  // 21:9 is held at the widest aspect ratio
}

TEST_F(StartupTest, AFaultStopsTheStartByName) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    const char* says;
    const char* order;  // the start-up files that ran before the start stopped
  };
  const std::string twoFiles = configuration("{ file = 'script/Constants' }, { file = 'script/Text' }");
  // Each case checks the message and how far the start got. The wrong kind of setting is found
  // only after its file has run, and the text '1000' is not taken as a number. The case without a
  // configuration writes no files, so its data folder does not even exist.
  const Case cases[] = {
      {"a missing required file",
       {{"script/Application.lua", twoFiles}, {"script/Constants.lua", "order = 'constants'"}},
       "the start-up file 'script/Text' is missing; the configuration requires it",
       "constants"},
      {"a start-up file that fails",
       {{"script/Application.lua", twoFiles}, {"script/Constants.lua", "order = 'constants' error('no')"}},
       "the start-up file 'script/Constants' failed",
       "constants"},
      {"an unknown component",
       {{"script/Application.lua", "return { { name = 'Log' }, { name = 'Telemetry' } }"}},
       "unknown component 'Telemetry'",
       ""},
      {"no configuration", {}, "script/Application", ""},
      {"a build setting of the wrong kind",
       {{"script/Application.lua", configuration("{ file = 'branding/branding', optional = true }")},
        {"branding/branding.lua", "order = 'branding' SPLASH_FADE_TIME = '1000'"}},
       "SPLASH_FADE_TIME must be a number",
       "branding"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useRoot(c.files);
    std::string message = startError();
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    // Where the start stops before any start-up file, `order` was never set and reads as an empty
    // text.
    EXPECT_EQ(state().global("order").toString(), c.order);
  }
}

// The two folders may not lie within one another, in either direction: the first two settings put
// the saves in the data folder, the third names the folder that holds the data folder.
TEST_F(StartupTest, TheSaveFolderStaysApartFromTheDataFolder) {
  struct Case {
    std::string setting;
    const char* says;  // empty: the start goes through
  };
  // Must match the name useRoot builds, so that "<temp>/" plus this name is root_ itself.
  const std::string rootName = "mivella-startup-" + std::to_string(::getpid());
  const Case cases[] = {
      {"<app dir>/data/saves", "lies inside the data folder"},
      {"<app dir>/data", "lies inside the data folder"},
      {"<temp>/" + rootName, "the data folder"},
      {"<app dir>/saves", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    useRoot({{"data/script/Application.lua",
              configuration("{ file = 'branding/branding' }", "{ name = 'PlayerManager', version = '1' }")},
             {"data/branding/branding.lua", "saveDataAppend = '" + c.setting + "'"}});
    auto options = defaultOptions();
    // useRoot has restarted on root_, but here the configuration lies one level down, so the state
    // is restarted on the data folder proper. "<app dir>" then stands for root_, the data folder's
    // parent.
    options.script.dataRoot = root_ / "data";
    restart(options);
    if (*c.says) {
      std::string message = startError();
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
      // The setting is refused before any folder is created.
      EXPECT_FALSE(fs::exists(root_ / "data" / "saves"));
    } else {
      engine::Startup s = engine::startUp(state());
      EXPECT_EQ(s.saveFolder, root_ / "saves");
      EXPECT_TRUE(s.saving);
      EXPECT_TRUE(fs::exists(root_ / "saves" / ".instance.lock"));
      // A second instance on the same folder starts with saving off, and says so.
      pid_t pid = ::fork();
      // The parent's Startup is still alive here, so its hold on the folder lasts while the child
      // starts. The child reports through its exit code and leaves with _exit, which skips the
      // fixture's clean-up; a normal return would delete the shared folder and carry on with the
      // remaining tests in a second process.
      if (pid == 0) {
        restart(options);
        engine::Startup second = engine::startUp(state());
        ::_exit(!second.saving && printed().find("saving off") != std::string::npos ? 0 : 1);
      }
      int status = 0;
      ::waitpid(pid, &status, 0);
      // The exit code has a meaning only after a normal exit, so that is asked first; a child
      // killed by a signal fails the test too.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
  }
}

TEST(UnitSpace, HeightIsFixedAndWidthFollowsTheClampedAspectRatio) {
  engine::WindowSettings w;
  struct Case {
    double width, height, unitWidth;
  };
  // Width is 1536 times the ratio, rounded: 1920 / 1080 gives 2730.67 and so 2731. 1280 / 1024 is
  // 1.25, raised to 4:3, which gives 2048.
  const Case cases[] = {
      {1024, 768, 2048},   // 4:3
      {1920, 1080, 2731},  // 16:9
      {2560, 1080, 2811},  // 21:9, held at the widest ratio
      {1280, 1024, 2048},  // 5:4, held at the narrowest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    engine::UnitSpace u = engine::unitSpace(w, c.width, c.height);
    EXPECT_EQ(u.width, c.unitWidth);
    EXPECT_EQ(u.height, 1536);
  }
  // A unit width other than 0 wins over the aspect ratio.
  w.unitWidth = 2000;
  EXPECT_EQ(engine::unitSpace(w, 2560, 1080).width, 2000);
  EXPECT_THROW(engine::unitSpace(w, 0, 768), engine::StartupError);
  w.unitWidth = 0;
  // A minimum of 2 lies above the default maximum, so no ratio could satisfy both.
  w.minAspectRatio = 2;
  EXPECT_THROW(engine::unitSpace(w, 1024, 768), engine::StartupError);
}

TEST(SaveLocation, HooksAreReplacedAndNothingLeadsOutOfTheFolder) {
  engine::SaveLocationHooks hooks;
  hooks.localAppData = "/home/u/.local/share";
  hooks.sharedAppData = "/usr/local/share";
  hooks.temp = "/tmp";
  hooks.appDir = "/opt/game";
  hooks.desktop = "/home/u/Desktop";
  hooks.gameName = "MivellaWrennasHearthHaven";
  hooks.language = "fr";
  struct Case {
    const char* setting;
    bool localOnly;
    const char* folder;
  };
  // The second value chooses between the local and the shared data folder as the base, while
  // "<temp>" in front replaces that base. A slash at the end is dropped.
  const Case good[] = {
      {"<studio>/<game name>", true, "/home/u/.local/share/Kestrune/MivellaWrennasHearthHaven"},
      {"<studio>/<game name>", false, "/usr/local/share/Kestrune/MivellaWrennasHearthHaven"},
      {"<temp>/<studio>", true, "/tmp/Kestrune"},
      {"<studio>/<game name> <language>/", true,
       "/home/u/.local/share/Kestrune/MivellaWrennasHearthHaven fr"},
  };
  for (const auto& c : good) {
    SCOPED_TRACE(c.setting);
    EXPECT_EQ(engine::resolveSaveFolder(c.setting, c.localOnly, hooks), fs::path(c.folder));
  }
  // Refused are steps upwards, absolute paths, empty parts, a base folder that is not in front or
  // stands alone, unknown or unclosed names, an empty setting and backslashes.
  const char* refused[] = {"../<studio>",      "/etc/<studio>",   "<studio>//x",         "<studio>/..",
                           "a/<temp>",         "<studio>/<nope>", "<studio>/<game name", "",
                           "<local app data>", "a\\..\\b"};
  for (const char* setting : refused) {
    SCOPED_TRACE(setting);
    EXPECT_THROW(engine::resolveSaveFolder(setting, true, hooks), engine::StartupError);
  }
  // A substituted name is one folder name, whatever it holds.
  for (const char* name : {"../../etc", "a/b", "..", ""}) {
    SCOPED_TRACE(name);
    hooks.gameName = name;
    // This setting was accepted above, so the refusal comes from the name alone. Such a name is
    // turned down, not trimmed into shape.
    EXPECT_THROW(engine::resolveSaveFolder("<studio>/<game name>", true, hooks), engine::StartupError);
  }
}

TEST_F(ScriptTest, JsonReadsAndWritesAndRefusesWhatHasNoJsonForm) {
  load("engine/json");
  // Keys come out sorted, which makes the text comparable. An empty table could be a list or an
  // object and is written as a list.
  EXPECT_EQ(str("json.encode({ b = { 1, 2.5, 'x\"y' }, a = true, c = {} })"),
            R"({"a":true,"b":[1,2.5,"x\"y"],"c":[]})");
  run(R"(t = json.decode[[{"list": [1, {"k": null, "z": "\u00e9"}], "n": -3e2}]])");
  EXPECT_EQ(num("t.n"), -300);
  EXPECT_EQ(str("t.list[2].z"), "\xc3\xa9");
  // A null leaves its key unset, but the list around it keeps both entries.
  EXPECT_TRUE(truth("t.list[2].k == nil and #t.list == 2"));
  EXPECT_EQ(num("json.decode('12')"), 12);
  // In order: text that breaks off, nesting too deep, a table that holds itself, a key that is
  // neither text nor number, a mix of list and named keys, not-a-number, a function, and a byte
  // that UTF-8 never uses.
  const char* refused[] = {
      "json.decode('{\"a\": ')",
      "json.decode(string.rep('[', 5000) .. string.rep(']', 5000))",
      "local t = {} t.self = t json.encode(t)",
      "json.encode({ [true] = 1 })",
      "json.encode({ 1, 2, x = 3, [4] = 4 })",
      "json.encode(0/0)",
      "json.encode(print)",
      "json.encode('\\255')",
  };
  for (const char* code : refused) {
    SCOPED_TRACE(code);
    error(code);
  }
}

}  // namespace

namespace {

TEST(StartCommand, PrintsTheComponentsTheFilesAndTheFirstScene) {
  for (const char* lang : {"en", "fr"}) {
    SCOPED_TRACE(lang);
    // Error output is joined to normal output, so a failing start shows its reason in the test's
    // message.
    std::string command = std::string(MIVELLA_BINARY) + " --lang " + lang + " start 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // The output is read to its end before pclose, which waits for the program and returns its
    // status.
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0) << out;
    // The same English lines are expected under both languages. The line ends after two of the
    // lists make sure that no further file follows.
    for (const char* line :
         {"components set up (23):", "  23 iCloud",
          "start-up files run: branding/branding, script/Constants, script/Text, script/Main, "
          "engine/json\n",
          "start-up files skipped (optional, not found): Personal\n", "first scene: splash"})
      EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  }
}

}  // namespace
