// The ski rent of tests/fixtures/slopes: an ordering queue whose served customers pay where they
// stand, walk off towards the slope and send their gear back down the conveyor onto the rack.
#include <string>

#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

class SkiRentTest : public StationTest {
 protected:
  std::string fixture() const override { return "slopes"; }
  void open(const std::string& level = "room5_1") {
    enter(level);
    run(R"(
      rent, rack = level:getObject("skirent"), level:getObject("skirack")
      figures, waits = {}, {}
      local add = level.add
      function level:add(d)
        local f = add(self, d)
        figures[#figures + 1] = f
        return f
      end
      function rentFor(types)
        g = level:spawnCustomerGroup{place = "skirenting", customers = types}
        for _, member in ipairs(g and g.customers or {}) do
          local queue = member.addTask
          member.addTask = function(self, t)
            if t.class == "Task" then waits[#waits + 1] = t.duration end
            return queue(self, t)
          end
        end
      end
      function takeGear()
        rack:onClick()
      end
    )");
  }
};

// One skier: served from the rack, paid on the spot, off by the slope, the skis back on the rack.
TEST_F(SkiRentTest, AServedCustomerPaysSkisDownAndTheGearComesBackToTheRack) {
  open();
  run("rentFor{'athlete_ski'}");
  ASSERT_TRUE(runUntil("g.state == 'Waiting'", 20000)) << str("g.state");
  EXPECT_EQ(str("table.concat(g.order.currentStep.productNames, ',')"), "#ski");
  run("takeGear()");
  ASSERT_TRUE(runUntil("rack.stock == 1 and #level:getTray(hero).products == 1", 5000));
  run("g:deliverFrom(hero)");
  EXPECT_EQ(str("g.state"), "Leaving");
  EXPECT_GT(num("g.paid"), 0);
  EXPECT_TRUE(truth("level.customersServed == 1 and #rent.queue.characters == 0"));
  EXPECT_TRUE(truth("g.main.skiRent == rent and g.main.skiSlopeExit.x == 2100"));
  ASSERT_TRUE(runUntil("#figures == 1", 10000));
  EXPECT_EQ(num("waits[1]"), 300);
  EXPECT_TRUE(truth("g.__deleted"));  // walked off: the group is gone, its skier goes on
  run("skier = figures[1]");
  EXPECT_EQ(str("skier.baseAnimation .. ' ' .. skier.appearances.ski .. ' ' .. skier.anchor"),
            "customer-athlete_ski_male ski bottom");
  EXPECT_TRUE(truth("skier.x == 1600 and skier.y == 200 and skier.worldFloor == 300 and skier.fixedFloor"));
  // Down the slope (1000 ms), along the conveyor (1000 ms) and onto the rack (300 ms).
  ASSERT_TRUE(runUntil("skier.baseAnimation == 'button#ski'", 1100));
  EXPECT_EQ(str("tostring(skier.appearances.ski) .. ' ' .. skier.anchor"), "nil topLeft");
  EXPECT_EQ(num("rack.stock"), 1);
  ASSERT_TRUE(runUntil("rack.stock == 2", 1400));
  EXPECT_TRUE(truth("skier.__deleted and rack.visible"));
}

// A pair leaves one after another (300 and 800 ms into the stagger); two skiers bring back two
// items. A rack on its second choice sends snowboarders down.
TEST_F(SkiRentTest, EachMemberOfAServedGroupSendsItsOwnSkierAndTheRackTakesTheChoicesLook) {
  open();
  run("rent.maxGroupSize = 2 rack.stock = 0 rack.productChoice = 2");
  run("rentFor{'athlete_ski', 'teen_ski'}");
  ASSERT_TRUE(runUntil("g.state == 'Waiting'", 20000)) << str("g.state");
  run("rent:onDeliveryCompleted(2, g) g:leaveWithoutPaying()");
  EXPECT_EQ(str("table.concat(waits, ',')"), "300,800");
  ASSERT_TRUE(runUntil("#figures == 2", 10000));
  EXPECT_EQ(str("figures[1].appearances.ski .. ' ' .. figures[2].baseAnimation"),
            "snowboard customer-teen_ski_female");
  ASSERT_TRUE(runUntil("rack.stock == 2", 5000));
}

// A group that gives up before its gear comes leaves by the room's exit: no skier, no stock
// moves, and the queue is free again.
TEST_F(SkiRentTest, AGroupThatLeavesBeforeItIsServedSendsNoSkier) {
  open();
  run("rentFor{'athlete_ski'}");
  ASSERT_TRUE(runUntil("g.state == 'Waiting'", 20000));
  run("g:leaveWithoutPaying()");
  EXPECT_TRUE(truth("g.main.skiRent == nil and #rent.queue.characters == 0 and level.customersLost == 1"));
  ASSERT_TRUE(runUntil("g.__deleted", 10000));
  frames(300);
  EXPECT_EQ(num("#figures"), 0);
  EXPECT_EQ(num("rack.stock"), 2);
  run("rentFor{'teen_ski'}");
  EXPECT_TRUE(truth("g ~= nil and g.counter == rent"));
}

// The queue takes one renter a row, as many rows as it has; gear out on the slope cannot be
// rented again until it is back.
TEST_F(SkiRentTest, TheQueueTakesOneARowAndAnEmptyRackRentsNothing) {
  open();
  EXPECT_EQ(num("level:maxGroupSizeForHandler('skirenting')"), 1);
  run("rentFor{'athlete_ski'} first = g rentFor{'teen_ski'} second = g rentFor{'teen_ski'} third = g");
  EXPECT_TRUE(truth("first.counter == rent and second.counter == rent and third.counter == nil"));
  EXPECT_EQ(num("level:maxGroupSizeForHandler('skirenting')"), 0);
  // The head served, the one behind moves up to the first row.
  ASSERT_TRUE(runUntil("first.state == 'Waiting'", 20000));
  run("rent:onDeliveryCompleted(1, first) first:leaveWithoutPaying()");
  ASSERT_TRUE(runUntil("second.main.x == 800 and second.main.y == 450", 5000)) << str("second.main.x");
  EXPECT_EQ(num("level:maxGroupSizeForHandler('skirenting')"), 1);
  run("rack.stock = 0");
  run("takeGear()");
  frames(60);
  EXPECT_EQ(num("#level:getTray(hero).products"), 0);
}

// A missing rack takes the rent out of play (no group queues there, the shift goes on); a missing
// halfway point of the conveyor is taken from its ends. Each is one message naming the level and
// the key; under --strict it fails the run.
TEST_F(SkiRentTest, ABadSettingIsToldOnceAndTheShiftGoesOn) {
  struct Case {
    const char* level;
    const char* message;
    const char* after;
  } cases[] = {
      {"room5_2",
       "Object 'skirent', key 'restockerObjectName': level 'room5_2' has no gear rack named 'lostrack'",
       "rent.usedInGameplay == false and level:maxGroupSizeForHandler('skirenting') == 0"},
      {"room5_3", "Object 'skirent', key 'conveyorHalfway': level 'room5_3' gives no point",
       "rent.conveyorHalfway.x == 1300 and rent.conveyorHalfway.y == 600 and "
       "level:maxGroupSizeForHandler('skirenting') == 1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    fresh(false);
    open(c.level);
    std::string out = printed();
    ASSERT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_EQ(out.find(c.message, out.find(c.message) + 1), std::string::npos);
    EXPECT_TRUE(truth(c.after));
    frames(60);

    fresh(true);
    EXPECT_ANY_THROW(engine::ShiftSystem::of(state()).enterLevel(c.level));
  }
}

}  // namespace
}  // namespace mivella::test
