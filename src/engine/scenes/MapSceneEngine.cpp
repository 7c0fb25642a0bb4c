// The engine's half of the map scene: the six regions side by side in the scrolling world,
// a slot button at each point of dayPositions, and the descriptor's decoration hook per region.
#include <string>

#include "engine/scenes/MapView.h"
#include "engine/scenes/Scenes.h"
#include "engine/shift/Campaign.h"
#include "script/Binding.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

// Gives the node its name, so slot 2 of episode 3 becomes "day_3_2". Scenes::press finds a button
// by this name.
std::string slotName(int episode, int slot) {
  return "day_" + std::to_string(episode) + "_" + std::to_string(slot);
}

// Builds one button for each usable point of one region's list and skips a bad entry with a
// warning, so the entries after it still get theirs. The position in the list, counted from 1, is
// the slot number.
void slotButtons(Scenes& scenes, script::State& s, const Value& region, int episode, const Value& points) {
  std::uint32_t parent = Engine::of(s).indexOf(region);
  // A region without a list counts as zero points. No warning comes from here, since onSceneBuilt
  // has already reported the missing key.
  std::size_t n = points.isTable() ? points.length() : 0;
  for (std::size_t i = 1; i <= n; ++i) {
    int slot = static_cast<int>(i);
    std::string key =
        "scenes.map: key dayPositions[" + std::to_string(episode) + "][" + std::to_string(i) + "]";
    Value p = points.get(static_cast<double>(i));
    if (!isMapPoint(p)) {
      s.print("Warning: " + key + " is no point {x, y}; the slot gets no button");
      continue;
    }
    if (slotLevels(s, episode, slot).empty()) {
      s.print("Warning: " + key + " is for a slot that does not exist; it gets no button");
      continue;
    }
    Value d = mapPointNode(s, "Button", slotName(episode, slot), p, episode);
    // Scenes::build refuses a descriptor whose preset is not in the setups table, so without
    // day_button no slot button would appear.
    d.set("setup", "day_button");
    d.set("image", "day_button:map_scene");
    d.set("episode", episode);
    d.set("slot", slot);
    scenes.build(d, parent, key, "Button");
  }
}

// onSceneBuilt: called by the scene stack once the descriptor's children stand.
int onSceneBuilt(Call& c) {
  script::State& s = c.state();
  Scenes& scenes = Scenes::of(s);
  Value self = c.value(1);
  self.set("airplaneTimerPaused", false);
  auto scroll = self.callMethod("getChild", {"scroll"});
  // A map without a child named "scroll" serves as its own world; the scaling and scrolling then
  // move the map node itself.
  Value world = scroll.value().isTable() ? scroll.value() : self;
  std::uint32_t worldNode = Engine::of(s).indexOf(world);
  Value positions = self.get("dayPositions");
  std::size_t regions = positions.isTable() ? positions.length() : 0;
  for (std::size_t i = regions + 1; i <= static_cast<std::size_t>(kMapEpisodes); ++i)
    s.print("Warning: scenes.map: key dayPositions[" + std::to_string(i) + "] is missing; region " +
            std::to_string(i) + " has no slot buttons");
  for (std::size_t i = kMapEpisodes + 1; i <= regions; ++i)
    s.print("Warning: scenes.map: key dayPositions[" + std::to_string(i) +
            "] is for an episode that does not exist; left out");
  // The sky goes in before the regions, so its sprites come ahead of them among the world's
  // children.
  buildMapSky(s, self, world);
  Value hook = self.get("animateEpisode");
  for (int e = 1; e <= kMapEpisodes; ++e) {
    Value d = s.newTable();
    d.set("class", "Sprite");
    d.set("name", "episode_" + std::to_string(e));
    d.set("x", kMapRegionWidth * (e - 1));
    d.set("y", 0);
    Value region = scenes.build(d, worldNode, "scenes.map region " + std::to_string(e), "Sprite");
    // Scenes::build returns nil for a refused region; its buttons, pins and hook are then skipped
    // while the other regions go on.
    if (!region.isTable()) continue;
    slotButtons(scenes, s, region, e, static_cast<std::size_t>(e) <= regions ? positions.get(e) : Value());
    buildMapPins(s, self, region, e);
    // The hook runs after the region's buttons and pins are built, so it can find and animate
    // them.
    if (hook.isFunction()) s.protectedCall(hook, {self, region, e, world});
  }
  placeMapView(s, self, world);
  return 0;
}

// Scenes::show looks this method up by name on the finished scene and calls it before the first
// layout.
const script::Method kMethods[] = {{"onSceneBuilt", onSceneBuilt}};

}  // namespace

void installMapScene(script::State& s) {
  s.getClass("MapScene").methods(kMethods);
  installMapView(s);
}

}  // namespace mivella::engine
