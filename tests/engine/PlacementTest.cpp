// Where a node stands: location, moving it under another node where it is on screen, and
// changing a sprite's anchor without moving what it shows.
#include <gtest/gtest.h>

#include <string>

#include "support/ScriptTest.h"

namespace {

using mivella::test::ScriptTest;

class PlacementTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    run(R"(
      a = scene:addChild({ class = "Sprite", name = "a", x = 100, y = 50 })
      b = scene:addChild({ class = "Sprite", name = "b", x = -20, y = 10, scale = 2 })
      s = a:addChild({ class = "Sprite", name = "s", x = 30, y = 40, width = 80, height = 60 })
      function at(n) return n.x .. " " .. n.y end
    )");
  }
};

TEST_F(PlacementTest, LocationReadsAndTakesAPoint) {
  EXPECT_EQ(str("s.location.x .. ' ' .. s.location.y"), "30 40");
  run("s.location = { x = 5, y = 6 }");
  EXPECT_EQ(str("at(s)"), "5 6");
  run("s.location = { 7, 8 }");
  EXPECT_EQ(str("at(s)"), "7 8");
  EXPECT_NE(error("s.location = 3").find("location takes a point {x, y}"), std::string::npos);
  EXPECT_NE(error("s.location = { x = 1 }").find("location takes a point {x, y}"), std::string::npos);
  // A descriptor's location places the node it builds.
  EXPECT_EQ(str("at(scene:addChild({ class = 'Sprite', location = { 9, 10 } }))"), "9 10");
}

// On screen s stands at (130, 90); under b (at (-20, 10), scale 2) that is (75, 40).
TEST_F(PlacementTest, BecomeChildOfKeepsTheNodeWhereItIsOnScreen) {
  EXPECT_TRUE(truth("s:becomeChildOf(b) == true and s.parent == b"));
  EXPECT_EQ(str("at(s)"), "75 40");
  run("s:becomeChildOf(a)");
  EXPECT_EQ(str("at(s)"), "30 40");
  EXPECT_NE(error("a:becomeChildOf(s)").find("own subtree"), std::string::npos);
  EXPECT_NE(error("s:becomeChildOf({})").find("becomeChildOf takes a node"), std::string::npos);
  EXPECT_EQ(str("at(s)"), "30 40");
}

// An 80 x 60 sprite placed by its centre at (30, 40) keeps its picture where it is.
TEST_F(PlacementTest, RelocateAnchorMovesThePositionNotThePicture) {
  const char* cases[][2] = {
      {"'topLeft'", "-10 10"}, {"'bottomRight'", "70 70"},      {"'top'", "30 10"},
      {"'center'", "30 40"},   {"{ x = 0, y = 60 }", "-10 70"},
  };
  for (const auto& c : cases) {
    run(std::string("s.anchor = 'center' s.x, s.y = 30, 40 s:relocateAnchor(") + c[0] + ")");
    EXPECT_EQ(str("at(s)"), c[1]) << c[0];
  }
  // Scaled, the offset is scaled too; without a size the anchor changes in place.
  run("s.anchor, s.scale, s.x, s.y = nil, 2, 30, 40 s:relocateAnchor('topLeft')");
  EXPECT_EQ(str("at(s) .. ' ' .. s.anchor"), "-50 -20 topLeft");
  run("a.anchor = 'center' a:relocateAnchor('bottom')");
  EXPECT_EQ(str("at(a) .. ' ' .. a.anchor"), "100 50 bottom");
}

}  // namespace
