// Engine properties read and written in place: gone nodes, reused slots and forged handles
// read nothing, and a compiled loop sees what single reads see.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "support/ScriptTest.h"

namespace {

using mivella::test::ScriptTest;
using NodeViewTest = ScriptTest;

TEST_F(NodeViewTest, GoneNodeReadsNothingAfterItsSlotIsReused) {
  run(R"(
    a = scene:addChild({name = 'a', x = 3, y = 4, alpha = 0.5, visible = false, frame = 2})
    handle = a.__cpp
    a:playAnimation('idle', 0, 10)
    a:beginAnimation('open')
    a:remove()
    b = scene:addChild({name = 'b', x = 9, y = 8})
  )");
  // The new node took the old slot; the old object must not see it.
  EXPECT_TRUE(truth("b.__cpp % 16777216 == handle % 16777216 and b.__cpp ~= handle"));
  for (const char* key : {"x", "y", "alpha", "scale", "scaleX", "rotation", "visible", "frame", "name"})
    EXPECT_TRUE(truth(std::string("a.") + key + " == nil")) << key;
  run("a.x = 100 a.visible = true a.scale = 3 a.frame = 5");
  EXPECT_TRUE(truth("b.x == 9 and b.y == 8 and b.visible == true and b.scaleX == 1 and b.frame == 0"));
  EXPECT_TRUE(truth("a.x == nil"));
  // What the engine kept beside the old node went with it.
  EXPECT_TRUE(truth("b.animation == nil"));
  EXPECT_NE(error("b:addSequentialAnimation(1, {x = 1})").find("No open animation"), std::string::npos);
}

TEST_F(NodeViewTest, ForgedHandlesReadNothing) {
  run("s = scene:addChild({name = 's', x = 5}) meta = getmetatable(s)");
  const char* forged[] = {"0/0",
                          "-1",
                          "1e300",
                          "-1e300",
                          "1/0",
                          "-1/0",
                          "s.__cpp + 0.5",
                          "s.__cpp - 0.5",
                          "16777215",
                          "2^52 + s.__cpp % 16777216",
                          "2^53",
                          "'1'",
                          "tostring(s.__cpp)",
                          "true",
                          "{}",
                          "s.__cpp + 16777216",
                          "s.__cpp % 16777216"};
  for (const char* h : forged) {
    run(std::string("o = setmetatable({__cpp = ") + h + "}, meta)");
    EXPECT_TRUE(truth("o.x == nil and o.visible == nil and o.frame == nil and o.alpha == nil")) << h;
    run("o.x = 1 o.visible = false o.scale = 2");
    EXPECT_TRUE(truth("s.x == 5 and s.visible == true and s.scale == 1")) << h;
  }
  EXPECT_TRUE(truth("setmetatable({}, meta).x == nil"));
  EXPECT_TRUE(
      truth("ffi == nil and jit == nil and require == nil"));  // the view's library stays with the host
  EXPECT_TRUE(truth("classes.GameNode.__getters.x(5) == nil and classes.GameNode.__getters.x(nil) == nil"));
}

TEST_F(NodeViewTest, CompiledLoopAgreesWithSingleReads) {
  run(R"(
    s = scene:addChild({name = 's', x = 1, rotation = 0.25})
    function walk(n)
      local sum, seen = 0, 0
      for i = 1, n do
        s.x = s.x + 1
        s.visible = i % 2 == 0
        if s.visible then seen = seen + 1 end
        sum = sum + s.x * 2 + s.rotation
        if i == n - 100 then keep = s s:remove() s = scene:addChild({name = 't', x = 0}) end
      end
      return sum, seen
    end
  )");
  // Long enough for the loop to be compiled before the node goes and its slot is taken again.
  run("sum, seen = walk(3000)");
  const int n = 3000, cut = n - 100;
  double sum = 0;
  for (int i = 1; i <= cut; ++i) sum += (1 + i) * 2 + 0.25;
  for (int i = cut + 1; i <= n; ++i) sum += (i - cut) * 2;
  EXPECT_EQ(num("sum"), sum);
  EXPECT_EQ(num("seen"), n / 2);
  EXPECT_TRUE(truth("keep.x == nil and s.x == 100 and s.visible == true"));
  // The same reads one at a time, through the C++ path.
  EXPECT_EQ(state().global("s").get("x").toNumber(), 100);
  EXPECT_TRUE(state().global("keep").get("x").isNil());
}

TEST_F(NodeViewTest, WritesKeepTheirErrorsAndTextNumbers) {
  run("s = scene:addChild({name = 's'})");
  EXPECT_NE(error("s.x = 'far'").find("number expected"), std::string::npos);
  run("s.y = '12'");
  EXPECT_EQ(num("s.y"), 12);
  run("s.scale = 2");
  EXPECT_TRUE(truth("s.scaleX == 2 and s.scaleY == 2 and s.scale == 2"));
}

}  // namespace
