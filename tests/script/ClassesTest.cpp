#include <gtest/gtest.h>

#include "support/ScriptTest.h"

using mivella::test::ScriptTest;

namespace {

// A chain used by several tests: Base <- Mid <- Leaf, with Base derived from the engine root.
constexpr const char* kChain = R"(
  Base = deriveScriptClass("Base", "ScriptObject")
  Mid = deriveScriptClass("Mid", "Base")
  Leaf = deriveScriptClass("Leaf", "Mid")
)";

}  // namespace

TEST_F(ScriptTest, DerivingAgainKeepsMethodsAndOldObjects) {
  run(kChain);
  run(R"(
    function Base:hello() return "hello " .. self.className end
    old = Leaf.new()
    function Mid:extra() return 7 end
    assert(deriveScriptClass("Leaf", "Mid") == Leaf)   -- a module that runs again
    assert(deriveScriptClass("Mid", "Base") == Mid)
  )");
  EXPECT_EQ(str("old:hello()"), "hello Leaf");
  EXPECT_EQ(num("old:extra()"), 7);
  EXPECT_EQ(num("Leaf.new():extra()"), 7);
}

TEST_F(ScriptTest, ReadAndWriteRules) {
  run(kChain);
  run(R"(
    log = {}
    Base.setAccessors("size", function(o) return 42 end, function(o, v) rawset(o, "_size", v); log[#log+1] = "base" end)
    Leaf.setSetter("size", function(o, v) rawset(o, "_size", v * 2); log[#log+1] = "leaf" end)
    Mid.setGetter("maybe", function(o) return nil end)
    Base.maybe = "from class chain"
    m = Mid.new()
    l = Leaf.new()
  )");
  // A getter up the chain answers; an own field hides it.
  EXPECT_EQ(num("m.size"), 42);
  run("rawset(m, 'size', 1)");
  EXPECT_EQ(num("m.size"), 1);
  // A write to an owned key never reaches a setter.
  run("m.size = 5");
  EXPECT_FALSE(truth("rawget(m, '_size')"));
  // The base setter applies to derived classes; the derived class's own setter wins.
  run("Mid.new().size = 3");
  run("l.size = 3");
  EXPECT_EQ(str("table.concat(log, ',')"), "base,leaf");
  EXPECT_EQ(num("l._size"), 6);
  // Class fields come before getters, so a getter answering nothing is never even needed here.
  EXPECT_EQ(str("m.maybe"), "from class chain");
  // A getter answering nothing lets the read go on to later engine steps.
  run(R"(
    Mid.__index_funcs[3] = function(o, k) if k == "late" then return "engine step" end end
    Mid.setGetter("late", function(o) return nil end)
  )");
  EXPECT_EQ(str("Mid.new().late"), "engine step");
}

TEST_F(ScriptTest, FastAndGeneralReadWritePathsAgree) {
  run(kChain);
  run(R"(
    Base.setAccessors("p", function(o) return "got" end, function(o, v) rawset(o, "_p", v) end)
    function Base:m() return "method" end
    Base.constant = 3
    function probe(o)
      o.p = 9
      return table.concat({tostring(o.m and o:m()), tostring(o.constant), tostring(o.p), tostring(rawget(o, "_p")),
                           tostring(o.nothing), tostring(o[nil]), tostring(o[0/0])}, "|")
    end
    fast = probe(Leaf.new())
    -- A trailing step of the engine's turns both lists into the general form.
    Leaf.__index_funcs[3] = function() return nil end
    Leaf.__newindex_funcs[2] = function() return false end
    general = probe(Leaf.new())
  )");
  EXPECT_EQ(str("fast"), "method|3|got|9|nil|nil|nil");
  EXPECT_EQ(str("general"), str("fast"));
}

TEST_F(ScriptTest, ClassBuilderErrorsInOrder) {
  struct Case {
    const char* code;
    const char* message;
  } cases[] = {
      {"setupClass(nil)", "You need to provide a class name"},
      {"setupClass(5, 'X')", "You need to provide a class name"},
      {"setupClass('Nope', 5)", "You need to provide a super class via a string"},
      {"setupClass('Nope', 'ScriptObject')", "This class does not exist yet: Nope"},
      {"classes.Weird = 3; setupClass('Weird')", "A non-table was stored... WTF?: Weird"},
      {"deriveScriptClass('Orphan', 'Missing')", "Could not find the 'super' table: Missing (base: Orphan)"},
  };
  for (const auto& c : cases) {
    std::string message = error(c.code);
    EXPECT_NE(message.find(c.message), std::string::npos) << c.code << " -> " << message;
  }
  // The failed derivation leaves its empty record registered.
  EXPECT_TRUE(truth("type(getClass('Orphan')) == 'table'"));
}

TEST_F(ScriptTest, TopMostCppClassNameAndDerivesFrom) {
  run(R"(
    deriveScriptClass("StatusObject", "ScriptObject")
    deriveScriptClass("CookerTimer", "StatusObject")
    deriveScriptClass("ChangerTimer", "CookerTimer")
    obj = classes.ChangerTimer.new()
  )");
  EXPECT_EQ(str("getTopMostCppClassName('ChangerTimer')"), "ScriptObject");
  EXPECT_EQ(str("getTopMostCppClassName('ScriptObject')"), "ScriptObject");
  EXPECT_EQ(str("getTopMostCppClassName({})"), "");
  EXPECT_NE(error("getTopMostCppClassName('Unknown')").find("Could not find parent class of Unknown (for Unknown)"),
            std::string::npos);
  // A registry replaced by something else raises instead of crashing the raw lookup.
  EXPECT_NE(error("local saved = classes; classes = 5; local ok, e = pcall(getTopMostCppClassName, 'X'); "
                  "classes = saved; error(e)")
                .find("Could not find parent class of X (for X)"),
            std::string::npos);
  for (const char* name : {"ChangerTimer", "CookerTimer", "StatusObject", "ScriptObject"})
    EXPECT_TRUE(truth(std::string("derivesFrom(obj, '") + name + "') == true")) << name;
  EXPECT_TRUE(truth("select('#', derivesFrom(obj, 'Sprite')) == 0"));
  // A class record is not an object of its class.
  EXPECT_TRUE(truth("derivesFrom(classes.ChangerTimer, 'ChangerTimer') == nil"));
  EXPECT_EQ(str("forEachClass(obj, function(c) if c.className == 'CookerTimer' then return c.className end end)"),
            "CookerTimer");
}

TEST_F(ScriptTest, InitChainAndTextForm) {
  run(kChain);
  run(R"(
    order = {}
    function Base:init(d) order[#order+1] = "base:" .. tostring(d.v) end
    function Leaf:init(d) d.v = "changed"; Leaf.superInit(self, d); order[#order+1] = "leaf" end
    Leaf.new({v = 1})
    initOrder = table.concat(order, ",")
    function Mid:__tostring() return "Mid object" end
    leafText = tostring(Leaf.new({}))
    classInitReached = false
    function Leaf:init() classInitReached = true end
    Mid.classInit(setmetatable({}, Leaf))
  )");
  EXPECT_EQ(str("initOrder"), "base:changed,leaf");
  EXPECT_EQ(str("leafText"), "Mid object");
  EXPECT_TRUE(truth("classInitReached"));
  run("classes.ScriptObject.superInit({})");  // a root class's superInit does nothing
}

TEST_F(ScriptTest, CopySetupTable) {
  run(R"(
    Thing = deriveScriptClass("Thing", "ScriptObject")
    Thing.skipKeys = { hidden = true }
    Thing.setAccessors("speed", nil, function(o, v) rawset(o, "_speed", v) end)
    a = Thing.new()
    a:copySetupTable({ class = "Other", className = "X", super = 1, skipKeys = { local1 = true },
                       hidden = 1, local1 = 2, speed = 4, name = "a", greet = function(self) return "hi" end })
    b = Thing.new()
    b:copySetupTable({ local1 = 3 })
  )");
  EXPECT_TRUE(truth("rawget(a, 'class') == Thing and rawget(a, 'className') == nil and rawget(a, 'super') == nil"));
  EXPECT_TRUE(truth("a.hidden == nil and a.local1 == nil and rawget(a, 'speed') == nil and a._speed == 4"));
  EXPECT_EQ(str("a:greet() .. a.name"), "hia");
  // One descriptor's skip list does not leak into the set its class shares.
  EXPECT_EQ(num("b.local1"), 3);
  EXPECT_TRUE(truth("Thing.skipKeys.local1 == nil"));
}

TEST_F(ScriptTest, CopySetupTableInBetaBuilds) {
  run(R"(
    isBeta = true
    Thing = deriveScriptClass("Thing", "ScriptObject")
    Thing.setGetter("look", function(o) return "getter" end)
    Thing.setSetter("locked", KQ.errorFunction)
    t = Thing.new()
    t:copySetupTable({ look = "own" })
  )");
  std::string out = printed();
  EXPECT_NE(out.find("Assigning the key 'look' to an object that has a getter but not a setter"), std::string::npos);
  EXPECT_NE(out.find("\nself = "), std::string::npos);
  EXPECT_NE(out.find("\nvalue = own"), std::string::npos);
  EXPECT_EQ(str("t.look"), "own");
  std::string message = error("u = Thing.new(); u:copySetupTable({ a = 1, locked = 2, z = 3 })");
  EXPECT_NE(message.find("Forbidden to assign to the key 'locked' (self = "), std::string::npos) << message;
  EXPECT_NE(message.find(" value = '2'"), std::string::npos) << message;
  // Keys before the forbidden one are kept; the copy stopped there.
  EXPECT_TRUE(truth("u.a == 1 and u.z == nil"));
}

TEST_F(ScriptTest, NamespaceAndBits) {
  EXPECT_EQ(num("KQ.bit1"), 1);
  EXPECT_EQ(num("KQ.bit2"), 2);
  EXPECT_EQ(num("KQ.bit32"), 2147483648.0);
  EXPECT_EQ(num("select(2, KQ.assert(true, 5))"), 5);
  EXPECT_NE(error("KQ.assert(false, 'went wrong')").find("went wrong"), std::string::npos);
  EXPECT_TRUE(truth("KQ.getCppClassNames().ScriptObject"));
}

TEST_F(ScriptTest, ReadsSeeClassChangesMadeAfterEarlierReads) {
  run(kChain);
  run(R"(
    function Base:m() return "base" end
    o = Leaf.new()
    seen = {}
    local function look() seen[#seen + 1] = tostring(o.m and o:m()) .. "/" .. tostring(o.g) end
    look()
    function Base:m() return "replaced" end          -- replaced in place
    look()
    function Mid:m() return "mid" end                -- a nearer class now shadows it
    look()
    Mid.m = nil                                      -- and gives it up again
    look()
    Base.setGetter("g", function() return "getter" end)  -- a getter added to a base later
    look()
    Base.__getters.g = function() return "map" end   -- the map changed directly
    look()
    Base.m = nil
    Base.__getters.g = nil
    look()
    result = table.concat(seen, " ")
  )");
  EXPECT_EQ(str("result"), "base/nil replaced/nil mid/nil replaced/nil replaced/getter replaced/map nil/nil");
}

TEST_F(ScriptTest, WritesSeeSettersAddedLater) {
  run(kChain);
  run(R"(
    a = Leaf.new()
    a.first = 1                                      -- no setter yet: an own field
    Base.setSetter("second", function(o, v) rawset(o, "_second", v) end)
    a.second = 2
    Base.setSetter("second", nil)
    b = Leaf.new()
    b.second = 3
  )");
  EXPECT_TRUE(truth("rawget(a, 'first') == 1 and a._second == 2 and rawget(a, 'second') == nil"));
  EXPECT_TRUE(truth("rawget(b, 'second') == 3"));
}

TEST_F(ScriptTest, StepsAppendedWithTableInsertTakeEffect) {
  run(kChain);
  run(R"(
    o = Leaf.new()
    before = tostring(o.late)
    o.plain = 1
    table.insert(Leaf.__index_funcs, function(_, k) if k == "late" then return "step" end end)
    table.insert(Leaf.__newindex_funcs, function(obj, k, v) if k == "w" then rawset(obj, "_w", v) return true end end)
    o.w = 2
  )");
  EXPECT_EQ(str("before"), "nil");
  EXPECT_EQ(str("o.late"), "step");
  EXPECT_TRUE(truth("rawget(o, 'w') == nil and o._w == 2"));
}
