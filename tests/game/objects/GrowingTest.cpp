#include <string>

#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

// The apple tree of the fourth fixture shift: three ripe fruits, a work of 320 ms per fruit,
// fruits that grow in 320 ms, and a crate they fill.
class GrowingTest : public StationTest {
 protected:
  void SetUp() override {
    fresh(false);  // the tree names a fifth fruit that does not exist
    enter("room1_4");
    run(R"(
      tree, crate = level:getObject("tree"), level:getObject("crate")
      a1, a2, a3 = level:getObject("apple1"), level:getObject("apple2"), level:getObject("apple3")
      function states() return a1.state .. " " .. a2.state .. " " .. a3.state end
    )");
  }
};

TEST_F(GrowingTest, OneWorkPicksEveryRipeFruitOneByOne) {
  EXPECT_NE(printed().find("Object 'tree', key 'fruit5': no object is named 'nothing'"), std::string::npos);
  EXPECT_EQ(str("states()"), "available available available");
  EXPECT_TRUE(truth("a1.parent == tree"));  // the fruits hang on the tree
  run("a2:onClick()");                      // a fruit's click is the tree's
  EXPECT_EQ(num("tree.workTaskCount"), 1);
  frames(30);  // 480 of 960 ms
  EXPECT_EQ(num("crate.stock"), 1);
  frames(35);
  EXPECT_EQ(num("crate.stock"), 3);
  EXPECT_EQ(str("states()"), "inactive inactive inactive");
  EXPECT_EQ(num("#heroTray.products"), 0);  // the tree commits nothing to the tray
}

TEST_F(GrowingTest, AWorkWithoutRipeFruitIsRefused) {
  run(R"(
    for _, f in ipairs({a1, a2, a3}) do f.state = "inactive" end
    picked = {}
    level.challengeManager = {onGrowProductsPicked = function(self, ripe, all) picked = {ripe, all} end}
    heard = {}
    table.insert(tree.statusObjects, {status_onWorkFinish = function(self, s, ok) heard[#heard + 1] = tostring(ok) end})
    tree:onClick()
  )");
  frames(5);
  EXPECT_TRUE(truth("picked[1] == 0 and picked[2] == 3"));
  EXPECT_EQ(str("table.concat(heard, ',')"), "false");
}

TEST_F(GrowingTest, PickedFruitsGrowAgainOneAfterAnother) {
  run(R"(for _, f in ipairs({a1, a2, a3}) do f.state = "inactive" end
         level.needsToAddLevelTime = true
         function growing() local n = 0 for _, f in ipairs({a1, a2, a3}) do n = n + (f.state == 'prepare' and 1 or 0) end return n end
         function ripe() local n = 0 for _, f in ipairs({a1, a2, a3}) do n = n + (f.state == 'available' and 1 or 0) end return n end)");
  frames(1);
  EXPECT_EQ(num("growing()"), 1);
  frames(20);  // the first is ripe; the second waits out the first one's growing time
  EXPECT_EQ(num("ripe()"), 1);
  frames(60);
  EXPECT_EQ(str("states()"), "available available available");
  // Each fruit hangs at a grow position of its own.
  EXPECT_TRUE(truth("a1.treeIdx ~= a2.treeIdx and a2.treeIdx ~= a3.treeIdx and a1.treeIdx ~= a3.treeIdx"));
}

TEST_F(GrowingTest, AFruitGrowsAlongItsTimer) {
  run("a1.endGrowScaleMin = 1; a1.endGrowScaleMax = 2; a1.state = 'prepare'");
  EXPECT_TRUE(truth("a1.endGrowScale == 1 or a1.endGrowScale == 2"));
  EXPECT_DOUBLE_EQ(num("a1.scale"), 0);
  frames(10);  // 160 of 320 ms
  EXPECT_NEAR(num("a1.scale / a1.endGrowScale"), 0.5, 1e-9);
  run("a2.startGrowScale = 0; a2.popOnPrepare = true; a2.state = 'prepare'");
  EXPECT_FALSE(truth("a2.popping"));  // no pop from nothing
  run("a3.startGrowScale = 0.5; a3.popOnPrepare = true; a3.state = 'prepare'");
  EXPECT_TRUE(truth("a3.popping"));
  frames(44);
  EXPECT_FALSE(truth("a3.popping"));
}

TEST_F(GrowingTest, ATreeWithoutFruitIsNotClickable) {
  run(R"(bare = level.gameLayer:newChild{class = "Tree", name = "bare", baseAnimation = "button#apple"}
         bare:onLevelInitialized())");
  EXPECT_FALSE(truth("bare.clickable"));
}

}  // namespace
}  // namespace mivella::test
