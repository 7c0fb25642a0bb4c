/*
 * Draws and positions the map around its slot buttons. Points in the descriptor use world
 * coordinates, which mapPointNode turns into region coordinates for both buttons and pins. When
 * the scene is built, the sky comes first, then the pins region by region, all hidden, and
 * placeMapView finally scales and scrolls the world. showMapPins is a separate step that finds the
 * pins again by name and sets their visibility from the player's stars. Bad descriptor values are
 * replaced by defaults or skipped with a warning, so one wrong key costs a part of the map and not
 * the whole scene.
 */
#include "engine/scenes/MapView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "engine/campaign/CampaignRules.h"
#include "engine/player/PlayerData.h"
#include "script/Binding.h"
#include "script/TextForms.h"

namespace mivella::engine {
namespace {

using script::Value;

// Height of the world in map units. It places the map's foot and stands in for a visible height
// that is missing or unusable.
constexpr double kMapHeight = 1536;

// buildMapPins and showMapPins share this name and no other link, so both must go through this
// function.
std::string pinName(int episode, int slot) {
  return "pin_" + std::to_string(episode) + "_" + std::to_string(slot);
}

// Six digits with leading zeros: 255 becomes "0000ff". The value must lie within 0 to 0xffffff,
// which colour() has checked, because converting a negative or too large double to unsigned is
// undefined.
std::string hex(double colour) {
  char text[16];
  std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(colour));
  return text;
}

// A colour of the gradients, or nothing with a message naming the key.
std::optional<double> colour(script::State& s, const Value& gradients, int edge, int stop) {
  Value list = gradients.isTable() ? gradients.get(edge) : Value();
  Value c = list.isTable() ? list.get(stop) : Value();
  if (c.isNumber() && std::isfinite(c.toNumber()) && c.toNumber() >= 0 && c.toNumber() <= 0xffffff)
    return c.toNumber();
  s.print("Warning: scenes.map: key gradients[" + std::to_string(edge) + "][" + std::to_string(stop) +
          "] is no colour; that region has no sky");
  return std::nullopt;
}

// Picks the descriptor key by aspect ratio. The border is the mean of 4:3 and 16:9, about 1.556:
// 1024 by 768 gives 1.333 and takes visibleHeight4_3, while 1920 by 1080 gives 1.778 and takes a
// 16:9 key. The result is finite and above zero, so zoomedIn can divide by it.
double visibleHeight(script::State& s, const Value& map, UnitSize units) {
  // The nearer of the two shapes decides.
  bool wide = units.width / units.height >= (4.0 / 3 + 16.0 / 9) / 2;
  const char* key = !wide                          ? "visibleHeight4_3"
                    : s.global("isPhone").toBool() ? "visibleHeight16_9_mobile"
                                                   : "visibleHeight16_9";
  double h = map.get<double>(key, kMapHeight);
  return std::isfinite(h) && h > 0 ? h : kMapHeight;
}

}  // namespace

bool isMapPoint(const Value& p) {
  // A number may still be NaN or infinite, and such a coordinate would spread into the node's
  // position; hence the second pair of tests.
  return p.isTable() && p.get("x").isNumber() && p.get("y").isNumber() &&
         std::isfinite(p.get("x").toNumber()) && std::isfinite(p.get("y").toNumber());
}

Value mapPointNode(script::State& s, const char* cls, const std::string& name, const Value& p, int episode) {
  Value d = s.newTable();
  d.set("class", cls);
  d.set("name", name);
  // World x becomes region x: a point at 2500 in episode 2 lands at 2500 - 2048 = 452. The caller
  // must have passed the point through isMapPoint.
  d.set("x", p.get("x").toNumber() - kMapRegionWidth * (episode - 1));
  d.set("y", p.get("y").toNumber());
  return d;
}

void buildMapSky(script::State& s, const Value& map, const Value& world) {
  Value gradients = map.get("gradients");
  // No gradients key means a map without sky and gives no message; a key of the wrong type is
  // reported region by region.
  if (gradients.isNil()) return;
  double height = map.get<double>("skySpriteHeight", 0), foot = map.get<double>("skyHeight", 0);
  Engine& engine = Engine::of(s);
  std::uint32_t parent = engine.indexOf(world);
  for (int e = 1; e <= kMapEpisodes; ++e) {
    // Region e takes colours e and e + 1, so region 3 ends on the colour with which region 4
    // begins and no seam shows. An inner colour that is wrong therefore costs two regions their
    // sky. All four are read before the test, so each bad key gets its own warning.
    auto topLeft = colour(s, gradients, 1, e), topRight = colour(s, gradients, 1, e + 1);
    auto footLeft = colour(s, gradients, 2, e), footRight = colour(s, gradients, 2, e + 1);
    if (!topLeft || !topRight || !footLeft || !footRight) continue;
    Value d = s.newTable();
    d.set("class", "Sprite");
    d.set("name", "sky_" + std::to_string(e));
    d.set("draw", "gradient");
    d.set("x", kMapRegionWidth * (e - 1));
    // With skyHeight 900 and skySpriteHeight 1200 the sprite starts at -300 and its foot lies at
    // 900.
    d.set("y", foot - height);
    d.set("width", kMapRegionWidth);
    d.set("height", height);
    d.set("colorTopLeft", *topLeft);
    d.set("colorTopRight", *topRight);
    d.set("colorBottomLeft", *footLeft);
    d.set("colorBottomRight", *footRight);
    Value sky = Scenes::of(s).build(d, parent, "scenes.map sky " + std::to_string(e), "Sprite");
    if (sky.isTable())
      engine.record("sky", engine.indexOf(sky),
                    hex(*topLeft) + " " + hex(*topRight) + " / " + hex(*footLeft) + " " + hex(*footRight));
  }
}

void buildMapPins(script::State& s, const Value& map, const Value& region, int episode) {
  Value all = map.get("pinPositions");
  Value points = all.isTable() ? all.get(episode) : Value();
  if (!points.isTable()) return;
  std::uint32_t parent = Engine::of(s).indexOf(region);
  for (int slot = 1; slot <= PlayerData::kSlots; ++slot) {
    Value p = points.get(slot);
    // A slot may go without a pin, so a missing entry passes in silence; a malformed one is
    // reported.
    if (p.isNil()) continue;
    if (!isMapPoint(p)) {
      s.print("Warning: scenes.map: key pinPositions[" + std::to_string(episode) + "][" +
              std::to_string(slot) + "] is no point {x, y}; the slot gets no pin");
      continue;
    }
    Value d = mapPointNode(s, "Sprite", pinName(episode, slot), p, episode);
    d.set("image", "pin:map_scene");
    d.set("anchor", "bottom");
    // Pins stay hidden until showMapPins runs, which must come after the regions are built.
    d.set("visible", false);
    Scenes::of(s).build(d, parent, "scenes.map pin " + std::to_string(episode) + "." + std::to_string(slot),
                        "Sprite");
  }
}

void showMapPins(script::State& s, const Value& map) {
  PlayerData& p = PlayerData::of(s);
  std::string shown;
  for (int e = 1; e <= kMapEpisodes; ++e)
    for (int n = 1; n <= PlayerData::kSlots; ++n) {
      Value pin = map.callMethod("getSpriteExt", {pinName(e, n)}).value();
      if (!pin.isTable()) continue;
      bool show = p.progress(e, n).stars >= 1;
      pin.set("visible", show);
      if (show) shown += (shown.empty() ? "" : " ") + std::to_string(e) + "." + std::to_string(n);
    }
  Engine::of(s).record("pins", Engine::of(s).indexOf(map), shown);
}

namespace {

// The world's scale and y for the screen: its foot at the screen's foot.
std::pair<double, double> zoomedIn(script::State& s, const Value& map) {
  UnitSize units = Scenes::of(s).units();
  // With 768 units of height and 1024 visible, the scale is 0.75 and y is 768 - 1536 * 0.75 =
  // -384, which cuts the top 512 map units.
  double scale = units.height / visibleHeight(s, map, units);
  return {scale, units.height - kMapHeight * scale};
}

// getZoomedInScaleAndY(): an animation step that brings the world back to its view; the
// caller adds the time, the node and the style.
int getZoomedInScaleAndY(script::Call& c) {
  auto [scale, y] = zoomedIn(c.state(), c.value(1));
  Value step = c.state().newTable();
  step.set("scale", scale);
  step.set("y", y);
  return c.push(step);
}

const script::Method kMethods[] = {{"getZoomedInScaleAndY", getZoomedInScaleAndY}};

}  // namespace

void installMapView(script::State& s) { s.getClass("MapScene").methods(kMethods); }

void placeMapView(script::State& s, const Value& map, const Value& world) {
  UnitSize units = Scenes::of(s).units();
  auto [scale, y] = zoomedIn(s, map);
  world.set("scale", scale);
  world.set("y", y);

  // When no slot is left to play, the view goes to the last slot of the last episode.
  SlotId next = nextSlotToPlay(s).value_or(SlotId{kMapEpisodes, PlayerData::kSlots});
  Value point = map.get("dayPositions").get(next.episode).get(next.slot);
  double slotX = point.isTable() ? point.get<double>("x", 0) : 0;
  // The leftmost x that keeps the world's right edge at the screen's edge: 1024 units at scale
  // 0.75 give 1024 - 9216 = -8192. The min with 0 keeps the lower bound from passing the upper
  // one, which std::clamp requires.
  double lowest = std::min(0.0, units.width - kMapEpisodes * kMapRegionWidth * scale);
  // Centres the slot, then holds the view inside the map. At scale 0.75 and width 1024, a slot at
  // 5000 gives 512 - 3750 = -3238, while one at 300 would give 287 and is held at 0.
  double x = std::clamp(units.width / 2 - slotX * scale, lowest, 0.0);
  Engine& engine = Engine::of(s);
  std::uint32_t node = engine.indexOf(world);
  double ms = map.get<double>("mapIntroScrollDuration", 0);
  // Scenes::show raises the count before it calls onSceneBuilt, so the first showing reads 1 here.
  // The form !(ms > 0) also catches NaN.
  if (Scenes::of(s).timesShown("map") > 1 || !(ms > 0) || !std::isfinite(ms)) {
    world.set("x", x);
    engine.record("mapScroll", node, script::plainNumber(x));
    return;
  }
  world.set("x", 0);
  Value step = s.newTable(), steps = s.newTable();
  step.set("x", x);
  step.set("duration", ms);
  steps.set(1, step);
  world.callMethod("animate", {steps});
  // Recorded as the scroll starts, so the entry tells the target and duration, not an arrival.
  engine.record("mapScroll", node,
                "0 to " + script::plainNumber(x) + " in " + script::plainNumber(ms) + " ms");
}

}  // namespace mivella::engine
