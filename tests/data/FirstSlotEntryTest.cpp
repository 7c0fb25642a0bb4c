// The first slot entered through the level entry, with the player's clicks: the opening scene
// in the house leaves by "nextLevel" for the first shift, whose question starts the shift on
// "no" and the guided service on "yes". Engine classes and services that are not built yet
// get stand-ins, each only while the real one is missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/shift/LevelFixture.h"
#include "engine/tasks/TaskRuntime.h"

namespace mivella::test {
namespace {

class FirstSlotEntryTest : public LevelTest {
 protected:
  void SetUp() override {
    restart(defaultOptions());
    load("script/Main");
    for (const char* module :
         {"script/objects/Object", "script/ControlTasks", "script/ActorTasks", "script/PresentationTasks",
          "script/ScreenTasks", "script/MotionTasks", "script/EffectTasks", "script/TaskSystem"})
      load(module);
    run(R"lua(
      for _, c in ipairs({ "MivCharacter", "IngredientButton", "Cooker", "Grow", "TapButton", "Counter",
                           "CashRegister", "Table", "Chair", "Mouse" }) do
        if not classes[c] then deriveScriptClass(c, "Object") end
      end
      if not classes.Level.getObjects then
        function classes.Level:getObjects()
          local out = {}
          for _, d in ipairs(levelDesc.nodes or {}) do
            out[#out + 1] = self:getSpriteExt(d.name)
          end
          return out
        end
      end
      -- A player who owns no upgrade yet.
      player = player or {}
      player.properties = player.properties or {}
      if not player.hasUpgrade then function player:hasUpgrade() return false end end
      -- The player answers a yes/no balloon by its button, as a click would.
      function answer(command)
        local who = level and level:getSpriteExt("tobiah")
        local dlg = who and who:findMessageDialog("TUTORIAL_QUESTION")
        local button = dlg and not dlg.__deleted and dlg:getSpriteExt(command)
        if button then button:onClick() return true end
        return false
      end
    )lua");
  }
  // Clicks balloons (answering the question) until cond holds or the frames run out.
  bool playUntil(const std::string& answerWith, const std::function<bool()>& cond) {
    for (int i = 0; i < 3000 && !cond(); ++i) {
      if (!truth("answer('" + answerWith + "')")) engine::TaskRuntime::of(state()).offerClick();
      engine().runFrames(3);
    }
    return cond();
  }
};

TEST_F(FirstSlotEntryTest, TheOpeningSceneLeadsToTheFirstShiftWhichStartsOnNo) {
  ASSERT_TRUE(shift().enterSlot(1, 1));
  ASSERT_TRUE(playUntil("no", [&] { return shift().shiftStarted(); }));
  EXPECT_EQ(str("level.levelId"), "room1_1");
  auto balloons = recorded("balloon");
  auto at = [&](const std::string& id) {
    return std::find(balloons.begin(), balloons.end(), id) - balloons.begin();
  };
  EXPECT_LT(at("EP1_D00_DAY_START8"), at("EP1_D01_DAY_START1"));
  EXPECT_LT(at("TUTORIAL_QUESTION"), at("EP1_D01_DAY_START6"));
  EXPECT_LT(at("EP1_D01_DAY_START7"), static_cast<long>(balloons.size()));
  EXPECT_EQ(std::count(balloons.begin(), balloons.end(), "TUTORIAL_0"), 0);
  EXPECT_TRUE(truth("level.tutorialActive == nil"));
}

TEST_F(FirstSlotEntryTest, YesBringsTheTutorialsFirstCustomerBeforeAnyShift) {
  ASSERT_TRUE(shift().enterLevel("room1_1"));
  ASSERT_TRUE(playUntil("yes", [&] { return !recorded("spawn").empty(); }));
  EXPECT_FALSE(shift().shiftStarted());
  EXPECT_EQ(str("level.tutorialState"), "firstCustomer");
  EXPECT_TRUE(truth("level.tutorialActive and level.isGamePlayLevel == false"));
  EXPECT_TRUE(truth("level:getSpriteExt('table-a:2').usedInGameplay == false"));
}

}  // namespace
}  // namespace mivella::test
