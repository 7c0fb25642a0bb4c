// The first venue's bird: its flight over the task runtime, and the saved count of how often
// it was chased off, which decides whether it comes at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/tasks/TaskClassTest.h"

namespace mivella::test {
namespace {

class RoomSceneryTest : public TaskClassTest {
 protected:
  void SetUp() override {
    TaskClassTest::SetUp();
    load("script/TaskSystem");
    load("script/BirdFlyTask");
    run(R"lua(
      if not classes.Object.addTask then
        function classes.Object:addTask(d) d.actor = self return taskSystem:addTask(d) end
      end
      bird = character("bird", { x = 0, y = 1000, floor = 400 })
      function fly(x, y, more)
        local d = { class = "BirdFlyTask", target = { x = x, y = y, floor = 100 } }
        for k, v in pairs(more or {}) do d[k] = v end
        return bird:addTask(d)
      end
    )lua");
  }
  void ms(double t) { frames(static_cast<int>(std::ceil(t / 16))); }
  // A fresh state with the room defaults of the first venue over a level that is not playing.
  void venue(const std::string& setup) {
    TaskClassTest::SetUp();
    load("script/Main");
    load("script/Values");
    load("script/TaskSystem");
    run(setup);
    run(R"lua(
      if not classes.Object.addTask then
        function classes.Object:addTask(d) d.actor = self return taskSystem:addTask(d) end
      end
      saves = 0
      KQ.savePlayer = function() saves = saves + 1 end
      MivLevel = { onLevelInitialized = function() end }
      character("birdhouse")
    )lua");
    load("script/rooms/defaults/room1_defaults");
    run("levelDesc.onLevelInitialized(level)");
  }
};

TEST_F(RoomSceneryTest, AFlightTakesTheRootOfItsLengthAndArcsAboveTheLine) {
  run("flight = fly(6000, 9000)");  // 10000 units: the root is 100
  ms(16);
  EXPECT_EQ(num("flight.duration"), 5600);
  EXPECT_FALSE(truth("bird.clickable or bird.flipHorizontal"));
  ms(2800 - 16);
  // Half way, the s-curve is at the middle of the line and the arc at its top.
  EXPECT_NEAR(num("bird.x"), 3000, 40);
  EXPECT_NEAR(num("bird.y"), 5000 - 180, 60);
  EXPECT_NEAR(num("bird.floor"), 250, 5);
  ms(2900);
  EXPECT_TRUE(truth("bird.x == 6000 and bird.y == 9000 and bird.clickable"));
  EXPECT_NEAR(num("bird.floor"), 100, 1e-9);
}

TEST_F(RoomSceneryTest, AStartledBirdHopsFirstAndAFlightOfNoLengthEndsAtOnce) {
  run("bird.x, bird.y = 0, 0 flight = fly(0, 10000, { startle = 65 })");  // the root is 100: 5600 ms
  ms(840);  // 15 % of the flight: the hop is at its top
  double line = num("10000 * (3 * 0.15^2 - 2 * 0.15^3) - 180 * 4 * 0.15 * 0.85");
  EXPECT_NEAR(num("bird.y"), line - 65, 25);
  run("bird = character('still', { x = 50, y = 60, floor = 100 }) fly(50, 60)");
  ms(32);
  EXPECT_TRUE(truth("bird.x == 50 and bird.y == 60 and bird.floor == 100 and bird.clickable"));
}

// The count lives in the player's file: a negative count keeps the bird away and counts up.
TEST_F(RoomSceneryTest, TheBirdComesUnlessItWasChasedOffLately) {
  struct Case {
    const char* saved;
    bool upgrade;
    bool comes;
    const char* after;
  };
  const Case cases[] = {{"nil", true, true, "nil"},       {"1", true, true, "1"},
                        {"-10", true, false, "-9"},       {"-1", true, false, "0"},
                        {"'junk'", true, true, "'junk'"}, {"-10", false, false, "-10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saved) + (c.upgrade ? "" : " without the bird house"));
    venue(std::string("upgrade = ") + (c.upgrade ? "true" : "false") +
          " player = { properties = { birdGone = " + c.saved +
          " }, hasUpgrade = function(_, id) return upgrade and id == 'room1_birdhouse' end }");
    EXPECT_EQ(truth("level:getSpriteExt('bird') ~= nil"), c.comes);
    EXPECT_TRUE(truth(std::string("player.properties.birdGone == ") + c.after));
  }
}

TEST_F(RoomSceneryTest, TheThirdClickSendsTheBirdOffForTenLevelsAfterTwoChases) {
  for (int before : {0, 2}) {
    SCOPED_TRACE(before);
    venue("player = { properties = { birdGone = " + std::to_string(before) +
          " }, hasUpgrade = function() return true end }");
    run("b = level:getSpriteExt('bird') b:onClick() b:onClick()");
    EXPECT_TRUE(truth("b.clicks == 2 and saves == 0"));
    run("b:onClick()");
    EXPECT_EQ(num("player.properties.birdGone"), before == 2 ? -10 : before + 1);
    EXPECT_EQ(num("saves"), 1);
  }
}

// The park's light fades in, then breathes: one alpha cycle at a time, each 10 to 20 s long,
// the next one starting where the last one ends.
TEST_F(RoomSceneryTest, TheSunlightBreathesOneCycleAtATimeEveryTenToTwentySeconds) {
  venue(R"lua(
    player = { properties = {}, hasUpgrade = function() return false end }
    sun = character("sunlight", { alpha = 0 })
    starts = {}
    local animate = sun.animate
    sun.animate = function(self, ...)
      starts[#starts + 1] = now()
      return animate(self, ...)
    end
  )lua");
  engine::Engine& e = engine();
  const std::uint32_t sun = e.indexOf(state().global("sun"));
  double low = 1, high = 0;
  for (int frame = 0; frame < 200000 / 16; ++frame) {
    frames(1);
    ASSERT_LE(e.animator().runningOf(sun).size(), 1u) << "at " << frame * 16 << " ms";
    if (frame * 16 > 6000) {
      low = std::min(low, num("sun.alpha"));
      high = std::max(high, num("sun.alpha"));
    }
  }
  int cycles = static_cast<int>(num("#starts")) - 1;
  ASSERT_GE(cycles, 10);
  ASSERT_LE(cycles, 21);
  EXPECT_NEAR(num("starts[2] - starts[1]"), 6000, 16) << "the fade-in comes first";
  for (int i = 2; i < cycles; ++i) {
    double period = num("starts[" + std::to_string(i + 1) + "] - starts[" + std::to_string(i) + "]");
    EXPECT_GE(period, 10000) << "cycle " << i;
    EXPECT_LE(period, 20016) << "cycle " << i;
  }
  EXPECT_GE(low, 0.6);
  EXPECT_LE(high, 1.0);
  EXPECT_LT(low, 0.95) << "the light never dims";
}

// The house: a switch that really switches, fish that stay in their tank.
TEST_F(RoomSceneryTest, TheLightSwitchTogglesTheLampAndTheFishStayInTheirTank) {
  TaskClassTest::SetUp();
  load("script/Main");
  load("script/Values");
  run(R"lua(
    switch = character("study_lightswitch", { frame = 0 })
    lamp = character("study_lamp", { visible = false })
    fish = character("wrenna_fish_1", { x = 1650, y = 3640 })
  )lua");
  load("script/rooms/defaults/room6_defaults");
  run("level.defaultOnInitialized = levelDesc.defaultOnInitialized levelDesc.onInitialized(level)");
  run("button = switch:getChild('study_lightswitch_button')");
  ASSERT_TRUE(truth("button ~= nil and button.alpha == 0"));
  run("button:onClick()");
  EXPECT_TRUE(truth("switch.on and switch.frame == 1 and lamp.visible"));
  run("button:onClick()");
  EXPECT_TRUE(truth("not switch.on and switch.frame == 0 and not lamp.visible"));
  EXPECT_TRUE(truth("fish.fixedFloor"));
  bool moved = false;
  for (int i = 0; i < 40; ++i) {
    frames(30);
    moved = moved || !truth("fish.x == 1650 and fish.y == 3640");
    EXPECT_TRUE(truth("fish.x >= 1605 and fish.x <= 1695 and fish.y >= 3625 and fish.y <= 3655"))
        << num("fish.x") << ", " << num("fish.y");
  }
  EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace mivella::test
