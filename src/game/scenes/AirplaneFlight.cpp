/*
 * Simulates one flight in milliseconds and layer units, with y growing downward, and draws nothing
 * itself. restart sets the state; after that each tick ages the shakes, derives both layers from
 * the plane's position, tests obstacles and coins, places new things ahead and only then moves the
 * plane. press and release just change flags and timers that later ticks read. Sounds, puffs and
 * struck ids pile up in public lists until the caller empties them. Each random draw advances one
 * shared generator, so adding or reordering draws changes all that follows.
 */
#include "game/scenes/AirplaneFlight.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mivella::game {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBlueyHalfWidth = 64;  // half its picture's width: it appears just beyond the edge
constexpr double kChuteHeight = 128;    // its picture's height: it starts just above the screen

// The remainder with the divisor's sign (floored), as the game's scripts compute it.
double floorMod(double a, double b) { return a - b * std::floor(a / b); }

// The values fill LapRow by position, so a field inserted there shifts every column here.
const LapRow kLapRows[4] = {
    {600, 900, 0, 100, 400, 400, 100, 0.03, 1100},
    {200, 700, 40, 600, 400, 400, 200, 0.30, 900},
    {900, 1200, 500, 800, 400, 400, 500, 0.10, 800},
    {150, 500, 150, 600, 400, 400, 400, 0.40, 800},
};

double easeOut(double t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

const LapRow& lapRow(int lap) { return kLapRows[std::clamp(lap, 1, 4) - 1]; }

AirplaneFlight::AirplaneFlight(std::mt19937_64& random, double uw, double uh, double worldWidth,
                               double worldScale)
    : random_(random), uw_(uw), uh_(uh), worldWidth_(worldWidth), worldScale_(worldScale) {}

// Keeps the top 53 bits, as many as a double holds exactly, which gives a value from 0 up to but
// not including 1.
double AirplaneFlight::fraction() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

// Both ends can come up: -50 to 10 has 61 outcomes. Equal ends, such as a coin spacing of 400 to
// 400, still use up one draw.
double AirplaneFlight::wholeBetween(double lo, double hi) {
  lo = std::floor(lo), hi = std::floor(hi);
  if (hi < lo) std::swap(lo, hi);
  double count = hi - lo + 1;
  double r = std::floor(fraction() * count);
  // Rounding in the product could reach count itself, which would land one above hi.
  return lo + (r >= count ? count - 1 : r);
}

void AirplaneFlight::restart(bool firstTime) {
  lives = kStartLives;
  mouseDown = false;
  nextEnemyX = nextCoinX = 0;
  isGameOver = false;
  coinScore = 0;
  metersFlown = 0;
  laps = 1;
  livesLost = coinsCollected = 0;
  // A position kept from the old flight, near the map's end, would make the jump back to 0 count
  // as a lap.
  prevWorldX.reset();
  speed = 500, rotSpeed = -10, r = 0;
  cloudTimer = 0;
  puffs.clear();
  struck.clear();
  coins.clear();
  enemies.clear();
  bluey.reset();
  isInGameOverAnimation = false;
  frozenX_.reset(), frozenY_.reset();
  screenShakes.clear();
  isPlaying = false;
  isInStartAnimation = true;
  invunrable.reset();
  ended.reset();
  gameOverIn_ = -1;
  engineSoundTimer.reset();
  engineOn = true;  // humming softly through the start
  sounds.push_back("sound_new_appliance_bling:sound");
  worldX = 0, worldY = kWorldTopY;
  gameX = kPlaneScreenX, gameY = 0;
  x = -400, y = uh_ / 2;
  startAge_ = 0;
  // 0 means no countdown is running, so the first flight has to set isPlaying itself on the next
  // line.
  playableIn_ = firstTime ? 0 : 1000;
  if (firstTime) isPlaying = true;
}

void AirplaneFlight::addScreenShake(double dur, double ampX, double ampY) {
  if (!std::isfinite(dur) || !std::isfinite(ampX) || !std::isfinite(ampY))
    throw std::invalid_argument("a screen shake needs a duration and both amplitudes");
  screenShakes.push_back({dur, ampX, ampY, ampX, ampY, 0});
}

void AirplaneFlight::updateLayerPositions(bool gameplay) {
  double sx = 0, sy = 0;
  for (const ScreenShake& s : screenShakes) sx += s.strengthX, sy += s.strengthY;
  shakeX_ = sx > 0 ? (fraction() * 2 - 1) * sx : 0;
  shakeY_ = sy > 0 ? (fraction() * 2 - 1) * sy : 0;
  // While the plane slides in from x = -400 the layers stay where they are for x = 0.
  double apX = std::max(x, 0.0);
  double w = worldWidth_ - uw_ / worldScale_;
  if (w > 0) {
    // The map scrolls at half the plane's pace and wraps within (-w, 0]. With w = 5000 and scale
    // 1, x = 12000 gives -6000, which wraps to -1000.
    worldX = shakeX_ + floorMod(-apX * worldScale_ * 0.5, -w);
    // One cosine wave per map width: the layer stands at 1300 at either end of the map and at 600
    // in the middle, so top() runs from 0 to 700 and back.
    worldY = shakeY_ + kWorldTopY - 350 + std::cos(2 * kPi * worldX / w) * 350;
  } else {  // a map no wider than the screen does not scroll
    worldX = shakeX_;
    worldY = shakeY_ + kWorldTopY;
  }
  if (gameplay && !isInGameOverAnimation) {
    double left = -(-apX + kPlaneScreenX), top = -(worldY - kWorldTopY);
    if (bluey && bluey->x < left - 500) bluey.reset();
    // True only in the last 1050 units before the wrap.
    if (!bluey && w > 0 && -worldX > w - 1050) {
      FlyingThing b;
      b.kind = FlyingThing::Kind::kBluey;
      b.x = left + uw_ + kBlueyHalfWidth;
      b.y = top + sets().lapGap;
      b.radius = 50;
      b.shake = 40;
      b.id = ++nextId_;
      bluey = b;
    }
    // worldX falls steadily as the plane flies right and leaps up by about w at the wrap; only a
    // rise of more than half the map's width counts, so shakes and short backward flight do not.
    if (prevWorldX && *prevWorldX < worldX - worldWidth_ / 2) ++laps;
    prevWorldX = worldX;
  }
  if (isInGameOverAnimation) {
    // Taken once, on the first frame after the end. Adding each shake to gameX itself would make
    // the layer wander off.
    if (!frozenX_) frozenX_ = gameX, frozenY_ = gameY;
    gameX = *frozenX_ + shakeX_;
    gameY = *frozenY_ + shakeY_;
  } else {
    gameX = -apX + kPlaneScreenX;
    gameY = worldY - kWorldTopY;
  }
}

// The denser the rate, the sooner the next puff; each waits a random 700 to 2000.
void AirplaneFlight::updateCloudTimer(double ms, double rate, bool drift) {
  // A wait of 1100 lasts 500 ms at rate 2.2 and 11 ms at rate 100. One call makes at most one
  // puff, however long the frame.
  cloudTimer -= ms * rate;
  if (cloudTimer > 0) return;
  cloudTimer = wholeBetween(700, 2000);
  puffs.push_back({x, y, 0.6, 0, drift});
}

void AirplaneFlight::collisionDust(const FlyingThing& thing) {
  double mx = (x + thing.x) / 2, my = (y + thing.y) / 2;
  puffs.push_back({mx, my, 3});
  puffs.push_back({mx, my, 2});
  puffs.push_back({mx, my, 5, 0xff999999});
}

// Dust where the screen's bottom edge meets the ground.
void AirplaneFlight::dustAt(double at) {
  for (int i = 0; i < 4; ++i) puffs.push_back({at, top() + uh_ + wholeBetween(-50, 10), 6});
}

bool AirplaneFlight::hits(const FlyingThing& thing) const {
  // Two circles overlap when their centres are closer than the sum of the radii: 158 for a blimp,
  // 138 for a coin.
  return kPlaneRadius + thing.radius - std::hypot(x - thing.x, y - thing.y) > 0;
}

bool AirplaneFlight::deductLife() {
  --lives;
  ++livesLost;
  if (lives <= 0) {
    speed = r = rotSpeed = 0;
    createChuteAnimation();
    return true;
  }
  speed = 40;
  r += kPi / 2;
  rotSpeed += kPi;
  // Set at once, so a second obstacle touched in the same tick costs nothing.
  invunrable = 2000;
  return false;
}

void AirplaneFlight::createChuteAnimation() {
  if (!isPlaying) return;
  isPlaying = false;
  isGameOver = isInGameOverAnimation = true;
  engineOn = false;
  sounds.push_back("plane_burning_down:sound");
  double bottom = top() + uh_ + 10;
  // Time grows with the height left to fall: 600 units take 1500 ms, and the least is 250 ms.
  // Until it runs out, ended stays empty, whereas a crash sets it at once.
  gameOverIn_ = std::max(100.0, bottom - y) * 2.5;
}

void AirplaneFlight::createCrashAnimation() {
  if (!isPlaying) return;
  isPlaying = false;
  isGameOver = isInGameOverAnimation = true;
  engineOn = false;
  addScreenShake(2200, 60, 60);
  dustAt(x);
  ended = FlightEnd::kCrash;
}

void AirplaneFlight::placeAhead() {
  double ahead = uw_ * worldScale_ + 200;
  const LapRow& row = sets();
  // Things go in at nextEnemyX + ahead, beyond the right edge, until the row reaches two stretches
  // past the left edge. The spacing is at least 1, or this loop might not end.
  while (nextEnemyX < left() + ahead) {
    FlyingThing e;
    if (fraction() < row.chuteChance) {
      e.kind = FlyingThing::Kind::kChute;
      // Pulled back by up to 2200, a parachute can come down over the visible part; it starts
      // above the screen, so it does not pop into view.
      e.x = nextEnemyX + ahead - wholeBetween(0, 2200);
      e.y = top() - kChuteHeight - 200;
      e.radius = 64;
      e.fallDelay = wholeBetween(1, 400);
      e.fallLeft = 2 * uh_;
    } else {
      e.x = nextEnemyX + ahead;
      e.y = wholeBetween(0, uh_) + top();
      e.speed = -wholeBetween(row.minEnemySpeed, row.maxEnemySpeed);
      e.radius = 80;
    }
    e.shake = 20;
    e.id = ++nextId_;
    enemies.push_back(e);
    nextEnemyX += std::max(1.0, wholeBetween(row.minEnemySpacing, row.maxEnemySpacing));
  }
  while (nextCoinX < left() + ahead) {
    FlyingThing c;
    c.kind = FlyingThing::Kind::kCoin;
    c.x = nextCoinX + ahead;
    c.y = wholeBetween(0, uh_) + top();
    c.radius = 60;
    c.shake = 4;
    c.id = ++nextId_;
    coins.push_back(c);
    nextCoinX += std::max(1.0, wholeBetween(row.minCoinSpacing, row.maxCoinSpacing));
  }
}

void AirplaneFlight::fly(double ms, double dt) {
  // d is the heading's distance from straight down, folded into -pi to pi. A dive (d = 0) gains
  // about 924 units per second each second, level flight loses about 19, and a climb loses more.
  double d = r - kPi / 2;
  if (d > kPi) d -= 2 * kPi;
  speed += (0.49 * kPi - std::abs(d)) * dt * 600;
  if (speed < 0) speed *= 0.1;
  double damped = rotSpeed - rotSpeed * 2 * dt;
  // With a frame over half a second the damping would reverse the spin, so it stops at zero
  // instead.
  rotSpeed = (damped > 0) != (rotSpeed > 0) && rotSpeed != 0 ? 0 : damped;
  if (mouseDown) {
    // Holding turns the nose up steadily; released, the spin is pulled back towards straight down,
    // harder the further off it is.
    rotSpeed -= 70 * dt;
    if (speed < 1000) speed += 0.5 * ms;
    updateCloudTimer(ms, speed / 10, false);
  } else {
    rotSpeed -= d * 30 * dt;
    speed -= 0.01 * ms;
    updateCloudTimer(ms, 2.2, false);
  }
  if (engineSoundTimer && (*engineSoundTimer -= ms) <= 0) {
    if (!mouseDown) engineOn = false;
    engineSoundTimer.reset();
  }
  speed = std::max(speed, sets().minSpeed);
  r = floorMod(r + rotSpeed * dt * 0.1, 2 * kPi);
  x += speed * std::cos(r) * dt;
  y += speed * std::sin(r) * dt;
}

void AirplaneFlight::tick(double ms) {
  for (std::size_t i = 0; i < screenShakes.size();) {
    ScreenShake& s = screenShakes[i];
    s.timer += ms;
    // Checked before the division below, so a shake of zero duration is dropped and never divides
    // by zero.
    if (s.timer >= s.dur) {
      screenShakes.erase(screenShakes.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    s.strengthX = s.ampX * (1 - s.timer / s.dur);
    s.strengthY = s.ampY * (1 - s.timer / s.dur);
    ++i;
  }
  if (isInStartAnimation) {
    // The plane slides in from the left after a second and bobs until the first press.
    startAge_ += ms;
    double slide = std::clamp((startAge_ - 1000) / 1200, 0.0, 1.0);
    x = -400 + 400 * easeOut(slide);
    y = uh_ / 2 + 260 * std::sin(2 * kPi * startAge_ / 4000);
  }
  if (!isPlaying) {
    if (!isGameOver) updateCloudTimer(ms, 100, false);
    if (!isGameOver && playableIn_ > 0 && (playableIn_ -= ms) <= 0) isPlaying = true;
    if (isInGameOverAnimation) updateLayerPositions(false);
    if (gameOverIn_ >= 0 && (gameOverIn_ -= ms) <= 0) {
      gameOverIn_ = -1;
      // The plane has dived 45 degrees down to the right below the screen's bottom.
      double bottom = top() + uh_ + 10;
      // Adds the same distance to x as to y, which keeps the end point on the 45 degree line.
      x += bottom + 100 - y;
      y = bottom + 100;
      addScreenShake(2200, 60, 60);
      dustAt(x);
      ended = FlightEnd::kParachute;
    }
    return;
  }
  updateLayerPositions(true);
  if (isGameOver) return;
  if (isInStartAnimation) {
    updateCloudTimer(ms, 8, true);
    return;
  }
  double dt = ms / 1000;
  if (invunrable && (*invunrable -= ms) <= 0) invunrable.reset();
  for (std::size_t i = 0; i < enemies.size();) {
    FlyingThing& e = enemies[i];
    if (e.x < left() - 1000) {
      enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!invunrable && !e.hit && hits(e)) {
      addScreenShake(1000, e.shake, e.shake);
      sounds.push_back(e.kind == FlyingThing::Kind::kChute ? "plane_hit_chute:sound"
                                                           : "plane_hit_blimp:sound");
      collisionDust(e);
      // e refers into the vector, so its fields are read before the erase.
      struck.push_back(e.id);
      enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
      if (deductLife()) return;
      continue;
    }
    e.x += e.speed * dt;
    if (e.fallLeft > 0 && (e.fallDelay -= ms) < 0) {
      // The whole fall of two screen heights takes 10 seconds.
      double fall = std::min(e.fallLeft, 2 * uh_ / 10000 * ms);
      e.y += fall;
      e.fallLeft -= fall;
    }
    ++i;
  }
  // Unlike the others this one is a column, not a circle: within 128 units sideways, anywhere
  // below its top counts as a hit, so the plane must pass above it.
  if (bluey && !bluey->hit && !invunrable && std::abs(x - bluey->x) < kPlaneRadius + bluey->radius &&
      y > bluey->y) {
    addScreenShake(1200, bluey->shake, bluey->shake);
    sounds.push_back("plane_hit_bluey:sound");
    struck.push_back(bluey->id);
    bluey.reset();  // it tips over and goes; another can come while the map is near its wrap
    if (deductLife()) return;
  }
  for (std::size_t i = 0; i < coins.size();) {
    FlyingThing& c = coins[i];
    if (c.x < left() - 1000 || (!c.hit && hits(c))) {
      if (c.x >= left() - 1000) {
        addScreenShake(100, c.shake, c.shake);
        ++coinScore;
        ++coinsCollected;
        struck.push_back(c.id);
        sounds.push_back("plane_get_coin:sound");
        // At 7 lives the coins keep adding up past 33. With 70 saved and a life lost, the next
        // coin makes 71, buys one life and leaves 38.
        while (coinScore >= kMaxCoins && lives < kMaxLives) {
          coinScore -= kMaxCoins, ++lives;
          sounds.push_back("plane_get_life:sound");
        }
      }
      coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
  placeAhead();
  fly(ms, dt);
  double top = this->top();
  if (y < top - 100) y = top - 100;
  // From 30 units below the top edge upward, a push grows with the depth b, at most 130: it turns
  // the heading, slows the plane and moves it down by up to 260 units per second.
  double b = top + 30 - y;
  if (b > 0) {
    r += dt * b / 100;
    speed -= dt * b * 3;
    y += dt * b * 2;
  }
  if (y > top + uh_ + 250) createCrashAnimation();
  // 30 units make a metre, and the maximum keeps a loop backwards from taking distance away.
  metersFlown = std::max(metersFlown, x / 30);
}

void AirplaneFlight::press() {
  if (!isPlaying || isGameOver) return;
  isInStartAnimation = false;
  mouseDown = true;
  cloudTimer = 0;  // a puff at once
  engineSoundTimer = 400;
  engineOn = true;
}

void AirplaneFlight::release() {
  if (!isPlaying || isGameOver) return;
  mouseDown = false;
  // If the 400 ms from the press are still running, fly switches the engine off when they end.
  if (!engineSoundTimer) engineOn = false;
}

}  // namespace mivella::game
