// The module "script/scenes/AirplaneGame": the flight game's dialog. The flight itself is
// AirplaneFlight; the dialog holds one per opening, hands it the frames and the button, shows
// its state on its own fields and on the plane's node, and at a flight's end enters the
// distance into the saved list of best flights.
#include <map>
#include <memory>

#include "engine/host/Host.h"
#include "engine/loop/Engine.h"
#include "engine/scenes/Scenes.h"
#include "game/scenes/AirplaneFlight.h"
#include "game/scenes/PlaneScores.h"
#include "game/scenes/SceneModule.h"
#include "script/Binding.h"
#include "script/NativeModule.h"
#include "script/TextForms.h"

MIVELLA_ENGINE_CLASS("AirplaneGame", "MivDialog");

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDefaultWorldWidth = 7048;  // the map's scrolling content

struct Flights final : script::Attachment {
  std::map<std::uint32_t, std::unique_ptr<AirplaneFlight>> byDialog;
};
const char kFlightsKey = 0;

Flights& flights(State& s) {
  if (auto* a = s.attachment(&kFlightsKey)) return static_cast<Flights&>(*a);
  return static_cast<Flights&>(s.attach(&kFlightsKey, std::make_unique<Flights>()));
}

AirplaneFlight* flightOf(State& s, const Value& self) {
  auto& all = flights(s).byDialog;
  auto it = all.find(engine::Engine::of(s).indexOf(self));
  return it == all.end() ? nullptr : it->second.get();
}

Value child(const Value& parent, State& s, const char* cls, const char* name, const char* image) {
  Value d = s.newTable();
  d.set("class", cls);
  d.set("name", name);
  if (image) d.set("image", image);
  d.set("anchor", "center");
  auto made = parent.callMethod("newChild", {d});
  return made ? *made : Value();
}

void setOptional(const Value& v, const char* key, const std::optional<double>& x) {
  if (x)
    v.set(key, *x);
  else
    v.set(key, false);
}

// The flight's state, where scripts and the record see it.
void show(const Value& self, const AirplaneFlight& f) {
  self.set("isPlaying", f.isPlaying);
  self.set("isInStartAnimation", f.isInStartAnimation);
  self.set("isGameOver", f.isGameOver);
  self.set("isInGameOverAnimation", f.isInGameOverAnimation);
  self.set("mouseDown", f.mouseDown);
  self.set("lives", f.lives);
  self.set("coinScore", f.coinScore);
  self.set("metersFlown", f.metersFlown);
  self.set("laps", f.laps);
  self.set("nextEnemyX", f.nextEnemyX);
  self.set("nextCoinX", f.nextCoinX);
  setOptional(self, "invunrable", f.invunrable);
  Value game = self.get("game");
  if (game.isTable()) {
    game.set("x", f.gameX);
    game.set("y", f.gameY);
  }
  Value ap = self.get("ap");
  if (ap.isTable()) {
    ap.set("speed", f.speed);
    ap.set("rotSpeed", f.rotSpeed);
    ap.set("r", f.r);
    ap.set("x", f.x);
    ap.set("y", f.y);
    ap.set("rotation", f.r * 360 / (2 * kPi));
    // The body image follows the heading: nose up in the upper half.
    int tag = f.r > kPi ? 1 : 0;
    if (ap.get<double>("tag", -1) != tag) {
      ap.set("tag", tag);
      ap.set("image", tag ? "plane_up:plane" : "plane_down:plane");
    }
  }
}

// The flight's distance into the saved list; where it stands there, if it made it.
void enterScore(State& s, const Value& self, const AirplaneFlight& f) {
  PlaneScores list = readPlaneScores(s);
  auto place = addPlaneScore(list, {f.metersFlown, "", f.coinScore});
  writePlaneScores(s, list);
  self.set("planeScoresCount", static_cast<double>(list.size()));
  if (place)
    self.set("scorePlace", static_cast<double>(*place + 1));
  else
    self.set("scorePlace", false);
  engine::Engine::of(s).record("planeScore", engine::Engine::of(s).indexOf(self),
                               script::plainNumber(f.metersFlown));
}

int restartGame(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  AirplaneFlight* f = flightOf(s, self);
  if (!f) return 0;
  f->restart(c.value(2).toBool());
  self.set("scoreEntered", false);
  show(self, *f);
  return 0;
}

int onShow(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  double uw = unitWidth(s), uh = unitHeight(s);
  self.set("uw", uw);
  self.set("uh", uh);
  self.set("startLives", AirplaneFlight::kStartLives);
  self.set("maxLives", AirplaneFlight::kMaxLives);
  self.set("maxCoins", AirplaneFlight::kMaxCoins);
  self.set("lifeSpriteScale", 0.4);
  self.set("worldTopY", AirplaneFlight::kWorldTopY);
  self.set("maxPlaneScores", kMaxPlaneScores);
  self.set("maxPlaneScoreName", kMaxPlaneScoreName);
  Value world = self.get("world");
  if (!world.isTable() && self.get("ap").isTable()) world = self.get("ap").get("world");
  double worldWidth = world.isTable() ? world.get<double>("width", kDefaultWorldWidth) : kDefaultWorldWidth;
  double worldScale = world.isTable() ? world.get<double>("scaleX", 1) : 1;
  if (!(worldScale > 0)) worldScale = 1;
  flights(s).byDialog[engine::Engine::of(s).indexOf(self)] =
      std::make_unique<AirplaneFlight>(s.random(), uw, uh, worldWidth, worldScale);
  Value game = child(self, s, "Sprite", "game", nullptr);
  game.callMethod("sendToBack");
  self.set("game", game);
  Value ap = self.get("ap");
  if (ap.isTable()) {
    game.callMethod("addChild", {ap});
  } else {
    ap = child(game, s, "Sprite", "ap", "plane_up:plane");
    self.set("ap", ap);
  }
  ap.set("radius", AirplaneFlight::kPlaneRadius);
  AirplaneFlight& f = *flightOf(s, self);
  f.restart(true);
  self.set("scoreEntered", false);
  show(self, f);
  return 0;
}

int layout(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  double uw = unitWidth(s), uh = unitHeight(s);
  self.set("uw", uw);
  self.set("uh", uh);
  if (AirplaneFlight* f = flightOf(s, self)) f->resize(uw, uh);
  return 0;
}

int onTick(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  AirplaneFlight* f = flightOf(s, self);
  if (!f) return 0;
  f->tick(c.number(2, 0));
  show(self, *f);
  if (f->ended && !self.get("scoreEntered").toBool()) {
    self.set("scoreEntered", true);
    self.set("flightEnd", *f->ended == FlightEnd::kCrash ? "crash" : "parachute");
    enterScore(s, self, *f);
  }
  return 0;
}

int onMouseLeftDown(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (AirplaneFlight* f = flightOf(s, self)) {
    f->press();
    show(self, *f);
  }
  return 0;
}

int onMouseLeftUp(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (AirplaneFlight* f = flightOf(s, self)) {
    f->release();
    show(self, *f);
  }
  return 0;
}

const script::Method kMethods[] = {{"onShow", onShow},
                                   {"layout", layout},
                                   {"onTick", onTick},
                                   {"onMouseLeftDown", onMouseLeftDown},
                                   {"onMouseLeftUp", onMouseLeftUp},
                                   {"restartGame", restartGame}};

void install(State& s) {
  runDescriptors(s, "AirplaneGame");
  s.getClass("AirplaneGame").methods(kMethods);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/scenes/AirplaneGame", mivella::game::install);
