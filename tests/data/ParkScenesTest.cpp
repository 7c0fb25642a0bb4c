// The park's ride set-up scenes: each level's "initScene" from data/script/animations, played
// in the park's own room (tests/fixtures/park, room3_2), to its end and also skipped; after it
// the roller coaster stands broken and, in the first four slots, the Ferris wheel is out of
// order with its first cart out of play.

#include <fstream>
#include <sstream>
#include <string>

#include "engine/tasks/SequenceFiles.h"
#include "engine/tasks/TaskRuntime.h"
#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

struct Member {
  const char* level;
  bool wheel;   // the wheel goes out of order
  bool props;   // the first day's suit and bin are hidden
  bool worker;  // the worker is placed out of sight (where the room already keeps him)
};

const Member kMembers[] = {
    {"room3_1", true, true, false},
    {"room3_challenge1", true, false, false},
    {"room3_2", true, false, false},
    {"room3_3", true, false, false},
    {"room3_4", false, false, false},
    {"room3_5", false, false, false},
    {"room3_challenge3", false, false, false},
    {"room3_6", false, false, true},
};

class ParkScenesTest : public StationTest {
 protected:
  std::string fixture() const override { return "park"; }
  // The member's real sequence file, run into the level's list of the room.
  void load(const Member& m) {
    fresh();
    enter("room3_2");
    engine::installSequenceHarness(state());
    std::ifstream in(std::string(MIVELLA_SOURCE_DATA_DIR) + "/script/animations/" + m.level +
                     "_animations.lua");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty()) << m.level;
    run("animationsDesc = {}");
    run(text.str());
    run("animationsList = animationsDesc");
    run("worker = level:getObject('worker')");
  }
  void check(const Member& m) {
    run(R"(
      function sprite(n) return level:getSpriteExt(n) end
      c1, c2, c3 = sprite("roller-cart1"), sprite("roller-cart2"), sprite("roller-cart3")
      wheel, first = sprite("ferris"), sprite("ferris-cart1")
    )");
    EXPECT_EQ(str("c1.animation .. ' ' .. c1.x .. ',' .. c1.y .. ' ' .. c1.rotation .. ' ' .. "
                  "tostring(c1.flipHorizontal == true)"),
              "broken 289,375 -2 false");
    EXPECT_EQ(str("c2.animation .. ' ' .. c2.x .. ',' .. c2.y .. ' ' .. c2.rotation .. ' ' .. "
                  "tostring(c2.flipHorizontal)"),
              "broken 60,376 8 true");
    EXPECT_TRUE(truth("not c3.visible and c3.x == 700"));
    EXPECT_TRUE(
        truth("not sprite('roller-cart1_chair2').visible and not sprite('roller-cart2_chair2').visible "
              "and not sprite('roller-cart3_chair2').visible and sprite('roller-cart1_chair1').visible"));
    EXPECT_EQ(truth("wheel.isOutOfOrder == true and wheel.wheelState == 'outOfOrder'"), m.wheel);
    EXPECT_EQ(truth("first.usedInGameplay == false"), m.wheel);
    EXPECT_EQ(truth("not sprite('room3_suit').visible and not sprite('room3_trash').visible"), m.props);
    // Out of sight on the left, where the room keeps him until a story brings him on.
    EXPECT_EQ(str("worker.x .. ',' .. worker.y"), "-70,1033");
  }
  engine::TaskRuntime& tasks() { return engine::TaskRuntime::of(state()); }
};

TEST_F(ParkScenesTest, EachSetUpSceneEndsAtOnceAndLeavesTheRidesAsTheStorySays) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.level);
    load(m);
    run("root = taskSystem:createAnimation('initScene')");
    ASSERT_TRUE(truth("root ~= nil"));
    frames(2);
    EXPECT_FALSE(tasks().isRunning(state().global("root")));
    check(m);
  }
}

TEST_F(ParkScenesTest, EachSetUpSceneSkippedLeavesTheSame) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.level);
    load(m);
    run("root = taskSystem:createAnimation('initScene') headless.skip()");
    frames(2);
    EXPECT_FALSE(tasks().isRunning(state().global("root")));
    check(m);
  }
}

// Out of order the wheel seats nobody: its carts take no group until it is back in order.
TEST_F(ParkScenesTest, AfterTheSceneTheWheelTakesNoGuests) {
  load(kMembers[0]);
  run("root = taskSystem:createAnimation('initScene')");
  frames(2);
  run("g = level:spawnCustomerGroup{place = 'ferris', customers = {'regular'}}");
  EXPECT_EQ(str("g.state"), "Unplaced");
  run("level:getObject('ferris'):makeInOrder() h = level:spawnCustomerGroup{place = 'ferris', customers = "
      "{'regular'}}");
  EXPECT_TRUE(truth("h.station ~= nil and h.station.name ~= 'ferris-cart1'"));
}

}  // namespace
}  // namespace mivella::test
