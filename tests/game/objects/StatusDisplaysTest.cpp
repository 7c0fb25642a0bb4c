/*
 * Puts status displays into the fixture shift room1_2 and drives them through their status_on
 * relays, then reads what they show: curStatus, alpha, frame, rotation or base animation. Most
 * tests call a relay by hand with the drinks button as its source; one enters a dial in
 * drinks.statusObjects and lets the frame loop do the telling. Lua globals such as d and drinks
 * outlive a run call, so the checks read what an earlier chunk made.
 */
#include <string>

#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

// Displays made in the second fixture shift, beside its buttons.
class StatusDisplaysTest : public StationTest {
 protected:
  // The base set-up loads the object modules, so it has to come before the level is entered and
  // before display() makes nodes of their classes.
  void SetUp() override {
    StationTest::SetUp();
    enter("room1_2");
    run(R"(
      function display(desc)
        desc.class = desc.class or "StatusObject"
        return level.gameLayer:newChild(desc)
      end
      drinks = level:getObject("drinks")
    )");
  }
};

// A display answers the relays of its own group: one that starts at tableEmpty goes to tableDirty
// but lets a decay pass, while reactToWorkState adds workfinish and still lets decay through.
TEST_F(StatusDisplaysTest, GroupsReactToTheirOwnStates) {
  struct Case {
    const char* desc;
    const char* relay;
    const char* shown;
  } cases[] = {
      {"{}", "status_onBecomeAvailable(drinks)", "ready"},
      {"{}", "status_onWorkStart(drinks)", "inactive"},
      {"{startState = 'tableEmpty'}", "status_onTableDirty(drinks)", "tableDirty"},
      {"{startState = 'tableEmpty'}", "status_onDecay(drinks)", "tableEmpty"},
      {"{reactToWorkState = true}", "status_onWorkFinish(drinks, true)", "workfinish"},
      {"{reactToWorkState = true}", "status_onDecay(drinks)", "decay"},
  };
  for (const Case& k : cases) {
    run(std::string("d = display(") + k.desc + "); d:" + k.relay);
    EXPECT_EQ(str("d.curStatus"), k.shown) << k.desc << " " << k.relay;
  }
}

TEST_F(StatusDisplaysTest, AStateFadesInAndPlaysItsSound) {
  run(R"(d = display{inactiveAlpha = 0.5, readyAlpha = 0, prepareVisible = false,
                     readySound = 'sizzle', readyLoopSound = true, decayFrame = 3})");
  EXPECT_DOUBLE_EQ(num("d.alpha"), 0.5);  // at once, and silent
  EXPECT_TRUE(recorded("sound").empty() && recorded("loopSound").empty());
  run("d:status_onStartPreparing(drinks)");
  EXPECT_FALSE(truth("d.visible"));
  run("d:status_onBecomeAvailable(drinks)");
  // At 16 ms a frame, four frames (64 ms) leave the alpha between 0.5 and 0, and nine (144 ms)
  // have ended the fade.
  frames(4);
  EXPECT_TRUE(truth("d.visible and d.alpha > 0 and d.alpha < 0.5"));
  frames(5);
  EXPECT_DOUBLE_EQ(num("d.alpha"), 0);
  EXPECT_EQ(recorded("loopSound"), std::vector<std::string>{"sizzle:sound"});  // on the source
  run("d:status_onDecay(drinks)");
  EXPECT_EQ(recorded("loopSoundStopped"), std::vector<std::string>{"sizzle:sound"});
  EXPECT_DOUBLE_EQ(num("d.frame"), 3);
}

TEST_F(StatusDisplaysTest, ABusyTableStretchesTheAnimation) {
  // With a single frame to show, that frame has to last the whole busy time, 8000 / 1 ms; a busy
  // time of 0 falls back to tableBusyFrameTime.
  run(R"(d = display{startState = 'tableEmpty', tableBusyDoAnimation = true, tableBusyAnimation = 'eat',
                     tableBusyFrameTime = 50, frameCount = 1}
         d:status_onTableBusy(drinks, 8000))");
  EXPECT_DOUBLE_EQ(num("d.currentFrameTime"), 8000);
  run("d:status_onTableBusy(drinks, 0)");
  EXPECT_DOUBLE_EQ(num("d.currentFrameTime"), 50);
}

// At 0 of 0 the stock equals the maximum, yet stockEmpty is expected, so being empty has to win
// over being full.
TEST_F(StatusDisplaysTest, StockStates) {
  struct Case {
    double stock, maxStock;
    const char* shown;
  } cases[] = {{3, 3, "maxStock"}, {0, 0, "stockEmpty"}, {1, 3, "stocked"}};
  run("d = display{reactToStockState = true}; pies = level:getObject('pies')");
  for (const Case& k : cases) {
    run("pies.stock = " + std::to_string(k.stock) + "; pies.maxStock = " + std::to_string(k.maxStock) +
        "; d:status_onDisplayStockChange(pies)");
    EXPECT_EQ(str("d.curStatus"), k.shown) << k.stock << " of " << k.maxStock;
  }
  run("d:status_onDisplayStockChange(drinks)");  // a button without stock changes nothing
  EXPECT_EQ(str("d.curStatus"), "stocked");
}

// CookerTimer gives each state a third of the turn: prepare at 0.5 is 60, ready at 0.5 is 120 + 60
// and decay at 1 is 240 + 120. With three stages and a decayStage, decay has the last quarter, so
// 0.5 gives 270 + 45 = 315. On the wheel 1 * 8 would pass the last of eight frames, so 7 is
// expected.
TEST_F(StatusDisplaysTest, DialsTurnWithTheTimer) {
  struct Case {
    const char* dial;
    const char* source;  // fields of the source
    const char* state;
    double fraction;
    const char* field;
    double expected;
  } cases[] = {
      {"CookerTimer", "{}", "ready", 0.5, "rotation", 180},
      {"CookerTimer", "{}", "decay", 1, "rotation", 360},
      {"CookerTimer", "{}", "prepare", 0.5, "rotation", 60},
      {"ChangerTimer", "{stages = {1, 2, 3}, decayStage = true}", "ready", 0.5, "rotation", 135},
      {"ChangerTimer", "{stages = {1, 2, 3}, decayStage = true}", "decay", 0.5, "rotation", 315},
      {"ChangerTimer", "{stages = {1, 2, 3}}", "ready", 0.5, "rotation", 180},
      {"ChangerTimer", "{stages = {1, 2, 3}}", "decay", 0.2, "rotation", 360},
      {"ChangerWheel", "{stages = {1, 2, 3}, decayStage = true}", "decay", 0.5, "frame", 7},
      {"ChangerWheel", "{}", "ready", 1, "frame", 7},
      {"ChangerWheel", "{}", "ready", 0.5, "frame", 4},
  };
  for (const Case& k : cases) {
    run(std::string("d = display{class = '") + k.dial + "', frameCount = 8}; d:statusUpdate('" + k.state +
        "', false); d:status_onUpdateStatusFraction(" + k.source + ", " + std::to_string(k.fraction) + ")");
    EXPECT_DOUBLE_EQ(num(std::string("d.") + k.field), k.expected)
        << k.dial << " " << k.state << " " << k.fraction;
  }
  run("d = display{class = 'CookerTimer'}; d.rotation = 90; d:statusUpdate('inactive', false)");
  EXPECT_DOUBLE_EQ(num("d.rotation"), 0);
}

TEST_F(StatusDisplaysTest, ADialFollowsItsButton) {
  run("dial = display{class = 'CookerTimer'}; table.insert(drinks.statusObjects, dial)");
  run("drinks.state = 'prepare'");
  frames(9);  // 144 of 300 ms
  // 144 / 300 is 0.48 of the prepare third, or 57.6 degrees. Ten frames later 304 ms have passed
  // and the button is ready.
  EXPECT_NEAR(num("dial.rotation"), 360 * 0.48 / 3, 1e-9);
  frames(10);
  EXPECT_EQ(str("dial.curStatus"), "ready");
}

TEST_F(StatusDisplaysTest, ABaseFromTheSourceNeedsAnIngredient) {
  // Strict mode would turn the reported key into a failure, so the state is restarted without it
  // and the level entered again. withIngredient keeps the first result before the second relay,
  // whose source has no ingredientName, puts plate back.
  fresh(false);
  enter("room1_2");
  run(R"(
    d = level.gameLayer:newChild{class = "StatusObject", name = "plate", baseAnimation = "plate",
      baseAnimationPrefix = "icon", readyBaseFromIngredient = true}
    d:status_onBecomeAvailable(level:getObject("drinks"))
    withIngredient = d.baseAnimation
    d:status_onBecomeAvailable({})
  )");
  EXPECT_EQ(str("withIngredient"), "icon#drinks-a");
  EXPECT_EQ(str("d.baseAnimation"), "plate");
  EXPECT_NE(printed().find("Object 'plate', key 'readyBaseFromIngredient': the source has no ingredientName"),
            std::string::npos);
}

}  // namespace
}  // namespace mivella::test
