#include <gtest/gtest.h>

#include "script/Lua.h"
#include "support/ScriptTest.h"

using mivella::test::ScriptTest;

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
  lua_State* L = state().L();
  lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
  lua_getfield(L, -1, "jit");
  ASSERT_TRUE(lua_istable(L, -1));
  lua_getfield(L, -1, "status");
  lua_call(L, 0, 1);
  EXPECT_TRUE(lua_toboolean(L, -1));
  lua_pop(L, 3);
  for (const char* expr : {"jit", "_G.jit", "rawget(_G, 'jit')", "getfenv(1).jit", "getfenv(0).jit",
                           "getmetatable('').__index.jit", "ffi"}) {
    EXPECT_FALSE(truth(expr)) << expr;
  }
}

TEST_F(ScriptTest, CallKeepsNothingApartFromFalse) {
  run("function answersNothing() end function answersFalse() return false end");
  auto nothing = state().global("answersNothing").call();
  auto no = state().global("answersFalse").call();
  EXPECT_FALSE(nothing.has_value());
  ASSERT_TRUE(no.has_value());
  EXPECT_TRUE(no->isBoolean());
  EXPECT_FALSE(no->toBool());
}

// Calls find the message handler at the bottom of the stack; after host code cleared the stack
// or left other values there, they still get the traceback.
TEST_F(ScriptTest, ErrorsKeepTheirTracebackWhereverTheCallIsMade) {
  run("function fails() error('deep') end");
  auto check = [&] {
    try {
      state().global("fails").call();
      ADD_FAILURE() << "no error";
    } catch (const mivella::script::ScriptError& e) {
      EXPECT_STREQ(e.what(), "test:1: deep");
      EXPECT_NE(e.traceback().find("test:1: in function"), std::string::npos) << e.traceback();
    }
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
