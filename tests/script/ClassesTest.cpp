/*
 * Drives the script class system from C++ by running Lua snippets in the fixture's state and
 * reading expressions back as text, numbers or truth values. Snippets within a test share that
 * state through globals, so their order matters: a class, object or log made in one run is used by
 * later checks, while a Lua local ends with its snippet. The tests follow a read through own
 * fields, class chain, getters and added steps, and a write through setters and added steps. They
 * then change classes in mid-use to see that no earlier lookup result is kept. The rest covers
 * class builder errors, native class lookup, init chains and the copying of setup tables.
 */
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

// Deriving an existing class must return the very same table, because live objects and script
// globals still point at it. The object is made before Mid gains a method and before both classes
// are derived again, so a fresh record would leave it without that method.
TEST_F(ScriptTest, DerivingAgainKeepsMethodsAndOldObjects) {
  run(kChain);
  run(R"(
    function Base:hello() return "hello " .. self.className end
    old = Leaf.new()
    function Mid:extra() return 7 end
    assert(deriveScriptClass("Leaf", "Mid") == Leaf)   -- a module that runs again
    assert(deriveScriptClass("Mid", "Base") == Mid)
  )");
  // The method is found on Base, but self.className is read through the object's own class, which
  // gives Leaf.
  EXPECT_EQ(str("old:hello()"), "hello Leaf");
  EXPECT_EQ(num("old:extra()"), 7);
  EXPECT_EQ(num("Leaf.new():extra()"), 7);
}

// Sets up the same key at two levels of the chain to show which accessor wins. Both setters store
// under another key with rawset, so the plain key stays absent and later writes reach the setter
// again.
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
  // rawset goes round the setter, so this creates a real own field and adds nothing to the log.
  run("rawset(m, 'size', 1)");
  EXPECT_EQ(num("m.size"), 1);
  // A write to an owned key never reaches a setter.
  run("m.size = 5");
  // The base setter would have created _size, so its absence shows that the write changed the own
  // field directly.
  EXPECT_FALSE(truth("rawget(m, '_size')"));
  // The base setter applies to derived classes; the derived class's own setter wins.
  run("Mid.new().size = 3");
  // Only Leaf's setter runs here, and it does not pass the write on to Base. Together with the
  // line before, the log holds exactly one entry from each setter; the earlier writes to m left
  // none.
  run("l.size = 3");
  EXPECT_EQ(str("table.concat(log, ',')"), "base,leaf");
  // Leaf's setter doubles the value, so 3 is stored as 6; the base setter would have stored 3.
  EXPECT_EQ(num("l._size"), 6);
  // Class fields come before getters, so a getter answering nothing is never even needed here.
  EXPECT_EQ(str("m.maybe"), "from class chain");
  // A getter answering nothing lets the read go on to later engine steps.
  run(R"(
    Mid.__index_funcs[3] = function(o, k) if k == "late" then return "engine step" end end
    Mid.setGetter("late", function(o) return nil end)
  )");
  // The getter for this key returns nil, which counts as no answer, so the read goes on to the
  // function in slot 3. A lookup that stopped at the first getter found would give nil.
  EXPECT_EQ(str("Mid.new().late"), "engine step");
}

// Runs one probe against the lists as built and again after a step is added to each. The added
// steps answer nil and false, so they must change nothing. The probe also reads with nil and NaN
// as keys: Lua forbids storing under them but allows reading them, so both forms must give nil
// rather than raise.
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
  // The write of 9 goes to the setter, which stores it under _p. That is why p still reads as the
  // getter's "got" while _p holds 9.
  EXPECT_EQ(str("fast"), "method|3|got|9|nil|nil|nil");
  EXPECT_EQ(str("general"), str("fast"));
}

// The cases run in one state and in table order. The fifth leaves a number in classes.Weird, and
// the last leaves the Orphan record that is checked after the loop.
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
    // The expected text is searched for inside the message, so a source position in front of it
    // does no harm.
    std::string message = error(c.code);
    EXPECT_NE(message.find(c.message), std::string::npos) << c.code << " -> " << message;
  }
  // The failed derivation leaves its empty record registered.
  EXPECT_TRUE(truth("type(getClass('Orphan')) == 'table'"));
}

// The native set is kept between lookups; a class the engine registers afterwards must count.
TEST_F(ScriptTest, TopMostCppClassNameSeesLaterNativeClasses) {
  // Both classes exist only in script at this point, although one carries the name that is
  // registered natively further down.
  run(R"(
    deriveScriptClass("LateNative", "ScriptObject")
    deriveScriptClass("LateKind", "LateNative")
  )");
  // The walk goes LateKind, LateNative, ScriptObject, and only the last is native so far. This
  // lookup must come before the registration, so that a set of native names has already been used
  // when the new one arrives.
  EXPECT_EQ(str("getTopMostCppClassName('LateKind')"), "ScriptObject");
  // A static inside a function is constructed when control first reaches it, so the registration
  // happens after the lookup above. It then lives until the program ends rather than until the
  // test ends.
  static const mivella::engine::EngineClassRegistration late("LateNative", "ScriptObject");
  EXPECT_EQ(str("getTopMostCppClassName('LateKind')"), "LateNative");
  // A script's own answer is asked every time.
  run("local own = KQ.getCppClassNames; KQ.getCppClassNames = function() return {LateKind = true} end; "
      "first = getTopMostCppClassName('LateKind'); KQ.getCppClassNames = own");
  // The replacement names LateKind itself as native, so the walk ends at its first class.
  EXPECT_EQ(str("first"), "LateKind");
  // With the engine's function back in place the answer returns to LateNative, so the script's set
  // was not kept.
  EXPECT_EQ(str("getTopMostCppClassName('LateKind')"), "LateNative");
}

TEST_F(ScriptTest, TopMostCppClassNameAndDerivesFrom) {
  run(R"(
    deriveScriptClass("StatusObject", "ScriptObject")
    deriveScriptClass("CookerTimer", "StatusObject")
    deriveScriptClass("ChangerTimer", "CookerTimer")
    obj = classes.ChangerTimer.new()
  )");
  // Three script classes lie below the first native one, and the walk has to pass them all.
  EXPECT_EQ(str("getTopMostCppClassName('ChangerTimer')"), "ScriptObject");
  // The class asked about counts too: a native class is its own answer.
  EXPECT_EQ(str("getTopMostCppClassName('ScriptObject')"), "ScriptObject");
  EXPECT_EQ(str("getTopMostCppClassName({})"), "");
  EXPECT_NE(
      error("getTopMostCppClassName('Unknown')").find("Could not find parent class of Unknown (for Unknown)"),
      std::string::npos);
  // A registry replaced by something else raises instead of crashing the raw lookup.
  EXPECT_NE(error("local saved = classes; classes = 5; local ok, e = pcall(getTopMostCppClassName, 'X'); "
                  "classes = saved; error(e)")
                .find("Could not find parent class of X (for X)"),
            std::string::npos);
  // An object derives from its own class as well as from its ancestors. The comparison with true
  // rejects a result that is merely truthy, such as a class table.
  for (const char* name : {"ChangerTimer", "CookerTimer", "StatusObject", "ScriptObject"})
    EXPECT_TRUE(truth(std::string("derivesFrom(obj, '") + name + "') == true")) << name;
  // For an unrelated class the function returns no value at all. An explicit nil would make select
  // count 1 instead of 0.
  EXPECT_TRUE(truth("select('#', derivesFrom(obj, 'Sprite')) == 0"));
  // A class record is not an object of its class.
  EXPECT_TRUE(truth("derivesFrom(classes.ChangerTimer, 'ChangerTimer') == nil"));
  // The callback returns a value for CookerTimer alone, and that value comes back as the result of
  // the whole walk.
  EXPECT_EQ(
      str("forEachClass(obj, function(c) if c.className == 'CookerTimer' then return c.className end end)"),
      "CookerTimer");
}

// Mid has no init of its own, so Leaf.superInit has to reach past it to Base. Leaf changes the
// descriptor before that call and logs after it, which shows both that the same table is handed up
// and in what order the two run.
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
  // Lua looks for __tostring directly in an object's metatable and does not follow __index there.
  // A Leaf object can show Mid's text only if the class system passes the metamethod down.
  EXPECT_EQ(str("leafText"), "Mid object");
  // classInit is called on Mid, but the object's metatable is Leaf, so the init that runs is the
  // one of the object's class. The object is made with setmetatable, so new cannot have called
  // init for it.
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
  // The descriptor's class, className and super are not copied, so it cannot change what the
  // object is. The class field the object already has keeps pointing at Thing.
  EXPECT_TRUE(
      truth("rawget(a, 'class') == Thing and rawget(a, 'className') == nil and rawget(a, 'super') == nil"));
  // Three ways for a key not to appear as itself: hidden is skipped by the class's list, local1 by
  // the descriptor's own list, and speed goes to its setter, which stores 4 under _speed.
  EXPECT_TRUE(truth("a.hidden == nil and a.local1 == nil and rawget(a, 'speed') == nil and a._speed == 4"));
  EXPECT_EQ(str("a:greet() .. a.name"), "hia");
  // One descriptor's skip list does not leak into the set its class shares.
  EXPECT_EQ(num("b.local1"), 3);
  EXPECT_TRUE(truth("Thing.skipKeys.local1 == nil"));
}

// Keys are copied in the natural order (numbers, then texts, then booleans), each value read
// when its key's turn comes; the keys themselves are the ones the descriptor had at the start.
TEST_F(ScriptTest, CopySetupTableOrder) {
  // The added write step logs a key and returns false, so the value is still stored as an ordinary
  // field. While a9 is being written the step changes the descriptor itself: b gets a new value
  // before its turn, and zz is a key that was not there at the start. The entry className = false
  // in skipKeys lifts the usual skip, so className is copied here.
  run(R"(
    order = {}
    Thing = deriveScriptClass("Thing", "ScriptObject")
    Thing.__newindex_funcs[2] = function(o, k, v)
      order[#order + 1] = tostring(k)
      if k == "a9" then desc.b = "late"; desc.zz = "added" end
      return false
    end
    desc = { b = "early", a10 = 1, a9 = 1, B = 1, _x = 1, ["9z"] = 1, ["10z"] = 1, ["\195\169"] = 1,
             A = 1, [2] = 1, [1] = 1, [true] = 1, className = "kept", skipKeys = { className = false },
             ab = 1, abc = 1, ab2 = 1, ab10 = 1, abD = 1, ab02x = 1, ab2y = 1 }
    t = Thing.new()
    t:copySetupTable(desc)
  )");
  // Digit runs compare as numbers, so 9z precedes 10z and ab2 precedes ab10. Elsewhere capitals
  // come before the underscore and the underscore before small letters, and the two-byte letter
  // follows the ASCII texts. skipKeys itself is not written to the object.
  EXPECT_EQ(str("table.concat(order, ' ')"),
            "1 2 9z 10z A B _x a9 a10 ab ab2 ab02x ab2y ab10 abD abc b className \xc3\xa9 true");
  // b comes after a9 in the order, so its value is read after the step has replaced "early".
  EXPECT_EQ(str("t.b"), "late");
  EXPECT_TRUE(truth("t.zz == nil"));
}

// With isBeta set, the copy reports a key that has a getter but no setter, and still stores it. A
// setter that is KQ.errorFunction marks a key as forbidden, and writing that key raises an error.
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
  EXPECT_NE(out.find("Assigning the key 'look' to an object that has a getter but not a setter"),
            std::string::npos);
  EXPECT_NE(out.find("\nself = "), std::string::npos);
  EXPECT_NE(out.find("\nvalue = own"), std::string::npos);
  // The value was stored as an own field despite the notice, and an own field hides the getter.
  EXPECT_EQ(str("t.look"), "own");
  // u is a global, so the half-filled object can still be examined after the error. Its keys are
  // taken in the order a, locked, z.
  std::string message = error("u = Thing.new(); u:copySetupTable({ a = 1, locked = 2, z = 3 })");
  EXPECT_NE(message.find("Forbidden to assign to the key 'locked' (self = "), std::string::npos) << message;
  EXPECT_NE(message.find(" value = '2'"), std::string::npos) << message;
  // Keys before the forbidden one are kept; the copy stopped there.
  EXPECT_TRUE(truth("u.a == 1 and u.z == nil"));
}

TEST_F(ScriptTest, NamespaceAndBits) {
  EXPECT_EQ(num("KQ.bit1"), 1);
  EXPECT_EQ(num("KQ.bit2"), 2);
  // bitN is 2 to the power N - 1, so bit32 is 2147483648. That is one more than a signed 32-bit
  // integer can hold, and it must stay positive.
  EXPECT_EQ(num("KQ.bit32"), 2147483648.0);
  // A passing KQ.assert returns its arguments, as Lua's own assert does, so the second one can be
  // picked out.
  EXPECT_EQ(num("select(2, KQ.assert(true, 5))"), 5);
  EXPECT_NE(error("KQ.assert(false, 'went wrong')").find("went wrong"), std::string::npos);
  EXPECT_TRUE(truth("KQ.getCppClassNames().ScriptObject"));
}

// One object is read again and again while its classes change, so a result remembered from an
// earlier read would show up as a stale entry.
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
  // An entry is the method's answer, a slash and the getter's answer. The getter half stays nil
  // until the fifth look, then follows the direct change of the map; the last look finds neither.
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
  // The write to second was caught by a setter added after the object had already been written to,
  // so only _second exists on a.
  EXPECT_TRUE(truth("rawget(a, 'first') == 1 and a._second == 2 and rawget(a, 'second') == nil"));
  // Removing the setter makes the same key an ordinary field again.
  EXPECT_TRUE(truth("rawget(b, 'second') == 3"));
}

// The object is read and written once before the steps are appended, so both lists have been used
// in their earlier form. A write step that returns true has dealt with the write, and nothing more
// is stored.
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

// Every change a module can make to its classes, each read before and after: once in single
// reads (the interpreter) and once inside a hot loop, so the change lands under compiled code.
TEST_F(ScriptTest, ClassChangesAreSeenByReadsBeforeAndAfter) {
  // A row holds a label, a reader, a change and the answer expected after the change. chain builds
  // classes named after its tag, so no case inherits another's changes. The write reader clears _s
  // after use, so a setter that failed to run would show as nil instead of the previous result. In
  // compiled mode the change comes just before read 200, and the assert demands the old answer at
  // 199 and the new one from 200 on.
  run(R"(
    function chain(tag)
      local B = deriveScriptClass(tag .. "Base", "ScriptObject")
      local M = deriveScriptClass(tag .. "Mid", tag .. "Base")
      local L = deriveScriptClass(tag .. "Leaf", tag .. "Mid")
      function B:m() return "base" end
      B.setAccessors("g", function() return "base" end, function(o, v) rawset(o, "_s", "base") end)
      return B, M, L
    end
    local function method(o) return tostring(o.m and o:m()) end
    local function getter(o) return tostring(o.g) end
    function late(o) local v = o.late return type(v) == "function" and v() or tostring(v) end
    local function write(o) o.g = 1 local v = rawget(o, "_s") rawset(o, "_s", nil) return tostring(v) end
    local function step(o, k)
      if k == "m" then return function() return "step" end elseif k == "late" then return "step" end
    end
    cases = {
      { "key removed from a base with rawset", method, function(B, M, L) rawset(B, "m", nil) end, "nil" },
      { "function put on a base with rawset", late, function(B, M, L) rawset(B, "late", function() return "raw" end) end,
        "raw" },
      { "method replaced in place", method, function(B, M, L) function B:m() return "new" end end, "new" },
      { "rawset on a nearer record", method, function(B, M, L) rawset(M, "m", function() return "mid" end) end, "mid" },
      { "read step replaced", method, function(B, M, L) L.__index_funcs[1] = step end, "step" },
      { "read list replaced", late, function(B, M, L) L.__index_funcs = { step } end, "step" },
      { "read step appended", late, function(B, M, L) table.insert(L.__index_funcs, step) end, "step" },
      { "getters map replaced", getter, function(B, M, L) M.__getters = { g = function() return "mid" end } end, "mid" },
      { "getter put with rawset", getter, function(B, M, L) rawset(L.__getters, "g", function() return "leaf" end) end,
        "leaf" },
      { "setters map replaced", write, function(B, M, L)
          M.__setters = { g = function(o) rawset(o, "_s", "mid") end } end, "mid" },
      { "write step replaced", write, function(B, M, L)
          L.__newindex_funcs[1] = function(o) rawset(o, "_s", "step") return true end end, "step" },
      { "write step appended", write, function(B, M, L)
          L.__setters.g = nil B.__setters.g = nil
          table.insert(L.__newindex_funcs, function(o) rawset(o, "_s", "late") return true end) end, "late" },
      { "class set up again on another base", method, function(B, M, L)
          local O = deriveScriptClass(M.className .. "Other", "ScriptObject")
          function O:m() return "other" end
          deriveScriptClass(L.className, O.className) end, "other" },
    }
    -- Answers "before|after" for case c; compiled: the change happens in the middle of a hot loop.
    function probe(c, compiled)
      local B, M, L = chain(c[1] .. tostring(compiled))
      local o = L.new()
      if not compiled then
        local before = c[2](o)
        c[3](B, M, L)
        return before .. "|" .. c[2](o)
      end
      local seen = {}
      for i = 1, 400 do
        if i == 200 then c[3](B, M, L) end
        seen[i] = c[2](o)
      end
      assert(seen[1] == seen[199] and seen[200] == seen[400], table.concat(seen, ",", 195, 205))
      return seen[1] .. "|" .. seen[400]
    end
  )");
  // rawset is watched for class tables but keeps its contract for every table.
  EXPECT_TRUE(truth("(function() local t = {} return rawset(t, 'k', 1) == t and t.k == 1 end)()"));
  // The replaced rawset must refuse a non-table with the wording of the standard function.
  EXPECT_NE(error("rawset(5, 'k', 1)").find("bad argument #1 to 'rawset'"), std::string::npos);
  const int count = static_cast<int>(num("#cases"));
  for (int i = 1; i <= count; ++i)
    for (const char* compiled : {"false", "true"}) {
      std::string c = "cases[" + std::to_string(i) + "]";
      // The key late exists nowhere before the change, while m, g and the setter all start out on
      // the base and answer "base". late is a global in the snippet so that this comparison can
      // see it.
      std::string before = str("(" + c + "[2] == late) and 'nil' or 'base'");
      // The label and the compiled flag both go into the class names, so the two runs of a case
      // work on separate classes.
      EXPECT_EQ(str("probe(" + c + ", " + compiled + ")"), before + "|" + str(c + "[4]"))
          << str(c + "[1]") << (compiled[0] == 't' ? " (compiled)" : " (interpreted)");
    }
}
