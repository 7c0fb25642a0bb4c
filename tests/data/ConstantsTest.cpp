/*
 * Checks what script/Constants leaves in the script state: plain numbers and switches, language
 * numbers, store ids and the manifest address. Most expectations are Lua expressions evaluated
 * after the module has loaded. Where a test needs other settings, the order matters: restart the
 * state, put the settings in place, then load the module again.
 */
#include <string>
#include <utility>
#include <vector>

#include "support/ScriptTest.h"

namespace {

using mivella::test::ScriptTest;

// SetUp loads the module with the default start-up, which is enough for the plain values. startOn
// replaces that state, so whatever is read after it belongs to the build with the given flags.
class ConstantsTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    load("script/Constants");
  }

  // A fresh start-up on a build whose platform flags are set as given.
  void startOn(const std::vector<std::string>& flags) {
    auto options = defaultOptions();
    // Flags are only switched on here, on top of the default options, so an empty list gives the
    // default build.
    for (const auto& f : flags) options.flags.emplace_back(f, true);
    restart(options);
    load("script/Constants");
  }
};

// expr is a whole Lua expression and not just a name, so a row can reach into pathSettings or
// convert a value first: the arc angle is kept in radians and compared as 22.5 degrees.
struct Expected {
  const char* expr;
  double value;
};

// clang-format off
const Expected kNumbers[] = {
    {"defaultMusicVolume", 1.0}, {"defaultSoundVolume", 1.0}, {"dialogFadeTime", 200},
    {"storyFadeDuration", 800}, {"storyBarsDuration", 900}, {"guiHudMoveHeight", 0},
    {"musicFadeOut_quick", 600}, {"musicFadeDelay_quick", 300}, {"musicFadeIn_quick", 1},
    {"musicFadeOut_slow", 1600}, {"musicFadeDelay_slow", 1200}, {"musicFadeIn_slow", 1},
    {"sparkles_per_pixel", 0.025}, {"pixelsPerMeter", 128}, {"defaultMessageBalloonWidth", 550},
    {"defaultMagnifyTooltipItemScale", 1.7}, {"globalThrowDuration", 420}, {"globalMouseScore", 100},
    {"pathSettings.maxAxisDelta", 10}, {"pathSettings.maxPointDelta", 12}, {"pathSettings.maxSlope", 1.0 / 12},
    {"pathSettings.roundingRadius", 25}, {"pathSettings.anglePerArcPoint * 180 / math.pi", 22.5},
};
// clang-format on

TEST_F(ConstantsTest, ConstantsHoldTheirValues) {
  // EXPECT_DOUBLE_EQ allows a few units in the last place, which values such as 1.0 / 12 and the
  // converted angle may need.
  for (const auto& c : kNumbers) EXPECT_DOUBLE_EQ(num(c.expr), c.value) << c.expr;
  EXPECT_TRUE(
      truth("doMagnifyTooltipSprite == true and pathSettings.doSlanting == true and "
            "pathSettings.doRounding == true"));
}

// Web links send the number as text, looked up by either the language's name or its code.
TEST_F(ConstantsTest, LanguageNumbersAnswerNamesAndCodes) {
  struct Language {
    const char* name;
    const char* code;
    const char* number;
  };
  const Language languages[] = {{"Dutch", "nl", "4"},    {"English", "en", "2"},  {"French", "fr", "16"},
                                {"German", "de", "8"},   {"Italian", "it", "12"}, {"Portuguese", "pt", "6"},
                                {"Spanish", "es", "14"}, {"Swedish", "sv", "10"}, {"Russian", "ru", "18"}};
  for (const auto& l : languages) {
    EXPECT_TRUE(truth(std::string("type(languageId.") + l.name + ") == 'string'")) << l.name;
    EXPECT_EQ(str(std::string("languageId.") + l.name), l.number) << l.name;
    EXPECT_EQ(str(std::string("languageId.") + l.code), l.number) << l.code;
  }
  // Nine languages with a name and a code each make 18 entries. They are counted with pairs,
  // because the length operator does not count text keys.
  EXPECT_EQ(num("(function() local n = 0 for _ in pairs(languageId) do n = n + 1 end return n end)()"), 18);
}

// The first platform flag that is set chooses the store ids; every build knows all 21.
TEST_F(ConstantsTest, StoreIdsFollowThePlatformFlagsInOrder) {
  struct Case {
    std::vector<std::string> flags;
    const char* trophy;
    const char* id;
  };
  // The rows with two flags show the order: isKindle wins over isiPad, and isAndroidStore over
  // isiPhone. isWinRT and isAndroid get the same ids as a build without flags.
  const Case cases[] = {
      {{}, "TROPHY_1", "q52.osx.collect1"},
      {{}, "TROPHY_21", "q52.osx.collect21"},
      {{"isWinRT"}, "TROPHY_3", "q52.osx.collect3"},
      {{"isAndroid"}, "TROPHY_3", "q52.osx.collect3"},
      {{"isKindle"}, "TROPHY_4", "q52_kindle_collect4"},
      {{"isKindle"}, "TROPHY_5", "q52.kindle_collect5"},
      {{"isKindle"}, "TROPHY_7", "q52.kindle_collect7"},
      {{"isKindle"}, "TROPHY_9", "q52.kindle_collect9"},
      {{"isKindle"}, "TROPHY_10", "q52_kindle_collect10"},
      {{"isKindle", "isiPad"}, "TROPHY_2", "q52_kindle_collect2"},
      {{"isiPhone"}, "TROPHY_12", "q52.ios.collect12"},
      {{"isiOSUniversal"}, "TROPHY_8", "q52.ios.collect8"},
      {{"isiPad"}, "TROPHY_20", "q52.ios.collect20"},
      {{"isAndroidStore", "isiPhone"}, "TROPHY_1", "Q52kestruneGsAc001"},
      {{"isAndroidStore"}, "TROPHY_21", "Q52kestruneGsAc021"},
  };
  for (const auto& c : cases) {
    startOn(c.flags);
    std::string flags;
    for (const auto& f : c.flags) flags += f + " ";
    EXPECT_EQ(str(std::string("getAchievementId('") + c.trophy + "')"), c.id) << flags;
    // Finding TROPHY_1 to TROPHY_21 and counting exactly 21 entries together show that the table
    // has no other key.
    run(R"(
      local n = 0
      for id in pairs(achievementIds) do n = n + 1 end
      for i = 1, 21 do
        if type(achievementIds["TROPHY_" .. i]) ~= "string" then error("no id for TROPHY_" .. i) end
      end
      assert(n == 21, "entries: " .. n)
    )");
  }
}

// The game service's ids are 18 characters that share their first 16.
TEST_F(ConstantsTest, GameServiceIdsShareTheirStemAndDiffer) {
  startOn({"isAndroidStore"});
  // In Q52kestruneGsAc001 the first 16 characters are Q52kestruneGsAc0, which leaves two, here 01,
  // to tell the trophies apart.
  run(R"(
    local stem, seen = achievementIds.TROPHY_1:sub(1, 16), {}
    for i = 1, 21 do
      local id = achievementIds["TROPHY_" .. i]
      if #id ~= 18 or id:sub(1, 16) ~= stem then error("TROPHY_" .. i .. ": " .. id) end
      if seen[id] then error("TROPHY_" .. i .. " repeats " .. id) end
      seen[id] = true
    end
  )");
}

TEST_F(ConstantsTest, AnUnknownTrophyPassesThrough) {
  // TROPHY_22 is one past the last entry, and trophy_1 shows that the lookup minds upper and lower
  // case.
  EXPECT_EQ(str("getAchievementId('TROPHY_22')"), "TROPHY_22");
  EXPECT_EQ(str("getAchievementId('trophy_1')"), "trophy_1");
}

// The manifest's server is the build's: an address from the build settings, which run
// first, is kept; otherwise the game's own is used. Either way the query path is fixed.
TEST_F(ConstantsTest, TheManifestAddressIsTheBuildsOrTheDefault) {
  // The pattern captures the path after the host, so this line leaves the default server's name
  // open.
  EXPECT_EQ(str("manifestURL:match('^https://[^/]+(/.*)$')"), "/packages/query");
  restart("en");
  // The address has to be set before the module loads; set afterwards, it would pass even if the
  // module overwrote it.
  run("manifestURL = 'https://mirror.test/packages/query'");
  load("script/Constants");
  EXPECT_EQ(str("manifestURL"), "https://mirror.test/packages/query");
}

}  // namespace
