#include <string>

#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

// The grill of the third fixture shift: slots cook for 300 ms, stay ready for 400 ms and burn
// for 200 ms.
class CookerTest : public StationTest {
 protected:
  void SetUp() override {
    StationTest::SetUp();
    enter("room1_3");
    run(R"(
      grill, raw, tap = level:getObject("grill"), level:getObject("raw"), level:getObject("tap")
      slot1, slot2, slot3 = level:getObject("slot1"), level:getObject("slot2"), level:getObject("slot3")
      function states() return slot1.state .. " " .. slot2.state .. " " .. slot3.state end
    )");
  }
  void work(const std::string& button, int n = 15) {
    run(button + ":onClick()");
    frames(n);
  }
  std::string trayProducts() {
    return str(
        "(function() local t = {} for _, p in ipairs(heroTray.products) do t[#t + 1] = p.name end "
        "return table.concat(t, ' ') end)()");
  }
};

TEST_F(CookerTest, ARawIngredientCooksOnAFreeSlotAndIsPickedUpCooked) {
  EXPECT_EQ(str("states()"), "inactive inactive inactive");
  work("raw");
  EXPECT_EQ(str("states()"), "prepare inactive inactive");
  EXPECT_EQ(str("slot1.ingredientName .. ' ' .. slot1.baseAnimation"), "#patty.ready button#patty.ready");
  EXPECT_EQ(trayProducts(), "");
  EXPECT_EQ(str("table.concat(heroTray.log, ', ')"), "start raw 100");
  EXPECT_EQ(str("grill.curStatus"), "prepare");  // the cooker shows its slots' states
  frames(20);
  EXPECT_EQ(str("slot1.state .. ' ' .. grill.curStatus"), "available ready");
  work("slot1", 30);  // a walk to the slot first
  EXPECT_EQ(trayProducts(), "#patty.ready");
}

TEST_F(CookerTest, AProductNotCollectedBurns) {
  run(R"(
    burned, goals = 0, {}
    player = {gameStats = {incNrProductsBurned = function() burned = burned + 1 end},
              trophyManager = {checkTrophyGoalReached = function(self, n) goals[#goals + 1] = n end}}
  )");
  work("raw");
  frames(40);  // the rest of the cooking, then its ready time
  EXPECT_EQ(str("slot1.state"), "decay");
  EXPECT_TRUE(truth("burned == 1 and goals[1] == 17"));
  frames(13);
  EXPECT_EQ(str("slot1.state .. ' ' .. tostring(tap.visible)"), "inactive false");  // free again
  work("raw");
  EXPECT_EQ(str("slot1.state"), "prepare");
}

TEST_F(CookerTest, OneRawIngredientFillsEverySlotWhenAskedTo) {
  run("grill.handleAllButtons = true; grill.throwDuration = nil");
  run("raw:onClick()");
  frames(15);
  EXPECT_EQ(str("states()"), "inactive inactive inactive");  // still in the air
  EXPECT_TRUE(truth("slot1.isQueued and slot3.trowing"));
  frames(20);
  EXPECT_EQ(str("states()"), "prepare prepare prepare");
  EXPECT_EQ(num("slot2.x"), 200);  // back in its place
}

// During its flight a slot waits in the top layer, placed by its centre on the commit point but
// keeping its own anchor; it lands back in its parent at its place. One removed in the air is
// simply gone.
TEST_F(CookerTest, ASlotFliesInTheTopLayerAndLandsInItsParent) {
  run("grill.throwDuration = 300 slot1.anchor, slot1.width, slot1.height = 'topLeft', 80, 60 "
      "home = slot1.parent local commit = grill.handleButtonCommit "
      "function grill:handleButtonCommit(i, slot, name, x, y) committedAt = {x = x, y = y} "
      "  return commit(self, i, slot, name, x, y) end "
      "raw:onClick()");
  frames(15);
  ASSERT_TRUE(truth("slot1.isQueued and slot1.trowing"));
  EXPECT_TRUE(truth("slot1.parent == level.topLayer and slot1.anchor == 'topLeft'"));
  EXPECT_EQ(str("committedAt.x - 40 .. ' ' .. committedAt.y - 30"), str("slot1.x .. ' ' .. slot1.y"));
  frames(20);
  EXPECT_TRUE(truth("slot1.parent == home and not slot1.isQueued and slot1.state == 'prepare'"));
  EXPECT_EQ(str("slot1.location.x .. ' ' .. slot1.location.y .. ' ' .. slot1.anchor"), "100 0 topLeft");

  run("grill.throwDuration = 300 raw:onClick()");
  frames(15);
  ASSERT_TRUE(truth("slot2.parent == level.topLayer"));
  run("slot2:remove()");
  frames(20);
  EXPECT_TRUE(truth("slot2.__deleted and slot1.parent == home"));
}

TEST_F(CookerTest, ACommitWithoutAFreeSlotFails) {
  run("raw:onClick()");
  frames(3);  // the work has started with a free slot
  run("for _, s in ipairs({slot1, slot2, slot3}) do s.state = 'available' end");
  frames(12);
  EXPECT_EQ(trayProducts(), "");
  EXPECT_EQ(num("#heroTray.compound"), 1);  // the commit failed: the compound stays
}

TEST_F(CookerTest, HintsForCookedProducts) {
  EXPECT_TRUE(truth("grill:getObjectThatCanMakeIngredient('#patty.ready') == raw"));
  EXPECT_TRUE(truth("grill:getObjectThatCanMakeIngredient('#patty') == nil"));
  run("slot2:setIngredientAndResource('#patty.ready'); slot3:setIngredientAndResource('#patty.ready')");
  run("slot2.state = 'prepare'; slot3.state = 'prepare'");
  EXPECT_TRUE(truth("grill:getObjectThatCanMakeIngredient('#patty.ready') == slot3"));  // the later one
  run("slot2.state = 'available'");
  EXPECT_TRUE(truth("grill:getObjectThatCanMakeIngredient('#patty.ready') == slot2"));
  run("slot1.state = 'available'; slot2.state = 'decay'; slot3.state = 'decay'");
  EXPECT_TRUE(truth("grill:getObjectThatCanMakeIngredient('#patty.ready') == nil"));  // no slot free
  // A free slot's chain leads back to the raw source.
  run("slot1.state = 'inactive'");
  EXPECT_TRUE(truth("slot1:getFirstObjectInUseChain('#patty.ready') == raw"));
}

TEST_F(CookerTest, ATapButtonShowsItselfOnADeactivation) {
  struct Case {
    const char* setting;
    bool shown;
  } cases[] = {{"nil", false}, {"true", true}};
  for (const Case& k : cases) {
    run(std::string("tap.activateOnBecomeAvailable = ") + k.setting +
        "; slot2.state = 'prepare'; "
        "slot2.state = 'inactive'");
    EXPECT_EQ(truth("tap.visible and tap.clickable"), k.shown) << k.setting;
  }
  run("tap.state = 'inactive'");
  EXPECT_TRUE(truth("tap:canBeUsedInChain()"));
}

}  // namespace
}  // namespace mivella::test
