#include <string>

#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

// The park's three events in the park's own room (tests/fixtures/park): the picture at the
// Ferris wheel (room3_challenge1, two pictures to win), the daughter carried to the roller
// coaster (room3_challenge2, two rides) and to the drinks stand (room3_challenge3, three trips).
// Nobody else comes.
class ParkEventTest : public StationTest {
 protected:
  std::string fixture() const override { return "park"; }
  void open(const std::string& level) {
    enter(level);
    ASSERT_TRUE(runUntil("event and event.started", 3000)) << printed();
    run(R"(
      wheel, rc, camera = level:getObject("ferris"), level:getObject("rollercoaster"), level:getObject("camera")
      target = event.target
    )");
  }
};

// The riders of the first cart wave only while the wheel's angle lies inside the window.
TEST_F(ParkEventTest, RidersWaveOnlyInsideTheWindow) {
  open("room3_challenge1");
  run("g = level:spawnCustomerGroup{place = 'ferris', customers = {'regular', 'kid'}}");
  ASSERT_TRUE(runUntil("g.state == 'WaitingForRide'", 20000));
  ASSERT_TRUE(truth("g.station == wheel.carts[1]"));
  struct Case {
    double r;
    const char* pose;
  } cases[] = {{1.2, "order"}, {1.12, "sit"}, {1.34, "sit"}, {1.3399, "order"}, {2, "sit"}};
  for (const Case& k : cases) {
    run("wheel.r = " + std::to_string(k.r));
    frames(1);
    EXPECT_EQ(str("g.customers[1].animation .. ' ' .. g.customers[2].animation"),
              std::string(k.pose) + " " + k.pose)
        << k.r;
  }
}

// One picture a revolution: the worker waits at the camera through a pass of the cart, and a
// pass flashes only once the wheel has turned since the last picture. Every picture ends the
// work; the second wins.
TEST_F(ParkEventTest, OnePictureARevolutionAndTheGoalWins) {
  open("room3_challenge1");
  run("camera:onClick()");
  ASSERT_TRUE(runUntil("event.state == 'waitForPicture'", 5000));
  run("wheel.r = 1.2");  // the cart in the window, but the wheel has not turned since the start
  play(500);
  EXPECT_EQ(str("event.state .. ' ' .. event.picturesTaken"), "waitForPicture 0");
  run("wheel.r = 0 wheel.roundsTurned = 1");
  play(100);
  run("wheel.r = 1.2");
  ASSERT_TRUE(runUntil("event.state == 'waitingForHero'", 2000)) << str("event.state");
  EXPECT_EQ(num("event.picturesTaken"), 1);
  EXPECT_EQ(num("event.lastPictureRound"), 1);
  EXPECT_EQ(recorded("floater").size(), 1u);
  // Back at once: the same revolution gives no second picture.
  run("camera:onClick()");
  play(1500);
  EXPECT_EQ(str("event.state .. ' ' .. event.picturesTaken"), "waitForPicture 1");
  // The worker sent elsewhere breaks off without a picture.
  run("level:getObject('drinks'):onClick()");
  ASSERT_TRUE(runUntil("event.state == 'waitingForHero'", 3000));
  EXPECT_EQ(num("event.picturesTaken"), 1);
  run("wheel.roundsTurned = 2 wheel.r = 1.2 camera:onClick()");
  ASSERT_TRUE(runUntil("event.picturesTaken == 2", 5000));
  EXPECT_TRUE(truth("event.won and event.completed and event:getProgress() == 1"));
  frames(1);
  EXPECT_FALSE(truth("event.doWaveAnimation"));
}

// The errand: the daughter asks for attention once per rest, is carried to the stand, plays
// there for its time and walks back by herself; the third trip wins, and she asks no more.
TEST_F(ParkEventTest, TheErrandRunsRestCarryWorkAndBack) {
  open("room3_challenge3");
  ASSERT_TRUE(runUntil("event.eventState == 'Resting'", 10000));
  EXPECT_FALSE(truth("target.clickable"));
  play(2900);
  EXPECT_FALSE(truth("target.clickable"));
  play(200);
  EXPECT_TRUE(truth("target.clickable and target.overhead ~= nil"));
  play(1000);
  int icons = 0;
  for (const auto& e : engine().record())
    if (e.kind == "sound" && e.ref.find("sound_prepare_popup") != std::string::npos) ++icons;
  EXPECT_EQ(icons, 1);
  for (int trip = 1; trip <= 3; ++trip) {
    SCOPED_TRACE(trip);
    ASSERT_TRUE(runUntil("target.clickable", 10000));
    run("target:onClick()");
    EXPECT_EQ(str("event.eventState .. ' ' .. tostring(target.clickable)"), "Pickup false");
    ASSERT_TRUE(runUntil("event.eventState == 'Working'", 10000));
    EXPECT_EQ(num("event.currentGoal"), trip);
    frames(2);  // her queue shows her and starts her play
    EXPECT_EQ(str("target.x .. ',' .. target.y .. ' ' .. tostring(target.visible)"), "1800,1100 true");
    EXPECT_EQ(str("hero.appearances and hero.appearances.eventAppearance or 'none'"), "none");
    ASSERT_TRUE(runUntil("event.eventState == 'Resting'", 10000));
  }
  EXPECT_TRUE(truth("event.won and event.eventDone"));
  play(5000);
  EXPECT_FALSE(truth("target.clickable"));
}

// The coaster: a click on the daughter selects her; the free carts light up only while the
// coaster stands; a cart click is the cart's own unless she is selected, the cart free and the
// coaster stopped. Carried there she rides alone, and walks back after the stop.
TEST_F(ParkEventTest, TheDaughterIsCarriedToAFreeCartAndRidesAlone) {
  open("room3_challenge2");
  run(R"(
    cart1, cart2 = rc.carts[1], rc.carts[2]
    own = 0
    cart1.rollerOld_onClick = function() own = own + 1 end
  )");
  ASSERT_TRUE(runUntil("target.clickable", 10000));
  run("cart1:onClick()");
  EXPECT_EQ(num("own"), 1);  // nobody selected
  run("rc.isStopped = false target:onClick()");
  EXPECT_TRUE(truth("target.selected and not cart1.selected"));
  run("cart1:onClick()");
  EXPECT_EQ(num("own"), 2);  // running
  run("rc.isStopped = true target:onClick() target:onClick()");
  EXPECT_TRUE(truth("target.selected and cart1.selected and cart3 == nil"));
  run("cart1:onClick()");
  EXPECT_EQ(str("event.eventState .. ' ' .. tostring(target.selected) .. ' ' .. tostring(cart1.selected)"),
            "Pickup false false");
  ASSERT_TRUE(runUntil("event.eventState == 'Working'", 10000));
  EXPECT_TRUE(
      truth("cart1.group == event.group and event.group.state == 'WaitingForRide' and target.visible"));
  EXPECT_EQ(num("event.currentGoal"), 1);
  // Her group never loses patience, and the coaster takes her when started.
  play(30000);
  EXPECT_TRUE(truth("event.group.state == 'WaitingForRide' and event.group.mood == 3"));
  run("rc:onClick()");
  ASSERT_TRUE(runUntil("event.group.state == 'Riding'", 3000));
  ASSERT_TRUE(runUntil("rc.isStopped", 15000));
  EXPECT_EQ(str("event.eventState .. ' ' .. event.group.state .. ' ' .. tostring(cart1.group)"),
            "Resting None nil");
  EXPECT_TRUE(truth("event.group.table == nil and target.station == nil"));
}

// The shift may end while the daughter is still about; any other customer keeps it open.
TEST_F(ParkEventTest, OnlyTheDaughterMayStayAtTheShiftsEnd) {
  open("room3_challenge2");
  EXPECT_TRUE(truth("target.name == 'liesl' and level:finishShiftCheck()"));
  run("g = level:spawnCustomerGroup{place = 'counter', customers = {'regular'}}");
  EXPECT_FALSE(truth("level:finishShiftCheck()"));
}

}  // namespace
}  // namespace mivella::test
