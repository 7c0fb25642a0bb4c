// The engine's half of the fail scene: a game of placing coloured balls on a turning wheel.
// Nothing in the campaign opens it; shown, it plays.
//
// How its settings play:
// - A Base and Inc pair gives Base + Inc x L at level L, counted from startLevel; only the
//   to-do queue's todoPosY steps per ball instead (ball i of the queue at Base + Inc x i).
// - The wheel turns by rotateSpeed radians per millisecond, with numBallsAlreadyPlaced balls
//   spread evenly on pins pinHeight long, their colours taken from `colors` in turn. A click
//   ("field") shoots the queue's first ball onto the wheel straight below the hub.
// - Two balls whose centres lie closer than dotScale - leeway collide: the game is over, the
//   record says so and a click starts the level again from a score of 0. With doMatching, numBallsForMatch or
//   more balls of one colour next to each other around the wheel go, one point each.
// - Every ball placed is a point; the level is done once the queue is empty, and the next
//   level begins.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scenes/SceneClasses.h"
#include "engine/scenes/Scenes.h"
#include "script/Binding.h"
#include "script/TextForms.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

constexpr double kPi = 3.14159265358979323846;
constexpr double kShotAngle = kPi / 2;  // straight below the hub (y grows downwards)

double setting(const Value& self, const std::string& key, double level) {
  return self.get<double>(key + "Base", 0) + self.get<double>(key + "Inc", 0) * level;
}

double wrapped(double a) {
  a = std::fmod(a, 2 * kPi);
  return a < 0 ? a + 2 * kPi : a;
}

std::vector<double> colours(const Value& self) {
  std::vector<double> out;
  Value list = self.get("colors");
  for (std::size_t i = 1; list.isTable() && i <= list.length(); ++i)
    if (list.get(double(i)).isNumber()) out.push_back(list.get(double(i)).toNumber());
  if (out.empty()) out.push_back(0xffffff);
  return out;
}

void note(script::State& s, const Value& self, const std::string& what) {
  Engine::of(s).record("failGame", Engine::of(s).indexOf(self), what);
}

void showScore(const Value& self) {
  Value label = self.callMethod("getChild", {"score"}).value();
  if (label.isTable()) label.set("text", script::plainNumber(self.get<double>("gameScore", 0)));
}

// The balls on the wheel: {angle on the wheel, colour}, kept in the scene's fields.
struct Ball {
  double angle, colour;
};

std::vector<Ball> wheel(const Value& self) {
  std::vector<Ball> out;
  Value list = self.get("wheelBalls");
  for (std::size_t i = 1; list.isTable() && i <= list.length(); ++i) {
    Value b = list.get(double(i));
    out.push_back({b.get<double>("angle", 0), b.get<double>("color", 0)});
  }
  return out;
}

void setWheel(script::State& s, const Value& self, std::vector<Ball> balls) {
  std::sort(balls.begin(), balls.end(), [](const Ball& a, const Ball& b) { return a.angle < b.angle; });
  Value list = s.newTable();
  for (std::size_t i = 0; i < balls.size(); ++i) {
    Value b = s.newTable();
    b.set("angle", balls[i].angle);
    b.set("color", balls[i].colour);
    list.set(double(i + 1), b);
  }
  self.set("wheelBalls", list);
}

void startLevel(script::State& s, const Value& self, double level) {
  self.set("gameLevel", level);
  self.set("gameOver", false);
  self.set("rotation", 0);
  std::vector<double> palette = colours(self);
  int placed = std::max(0, int(std::floor(setting(self, "numBallsAlreadyPlaced", level))));
  std::vector<Ball> balls;
  for (int i = 0; i < placed; ++i)
    balls.push_back({2 * kPi * i / placed, palette[std::size_t(i) % palette.size()]});
  setWheel(s, self, balls);
  int toPlace = std::max(0, int(std::floor(setting(self, "ballsToPlace", level))));
  Value queue = s.newTable();
  for (int i = 1; i <= toPlace; ++i)
    queue.set(double(i), palette[std::size_t(s.randomUpTo(double(palette.size())) - 1) % palette.size()]);
  self.set("queue", queue);
  note(s, self,
       "level " + script::plainNumber(level) + ": " + std::to_string(placed) + " on the wheel, " +
           std::to_string(toPlace) + " to place");
}

// Takes out every run of numBallsForMatch or more of one colour around the wheel.
int match(script::State& s, const Value& self) {
  std::vector<Ball> balls = wheel(self);
  std::size_t need = std::size_t(std::max(2.0, self.get<double>("numBallsForMatch", 3)));
  std::size_t n = balls.size();
  if (n < need) return 0;
  std::vector<bool> gone(n, false);
  bool allOne =
      std::all_of(balls.begin(), balls.end(), [&](const Ball& b) { return b.colour == balls[0].colour; });
  if (allOne) gone.assign(n, true);
  // Runs may wrap past the last ball to the first: start each walk after a change of colour.
  for (std::size_t start = 0; start < n && !allOne; ++start) {
    if (balls[start].colour == balls[(start + n - 1) % n].colour) continue;
    std::size_t len = 1;
    while (len < n && balls[(start + len) % n].colour == balls[start].colour) ++len;
    if (len >= need)
      for (std::size_t k = 0; k < len; ++k) gone[(start + k) % n] = true;
  }
  std::vector<Ball> kept;
  for (std::size_t i = 0; i < n; ++i)
    if (!gone[i]) kept.push_back(balls[i]);
  int removed = int(n - kept.size());
  if (removed) setWheel(s, self, kept);
  return removed;
}

void place(script::State& s, const Value& self) {
  if (self.get("gameOver").toBool()) {
    self.set("gameScore", 0);
    showScore(self);
    startLevel(s, self, self.get<double>("gameLevel", 0));
    return;
  }
  Value queue = self.get("queue");
  if (!queue.isTable() || queue.length() == 0) return;
  double colour = queue.get(1.0).toNumber();
  s.global("table").get("remove").call({queue, 1});
  double level = self.get<double>("gameLevel", 0);
  double angle = wrapped(kShotAngle - self.get<double>("rotation", 0));
  double radius = setting(self, "pinHeight", level);
  double room = setting(self, "dotScale", level) - self.get<double>("leeway", 0);
  std::vector<Ball> balls = wheel(self);
  for (const Ball& b : balls) {
    double apart = 2 * radius * std::sin(std::fabs(angle - b.angle) / 2);
    if (apart < room) {
      self.set("gameOver", true);
      note(s, self,
           "collision at " + script::plainNumber(std::round(angle * 1000) / 1000) + " rad: game over");
      return;
    }
  }
  balls.push_back({angle, colour});
  setWheel(s, self, balls);
  double score = self.get<double>("gameScore", 0) + 1;
  int removed = self.get("doMatching").toBool() ? match(s, self) : 0;
  self.set("gameScore", score + removed);
  showScore(self);
  note(s, self,
       "placed at " + script::plainNumber(std::round(angle * 1000) / 1000) + " rad" +
           (removed ? ", " + std::to_string(removed) + " matched" : ""));
  if (queue.length() == 0) {
    note(s, self, "level " + script::plainNumber(level) + " done");
    startLevel(s, self, level + 1);
  }
}

// A click on the field shoots the next ball; the scene is the field's parent.
int fieldClick(Call& c) {
  Value scene = c.value(1).isTable() ? c.value(1).get("parent") : Value();
  if (scene.isTable()) place(c.state(), scene);
  return 0;
}

int onSceneBuilt(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  std::uint32_t node = Engine::of(s).indexOf(self);
  Value field = s.newTable();
  field.set("class", "Button");
  field.set("name", "field");
  Value built = Scenes::of(s).build(field, node, "scenes.fail field", "Button");
  if (built.isTable()) built.set("onClick", s.function(fieldClick));
  Value score = s.newTable();
  score.set("class", "Label");
  score.set("name", "score");
  score.set("setup", "outline");
  score.set("textScale", self.get<double>("scoreLabelTextScale", 80));
  score.set("text", "0");
  Scenes::of(s).build(score, node, "scenes.fail score", "Label");
  self.set("gameScore", 0);
  startLevel(s, self, self.get<double>("startLevel", 1));
  return 0;
}

int onTick(Call& c) {
  Value self = c.value(1);
  double ms = c.number(2, 0);
  if (self.get("gameOver").toBool() || !(ms > 0)) return 0;
  double level = self.get<double>("gameLevel", 0);
  self.set("rotation", wrapped(self.get<double>("rotation", 0) + setting(self, "rotateSpeed", level) * ms));
  return 0;
}

int placeBall(Call& c) {
  place(c.state(), c.value(1));
  return 0;
}

const script::Method kMethods[] = {
    {"onSceneBuilt", onSceneBuilt}, {"onTick", onTick}, {"placeBall", placeBall}};

}  // namespace

void installFailScene(script::State& s) { s.getClass("FailScene").methods(kMethods); }

}  // namespace mivella::engine
