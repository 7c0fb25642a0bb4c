#include <gtest/gtest.h>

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

TEST_F(ScriptTest, CallKeepsNothingApartFromFalse) {
  run("function answersNothing() end function answersFalse() return false end");
  auto nothing = state().global("answersNothing").call();
  auto no = state().global("answersFalse").call();
  EXPECT_FALSE(nothing.has_value());
  ASSERT_TRUE(no.has_value());
  EXPECT_TRUE(no->isBoolean());
  EXPECT_FALSE(no->toBool());
}
