#include <string>

#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

// The park's two rides in the park's own room (tests/fixtures/park, room3_2: nobody comes).
class ParkRideTest : public StationTest {
 protected:
  std::string fixture() const override { return "park"; }
  void SetUp() override {
    StationTest::SetUp();
    open();
  }
  void open() {
    enter("room3_2");
    run(R"(
      rc, wheel = level:getObject("rollercoaster"), level:getObject("ferris")
      cart1, cart2, cart3 = level:getObject("roller-cart1"), level:getObject("roller-cart2"),
        level:getObject("roller-cart3")
      small = rc.smallCarts
      function deg(r) return math.floor(r * 180 / math.pi + 0.5) end
    )");
  }
  // A group for the place, seated and waiting for its ride.
  void seated(const std::string& name, const std::string& place, const std::string& types) {
    run(name + " = level:spawnCustomerGroup{place = '" + place + "', customers = {" + types + "}}");
    ASSERT_TRUE(runUntil(name + ".state == 'WaitingForRide'", 20000)) << str(name + ".state");
  }
};

TEST_F(ParkRideTest, TheRoomResolvesBothRidesWithTheirCartsAndChairs) {
  EXPECT_EQ(num("#rc.carts"), 3);
  EXPECT_EQ(num("#small"), 3);
  EXPECT_EQ(num("#wheel.carts"), 6);
  EXPECT_TRUE(
      truth("rc.carts[2] == cart2 and cart2:getChair(2) == level:getSpriteExt('roller-cart2_chair2')"));
  EXPECT_TRUE(truth("rc.isStopped and wheel.wheelState == 'blocked' and not wheel.isOutOfOrder"));
  // The first Ferris cart hangs straight below the hub.
  EXPECT_EQ(str("wheel.carts[1].x .. ',' .. wheel.carts[1].y"), "1650,550");
}

// Each point's heading: the mean of its two segments, across the half turn the short way round.
TEST_F(ParkRideTest, TheTrackGivesEveryPointItsHeadingAndLength) {
  struct Case {
    const char* path;
    const char* headings;
    double length;
  } cases[] = {
      {"{{x = 0, y = 0}, {x = 100, y = 0}}", "0 0", 100},
      {"{{x = 0, y = 0}, {x = 0, y = 50}}", "90 90", 50},
      {"{{x = 5, y = 5}}", "0", 0},
      // 170 degrees out of the first point, -170 into the last: the middle faces 180, not 0.
      {"{{x = 100, y = 0}, {x = 100 + 100 * math.cos(math.rad(170)), y = 100 * math.sin(math.rad(170))},"
       " {x = 100 + 100 * math.cos(math.rad(170)) + 100 * math.cos(math.rad(-170)),"
       "  y = 100 * math.sin(math.rad(170)) + 100 * math.sin(math.rad(-170))}}",
       "170 180 -170", 200},
  };
  run("rc.smallCart2, rc.smallCart3 = nil, nil");  // one small cart: any track holds it
  for (const Case& k : cases) {
    run(std::string("rc.ridePath = ") + k.path + " rc:onLevelInitialized()");
    EXPECT_EQ(str("(function() local t = {} for i, p in ipairs(rc.ridePath) do t[i] = deg(p.r) end "
                  "return table.concat(t, ' ') end)()"),
              k.headings)
        << k.path;
    EXPECT_NEAR(num("rc.ridePathLength"), k.length, 1e-9) << k.path;
    EXPECT_TRUE(truth("rc.ridePath[#rc.ridePath].distance == nil")) << k.path;
  }
}

// Three small carts on a straight track of 500: they travel 436 out and back, 32 apart.
TEST_F(ParkRideTest, SmallCartsRideOutAndBackAlongTheTrack) {
  run("rc.ridePath = {{x = 0, y = 0}, {x = 500, y = 0}} rc:onLevelInitialized()");
  struct Case {
    double F;
    const char* xs;
  } cases[] = {
      {0, "0 32 64"}, {0.5, "436 468 500"}, {1, "0 32 64"}, {0.25, "218 250 282"}, {0.75, "218 250 282"}};
  for (const Case& k : cases) {
    run("rc:updateRiding(" + std::to_string(k.F) + ")");
    EXPECT_EQ(str("string.format('%g %g %g', small[1].x, small[2].x, small[3].x)"), k.xs) << k.F;
    EXPECT_EQ(str("small[3].rotation .. ' ' .. small[1].y"), "0 0") << k.F;
  }
  // Round a corner the cart turns as the headings of the two points say.
  run("rc.ridePath = {{x = 0, y = 0}, {x = 100, y = 0}, {x = 100, y = 100}} rc:onLevelInitialized()");
  run("rc:updateRiding(0.5)");  // the last cart at the end
  EXPECT_EQ(str("small[3].x .. ',' .. small[3].y .. ' ' .. deg(math.rad(small[3].rotation))"), "100,100 90");
}

TEST_F(ParkRideTest, ASmallCartMissingMovesTheLaterOnesUp) {
  run("rc.smallCart2 = 'nothing' rc:onLevelInitialized()");
  EXPECT_TRUE(truth("#rc.smallCarts == 2 and rc.smallCarts[2] == level:getSpriteExt('roller-small3')"));
  run("cart2.group = {customers = {}} rc:onLaunched()");
  EXPECT_EQ(str("rc.smallCarts[1].frame .. ' ' .. rc.smallCarts[2].frame"), "0 1");
}

TEST_F(ParkRideTest, TheBigCartsSlideOutAtTheLaunchAndBackAtTheStop) {
  run("chair = cart3:getChair(1) x0, c0 = cart3.x, chair.x");
  struct Case {
    const char* call;
    double left;
  } cases[] = {{"rc:updateLaunch(0.5)", 175},
               {"rc:onLaunched()", 700},
               {"rc:updateStopping(0.5)", 175},
               {"rc:updateStopping(0.25)", 700 * 0.75 * 0.75},
               {"rc:onStopped()", 0}};
  for (const Case& k : cases) {
    run(k.call);
    EXPECT_DOUBLE_EQ(num("x0 - cart3.x"), k.left) << k.call;
    EXPECT_DOUBLE_EQ(num("c0 - chair.x"), k.left) << k.call;
  }
  EXPECT_TRUE(truth("cart1.original.x == 300 and cart3.original.x == x0"));
}

// The ride cycle: seated guests wait, the worker starts the ride at the booth, the phases run
// their hooks, and after the stop the guests go to pay; no group is seated while it runs.
TEST_F(ParkRideTest, ALoadedCoasterRidesWhenStartedAndSendsItsGuestsToPay) {
  EXPECT_FALSE(truth("rc:canLaunch()"));
  seated("g", "roller", "'regular', 'kid'");
  EXPECT_TRUE(truth("g.station.rollercoaster == nil and g.station.ride == rc"));
  // The loaded cart clicked twice is no start: only the booth starts the ride.
  run("g.station:onClick() g.station:onClick()");
  play(1500);
  EXPECT_EQ(str("g.state .. ' ' .. tostring(rc.isStopped)"), "WaitingForRide true");
  run(R"(
    phases = {}
    for _, h in ipairs({"updateLaunch", "onLaunched", "updateRiding", "updateStopping", "onStopped"}) do
      local own = rc[h]
      rc[h] = function(self, f) if phases[#phases] ~= h then phases[#phases + 1] = h end return own(self, f) end
    end
    rc:onClick()
  )");
  ASSERT_TRUE(runUntil("g.state == 'Riding'", 3000));
  EXPECT_FALSE(truth("rc.isStopped or rc:canLaunch()"));
  run("late = level:spawnCustomerGroup{place = 'roller', customers = {'regular'}}");
  EXPECT_EQ(str("late.state"), "Unplaced");  // every cart is closed while the coaster runs
  play(1500);
  EXPECT_TRUE(truth("math.abs(g.main.x - g.main.station.x) < 1e-9"));  // riders keep to their seats
  ASSERT_TRUE(runUntil("rc.isStopped", 12000));
  EXPECT_EQ(str("table.concat(phases, ' ')"),
            "updateLaunch onLaunched updateRiding updateStopping onStopped");
  EXPECT_NE(str("g.state"), "Riding");
  ASSERT_TRUE(runUntil("g.state == 'Paying'", 10000)) << str("g.state");
  EXPECT_EQ(str("cart1.plateState .. ' ' .. cart2.plateState .. ' ' .. tostring(cart1.group)"),
            "empty empty nil");
  EXPECT_EQ(num("cart1.x"), 300);
}

// A group that leaves in the middle of the ride leaves its cart closed until the stop; a second
// click at the booth while the coaster runs is refused.
TEST_F(ParkRideTest, AGroupLeavingMidRideFreesItsCartOnlyAtTheStop) {
  seated("g", "roller", "'regular'");
  run("rc:onClick()");
  ASSERT_TRUE(runUntil("g.state == 'Riding'", 3000));
  EXPECT_FALSE(truth("rc:onWorkStart({actor = hero, duration = 0})"));
  run("g:leaveWithoutPaying()");
  play(100);
  EXPECT_EQ(str("g.station and 'seated' or cart1.plateState"), "busy");
  ASSERT_TRUE(runUntil("rc.isStopped", 12000));
  EXPECT_EQ(str("cart1.plateState"), "empty");
}

TEST_F(ParkRideTest, GuestsLeftWaitingGrowAnnoyedAndLeaveUnpaid) {
  seated("g", "roller", "'regular'");
  run("g.mood = 2");
  ASSERT_TRUE(runUntil("g.state ~= 'WaitingForRide'", 60000));
  EXPECT_EQ(str("g.state"), "Leaving");
  EXPECT_EQ(recorded("leftUnpaid").size(), 1u);
}

TEST_F(ParkRideTest, TheWheelTakesItsGuestsRoundAndStopsWithACartBelow) {
  seated("g", "ferris", "'regular', 'teen'");
  run("cart = g.station r0 = wheel.r wheel:onClick()");
  ASSERT_TRUE(runUntil("g.state == 'Riding'", 3000));
  play(2500);
  EXPECT_GT(num("wheel.r"), 0);
  EXPECT_TRUE(truth("math.abs(g.main.x - cart:getChair(1).x) < 1e-9 and g.main.y == cart:getChair(1).y"));
  ASSERT_TRUE(runUntil("wheel.wheelState == 'blocked'", 20000));
  EXPECT_EQ(num("wheel.roundsTurned"), 1);
  // Stopped with a cart straight below the hub.
  EXPECT_TRUE(
      truth("(function() for _, c in ipairs(wheel.carts) do "
            "if math.abs(c.x - 1650) < 1e-6 and math.abs(c.y - 550) < 1e-6 then return true end end end)()"));
  ASSERT_TRUE(runUntil("g.state == 'Paying'", 10000)) << str("g.state");
}

// Out of order, the wheel stands with its sign up and seats nobody; a cart out of play seats
// nobody either.
TEST_F(ParkRideTest, OutOfOrderTheWheelSeatsNobodyUntilItIsInOrderAgain) {
  run("wheel:makeOutOfOrder() g = level:spawnCustomerGroup{place = 'ferris', customers = {'regular'}}");
  EXPECT_EQ(str("g.state .. ' ' .. wheel.wheelState"), "Unplaced outOfOrder");
  EXPECT_TRUE(truth("level:getSpriteExt('out-of-order_ferris').visible and not wheel.clickable"));
  run("wheel:makeInOrder() level:getObject('ferris-cart1').usedInGameplay = false");
  EXPECT_FALSE(truth("level:getSpriteExt('out-of-order_ferris').visible"));
  seated("h", "ferris", "'regular'");
  EXPECT_TRUE(truth("h.station ~= level:getObject('ferris-cart1')"));
  // A story stops the wheel at once, blocked with the first cart below.
  run("wheel:onClick()");
  ASSERT_TRUE(runUntil("wheel.wheelState == 'turning'", 3000));
  play(1000);
  run("hero:addTask{class = 'StopFerrisTask', wait = true}");
  ASSERT_TRUE(runUntil("wheel.wheelState == 'blocked'", 10000));
  play(50);
  EXPECT_EQ(num("wheel.r"), 0);
}

// A ride whose links are wrong is named with its room and key once; the room plays on without
// it. Under strict the first fails the run.
TEST_F(ParkRideTest, BadLinksOfARideAreNamedAndTakeItOutOfPlay) {
  struct Case {
    const char* change;
    const char* message;
  } cases[] = {
      {"rc.cart3 = 'roller-cart9'",
       "Object 'rollercoaster', key 'cart3': no object is named 'roller-cart9' in room 'room3'"},
      {"rc.ridePath = {}", "Object 'rollercoaster', key 'ridePath'"},
      {"rc.ridePath = {{x = 0, y = 0}, {x = 40, y = 0}}",
       "Object 'rollercoaster', key 'smallCart3': the track is too short for 3 small carts in room 'room3'"},
      {"rc.smallCart4 = 'roller-small1'",
       "Object 'rollercoaster', key 'smallCart4': more small carts than the ride's 3"},
  };
  for (const Case& k : cases) {
    fresh(false);
    open();
    run(std::string(k.change) + " rc:onLevelInitialized()");
    EXPECT_NE(printed().find(k.message), std::string::npos) << k.change << "\n" << printed();
  }
  // A track or a cart gone: out of play, and its carts seat nobody.
  EXPECT_TRUE(truth("rc.usedInGameplay ~= false"));  // a small cart too many keeps the ride
  run("rc.ridePath = {} rc:onLevelInitialized() g = level:spawnCustomerGroup{place = 'roller', "
      "customers = {'regular'}}");
  EXPECT_EQ(str("tostring(rc.usedInGameplay) .. ' ' .. g.state"), "false Unplaced");
  fresh(true);
  open();
  EXPECT_NE(error("rc.ridePath = {} rc:onLevelInitialized()").find("key 'ridePath'"), std::string::npos);
}

}  // namespace
}  // namespace mivella::test
