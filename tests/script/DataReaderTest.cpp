/*
 * Checks that saved tables survive a round trip through text, that the reader accepts data and
 * nothing else, and that files stay inside the save folder. Reader tests pass text to read, which
 * leaves the value in a Lua global for later checks and returns the error text. File tests go
 * through the script functions and look at the results on disk. A new temporary save folder for
 * each test keeps files from one test out of the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "script/DataReader.h"
#include "script/Files.h"
#include "support/ScriptTest.h"

using mivella::script::readSerialisedData;
using mivella::test::ScriptTest;

namespace fs = std::filesystem;

// Adds a private save folder to the script state. An empty string from read means success, and the
// value is then in the global of the same name; after a failure that global is set to an empty
// value, so no earlier result remains.
class DataReaderTest : public ScriptTest {
 protected:
  // The base SetUp comes first because the script state is needed to set the folder. mkdtemp
  // replaces the six X characters in the buffer it is given, so the pattern has to be a writable
  // string.
  void SetUp() override {
    ScriptTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "mivella-save-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    mivella::script::setSaveFolder(state(), folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Reads text as the saved data of `root` into the global `read`; answers the error, if any.
  std::string read(const std::string& text, const std::string& root = "t",
                   const mivella::script::ReadLimits& limits = {}) {
    // Success is judged by whether a value came back, not by the error text.
    std::string error;
    auto value = readSerialisedData(state(), text, root, &error, limits);
    state().setGlobal("read", value ? *value : mivella::script::Value());
    return value ? std::string() : error;
  }

  // Reads in binary mode so that bytes compare exactly. A file that cannot be opened gives empty
  // text.
  std::string fileText(const std::string& name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path folder_;
};

// Writes a table, reads it back and writes it again; equal texts show that nothing was lost. The
// extra checks cover identity and special numbers: a table stored under several keys must come
// back as one table, a table that contains itself must still do so, and NaN is recognised by being
// unequal to itself.
TEST_F(DataReaderTest, RoundTripThroughTheSerialiser) {
  struct Case {
    const char* build;  // sets t
    int compactLevel;
    const char* check;  // about `read`, beyond giving back the same text
  } cases[] = {
      {"t = { { meters = 1200, name = 'A \"q\" \\\\ ]] \\r\\0\\n', score = 950 }, { name = '', score = "
       "-3.25e-7 } }",
       -1, "read[1].name == 'A \"q\" \\\\ ]] \\r\\0\\n' and read[2].score == -3.25e-7"},
      {"t = { ['end'] = 1, ['a b'] = { [true] = false, [1.5] = 'x' }, [-2] = {}, e = {} }", -1,
       "read['a b'][1.5] == 'x' and read[-2] ~= read.e"},
      {"t = { { 1, 2, { k = 'v' } }, p = { x = 1081, y = 927 }, l = { 'a\\nb' }, t = { t = 1 } }", 2,
       "read[1][3].k == 'v' and read.p.y == 927 and read.t.t == 1"},
      {"t = { inf = 1/0, ninf = -1/0, nan = 0/0, tiny = 5e-324, big = 1.7976931348623e308 }", -1,
       "read.inf == math.huge and read.ninf == -math.huge and read.nan ~= read.nan and read.tiny == 5e-324 "
       "and "
       "read.big == 1.7976931348623e308"},
      {"s = { q = 1 } t = { a = s, a1 = s, a2 = { s } }", 2, "read.a1 == read.a and read.a2[1] == read.a"},
      {"t = {} t.self = t", -1, "read.self == read"},
      {"t = { 5 }", 0, "read[1] == 5"},
  };
  for (const auto& c : cases) {
    run(c.build);
    std::string text = str("serializeTable('t', t, nil, " + std::to_string(c.compactLevel) + ")");
    EXPECT_EQ(read(text), "") << c.build << "\n" << text;
    EXPECT_EQ(str("serializeTable('t', read, nil, " + std::to_string(c.compactLevel) + ")"), text) << c.build;
    EXPECT_TRUE(truth(c.check)) << c.build << "\n" << text;
  }
}

TEST_F(DataReaderTest, RefusesAnythingButData) {
  struct Case {
    const char* text;
    const char* error;  // contained in the message
  } cases[] = {
      {"t = t or {}\nt.x = print('hi')\n", "line 2: calls or reads 'print'"},
      {"t = t or {}\nprint('hi')\n", "line 2: calls a function"},
      {"t = t or {}\nos.exit()\n", "line 2: calls a function"},
      {"t = t or {}\nt.x = t.f()\n", "line 2: calls a function"},
      {"t = t or {}\nt.x = { os.exit() }\n", "line 2: calls or reads 'os'"},
      {"t = t or {}\n\nother = 1\n", "line 3: assigns to 'other'; only 't' may be assigned"},
      {"t = t or {}\nt.x = other\n", "line 2: reads 'other'"},
      {"t = other or {}\n", "line 1: reads 'other'"},
      {"\x1bLJ\x02\x01", "precompiled chunks are not accepted"},
      {"local t = {}\n", "line 1: 'local' is not accepted"},
      {"t = t or {}\nt.a = 1 t.b = 2\n", "line 2: expected the end of the line"},
      {"t = t or {}\nt.a.b = 1\n", "line 2: 't.a' is not a table"},
      {"t.a = 1\n", "line 1: 't' is not a table"},
      {"t = t or {}\nt.a = t.b or {}\n", "line 2: 't.b or {}' must name the line's own path"},
      {"t = t or {}\nt.a = t.b\n", "line 2: 't.b' names no table"},
      {"t = t or {}\nt.a = 1 + 2\n", "line 2: unexpected character '+'"},
      {"t = t or {}\nt.a = 2/0\n", "line 2: expressions are not accepted"},
      {"t = t or {}\nt.a = \"open\n", "line 2: unfinished text"},
      {"t = t or {}\nt.a = {\n1,\n", "line 2: unfinished table text"},
      {"t = t or {}\n-- a note\n", "line 2: expected an assignment to 't'"},
      {"t = t or {}\nt.a = nil\n", "line 2: 'nil' is not accepted"},
      {"t = t or {}\nt.a = function() end\n", "line 2: 'function' is not accepted"},
      {"t = t or {}\nt[0/0] = 1\n", "line 2: a table key may not be NaN"},
      {"t = t or {}\nt.a = 'single'\n", "line 2: unexpected character '''"},
  };
  for (const auto& c : cases) {
    std::string error = read(c.text);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n -> " << error;
  }
  // The texts were parsed and not run as Lua: the assignment to other has left no global behind.
  EXPECT_TRUE(truth("print ~= nil and other == nil"));
}

TEST_F(DataReaderTest, Limits) {
  mivella::script::ReadLimits limits;
  // The outermost table counts as level 1, so three nested braces pass and four fail.
  limits.maxDepth = 3;
  EXPECT_EQ(read("t = { { { 1 } } }", "t", limits), "");
  EXPECT_NE(read("t = { { { { 1 } } } }", "t", limits).find("line 1: tables nested deeper than 3"),
            std::string::npos);
  EXPECT_NE(read("t = t or {}\nt.a = t.a or {}\nt.a.b = t.a.b or {}\nt.a.b.c = t.a.b.c or {}\n", "t", limits)
                .find("line 4: tables nested deeper than 3"),
            std::string::npos);
  limits.maxBytes = 64;
  // One byte over the limit is enough, even when the text is only spaces.
  EXPECT_NE(read(std::string(65, ' '), "t", limits).find("larger than 64 bytes"), std::string::npos);
  // The root has to be a plain name, so a dotted path is refused whatever the text says.
  EXPECT_NE(read("x = 1", "os.exit").find("is not a name"), std::string::npos);
}

TEST_F(DataReaderTest, MergesLikeTheRunningFileWould) {
  // Empty text is not an error; it succeeds and yields nil.
  EXPECT_EQ(read(""), "");
  EXPECT_TRUE(truth("read == nil"));
  // The second t.a = t.a or {} must keep the existing table, otherwise x would be lost before y is
  // added.
  EXPECT_EQ(read("t = t or {}\nt.a = t.a or {}\nt.a.x = 1\nt.a = t.a or {}\nt.a.y = 2\n"), "");
  EXPECT_TRUE(truth("read.a.x == 1 and read.a.y == 2"));
  // The root may be a plain value as well as a table.
  EXPECT_EQ(read("t = 5"), "");
  EXPECT_EQ(num("read"), 5);
  EXPECT_EQ(read("t = { [2] = \"a\", \"b\", n = 0x }"), "line 1: malformed number");
}

TEST_F(DataReaderTest, SavingStaysInTheSaveFolder) {
  // The scores folder does not exist yet, so saving has to create it.
  run("text, err = serializeTable('planeScores', { { score = 1 } }, 'scores/plane.dat')");
  EXPECT_TRUE(truth("err == nil"));
  EXPECT_EQ(fileText("scores/plane.dat"), str("text"));
  run("back, why = KQ.readSavedData('scores/plane.dat', 'planeScores')");
  EXPECT_TRUE(truth("back[1].score == 1 and why == nil")) << str("tostring(why)");

  // The previous version is kept beside the new one.
  run("assert(saveStringToFile('second', 'scores/plane.dat') == nil)");
  // The second save moves the first text to a .bak file beside the new one.
  EXPECT_EQ(fileText("scores/plane.dat"), "second");
  EXPECT_EQ(fileText("scores/plane.dat.bak"), str("text"));

  // Covers climbing out at the start and in the middle, an absolute path, an empty part, a dot
  // part and a backslash. The last name is unescaped twice, by C++ and then by Lua, and arrives
  // with a single backslash.
  for (const char* name :
       {"../escape.dat", "/tmp/abs.dat", "a/../../b.dat", "a//b.dat", "./a.dat", "a\\\\b"}) {
    std::string err = str(std::string("saveStringToFile('x', '") + name + "')");
    EXPECT_NE(err.find("Invalid file name"), std::string::npos) << name;
    EXPECT_TRUE(truth(std::string("KQ.create_file_path('") + name + "') == nil")) << name;
  }
  EXPECT_FALSE(fs::exists(folder_.parent_path() / "escape.dat"));
  // An empty or absent name means that no file is wanted, so these calls report no error.
  EXPECT_TRUE(truth(
      "saveStringToFile('x', '') == nil and saveStringToFile('x') == nil and saveStringToFile() == nil"));
  // The last part is taken as the file's name, so only deep/er is created as folders.
  EXPECT_TRUE(truth("KQ.create_file_path('deep/er/file.dat') == true"));
  EXPECT_TRUE(fs::is_directory(folder_ / "deep/er"));
  run("missing, whyMissing = KQ.readSavedData('none.dat', 'planeScores')");
  EXPECT_TRUE(truth("missing == nil and whyMissing:find('No such file') ~= nil"));
  // Saving does not look at the content, so this text reaches the disk; it is refused when read
  // back.
  run("assert(saveStringToFile('planeScores = os.exit()', 'evil.dat') == nil)");
  run("evil, whyEvil = KQ.readSavedData('evil.dat', 'planeScores')");
  // The whole message is compared here, which shows that the file name is put in front of the
  // reader's own error.
  EXPECT_EQ(str("whyEvil"), "evil.dat: line 1: calls or reads 'os', which saved data may not do");
}

TEST_F(DataReaderTest, FailedWritesAreReportedAndLeaveTheOldFile) {
  run("assert(saveStringToFile('old', 'keep.dat') == nil)");
  // A folder in the way of the file, and a file in the way of a folder.
  fs::create_directories(folder_ / "dir.dat");
  // The target is a folder, so the finished text cannot take its place.
  EXPECT_NE(str("saveStringToFile('new', 'dir.dat')"), "");
  // keep.dat is a file and cannot serve as a folder for inner.dat. The attempt must leave its
  // content alone.
  EXPECT_NE(str("saveStringToFile('new', 'keep.dat/inner.dat')"), "");
  EXPECT_EQ(fileText("keep.dat"), "old");
  // No temporary file is left behind.
  int entries = 0;
  // Adds 1 for a name that starts with a dot, the form a leftover temporary file would have.
  for (const auto& e : fs::directory_iterator(folder_)) entries += e.path().filename().string()[0] == '.';
  EXPECT_EQ(entries, 0);

  // A failure names the file as the script named it.
  fs::create_directories(folder_ / "ro");
  fs::permissions(folder_ / "ro", fs::perms::owner_read | fs::perms::owner_exec);
  // Root may write whatever the permission bits say, so the failure can only be expected for other
  // users.
  if (::geteuid() != 0) {
    EXPECT_NE(str("saveStringToFile('x', 'ro/inner/f')").find("ro/inner"), std::string::npos);
  }
  // Gives write permission back so that TearDown can remove the folder and its contents.
  fs::permissions(folder_ / "ro", fs::perms::owner_all);
}
