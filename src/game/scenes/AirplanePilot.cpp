/*
 * Turns node positions into presses and releases of one button. look asks decide what the button
 * should do; decide measures speeds through track, scores a ladder of heights against what lies
 * ahead, and compares the nose's angle with the one that leads to the cheapest height. Speeds,
 * turn rate and the chosen height carry over from call to call, so the looks must follow the
 * engine's clock.
 */
#include "game/scenes/AirplanePilot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/scenes/Scenes.h"

namespace mivella::game {
namespace {

using script::Value;

constexpr double kPi = 3.14159265358979323846;
constexpr double kPlaneRadius = 78;

struct Thing {
  enum Kind { kObstacle, kCoin, kWall } kind;
  double x, y, vx, vy, radius;
};

// Brings a finite angle into (-pi, pi], so that differences take the short way round: 3.0 - (-3.0)
// = 6.0 becomes about -0.28.
double wrapAngle(double a) {
  while (a > kPi) a -= 2 * kPi;
  while (a <= -kPi) a += 2 * kPi;
  return a;
}

}  // namespace

AirplanePilot::AirplanePilot(script::State& state, engine::AutoplayPolicy policy)
    : state_(state), policy_(policy) {}

// Speeds are in units per second, from times in milliseconds: 10 units in 20 ms give 500. The
// first sight of a handle leaves them at zero, and a second look at the same time keeps the old
// ones and avoids dividing by zero. The reference points into seen_, so decide copies it before
// replacing the map.
AirplanePilot::Seen& AirplanePilot::track(double handle, double x, double y) {
  double now = engine::Engine::of(state_).time();
  Seen& s = seen_[handle];
  if (s.time >= 0 && now > s.time) {
    double dt = (now - s.time) / 1000;
    s.vx = (x - s.x) / dt;
    s.vy = (y - s.y) / dt;
  }
  s.x = x, s.y = y, s.time = now;
  return s;
}

// Hold (true) or let go (false); nothing while there is no flight to steer.
std::optional<bool> AirplanePilot::decide() {
  engine::Engine& engine = engine::Engine::of(state_);
  Value dialog = engine::Scenes::of(state_).dialog("airplane");
  if (!dialog.isTable() || dialog.get("isGameOver").toBool()) return std::nullopt;
  Value plane = dialog.get("ap"), layer = dialog.get("game");
  if (!plane.isTable() || !layer.isTable()) return std::nullopt;
  const bool good = policy_ == engine::AutoplayPolicy::kGood;
  double now = engine.time();
  double uh = dialog.get<double>("uh", 1536);
  // The layer scrolls against the view: a layer y of -300 puts the screen's top edge at 300 in
  // layer coordinates.
  double top = -layer.get<double>("y", 0);
  Seen self = track(-1, plane.get<double>("x", 0), plane.get<double>("y", 0));
  double heading = wrapAngle(plane.get<double>("rotation", 0) * kPi / 180);
  if (lastTime_ >= 0 && now > lastTime_)
    turn_ = wrapAngle(heading - lastRotation_) / ((now - lastTime_) / 1000);
  lastRotation_ = heading, lastTime_ = now;
  double ahead = std::max(self.vx, 400.0);

  // What the game layer shows ahead.
  const engine::SceneGraph& g = engine.graph();
  std::uint32_t root = engine.indexOf(layer);
  std::vector<Thing> things;
  std::map<double, Seen> still;
  // Stepping over each subtree visits only the layer's direct children, whose x and y are all in
  // the layer's coordinates.
  for (std::uint32_t n = g.nextInWalk(root, root); n != engine::kNoNode; n = g.nextAfterSubtree(n, root)) {
    const std::string& name = g.name(n);
    const engine::Node& node = g.at(n);
    if (!node.visible || engine.objectOf(n).get("hit").toBool()) continue;  // spinning or flying away
    Thing::Kind kind;
    double radius;
    if (name == "blimp:plane")
      kind = Thing::kObstacle, radius = 80;
    else if (name == "mouse_chute:plane")
      kind = Thing::kObstacle, radius = 64;
    else if (name == "coin:plane")
      kind = Thing::kCoin, radius = 60;
    else if (name == "bluey:plane")
      kind = Thing::kWall, radius = 50;
    else
      continue;
    double handle = g.handleOf(n);
    Seen s = track(handle, node.x, node.y);
    still[handle] = s;
    things.push_back({kind, node.x, node.y, s.vx, s.vy, radius});
  }
  // Only what was seen in this look is kept, plus the plane under its key -1; a thing that
  // vanishes and returns starts again with no speed.
  still[-1] = seen_[-1];
  seen_ = std::move(still);

  // The height to fly at: clear of what comes, through the coins, without needless swings.
  const double horizon = good ? 1400 : 500, margin = good ? 50 : 0, reach = good ? 0.5 : 0.8;
  double best = lane_, bestCost = INFINITY;
  // Lanes are measured down from the screen's top: with uh 1536 they run from 170 to 1250.
  for (double lane = 170; lane <= uh - 260; lane += 40) {
    double y = top + lane, cost = 0;
    for (const Thing& t : things) {
      double dx = t.x - self.x;
      if (dx < -220 || dx > horizon) continue;
      if (t.kind == Thing::kWall) {
        // A wall has to be passed above, by at least 140 units, at whatever time it is reached.
        if (y > t.y - 140) cost += 5000;
        continue;
      }
      double closing = std::max(200.0, ahead - t.vx);
      double when = std::max(0.0, dx) / closing;
      // The plane is taken to cover the way to the lane evenly within reach seconds: for a good
      // pilot, a thing 0.25 s away is met halfway there.
      double at = self.y + (y - self.y) * std::min(1.0, when / reach);
      double gap = std::abs(at - (t.y + t.vy * when)) - kPlaneRadius - t.radius - margin;
      // A negative gap is an overlap in height. The 50 makes even a slight one expensive, and
      // nearer ones weigh more: gap -10 at 1 s costs 1000 * 60 / 2 = 30000.
      if (t.kind == Thing::kObstacle && gap < 0) cost += 1000 * (50 - gap) / (1 + when);
      if (t.kind == Thing::kCoin && good && gap < 0) cost -= 40 / (1 + when);
    }
    // Staying near the last lane keeps the plane from swinging between equals: a change of 80
    // costs 24, which a near coin, worth up to 40, can outweigh. The first look has no last lane
    // and pays nothing for this.
    cost += (lane_ < 0 ? 0 : 0.3 * std::abs(lane - lane_)) + 0.05 * std::abs(lane - uh / 2);
    if (cost < bestCost) bestCost = cost, best = lane;
  }
  lane_ = best;

  // Steer there: the nose toward the height, with the plane's turn in mind.
  double toGo = top + lane_ - self.y;
  double wanted = std::clamp(std::atan2(toGo, 400.0), -0.9, 0.9);
  double lag = good ? 0.15 : 0;
  // Positive angles point down and holding lifts the nose, so hold while it is, or is turning,
  // below the wanted angle: heading 0.2, wanted -0.1 and turn -1 give 0.3 - 0.15 > 0 for a good
  // pilot.
  bool hold = wrapAngle(heading - wanted) + turn_ * lag > 0;
  // The screen's edges overrule the steering; near the bottom the button is held unless the nose
  // is already steeply up.
  if (self.y > top + uh - 60 && heading > -1.2) hold = true;
  if (self.y < top + 40) hold = false;
  return hold;
}

void AirplanePilot::look() {
  engine::Input& input = engine::Input::of(state_);
  double now = engine::Engine::of(state_).time();
  std::optional<bool> hold = decide();
  if (!hold) {
    // Decisions still waiting belong to a flight that is over and must not act on the next one.
    late_.clear();
    if (input.buttonHeld()) input.releaseButton();
    return;
  }
  if (policy_ == engine::AutoplayPolicy::kCareless) {
    // It acts on what it saw a moment ago: a fixed reaction time and a little more each time.
    double delay = 120 + static_cast<double>(state_.random()() % 120);
    late_.emplace_back(now + delay, *hold);
    std::optional<bool> due;
    // Delays run from 120 to 239 ms, so due times may be out of order; a decision waits for those
    // before it, and the last one due wins. With none due the button stays as it is.
    while (!late_.empty() && late_.front().first <= now) {
      due = late_.front().second;
      late_.pop_front();
    }
    if (!due) return;
    hold = due;
  }
  if (*hold != input.buttonHeld()) {
    if (*hold)
      input.pressButton();
    else
      input.releaseButton();
  }
}

}  // namespace mivella::game
