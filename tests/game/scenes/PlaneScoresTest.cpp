/*
 * Checks the plane flight score list: ranking, typing a name, and the Lua-style text file it is
 * kept in. The plain tests call the list functions directly. The fixture tests give the script
 * state a scratch save folder, then write or plant a file there and read it back. They compare the
 * exact bytes on disk, the list returned and the messages printed, so a change to the format or
 * wording shows up here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/scenes/PlaneScores.h"
#include "script/Files.h"
#include "support/Scratch.h"
#include "support/ScriptTest.h"

namespace {

namespace fs = std::filesystem;
using mivella::game::PlaneScore;
using mivella::game::PlaneScores;

// Binary mode keeps line ends as they are on disk, so the byte-for-byte comparisons hold on any
// platform. A file that cannot be opened gives an empty string, not an error.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Builds an entry with score 0; a test that needs another score sets it afterwards.
PlaneScore at(double meters, std::string name = "") { return {meters, std::move(name), 0}; }

// Flattens a list to one string so that order, distance and name are compared together. The
// distance loses its fraction and a missing one shows as a dash: 400 with "TIE" gives "400TIE ",
// no distance with "X" gives "-X ".
std::string order(const PlaneScores& list) {
  std::string out;
  for (const PlaneScore& e : list)
    out += (e.meters ? std::to_string(static_cast<int>(*e.meters)) : "-") + e.name + " ";
  return out;
}

class PlaneScoresTest : public mivella::test::ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    folder_ = mivella::test::scratchPath("mivella-planes-");
    // Clears leftovers of an earlier run that ended before TearDown; the tests start from a folder
    // without a score file.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    mivella::script::setSaveFolder(state(), folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path file() const { return folder_ / mivella::game::kPlaneScoresFile; }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next read.
  void put(const std::string& text) { std::ofstream(file(), std::ios::binary) << text; }

  fs::path folder_;
};

TEST(PlaneScoreList, KeepsTheBestFiveGreatestFirst) {
  PlaneScores list = {at(300, "C"), at(500, "A"), at(400, "B"), at(200, "D"), at(100, "E")};
  // A flight below the fifth, or of no distance, does not make the list.
  EXPECT_EQ(mivella::game::addPlaneScore(list, at(50)), std::nullopt);
  EXPECT_EQ(mivella::game::addPlaneScore(list, at(0)), std::nullopt);
  // A tie with the fifth: the entry already there keeps its place.
  EXPECT_EQ(mivella::game::addPlaneScore(list, at(100, "NEW")), std::nullopt);
  // The three refused entries have left the list untouched.
  EXPECT_EQ(order(list), "500A 400B 300C 200D 100E ");
  // A tie higher up goes after its equal; the last entry drops out.
  EXPECT_EQ(mivella::game::addPlaneScore(list, at(400, "TIE")), 2u);
  // The returned place counts from 0: 500A is 0, 400B is 1, so the tie lands at 2 and 100E falls
  // off the end.
  EXPECT_EQ(order(list), "500A 400B 400TIE 300C 200D ");
  // An entry without a distance sorts after every other.
  PlaneScores loose = {PlaneScore{std::nullopt, "X", 0}, at(10, "Y"), PlaneScore{std::nullopt, "Z", 0}};
  // The list comes in unsorted, and adding sorts it first: 10Y moves ahead of X, so 5N gets place
  // 1. X and Z have no distance and keep their order to each other.
  EXPECT_EQ(mivella::game::addPlaneScore(loose, at(5, "N")), 1u);
  EXPECT_EQ(order(loose), "10Y 5N -X -Z ");
}

TEST(PlaneScoreList, TheNameTakesKeyboardCharactersUpToTen) {
  std::string name;
  for (char c : std::string("PILOT 9_.!")) EXPECT_TRUE(mivella::game::typePlaneNameKey(name, c)) << c;
  EXPECT_EQ(name, "PILOT 9_.!");
  EXPECT_FALSE(mivella::game::typePlaneNameKey(name, 'A'));  // the eleventh key
  std::string other;
  // The explicit length of 6 is needed because the text holds a null character; without it the
  // string would end there and the percent sign would go untested.
  for (char c : std::string("a\"\\\n\0%", 6)) EXPECT_FALSE(mivella::game::typePlaneNameKey(other, c));
  EXPECT_EQ(other, "");
}

TEST_F(PlaneScoresTest, TheFileIsWrittenAsAssignmentLinesAndReadsBackTheSame) {
  EXPECT_TRUE(mivella::game::readPlaneScores(state()).empty());  // no file yet
  PlaneScores list = {at(1234.5, "ABCDEFGHIJ"), at(30, ""), PlaneScore{std::nullopt, "Q", 0}};
  list[0].score = 7;
  ASSERT_EQ(mivella::game::writePlaneScores(state(), list), std::nullopt);
  // Entry 3 has no distance and so gets no meters line, while an empty name is still written. That
  // difference lets a missing distance survive the round trip.
  EXPECT_EQ(readAll(file()),
            "planeScores = planeScores or {}\n"
            "planeScores[1] = planeScores[1] or {}\n"
            "planeScores[1].meters = 1234.5\n"
            "planeScores[1].name = \"ABCDEFGHIJ\"\n"
            "planeScores[1].score = 7\n"
            "planeScores[2] = planeScores[2] or {}\n"
            "planeScores[2].meters = 30\n"
            "planeScores[2].name = \"\"\n"
            "planeScores[2].score = 0\n"
            "planeScores[3] = planeScores[3] or {}\n"
            "planeScores[3].name = \"Q\"\n"
            "planeScores[3].score = 0\n\n");
  PlaneScores back = mivella::game::readPlaneScores(state());
  // This comparison ignores fractions; the 1234.5 is covered by the exact text above.
  EXPECT_EQ(order(back), order(list));
  EXPECT_EQ(back[0].score, 7);
  ASSERT_EQ(mivella::game::writePlaneScores(state(), {}), std::nullopt);
  // Writing an empty list replaces the file, so none of the three earlier entries remains.
  EXPECT_EQ(readAll(file()), "planeScores = planeScores or {}\n\n");
  EXPECT_EQ(printed(), "");
}

// Code in the file never runs: the reader refuses it, the file is kept aside, the list is empty.
TEST_F(PlaneScoresTest, AFileHoldingCodeIsSetAsideUnrun) {
  // A valid beginning, so that in the cases using it the refusal must come from the line added
  // after it.
  const std::string head = "planeScores = planeScores or {}\nplaneScores[1] = planeScores[1] or {}\n";
  for (const std::string& code : {
           // Running this first case would end the whole test process.
           head + "planeScores[1].meters = os.exit(3)\n",
           head + "ranCode = 1\n",
           head + "for i = 1, 10 do ranCode = i end\n",
           std::string("planeScores = setmetatable({}, {__index = function() ranCode = 1 end})\n"),
           head + "planeScores[1].name = \"A\" ranCode = 1\n",
           std::string("\x1bLJ\x02") + "binary",
           std::string("planeScores = 5\n"),
           std::string("planeScores = { \"x\" }\n"),
       }) {
    // A fresh folder for each case, or the copy set aside by the previous one could satisfy the
    // checks below.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    put(code);
    EXPECT_TRUE(mivella::game::readPlaneScores(state()).empty()) << code;
    EXPECT_TRUE(truth("ranCode == nil")) << code;
    std::string said = printed();
    EXPECT_NE(said.find("unreadable"), std::string::npos) << code << said;
    EXPECT_FALSE(fs::exists(file())) << code;
    fs::path aside = file();
    // Appends to the full file name instead of replacing its extension.
    aside += ".corrupt";
    EXPECT_EQ(readAll(aside), code);
  }
}

// Entries a person edited are mended and named; the list is sorted and cut on the way in, and
// what is then written reads back unchanged.
TEST_F(PlaneScoresTest, DamagedEntriesAreMendedSortedAndCut) {
  std::string text = "planeScores = planeScores or {}\n";
  // Writes one entry in the file's own format, one assignment per line of fields. For 7 and
  // "meters = 70" it adds "planeScores[7] = planeScores[7] or {}" and "planeScores[7].meters =
  // 70".
  auto entry = [&](int n, const std::string& fields) {
    std::string e = "planeScores[" + std::to_string(n) + "]";
    text += e + " = " + e + " or {}\n";
    std::stringstream in(fields);
    for (std::string line; std::getline(in, line);) text += e + "." + line + "\n";
  };
  entry(1, "meters = 10\nname = \"lowercase!\"");
  entry(2, "meters = -5\nname = \"NEG\"");
  entry(3, "meters = \"x\"\nname = 12");
  entry(4, "meters = 1e-05\nname = \"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\"");
  entry(7, "meters = 70");  // a hole before it
  entry(8, "meters = 80\nscore = \"lots\"");
  entry(9, "meters = 90");
  entry(10, "meters = 1/0");
  put(text);
  PlaneScores list = mivella::game::readPlaneScores(state());
  // Eight entries go in. Numbers 2, 3 and 10 lose their bad distance, sort last and are cut.
  // "lowercase!" keeps just the "!", the run of A is cut to ten, and 1e-05 shows as 0.
  EXPECT_EQ(order(list), "90 80 70 10! 0AAAAAAAAAA ");
  std::string said = printed();
  for (const char* name :
       {"planeScores[2].meters", "planeScores[3].meters", "planeScores[3].name", "planeScores[1].name",
        "planeScores[4].name", "planeScores[8].score", "planeScores[10].meters"})
    EXPECT_NE(said.find(name), std::string::npos) << name << ": " << said;
  ASSERT_EQ(mivella::game::writePlaneScores(state(), list), std::nullopt);
  std::string written = readAll(file());
  EXPECT_EQ(order(mivella::game::readPlaneScores(state())), order(list));
  // A second round of reading and writing must give the same bytes, which shows that mended data
  // needs no further mending.
  ASSERT_EQ(mivella::game::writePlaneScores(state(), mivella::game::readPlaneScores(state())), std::nullopt);
  EXPECT_EQ(readAll(file()), written);
}

}  // namespace

namespace {

// A list that cannot be written is said so and the file keeps what it held.
TEST_F(PlaneScoresTest, AFailedWriteLeavesTheFileAsItWas) {
  ASSERT_EQ(mivella::game::writePlaneScores(state(), {at(10, "A")}), std::nullopt);
  const std::string before = readAll(file());
  // A plain file stands where the save folder is expected, so nothing can be created beneath it.
  fs::path blocked = folder_ / "blocked";
  std::ofstream(blocked) << "a file where the folder should be";
  mivella::script::setSaveFolder(state(), blocked);
  EXPECT_NE(mivella::game::writePlaneScores(state(), {at(20, "B")}), std::nullopt);
  EXPECT_NE(printed().find("not saved"), std::string::npos);
  EXPECT_TRUE(mivella::game::readPlaneScores(state()).empty());
  // file() is still built from folder_, so this looks at the list written before the save folder
  // was switched.
  EXPECT_EQ(readAll(file()), before);
}

}  // namespace
