// The park's test shift (tests/fixtures/park, room3_1) played on the command line by the good
// player under --strict, seeds 1 to 10: it ends, both rides are started for their riders, and
// every group that rode pays at the register before it leaves.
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

TEST(ParkShiftRun, TheGoodPlayerRidesBothRidesAndEveryRiderPays) {
  fs::path dir = fs::temp_directory_path() / ("mivella-park-" + std::to_string(::getpid()));
  std::string fixture = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/park";
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    ::setenv("HOME", (dir / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "home").c_str(), 1);
    std::string record = (dir / "record.txt").string();
    ProgramRun run = runProgram({"--data", fixture, "--strict", "--seed", std::to_string(seed), "play",
                                 "room3_1", "--autoplay", "--record", record});
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    std::string r = text.str();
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
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mivella::test
