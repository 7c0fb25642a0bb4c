// Nodes from descriptors, the tree, removal, walks that survive changes, and the frame loop.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "support/ScriptTest.h"

namespace {

using mivella::test::ScriptTest;

class SceneTest : public ScriptTest {
 protected:
  mivella::engine::Engine& engine() { return mivella::engine::Engine::of(state()); }
  void frames(int n) { engine().runFrames(n); }
};

TEST_F(SceneTest, DescriptorBecomesObject) {
  run(R"(
    Boat = deriveScriptClass("Boat", "SpriteExt")
    function Boat:init(desc)
      desc.speed = desc.speed or 3          -- base classes see the change
      self.wake = 1                         -- a default the descriptor overrides
      Boat.superInit(self, desc)
      seenX, seenWave, seenDesc = self.x, self.wave, desc
    end
    desc = {class = "Boat", name = "boat", x = 12, alpha = 0.5, wave = function(self) return "w" .. self.name end,
            skipKeys = {secret = true}, secret = 1, wake = 5}
    boat = scene:addChild(desc)
  )");
  EXPECT_TRUE(truth("rawget(boat, 'x') == nil and boat.x == 12 and boat.alpha == 0.5"));  // engine properties
  EXPECT_EQ(str("boat:wave()"), "wboat");
  EXPECT_TRUE(truth("seenX == 12 and seenDesc == desc and seenWave == desc.wave and desc.speed == 3"));
  EXPECT_TRUE(truth("boat.speed == 3 and boat.wake == 5"));
  EXPECT_TRUE(truth("getmetatable(boat) == Boat and boat.secret == nil and boat.parent == scene"));
  EXPECT_TRUE(truth("type(boat.__cpp) == 'number' and boat.__deleted == false"));
  EXPECT_TRUE(truth("derivesFrom(boat, 'Sprite') and scene:getChild('boat') == boat"));
  EXPECT_TRUE(truth("scene:addChild({}).className == 'Sprite'"));
  EXPECT_NE(error("scene:addChild({class = 'Nope'})").find("Unknown class 'Nope'"), std::string::npos);
  EXPECT_NE(error("boat.parent = scene").find("Forbidden"), std::string::npos);
}

TEST_F(SceneTest, SetupPresets) {
  run(R"(
    setups = {btn = {alpha = 0.25, x = 1, sound = "click"}}
    desc = {name = "b", setup = "btn", x = 9}
    b = scene:addChild(desc)
  )");
  EXPECT_TRUE(truth("b.alpha == 0.25 and b.x == 9 and b.sound == 'click'"));
  EXPECT_TRUE(truth("desc.alpha == nil and setups.btn.x == 1"));  // neither is changed
  EXPECT_NE(error("scene:addChild({setup = 'none'})").find("Unknown setup preset 'none'"), std::string::npos);
}

TEST_F(SceneTest, FailedInitLeavesNothingBehind) {
  run(R"(
    Broken = deriveScriptClass("Broken", "Sprite")
    function Broken:init(desc) made = self error("no") end
  )");
  EXPECT_NE(error("scene:addChild({class = 'Broken', name = 'broken'})").find("no"), std::string::npos);
  EXPECT_TRUE(truth("made.__deleted and scene:getChild('broken') == nil"));
}

TEST_F(SceneTest, LookupAndRemoval) {
  run(R"(
    room = scene:addChild({name = "room"})
    table1 = room:addChild({name = "table"})
    cup = table1:addChild({name = "cup"})
    table1:animate({x = 10, duration = 1000})
    cup:animate({x = 10, duration = 1000})
  )");
  EXPECT_TRUE(
      truth("scene:getChild('cup') == nil and scene:getSpriteExt('cup') == cup and room:getChild('table') == "
            "table1"));
  run("table1:remove() table1:remove()");
  EXPECT_TRUE(truth("table1.__deleted and cup.__deleted and table1.x == nil"));
  EXPECT_TRUE(truth("scene:getSpriteExt('cup') == nil and room:getChild('table') == nil"));
  EXPECT_EQ(engine().animator().runningCount(), 0u);
  // A handle kept after its node is gone finds nothing, even when the slot is taken again.
  run("kept = table1.__cpp fresh = room:addChild({name = 'fresh', x = 4}) ghost = setmetatable({__cpp = "
      "kept}, KQ.Sprite)");
  EXPECT_TRUE(truth("ghost.x == nil and fresh.x == 4"));
  run("ghost:remove()");
  EXPECT_FALSE(truth("fresh.__deleted"));
}

TEST_F(SceneTest, Reparenting) {
  run("a = scene:addChild({name = 'a'}) b = scene:addChild({name = 'b'}) c = a:addChild({name = 'c'})");
  EXPECT_TRUE(truth("b:addChild(c) == c and c.parent == b and a:getChild('c') == nil"));
  EXPECT_NE(error("c:addChild(b)").find("its own subtree"), std::string::npos);
}

TEST_F(SceneTest, GetNextWalksInPreOrder) {
  run(R"(
    a = scene:addChild({name = "a"}) a1 = a:addChild({name = "a1"}) a2 = a:addChild({name = "a2"})
    a11 = a1:addChild({name = "a11"}) b = scene:addChild({name = "b"})
    function names(root) local t, n = {}, root while n do t[#t + 1] = n.name n = n:getNext(root) end return table.concat(t, " ") end
  )");
  EXPECT_EQ(str("names(scene)"), "scene a a1 a11 a2 b");
  EXPECT_EQ(str("names(a1)"), "a1 a11");  // the walk stays in the root's subtree
  EXPECT_TRUE(truth("b:getNext(a) == nil"));
}

TEST_F(SceneTest, TraverseSurvivesChanges) {
  run(R"(
    function build()
      for _, n in ipairs({scene:getChild("t")}) do n:remove() end
      t = scene:addChild({name = "t"})
      a = t:addChild({name = "a"}) a1 = a:addChild({name = "a1"})
      b = t:addChild({name = "b"}) c = t:addChild({name = "c"})
    end
    function walk(change)
      local seen = {}
      t:traverse(function(root, n) seen[#seen + 1] = n.name change(n) end)
      return table.concat(seen, " ")
    end
  )");
  struct Case {
    const char* change;
    const char* seen;
  };
  const Case cases[] = {
      {"function(n) end", "t a a1 b c"},
      {"function(n) if n == a then a:remove() end end", "t a b c"},
      {"function(n) if n == a then b:remove() end end", "t a a1 c"},
      {"function(n) if n == a1 then a:remove() end end", "t a a1 b c"},
      {"function(n) if n == b then b:remove() c:remove() end end", "t a a1 b"},
      {"function(n) if n == a then a:addChild({name = 'new'}) end end", "t a a1 new b c"},
      {"function(n) if n == b then t:addChild({name = 'last'}) end end", "t a a1 b c last"},
      {"function(n) if n == a then t:remove() end end", "t a"},
      // A node moved ahead of the walk is met again where it now stands (and moved again, in place).
      {"function(n) if n == a then c:addChild(a) end end", "t a b c a"},
  };
  for (const auto& c : cases) {
    run("build()");
    EXPECT_EQ(str(std::string("walk(") + c.change + ")"), c.seen) << c.change;
  }
}

TEST_F(SceneTest, FrameLoop) {
  run(R"(
    ticks = {}
    Ticker = deriveScriptClass("Ticker", "Sprite")
    function Ticker:onTick(ms) self:tick(ms) ticks[#ticks + 1] = self.name .. ms end
    scene:addChild({class = "Ticker", name = "p"})
    q = scene:addChild({class = "Ticker", name = "q", onTick = function(self, ms) ticks[#ticks + 1] = "own" .. ms
      if #ticks > 2 then self:remove() end end})
    loose = KQ.Sprite  -- nodes outside the scene do not tick
  )");
  frames(1);
  EXPECT_EQ(engine().frame(), 1u);
  EXPECT_EQ(engine().time(), 16);
  engine().setStep(20);
  frames(2);
  EXPECT_EQ(str("table.concat(ticks, ' ')"), "p16 own16 p20 own20 p20");
  EXPECT_TRUE(truth("q.__deleted"));
  EXPECT_EQ(num("KQ.engineRecord().frame"), 3);
  EXPECT_EQ(num("KQ.engineRecord().time"), 56);
}

// The frame loop remembers which nodes have no tick hook; every way of giving one a hook, or
// of changing or dropping it, shows in the next frame (or later in the same frame, for a node
// the walk has not reached yet).
TEST_F(SceneTest, TickHooksChangedDuringPlayTakeEffectAtOnce) {
  run(R"(
    log = {}
    Plain = deriveScriptClass("Plain", "Sprite")
    Other = deriveScriptClass("Other", "Sprite")
    function Other:onTick() log[#log + 1] = "other" .. self.name end
    a = scene:addChild({class = "Plain", name = "a"})
    b = scene:addChild({class = "Plain", name = "b"})
    function mark(tag) return function(self) log[#log + 1] = tag .. self.name end end
  )");
  struct Case {
    const char* change;
    const char* ticked;
  };
  const Case cases[] = {
      {"", ""},
      {"a.onTick = mark('own')", "owna"},
      {"a.onTick = mark('new')", "newa"},
      {"a.onTick = nil", ""},
      {"a.onTick = 'not a function'", ""},
      {"a.onTick = nil function Plain:onTick() log[#log + 1] = 'class' .. self.name end", "classa classb"},
      {"Plain.onTick = mark('again')", "againa againb"},
      {"rawset(b, 'onTick', mark('raw'))", "againa rawb"},
      {"Plain.onTick = nil b.onTick = nil", ""},
      {"a.onTick = function(self) log[#log + 1] = 'a' self.onTick = nil b.onTick = mark('late') end",
       "a lateb"},
      {"b.onTick = nil", ""},
      {"setmetatable(b, Other)", "otherb"},
      {"b:remove() b = scene:addChild({class = 'Plain', name = 'c'})", ""},
  };
  for (const Case& c : cases) {
    run(c.change);
    run("log = {}");
    frames(1);
    EXPECT_EQ(str("table.concat(log, ' ')"), c.ticked) << c.change;
  }
}

// The frame visits only the nodes that may tick; whatever a visit changes (a node that starts
// an animation, nodes added or removed) shows later in the same walk, also on nodes already
// known to have no hook.
TEST_F(SceneTest, ChangesDuringTheWalkReachLaterNodesInTheSameFrame) {
  run(R"(
    log = {}
    a = scene:addChild({name = "a"})
    b = scene:addChild({name = "b"})
    function done(tag) return function() log[#log + 1] = tag end end
  )");
  struct Case {
    const char* onTick;  // what a's hook does once `go` is set
    const char* ticked;
  };
  const Case cases[] = {
      {"b:playAnimation('x', 1, 10, done('b'))", "b"},
      {"b:playAnimation('x', 1, 10, done('b')) b:remove()", ""},
      {"b = scene:addChild({name = 'c'}) b:playAnimation('x', 1, 10, done('c'))", "c"},
  };
  for (const Case& c : cases) {
    run(std::string("go = false a.onTick = function() if go then go = false ") + c.onTick + " end end");
    frames(2);
    run("log = {} go = true");
    frames(1);
    EXPECT_EQ(str("table.concat(log, ' ')"), c.ticked) << c.onTick;
  }
}

// A C++ hook's self:tick(ms) runs the engine's own tick straight while that is what the object
// answers, and whatever takes its place (on the object or a class, added, replaced in place or
// removed) from the next call on.
TEST_F(SceneTest, CallTickFollowsWhatTheObjectAnswers) {
  run(R"(
    log = {}
    Base = deriveScriptClass("Base", "Sprite")
    Plain = deriveScriptClass("Plain", "Base")
    a = scene:addChild({class = "Plain", name = "a"})
    function mark(tag) return function(self, ms) log[#log + 1] = tag .. ms end end
    function arm() a:playAnimation("x", 1, 10, function() log[#log + 1] = "engine" end) end
  )");
  struct Case {
    const char* change;
    const char* ticked;
  };
  const Case cases[] = {
      {"", "engine"},
      {"Base.tick = mark('base')", "base16"},
      {"Base.tick = mark('again')", "again16"},
      {"Plain.tick = mark('plain')", "plain16"},
      {"a.tick = mark('own')", "own16"},
      {"a.tick = mark('new')", "new16"},
      {"a.tick = nil", "plain16"},
      {"Plain.tick = nil Base.tick = nil", "engine"},
      {"rawset(a, 'tick', mark('raw'))", "raw16"},
      {"a.tick = nil setmetatable(a, Base) Base.tick = mark('class')", "class16"},
  };
  // The same from a C++ hook, called by the frame (its object known by address) and by a script.
  state().setGlobal("tickHook", state().function([](mivella::script::Call& c) {
    mivella::engine::Engine::of(c.state()).callTick(c);
    return 0;
  }));
  for (const char* how : {"value", "frame", "script"}) {
    run("Plain.tick = nil Base.tick = nil a.tick = nil setmetatable(a, Plain) Base.onTick = nil");
    for (const Case& c : cases) {
      run(c.change);
      run("log = {} arm()");
      if (std::string(how) == "value") {
        engine().callTick(state().global("a"), 16.0);
      } else if (std::string(how) == "frame") {
        run("Base.onTick = tickHook");
        frames(1);
        run("Base.onTick = nil");
      } else {
        run("tickHook(a, 16)");
      }
      EXPECT_EQ(str("table.concat(log, ' ')"), c.ticked) << how << ": " << c.change;
    }
  }
  // Anything but a number goes to the object's tick as given, which checks it.
  run("Base.tick = nil");
  EXPECT_THROW(engine().callTick(state().global("a"), "soon"), mivella::script::ScriptError);
  EXPECT_NE(error("tickHook(a, 'soon')"), "");
}

// A tick given to a class during the frame's call of a node's hook is the one that hook's own
// tick finds from the next frame on.
TEST_F(SceneTest, ATickGivenDuringTheHookCountsFromTheNextFrame) {
  state().setGlobal("tickHook", state().function([](mivella::script::Call& c) {
    mivella::engine::Engine::of(c.state()).callTick(c);
    return 0;
  }));
  run(R"(
    log = {}
    go = false
    Plain = deriveScriptClass("Plain", "Sprite")
    a = scene:addChild({class = "Plain", name = "a"})
    function a:onTick(ms)
      if go and not rawget(Plain, "tick") then Plain.tick = function(self, ms) log[#log + 1] = "plain" .. ms end end
      tickHook(self, ms)
    end
  )");
  frames(1);
  run(R"(go = true a:playAnimation("x", 1, 10, function() log[#log + 1] = "engine" end))");
  frames(2);
  EXPECT_EQ(str("table.concat(log, ' ')"), "engine plain16");
}

// A binding called from a tick hook on the hook's own object finds its node, and nothing once
// the hook has removed it, even when a new node took its place.
TEST_F(SceneTest, BindingsInATickHookFindTheHooksNode) {
  run(R"(
    log = {}
    a = scene:addChild({name = "a"})
    b = scene:addChild({name = "b"})
    a.onTick = function(self) log[#log + 1] = self.name .. b.name .. tostring(rawget(self, "name")) end
    b.onTick = function(self)
      self:remove()
      c = scene:addChild({name = "c"})
      log[#log + 1] = tostring(self.name) .. c.name .. tostring(self.parent)
    end
  )");
  frames(1);
  EXPECT_EQ(str("table.concat(log, ' ')"), "abnil nilcnil");
}

// A component the engine owns sees each frame before the scene ticks, and every node that goes.
TEST_F(SceneTest, ComponentsSeeFramesAndRemovals) {
  struct Counter : mivella::engine::Component {
    mivella::script::State* state = nullptr;
    std::vector<std::string> log;
    void frame(double ms) override {
      log.push_back("frame " + state->global("seen").toString("-") + " " + std::to_string(int(ms)));
    }
    void nodeRemoved(std::uint32_t) override { log.push_back("gone"); }
  };
  auto& counter = engine().add(std::make_unique<Counter>());
  counter.state = &state();
  EXPECT_EQ(engine().find<Counter>(), &counter);
  run(R"(
    Seer = deriveScriptClass("Seer", "Sprite")
    function Seer:onTick(ms) seen = (seen or 0) + 1 end
    p = scene:addChild({class = "Seer", name = "p"}) p:addChild({name = "child"})
  )");
  frames(2);
  run("p:remove()");
  EXPECT_EQ(counter.log, (std::vector<std::string>{"frame - 16", "frame 1 16", "gone", "gone"}));
}

// Declared components run in the order of the engine's table, whatever order they were made
// in, and a declared one is made once.
std::vector<std::string> probeLog;
struct LateProbe : mivella::engine::Component {
  static constexpr mivella::engine::ComponentId kId = mivella::engine::ComponentId::kGroups;
  void frame(double) override { probeLog.push_back("groups"); }
};
struct EarlyProbe : mivella::engine::Component {
  static constexpr mivella::engine::ComponentId kId = mivella::engine::ComponentId::kTaskRuntime;
  void frame(double) override { probeLog.push_back("tasks"); }
};
struct ExtraProbe : mivella::engine::Component {
  void frame(double) override { probeLog.push_back("extra"); }
};

TEST_F(SceneTest, DeclaredComponentsRunInTheTablesOrder) {
  probeLog.clear();
  mivella::engine::Engine bare(state());
  bare.add(std::make_unique<ExtraProbe>());
  LateProbe& late = bare.add(std::make_unique<LateProbe>());
  bare.add(std::make_unique<EarlyProbe>());
  EXPECT_EQ(bare.find<LateProbe>(), &late);
  bare.runFrame();
  EXPECT_EQ(probeLog, (std::vector<std::string>{"tasks", "groups", "extra"}));
  EXPECT_THROW(bare.add(std::make_unique<LateProbe>()), mivella::script::ScriptError);
}

TEST_F(SceneTest, RecordShowsWhatWouldBeDrawn) {
  run(R"(
    shown = scene:addChild({name = "shown", x = 3})
    hidden = scene:addChild({name = "hidden", visible = false})
    hidden:addChild({name = "underHidden"})
    scene:addChild({name = "clear", alpha = 0})
    shown:addChild({name = "child"})
    function drawn() local t = {} for _, d in ipairs(KQ.engineRecord().drawn) do t[#t + 1] = d.name end return table.concat(t, " ") end
  )");
  EXPECT_EQ(str("drawn()"), "scene shown child");
  EXPECT_EQ(num("KQ.engineRecord().drawn[2].x"), 3);
  run("shown:animate({visible = false}) hidden:animate({visible = true})");
  frames(1);
  EXPECT_EQ(str("drawn()"), "scene hidden underHidden");
}

TEST_F(SceneTest, NamedFrameAnimations) {
  engine().setStep(10);
  run("s = scene:addChild({name = 's', frameCount = 3}) done = 0");
  run("s:playAnimation('idle', 2, 10, function(self) done = done + 1 end)");
  EXPECT_EQ(str("s.animation"), "idle");
  frames(2);
  EXPECT_EQ(num("s.frame"), 2);
  frames(1);
  EXPECT_EQ(num("s.frame"), 0);
  frames(10);
  EXPECT_EQ(num("s.frame"), 2);
  EXPECT_EQ(num("done"), 1);
  run("s.baseAnimation = 'walk' s:playDefaultAnimation() s:matchFrameTimeTo(300)");
  EXPECT_EQ(str("s.animation"), "walk");
  EXPECT_EQ(num("s.currentFrameTime"), 100);
  frames(60);
  EXPECT_EQ(num("done"), 1);  // the default animation loops
}

}  // namespace
