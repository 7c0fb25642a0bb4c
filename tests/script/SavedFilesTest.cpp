// The saved-data folder under hostile conditions: links, FIFOs, concurrent writers, killed
// saves, long names and a second running instance.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "script/Files.h"
#include "support/ScriptTest.h"

namespace {

namespace fs = std::filesystem;
using mivella::test::ScriptTest;

// A file that cannot be opened gives an empty string, so a missing file and an empty one look the
// same to the callers.
std::string fileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SavedFilesTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    // `mkdtemp` replaces the six X in place, so it needs a writable string, and it creates the
    // folder under a name not in use.
    std::string pattern = (fs::temp_directory_path() / "mivella-saved-XXXXXX").string();
    base_ = mkdtemp(pattern.data());
    folder_ = base_ / "save";
    // Lies beside the save folder, not in it, so anything that appears here was written through a
    // link.
    outside_ = base_ / "outside";
    fs::create_directories(folder_);
    fs::create_directories(outside_);
    mivella::script::setSaveFolder(state(), folder_);
  }
  void TearDown() override { fs::remove_all(base_); }
  fs::path base_, folder_, outside_;
};

TEST_F(SavedFilesTest, LinksInTheSaveFolderLeadNowhere) {
  std::ofstream(outside_ / "secret") << "password = \"hunter2\"";
  fs::create_directory_symlink(outside_, folder_ / "dirlink");
  fs::create_symlink(outside_ / "secret", folder_ / "filelink");
  // The target does not exist; a save that followed this link would create `outside/new`.
  fs::create_symlink(outside_ / "new", folder_ / "dangling");
  // Opening a FIFO for reading normally waits for a writer, so a reader that does not check the
  // file type would hang here.
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0644), 0);

  // Each of these once wrote outside the save folder, read a file there, or hung.
  for (const char* code :
       {"saveStringToFile('x', 'dirlink/f')", "saveStringToFile('x', 'filelink')",
        "saveStringToFile('x', 'dangling')", "select(2, KQ.create_file_path('dirlink/sub/f'))",
        "select(2, serializeTable('t', { 1 }, 'dirlink/t.dat'))"})
    EXPECT_FALSE(str("tostring((" + std::string(code) + "))") == "nil") << code;
  // These are the files and the folder that the attempts above would have made by going through
  // `dirlink` or `dangling`.
  EXPECT_FALSE(fs::exists(outside_ / "f"));
  EXPECT_FALSE(fs::exists(outside_ / "sub"));
  EXPECT_FALSE(fs::exists(outside_ / "new"));
  EXPECT_FALSE(fs::exists(outside_ / "t.dat"));
  EXPECT_EQ(fileText(outside_ / "secret"), "password = \"hunter2\"");

  for (const char* name : {"filelink", "dirlink/secret", "fifo"}) {
    // A refused read gives nil and the reason as a second value, and both are kept for the checks.
    run(std::string("v, why = KQ.readSavedData('") + name + "', 'password')");
    EXPECT_TRUE(truth("v == nil")) << name;
    std::string why = str("why");
    // The reason may name the file but must not quote its content.
    EXPECT_EQ(why.find("hunter2"), std::string::npos) << why;
    // The first seven characters are enough: `dirlink/secret` shortens to `dirlink`, so a message
    // that names only the link passes too, and `fifo` is shorter and stays whole.
    EXPECT_NE(why.find(std::string(name).substr(0, 7)), std::string::npos) << why;
  }
}

TEST_F(SavedFilesTest, BackupsNeverTruncateTheLiveFile) {
  // A .bak that is a hard link of the live file, as a concurrent writer leaves it for a moment:
  // replacing the backup must not open that name for writing.
  std::ofstream(folder_ / "f.dat") << "live";
  ASSERT_EQ(::link((folder_ / "f.dat").c_str(), (folder_ / "f.dat.bak").c_str()), 0);
  // `saveStringToFile` gives nil when the save worked and a reason when it did not, so the text
  // "nil" means success here and below.
  EXPECT_EQ(str("tostring((saveStringToFile('new', 'f.dat')))"), "nil");
  EXPECT_EQ(fileText(folder_ / "f.dat"), "new");
  // Both names began as one file. Had the backup been opened for writing, the live content would
  // have been cut under both; instead the old text is kept here and the new text is under the live
  // name.
  EXPECT_EQ(fileText(folder_ / "f.dat.bak"), "live");

  // Several processes saving the same file: every version read is whole.
  std::string big(100000, 'a');
  std::vector<pid_t> children;
  for (int p = 0; p < 4; ++p) {
    pid_t pid = ::fork();
    if (pid == 0) {
      // Each writer has its own letter, from `a` to `d`, repeated 100000 times.
      std::string text(100000, static_cast<char>('a' + p));
      for (int i = 0; i < 30; ++i) mivella::script::saveFile(state(), "f.dat", text);
      ::_exit(0);
    }
    children.push_back(pid);
  }
  int torn = 0;
  for (int i = 0; i < 200; ++i) {
    for (const char* name : {"f.dat", "f.dat.bak"}) {
      std::string t = fileText(folder_ / name);
      // A whole version is either 100000 bytes long or one of the two short texts from before the
      // writers started. An empty read counts as torn, so the live file and its backup must not be
      // missing for a moment either.
      if (t.size() != 100000 && t != "new" && t != "live") ++torn;
    }
  }
  for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(fileText(folder_ / "f.dat").size(), 100000u);
}

TEST_F(SavedFilesTest, OpeningTheFolderCleansUpAndTakesTheInstanceLock) {
  // This name and the one in `sub` end in `.tmp-` and six characters and are removed, which makes
  // the two in `staleRemoved`. `.keep.tmp-short` has only five characters there and must stay.
  std::ofstream(folder_ / ".f.dat.tmp-Ab12Cd") << "half";
  fs::create_directories(folder_ / "sub");
  std::ofstream(folder_ / "sub" / ".g.tmp-zzzzzz") << "half";
  std::ofstream(folder_ / ".keep.tmp-short") << "not ours";
  std::ofstream(folder_ / "keep.dat") << "data";
  auto first = mivella::script::openSaveFolder(state(), folder_);
  EXPECT_TRUE(first.saving);
  EXPECT_EQ(first.staleRemoved, 2);
  EXPECT_FALSE(fs::exists(folder_ / ".f.dat.tmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(folder_ / "sub" / ".g.tmp-zzzzzz"));
  EXPECT_TRUE(fs::exists(folder_ / ".keep.tmp-short"));
  EXPECT_TRUE(fs::exists(folder_ / "keep.dat"));

  // A second instance on the same folder says so and saves nothing.
  pid_t pid = ::fork();
  if (pid == 0) {
    auto options = defaultOptions();
    // The child replaces the state it inherited with one of its own, so it opens the folder as a
    // second instance while the parent still holds the lock.
    restart(options);
    auto second = mivella::script::openSaveFolder(state(), folder_);
    // `saveFile` gives a value when it refuses, so `has_value()` means that nothing was saved.
    bool refused = !second.saving && second.message.find("Another instance") != std::string::npos &&
                   mivella::script::saveFile(state(), "other.dat", "x").has_value() &&
                   !fs::exists(folder_ / "other.dat");
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The first instance can still save after the second was turned away.
  EXPECT_EQ(str("tostring((saveStringToFile('mine', 'mine.dat')))"), "nil");

  // The lock goes with the state that holds it.
  restart(defaultOptions());
  EXPECT_TRUE(mivella::script::openSaveFolder(state(), folder_).saving);
}

// A folder or lock that cannot be used stops nothing: saving is off, and the message names the
// file that is wrong.
TEST_F(SavedFilesTest, AnUnusableFolderOrLockTurnsSavingOffNamingTheFile) {
  std::ofstream(folder_ / "plain") << "a file where a folder should be";
  // The lock's name is taken by a folder here, and by a link to an ordinary file in the next case;
  // neither may be used as the lock.
  fs::create_directories(folder_ / "lockIsFolder" / ".instance.lock");
  fs::create_directories(folder_ / "lockIsLink");
  fs::create_symlink(folder_ / "plain", folder_ / "lockIsLink" / ".instance.lock");
  struct Case {
    fs::path folder;
    std::string says;
  };
  const Case cases[] = {
      {folder_ / "plain" / "saves",
       "The save folder " + (folder_ / "plain" / "saves").string() + " cannot be created"},
      {folder_ / "lockIsFolder", (folder_ / "lockIsFolder" / ".instance.lock").string() +
                                     " cannot be used (it is a folder, not a plain file)"},
      {folder_ / "lockIsLink", (folder_ / "lockIsLink" / ".instance.lock").string() +
                                   " cannot be used (it is a link, not a plain file)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    // A new state for each case, so no folder or lock from the one before has a part in the
    // result.
    restart(defaultOptions());
    auto status = mivella::script::openSaveFolder(state(), c.folder);
    EXPECT_FALSE(status.saving);
    EXPECT_NE(status.message.find(c.says), std::string::npos) << status.message;
    EXPECT_NE(status.message.find("saving off"), std::string::npos) << status.message;
    EXPECT_TRUE(mivella::script::saveFile(state(), "x.dat", "x").has_value());
  }
  // The file behind the lock link, which is also the one standing where a folder was wanted, keeps
  // its content.
  EXPECT_EQ(fileText(folder_ / "plain"), "a file where a folder should be");
}

TEST_F(SavedFilesTest, NameLengthLeavesRoomForTheTemporary) {
  std::string longest(mivella::script::kMaxSaveNameBytes, 'n');
  run("longest = '" + longest + "'");
  EXPECT_EQ(str("tostring((saveStringToFile('x', longest)))"), "nil");
  EXPECT_EQ(fileText(folder_ / longest), "x");
  // A temporary is named with a dot, the file's name, `.tmp-` and six characters, 12 bytes more
  // than the name itself. 243 + 12 = 255, the usual limit for one file name; a name of 255 bytes
  // would fit alone but leave no room for its temporary, so it is refused like one of 244.
  for (int extra : {1, 12}) {
    std::string why =
        str("tostring((saveStringToFile('x', longest .. string.rep('n', " + std::to_string(extra) + "))))");
    EXPECT_NE(why.find("at most 243 bytes"), std::string::npos) << why;
  }
}

TEST_F(SavedFilesTest, WhatCannotBeReadBackIsNotSaved) {
  // Too large, too deep: refused at save time, with the reason, and the old file stays.
  std::ofstream(folder_ / "t.dat") << "t = t or {}\n";
  // Puts 40 tables below `deep`, well past the limit of 32.
  run("deep = {} local t = deep for i = 1, 40 do t.x = {} t = t.x end");
  for (const char* code :
       {"saveStringToFile(string.rep('x', 4 * 1024 * 1024 + 1), 't.dat')",
        "select(2, serializeTable('t', { s = string.rep('x', 4 * 1024 * 1024) }, 't.dat'))",
        "select(2, pcall(serializeTable, 't', deep, 't.dat'))",
        "select(2, pcall(serializeTable, 't', { deep }, 't.dat', 1))"}) {
    // The first text is one byte over 4 MiB. In the second the string alone is 4 MiB, and the name
    // and quotes around it take the text over. The last two are too deep, in path form and in
    // compact form.
    std::string why = str("tostring((" + std::string(code) + "))");
    EXPECT_TRUE(why.find("bytes") != std::string::npos || why.find("deeper than 32") != std::string::npos)
        << code << ": " << why;
  }
  EXPECT_EQ(fileText(folder_ / "t.dat"), "t = t or {}\n");
  // Up to the limit, what is saved reads back.
  run("ok = {} local t = ok for i = 1, 31 do t.x = {} t = t.x end t.v = 1");
  // The first result of `serializeTable` is the text and the second the reason for a failed save,
  // so nil means saved. `ok` and the 31 tables below it make 32 levels, the most that is accepted.
  EXPECT_EQ(str("tostring((select(2, serializeTable('t', ok, 'ok.dat'))))"), "nil");
  EXPECT_TRUE(truth("KQ.readSavedData('ok.dat', 't') ~= nil"));
}

}  // namespace
