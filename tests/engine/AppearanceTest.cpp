// Appearance layers on every sprite, object and character, with each change in the record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "support/Program.h"
#include "support/ScriptTest.h"

namespace {

using mivella::test::ScriptTest;

// The nodes cover three classes: sign describes its layers, while box and cook have no descriptor
// and take any layer name. Changes are checked through the engine's record, read as text.
class AppearanceTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    build();
  }
  // Apart from SetUp because a test that restarts loses its nodes and has to make them again.
  void build() {
    run(R"(
      sign = scene:addChild({ class = "SpriteExt", name = "sign",
                              appearanceLayers = { days = { ["1"] = "sign_1", ["2"] = "sign_2" } } })
      box = scene:addChild({ class = "Object", name = "box" })
      cook = scene:addChild({ class = "MivCharacter", name = "cook" })
    )");
  }
  // Returns the changes since the state was made, in order; nothing is cleared between calls.
  std::vector<std::string> layers() {
    std::vector<std::string> out;
    for (const auto& e : mivella::engine::Engine::of(state()).record())
      if (e.kind == "appearanceLayer") out.push_back(e.ref);
    return out;
  }
};

TEST_F(AppearanceTest, EverySpriteSetsAndRemovesLayersInTheRecord) {
  run(R"(
    sign:setAppearance("days", "1")
    sign:setAppearance("days", 2)      -- a number is its text
    box:setAppearance("lid", "open", 5)
    cook:setAppearance("hat", "hat")
    box:removeAppearance("lid")
    cook:removeAppearance("apron")     -- never set: nothing changes
    sign:removeAppearance("days")
    sign:removeAppearance("days")      -- already off
    cook:setAppearance(nil, "tool")    -- no layer: the layer of the value's name
    cook:setAppearance("hat", nil)     -- no value: the layer goes
  )");
  // Ten calls leave eight entries, since removing a layer that is not set records nothing. A
  // described value adds its image, as in "days 1 sign_1"; others show just layer and value.
  EXPECT_EQ(layers(), (std::vector<std::string>{"days 1 sign_1", "days 2 sign_2", "lid open", "hat hat",
                                                "lid off", "days off", "tool tool", "hat off"}));
  EXPECT_TRUE(truth("sign.appearances.days == nil and box.appearances.lid == nil"));
  EXPECT_EQ(str("cook.appearances.tool"), "tool");
}

// A sprite that describes its layers names what it cannot show; the layer is still set, and
// play goes on (under --strict the first such message fails the run).
TEST_F(AppearanceTest, AValueOrLayerTheDescriptorDoesNotHaveIsReported) {
  // Under strict the message is raised as a script error. box took its lid without one above, as
  // it describes no layers.
  EXPECT_NE(error("sign:setAppearance('days', '9')").find("appearanceLayers.days has no value '9'"),
            std::string::npos);
  auto lenient = defaultOptions();
  lenient.script.strict = false;
  restart(lenient);
  build();
  // Both calls share one chunk, so the second is reached only if the first merely reports.
  run("sign:setAppearance('days', '9') sign:setAppearance('mood', 'happy')");
  const std::string out = printed();
  EXPECT_NE(out.find("Sprite 'sign': appearanceLayers.days has no value '9'; the layer shows nothing"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Sprite 'sign': it has no appearanceLayers.mood"), std::string::npos) << out;
  // The entry has no third word because no image belongs to the value.
  EXPECT_EQ(layers(), (std::vector<std::string>{"days 9", "mood happy"}));
}

// The first venue's sign, a plain sprite of the room, shows its day from the level's opening.
TEST(AppearanceInPlay, TheFirstVenuesSignShowsItsDay) {
  // The process id keeps test runs going on at the same time from sharing a file.
  const auto file =
      std::filesystem::temp_directory_path() / ("mivella-appearance-" + std::to_string(::getpid()) + ".txt");
  auto run =
      mivella::test::runProgram({"--strict", "play", "room1_5", "--for", "100", "--record", file.string()});
  std::ifstream in(file);
  const std::string record((std::istreambuf_iterator<char>(in)), {});
  // Removed before the assertions, since a failing ASSERT returns at once and would leave the file
  // behind.
  std::filesystem::remove(file);
  ASSERT_EQ(run.status, 0) << run.output;
  // Only the first 2000 characters are printed on failure, to keep the message short.
  EXPECT_NE(record.find("appearanceLayer node=accidentfree ref=\"days 1 accidentfree_1\""), std::string::npos)
      << record.substr(0, 2000);
}

}  // namespace
