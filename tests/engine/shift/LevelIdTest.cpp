#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/shift/LevelId.h"

using mivella::engine::isValidLevelId;
using namespace std::string_literals;

namespace {

// Shifts and challenges; story levels of every place, one in no slot (room1_story_4_2_2);
// the older story forms; house rooms; whole-house views at the first and last stages.
// clang-format off
const std::string_view kValid[] = {
    "room1_1", "room6_10", "room3_6", "room1_challenge1", "room6_challenge5", "room1_story_3_2_2",
    "odessaroom_story_2_5_1", "odessaroom_story_6_10_4", "room6_livingroom_story_1_9_1",
    "room6_bathroom_story_2_4_2", "room6_attic_story_4_10_3", "room6_bedroom_story_6_9_1",
    "room6_lieslroom_story_6_3_2", "room6_wrenna_story_5_7_2", "room1_story_4_2_2", "room6_livingroom_intro",
    "room6_livingroom_story_1", "room6_livingroom_story_3", "room6_attic", "room6_bedroom", "room6_wrenna",
    "room6_garden", "room6_lieslroom", "room6_livingroom", "room6_bathroom", "room6_house_attic_1",
    "room6_house_livingroom_1", "room6_house_livingroom_7", "room6_house_bathroom_4",
    "room6_house_bedroom_3", "room6_house_wrenna_4"};
// clang-format on

// No stories play in the garden, and the first venue is the only venue that hosts them.
// clang-format off
const std::string_view kOutOfGrammar[] = {
    "room0_1", "room7_1", "room1_0", "room1_11", "room1_01", "room1_1000000000000000000001",
    "room1_challenge0", "room1_challenge6", "room1_challenge01", "room1_story_0_1_1", "room1_story_7_1_1",
    "room1_story_1_0_1", "room1_story_1_11_1", "room1_story_1_1_0", "room1_story_1_1_5", "room1_story_1_1",
    "room1_story_1_1_1_1", "room6_livingroom_story_0", "room6_livingroom_story_4",
    "room6_livingroom_story_01", "room6_house_livingroom_8", "room6_house_bedroom_4", "room6_house_attic_0",
    "room6_house_garden_1", "room6_house_lieslroom_1", "room6_house_attic", "room6_garden_story_1_1_1",
    "room2_story_1_1_1", "room6_kitchen", "room6_house", "room6_", "room6", "room", "", "room1_+1",
    "room1_-1", "room1_1.0", "room1_1e0"};
// clang-format on

// Ids that start like real ones but could name another file once joined into a path.
// clang-format off
const std::string kPathLike[] = {
    "../room1_1"s, "room1_1/../../Personal"s, "script/levels/room1_1"s, "/room1_1"s, "room1_1/"s,
    "room1_1\\..\\x"s, "room1_1.lua"s, "room1_1 "s, " room1_1"s, "room1_1\n"s, "ROOM1_1"s, "Room1_1"s,
    "room6_House_attic_1"s, "room1_1\0/../../secret"s, "\0room1_1"s, "room1_\0"s + "1"};
// clang-format on

}  // namespace

TEST(LevelIdTest, AcceptsEveryFormAtTheEdgesOfItsRanges) {
  for (std::string_view id : kValid) EXPECT_TRUE(isValidLevelId(id)) << id;
}

TEST(LevelIdTest, RefusesNumbersOutOfRangeOrMisspelt) {
  for (std::string_view id : kOutOfGrammar) EXPECT_FALSE(isValidLevelId(id)) << id;
}

// An id from saved progress becomes part of a file path: embedded NUL bytes, separators and
// extensions must fail even behind a valid prefix.
TEST(LevelIdTest, RefusesAnythingThatCouldNameAnotherFile) {
  for (const std::string& id : kPathLike) EXPECT_FALSE(isValidLevelId(id)) << id;
}
