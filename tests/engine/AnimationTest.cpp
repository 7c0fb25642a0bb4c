// The value-animation runtime: what each step does to a node, and in which frame.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "support/ScriptTest.h"

namespace {

using mivella::test::ScriptTest;

// Each test starts sequences from Lua with animate, advances the engine by a fixed number of
// frames and then reads the nodes, the running count or the record. No real time passes, so
// results depend on the frame count alone.
class AnimationTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    // Makes a frame 10 ms, the unit behind every frame count in these tests: a duration of 100
    // ends with frame 10.
    engine().setStep(10);
    // frameCount is needed by the frame runs, which cycle through the frames 0 to 3.
    run("s = scene:addChild({name = 's', frameCount = 4}) other = scene:addChild({name = 'other'})");
  }
  // Looked up from the current state on every call, so it stays right after a test has called
  // SetUp again.
  mivella::engine::Engine& engine() { return mivella::engine::Engine::of(state()); }
  void frames(int n) { engine().runFrames(n); }
  std::size_t running() { return engine().animator().runningCount(); }
};

TEST_F(AnimationTest, StepValuesOverTime) {
  struct Case {
    // Pasted as the argument list of s:animate, so several steps separated by commas form one
    // sequence.
    const char* steps;
    int frames;  // of 10 ms
    const char* expr;
    // Without an ease, values move in a straight line: scale from 1 to 3 is 2 at half time. easeIn
    // squares the elapsed share, so at half time alpha has lost 0.25 and stands at 0.75; easeOut
    // mirrors that and gives 0.25.
    double expected;
  };
  // Some results by number. The step of 25 ms leaves 5 of the third frame's 10 ms to the next one,
  // which gets halfway from 10 to 20. The blink at 1015 frames is 10150 ms, 150 into a period of
  // 200, so halfway back. Pingpong shows the end frame twice, 0 1 2 3 3 2 1 0, which puts frame 2
  // at 50 ms. The wave at 30 ms stands at 108 degrees: 50 + 10 * 0.951 rounds to 60.
  const Case cases[] = {
      {"{x = 100, duration = 100}", 5, "s.x", 50},
      {"{x = 100, duration = 100}", 20, "s.x", 100},
      // A step that ends inside a frame hands the rest of the frame on.
      {"{x = 10, duration = 25}, {x = 20, duration = 10}", 3, "s.x", 15},
      // A step without a duration takes none: the turn happens between the two moves.
      {"{x = 10, duration = 20}, {scaleX = -1}, {x = 0, duration = 20}", 2, "s.scaleX", -1},
      {"{x = 10, duration = 20}, {scaleX = -1}, {x = 0, duration = 20}", 3, "s.x", 5},
      {"{x = 10, duration = 20}, {scaleX = -1}, {x = 0, duration = 20}", 1, "s.scaleX", 1},
      {"{alpha = 0, duration = 100, style = 'easeIn'}", 5, "s.alpha", 0.75},
      {"{alpha = 0, duration = 100, style = 'easeOut'}", 5, "s.alpha", 0.25},
      {"{alpha = 0, duration = 100, ease = 'easeIn'}", 5, "s.alpha", 0.75},
      {"{scale = 3, duration = 20}", 1, "s.scaleY", 2},
      {"{rotation = 90, duration = 40}", 2, "s.rotation", 45},
      {"{delay = 30}, {x = 7}", 2, "s.x", 0},
      {"{delay = 30}, {x = 7}", 3, "s.x", 7},
      {"{x = 5, bogus = 1, duration = 'long'}", 1, "s.x", 5},
      {"{visible = false}", 1, "s.visible and 1 or 0", 0},
      {"{frame = 2}", 1, "s.frame", 2},
      {"{frameTime = 33}", 1, "s.frameTime", 33},
      {"{client = other, x = 40, duration = 40}", 2, "other.x", 20},
      {"{client = other, x = 40, duration = 40}", 2, "s.x", 0},
      // Turning words keep turning, one turn per duration, until stopped.
      {"{rotation = 'clockwise', duration = 1000}", 250, "s.rotation", 900},
      {"{rotation = 'ccw', startRotation = 90, duration = 400}", 10, "s.rotation", 0},
      // Blink: first half towards endAlpha, second back; endless without loops.
      {"{blink = {startAlpha = 1, endAlpha = 0, fadeIn = 100, fadeOut = 100}}", 5, "s.alpha", 0.5},
      {"{blink = {startAlpha = 1, endAlpha = 0, fadeIn = 100, fadeOut = 100}}", 10, "s.alpha", 0},
      {"{blink = {startAlpha = 1, endAlpha = 0, fadeIn = 100, fadeOut = 100}}", 1015, "s.alpha", 0.5},
      {"{blink = {startAlpha = 1, endAlpha = 0.2, fadedIn = 50, fadedOut = 50, loops = 3}}", 5, "s.alpha",
       0.2},
      {"{blink = {startAlpha = 1, endAlpha = 0.2, fadeIn = 50, fadeOut = 50, loops = 3}}", 40, "s.alpha", 1},
      // Frame runs over the node's frames (4 here).
      {"{startFrame = 0, frameTime = 10, loops = 2}", 5, "s.frame", 1},
      {"{startFrame = 0, frameTime = 10, loops = 2}", 30, "s.frame", 3},
      {"{startFrame = 1, frameTime = 10}", 2, "s.frame", 3},
      {"{startFrame = 0, frameTime = 10, loops = 2, type = 'pingpong'}", 5, "s.frame", 2},
      {"{startFrame = 0, frameTime = 10, loops = 2, type = 'pingpong'}", 30, "s.frame", 0},
      {"{wave = {x = 50, amplitude = 10, angleStart = 0, angleEnd = 360}, duration = 100}", 3,
       "math.floor(s.x + 0.5)", 60},
      {"{wave = {x = 50, amplitude = 10, angleStart = 0, angleEnd = 360}, duration = 100}", 20, "s.x", 50},
      {"{wobble = {startRot = 0.1, startRotMax = 0.3, endRot = 0, endRotMax = 0, loops = 3}, duration = 300}",
       40, "s.rotation", 0},
  };
  for (const auto& c : cases) {
    // gtest calls SetUp once per test, so it is called by hand to give each case new nodes at
    // their starting values.
    SetUp();
    run(std::string("s:animate(") + c.steps + ")");
    frames(c.frames);
    // The tolerance takes up rounding, for instance in the sine of a full turn, which does not
    // come out as exactly 0.
    EXPECT_NEAR(num(c.expr), c.expected, 1e-9) << c.steps << " after " << c.frames << " frames: " << c.expr;
  }
}

TEST_F(AnimationTest, EndlessStepsRunUntilCancelled) {
  run("h = s:animate({rotation = 'clockwise', duration = 100}) b = s:animate({blink = {fadeIn = 10, fadeOut "
      "= 10}})");
  // Ten seconds: 100 turns and 500 blinks, and neither sequence has ended.
  frames(1000);
  EXPECT_EQ(running(), 2u);
  run("KQ.cancelAnimation(h)");
  frames(1);
  EXPECT_EQ(running(), 1u);
  // Read after the cancel, so the comparison below shows that the node stays where it was stopped
  // and is not reset.
  double rotation = num("s.rotation");
  frames(5);
  EXPECT_EQ(num("s.rotation"), rotation);
  run("s:cancelAnimations()");
  frames(1);
  EXPECT_EQ(running(), 0u);
}

TEST_F(AnimationTest, CallAndRemoveStepsRunInTheFrameTheirTimeComes) {
  struct Case {
    const char* steps;
    int frame;  // the frame in which `f` runs
  };
  // A delay of 25 ends inside the third frame, and the call still runs in that frame. Steps nested
  // in one table run side by side, and the longest decides: 40 and 10 give frame 4.
  const Case cases[] = {
      {"{call = f}", 1},
      {"{delay = 30}, {call = f}", 3},
      {"{delay = 25}, {call = f}", 3},
      {"{x = 5, duration = 30}, {x = 0}, {call = f}", 3},
      {"{delay = 10}, {delay = 10}, {delay = 10}, {call = f}", 3},
      {"{{delay = 40}, {delay = 10}}, {call = f}", 4},
      {"{delay = 30, call = f}", 1},  // a call is made when its step is reached
  };
  for (const auto& c : cases) {
    SetUp();
    run(std::string("at = nil f = function() at = KQ.engineRecord().frame end s:animate(") + c.steps + ")");
    // Stopping one frame short proves that the call is not early; the next frame proves that it is
    // not late. For frame 1 this runs no frame at all.
    frames(c.frame - 1);
    EXPECT_TRUE(truth("at == nil")) << c.steps;
    frames(1);
    // If f never ran, at is nil, and -1 gives a readable mismatch instead of no number.
    EXPECT_EQ(num("at or -1"), c.frame) << c.steps;
  }
  // A removal likewise, and whatever follows it never runs.
  run("called = false s:animate({delay = 20}, {remove = true}, {call = function() called = true end}, {x = "
      "9})");
  frames(1);
  EXPECT_FALSE(truth("s.__deleted"));
  frames(1);
  EXPECT_TRUE(truth("s.__deleted"));
  frames(3);
  EXPECT_FALSE(truth("called"));
  EXPECT_EQ(running(), 0u);
}

TEST_F(AnimationTest, RemovingTheTargetEndsEverySequenceOnIt) {
  run(R"(
    child = s:addChild({name = 'child'})
    s:animate({x = 100, duration = 1000})
    child:animate({rotation = 'ccw'})
    other:animate({client = s, x = 10, duration = 50}, {y = 5, duration = 10})
    other:animate({delay = 20}, {client = s, remove = true}, {x = 3})
  )");
  // 20 ms, just when the second sequence on other removes s. The child goes with its parent.
  frames(2);
  EXPECT_TRUE(truth("s.__deleted and child.__deleted"));
  EXPECT_TRUE(truth("s.x == nil"));
  // 120 ms in all, enough for the 50 and 10 ms of the first sequence on other, whose time runs on
  // without its client.
  frames(10);
  // Sequences on other only lost their client: their own steps went on.
  EXPECT_EQ(num("other.x"), 3);
  EXPECT_EQ(num("other.y"), 5);
  // The child's endless turn and the 1000 ms move of s count as ended too, although neither had
  // finished.
  EXPECT_EQ(running(), 0u);
}

TEST_F(AnimationTest, SequencesOfAFrameRunInTheOrderTheyWereMade) {
  run(R"(
    order = {}
    local function note(s) return function() order[#order + 1] = s end end
    other:animate({call = note('1')})
    s:animate({call = note('2')})
    other:animate({call = note('3')})
    -- one made by a call step waits for the next frame
    s:animate({call = function() note('4')() s:animate({call = note('6')}) end})
    other:animate({call = note('5')})
  )");
  // The order is that of creation across all nodes, not node by node. 6 is missing here because it
  // was made while the frame was running.
  frames(1);
  EXPECT_EQ(str("table.concat(order)"), "12345");
  frames(1);
  EXPECT_EQ(str("table.concat(order)"), "123456");
}

TEST_F(AnimationTest, SoundsAndParticlesAreRecorded) {
  run(R"(
    s:animate({delay = 20}, {play = 'boat_leave:sound', pan = -0.3},
              {particle = 'effects:particles', emitter = 'event_done_blast', ex = 4, ey = -2})
  )");
  frames(3);
  // Held as a reference into the engine: the size of 4 expected further down is read through it
  // without fetching the record again.
  const auto& record = engine().record();
  // Stops the test here if entries are missing, since the lines below index into the record.
  ASSERT_EQ(record.size(), 2u);
  EXPECT_EQ(record[0].kind, "sound");
  EXPECT_EQ(record[0].ref, "boat_leave:sound");
  EXPECT_EQ(record[0].pan, -0.3);
  // The delay ends with frame 2 and neither step takes time, so the entry carries 2 although three
  // frames have run.
  EXPECT_EQ(record[0].frame, 2u);
  EXPECT_EQ(record[0].node, "s");
  EXPECT_EQ(record[1].kind, "particle");
  EXPECT_EQ(record[1].emitter, "event_done_blast");
  EXPECT_EQ(record[1].x, 4);
  EXPECT_EQ(record[1].y, -2);
  // Lua counts from 1, so entries[2] is record[1] above.
  EXPECT_TRUE(truth("KQ.engineRecord().entries[2].emitter == 'event_done_blast'"));
  EXPECT_EQ(num("KQ.engineRecord().frame"), 3);
  // A step acting on a client sounds and sparks from that client.
  run("s:animate({client = other, play = 'coin1:sound'}, {client = other, particle = 'effects:particles'})");
  frames(1);
  ASSERT_EQ(record.size(), 4u);
  EXPECT_EQ(record[2].node, "other");
  EXPECT_EQ(record[3].node, "other");
}

TEST_F(AnimationTest, CallStepsMayChangeTheirOwnSequence) {
  // A call that cancels its sequence, or opens steps on the same sprite, leaves the runtime whole.
  run(R"(
    h = s:animate({call = function() KQ.cancelAnimation(h) end}, {x = 50})
    s:animate({call = function() s:addSequentialAnimation(1, {y = 8}) for i = 1, 50 do s:animate({x = i}) end end})
  )");
  // The first frame runs the calls; the fifty sequences made there wait for the second and run in
  // order, so the last x stands.
  frames(2);
  EXPECT_EQ(num("s.x"), 50);  // the last of the fifty
  EXPECT_EQ(num("s.y"), 8);
  EXPECT_EQ(running(), 0u);
}

}  // namespace
