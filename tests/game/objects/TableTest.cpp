#include <string>

#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

// A table of the first fixture shift with a plate display and a display that logs what it hears.
class TableTest : public StationTest {
 protected:
  void SetUp() override {
    StationTest::SetUp();
    enter("room1_1");
    run(R"(
      heard = {}
      plate = level.gameLayer:newChild{class = "StatusObject", name = "plate", startState = "tableEmpty"}
      logger = level.gameLayer:newChild{class = "Object", name = "logger"}
      for _, hook in ipairs({"status_onTableEmpty", "status_onTableOccupied", "status_onTableBusy",
                             "status_onTableDirty", "status_onActivate", "status_onDeactivate"}) do
        logger[hook] = function(self, t, extra)
          heard[#heard + 1] = hook:sub(10) .. (extra and (" " .. extra) or "")
        end
      end
      t = level.gameLayer:newChild{class = "Table", name = "t1", x = 0, y = 0, clickable = true,
        statusObject1 = "plate", statusObject3 = "logger", floaterPosition = {x = 5, y = 6},
        reservationPos = {x = 1, y = 2}}
      t:onLevelInitialized()
      floaters = {}
      function level:createGenericFloater(id, x, y) floaters[#floaters + 1] = id .. " " .. x .. "," .. y end
    )");
  }
};

TEST_F(TableTest, ThePlateStateReachesTheDisplays) {
  run(R"(
    t.group = {stateTimer = {duration = 8000}}
    for _, state in ipairs({"occupied", "busy", "dirty"}) do t:setPlateState(state) end
    t:onActivate()
  )");
  EXPECT_EQ(str("table.concat(heard, ', ')"), "TableOccupied, TableBusy 8000, TableDirty, Activate");
  EXPECT_EQ(str("plate.curStatus"), "tableDirty");
}

// Taken out of play and back through usedInGameplay: each change is told once, in the frame that
// sees it; a second activation tells nothing. Deactivation shows "inactive" on a display of the
// product group; activation leaves it as it is.
TEST_F(TableTest, ActivationFollowsUsedInGameplayOncePerChange) {
  run("product = level.gameLayer:newChild{class = 'StatusObject', name = 'product', startState = 'ready'} "
      "t.statusObject4 = 'product'; t.statusObjects = {}; t:onLevelInitialized()");
  frames(2);
  EXPECT_EQ(str("table.concat(heard, ', ')"), "");
  const char* steps[][2] = {
      {"t.usedInGameplay = false", "Deactivate"},
      {"t.usedInGameplay = false", "Deactivate"},
      {"t.usedInGameplay = true", "Deactivate, Activate"},
      {"t.usedInGameplay = true", "Deactivate, Activate"},
      {"t.usedInGameplay = nil", "Deactivate, Activate"},
  };
  for (const auto& step : steps) {
    run(step[0]);
    frames(2);
    EXPECT_EQ(str("table.concat(heard, ', ')"), step[1]) << step[0];
    if (std::string(step[1]) == "Deactivate") {
      EXPECT_EQ(str("product.curStatus"), "inactive");
    }
  }
  EXPECT_EQ(str("product.curStatus"), "inactive");

  // A table that enters the level out of play is told so on its first frame.
  run("heard = {} u = level.gameLayer:newChild{class = 'Table', name = 'u1', usedInGameplay = false, "
      "statusObject1 = 'logger'} u:onLevelInitialized()");
  frames(1);
  EXPECT_EQ(str("table.concat(heard, ', ')"), "Deactivate");
}

// Without a field of its own, a table is in or out of play as its class says, also when the
// class gains the field, changes it in place or loses it during play; its own field still wins.
TEST_F(TableTest, ActivationFollowsTheClassesUsedInGameplayWhenTheTableHasNone) {
  frames(2);
  const char* steps[][2] = {
      {"classes.Table.usedInGameplay = false", "Deactivate"},
      {"classes.Table.usedInGameplay = true", "Deactivate, Activate"},
      {"classes.Table.usedInGameplay = nil", "Deactivate, Activate"},
      {"classes.Station.usedInGameplay = false", "Deactivate, Activate, Deactivate"},
      {"t.usedInGameplay = true", "Deactivate, Activate, Deactivate, Activate"},
      {"t.usedInGameplay = nil", "Deactivate, Activate, Deactivate, Activate, Deactivate"},
  };
  for (const auto& step : steps) {
    run(step[0]);
    frames(1);
    EXPECT_EQ(str("table.concat(heard, ', ')"), step[1]) << step[0];
  }
}

TEST_F(TableTest, ADirtyTableIsClearedByTheCleanerOrTheHeroine) {
  struct Case {
    const char* setup;
    const char* worker;
  } cases[] = {
      {"", "wrenna"},
      {"t.workCharacter = 'helper'", "wrenna"},  // not a cleaner: the heroine clears
      {"level.cleaner = level:getObject('helper')", "helper"},
      {"level.entertainer = level:getObject('helper'); level.entertainer.selected = true", "helper"},
  };
  for (const Case& k : cases) {
    SetUp();
    run(std::string(k.setup) + " t:setPlateState('dirty')");
    EXPECT_EQ(str("t:getWorkCharacter().name"), k.worker) << k.setup;
  }
  run("t.plateState = 'occupied'; level.entertainer.selected = false");
  EXPECT_EQ(str("t:getWorkCharacter().name"), "wrenna");

  // Cleared by the work: the plate is empty again and the display shows it.
  SetUp();
  run("t:setPlateState('dirty'); t:onClick()");
  frames(200);
  EXPECT_EQ(str("t.plateState .. ' ' .. plate.curStatus"), "empty tableEmpty");
}

TEST_F(TableTest, AReservationPutsUpASignThatIsReused) {
  run(R"(
    src = level.gameLayer:newChild{class = "IngredientButton", name = "phone", baseAnimation = "button#phone",
      removeTrayHandler = "self"}
    moved = {}
    classes.Tray.removeProductsToTarget = function(tray, products, target) moved[#moved + 1] = target end
    t:makeReservationWith(heroTray, {source = src})
    first = t.reservationSign
  )");
  EXPECT_TRUE(truth("t.hasReservation and first.parent == t and first.state == 'available'"));
  EXPECT_EQ(str("first.baseAnimation .. ' ' .. first.x .. ',' .. first.y"), "button#reservation 1,2");
  EXPECT_TRUE(
      truth("first.deactivateOnWorkFinish and first.removeTrayHandler == 'self' and moved[1] == first"));
  run("first:defaultOnWorkFinish({actor = hero}, true)");
  EXPECT_FALSE(truth("t.hasReservation"));
  run("t:makeReservationWith(heroTray, {source = src})");
  EXPECT_TRUE(truth("t.reservationSign == first and moved[2] == first and t.hasReservation"));
  EXPECT_EQ(str("table.concat(floaters, ', ')"), "RESERVATION_MADE 5,6, RESERVATION_MADE 5,6");
}

}  // namespace
}  // namespace mivella::test
