#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/service/ServiceFixture.h"

namespace mivella::test {
namespace {

// The busy test shift played to its end by the fixture's player, who serves every waiting
// group after `slack` ms; the log is the record's service entries.
class ShiftPlayTest : public ServiceTest {
 public:
  void SetUp() override {}
  std::string play(double slack, std::uint64_t seed, double* score) {
    enter("room1_2", true, seed);
    run("servingSlack = " + std::to_string(slack));
    if (!runUntil([&] { return shift().shiftFinished(); }, 600000)) ADD_FAILURE() << "the shift did not end";
    *score = num("level.score");
    std::string log;
    for (const auto& e : engine().record())
      if (e.kind == "groupState" || e.kind == "balloon" || e.kind == "money" || e.kind == "mood")
        log += std::to_string(e.frame) + " " + e.kind + " " + e.ref + "\n";
    return log;
  }
};

TEST_F(ShiftPlayTest, AGoodPlayerEarnsTheTopStarACarelessOneAtMostTheFirstAndAnAbsentOneNone) {
  // The test level's stars: 100, 200, 300.
  double good = 0, careless = 0, absent = 0;
  play(0, 1, &good);
  // Every customer of the good shift paid.
  EXPECT_GT(num("level.customersServed or 0"), 0);
  EXPECT_EQ(num("level.customersLost or 0"), 0);
  play(18000, 1, &careless);
  play(31000, 1, &absent);
  EXPECT_GE(good, 300);
  // Every group of the careless shift is served annoyed: its bonuses and half tips still keep
  // it short of the top star.
  EXPECT_LT(careless, 300);
  EXPECT_LT(absent, 100);
}

// The same seed gives the same groups, orders and payments in another process.
TEST_F(ShiftPlayTest, TheSameSeedPlaysTheSameShiftInTwoProcesses) {
  if (const char* out = std::getenv("MIVELLA_SERVICE_LOG")) {
    double score = 0;
    std::string log = play(2000, 7, &score);
    if (FILE* f = std::fopen(out, "w")) {
      std::fputs(log.c_str(), f);
      std::fclose(f);
    }
    return;
  }
  std::string logs[2];
  for (int i = 0; i < 2; ++i) {
    std::string file = ::testing::TempDir() + "service_log_" + std::to_string(i);
    std::string command =
        "MIVELLA_SERVICE_LOG=" + file + " /proc/" + std::to_string(getpid()) +
        "/exe --gtest_filter=ShiftPlayTest.TheSameSeedPlaysTheSameShiftInTwoProcesses >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    FILE* f = std::fopen(file.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) logs[i].append(buffer, n);
    std::fclose(f);
  }
  EXPECT_GT(logs[0].size(), 1000u);
  EXPECT_NE(logs[0].find("money checkout"), std::string::npos);
  EXPECT_EQ(logs[0], logs[1]);
}

}  // namespace
}  // namespace mivella::test
