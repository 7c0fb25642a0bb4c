// The module "script/scenes/AirplaneGame": the flight game's dialog. The flight itself is
// AirplaneFlight; the dialog holds one per opening, hands it the frames and the button, shows
// its state on its own fields and on the plane's node, and at a flight's end enters the
// distance into the saved list of best flights.
#include <cmath>
#include <map>
#include <memory>

#include "engine/host/Host.h"
#include "engine/loop/Engine.h"
#include "engine/scenes/Scenes.h"
#include "engine/text/Text.h"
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
constexpr const char* kEngineSound = "plane_engine:sound";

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

Value label(const Value& parent, State& s, const char* name, const char* anchor, double textScale) {
  Value d = s.newTable();
  d.set("class", "Label");
  d.set("name", name);
  d.set("setup", "outline");
  d.set("anchor", anchor);
  d.set("textScale", textScale);
  auto made = parent.callMethod("newChild", {d});
  return made ? *made : Value();
}

// The distance and coin texts. Metres show whole: a fraction beside digit groups reads
// ambiguously in the languages that use one sign for both.
void updateLabel(State& s, const Value& self, const AirplaneFlight& f) {
  engine::NumberSymbols symbols = engine::numberSymbols(s);
  Value distance = self.get("distanceLabel"), coins = self.get("coinsLabel");
  if (distance.isTable()) {
    engine::FormatArg meters[] = {engine::toNumberString(std::floor(f.metersFlown), symbols)};
    distance.set("text", engine::formatText(s, "PLANE_METERS", meters));
  }
  if (coins.isTable()) {
    engine::FormatArg counts[] = {engine::toNumberString(f.coinScore, symbols),
                                  engine::toNumberString(AirplaneFlight::kMaxCoins, symbols)};
    coins.set("text", engine::formatText(s, "PLANE_COINS", counts));
  }
}

// Every sound of the game plays on the plane's sound node.
void playSounds(const Value& self, AirplaneFlight& f) {
  Value engine = self.get("ap").isTable() ? self.get("ap").get("engine") : Value();
  if (engine.isTable()) {
    for (const char* id : f.sounds) engine.callMethod("playSample", {id});
    if (f.engineOn != self.get("engineLooping").toBool()) {
      if (f.engineOn)
        engine.callMethod("loopSample", {kEngineSound});
      else
        engine.callMethod("stopLoopSample");
    }
  }
  self.set("engineLooping", f.engineOn);
  f.sounds.clear();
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
  Value ap = self.get("ap");
  if (ap.isTable() && ap.get("engine").isTable())
    ap.get("engine").callMethod("playSample", {"plane_crash:sound"});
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
  updateLabel(s, self, *f);
  playSounds(self, *f);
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
  if (!ap.get("engine").isTable()) ap.set("engine", child(ap, s, "SpriteExt", "engine", nullptr));
  // The HUD, above the game layer.
  Value back = child(self, s, "Button", "backButton", "button_close:plane");
  back.set("anchor", "topLeft");
  self.set("backButton", back);
  Value next = child(self, s, "Button", "continueButton", "button_continue:default");
  next.set("anchor", "bottomRight");
  next.set("visible", false);
  self.set("continueButton", next);
  Value caption = label(self, s, "distanceTextLabel", "left", 90);
  caption.set("textId", "PLANE_DISTANCE");
  self.set("distanceTextLabel", caption);
  self.set("distanceLabel", label(self, s, "distanceLabel", "right", 90));
  self.set("coinsLabel", label(self, s, "coinsLabel", "right", 60));
  AirplaneFlight& f = *flightOf(s, self);
  f.restart(true);
  self.set("scoreEntered", false);
  show(self, f);
  updateLabel(s, self, f);
  playSounds(self, f);
  return 0;
}

int layout(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  double uw = unitWidth(s), uh = unitHeight(s);
  self.set("uw", uw);
  self.set("uh", uh);
  if (AirplaneFlight* f = flightOf(s, self)) f->resize(uw, uh);
  if (Value back = self.get("backButton"); back.isTable()) back.set("x", 10), back.set("y", 10);
  if (Value next = self.get("continueButton"); next.isTable()) next.set("x", uw - 10), next.set("y", uh - 10);
  return 0;
}

int onTick(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  AirplaneFlight* f = flightOf(s, self);
  if (!f) return 0;
  f->tick(c.number(2, 0));
  show(self, *f);
  updateLabel(s, self, *f);
  playSounds(self, *f);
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
    playSounds(self, *f);
  }
  return 0;
}

int onMouseLeftUp(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (AirplaneFlight* f = flightOf(s, self)) {
    f->release();
    show(self, *f);
    playSounds(self, *f);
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
