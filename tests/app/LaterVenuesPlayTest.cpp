// The fair, the ski lodge and the house's restaurant each played for a whole test shift
// (tests/fixtures/later-venues over the game's data) by the command line's good player under
// --strict, seeds 1 to 10: every run ends its shift, loses nobody, and serves groups from every
// kind of station the venue has; every group that rents skis leaves paid, by the slope.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/Program.h"

namespace {

namespace fs = std::filesystem;
using mivella::test::runProgram;

struct Venue {
  const char* level;
  // Each kind of station by the products it puts on the tray.
  std::vector<std::pair<const char*, const char*>> kinds;
  const char* tended;  // a station the player must have worked, beside the sources
};

const Venue kVenues[] = {
    {"room4_1",
     {{"plain sources", "^#(water|nut|soup)-"}, {"juice cups", "^#juicecup#"}, {"mini pies", "^#minipie#"}},
     "painter"},
    {"room5_1",
     {{"grill", "^#grill-.\\.ready$"},
      {"mains", "^#main-"},
      {"drinks", "^#drink-"},
      {"ski rent", "^#(ski|snowboard)$"}},
     "skirack"},
    {"room6_1",
     {{"plain sources", "^#(drink|cake|bread|rice)-"},
      {"kettle", "^#hotdrink-.\\.ready$"},
      {"sandwich board", "^#sandwich1"},
      {"griddle", "^#pancake#"}},
     "griddle"},
};

class LaterVenuesPlay : public ::testing::TestWithParam<Venue> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("mivella-later-venues-" + std::to_string(::getpid()) + "-" + std::string(GetParam().level));
    fs::remove_all(dir_);
    const fs::path source = MIVELLA_SOURCE_DATA_DIR;
    const auto copy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::create_directories(dir_ / "data");
    fs::copy(source, dir_ / "data", copy);
    fs::copy(source / "../tests/fixtures/later-venues/script", dir_ / "data" / "script", copy);
  }
  void TearDown() override { fs::remove_all(dir_); }

  mivella::test::ProgramRun play(int seed, const fs::path& record) {
    fs::path home = dir_ / ("home-" + std::to_string(seed));
    fs::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    return runProgram({"--seed", std::to_string(seed), "--strict", "play", GetParam().level, "--data",
                       (dir_ / "data").string(), "--autoplay", "good", "--record", record.string()});
  }
  fs::path dir_;
};

TEST_P(LaterVenuesPlay, TheGoodPlayerEndsTheShiftWithEveryStationKindUsedAndEveryRenterPaid) {
  const Venue& venue = GetParam();
  // A spawn and the group it brings are recorded in the same frame; a spawn whose place is full
  // brings none.
  const std::regex spawn(R"(^(\d+) spawn node=\S+ ref=(\S+))");
  const std::regex placed(R"(ref="CustomerGroup (\d+) (WalkingToTable|WalkingIn|Unplaced)\")");
  const std::regex unpaid(R"(leftUnpaid node="CustomerGroup (\d+)\")");
  const std::regex served(R"(trayOut node=\S+ ref="(.*) to CustomerGroup \d+\")");
  std::map<std::string, int> used;
  int renters = 0, tended = 0;
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    fs::path record = dir_ / ("record-" + std::to_string(seed) + ".txt");
    auto run = play(seed, record);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("not to its end"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("lost 0"), std::string::npos) << run.output;
    std::ifstream in(record);
    std::vector<std::pair<std::string, std::string>> queued;  // frame, place
    std::map<std::string, std::string> placeOf;
    std::set<std::string> leftUnpaid;
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (line.find(std::string("click node=") + venue.tended + " ") != std::string::npos) ++tended;
      std::string frame = line.substr(0, line.find(' '));
      std::erase_if(queued, [&](const auto& q) { return q.first != frame; });
      if (std::regex_search(line, m, spawn)) {
        queued.emplace_back(m[1], m[2]);
      } else if (std::regex_search(line, m, placed) && !placeOf.count(m[1]) && !queued.empty()) {
        placeOf[m[1]] = queued.front().second;
        queued.erase(queued.begin());
      } else if (std::regex_search(line, m, unpaid)) {
        leftUnpaid.insert(m[1]);
      } else if (std::regex_search(line, m, served)) {
        std::stringstream products(m[1].str());
        for (std::string p; std::getline(products, p, ',');) {
          p.erase(0, p.find_first_not_of(' '));
          for (const auto& [kind, pattern] : venue.kinds)
            if (std::regex_search(p, std::regex(pattern))) ++used[kind];
        }
      }
    }
    for (const auto& [group, place] : placeOf) {
      if (place != "skirenting") continue;
      ++renters;
      EXPECT_FALSE(leftUnpaid.count(group)) << "CustomerGroup " << group << " rented and left unpaid";
    }
  }
  for (const auto& [kind, pattern] : venue.kinds) EXPECT_GT(used[kind], 0) << kind;
  EXPECT_GT(tended, 0) << venue.tended;
  if (std::string(venue.level) == "room5_1") {
    EXPECT_GT(renters, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Venues, LaterVenuesPlay, ::testing::ValuesIn(kVenues),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace
