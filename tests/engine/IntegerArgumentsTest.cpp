// Numbers a binding turns into integers: NaN and numbers past int's range are refused with an
// argument error before any conversion, whole numbers in range still work.
#include <gtest/gtest.h>

#include <string>

#include "engine/player/PlayerData.h"
#include "support/ScriptTest.h"

namespace {

using mivella::test::ScriptTest;

TEST_F(ScriptTest, IntegerArgumentsOutOfRangeAreScriptErrors) {
  mivella::engine::PlayerData::of(state()).publish();
  run("s = scene:addChild({ name = 's' })");
  struct Case {
    const char* code;
    const char* error;
  };
  const Case cases[] = {
      {"player:getStars(0/0, 1e300)", "bad argument #1 to 'getStars' (number expected, got nan)"},
      {"player:getStars(1, 1e300)", "bad argument #2 to 'getStars' (number out of the integer range)"},
      {"player:getBestScore(1e10, -1e10)",
       "bad argument #1 to 'getBestScore' (number out of the integer range)"},
      {"player:hasLoveMoment(0/0)", "bad argument #1 to 'hasLoveMoment' (number expected, got nan)"},
      {"s.frameCount = 0/0", "(number expected, got nan)"},
      {"s.frameCount = -1e20", "(number out of the integer range)"},
      {"s:playAnimation('default', 0/0)", "bad argument #2 to 'playAnimation' (number expected, got nan)"},
      {"s:playAnimation('default', 2^31)",
       "bad argument #2 to 'playAnimation' (number out of the integer range)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_NE(error(c.code).find(c.error), std::string::npos) << error(c.code);
  }
  // The edges of the range, and a fraction (toward zero), are still numbers.
  run("s.frameCount = 2^31 - 1");
  EXPECT_EQ(num("s.frameCount"), 2147483647);
  run("s.frameCount = 4.9");
  EXPECT_EQ(num("s.frameCount"), 4);
  EXPECT_EQ(num("player:getStars(-2^31, 1)"), 0);
}

}  // namespace
