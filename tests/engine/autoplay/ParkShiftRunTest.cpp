// The park's test shifts (tests/fixtures/park) played on the command line by the good player
// under --strict: the rides' shift (room3_1) over seeds 1 to 10 ends, both rides are started for
// their riders, and every group that rode pays at the register before it leaves; the three
// event shifts (room3_3 to room3_5) are won through the player's clicks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "support/Program.h"

namespace mivella::test {
namespace {

namespace fs = std::filesystem;

// The record of one good player's run of the level, in a home folder of its own.
std::string played(const std::string& level, int seed) {
  fs::path dir = fs::temp_directory_path() / ("mivella-park-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "home");
  ::setenv("HOME", (dir / "home").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (dir / "home").c_str(), 1);
  std::string record = (dir / "record.txt").string();
  ProgramRun run =
      runProgram({"--data", std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/park", "--strict",
                  "--seed", std::to_string(seed), "play", level, "--autoplay", "--record", record});
  EXPECT_EQ(run.status, 0) << run.output;
  std::ifstream in(record);
  std::stringstream text;
  text << in.rdbuf();
  fs::remove_all(dir);
  return text.str();
}

TEST(ParkShiftRun, TheGoodPlayerRidesBothRidesAndEveryRiderPays) {
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    std::string r = played("room3_1", seed);
    EXPECT_NE(r.find("shiftEnd"), std::string::npos);
    EXPECT_NE(r.find("ride node=rollercoaster ref=launch"), std::string::npos);
    EXPECT_NE(r.find("ride node=ferris ref=launch"), std::string::npos);
    // Each group that rode, and whether it paid.
    std::map<std::string, bool> rode;
    std::regex riding("groupState node=\"([^\"]+)\" ref=\"[^\"]+ Riding\""),
        paid("money node=\"([^\"]+)\" ref=\"checkout");
    for (std::sregex_iterator i(r.begin(), r.end(), riding), end; i != end; ++i) rode[(*i)[1]] = false;
    for (std::sregex_iterator i(r.begin(), r.end(), paid), end; i != end; ++i)
      if (rode.count((*i)[1])) rode[(*i)[1]] = true;
    EXPECT_GE(rode.size(), 4u);
    for (const auto& [group, didPay] : rode) EXPECT_TRUE(didPay) << group;
  }
}

TEST(ParkShiftRun, TheGoodPlayerWinsEachEventOfThePark) {
  for (const char* level : {"room3_3", "room3_4", "room3_5"}) {
    SCOPED_TRACE(level);
    std::string r = played(level, 1);
    EXPECT_NE(r.find("shiftEnd"), std::string::npos);
    EXPECT_NE(r.find("sound_event_complete"), std::string::npos);
  }
}

}  // namespace
}  // namespace mivella::test
