// The event shifts of tests/fixtures/events played by the command line under --strict: each
// ends with its event's end-of-shift sequence, and one seed gives the same record, byte for
// byte, in two processes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Program.h"

namespace {

namespace fs = std::filesystem;
using mivella::test::runProgram;

class EventPlayCommand : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("mivella-event-play-" + std::to_string(::getpid()) + "-" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + GetParam());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "home");
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir_ / "home").c_str(), 1);
    // The game's start-up files and the event café's rooms, levels and sequences.
    const fs::path source = MIVELLA_SOURCE_DATA_DIR;
    const auto copy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::create_directories(dir_ / "data" / "script");
    fs::copy(source / "branding", dir_ / "data" / "branding", copy);
    fs::copy(source / "en.lproj", dir_ / "data" / "en.lproj", copy);
    for (const char* file : {"Application.lua", "Constants.lua"})
      fs::copy(source / "script" / file, dir_ / "data" / "script");
    fs::copy(source / "../tests/fixtures/events/script", dir_ / "data" / "script", copy);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Each run with a home folder of its own, so that no run reads the progress another saved.
  mivella::test::ProgramRun play(const std::string& policy, const std::string& record) {
    fs::path home = dir_ / ("home-" + record);
    fs::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    return runProgram({"play", GetParam(), "--data", (dir_ / "data").string(), "--autoplay", policy,
                       "--strict", "--seed", "7", "--record", (dir_ / record).string()});
  }
  std::string read(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
};

TEST_P(EventPlayCommand, EndsWithTheEventsSequenceAndRecordsTheSameTwice) {
  auto first = play("good", "first.txt");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find("eventWonAtEnd"), std::string::npos) << first.output;
  auto second = play("good", "second.txt");
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_FALSE(read("first.txt").empty());
  EXPECT_EQ(read("first.txt"), read("second.txt"));
  auto careless = play("careless", "careless.txt");
  ASSERT_EQ(careless.status, 0) << careless.output;
  EXPECT_TRUE(careless.output.find("eventWonAtEnd") != std::string::npos ||
              careless.output.find("eventLostAtEnd") != std::string::npos)
      << careless.output;
}

INSTANTIATE_TEST_SUITE_P(Kinds, EventPlayCommand,
                         ::testing::Values("room2_1", "room2_2", "room2_3", "room2_4", "room2_5", "room2_6",
                                           "room2_7"));

}  // namespace
