// A station's choice in play: the values its choice gives it, and the extra-tasty chain.
#include <string>

#include "engine/loop/Engine.h"
#include "support/ScriptTest.h"

namespace mivella::test {
namespace {

class StationChoicesTest : public ScriptTest {
 protected:
  engine::Engine& engine() { return engine::Engine::of(state()); }
};

TEST_F(StationChoicesTest, TheChoiceInUseSetsTheValuesItsEffectsName) {
  run(R"(
    levelDesc = {
      productEffects = { slow = { workDuration = 600 }, fast = { workDuration = 200 },
                         tipped = { workDuration = 400, tip = 6 } },
      productGroups = { g = { { effects = "slow" }, { effects = { "fast", "tipped" } }, {} } },
    }
    function values(choice)
      local b = scene:newChild{ class = "IngredientButton", name = "b", productGroup = "g",
                                productChoice = choice, workDuration = 999, prepareDuration = 4000 }
      b:setupProductChoiceEffects(b)
      return tostring(b.workDuration) .. " " .. tostring(b.tip) .. " " .. b.prepareDuration
    end
  )");
  struct Case {
    const char* choice;
    const char* values;
  };
  const Case cases[] = {
      {"1", "600 nil 4000"},   {"2", "400 6 4000"},  // a list's later set wins
      {"3", "999 nil 4000"},                         // a choice without effects keeps the button's own values
      {"7", "999 nil 4000"},                         // past the group's end: its last choice
      {"nil", "600 nil 4000"},
  };
  for (const Case& c : cases) EXPECT_EQ(str(std::string("values(") + c.choice + ")"), c.values) << c.choice;
  // A button of no group keeps everything.
  run("b = scene:newChild{ class = 'IngredientButton', name = 'x', workDuration = 5 } "
      "b:setupProductChoiceEffects(b)");
  EXPECT_EQ(num("b.workDuration"), 5);
}

TEST_F(StationChoicesTest, TheNextExtraTastyButtonStartsWhenTheOneBeforeIsFourFifthsDone) {
  run(R"(
    first = scene:newChild{ class = "IngredientButton", name = "first", prepareDuration = 100,
                            nextExtraTasty = "second" }
    second = scene:newChild{ class = "IngredientButton", name = "second", prepareDuration = 100 }
    level = { getSpriteExt = function(self, name) return name == "second" and second or nil end }
    first:checkNextExtraTasty()
    first.state = "prepare"
  )");
  engine().runFrames(4);  // 64 ms of 100
  EXPECT_EQ(str("second.state"), "inactive");
  engine().runFrames(2);
  EXPECT_EQ(str("second.state"), "prepare");
  // Once per preparation: the next one, idle again, waits for the following one.
  run("second.state = 'inactive'");
  engine().runFrames(2);
  EXPECT_EQ(str("second.state"), "inactive");
  run("first.state = 'inactive' first.state = 'prepare'");
  engine().runFrames(6);
  EXPECT_EQ(str("second.state"), "prepare");
}

TEST_F(StationChoicesTest, AChainToNothingIsNamedAsTheButtonsBadSetting) {
  auto options = defaultOptions();
  options.script.strict = false;
  restart(options);
  run(R"(
    level = { getSpriteExt = function() return nil end }
    b = scene:newChild{ class = "IngredientButton", name = "b", nextExtraTasty = "gone" }
    b:checkNextExtraTasty()
  )");
  EXPECT_NE(printed().find("Object 'b', key 'nextExtraTasty': no object is named 'gone'"), std::string::npos)
      << printed();
}

}  // namespace
}  // namespace mivella::test
