#include "game/tasks/TaskClassTest.h"

namespace mivella::test {
namespace {

using MotionTasksTest = TaskClassTest;

TEST_F(MotionTasksTest, APositionWithoutTimeIsTakenAtOnce) {
  run(R"(
    a = character("a")
    queue{class = "PositionTask", actor = a, position = {x = 1081, y = 927}}
    markAfter(a, "placed")
  )");
  frames(1);
  EXPECT_EQ(str("a.x .. ',' .. a.y"), "1081,927");
  EXPECT_TRUE(truth("marks.placed ~= nil"));
}

// The level's own placement: a name is the node it names; one that names nothing leaves the
// actor where the last placement put it, timed or not.
TEST_F(MotionTasksTest, APlacementAtANameTakesThatNodesPlace) {
  run(R"(
    level.targetToWorldPos = nil
    a = character("a", {x = 7, y = 8})
    goal = character("goal", {x = 300, y = 40})
    queue{class = "PositionTask", actor = a, target = "goal"}
    markAfter(a, "placed")
    queue{class = "PositionTask", actor = a, target = "nobody"}
    queue{class = "PositionTask", actor = a, target = "nobody", duration = 64}
    markAfter(a, "done")
  )");
  frames(2);
  EXPECT_TRUE(truth("marks.placed ~= nil"));
  EXPECT_EQ(str("a.x .. ',' .. a.y"), "300,40");
  frames(8);
  EXPECT_TRUE(truth("marks.done ~= nil"));
  EXPECT_EQ(str("a.x .. ',' .. a.y"), "300,40");
}

TEST_F(MotionTasksTest, AMoveFollowsItsCurveAndAMovingTarget) {
  run(R"(
    a = character("a")
    goal = character("goal", {x = 100, y = 0})
    queue{class = "PositionTask", actor = a, target = "goal", duration = 512, ease = "easeInOut"}
    markAfter(a, "arrived")
  )");
  // The task starts in the first frame and moves from the second on.
  frames(9);  // a quarter: 0.25^2 * (3 - 0.5) = 0.15625
  EXPECT_NEAR(num("a.x"), 15.625, 1e-6);
  frames(8);
  run("goal.x = 200");
  frames(1);
  EXPECT_NEAR(num("a.x"), 200 * (17.0 / 32 * 17.0 / 32 * (3 - 2 * 17.0 / 32)), 1e-6);
  frames(16);
  EXPECT_TRUE(truth("marks.arrived ~= nil and a.x == 200 and a.y == 0"));
}

TEST_F(MotionTasksTest, InterpolationFromAGivenOrTheCurrentValue) {
  run(R"(
    a = character("a", {x = 5})
    queue{class = "InterpolateTask", actor = a, interpolate = "x", startValue = 810, endValue = 1300,
          duration = 1008, ease = "easeOut"}
  )");
  frames(1);
  EXPECT_EQ(num("a.x"), 810);
  frames(1);
  EXPECT_NEAR(num("a.x"), 810 + 490 * (1 - (1 - 16.0 / 1008) * (1 - 16.0 / 1008)), 1e-6);
  frames(63);
  EXPECT_EQ(num("a.x"), 1300);
  run(R"(
    b = character("b", {x = 100})
    queue{class = "InterpolateTask", actor = b, interpolate = "x", startValue = 810, endValue = 200,
          useStartValue = false, duration = 160}
  )");
  frames(2);
  EXPECT_NEAR(num("b.x"), 100 + 100 * 0.1, 1e-6);
}

// A kind that counts its time through its base's update asks the base as it is now.
TEST_F(MotionTasksTest, AnInterpolationCountsItsTimeThroughItsBaseAsItIsNow) {
  run(R"(
    a = character("a", {x = 0})
    queue{class = "InterpolateTask", actor = a, interpolate = "x", startValue = 0, endValue = 100,
          duration = 1600}
    markAfter(a, "done")
  )");
  frames(2);
  EXPECT_FALSE(truth("marks.done ~= nil"));
  run("classes.ScriptTask.update = function() return true end");
  frames(2);
  EXPECT_TRUE(truth("marks.done ~= nil and a.x == 100"));
}

TEST_F(MotionTasksTest, AShakeStaysWithinItsReachAndReturns) {
  run(R"(
    a = character("a", {x = 50, y = 60})
    queue{class = "ScreenShakeTask", actor = a, course = "increaseDecrease", duration = 320}
    markAfter(a, "still")
  )");
  double most = 0;
  for (int i = 0; i < 19; ++i) {
    frames(1);
    most = std::max(most, std::abs(num("a.x - 50")));
    EXPECT_LE(std::abs(num("a.x - 50")), 20.0);
    EXPECT_LE(std::abs(num("a.y - 60")), 20.0);
  }
  EXPECT_GT(most, 0);
  frames(2);
  EXPECT_TRUE(truth("marks.still ~= nil and a.x == 50 and a.y == 60"));
  run("queue{class = 'ScreenShakeTask', actor = a, duration = 5000}; markAfter(a, 'stopped')");
  frames(2);
  run("a.stopScreenShake = true");
  frames(1);
  EXPECT_TRUE(truth("marks.stopped ~= nil and a.x == 50"));
}

TEST_F(MotionTasksTest, SpriteAnimationCycles) {
  run(R"(
    a = character("a", {frameCount = 4})
    queue{class = "PlayAnimationTask", actor = a, animation = "wave", cycles = 1, frameTime = 100, wait = true,
          loopSound = "whirr"}
    markAfter(a, "once")
    b = character("b", {frameCount = 4})
    queue{class = "PlayAnimationTask", actor = b, animation = "loop", cycles = -1, duration = -1}
    markAfter(b, "looping")
    c = character("c", {frameCount = 5})
    queue{class = "PlayAnimationTask", actor = c, animation = "fit", cycles = 2, frameTime = -1, duration = 1000}
  )");
  frames(2);
  EXPECT_TRUE(truth("marks.looping ~= nil and marks.once == nil"));
  EXPECT_EQ(num("c.currentFrameTime"), 100);
  frames(25);
  EXPECT_TRUE(truth("marks.once ~= nil"));
  EXPECT_GE(num("marks.once"), 400);
  EXPECT_EQ(recorded("loopSound"), std::vector<std::string>{"a whirr:sound"});
  EXPECT_EQ(recorded("loopSoundStopped"), std::vector<std::string>{"a whirr:sound"});
  EXPECT_EQ(str("b.animation"), "loop");
}

TEST_F(MotionTasksTest, ParticleEffectsShareTheLevelsNode) {
  run(R"(
    a = character("a", {x = 40, y = 50})
    p1 = queue{class = "ParticleTask", actor = a, effect = "sparkle", position = {x = 10, y = 20}}
    p2 = queue{class = "ParticleTask", actor = a, effect = "dust"}
  )");
  frames(1);
  EXPECT_TRUE(truth("level.particleNode.floor == 10000"));
  EXPECT_TRUE(truth(
      "p1.particleEffect.parent == level.particleNode and p2.particleEffect.parent == level.particleNode"));
  EXPECT_TRUE(truth("level.gameLayer:getChild('unnamed particle task effect') == nil"));
  EXPECT_EQ(recorded("particle").size(), 2u);
}

TEST_F(MotionTasksTest, ARemovedEffectFadesOverTheDuration) {
  run(R"(
    a = character("a")
    fx = level:newChild{class = "ParticleEffect", name = "smoke"}
    queue{class = "RemoveParticleTask", actor = a, name = "smoke", fade = true, duration = 320}
    markAfter(a, "removed")
  )");
  frames(11);
  EXPECT_TRUE(truth("fx.emitterEnabled == false and fx.alpha < 0.55 and fx.alpha > 0.45"));
  EXPECT_TRUE(truth("marks.removed == nil"));
  frames(11);
  EXPECT_TRUE(truth("marks.removed ~= nil and fx.__deleted"));
}

// Sliding in: the layer starts a distance off the side the image stands at and returns to 0.
TEST_F(MotionTasksTest, ScreenSlides) {
  run(R"(
    a = character("a")
    classes.SpriteExt.setAccessors("width", function() return 600 end, function() end)
    left = queue{class = "MoveScreenTask", actor = a, side = "left", image = "map", duration = 160, wait = true}
    markAfter(a, "slid")
  )");
  frames(1);
  EXPECT_GT(num("level.gameLayer.x"), 500);
  EXPECT_EQ(num("left.imageSprite.x"), -600);
  frames(11);
  EXPECT_TRUE(truth("marks.slid ~= nil and level.gameLayer.x == 0 and left.imageSprite.__deleted"));
  run("right = queue{class = 'MoveScreenTask', actor = a, side = 'right', image = 'map', duration = 160}");
  frames(1);
  EXPECT_LT(num("level.gameLayer.x"), -500);
  EXPECT_EQ(num("right.imageSprite.x"), 2048);
  frames(12);
  EXPECT_EQ(num("level.gameLayer.x"), 0);
}

TEST_F(MotionTasksTest, TheViewMovesToItsTarget) {
  run(R"(
    a = character("a")
    queue{class = "ViewPositionTask", actor = a, position = {x = 320, y = 160}, duration = 160}
  )");
  frames(6);
  EXPECT_NEAR(num("level.viewPosition.x"), 160, 1e-6);
  frames(6);
  EXPECT_EQ(str("level.viewPosition.x .. ',' .. level.viewPosition.y"), "320,160");
}

}  // namespace
}  // namespace mivella::test
