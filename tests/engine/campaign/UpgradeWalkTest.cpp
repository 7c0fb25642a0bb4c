// An upgrade bought is felt in play: the heroine's walks with "upgrade_walkSpeed_hero" take
// 1 / 1.15 of the time, and nobody else walks faster for it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/player/PlayerData.h"
#include "engine/tasks/TaskRuntime.h"
#include "support/TaskTest.h"

namespace {

class UpgradeWalkTest : public mivella::test::TaskTest {
 protected:
  // Frames the walker takes for 6900 units, the heroine when asked.
  int walk(bool upgraded, bool isHero) {
    restart(defaultOptions());
    prepare();
    load("script/Shop");
    if (upgraded) mivella::engine::PlayerData::of(state()).addUpgrade("upgrade_walkSpeed_hero");
    mivella::engine::PlayerData::of(state()).publish();
    mivella::engine::TaskRuntime::of(state()).setLevelName("room1_1");
    run(R"lua(
      level = {getRoom = function(self, id) return {blockingAreas = {}, exits = {}} end}
      walker = scene:addChild({name = "wrenna", x = 0, y = 0})
      walkTask = taskSystem:addTask({class = 'WalkToTask', actor = walker, target = {6900, 0}})
    )lua");
    if (isHero) run("hero = walker");
    for (int i = 1; i <= 2000; ++i) {
      frames(1);
      if (!truth("taskSystem:hasTaskFor(walker) or not walkTask.__deleted")) return i;
    }
    return -1;
  }
  static int framesFor(double ms) { return static_cast<int>(std::ceil(ms / 16 - 1e-9)) + 1; }
};

TEST_F(UpgradeWalkTest, TheHeroinesWalksTakeOneOverOnePointOneFiveOfTheTime) {
  const double plain = 6900.0 / 600 * 1000;  // 11500 ms at the default speed
  EXPECT_EQ(walk(false, true), framesFor(plain));
  EXPECT_EQ(walk(true, true), framesFor(plain / 1.15));  // 10000 ms
  EXPECT_EQ(walk(true, false), framesFor(plain)) << "a walker who is not the heroine keeps her pace";
}

}  // namespace
