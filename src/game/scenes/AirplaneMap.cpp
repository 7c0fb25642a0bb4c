/*
 * Builds two button nodes for the world map and hangs script callbacks on them. A click on the
 * icon reaches create through the AirplaneGame global; create launches a plane, and a click on
 * that plane opens the "airplane" dialog. Both share the current scene's airplaneTimerPaused flag:
 * create sets it, the landed step at the end of the crossing clears it, and while it is set an
 * icon click only wobbles the icon. installAirplaneMap has to run before the map decorates its
 * third region, or no icon is made.
 */
#include "game/scenes/AirplaneMap.h"

#include <cmath>

#include "engine/scenes/Scenes.h"
#include "game/scenes/AirplaneSteps.h"
#include "game/scenes/SceneModule.h"
#include "script/Binding.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

// A function of no arguments that calls fn with the value given: the engine's timers and call
// steps call their function bare.
Value bound(State& s, script::Binding fn, const Value& arg) {
  // Only the address of key matters: it identifies the binder chunk to runOnce, so its value is
  // never read.
  static const char key = 0;
  // The argument count is kept with select('#') because a nil argument would otherwise be lost by
  // unpack; landed is bound to nil this way.
  const Value& binder = s.runOnce(&key,
                                  "return function(f, ...) local a, n = { ... }, select('#', ...) "
                                  "return function() return f(unpack(a, 1, n)) end end",
                                  "=AirplaneMap");
  return binder.call({s.function(fn), arg}).value();
}

void wobble(State& s, const Value& node, double ms, double rotation, int loops) {
  Value w = s.newTable();
  w.set("startRot", rotation), w.set("startRotMax", -rotation), w.set("endRot", 0), w.set("endRotMax", 0);
  w.set("loops", loops);
  animate(s, node, {step(s, {{"wobble", w}, {"duration", ms}, {"style", "easeInOut"}})});
}

Value mapScene(State& s) { return engine::Scenes::of(s).current(); }

// The icon's idle wobble, again after a random one to three minutes.
int idle(Call& c) {
  wobble(c.state(), c.value(1), 1000, 0.1, 4);
  return c.push(c.state().randomBetween(60000, 180000));
}

int iconClicked(Call& c) {
  State& s = c.state();
  Value icon = c.value(1), scene = mapScene(s);
  if (scene.isTable() && scene.get("airplaneTimerPaused").toBool()) {  // a plane is already out
    wobble(s, icon, 1000, 0.1, 4);
    return 0;
  }
  // create is looked up at the time of the click, and the delay it returns is not used here; true
  // makes the plane start at the edge of the view.
  s.global("AirplaneGame").get("create").call({icon.get("world"), true});
  wobble(s, icon, 2000, 0.3, 15);
  animate(s, icon, {step(s, {{"particle", "effects:particles"}, {"emitter", "click_fix"}})});
  return 0;
}

int createClickableMapIcon(Call& c) {
  State& s = c.state();
  Value region = c.value(1), world = c.value(2);
  if (!region.isTable()) return 0;
  Value d = s.newTable();
  d.set("class", "Button");
  d.set("name", "airplaneIcon");
  d.set("image", "map_icon:plane");
  d.set("x", 1646), d.set("y", 1496);
  d.set("anchor", "center");
  d.set("setup", "btn");
  d.set("downScale", 1);
  Value pivot = s.newTable();
  pivot.set("x", 164), pivot.set("y", 146);
  d.set("rotationPivot", pivot);
  Value icon = region.callMethod("newChild", {d}).value();
  if (!icon.isTable()) return 0;
  // The click handler gets only the icon, so the world it must hand to create travels on the icon
  // itself.
  icon.set("world", world);
  icon.set("onClick", s.function(iconClicked));
  icon.callMethod("doEvery", {15000, bound(s, idle, icon)});
  return c.push(icon);
}

// The crossing plane shows its climbing or its sinking picture as it waves.
int crossingTick(Call& c) {
  // y grows downward, so a falling y is a climb: previousY 810 and y 800 give 10 > 0, tag 1, the
  // climbing picture. An unchanged y counts as sinking.
  Value ap = c.value(1);
  double y = ap.get<double>("y", 0);
  int tag = ap.get<double>("previousY", y) - y > 0 ? 1 : 0;
  // Images are set only when the direction changes; the default of -1 matches neither tag, so the
  // first tick sets them.
  if (ap.get<double>("tag", -1) != tag) {
    ap.set("tag", tag);
    ap.set("image", tag ? "plane_up:plane" : "plane_down:plane");
    if (Value prop = ap.get("prop"); prop.isTable())
      prop.set("image", tag ? "plane_prop2_up:plane" : "plane_prop2:plane");
  }
  ap.set("previousY", y);
  return 0;
}

int planeClicked(Call& c) {
  State& s = c.state();
  Value ap = c.value(1);
  engine::Scenes& scenes = engine::Scenes::of(s);
  // The plane is disarmed before the dialog opens, so a further click on it cannot open a second
  // one.
  ap.set("enabled", false);
  ap.set("onClick", false);
  // The dialog finds the plane as the node it opened at.
  scenes.openDialog("airplane", ap);
  scenes.closeDialog("levelStart");
  return 0;
}

int landed(Call& c) {
  Value scene = mapScene(c.state());
  if (scene.isTable()) scene.set("airplaneTimerPaused", false);
  return 0;
}

// A plane across the map from right to left, waving up and down; clicked, it opens the game.
int create(Call& c) {
  State& s = c.state();
  Value world = c.value(1);
  bool fromClick = c.value(2).toBool();
  if (!world.isTable()) return c.push(0);
  Value scene = mapScene(s);
  if (scene.isTable()) scene.set("airplaneTimerPaused", true);
  Value d = s.newTable();
  d.set("class", "Button");
  d.set("name", "ap");
  d.set("image", "plane_up:plane");
  d.set("anchor", "center");
  d.set("flipHorizontal", true);
  d.set("fireOnDown", true);
  d.set("highlightAlpha", 0.5);
  Value ap = world.callMethod("newChild", {d}).value();
  if (!ap.isTable()) return c.push(0);
  ap.set("radius", 78), ap.set("cloudTimer", 0), ap.set("world", world), ap.set("propFT", 30);
  double w = ap.get<double>("width", 0), scale = world.get<double>("scaleX", 1);
  // Written as a negation so that NaN is caught as well as zero and negative scales, before the
  // division below.
  if (!(scale > 0)) scale = 1;
  double uw = unitWidth(s), uh = unitHeight(s);
  // A clicked plane starts one plane width beyond the right edge of the view: at scale 1, world x
  // -1000, uw 2000 and w 200 give 1000 + 2000 + 200 = 3200. Otherwise it starts that far beyond
  // the world's own right edge.
  double x = fromClick ? -world.get<double>("x", 0) + uw / scale + w : world.get<double>("width", 0) + w;
  double y = 400 * uw / uh;
  ap.set("x", x), ap.set("y", y), ap.set("previousY", y);
  Value prop = s.newTable();
  prop.set("class", "Sprite"), prop.set("name", "prop"), prop.set("image", "plane_prop2:plane");
  prop.set("anchor", "center"), prop.set("frameTime", 30), prop.set("flipHorizontal", true);
  ap.set("prop", ap.callMethod("newChild", {prop}).value());
  Value engine = s.newTable();
  engine.set("class", "SpriteExt"), engine.set("name", "engine");
  ap.set("engine", ap.callMethod("newChild", {engine}).value());
  // The steps run in order, so the flag is cleared before the node is removed. From x 3200 with w
  // 200 the crossing to -200 takes (3200 - 200) * 2 = 6000 ms.
  animate(s, ap,
          {step(s, {{"x", -w}, {"duration", std::max(0.0, (x - w) * 2)}}),
           step(s, {{"call", bound(s, landed, Value())}}), step(s, {{"remove", true}})});
  // The wave is a sequence of its own, so it moves y while the crossing moves x and the landed
  // step does not wait for it.
  Value wave = s.newTable();
  wave.set("y", y), wave.set("amplitude", 100), wave.set("loops", -1);
  animate(s, ap, {step(s, {{"wave", wave}, {"duration", 2600}})});
  ap.set("onTick", s.function(crossingTick));
  ap.set("onClick", s.function(planeClicked));
  return c.push(s.randomBetween(10000, 60000));
}

// These names are looked up as strings: MapScene asks for createClickableMapIcon, iconClicked for
// create. Renaming one here means renaming it there.
const script::Method kMethods[] = {{"createClickableMapIcon", createClickableMapIcon}, {"create", create}};

}  // namespace

// The map reaches the class by its global name.
void installAirplaneMap(State& s) {
  s.setGlobal("AirplaneGame", s.getClass("AirplaneGame").methods(kMethods).record());
}

}  // namespace mivella::game
