/*
 * Checks how scripts are found, loaded and reported. A fixture writes a small data tree with a
 * French language folder into a temporary directory, points the script state at it and starts that
 * state afresh, so the cases work on files whose content is known here. Lookup order, missing
 * files, broken files and a module installed from C++ are then checked through `dofile`. The last
 * test uses no fixture: it runs the real program on a failing script and checks its exit status
 * and output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "script/NativeModule.h"
#include "support/ScriptTest.h"

namespace fs = std::filesystem;

namespace {

// Shared by the whole process, because the installer is a plain function with no object to count
// in; a test that reads it must set it to zero first.
int nativeRuns = 0;
void installCounter(mivella::script::State& state) {
  ++nativeRuns;
  state.run(R"(
    Counter = deriveScriptClass("Counter", "ScriptObject")
    function Counter:value() return 11 end
  )",
            "=native");
}
MIVELLA_NATIVE_MODULE("test/Counter", installCounter);

// A data folder of its own, so loader cases do not depend on the game's data.
class LoaderTest : public mivella::test::ScriptTest {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder, and
    // the removal below clears what an earlier run with the same id may have left.
    root_ = fs::temp_directory_path() / ("mivella-loader-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    write("script/Both.lua", "where = 'root'");
    write("fr.lproj/script/Both.lua", "where = 'french'");
    write("script/RootOnly.lua", "where = 'root only'");
    write("script/Returns.lua", "return { answer = 42 }");
    write("script/Syntax.lua", "x = 1\nlocal = = 2\n");
    write("script/Runtime.lua", "x = 1\n\nlocal y = nil + 1\n");
    write("script/Orphan.lua", "deriveScriptClass('Orphan', 'NoSuchBase')\n");
    // The length 5 is given because the last byte is zero; a string built from the literal alone
    // would stop before it.
    write("script/Bytecode.lua", std::string("\x1bLJ\x02\x00", 5));
    auto options = defaultOptions("fr");
    options.script.dataRoot = root_;
    restart(options);
  }
  void TearDown() override { fs::remove_all(root_); }
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary) << text;
  }
  fs::path root_;
};

}  // namespace

TEST_F(LoaderTest, LanguageFolderFirstThenRoot) {
  run("dofile('script/Both')");
  EXPECT_EQ(str("where"), "french");
  run("dofile('script/RootOnly')");
  EXPECT_EQ(str("where"), "root only");
  EXPECT_EQ(num("dofile('script/Returns').answer"), 42);
  EXPECT_EQ(num("dofile('script/Returns.lua').answer"), 42);
}

TEST_F(LoaderTest, OptionalAndMandatoryMissingFiles) {
  EXPECT_TRUE(
      truth("select('#', dofile('script/Missing', false)) == 0 or dofile('script/Missing', false) == nil"));
  // With no second argument the file is mandatory, and the error must list both places tried, the
  // language folder's and the root's.
  std::string message = error("dofile('script/Missing')");
  EXPECT_NE(message.find("Module 'script/Missing' not found"), std::string::npos) << message;
  EXPECT_NE(message.find((root_ / "fr.lproj/script/Missing.lua").string()), std::string::npos) << message;
  EXPECT_NE(message.find((root_ / "script/Missing.lua").string()), std::string::npos) << message;
}

TEST_F(LoaderTest, BadFilesGiveOneClearMessage) {
  struct Case {
    const char* module;
    std::string mustContain;
  } cases[] = {
      {"script/Syntax", "script/Syntax.lua:2:"},
      {"script/Runtime", "script/Runtime.lua:3:"},
      {"script/Orphan", "Could not find the 'super' table: NoSuchBase (base: Orphan)"},
      {"script/Bytecode", "precompiled chunks are not accepted"},
      {"../outside", "Invalid module name '../outside'"},
      {"/etc/passwd", "Invalid module name"},
      {"script/../script/Both", "Invalid module name"},
  };
  // The Lua errors must carry file and line, and a name with `..` in it or a leading slash must be
  // refused as a name, not reported as a missing file.
  for (const auto& c : cases) {
    std::string message = error(std::string("dofile('") + c.module + "')");
    EXPECT_NE(message.find(c.mustContain), std::string::npos) << c.module << " -> " << message;
  }
  // Nothing else broke: the state still loads and runs.
  run("dofile('script/Both')");
  EXPECT_EQ(str("where"), "french");
}

TEST_F(LoaderTest, NativeModuleRunTwiceKeepsItsClass) {
  nativeRuns = 0;
  // The object is made before the module runs again, so the checks below can tell whether the
  // second run replaced its class.
  run("dofile('test/Counter') obj = Counter.new() firstClass = Counter");
  run("dofile('test/Counter')");
  // Two runs mean `dofile` does not remember a native module; the class must therefore survive the
  // second `deriveScriptClass` as the same table.
  EXPECT_EQ(nativeRuns, 2);
  EXPECT_TRUE(truth("Counter == firstClass"));
  EXPECT_EQ(num("obj:value()"), 11);
}

TEST(CommandLine, ScriptErrorsExitWithFileAndLine) {
  auto file = fs::temp_directory_path() / ("mivella-cli-error-" + std::to_string(::getpid()) + ".lua");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // program starts.
  std::ofstream(file) << "print('before')\nerror('went wrong')\n";
  // Error output is merged into the pipe, since the checks look for both the printed text and the
  // error in one string.
  std::string command = std::string(MIVELLA_BINARY) + " script " + file.string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  // `pclose` gives a wait status, not an exit code, hence `WEXITSTATUS` below.
  int status = pclose(pipe);
  fs::remove(file);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(out.find("before"), std::string::npos);
  EXPECT_NE(out.find(file.string() + ":2: went wrong"), std::string::npos) << out;
}
