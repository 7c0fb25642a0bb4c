// The lake's fixture shift (tests/fixtures/venues/shift) on the game's own data, played by the
// command line under --strict: the climbing wall, the kayak and the speedboat take their
// groups, the kettle is tended, the grill, the tap, the granola bar and the racks serve, and
// every group that rode leaves paid when the good player plays. A ride whose room lacks one of
// its links is named once and stays out of play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/Program.h"
#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;
using mivella::test::runProgram;

// What a run's record tells of the groups and of the player's clicks.
struct Tally {
  std::map<std::string, int> rode, ridersPaid;  // per ride place: groups seated, groups that paid
  std::map<std::string, int> clicks;            // per station, its number stripped
  int rideGroupsUnpaid = 0;
  bool ended = false;
};

Tally tally(const std::string& record) {
  static const std::regex spawn(R"re(^\d+ spawn node=\S+ ref="?([a-z]+))re");
  static const std::regex state(R"re(^\d+ groupState node="(CustomerGroup \d+)" ref="[^"]* (\w+)"$)re");
  static const std::regex paid(R"re(^\d+ money node="(CustomerGroup \d+)" ref="checkout)re");
  static const std::regex click(R"re(^\d+ click node="?([^" ]+?)\d*"? ref=object)re");
  Tally t;
  std::map<std::string, std::string> place;
  std::set<std::string> paying;
  std::string pending;
  std::istringstream in(record);
  std::smatch m;
  for (std::string line; std::getline(in, line);) {
    if (std::regex_search(line, m, spawn)) {
      pending = m[1];
    } else if (std::regex_search(line, m, state)) {
      if (!pending.empty() && !place.count(m[1])) place[m[1]] = m[2] == "Unplaced" ? "" : pending;
      pending.clear();
    } else if (std::regex_search(line, m, paid)) {
      paying.insert(m[1]);
    } else if (std::regex_search(line, m, click)) {
      ++t.clicks[m[1]];
    } else if (line.find(" shiftEnd ") != std::string::npos) {
      t.ended = true;
    }
  }
  for (const auto& [group, where] : place) {
    if (where != "climb" && where != "kayak" && where != "speedboat") continue;
    ++t.rode[where];
    if (paying.count(group))
      ++t.ridersPaid[where];
    else
      ++t.rideGroupsUnpaid;
  }
  return t;
}

class LakeShift : public ::testing::Test {
 protected:
  // The game's data with the lake's fixture levels laid over it, once for the suite.
  static void SetUpTestSuite() {
    dir_ = mivella::test::scratchPath("mivella-lake-shift-");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const fs::path source = MIVELLA_SOURCE_DATA_DIR;
    const auto copy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(source, dir_ / "data", copy);
    fs::copy(source / "../tests/fixtures/venues/shift/script", dir_ / "data" / "script", copy);
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // One run with a home folder of its own, so that no run reads the progress another saved.
  mivella::test::ProgramRun play(const std::string& level, const std::string& policy, int seed, bool strict,
                                 std::string* record = nullptr) {
    fs::path home = dir_ / ("home-" + level + policy + std::to_string(seed));
    fs::remove_all(home);
    fs::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    fs::path out = home / "record.txt";
    std::vector<std::string> args = {"play",       level,       "--data", (dir_ / "data").string(),
                                     "--autoplay", policy,      "--seed", std::to_string(seed),
                                     "--record",   out.string()};
    if (strict) args.push_back("--strict");
    auto run = runProgram(args);
    if (record) {
      std::ifstream in(out, std::ios::binary);
      *record = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return run;
  }
  // The fixture shift under --strict, with its record and what the record tells.
  struct Played {
    mivella::test::ProgramRun run;
    std::string record;
    Tally tally;
  };
  Played playShift(const std::string& policy, int seed) {
    Played p;
    p.run = play("room2_3", policy, seed, true, &p.record);
    p.tally = tally(p.record);
    return p;
  }
  static fs::path dir_;
};

fs::path LakeShift::dir_;

TEST_F(LakeShift, TheGoodPlayerUsesEveryRideAndStationAndEveryRiderPays) {
  std::map<std::string, int> rode, clicks;
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto [run, record, t] = playShift("good", seed);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.rideGroupsUnpaid, 0);
    EXPECT_EQ(t.rode, t.ridersPaid);
    for (const auto& [k, n] : t.rode) rode[k] += n;
    for (const auto& [k, n] : t.clicks) clicks[k] += n;
    // Stoked whenever it alerted, the kettle never went cold.
    EXPECT_EQ(record.find("node=kettle ref=icon#attend"), std::string::npos);
  }
  for (const char* ride : {"climb", "kayak", "speedboat"}) EXPECT_GE(rode[ride], 10) << ride;
  for (const char* station :
       {"kettle", "soup", "tap", "tap_done", "grill", "grill_button", "granola", "gear", "paddles", "vests",
        "skis", "drinks", "tools", "spray", "register", "climbwall", "kayak", "boatdock"})
    EXPECT_GT(clicks[station], 0) << station;
}

// The careless player lets the kettle go cold and stokes it once it has; the shift still ends.
TEST_F(LakeShift, TheCarelessPlayerStokesTheKettleOnlyOnceCold) {
  for (int seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto [run, record, t] = playShift("careless", seed);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(t.ended);
    EXPECT_NE(record.find("node=kettle ref=icon#attend"), std::string::npos);
    EXPECT_GT(t.clicks["kettle"], 0);
  }
}

// A kayak whose small copy is missing from the room, and a group sent to a place the room does
// not have: each is named once, with the room or level and the key; the kayak seats nobody and
// the shift goes on to its end. Under --strict the first of them fails the run.
TEST_F(LakeShift, AMissingLinkOrPlaceIsNamedOnceAndTheShiftGoesOn) {
  std::string record;
  auto run = play("room2_4", "good", 1, false, &record);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string link =
      "Object 'kayak', key 'smallKayak': no object is named 'kayak_small' in room 'room2'; the ride is out "
      "of play";
  const std::string place = "Level 'room2_4': spawn place 'pier': no station of the room is that place";
  for (const std::string& message : {link, place}) {
    auto at = run.output.find(message);
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(message, at + 1), std::string::npos) << "named twice: " << message;
  }
  Tally t = tally(record);
  EXPECT_TRUE(t.ended);
  EXPECT_EQ(t.rode["kayak"], 0);
  EXPECT_GT(t.rode["climb"], 0);

  auto strict = play("room2_4", "good", 1, true);
  EXPECT_EQ(strict.status, 1) << strict.output;
  EXPECT_NE(strict.output.find(link), std::string::npos) << strict.output;
}

// The lake's scenery in play: bees circle the beehive only while the granola bar uses it, fading
// in one after another as the hive prepares, and the kettle's glow pulses.
TEST_F(LakeShift, BeesCircleTheBeehiveAndTheKettleGlows) {
  const char* const code = R"lua(
    local level_id = ...
    headless.enterLevel(level_id)
    local hive = level:getSpriteExt("grower")
    local bees = hive:getSpriteExts()
    print("bees " .. #bees)
    if #bees == 0 then return end
    headless.runUntil(function() return hive.timer.clampedFraction >= 0.5 end, 20000)
    local shown = {}
    for i, b in ipairs(bees) do shown[i] = string.format("%.1f", b.alpha) end
    print("halfway " .. table.concat(shown, " "))
    local glow, low, high = level:getSpriteExt("kettle_glow"), 1, 0
    for _ = 1, 50 do
      headless.runFor(100)
      low, high = math.min(low, glow.alpha), math.max(high, glow.alpha)
    end
    print(string.format("glow %.1f %.1f", low, high))
  )lua";
  for (const char* level : {"room2_3", "room2_5"}) {
    SCOPED_TRACE(level);
    ::setenv("HOME", dir_.c_str(), 1);
    ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    std::string chunk = std::string("local function run(...) ") + code + " end run('" + level + "')";
    auto run = runProgram({"--data", (dir_ / "data").string(), "--strict", "script", "-e", chunk});
    ASSERT_EQ(run.status, 0) << run.output;
    if (std::string(level) == "room2_3") {
      EXPECT_NE(run.output.find("bees 0"), std::string::npos) << run.output;
      continue;
    }
    EXPECT_NE(run.output.find("bees 10"), std::string::npos) << run.output;
    // Bee i shows once the hive is i/6 prepared: two are out halfway, the third just starting.
    EXPECT_NE(run.output.find("halfway 1.0 1.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("glow 0.0 1.0"), std::string::npos) << run.output;
  }
}

}  // namespace
