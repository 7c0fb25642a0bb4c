// The campaign played from the command line: from the splash through the map and the open
// slots, saved after every slot, and a second run going on where the first stopped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/Program.h"
#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;
using mivella::test::expectRefused;
using mivella::test::runProgram;

class CampaignCommand : public mivella::test::HomeFolderTest {
 protected:
  CampaignCommand() : HomeFolderTest("mivella-campaign-") {}
};

TEST_F(CampaignCommand, PlaysTheOpenSlotsAndASecondRunGoesOnWhereTheFirstStopped) {
  // The first slot takes some 270 s of play from the splash on: the run stops during the second.
  auto first = runProgram({"--seed", "2", "--strict", "start", "--autoplay", "--for", "300000"});
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find("from slot 1.1\n"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("slot 1.1: score "), std::string::npos) << first.output;
  EXPECT_NE(first.output.find(", challenge TravelDistanceChallenge"), std::string::npos);
  EXPECT_NE(first.output.find("not to its end"), std::string::npos);

  const fs::path record = dir_ / "second.txt";
  auto second = runProgram({"--seed", "2", "--strict", "play", "--episode", "1", "--autoplay", "--for",
                            "5000", "--record", record.string()});
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_NE(second.output.find("from slot 1.2\n"), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("slot 1.1: "), std::string::npos) << "a slot with a star is not played again";
  // The first shift's star unlocked the first venue's cheapest product choice.
  std::ifstream in(record);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("productChoices ref=\"pastries 2\""), std::string::npos);
}

TEST_F(CampaignCommand, UntilStopsAtTheMapBeforeTheSlotWithTheProgressThatReachesIt) {
  auto first = runProgram({"--seed", "3", "--strict", "start", "--autoplay", "--until", "1.2"});
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find("slot 1.1: score "), std::string::npos) << first.output;
  EXPECT_EQ(first.output.find("slot 1.2: "), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("ended: stopped before slot 1.2\n"), std::string::npos) << first.output;
  // The saved player stands before 1.2: a second run to the same slot plays nothing.
  auto second =
      runProgram({"--seed", "3", "--strict", "play", "--episode", "1", "--autoplay", "--until", "1.2"});
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_NE(second.output.find("from slot 1.2\n"), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("slot 1.1: "), std::string::npos) << second.output;
}

TEST_F(CampaignCommand, BadOptionsAreRefused) {
  expectRefused({"play", "--episode", "7", "--autoplay"}, "--episode takes an episode from 1 to 6, not '7'");
  expectRefused({"play", "--episode", "1"}, "the campaign is played with --autoplay");
  expectRefused({"start", "--autoplay", "--input", "x.txt"}, "--input is no option of the campaign's play");
  expectRefused({"play", "room1_1", "--episode", "1", "--autoplay"}, "play --episode takes no level");
  for (const char* bad : {"1", "1.16", "0.3", "1.x", "7.1"})
    expectRefused(
        {"start", "--autoplay", "--until", bad},
        std::string("--until takes EPISODE.SLOT, an episode from 1 to 6 and a slot from 1 to 15, not '") +
            bad + "'");
}

}  // namespace
