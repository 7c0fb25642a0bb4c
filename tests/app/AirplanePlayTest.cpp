// The airplane game played from the command line: flown by the pilots or by an input file to the
// flight's end, a name typed for a flight that made the list, the list saved in the home folder
// and shown again by the next run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/Program.h"
#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;
using mivella::test::runProgram;

class AirplanePlay : public mivella::test::HomeFolderTest {
 protected:
  AirplanePlay() : HomeFolderTest("mivella-airplane-play-") {}
  mivella::test::ProgramRun playIn(const std::string& home, std::vector<std::string> args) {
    fs::create_directories(dir_ / home);
    ::setenv("HOME", (dir_ / home).c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir_ / home).c_str(), 1);
    args.insert(args.begin(), {"--strict", "play", "airplane"});
    return runProgram(args);
  }
  std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string savedList(const std::string& home) {
    for (const auto& e : fs::recursive_directory_iterator(dir_ / home))
      if (e.path().filename() == "planescores.dat") return read(e.path());
    return "";
  }
  std::string file(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  static double meters(const std::string& output) {
    std::smatch m;
    return std::regex_search(output, m, std::regex("flight 1: (\\d+) m")) ? std::stod(m[1]) : -1;
  }
};

// Both pilots finish their flights; the good one flies farther on the same seeds.
TEST_F(AirplanePlay, BothPilotsFinishAndTheGoodOneFliesFarther) {
  int farther = 0;
  const int seeds[] = {1, 2, 3, 4, 5};
  for (int seed : seeds) {
    double flown[2];
    int i = 0;
    for (const char* pilot : {"good", "careless"}) {
      std::string home = std::string(pilot) + std::to_string(seed);
      auto run = playIn(home, {"--autoplay", pilot, "--seed", std::to_string(seed)});
      ASSERT_EQ(run.status, 0) << pilot << " " << seed << "\n" << run.output;
      EXPECT_NE(run.output.find("ended by"), std::string::npos) << run.output;
      EXPECT_EQ(run.output.find("not to its end"), std::string::npos) << run.output;
      flown[i++] = meters(run.output);
      EXPECT_GT(flown[i - 1], 0) << run.output;
    }
    farther += flown[0] > flown[1];
  }
  EXPECT_GE(farther, 4);
}

// The pilot's name is saved with its flight and the next run shows it in the list again; the
// same seed in another process writes the same list and the same record.
TEST_F(AirplanePlay, AFlightInTheListIsSavedWithItsNameAndOneSeedGivesOneRecord) {
  const std::string recordA = (dir_ / "a.txt").string(), recordB = (dir_ / "b.txt").string();
  auto first = playIn("one", {"--autoplay", "--seed", "4", "--record", recordA});
  ASSERT_EQ(first.status, 0) << first.output;
  auto same = playIn("two", {"--autoplay", "--seed", "4", "--record", recordB});
  ASSERT_EQ(same.status, 0) << same.output;
  EXPECT_EQ(read(recordA), read(recordB));
  EXPECT_EQ(savedList("one"), savedList("two"));
  EXPECT_NE(savedList("one").find("planeScores[1].name = \"PILOT\""), std::string::npos) << savedList("one");

  const double best = meters(first.output);
  auto next = playIn("one", {"--autoplay", "careless", "--seed", "4"});
  ASSERT_EQ(next.status, 0) << next.output;
  const std::string line = "1. " + std::to_string(static_cast<int>(best)) + " m  PILOT";
  EXPECT_NE(next.output.find(line), std::string::npos) << next.output;
  EXPECT_NE(next.output.find("2. "), std::string::npos) << next.output;
}

// An input file flies the plane with presses and releases and types its own name.
TEST_F(AirplanePlay, AnInputFileFliesAndTypesAName) {
  const std::string input = file("in.txt",
                                 "2000 press\n2300 release\n2900 press\n3200 release\n"
                                 "30000 key Z\n30000 key O\n30000 key E\n30000 key space\n"
                                 "30000 key backspace\n30000 key 9\n");
  auto run = playIn("home", {"--seed", "3", "--input", input});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(std::regex_search(run.output, std::regex("1\\. \\d+ m  ZOE9"))) << run.output;
  EXPECT_NE(savedList("home").find("name = \"ZOE9\""), std::string::npos);
}

TEST_F(AirplanePlay, BadInputIsRefusedByFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"0 press\n0 press\n", "bad.txt:2: press while the button is held since line 1"},
      {"0 release\n", "bad.txt:1: release without a press"},
      {"0 press\n10 release\n20 key a\n", "bad.txt:3: key 'a' is not on the name keyboard"},
      {"0 key %\n", "bad.txt:1: key '%' is not on the name keyboard"},
  };
  for (const Case& c : cases) {
    auto run = playIn("home", {"--input", file("bad.txt", c.text)});
    EXPECT_EQ(run.status, 2) << c.text << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

}  // namespace
