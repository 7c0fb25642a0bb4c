// The module "script/scenes/AirplaneGame": the flight game's dialog. The flight itself is
// AirplaneFlight; the dialog holds one per opening, hands it the frames and the button, shows
// its state on its own fields and on the plane's node, and at a flight's end enters the
// distance into the saved list of best flights.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/host/Host.h"
#include "engine/loop/Engine.h"
#include "engine/scenes/Scenes.h"
#include "engine/text/Fonts.h"
#include "engine/text/Text.h"
#include "game/scenes/AirplaneFlight.h"
#include "game/scenes/AirplaneMap.h"
#include "game/scenes/AirplaneSteps.h"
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

// What one opening of the dialog keeps beside its script object.
struct Game {
  std::unique_ptr<AirplaneFlight> flight;
  PlaneScores list;                       // from a flight's end to the next Continue or Close
  std::optional<std::size_t> place;       // this flight's entry in it
  double scoreAge = -1;                   // ms since the flight's end, while the score screen runs
  double restartIn = -1;                  // ms until Continue's restart
  double closeIn = -1;                    // ms until Close's fade ends
  std::map<unsigned long, Value> things;  // the nodes of the obstacles and coins, by id
  bool hudShown = false;                  // the HUD faded in for this flight
  double flyOffIn = -1;                   // ms until the map's plane has flown off into the game
  double worldX = 0, worldY = 0;          // where the map stood when the game opened
  bool screenStarted = false, burstStarted = false;
  int lapShown = 0;     // the lap the lap label shows (0: none yet)
  int livesShown = -1;  // the lives the icons show (-1: set them at once)
  bool wasInvulnerable = false, endShown = false;
  double smokeIn = -1;  // ms until the falling plane's next puff of smoke
};

// The list follows the flight's end after the screen's start, the coin burst's wait and the
// burst itself, which grows with the distance.
double listDelay(double meters) { return 300 + 2000 + 800 + 10 * std::min(meters / 100, 200.0); }

struct Flights final : script::Attachment {
  std::map<std::uint32_t, Game> byDialog;
};
const char kFlightsKey = 0;

Flights& flights(State& s) {
  if (auto* a = s.attachment(&kFlightsKey)) return static_cast<Flights&>(*a);
  return static_cast<Flights&>(s.attach(&kFlightsKey, std::make_unique<Flights>()));
}

Game* gameOf(State& s, const Value& self) {
  auto& all = flights(s).byDialog;
  auto it = all.find(engine::Engine::of(s).indexOf(self));
  return it == all.end() || !it->second.flight ? nullptr : &it->second;
}

AirplaneFlight* flightOf(State& s, const Value& self) {
  Game* g = gameOf(s, self);
  return g ? g->flight.get() : nullptr;
}

Value child(const Value& parent, State& s, const char* cls, const char* name, const char* image) {
  Value d = s.newTable();
  d.set("class", cls);
  d.set("name", name);
  if (image) d.set("image", image);
  d.set("anchor", "center");
  return parent.callMethod("newChild", {d}).value();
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
  return parent.callMethod("newChild", {d}).value();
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
// The engine hums softly through a start and at full volume from a press.
void playSounds(const Value& self, AirplaneFlight& f) {
  Value engine = self.get("ap").isTable() ? self.get("ap").get("engine") : Value();
  double volume = !f.engineOn ? 0 : f.isInStartAnimation ? 0.5 : 1;
  if (engine.isTable()) {
    for (const char* id : f.sounds) engine.callMethod("playSample", {id});
    if (volume != self.get<double>("engineVolume", 0)) {
      if (volume > 0)
        engine.callMethod("loopSample", {self.get<std::string>("engineSound", kEngineSound), volume});
      else
        engine.callMethod("stopLoopSample");
    }
  }
  self.set("engineVolume", volume);
  f.sounds.clear();
}

// The propeller turns while the button is held and stands still otherwise, in the picture that
// fits the plane's body.
void propeller(const Value& ap, bool turning) {
  Value prop = ap.get("prop");
  if (!prop.isTable()) return;
  bool up = ap.get<double>("tag", 1) == 1;
  prop.set("image", std::string(turning ? "plane_prop2" : "plane_prop1") + (up ? "_up" : "") + ":plane");
  prop.set("frameTime", turning ? 30 : 0);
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
  self.set("livesLost", f.livesLost);
  self.set("coinsCollected", f.coinsCollected);
  self.set("nextEnemyX", f.nextEnemyX);
  self.set("nextCoinX", f.nextCoinX);
  setOptional(self, "invunrable", f.invunrable);
  Value game = self.get("game");
  if (game.isTable()) {
    game.set("x", f.gameX);
    game.set("y", f.gameY);
  }
  Value world = self.get("world");
  if (world.isTable() && self.get("placesWorld").toBool()) {
    world.set("x", f.worldX);
    world.set("y", f.worldY);
  }
  Value ap = self.get("ap");
  if (ap.isTable() && !self.get("diving").toBool()) {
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
      propeller(ap, f.mouseDown);
    }
  }
}

// The flight's distance into the saved list; where it stands there, if it made it.
void enterScore(State& s, const Value& self, Game& g) {
  const AirplaneFlight& f = *g.flight;
  Value ap = self.get("ap");
  if (ap.isTable() && ap.get("engine").isTable())
    ap.get("engine").callMethod("playSample", {"plane_crash:sound"});
  g.list = readPlaneScores(s);
  g.place = addPlaneScore(g.list, {f.metersFlown, "", f.coinScore});
  writePlaneScores(s, g.list);
  g.scoreAge = 0;
  self.set("planeScoresCount", static_cast<double>(g.list.size()));
  if (g.place)
    self.set("scorePlace", static_cast<double>(*g.place + 1));
  else
    self.set("scorePlace", false);
  engine::Engine::of(s).record("planeScore", engine::Engine::of(s).indexOf(self),
                               script::plainNumber(f.metersFlown));
}

const char* imageOf(FlyingThing::Kind kind) {
  switch (kind) {
    case FlyingThing::Kind::kBlimp:
      return "blimp:plane";
    case FlyingThing::Kind::kChute:
      return "mouse_chute:plane";
    case FlyingThing::Kind::kCoin:
      return "coin:plane";
    case FlyingThing::Kind::kBluey:
      return "bluey:plane";
  }
  return "";
}

// A thing hit or collected goes with a show of its own: an obstacle spins away shrinking, the
// lap-end obstacle tips over, a coin flies up blinking.
void part(State& s, const Value& node) {
  std::string name = node.get<std::string>("name", "");
  node.set("hit", true);
  if (name == "coin:plane") {
    double x = node.get<double>("x", 0), y = node.get<double>("y", 0);
    double aside = s.randomBetween(-80, 80);
    animate(s, node,
            {step(s, {{"x", x + aside}, {"y", y - 200}, {"duration", 300}, {"style", "easeOut"}}),
             step(s, {{"y", y - 1000}, {"duration", 800}})});
    Value blink = s.newTable();
    blink.set("startAlpha", 1), blink.set("endAlpha", 0), blink.set("fadeIn", 50), blink.set("fadeOut", 50);
    blink.set("loops", 3);
    animate(s, node, {step(s, {{"delay", 300}}), step(s, {{"blink", blink}}), step(s, {{"remove", true}})});
  } else if (name == "bluey:plane") {
    animate(
        s, node,
        {step(s, {{"rotation", 8}, {"duration", 200}, {"style", "easeOut"}}),
         step(s, {{"rotation", -3}, {"duration", 350}, {"style", "easeInOut"}}),
         step(s, {{"rotation", 90}, {"duration", 2200}, {"style", "easeIn"}}), step(s, {{"remove", true}})});
  } else {
    animate(s, node, {step(s, {{"rotation", -1080}, {"scale", 0.2}, {"duration", 800}})});
    animate(
        s, node,
        {step(s, {{"delay", 500}}), step(s, {{"alpha", 0}, {"duration", 300}}), step(s, {{"remove", true}})});
  }
}

// The obstacles and coins as nodes of the game layer: one made for each thing placed, moved
// with it, and removed once the flight let it go.
void showThings(State& s, const Value& self, Game& g) {
  const AirplaneFlight& f = *g.flight;
  Value game = self.get("game");
  std::map<unsigned long, Value> live;
  auto place = [&](const FlyingThing& t) {
    auto it = g.things.find(t.id);
    Value node;
    if (it != g.things.end()) {
      node = it->second;
      g.things.erase(it);
    } else if (game.isTable()) {
      node = child(game, s, "Sprite", imageOf(t.kind), imageOf(t.kind));
      if (t.kind == FlyingThing::Kind::kCoin) node.set("scale", 0.5);
      if (t.kind == FlyingThing::Kind::kBluey) node.set("anchor", "top");
      if (t.kind == FlyingThing::Kind::kChute) {  // it rocks under its parachute as it falls
        Value rock = s.newTable();
        rock.set("startRot", 0.3), rock.set("startRotMax", -0.3), rock.set("loops", -1);
        animate(s, node, {step(s, {{"wobble", rock}, {"duration", 800}, {"style", "easeInOut"}})});
      }
    }
    if (!node.isTable()) return;
    node.set("x", t.x);
    node.set("y", t.y);
    live.emplace(t.id, node);
  };
  for (const FlyingThing& t : f.enemies) place(t);
  for (const FlyingThing& t : f.coins) place(t);
  if (f.bluey) place(*f.bluey);
  for (auto& [id, node] : g.things) {
    if (std::find(f.struck.begin(), f.struck.end(), id) != f.struck.end())
      part(s, node);
    else
      node.callMethod("remove");
  }
  g.flight->struck.clear();
  g.things = std::move(live);
}

// The trail's puffs and the dust, as the particle effects the screen would show in the game layer.
void showPuffs(State& s, const Value& self, AirplaneFlight& f) {
  engine::Engine& e = engine::Engine::of(s);
  std::uint32_t layer = e.indexOf(self.get("game"));
  if (layer != engine::kNoNode)
    for (const Puff& p : f.puffs) e.recordParticle(layer, "effects:particles", "click_fix", p.x, p.y);
  f.puffs.clear();
}

// The life icons left of the lap label: as many shown as lives are left.
void showLives(State& s, const Value& self, Game& g) {
  const AirplaneFlight& f = *g.flight;
  Value icons = self.get("lifeSprites");
  auto icon = [&](int n) { return icons.isTable() ? icons.get(n) : Value(); };
  if (g.livesShown < 0) {
    for (int n = 1; n <= AirplaneFlight::kMaxLives; ++n)
      if (Value i = icon(n); i.isTable()) i.set("visible", n <= f.lives);
  }
  // A life lost flips its icon away; one bought with coins pops in.
  for (int n = g.livesShown; g.livesShown >= 0 && n > f.lives && n >= 1; --n) {
    Value i = icon(n);
    if (!i.isTable()) continue;
    i.callMethod("cancelAnimations");
    animate(
        s, i,
        {step(s, {{"scaleX", -0.4}, {"duration", 100}, {"style", "easeInOut"}}),
         step(s, {{"scaleX", 0.4}, {"duration", 120}, {"style", "easeInOut"}}),
         step(s, {{"scaleX", -0.4}, {"duration", 180}, {"style", "easeInOut"}}),
         step(s, {{"scaleX", 0.4}, {"duration", 260}, {"style", "easeInOut"}}),
         step(s, {{"scaleX", -0.4}, {"duration", 380}, {"style", "easeInOut"}}),
         step(s, {{"scaleX", 0}, {"duration", 900}, {"style", "easeInOut"}}), step(s, {{"visible", false}})});
  }
  for (int n = g.livesShown + 1; g.livesShown >= 0 && n <= f.lives && n <= AirplaneFlight::kMaxLives; ++n) {
    Value i = icon(n);
    if (!i.isTable()) continue;
    i.callMethod("cancelAnimations");
    i.set("scale", 0), i.set("alpha", 1), i.set("visible", true);
    animate(s, i,
            {step(s, {{"scale", 1.2}, {"duration", 200}, {"style", "easeOut"}}),
             step(s, {{"scale", 0.4}, {"duration", 200}, {"style", "easeIn"}})});
  }
  g.livesShown = f.lives;
}

// --- what the screen adds to the flight: the logo, the prompt, the lap label, the score screen

// A label's text as its font measures it (nothing without a font).
engine::TextSize labelSize(State& s, const Value& l) {
  Value font = l.get("font");
  const engine::Font* f = font.isString() ? engine::Fonts::of(s).font(font.toString()) : nullptr;
  if (!f) return {};
  return engine::Fonts::measure(*f, l.get<std::string>("text", ""), l.get<double>("textScale", 0), 0);
}

void fadeOutAndRemove(State& s, const Value& node, double ms) {
  if (!node.isTable()) return;
  node.callMethod("cancelAnimations");
  animate(s, node, {step(s, {{"alpha", 0}, {"duration", ms}}), step(s, {{"remove", true}})});
}

// The logo drops in large, holds, and flies off the top.
void showLogo(State& s, const Value& self) {
  double uw = self.get<double>("uw", 0), uh = self.get<double>("uh", 0);
  Value logo = child(self, s, "Sprite", "logo", "logo:plane");
  logo.set("x", uw / 2), logo.set("y", uh / 2), logo.set("alpha", 0), logo.set("scale", 4);
  animate(s, logo,
          {step(s, {{"alpha", 1}, {"scale", 1}, {"duration", 500}, {"style", "easeIn"}}),
           step(s, {{"delay", 1000}}),
           step(s, {{"scale", 0.5},
                    {"alpha", 0.7},
                    {"x", uw / 2 - 2},
                    {"y", -500},
                    {"duration", 500},
                    {"style", "easeIn"}}),
           step(s, {{"remove", true}})});
}

// "Click to fly", blinking after two seconds until the first press of the first flight.
void showClickToFly(State& s, const Value& self) {
  Value prompt = label(self, s, "clickToFlyLabel", "center", 90);
  prompt.set("text", engine::getText(s, "CLICK_TO_FLY"));
  prompt.set("x", self.get<double>("uw", 0) / 2), prompt.set("y", self.get<double>("uh", 0) / 2);
  prompt.set("alpha", 0);
  Value blink = s.newTable();
  blink.set("startAlpha", 1), blink.set("endAlpha", 0.3), blink.set("fadeIn", 300), blink.set("fadeOut", 300);
  animate(s, prompt, {step(s, {{"delay", 2000}}), step(s, {{"blink", blink}})});
  self.set("clickToFlyLabel", prompt);
}

void removeLapsLabel(State& s, const Value& self) {
  fadeOutAndRemove(s, self.get("lapsLabel"), 500);
  self.set("lapsLabel", false);
}

// The lap number comes large in the middle, blinks twice and settles in the top-right corner.
void showLapsLabel(State& s, const Value& self, int lap) {
  removeLapsLabel(s, self);
  double uw = self.get<double>("uw", 0), uh = self.get<double>("uh", 0);
  Value l = label(self, s, "lapsLabel", "center", 60);
  engine::FormatArg n[] = {engine::toNumberString(lap, engine::numberSymbols(s))};
  l.set("text", engine::formatText(s, "PLANE_LAP", n));
  l.set("x", uw / 2), l.set("y", uh / 2), l.set("alpha", 0), l.set("scale", 2);
  l.callMethod("relocateAnchor", {"right"});
  Value blink = s.newTable();
  blink.set("startAlpha", 1), blink.set("endAlpha", 0.3), blink.set("fadeIn", 200), blink.set("fadeOut", 200);
  blink.set("loops", 2);
  animate(s, l,
          {step(s, {{"alpha", 1}, {"duration", 200}}), step(s, {{"blink", blink}}),
           step(s, {{"scale", 1}, {"x", uw - 20}, {"y", 50}, {"duration", 1000}, {"style", "easeOut"}})});
  self.set("lapsLabel", l);
}

// The first press of a flight: the prompt goes and the lap label shows the first lap.
void flightStarted(State& s, const Value& self, Game& g) {
  fadeOutAndRemove(s, self.get("clickToFlyLabel"), 300);
  self.set("clickToFlyLabel", false);
  g.lapShown = 1;
  showLapsLabel(s, self, 1);
}

// Once the flight takes presses: the lives one after another, then the distance and coins.
void fadeInHud(State& s, const Value& self, const AirplaneFlight& f) {
  Value icons = self.get("lifeSprites");
  for (int n = 1; n <= f.lives && n <= AirplaneFlight::kMaxLives; ++n) {
    Value icon = icons.isTable() ? icons.get(n) : Value();
    animate(s, icon, {step(s, {{"delay", n * 200.0}}), step(s, {{"alpha", 1}, {"duration", 600}})});
  }
  for (const char* field : {"distanceLabel", "distanceTextLabel", "coinsLabel", "coinScoreSprite"})
    animate(s, self.get(field), {step(s, {{"alpha", 1}, {"duration", 1000}})});
}

// A restart hides the HUD until the flight takes presses.
void hideHud(const Value& self) {
  Value icons = self.get("lifeSprites");
  for (int n = 1; n <= AirplaneFlight::kMaxLives; ++n) {
    Value icon = icons.isTable() ? icons.get(n) : Value();
    if (!icon.isTable()) continue;
    icon.callMethod("cancelAnimations");
    icon.set("alpha", 0), icon.set("scaleX", 0.4);
  }
  for (const char* field : {"distanceLabel", "distanceTextLabel", "coinsLabel", "coinScoreSprite"}) {
    Value node = self.get(field);
    if (!node.isTable()) continue;
    node.callMethod("cancelAnimations");
    node.set("alpha", 0);
    if (std::string_view(field) != "coinScoreSprite") node.set("scale", 1);
  }
}

void updateLabelPositions(State& s, const Value& self);

// The score screen begins: the game darkens, the distance comes to the middle with a pulse.
void startGameOverScoreAnimation(State& s, const Value& self) {
  double uw = self.get<double>("uw", 0), uh = self.get<double>("uh", 0);
  self.set("distanceLabelsAtGameOverPositions", true);
  Value black = child(self, s, "Sprite", "blackBackground", nullptr);
  black.set("color", "black"), black.set("anchor", "topLeft");
  black.set("width", uw), black.set("height", uh), black.set("alpha", 0);
  animate(s, black, {step(s, {{"alpha", 0.75}, {"duration", 800}})});
  self.set("blackBackground", black);
  for (const char* field : {"backButton", "continueButton"})
    if (Value b = self.get(field); b.isTable()) self.callMethod("addChild", {b});
  Value value = self.get("distanceLabel"), caption = self.get("distanceTextLabel");
  double valueHeight = value.isTable() ? value.get<double>("textScale", 90) : 90;
  struct Move {
    Value node;
    double y, pulse;
  };
  for (const Move& m : {Move{value, uh / 2, 2}, Move{caption, uh / 2 - valueHeight, 1}}) {
    if (!m.node.isTable()) continue;
    m.node.set("anchor", "center");
    self.callMethod("addChild", {m.node});
    animate(s, m.node, {step(s, {{"x", uw / 2}, {"y", m.y}, {"duration", 500}, {"style", "easeInOut"}})});
    animate(s, m.node,
            {step(s, {{"scale", 0.5}, {"duration", 250}}),
             step(s, {{"scale", m.pulse}, {"duration", 250}, {"style", "easeInOut"}})});
  }
  for (const char* field : {"coinsLabel", "coinScoreSprite"})
    animate(s, self.get(field), {step(s, {{"alpha", 0}, {"duration", 300}})});
  removeLapsLabel(s, self);
  Value ap = self.get("ap");
  if (ap.isTable() && ap.get("engine").isTable())
    ap.get("engine").callMethod("playSample", {"sound_level_won:sound"});
}

// The distance bursts into coins, one per hundred metres up to 200, out to the screen's edges.
void createEnormousCoinExplosion(State& s, const Value& self, const AirplaneFlight& f) {
  double uw = self.get<double>("uw", 0), uh = self.get<double>("uh", 0);
  Value value = self.get("distanceLabel"), caption = self.get("distanceTextLabel");
  if (value.isTable()) value.set("alpha", 0), value.set("anchor", "right");
  if (caption.isTable()) caption.set("alpha", 0), caption.set("anchor", "left");
  self.set("distanceLabelsAtGameOverPositions", false);
  updateLabelPositions(s, self);
  double n = std::min(f.metersFlown / 100, 200.0);
  auto draw = [&s](double count) {
    return std::floor(static_cast<double>(s.random()() >> 11) * 0x1.0p-53 * count);
  };
  for (int k = 1; k <= n; ++k) {
    Value coin = child(self, s, "Sprite", "burstCoin", "coin:plane");
    coin.set("frame", 1 + draw(9)), coin.set("frameTime", 80), coin.set("scale", 0.2);
    coin.set("visible", false), coin.set("x", uw / 2), coin.set("y", uh / 2);
    double a = static_cast<double>(s.random()() >> 11) * 0x1.0p-53 * 2 * kPi;
    double delay = draw(n * 15 + 1);
    animate(s, coin,
            {step(s, {{"delay", delay}}), step(s, {{"visible", true}}),
             step(s, {{"x", uw * (std::sin(a) + 1) / 2},
                      {"y", uh * (std::cos(a) + 1) / 2},
                      {"scale", 1.3},
                      {"duration", 400},
                      {"style", "easeOut"}})});
    animate(s, coin,
            {step(s, {{"delay", delay + 200}}), step(s, {{"alpha", 0}, {"duration", 200}}),
             step(s, {{"remove", true}})});
  }
}

// The plane blinks while it cannot be hit; at the end it comes down under the parachute, or
// the crash takes the lives off the screen.
void showFlightsEnd(State& s, const Value& self, Game& g) {
  const AirplaneFlight& f = *g.flight;
  Value ap = self.get("ap");
  if (f.invunrable.has_value() && !g.wasInvulnerable && ap.isTable()) {
    Value blink = s.newTable();
    blink.set("startAlpha", 1), blink.set("endAlpha", 0), blink.set("fadeIn", 100), blink.set("fadeOut", 100);
    blink.set("loops", 10);
    animate(s, ap, {step(s, {{"blink", blink}}), step(s, {{"alpha", 1}})});
  }
  g.wasInvulnerable = f.invunrable.has_value();
  if (!f.isGameOver || g.endShown) return;
  g.endShown = true;
  if (f.ended) {  // the crash
    Value icons = self.get("lifeSprites");
    for (int n = 1; n <= AirplaneFlight::kMaxLives; ++n)
      animate(s, icons.isTable() ? icons.get(n) : Value(), {step(s, {{"alpha", 0}, {"duration", 500}})});
    return;
  }
  Value game = self.get("game");
  if (!ap.isTable() || !game.isTable()) return;
  double uh = self.get<double>("uh", 0), x = f.x, y = f.y;
  double bottom = f.top() + uh + 10, t = std::max(100.0, bottom - y) * 2.5;
  Value chute = child(game, s, "Sprite", "chute:plane", "chute:plane");
  chute.set("anchor", "top"), chute.set("x", x), chute.set("y", y);
  Value sway = s.newTable();
  sway.set("x", x), sway.set("amplitude", 100);
  animate(s, chute, {step(s, {{"wave", sway}, {"duration", 3000}})});
  animate(s, chute,
          {step(s, {{"y", y - 200}, {"duration", 700}, {"style", "easeOut"}}),
           step(s, {{"y", bottom}, {"duration", 2 * t}, {"style", "easeIn"}}), step(s, {{"remove", true}})});
  self.set("diving", true);
  ap.callMethod("cancelAnimations");
  ap.set("alpha", 1), ap.set("image", "plane_die:plane"), ap.set("rotation", 18);
  if (Value prop = ap.get("prop"); prop.isTable()) prop.set("visible", false);
  animate(s, ap, {step(s, {{"x", x + (bottom + 100 - y)}, {"y", bottom + 100}, {"duration", t / 2}})});
  g.smokeIn = 10;
}

// Dark smoke from the falling plane every few milliseconds until it has come down, and once more.
void smoke(State& s, const Value& self, Game& g, double ms) {
  if (g.smokeIn < 0 || (g.smokeIn -= ms) > 0) return;
  engine::Engine& e = engine::Engine::of(s);
  Value ap = self.get("ap");
  std::uint32_t layer = e.indexOf(self.get("game"));
  if (layer != engine::kNoNode && ap.isTable())
    e.recordParticle(layer, "effects:particles", "click_fix", ap.get<double>("x", 0), ap.get<double>("y", 0));
  g.smokeIn = g.flight->ended ? -1 : s.randomBetween(1, 70);
}

void removeScoreScreen(const Value& self);

// A new flight in a new game layer; the plane moves into it before the old layer goes, so
// that nothing still pending can remove the plane with its old layer.
void restart(State& s, const Value& self, Game& g, bool firstTime) {
  Value old = self.get("game");
  Value game = child(self, s, "Sprite", "game", nullptr);
  game.callMethod("sendToBack");
  self.set("game", game);
  Value ap = self.get("ap");
  if (ap.isTable()) game.callMethod("addChild", {ap});
  if (old.isTable()) old.callMethod("remove");
  g.things.clear();  // they went with the old layer
  removeScoreScreen(self);
  AirplaneFlight& f = *g.flight;
  f.restart(firstTime);
  g.livesShown = -1;
  hideHud(self);
  showLives(s, self, g);
  removeLapsLabel(s, self);
  g.hudShown = g.screenStarted = g.burstStarted = g.wasInvulnerable = g.endShown = false;
  g.smokeIn = -1;
  self.set("diving", false);
  if (Value ap = self.get("ap"); ap.isTable()) {
    ap.set("alpha", 1);
    if (Value prop = ap.get("prop"); prop.isTable()) prop.set("visible", true);
  }
  g.lapShown = 0;
  showLogo(s, self);
  if (firstTime) showClickToFly(s, self);
  g.list.clear();
  g.place.reset();
  g.scoreAge = -1;
  self.set("scoreEntered", false);
  self.set("highscoreShown", false);
  self.set("scoreName", "");
  show(self, f);
  updateLabel(s, self, f);
  playSounds(self, f);
}

int restartGame(Call& c) {
  if (Game* g = gameOf(c.state(), c.value(1))) restart(c.state(), c.value(1), *g, c.value(2).toBool());
  return 0;
}

std::string metersText(State& s, double meters) {
  engine::FormatArg args[] = {engine::toNumberString(std::floor(meters), engine::numberSymbols(s))};
  return engine::formatText(s, "PLANE_METERS", args);
}

// The typed name on the new entry's labels, and the cursor after it while there is room.
void updateName(State& s, const Value& self, const std::string& name) {
  self.set("scoreName", name);
  Value shown = self.get("scoreLabel"), green = self.get("scoreLabelHL"), cursor = self.get("underscore");
  if (!shown.isTable()) return;
  shown.set("text", name);
  if (green.isTable()) green.set("text", name);
  if (Value back = self.get("backspace"); back.isTable()) back.set("enabled", true);
  if (cursor.isTable()) {
    double x = shown.get<double>("x", 0);
    cursor.set("x", name.empty() ? x : x + labelSize(s, shown).width - 20);
    cursor.set("visible", static_cast<int>(name.size()) < kMaxPlaneScoreName);
  }
}

int keyClicked(Call& c) {
  Value key = c.value(1);
  Value dialog = key.get("dialog");
  if (dialog.isTable()) dialog.callMethod("onNameKey", {key.get("keyboardKey")});
  return 0;
}

// Ten rows as high as the screen allows, against its right edge; again when the screen changes.
void layoutKeyboard(State& s, const Value& self, const Value& keyboard) {
  double uh = self.get<double>("uh", unitHeight(s)), uw = self.get<double>("uw", unitWidth(s));
  double scale = uh / (10 * 84 + 70 + 100);
  keyboard.set("scale", scale);
  keyboard.set("x", uw - 50 - 5 * 84 * scale);
}

// The name keyboard: five keys a row in the character order, backspace after the space,
// against the right edge and as high as the screen allows.
void buildKeyboard(State& s, const Value& self, const Value& parent) {
  Value keyboard = child(parent, s, "Sprite", "keyboard", nullptr);
  keyboard.set("y", 100);
  layoutKeyboard(s, self, keyboard);
  Value onKey = s.function(keyClicked);
  auto key = [&](const std::string& k, const char* image, int at) {
    std::string name = "key " + (k == " " ? std::string("space") : k);
    Value b = child(keyboard, s, "Button", name.c_str(), image);
    b.set("anchor", "topLeft");
    b.set("x", (at % 5) * 84);
    b.set("y", (at / 5) * 84);
    b.set("width", 80);
    b.set("height", 80);
    b.set("downScale", 0.9);
    b.set("keyboardKey", k);
    b.set("dialog", self);
    b.set("onClick", onKey);
    return b;
  };
  for (std::size_t i = 0; i < kPlaneNameKeys.size(); ++i) {
    std::string k(1, kPlaneNameKeys[i]);
    Value b = key(k, "letter:plane", static_cast<int>(i));
    Value d = s.newTable();
    d.set("class", "Label");
    d.set("setup", "txt");
    d.set("textScale", 50);
    d.set("color0", 0xffffff);
    d.set("anchor", "center");
    d.set("x", 40);
    d.set("y", 40);
    d.set("text", k);
    b.callMethod("newChild", {d});
  }
  Value back = key("backspace", "backspace:plane", 48);
  back.set("enabled", false);
  self.set("backspace", back);
  self.set("keyboard", keyboard);
}

// The new entry's labels blink once their row is in.
void blinkAfter(State& s, const Value& node, double delay, double to, double fade) {
  Value blink = s.newTable();
  blink.set("startAlpha", 0), blink.set("endAlpha", to), blink.set("fadeIn", fade),
      blink.set("fadeOut", fade);
  animate(s, node, {step(s, {{"delay", delay}}), step(s, {{"blink", blink}})});
}

// The list after a flight's end: the rows of the best five, the new entry in green with the
// keyboard for its name; then the continue button.
void showHighscoreList(State& s, const Value& self, Game& g) {
  self.set("highscoreShown", true);
  double uw = self.get<double>("uw", unitWidth(s)), uh = self.get<double>("uh", unitHeight(s));
  Value parent = child(self, s, "Sprite", "highscoreParent", nullptr);
  parent.set("anchor", "topLeft");
  self.set("highscoreParent", parent);
  if (g.list.empty()) {
    Value none = label(parent, s, "noHighscores", "center", 120);
    none.set("textId", "NO_HIGHSCORES");
    none.set("text", engine::getText(s, "NO_HIGHSCORES"));
    none.set("x", uw / 2);
    none.set("y", uh / 2);
  } else {
    Value rows = child(parent, s, "Sprite", "scoreList", nullptr);
    rows.set("x", 280);
    rows.set("y", 350);
    self.set("scoreList", rows);
    for (std::size_t k = 0; k < g.list.size(); ++k) {
      const PlaneScore& e = g.list[k];
      double y = static_cast<double>(k) * 200;
      Value coin = child(rows, s, "Sprite", "coin:plane", "coin:plane");
      coin.set("x", -180), coin.set("y", y), coin.set("scale", 0.8);
      Value meters = label(rows, s, "scoreMeters", "right", 100);
      meters.set("x", 250), meters.set("y", y);
      meters.set("text", metersText(s, e.meters.value_or(1)));
      Value name = label(rows, s, "scoreName", "left", 100);
      name.set("x", 300), name.set("y", y);
      name.set("text", e.name);
      for (const Value& part : {coin, meters, name}) {
        part.set("alpha", 0);
        animate(s, part, {step(s, {{"delay", y}}), step(s, {{"alpha", 1}, {"duration", 200}})});
      }
      if (!g.place || *g.place != k) continue;
      for (const char* which : {"scoreMetersHL", "scoreLabelHL"}) {
        Value green = label(rows, s, which, which[5] == 'M' ? "right" : "left", 100);
        green.set("x", which[5] == 'M' ? 250 : 300), green.set("y", y);
        green.set("color0", 0x00ff00), green.set("color1", 0x00ff00), green.set("alpha", 0);
        blinkAfter(s, green, y, 0.7, 600);
        green.set("text", which[5] == 'M' ? meters.get<std::string>("text", "") : e.name);
        if (which[5] == 'L') self.set("scoreLabelHL", green);
      }
      Value cursor = label(rows, s, "underscore", "left", 100);
      cursor.set("text", "_");
      cursor.set("y", y);
      cursor.set("alpha", 0);
      blinkAfter(s, cursor, y, 1, 100);
      self.set("scoreLabel", name);
      self.set("underscore", cursor);
    }
    if (g.place) {
      buildKeyboard(s, self, parent);
      updateName(s, self, g.list[*g.place].name);
    }
  }
  Value next = self.get("continueButton");
  if (next.isTable()) {
    self.callMethod("addChild", {next});
    next.set("visible", true);
    next.set("enabled", true);
    next.set("alpha", 0);
    animate(s, next, {step(s, {{"delay", 1000}}), step(s, {{"alpha", 1}, {"duration", 1000}})});
  }
}

// The score screen's nodes go; the flight's fields with them.
void removeScoreScreen(const Value& self) {
  for (const char* field : {"highscoreParent", "blackBackground"}) {
    Value node = self.get(field);
    if (node.isTable()) node.callMethod("remove");
    self.set(field, false);
  }
  for (const char* field : {"scoreList", "keyboard", "backspace", "scoreLabel", "scoreLabelHL", "underscore"})
    self.set(field, false);
}

// The name keyboard's keys: a character appends, "backspace" removes the last one; only
// while the list shows this flight's entry.
int onNameKey(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Game* g = gameOf(s, self);
  if (!g || !g->place || !self.get("highscoreShown").toBool() || g->closeIn >= 0) return 0;
  std::string& name = g->list[*g->place].name;
  std::string key = c.value(2).toString();
  if (key == "backspace") {
    if (!name.empty()) name.pop_back();
  } else if (key.size() == 1) {
    typePlaneNameKey(name, key[0]);
  }
  updateName(s, self, name);
  return 0;
}

// Saves the list with the typed name and starts a new flight after 300 ms.
int onContinueButtonClicked(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Game* g = gameOf(s, self);
  if (!g || !self.get("highscoreShown").toBool() || g->restartIn >= 0 || g->closeIn >= 0) return 0;
  writePlaneScores(s, g->list);
  g->flight->bluey.reset();
  Value next = self.get("continueButton");
  if (next.isTable()) {
    next.set("enabled", false);
    next.set("visible", false);
  }
  self.set("highscoreShown", false);
  // The score screen and the old flight fade during the 300 ms; the restart then replaces them.
  for (const char* field : {"blackBackground", "highscoreParent", "game"})
    animate(s, self.get(field), {step(s, {{"alpha", 0}, {"duration", 300}})});
  g->scoreAge = -1;
  g->restartIn = 300;
  return 0;
}

// The map comes back to its own view and buttons while the dialog fades; a new plane may go out.
void returnToMap(State& s, const Value& self, Game& g) {
  animate(s, self, {step(s, {{"alpha", 0}, {"duration", 1000}})});
  Value world = self.get("world");
  self.set("placesWorld", false);
  if (!world.isTable()) return;
  Value scene = engine::Scenes::of(s).current();
  for (const char* field : {"houseButton", "menuButton"}) {
    Value button = self.get(field);
    if (button.isTable()) button.callMethod("cancelAnimations");
    animate(s, button, {step(s, {{"alpha", 1}, {"duration", 1000}})});
  }
  Value zoom = scene.isTable() ? scene.get("getZoomedInScaleAndY") : Value();
  Value back = zoom.isFunction() ? zoom.call({scene}).value() : Value();
  if (!back.isTable()) back = step(s, {{"x", g.worldX}, {"y", g.worldY}});
  back.set("duration", 1000), back.set("client", world), back.set("style", "easeInOut");
  world.callMethod("cancelAnimations");
  animate(s, world, {back});
  fadeOutAndRemove(s, self.get("game"), 300);
  self.set("game", false);
  if (scene.isTable()) scene.set("airplaneTimerPaused", false);
}

// Leaves the game in any state: no more input or frames of play, nothing pending runs, and the
// dialog closes after its 1000 ms fade. What was typed and not continued is not saved.
int onCloseButtonClicked(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Game* g = gameOf(s, self);
  if (!g || g->closeIn >= 0) return 0;
  self.set("inputActive", false);
  self.set("isPlaying", false);
  g->flight->isPlaying = false;
  g->flight->engineOn = false;
  playSounds(self, *g->flight);
  g->restartIn = g->scoreAge = g->flyOffIn = -1;
  g->closeIn = 1000;
  returnToMap(s, self, *g);
  return 0;
}

int backClicked(Call& c) {
  Value dialog = c.value(1).get("parent");
  if (dialog.isTable()) dialog.callMethod("onCloseButtonClicked");
  return 0;
}

int continueClicked(Call& c) {
  Value dialog = c.value(1).get("parent");
  if (dialog.isTable()) dialog.callMethod("onContinueButtonClicked");
  return 0;
}

// Opened from the map: the map's buttons fade, the map is lowered so that its sky shows, and
// the plane climbs off the top of the view before the first flight starts.
void flyOff(State& s, const Value& self, Game& g, const Value& world) {
  Value scene = engine::Scenes::of(s).current();
  for (const char* name : {"house", "menu"}) {
    Value button = scene.isTable() ? scene.callMethod("getChild", {name}).value() : Value();
    self.set(std::string(name) + "Button", button.isTable() ? button : Value());
    animate(s, button, {step(s, {{"alpha", 0}, {"duration", 300}})});
  }
  g.worldX = world.get<double>("x", 0), g.worldY = world.get<double>("y", 0);
  animate(s, world,
          {step(s, {{"y", AirplaneFlight::kWorldTopY}, {"duration", 1300}, {"style", "easeInOut"}})});
  Value ap = self.get("ap");
  ap.callMethod("cancelAnimations");
  ap.set("onTick", false), ap.set("onClick", false), ap.set("obsolete", false);
  ap.set("image", "plane_up:plane"), ap.set("rotation", 30);
  if (Value prop = ap.get("prop"); prop.isTable()) prop.set("image", "plane_prop2_up:plane");
  if (Value engine = ap.get("engine"); engine.isTable()) engine.callMethod("loopSample", {kEngineSound});
  double scale = world.get<double>("scaleX", 1);
  if (!(scale > 0)) scale = 1;
  animate(s, ap,
          {step(s, {{"x", -world.get<double>("x", 0) / scale - ap.get<double>("width", 0) / 2},
                    {"y", -600},
                    {"duration", 1700}})});
  g.flyOffIn = 1700;
}

// The plane is off the view: it faces right, and the first flight starts.
void flownOff(State& s, const Value& self, Game& g) {
  g.flyOffIn = -1;
  Value ap = self.get("ap");
  ap.set("rotation", 0), ap.set("flipHorizontal", false);
  if (Value prop = ap.get("prop"); prop.isTable()) prop.set("flipHorizontal", false);
  if (Value engine = ap.get("engine"); engine.isTable()) engine.callMethod("stopLoopSample");
  self.set("placesWorld", true);
  restart(s, self, g, true);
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
  self.set("engineSound", s.global("isAndroid").toBool() ? "plane_engine_mobile:sound" : kEngineSound);
  // The plane that was clicked on the map comes as the node the dialog opened at.
  Value source = self.get("source");
  if (!self.get("ap").isTable() && source.isTable() && source.get("world").isTable()) self.set("ap", source);
  Value world = self.get("world");
  if (!world.isTable() && self.get("ap").isTable()) world = self.get("ap").get("world");
  self.set("world", world.isTable() ? world : Value());
  double worldWidth = world.isTable() ? world.get<double>("width", kDefaultWorldWidth) : kDefaultWorldWidth;
  double worldScale = world.isTable() ? world.get<double>("scaleX", 1) : 1;
  if (!(worldScale > 0)) worldScale = 1;
  Game& game = flights(s).byDialog[engine::Engine::of(s).indexOf(self)];
  game = Game();
  game.flight = std::make_unique<AirplaneFlight>(s.random(), uw, uh, worldWidth, worldScale);
  Value ap = self.get("ap");
  if (!ap.isTable()) {
    ap = child(self, s, "Sprite", "ap", "plane_up:plane");
    self.set("ap", ap);
  }
  ap.set("radius", AirplaneFlight::kPlaneRadius);
  if (!ap.get("engine").isTable()) ap.set("engine", child(ap, s, "SpriteExt", "engine", nullptr));
  if (!ap.get("prop").isTable()) ap.set("prop", child(ap, s, "Sprite", "prop", "plane_prop2_up:plane"));
  // The HUD, above the game layer.
  Value back = child(self, s, "Button", "backButton", "button_close:plane");
  back.set("anchor", "topLeft");
  back.set("onClick", s.function(backClicked));
  self.set("backButton", back);
  Value next = child(self, s, "Button", "continueButton", "button_continue:default");
  next.set("anchor", "bottomRight");
  next.set("visible", false);
  next.set("enabled", false);
  next.set("onClick", s.function(continueClicked));
  self.set("continueButton", next);
  Value caption = label(self, s, "distanceTextLabel", "left", 90);
  caption.set("textId", "PLANE_DISTANCE");
  caption.set("text", engine::getText(s, "PLANE_DISTANCE"));
  self.set("distanceTextLabel", caption);
  self.set("distanceLabel", label(self, s, "distanceLabel", "right", 90));
  self.set("coinsLabel", label(self, s, "coinsLabel", "right", 60));
  Value coin = child(self, s, "Sprite", "coinScoreSprite", "coin:plane");
  coin.set("frame", 5), coin.set("scale", 0.4), coin.set("alpha", 0);
  self.set("coinScoreSprite", coin);
  Value icons = s.newTable();
  for (int n = 1; n <= AirplaneFlight::kMaxLives; ++n) {
    Value icon = child(self, s, "Sprite", "life", "plane_down:plane");
    icon.set("scale", 0.4);
    child(icon, s, "Sprite", "prop", "plane_prop1:plane");
    icons.set(n, icon);
  }
  self.set("lifeSprites", icons);
  if (world.isTable())
    flyOff(s, self, *gameOf(s, self), world);
  else
    restart(s, self, *gameOf(s, self), true);
  return 0;
}

// The HUD's row along the top, or the distance in the middle of the score screen; the coins,
// the lives and the lap label follow the distance value.
void updateLabelPositions(State& s, const Value& self) {
  double uw = self.get<double>("uw", 0), uh = self.get<double>("uh", 0);
  Value caption = self.get("distanceTextLabel"), value = self.get("distanceLabel");
  if (!caption.isTable() || !value.isTable()) return;
  if (self.get("distanceLabelsAtGameOverPositions").toBool()) {
    caption.set("x", uw / 2), caption.set("y", uh / 2 - labelSize(s, value).height);
    value.set("x", uw / 2), value.set("y", uh / 2);
  } else {
    engine::TextSize size = labelSize(s, caption);
    caption.set("x", 180), caption.set("y", size.height / 2);
    value.set("x", size.width + 500), value.set("y", size.height / 2);
  }
  double vx = value.get<double>("x", 0);
  if (Value coins = self.get("coinsLabel"); coins.isTable()) coins.set("x", vx + 300), coins.set("y", 70);
  if (Value coin = self.get("coinScoreSprite"); coin.isTable()) coin.set("x", vx + 355), coin.set("y", 70);
  Value icons = self.get("lifeSprites");
  for (int n = 1; n <= AirplaneFlight::kMaxLives; ++n) {
    Value icon = icons.isTable() ? icons.get(n) : Value();
    if (icon.isTable()) icon.set("x", vx + 480 + (n - 1) * 102), icon.set("y", 70);
  }
  if (Value lap = self.get("lapsLabel"); lap.isTable()) lap.set("x", uw - 20), lap.set("y", 50);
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
  if (Value black = self.get("blackBackground"); black.isTable())
    black.set("width", uw), black.set("height", uh);
  updateLabelPositions(s, self);
  if (Value keyboard = self.get("keyboard"); keyboard.isTable()) layoutKeyboard(s, self, keyboard);
  return 0;
}

int onTick(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Game* g = gameOf(s, self);
  if (!g) return 0;
  double ms = c.number(2, 0);
  if (g->closeIn >= 0) {  // closing: no more frames of the game
    if ((g->closeIn -= ms) <= 0) engine::Scenes::of(s).closeDialog(self.get("dialogId").toString());
    return 0;
  }
  AirplaneFlight* f = g->flight.get();
  if (g->flyOffIn >= 0) {
    if ((g->flyOffIn -= ms) <= 0) flownOff(s, self, *g);
    return 0;
  }
  if (g->restartIn >= 0 && (g->restartIn -= ms) <= 0) {
    g->restartIn = -1;
    restart(s, self, *g, false);
  }
  if (g->scoreAge >= 0) {
    g->scoreAge += ms;
    if (!g->screenStarted && g->scoreAge >= 300) {
      g->screenStarted = true;
      startGameOverScoreAnimation(s, self);
    }
    if (!g->burstStarted && g->scoreAge >= 2300) {
      g->burstStarted = true;
      createEnormousCoinExplosion(s, self, *f);
    }
    if (!self.get("highscoreShown").toBool() && g->scoreAge >= listDelay(f->metersFlown))
      showHighscoreList(s, self, *g);
  }
  f->tick(ms);
  if (f->isPlaying && !g->hudShown) {
    g->hudShown = true;
    fadeInHud(s, self, *f);
  }
  if (g->lapShown > 0 && f->laps > g->lapShown && !f->isGameOver) {
    g->lapShown = f->laps;
    showLapsLabel(s, self, f->laps);
  }
  show(self, *f);
  showThings(s, self, *g);
  showPuffs(s, self, *f);
  showLives(s, self, *g);
  showFlightsEnd(s, self, *g);
  smoke(s, self, *g, ms);
  updateLabel(s, self, *f);
  playSounds(self, *f);
  if (f->ended && !self.get("scoreEntered").toBool()) {
    self.set("scoreEntered", true);
    self.set("flightEnd", *f->ended == FlightEnd::kCrash ? "crash" : "parachute");
    enterScore(s, self, *g);
  }
  return 0;
}

int onMouseLeftDown(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Game* g = gameOf(s, self);
  if (AirplaneFlight* f = g ? g->flight.get() : nullptr) {
    bool starting = f->isInStartAnimation;
    f->press();
    if (starting && !f->isInStartAnimation) flightStarted(s, self, *g);
    if (f->mouseDown) propeller(self.get("ap"), true);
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
    if (!f->mouseDown) propeller(self.get("ap"), false);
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
                                   {"restartGame", restartGame},
                                   {"onNameKey", onNameKey},
                                   {"onContinueButtonClicked", onContinueButtonClicked},
                                   {"onCloseButtonClicked", onCloseButtonClicked}};

void install(State& s) {
  runDescriptors(s, "AirplaneGame");
  s.getClass("AirplaneGame").methods(kMethods);
  installAirplaneMap(s);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/scenes/AirplaneGame", mivella::game::install);
