#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/player/PlayerData.h"
#include "script/Files.h"
#include "support/Scratch.h"
#include "support/ScriptTest.h"

namespace {

namespace fs = std::filesystem;
using mivella::engine::PlayerData;
using mivella::engine::ShiftOutcome;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

class PlayerDataTest : public mivella::test::ScriptTest {
 protected:
  void SetUp() override {
    folder_ = mivella::test::scratchPath("mivella-player-");
    fs::remove_all(folder_);
    fresh();
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A new state over the same saved-data folder, as the next start of the game.
  PlayerData& fresh() {
    restart(defaultOptions());
    mivella::script::setSaveFolder(state(), folder_);
    PlayerData& p = PlayerData::of(state());
    p.publish();
    return p;
  }
  fs::path file() const { return folder_ / PlayerData::kFileName; }

  fs::path folder_;
};

TEST_F(PlayerDataTest, WhatIsSavedReadsBackInTheNextStart) {
  PlayerData& p = PlayerData::of(state());
  p.addUpgrade("upgrade_fastShoes");
  p.setUpgradeSelection("sign", "blue");
  p.addLoveMoment(3);
  run(R"(
    player.difficultyFrac = 0.75
    player.skipAllStory = true
    player.properties.birdGone = -2
    player.properties.nested = { list = { 1, "two", true } }
    player.gameStats:incNrProductsBurned()
    player.gameStats:hiddenObjectFound("vase_room1_3_room1_3")
    player:foundMouse()
  )");
  p.recordShift(ShiftOutcome{1, 3, 540, 2});
  p.recordShift(ShiftOutcome{1, 3, 300, 1});  // a worse replay keeps the best of the slot

  PlayerData& q = fresh();
  EXPECT_DOUBLE_EQ(num("player.difficultyFrac"), 0.75);
  EXPECT_TRUE(truth("player.skipAllStory == true"));
  EXPECT_TRUE(truth("player:hasUpgrade('upgrade_fastShoes') and not player:hasUpgrade('other')"));
  EXPECT_EQ(str("player:getUpgradeSelection('sign') .. '|' .. player:getUpgradeSelection('none')"), "blue|");
  EXPECT_TRUE(truth("player:hasLoveMoment(3) and not player:hasLoveMoment(4)"));
  EXPECT_EQ(num("player.properties.birdGone"), -2);
  EXPECT_EQ(str("player.properties.nested.list[2]"), "two");
  EXPECT_EQ(q.stat("nrProductsBurned"), 1);
  EXPECT_EQ(q.stat("miceFound"), 1);
  EXPECT_TRUE(q.hasFoundHiddenObject("vase_room1_3_room1_3"));
  EXPECT_EQ(q.progress(1, 3).stars, 2);
  EXPECT_EQ(q.progress(1, 3).bestScore, 540);
  EXPECT_EQ(num("player:getBestScore(1, 3) + player:getStars(1, 3)"), 542);
  EXPECT_EQ(q.progress(1, 4).stars, 0);
  EXPECT_EQ(printed(), "");
}

TEST_F(PlayerDataTest, KQSavePlayerWritesTheScriptsValuesAsDataOnly) {
  run("player.properties.birdGone = 1; player.properties.fn = print; assert(KQ.savePlayer())");
  EXPECT_NE(printed().find("left out: properties.fn"), std::string::npos) << printed();
  std::string text = readAll(file());
  EXPECT_NE(text.find("player.properties.birdGone = 1"), std::string::npos) << text;
  fresh();
  EXPECT_EQ(num("player.properties.birdGone"), 1);
  EXPECT_TRUE(truth("player.properties.fn == nil"));
}

// Tables reached by many paths are written once and read back shared: six ways into each of
// ten levels are a small file, not a million lines, and a cycle comes back as a cycle.
TEST_F(PlayerDataTest, SharedTablesSaveOnceAndReadBackShared) {
  run(R"(
    local t = { v = 1 }
    for level = 1, 10 do t = { a = t, b = t, c = t, d = t, e = t, f = t } end
    player.properties.x = t
    player.properties.y = { back = player.properties }
    assert(KQ.savePlayer())
  )");
  EXPECT_LT(fs::file_size(file()), 16u * 1024);
  fresh();
  EXPECT_TRUE(truth("player.properties.x.a == player.properties.x.f"));
  EXPECT_TRUE(truth("player.properties.x.a.b == player.properties.x.c.d"));
  EXPECT_EQ(num("player.properties.x.f.e.d.c.b.a.a.b.c.d.v"), 1);
  EXPECT_TRUE(truth("player.properties.y.back == player.properties"));
  // A file of aliases, each entry naming the one before twice: read, then written back as small.
  std::string aliases =
      "player = player or {}\nplayer.properties = player.properties or {}\n"
      "player.properties.l0 = player.properties.l0 or {}\nplayer.properties.l0.v = 1\n";
  for (int n = 1; n <= 70; ++n) {
    const std::string me = "player.properties.l" + std::to_string(n);
    const std::string before = "player.properties.l" + std::to_string(n - 1);
    aliases += me + " = " + me + " or {}\n" + me + ".k1 = " + before + "\n" + me + ".k2 = " + before + "\n";
  }
  write(file(), aliases);
  PlayerData& p = fresh();
  ASSERT_TRUE(p.save());
  EXPECT_LT(fs::file_size(file()), 16u * 1024);
  fresh();
  EXPECT_TRUE(truth("player.properties.l70.k1 == player.properties.l70.k2"));
  EXPECT_TRUE(truth("player.properties.l70.k2.k1.k2 == player.properties.l67"));
  EXPECT_EQ(num("player.properties.l2.k1.k2.v"), 1);
  EXPECT_EQ(printed(), "");
}

// What the reader takes in, the writer can write back: values too many or too large for the file
// are left out by name, and the progress is saved.
TEST_F(PlayerDataTest, ValuesTooLargeForTheFileAreLeftOutAndProgressIsSaved) {
  std::string list =
      "player = player or {}\nplayer.progress = { { episode=1, slot=3, stars=2, bestScore=40 } }\n"
      "player.properties = player.properties or {}\nplayer.properties.small = 5\n"
      "player.properties.a = { 1";
  while (list.size() < 900 * 1024) list += ", 1";
  write(file(), list + " }\n");
  PlayerData& p = fresh();
  ASSERT_TRUE(truth("#player.properties.a > 300000")) << printed();
  ASSERT_TRUE(p.save());
  EXPECT_NE(printed().find("too large for the file were left out: properties.a"), std::string::npos)
      << printed();
  p.recordShift(ShiftOutcome{1, 3, 90, 3});
  // Two entries that each fit but not both together: the first of the largest goes.
  run("local s = ('x'):rep(2500) for _, k in ipairs({ 'b', 'c' }) do local t = {} player.properties[k] = t "
      "for i = 1, 1000 do t[i] = s end end");
  printed();
  ASSERT_TRUE(p.save());
  EXPECT_NE(printed().find("too large for the file were left out: properties.a, properties.b\n"),
            std::string::npos)
      << printed();
  PlayerData& q = fresh();
  EXPECT_EQ(q.progress(1, 3).bestScore, 90);
  EXPECT_EQ(num("player.properties.small"), 5);
  EXPECT_EQ(num("#player.properties.c"), 1000);
  EXPECT_TRUE(truth("player.properties.a == nil and player.properties.b == nil"));
}

// A file the reader refuses starts a new player, once warned, and stays beside the new file
// under its own name; code in it never runs.
TEST_F(PlayerDataTest, ACorruptFileIsSetAsideAndANewPlayerStarts) {
  const std::string corrupt = "player = player or {}\nplayer.difficultyFrac = 1\nranCode = os.exit(3)\n";
  write(file(), corrupt);
  PlayerData& p = fresh();
  EXPECT_DOUBLE_EQ(p.difficultyFrac(), 0.5);
  EXPECT_TRUE(truth("ranCode == nil"));
  std::string warned = printed();
  EXPECT_NE(warned.find("is corrupt"), std::string::npos) << warned;
  EXPECT_NE(warned.find("line 3"), std::string::npos) << warned;
  EXPECT_EQ(warned.find("Warning", warned.find("Warning") + 1), std::string::npos)
      << "one warning: " << warned;
  fs::path aside = file();
  aside += ".corrupt";
  EXPECT_EQ(readAll(aside), corrupt);
  EXPECT_FALSE(fs::exists(file()));
  ASSERT_TRUE(p.save());
  EXPECT_EQ(readAll(aside), corrupt);
  fresh();
  EXPECT_EQ(printed(), "");
  // A second and a third unreadable file are each kept, numbered, beside the first.
  for (const char* n : {"2", "3"}) {
    write(file(), std::string("player = {\n-- ") + n);
    fresh();
    fs::path numbered = file();
    numbered += std::string(".corrupt.") + n;
    EXPECT_EQ(readAll(numbered), std::string("player = {\n-- ") + n);
    EXPECT_NE(printed().find("kept as " + numbered.string()), std::string::npos);
  }
  EXPECT_EQ(readAll(aside), corrupt);
}

TEST_F(PlayerDataTest, ACorruptFileFallsBackToThePreviousSave) {
  PlayerData& p = PlayerData::of(state());
  p.recordShift(ShiftOutcome{2, 5, 900, 1});
  p.recordShift(ShiftOutcome{2, 6, 700, 1});  // the first save is now the backup
  write(file(), "player = {\n");
  PlayerData& q = fresh();
  EXPECT_EQ(q.progress(2, 5).bestScore, 900);
  EXPECT_EQ(q.progress(2, 6).bestScore, 0);
  EXPECT_NE(printed().find("the previous save is used"), std::string::npos) << printed();
}

TEST_F(PlayerDataTest, EntriesOfTheWrongKindAreResetWithOneWarning) {
  write(file(),
        "player = player or {}\n"
        "player.difficultyFrac = 7\n"
        "player.skipAllStory = \"yes\"\n"
        "player.upgrades = { \"upgrade_a\", 5 }\n"
        "player.loveMoments = { 1e300, -1e20, 3 }\n"
        "player.progress = { { episode=1, slot=2, stars=3, bestScore=10 }, { episode=9, slot=1, stars=1, "
        "bestScore=1 } }\n");
  PlayerData& p = fresh();
  EXPECT_DOUBLE_EQ(p.difficultyFrac(), 0.5);
  EXPECT_FALSE(p.skipAllStory());
  EXPECT_TRUE(p.hasUpgrade("upgrade_a"));
  EXPECT_EQ(p.progress(1, 2).stars, 3);
  EXPECT_FALSE(p.progress(9, 1).played);
  EXPECT_TRUE(p.hasLoveMoment(3));
  EXPECT_FALSE(p.hasLoveMoment(-2147483647 - 1)) << "a number past int's range is no moment";
  EXPECT_NE(printed().find("reset: difficultyFrac, loveMoments, progress, skipAllStory, upgrades"),
            std::string::npos)
      << printed();
  EXPECT_TRUE(fs::exists(file()));
}

TEST_F(PlayerDataTest, DifficultyFractionsAreHeldToTheirRange) {
  run("player.difficultyFrac = 2");
  EXPECT_EQ(num("player.difficultyFrac"), 1);
  run("player.difficultyFrac = -1");
  EXPECT_EQ(num("player.difficultyFrac"), 0);
  EXPECT_NE(error("player.metaDifficultyFrac = 0/0").find("metaDifficultyFrac takes a number from 0 to 1"),
            std::string::npos);
  EXPECT_NE(error("player.difficultyFrac = 'hard'").find("number"), std::string::npos);
}

// Two lost shifts in a row make the game one step easier, up to two steps; a won shift ends
// the adjustment.
TEST_F(PlayerDataTest, LostShiftsInARowLowerTheMetaDifficulty) {
  PlayerData& p = PlayerData::of(state());
  const int stars[] = {0, 0, 0, 0, 0, 0, 1};
  const double meta[] = {1, 0.5, 0.5, 0, 0, 0, 1};
  for (int i = 0; i < 7; ++i) {
    p.recordShift(ShiftOutcome{1, 1, 10, stars[i]});
    EXPECT_DOUBLE_EQ(num("player.metaDifficultyFrac"), meta[i]) << "after shift " << i + 1;
  }
  p.recordShift(ShiftOutcome{1, 1, 10, 0});
  p.recordShift(ShiftOutcome{1, 1, 10, 0});
  EXPECT_DOUBLE_EQ(fresh().metaDifficultyFrac(), 0.5);
}

}  // namespace
