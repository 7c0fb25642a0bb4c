// animate's argument rules, doEvery's answers, traverse and KQ.anim, as scripts see them.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "support/ScriptTest.h"

namespace {

using mivella::test::ScriptTest;

// Drives the sprite script interface through a live script state: Lua snippets act on a sprite
// `s`, frames() moves time on, and results are read back from Lua globals. LogSprite overrides the
// builder methods that animate calls, notes each call in `log` and passes it on to KQ.Sprite, so a
// test can check the order of the builder calls as well as the motion that follows.
class SpritesTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    prepare();
  }
  // Kept apart from SetUp because a restart leaves a state without LogSprite, `s`, `steps` and the
  // 10 ms step. A test that restarts must call this again before it uses any of them.
  void prepare() {
    // With 10 ms a frame, each step from steps(n), whose duration is 10, takes one frame, and a
    // doEvery time of 100 first falls due in frame 10.
    engine().setStep(10);
    // A sprite class that logs what animate hands to the builder.
    run(R"lua(
      LogSprite = deriveScriptClass("LogSprite", "Sprite")
      log = {}
      local function say(s) log[#log + 1] = s end
      function LogSprite:beginAnimation(name) say("begin " .. tostring(name)) return KQ.Sprite.beginAnimation(self, name) end
      function LogSprite:beginSimultaneousAnimation() say("(") return KQ.Sprite.beginSimultaneousAnimation(self) end
      function LogSprite:endSimultaneousAnimation() say(")") return KQ.Sprite.endSimultaneousAnimation(self) end
      function LogSprite:addSequentialAnimation(pos, step)
        say(pos .. ":" .. (type(step) == "table" and tostring(step.x or (next(step) == nil and "{}" or "?")) or type(step)))
        return KQ.Sprite.addSequentialAnimation(self, pos, step)
      end
      s = scene:addChild({class = "LogSprite", name = "s"})
      function steps(n) local t = {} for i = 1, n do t[i] = {x = i, duration = 10} end return t end
    )lua");
  }
  // Looked up from the current state on each call rather than stored, so it still answers
  // correctly after a restart.
  mivella::engine::Engine& engine() { return mivella::engine::Engine::of(state()); }
  void frames(int n) { engine().runFrames(n); }
  // Joins the entries with single spaces; an empty log gives "", which is how a test sees that the
  // builder was not touched.
  std::string builderLog() { return str("table.concat(log, ' ')"); }
};

TEST_F(SpritesTest, BindingsAndFlags) {
  // The nil check comes first because a name unknown on both sides would compare nil with nil and
  // pass. The Lua error makes the run fail with the name of the binding.
  run(R"(
    for _, name in ipairs({"Modifier", "ModifierRoot", "ModifierGroup", "ModifierFraction", "ModifierAlpha",
                           "ModifierDelay", "ScriptObject", "GameNode", "Sprite", "Button", "Label", "Dialog",
                           "ParticleEffect"}) do
      if KQ[name] == nil or KQ[name] ~= getClass(name) then error("KQ." .. name) end
    end
  )");
  EXPECT_EQ(num("KQ.Modifier.kInitialized"), 1);
  EXPECT_EQ(num("KQ.Modifier.kIsDone"), 2);
  EXPECT_EQ(num("KQ.ModifierAlpha.kIsDone"), 2);
  // setup works on a shallow copy: `c` is a new table, its `inner` is the very table that `t`
  // holds, and `t` itself gets no class.
  run("t = {duration = 5, inner = {}} c = KQ.anim.setup(t, 'ModifierDelay') a = KQ.anim.alpha(t)");
  EXPECT_TRUE(truth("c ~= t and c.class == 'ModifierDelay' and c.inner == t.inner and c.duration == 5"));
  EXPECT_TRUE(truth("a.class == 'ModifierAlpha' and t.class == nil"));
}

// In the expected logs "pos:x" is one addSequentialAnimation call and brackets enclose a group.
// Position 0 marks an item inside a group. Otherwise the position is the argument's place in the
// call, so a leading name takes place 1 and the first table after it logs as 2. A lone list counts
// its own steps instead, from 1.
TEST_F(SpritesTest, ArgumentForms) {
  struct Case {
    const char* call;
    const char* log;
  };
  const Case cases[] = {
      {"s:animate(steps(1))", "begin nil 1:1"},
      {"s:animate(steps(4))", "begin nil 1:1 2:2 3:3 4:4"},
      {"s:animate(steps(5))", "begin nil 1:1 2:2 3:3 4:4 5:5"},
      {"s:animate(steps(11))", "begin nil 1:1 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9 10:10 11:11"},
      // The same list beside another argument is a simultaneous group.
      {"s:animate(steps(2), {x = 9})", "begin nil ( 0:1 0:2 ) 2:9"},
      {"s:animate('named', {x = 1}, {x = 2})", "begin named 2:1 3:2"},
      {"s:animate({})", "begin nil 1:{}"},
      // Only a group's list items are handed over, up to the first gap, unchecked.
      {"s:animate({{x = 1}, {x = 2}, x = 7, duration = 5}, {x = 3})", "begin nil ( 0:1 0:2 ) 2:3"},
      {"s:animate({{x = 1}, 5, nil, {x = 4}}, {x = 3})", "begin nil ( 0:1 0:number ) 2:3"},
  };
  for (const auto& c : cases) {
    // Every case uses the same sprite, so the log is emptied first or the calls of earlier cases
    // would show up again.
    run("log = {} " + std::string(c.call));
    EXPECT_EQ(builderLog(), c.log) << c.call;
  }
}

// All arguments are checked before the first builder call. In the third call the bad value comes
// after a valid name and table, and still not even "begin" is logged. The message carries the
// position of the calling script, "test:1:".
TEST_F(SpritesTest, NonTableArgumentsBuildNothing) {
  for (const char* call : {"s:animate({x = 1}, 'two')", "s:animate(5)", "s:animate('name', {x = 1}, true)"}) {
    run("log = {}");
    EXPECT_EQ(error(call), "test:1: Must specify each animation as a table") << call;
    EXPECT_EQ(builderLog(), "") << call;
  }
}

TEST_F(SpritesTest, LoneListRunsInSequence) {
  run("s:animate(steps(11))");
  // One step of 10 ms ends per frame: x is 5 after five frames and 11 after eleven.
  frames(5);
  EXPECT_EQ(num("s.x"), 5);
  frames(6);
  EXPECT_EQ(num("s.x"), 11);
  run("s.x = 0 s:animate(steps(2), {x = 50})");  // a group: both steps together, then x = 50 at once
  // The group's two steps last 10 ms side by side, so one frame finishes them. The step to 50 has
  // no duration and is applied in that same frame.
  frames(1);
  EXPECT_EQ(num("s.x"), 50);
}

// The timer function's answer picks the next interval. False ends the timer, no answer keeps the
// interval, and a number replaces it for good: after 50 is returned once in frame 10, the later
// calls return nothing and still come every 5 frames, at 15, 20, 25 and 30.
TEST_F(SpritesTest, DoEveryAnswers) {
  struct Case {
    const char* body;  // the timer function's body; `n` counts its calls
    int frames;
    const char* calls;  // frames (of 10 ms) in which it ran
  };
  const Case cases[] = {
      {"return false", 30, "10"},
      {"", 35, "10 20 30"},
      {"if n == 1 then return 50 end", 30, "10 15 20 25 30"},
      {"return 0", 13, "10 11 12 13"},  // 0: once a frame, the frame still ends
      {"if n == 2 then return false end return 30", 40, "10 13"},
  };
  for (const auto& c : cases) {
    // Starts over for each case, because the expected frame numbers count from the engine's start.
    // Without it the second case, following 30 frames, would not see its first call in frame 10.
    SetUp();
    run("n = 0 at = {} s:doEvery(100, function() n = n + 1 at[#at + 1] = KQ.engineRecord().frame " +
        std::string(c.body) + " end)");
    frames(c.frames);
    EXPECT_EQ(str("table.concat(at, ' ')"), c.calls) << c.body;
  }
}

TEST_F(SpritesTest, DoEveryZeroIntervalRunsOnceAFrame) {
  run("n = 0 s:doEvery(0, function() n = n + 1 end)");
  frames(3);
  EXPECT_EQ(num("n"), 3);
}

TEST_F(SpritesTest, DoEveryErrors) {
  EXPECT_EQ(error("s:doEvery(-1, function() end)"), "test:1: doEvery time can't be negative (-1)");
  EXPECT_EQ(error("s:doEvery(-0.5, function() end)"), "test:1: doEvery time can't be negative (-0.5)");
  // A refused time leaves no timer behind.
  EXPECT_EQ(engine().animator().runningCount(), 0u);

  // Outside strict runs an error is reported and play goes on; the timer has ended.
  auto options = defaultOptions();
  options.script.strict = false;
  restart(options);
  prepare();
  run("n = 0 s:doEvery(10, function() n = n + 1 error('boom') end)");
  // The interval is one frame, so a surviving timer would have run five times.
  frames(5);
  EXPECT_EQ(num("n"), 1);
  ASSERT_EQ(state().errors().size(), 1u);
  EXPECT_NE(state().errors()[0].find("boom"), std::string::npos);
  EXPECT_NE(printed().find("boom"), std::string::npos);

  // Answers that are neither false, nothing nor a number from 0 up are errors too, and each ends
  // its timer after the first call.
  for (const char* answer : {"true", "'soon'", "-5"}) {
    run(std::string("n = 0 s:doEvery(10, function() n = n + 1 return ") + answer + " end)");
    frames(5);
    EXPECT_EQ(num("n"), 1) << answer;
  }
  // One error from 'boom' and one for each of the three answers; the list keeps growing over the
  // test.
  EXPECT_EQ(state().errors().size(), 4u);
  EXPECT_NE(state().errors().back().find("doEvery time can't be negative (-5)"), std::string::npos);
}

// The timer may remove its own sprite while it runs: the second call does so and no third follows.
// cancelAnimations stops timers as well, so `m` stays at 3 over the last three frames.
TEST_F(SpritesTest, DoEveryEndsWithItsSprite) {
  run("n = 0 s:doEvery(10, function() n = n + 1 if n == 2 then s:remove() end end)");
  frames(10);
  EXPECT_EQ(num("n"), 2);
  run("t = scene:addChild({name = 't'}) m = 0 t:doEvery(10, function() m = m + 1 end)");
  frames(3);
  run("t:cancelAnimations()");
  frames(3);
  EXPECT_EQ(num("m"), 3);
  EXPECT_EQ(engine().animator().runningCount(), 0u);
}

// The walk visits a node before its children and siblings in the order they were added, with the
// starting node as the first argument of each call. False and nil both let it go on: 'a' answers
// false, yet its child 'a1' is visited next. Another answer becomes the result.
TEST_F(SpritesTest, Traverse) {
  run(R"(
    a = scene:addChild({name = 'a'})
    a1 = a:addChild({name = 'a1'})
    b = scene:addChild({name = 'b'})
    seen = {}
    roots = true
    result = scene:traverse(function(root, node)
      roots = roots and root == scene
      seen[#seen + 1] = node.name
      if node.name == 'a' then return false end
      if node.name == 'a1' then return nil end
      if node.name == 'b' then return 42 end
    end)
  )");
  EXPECT_EQ(str("table.concat(seen, ' ')"), "scene s a a1 b");
  EXPECT_EQ(num("result"), 42);
  EXPECT_TRUE(truth("roots"));
  EXPECT_TRUE(truth("a:traverse(function() end) == nil"));
  // The comparison answers false for `a` and true for `a1`, so the walk's result is true.
  EXPECT_TRUE(truth("a:traverse(function(r, n) return n == a1 end) == true"));
}

TEST_F(SpritesTest, AnimRun) {
  run("other = scene:addChild({name = 'other'}) client = {}");
  struct Case {
    const char* args;
    const char* check;
  };
  // Leading arguments may be left out: a text in first place is the name. A nil in first place,
  // however, drops the name and scene after it, and the defaults '' and the global `scene` apply.
  const Case cases[] = {
      {"client, 'intro', other", "g.client == client and g.name == 'intro' and g.scene == other"},
      {"nil, 'intro', other", "g.client == nil and g.name == '' and g.scene == scene"},
      {"'intro', other", "g.client == nil and g.name == 'intro' and g.scene == other"},
      {"client", "g.client == client and g.name == '' and g.scene == scene"},
      {"", "g.client == nil and g.name == '' and g.scene == scene"},
  };
  for (const auto& c : cases) {
    run(std::string("g = KQ.anim.run(") + c.args + ")");
    EXPECT_TRUE(truth(c.check)) << c.args;
  }
  run("answered = g:atEnd({class = 'Task', note = 1})");
  EXPECT_TRUE(truth("answered.note == 1 and answered.className == 'Task'"));
  // The task system's own root takes over and stays when the module runs again.
  run("KQ.anim.animation = function(scene, name) return {mine = true} end dofile('engine/modifiers')");
  // `mine` can only come back if the second run of the module kept the replaced function.
  EXPECT_TRUE(truth("KQ.anim.run().mine"));
}

}  // namespace
