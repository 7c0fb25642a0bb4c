#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string_view>

#include "game/scenes/AirplaneFlight.h"

namespace {

using mivella::game::AirplaneFlight;
using mivella::game::FlightEnd;
using mivella::game::FlyingThing;

constexpr double kPi = 3.14159265358979323846;
constexpr double kUw = 2048, kUh = 1536, kWorld = 7048;

// A flight under way: past its start, far from obstacles, with nothing ahead to place.
struct Flying {
  std::mt19937_64 random{7};
  AirplaneFlight f{random, kUw, kUh, kWorld};
  Flying() {
    f.restart(true);
    f.tick(16);
    f.press();
    f.release();
    f.nextEnemyX = f.nextCoinX = 1e12;
  }
};

TEST(AirplaneFlight, HeldClimbsAndSpeedsUpReleasedFallsAndSlows) {
  // One frame of 20 ms from level flight at 500, worked by hand.
  struct Case {
    bool held;
    double speed, rotSpeed;
  };
  for (Case c :
       {Case{true, 500 - 0.12 * kPi + 10, -11.0}, Case{false, 500 - 0.12 * kPi - 0.2, -9.6 + 0.3 * kPi}}) {
    Flying p;
    double x0 = p.f.x, y0 = p.f.y;
    if (c.held) p.f.press();
    p.f.tick(20);
    EXPECT_NEAR(p.f.speed, c.speed, 1e-9) << c.held;
    EXPECT_NEAR(p.f.rotSpeed, c.rotSpeed, 1e-9) << c.held;
    double r = std::fmod(c.rotSpeed * 0.002 + 2 * kPi, 2 * kPi);
    EXPECT_NEAR(p.f.r, r, 1e-12) << c.held;
    EXPECT_NEAR(p.f.x, x0 + c.speed * std::cos(r) * 0.02, 1e-9) << c.held;
    EXPECT_NEAR(p.f.y, y0 + c.speed * std::sin(r) * 0.02, 1e-9) << c.held;
  }
  Flying held, released;
  held.f.press();
  double y0 = held.f.y;
  for (int i = 0; i < 30; ++i) held.f.tick(20), released.f.tick(20);
  // Held, the nose rises into the upper half; released, it falls toward straight down.
  EXPECT_GT(held.f.r, kPi);
  EXPECT_LT(held.f.y, y0);
  EXPECT_GT(released.f.r, 0);
  EXPECT_LT(released.f.r, kPi / 2 + 0.01);
  EXPECT_GT(released.f.y, y0);
  // Level and held, the speed grows by 0.5 per ms up to 1000; the last step may pass it.
  for (int i = 0; i < 200; ++i) {
    double before = held.f.speed;
    held.f.y = held.f.top() + 200;  // kept on the screen
    held.f.r = 0;
    held.f.tick(20);
    EXPECT_LT(held.f.speed, 1000 + 0.5 * 20) << before;
  }
  EXPECT_GE(held.f.speed, 1000);
}

TEST(AirplaneFlight, HeadingStaysInRangeAndSpeedAtTheLapMinimum) {
  Flying p;
  p.f.r = 3 * kPi / 2;  // straight up: lift slows it hard
  p.f.speed = 0;
  p.f.y = p.f.top() + 500;
  p.f.tick(16);
  EXPECT_GE(p.f.speed, p.f.sets().minSpeed);
  EXPECT_GE(p.f.r, 0);
  EXPECT_LT(p.f.r, 2 * kPi);
  // A long frame's damping that would turn the sign stops the turn instead.
  p.f.rotSpeed = 10;
  p.f.r = kPi / 2;  // straight down: no pull either way
  p.f.tick(600);
  EXPECT_EQ(p.f.rotSpeed, 0);
}

TEST(AirplaneFlight, TheScreensTopHoldsThePlaneAndItsBottomEndsTheFlight) {
  Flying p;
  p.f.y = p.f.top() - 5000;
  p.f.tick(16);
  // Held 100 above the top edge, then pushed down by the band that begins 30 below it.
  EXPECT_NEAR(p.f.y, p.f.top() - 100 + 0.016 * 130 * 2, 1e-6);
  Flying low;
  low.f.r = kPi / 2;
  low.f.y = low.f.top() + kUh + 240;
  while (!low.f.ended && low.f.y < 1e6) low.f.tick(16);
  EXPECT_EQ(low.f.ended, FlightEnd::kCrash);
  EXPECT_TRUE(low.f.isGameOver);
  EXPECT_FALSE(low.f.isPlaying);
  EXPECT_EQ(low.f.lives, 3);
  // A flight ends once: the button and more frames change nothing.
  double meters = low.f.metersFlown;
  low.f.press();
  low.f.tick(16);
  EXPECT_FALSE(low.f.mouseDown);
  EXPECT_EQ(low.f.metersFlown, meters);
}

FlyingThing blimpAt(double x, double y) {
  FlyingThing e;
  e.x = x, e.y = y, e.radius = 80, e.shake = 20;
  return e;
}

TEST(AirplaneFlight, AHitCostsALifeThenTheLastEndsWithTheParachute) {
  Flying p;
  p.f.enemies = {blimpAt(p.f.x, p.f.y), blimpAt(p.f.x + 10, p.f.y)};
  p.f.tick(16);
  EXPECT_EQ(p.f.lives, 2);
  ASSERT_TRUE(p.f.invunrable);
  EXPECT_EQ(p.f.enemies.size(), 1u);  // the second is passed through while invulnerable
  EXPECT_EQ(p.f.screenShakes.size(), 1u);
  for (int i = 0; i < 130 && p.f.invunrable; ++i) {
    p.f.y = p.f.top() + 400;  // kept on the screen
    p.f.tick(16);
  }
  EXPECT_FALSE(p.f.invunrable);
  p.f.lives = 1;
  p.f.enemies = {blimpAt(p.f.x, p.f.y)};
  p.f.tick(16);
  EXPECT_EQ(p.f.lives, 0);
  EXPECT_TRUE(p.f.isGameOver);
  EXPECT_FALSE(p.f.ended);  // the parachute comes down first
  int frames = 0;
  while (!p.f.ended && frames < 10000) p.f.tick(16), ++frames;
  EXPECT_EQ(p.f.ended, FlightEnd::kParachute);
  EXPECT_GE(frames * 16, 250);
}

TEST(AirplaneFlight, CoinsBuyLivesUpToSevenAndCountOnPastIt) {
  struct Case {
    double coins;
    int lives;
    double coinsAfter;
    int livesAfter;
  };
  for (Case c : {Case{32, 3, 0, 4}, Case{39, 7, 40, 7}, Case{70, 5, 5, 7}, Case{0, 3, 1, 3}}) {
    Flying p;
    p.f.coinScore = c.coins;
    p.f.lives = c.lives;
    p.f.invunrable = 1000;  // coins are taken while invulnerable
    FlyingThing coin;
    coin.kind = FlyingThing::Kind::kCoin;
    coin.x = p.f.x, coin.y = p.f.y, coin.radius = 60;
    p.f.coins = {coin};
    p.f.tick(16);
    EXPECT_EQ(p.f.coinScore, c.coinsAfter) << c.coins;
    EXPECT_EQ(p.f.lives, c.livesAfter) << c.coins;
    EXPECT_TRUE(p.f.coins.empty());
    EXPECT_EQ(std::count(p.f.sounds.begin(), p.f.sounds.end(), std::string_view("plane_get_life:sound")),
              c.livesAfter - c.lives)
        << c.coins;
  }
}

TEST(AirplaneFlight, AWrapOfTheMapCountsOneLapAndLapsPastFourUseTheFourthRow) {
  Flying p;
  const double w = kWorld - kUw;
  int laps = 0;
  // Fly straight on: the map scrolls at half the plane's speed and wraps after w units.
  p.f.press();
  for (int i = 0; i < 40000 && p.f.laps == 1; ++i) {
    p.f.r = 0, p.f.y = p.f.top() + 400, p.f.invunrable = 1000;
    p.f.enemies.clear();
    p.f.bluey.reset();
    p.f.tick(16);
  }
  laps = p.f.laps;
  EXPECT_EQ(laps, 2);
  EXPECT_NEAR(p.f.x, 2 * w, 2 * 1000 * 0.016 + 1);
  EXPECT_EQ(p.f.sets().minSpeed, 200);
  EXPECT_EQ(mivella::game::lapRow(9).minSpeed, mivella::game::lapRow(4).minSpeed);
}

TEST(AirplaneFlight, TheLapEndObstacleStandsNearTheWrapAndMustBePassedAbove) {
  Flying p;
  const double w = kWorld - kUw;
  p.f.x = 2 * (w - 1000);  // the map 1000 units before its wrap point
  p.f.r = 0;
  p.f.tick(16);
  ASSERT_TRUE(p.f.bluey);
  EXPECT_NEAR(p.f.bluey->y, p.f.top() + 1100, 1e-6);
  // Below its top edge and within reach: a hit, and at once another stands at the right edge.
  p.f.bluey->x = p.f.x;
  p.f.y = p.f.bluey->y + 10;
  p.f.r = 3 * kPi / 2;
  p.f.tick(16);
  EXPECT_EQ(p.f.lives, 2);
  p.f.tick(16);
  ASSERT_TRUE(p.f.bluey);
  EXPECT_GT(p.f.bluey->x, p.f.left() + kUw);
}

TEST(AirplaneFlight, AfterARestartPressesWaitForTheStartAnimation) {
  std::mt19937_64 random(3);
  AirplaneFlight f(random, kUw, kUh, kWorld);
  f.restart(false);
  for (int t = 0; t < 900; t += 100) f.tick(100);
  f.press();
  EXPECT_FALSE(f.mouseDown);
  f.tick(200);
  f.press();
  EXPECT_TRUE(f.mouseDown);
  EXPECT_FALSE(f.isInStartAnimation);
  // A flight that never passes x 0 keeps no metres.
  f.release();
  for (int i = 0; i < 5; ++i) f.tick(16);
  EXPECT_LT(f.x, 0);
  EXPECT_EQ(f.metersFlown, 0);
  // The first frame of play placed a stretch of obstacles and coins ahead.
  EXPECT_FALSE(f.enemies.empty());
  EXPECT_FALSE(f.coins.empty());
}

}  // namespace

namespace {

// An entry that runs out in a frame does not keep the one after it from advancing.
TEST(AirplaneFlight, ScreenShakesDecayAndEachAdvancesOncePerFrame) {
  Flying p;
  p.f.addScreenShake(10, 4, 4);
  p.f.addScreenShake(100, 20, 40);
  p.f.tick(16);
  ASSERT_EQ(p.f.screenShakes.size(), 1u);
  EXPECT_DOUBLE_EQ(p.f.screenShakes[0].timer, 16);
  EXPECT_DOUBLE_EQ(p.f.screenShakes[0].strengthY, 40 * (1 - 0.16));
  EXPECT_THROW(p.f.addScreenShake(100, 1, NAN), std::invalid_argument);
}

}  // namespace

namespace {

// A tap hums for at least 400 ms; a press inside that time starts the 400 ms again.
TEST(AirplaneFlight, TheEngineHumsAtLeast400MsAfterAPress) {
  Flying p;
  p.f.sounds.clear();
  EXPECT_TRUE(p.f.engineOn);  // the start's hum: the constructor's tap is not yet 400 ms old
  for (int i = 0; i < 30; ++i) p.f.y = p.f.top() + 400, p.f.tick(20);
  EXPECT_FALSE(p.f.engineOn);
  p.f.press();
  p.f.release();
  p.f.tick(200);
  EXPECT_TRUE(p.f.engineOn);
  p.f.press();
  p.f.release();
  p.f.tick(300);
  EXPECT_TRUE(p.f.engineOn);  // 500 ms after the first tap, 300 after the second
  p.f.tick(120);
  EXPECT_FALSE(p.f.engineOn);
  // Held, it hums on past the 400 ms.
  p.f.press();
  for (int i = 0; i < 30; ++i) p.f.y = p.f.top() + 400, p.f.tick(20);
  EXPECT_TRUE(p.f.engineOn);
  p.f.release();
  EXPECT_FALSE(p.f.engineOn);
  EXPECT_TRUE(p.f.sounds.empty());
}

}  // namespace

namespace {

// The trail puffs at once on a press and thins out when let go; a hit throws up three puffs of
// dust between the two, and a crash four on the ground at the screen's bottom edge.
TEST(AirplaneFlight, PressesPuffTheTrailAndHitsAndCrashesRaiseDust) {
  Flying p;
  p.f.puffs.clear();
  p.f.press();
  p.f.tick(16);
  ASSERT_EQ(p.f.puffs.size(), 1u);
  EXPECT_EQ(p.f.puffs[0].scale, 0.6);
  p.f.release();
  p.f.puffs.clear();
  for (int i = 0; i < 10; ++i) p.f.tick(16);  // 2.2 a millisecond: 352 of at least 700
  EXPECT_TRUE(p.f.puffs.empty());
  p.f.enemies = {blimpAt(p.f.x + 100, p.f.y)};
  double mid = p.f.x + 50;
  p.f.tick(16);
  ASSERT_EQ(p.f.puffs.size(), 3u);
  EXPECT_NEAR(p.f.puffs[0].x, mid, 20);
  EXPECT_EQ(p.f.puffs[2].tint, 0xff999999u);
  p.f.puffs.clear();
  p.f.invunrable.reset();
  p.f.y = p.f.top() + kUh + 300;
  p.f.tick(16);
  ASSERT_EQ(p.f.ended, FlightEnd::kCrash);
  ASSERT_EQ(p.f.puffs.size(), 4u);
  for (const auto& puff : p.f.puffs) {
    EXPECT_EQ(puff.scale, 6);
    EXPECT_GE(puff.y, p.f.top() + kUh - 50);
    EXPECT_LE(puff.y, p.f.top() + kUh + 10);
  }
}

}  // namespace
