#pragma once
// The airplane game's flight, apart from its nodes: the plane under a held or released button,
// the map's parallax and the game layer that follows the plane, screen shakes, obstacles, coins,
// lives, laps and the lap-end obstacle, and the two ways a flight ends. Every draw comes from
// the state's seeded random source, so a seed and an input give one flight.

#include <optional>
#include <random>
#include <vector>

namespace mivella::game {

// One row of the lap table; lap 4 and every later lap use the fourth.
struct LapRow {
  double minEnemySpacing, maxEnemySpacing;
  double minEnemySpeed, maxEnemySpeed;
  double minCoinSpacing, maxCoinSpacing;
  double minSpeed;
  double chuteChance;
  double lapGap;
};
const LapRow& lapRow(int lap);

struct FlyingThing {
  enum class Kind { kBlimp, kChute, kCoin, kBluey };
  Kind kind = Kind::kBlimp;
  double x = 0, y = 0;
  double radius = 0, shake = 0;
  double speed = 0;      // along x, units per second (0 or leftward)
  double fallDelay = 0;  // a parachute mouse: ms before it starts to fall
  double fallLeft = 0;   // and the units it still falls
  bool hit = false;
  unsigned long id = 0;  // one per thing placed in a flight, for its node
};

struct ScreenShake {
  double dur = 0, ampX = 0, ampY = 0, strengthX = 0, strengthY = 0, timer = 0;
};

enum class FlightEnd { kParachute, kCrash };

// A puff of the trail or of dust, in game-layer units, for the screen to show.
struct Puff {
  double x = 0, y = 0, scale = 1;
  unsigned tint = 0;   // 0: untinted
  bool drift = false;  // a trail puff that drifts off to the left
};

class AirplaneFlight {
 public:
  static constexpr double kPlaneRadius = 78;
  static constexpr int kStartLives = 3, kMaxLives = 7, kMaxCoins = 33;
  static constexpr double kWorldTopY = 1300;
  static constexpr double kPlaneScreenX = 280;  // the plane's distance from the left edge while it flies on

  // uw, uh: the screen in units; the map world's width and horizontal scale.
  AirplaneFlight(std::mt19937_64& random, double uw, double uh, double worldWidth, double worldScale = 1);

  // A new flight; the first after opening is playable at once, a later one after its start
  // animation (1000 ms).
  void restart(bool firstTime);
  // One frame of the given milliseconds.
  void tick(double ms);
  // The button: ignored unless the flight is playable and not over; the first press of a flight
  // ends its start animation.
  void press();
  void release();
  void resize(double uw, double uh) { uw_ = uw, uh_ = uh; }
  void addScreenShake(double dur, double ampX, double ampY);

  // The plane.
  double speed = 500, rotSpeed = -10, r = 0, x = 0, y = 0;
  bool mouseDown = false;
  // The flight.
  bool isPlaying = false, isInStartAnimation = false, isGameOver = false, isInGameOverAnimation = false;
  int lives = kStartLives, laps = 1;
  int livesLost = 0, coinsCollected = 0;  // in this flight, for its report
  double coinScore = 0, metersFlown = 0;
  std::optional<double> invunrable;  // ms of invulnerability left
  double nextEnemyX = 0, nextCoinX = 0;
  std::optional<double> prevWorldX;
  std::vector<FlyingThing> enemies, coins;
  std::optional<FlyingThing> bluey;
  std::vector<ScreenShake> screenShakes;
  // The layers: the map world and the game layer, in screen units.
  double worldX = 0, worldY = kWorldTopY, gameX = 0, gameY = 0;
  // Set when the flight's end hands over to the score screen (the parachute after its fall).
  std::optional<FlightEnd> ended;
  // The engine's hum: on from a press for at least engineSoundTimer ms, off when released
  // after that; the sounds the flight made since they were last taken, in order.
  bool engineOn = false;
  std::optional<double> engineSoundTimer;
  std::vector<const char*> sounds;
  // The trail's countdown to its next puff, and the puffs made since they were last taken.
  double cloudTimer = 0;
  std::vector<Puff> puffs;
  // The things hit or collected since they were last taken, by id, for their parting show.
  std::vector<unsigned long> struck;

  const LapRow& sets() const { return lapRow(laps); }
  double top() const { return -gameY; }
  double left() const { return -gameX; }

 private:
  double fraction();
  double wholeBetween(double lo, double hi);
  void updateLayerPositions(bool gameplay);
  bool deductLife();  // true when it ended the flight
  void createChuteAnimation();
  void createCrashAnimation();
  bool hits(const FlyingThing& thing) const;
  void placeAhead();
  void fly(double ms, double dt);
  void updateCloudTimer(double ms, double rate, bool drift);
  void collisionDust(const FlyingThing& thing);
  void dustAt(double x);

  std::mt19937_64& random_;
  double uw_, uh_, worldWidth_, worldScale_;
  double startAge_ = 0;                      // ms into the start animation
  double playableIn_ = 0;                    // ms until a restarted flight takes presses
  double gameOverIn_ = -1;                   // ms until the parachute end hands over
  std::optional<double> frozenX_, frozenY_;  // the game layer during the game-over animation
  double shakeX_ = 0, shakeY_ = 0;
  unsigned long nextId_ = 0;
};

}  // namespace mivella::game
