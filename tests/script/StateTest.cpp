#include <gtest/gtest.h>

#include "script/Compiler.h"
#include "script/Lua.h"
#include "support/ScriptTest.h"

using mivella::test::ScriptTest;

namespace {
bool compilerOn(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
  lua_getfield(L, -1, "jit");
  lua_getfield(L, -1, "status");
  lua_call(L, 0, 1);
  bool on = lua_toboolean(L, -1);
  lua_pop(L, 3);
  return on;
}
}  // namespace

TEST_F(ScriptTest, ChunkErrorsNameTheChunkAndLine) {
  std::string message = error("local x = 1\nerror('boom')");
  EXPECT_EQ(message, "test:2: boom");
}

TEST_F(ScriptTest, DangerousLibrariesAreNotOpened) {
  for (const char* expr : {"io", "ffi", "debug", "package", "os.execute", "os.exit", "loadstring", "load",
                           "loadfile", "require", "math.random", "math.randomseed"}) {
    EXPECT_FALSE(truth(expr)) << expr;
  }
  EXPECT_TRUE(truth("os.time and os.clock and os.date"));
}

// The compiler is switched on by the jit library, which only the host holds.
TEST_F(ScriptTest, CompilerIsOnAndOutOfScriptsReach) {
  EXPECT_TRUE(compilerOn(state().L()));
  for (const char* expr : {"jit", "_G.jit", "rawget(_G, 'jit')", "getfenv(1).jit", "getfenv(0).jit",
                           "getmetatable('').__index.jit", "ffi"}) {
    EXPECT_FALSE(truth(expr)) << expr;
  }
}

// A pause holds the compiler off until the outermost one ends, and scripts run the same under it.
TEST_F(ScriptTest, CompilerPausesNestAndResume) {
  lua_State* L = state().L();
  {
    mivella::script::CompilerPause outer(state());
    EXPECT_FALSE(compilerOn(L));
    {
      mivella::script::CompilerPause inner(state());
      EXPECT_FALSE(compilerOn(L));
    }
    EXPECT_FALSE(compilerOn(L));
    run("total = 0 for i = 1, 1000 do total = total + i end");
    EXPECT_EQ(num("total"), 500500);
  }
  EXPECT_TRUE(compilerOn(L));
}

// A hook may answer nothing, nil, false or anything else; every read has an answer for each.
TEST_F(ScriptTest, AnAnswerKeepsAbsentNilAndFalseApartAndEveryReadIsSafe) {
  struct Case {
    const char* body;
    bool absent, isNil, isFalse, truthy;
    double number;
    const char* text;
  };
  const Case cases[] = {
      {"", true, false, false, false, -1, "fallback"},
      {"return nil", false, true, false, false, -1, "fallback"},
      {"return false", false, false, true, false, -1, "fallback"},
      {"return true", false, false, false, true, -1, "fallback"},
      {"return 0", false, false, false, true, 0, "0"},
      {"return '12'", false, false, false, true, 12, "12"},
      {"return {}", false, false, false, true, -1, "fallback"},
      {"return nil, 5", false, true, false, false, -1, "fallback"},
  };
  for (const auto& c : cases) {
    run(std::string("function hook() ") + c.body + " end");
    mivella::script::Answer a = state().global("hook").call();
    EXPECT_EQ(a.absent(), c.absent) << c.body;
    EXPECT_EQ(a.isNil(), c.isNil) << c.body;
    EXPECT_EQ(a.isFalse(), c.isFalse) << c.body;
    EXPECT_EQ(a.truthy(), c.truthy) << c.body;
    EXPECT_EQ(a.number(-1), c.number) << c.body;
    EXPECT_EQ(a.text("fallback"), c.text) << c.body;
    EXPECT_EQ(a.value().get("x").isNil(), true) << c.body;
  }
  // A method the object lacks answers absent as well.
  run("object = {}");
  EXPECT_TRUE(state().global("object").callMethod("missing").absent());

  EXPECT_TRUE(mivella::script::Answer().value().get("x").isNil());
  EXPECT_EQ(state().global("hook").call().value().state(), &state());
}

// Calls find the message handler at the bottom of the stack; after host code cleared the stack
// or left other values there, they still get the traceback.
TEST_F(ScriptTest, ErrorsKeepTheirTracebackWhereverTheCallIsMade) {
  run("function fails() error('deep') end");
  auto checkOnce = [&] {
    try {
      state().global("fails").call();
      ADD_FAILURE() << "no error";
    } catch (const mivella::script::ScriptError& e) {
      EXPECT_STREQ(e.what(), "test:1: deep");
      EXPECT_NE(e.traceback().find("test:1: in function"), std::string::npos) << e.traceback();
    }
  };
  // Also from inside a host level, which vouches for the handler only where it stands.
  auto check = [&] {
    checkOnce();
    mivella::script::State::HostLevel level(state());
    checkOnce();
  };
  check();
  lua_State* L = state().L();
  int top = lua_gettop(L);
  lua_settop(L, 0);
  check();
  lua_pushnil(L);
  lua_pushnil(L);
  check();
  lua_settop(L, 0);
  for (int i = 0; i < top; ++i) lua_pushnil(L);
}

#ifdef MIVELLA_STACK_GUARD
namespace {
int leavesAnExtraValue(lua_State* L) {
  mivella::script::StackGuard guard(L, mivella::script::kAtReturn);
  lua_pushnumber(L, 1);
  lua_pushnumber(L, 2);
  return guard.results(1);
}
int raisesWithItsStackInUse(lua_State* L) {
  mivella::script::StackGuard guard(L, mivella::script::kAtReturn);
  lua_pushnumber(L, 1);
  return luaL_error(L, "raised");
}
}  // namespace

// A C function's guard checks what it returns, and a script error unwinding through it is no imbalance.
TEST_F(ScriptTest, StackGuardOfACFunction) {
  lua_State* L = state().L();
  lua_pushcfunction(L, raisesWithItsStackInUse);
  lua_setglobal(L, "raises");
  EXPECT_NE(error("raises()").find("raised"), std::string::npos);
  lua_pushcfunction(L, leavesAnExtraValue);
  lua_setglobal(L, "unbalanced");
  EXPECT_DEATH(run("unbalanced()"), "stack imbalance: expected 1, got 2");
}
#endif

// Values hold registry slots the host hands out and takes back: copies, moves and releases in
// any order each keep their own value, and a table is collected once its last Value is gone.
TEST_F(ScriptTest, ValuesKeepTheirOwnReferenceAndReleaseIt) {
  using mivella::script::Value;
  std::vector<std::pair<Value, double>> held;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 50; ++i) {
      double n = round * 100 + i;
      run("t = { n = " + std::to_string(n) + " }");
      held.emplace_back(state().global("t"), n);
      if (i % 3 == 0) held.push_back(held.back());  // a copy, with a slot of its own
    }
    // Every other one goes; the next round's take the freed slots.
    for (std::size_t i = 0; i < held.size(); i += 2) held[i].first = Value();
    std::erase_if(held, [](const auto& h) { return h.first.isNil(); });
    for (const auto& [v, n] : held) EXPECT_EQ(v.get<double>("n", -1), n);
  }
  for (auto& [v, n] : held) {
    Value moved = std::move(v);
    EXPECT_EQ(moved.get<double>("n", -1), n);
    EXPECT_TRUE(v.isNil());
  }
  run("weak = setmetatable({}, { __mode = 'v' }) t = {} weak[1] = t");
  Value last = state().global("t");
  run("t = nil collectgarbage()");
  EXPECT_TRUE(truth("weak[1] ~= nil"));
  last = Value();
  run("collectgarbage()");
  EXPECT_TRUE(truth("weak[1] == nil"));
}

// The check of a kept value against a field reads the field raw: what __index would answer does
// not count, and nil stands for an absent field.
TEST_F(ScriptTest, RawIsComparesTheRawFieldWithoutItsClass) {
  using mivella::script::Value;
  run("base = { a = 1, f = print } t = setmetatable({ own = base, n = 2 }, { __index = base })");
  Value t = state().global("t"), base = state().global("base"), nil;
  struct Case {
    const char* key;
    const Value& v;
    bool is;
  };
  Value two = state().run("return 2").value(), one = state().run("return 1").value();
  Value f = state().run("return print").value();
  for (const Case& c :
       {Case{"own", base, true}, Case{"n", two, true}, Case{"n", one, false}, Case{"a", one, false},
        Case{"a", nil, true}, Case{"f", f, false}, Case{"f", nil, true}})
    EXPECT_EQ(t.rawIs(state().string(c.key), c.v), c.is) << c.key;
  EXPECT_TRUE(base.rawIs(state().string("f"), f));
  EXPECT_FALSE(two.rawIs(state().string("n"), two));  // not a table: no field is anything
  EXPECT_FALSE(nil.rawIs(state().string("n"), nil));
}

// C++ run as a hook is: whatever error it raises, a C++ one or one of the state's own from a
// read it makes, is reported as the hook's would be and the state goes on.
TEST_F(ScriptTest, AGuardedCallReportsEveryKindOfErrorAndTheStateGoesOn) {
  auto options = defaultOptions();
  options.script.strict = false;
  restart(options);
  run("trap = setmetatable({}, {__index = function(t, k) error('no ' .. k) end})");
  using Fn = void (*)(void*);
  struct Case {
    Fn fn;
    const char* message;
  };
  const Case cases[] = {
      {[](void*) { mivella::script::raise("raised in C++"); }, "raised in C++"},
      {[](void* s) { static_cast<mivella::script::State*>(s)->global("trap").get("field"); },
       "test:1: no field"},
      {[](void*) {}, nullptr},
  };
  for (const Case& c : cases) {
    std::size_t before = state().errors().size();
    EXPECT_EQ(state().callGuarded(c.fn, &state()), c.message == nullptr) << (c.message ? c.message : "none");
    if (c.message) {
      ASSERT_EQ(state().errors().size(), before + 1);
      EXPECT_EQ(state().errors().back(), c.message);
    }
  }
  EXPECT_EQ(num("1 + 2"), 3);
}

// A class's C++ method is found through the object as a hook is; a script function is not one.
TEST_F(ScriptTest, TheBindingBehindAMethod) {
  run(R"(
    Plain = deriveScriptClass("PlainForBinding", "ScriptObject")
    function Plain:scripted() end
    object = setmetatable({}, Plain)
  )");
  auto binding = [&](const char* key) {
    return state().bindingAt(state().global("object"), state().string(key));
  };
  EXPECT_NE(binding("init"), nullptr);
  EXPECT_EQ(binding("scripted"), nullptr);
  EXPECT_EQ(binding("absent"), nullptr);
}

// The frame's raw checks: what a field holds without a reference made, and addresses that
// compare values held (a text made twice is one text; a table is itself).
TEST_F(ScriptTest, RawChecksTellFieldsApartAndAddressesCompareValues) {
  using mivella::script::rawField;
  using mivella::script::rawGlobalAddress;
  run("t = { f = false, y = true, n = 0, s = 'text', t = {} } setmetatable(t, { __index = { m = 1 } })");
  mivella::script::Value t = state().global("t");
  struct Case {
    const char* key;
    bool nil, isFalse, hasAddress;
  };
  const Case cases[] = {
      {"missing", true, false, false}, {"m", true, false, false},  // raw: the class is not asked
      {"f", false, true, false},       {"y", false, false, false}, {"n", false, false, false},
      {"s", false, false, true},       {"t", false, false, true}};
  for (const Case& c : cases) {
    mivella::script::RawField f = rawField(t, state().string(c.key));
    EXPECT_EQ(f.nil, c.nil) << c.key;
    EXPECT_EQ(f.isFalse, c.isFalse) << c.key;
    EXPECT_EQ(f.address != nullptr, c.hasAddress) << c.key;
  }
  EXPECT_EQ(rawField(t, state().string("s")).address, state().string("text").pointer());
  EXPECT_EQ(rawField(t, state().string("t")).address, t.get("t").pointer());
  EXPECT_NE(rawField(t, state().string("t")).address, state().newTable().pointer());
  EXPECT_TRUE(rawField(state().string("text"), state().string("s")).nil);  // no table: nothing
  EXPECT_TRUE(rawField(mivella::script::Value(), state().string("s")).nil);
  EXPECT_EQ(rawGlobalAddress(state(), state().string("t")), t.pointer());
  run("t = {}");
  EXPECT_NE(rawGlobalAddress(state(), state().string("t")), t.pointer());
  EXPECT_EQ(rawGlobalAddress(state(), state().string("nothing")), nullptr);
}
