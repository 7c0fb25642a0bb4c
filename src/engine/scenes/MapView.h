#pragma once
// The map's view beside its slot buttons: its scale for the screen's shape, the sky behind
// the regions, the map points (pins) and the scroll to the slot that comes next.
//
// Rules the descriptor leaves open, chosen here:
// - The view's scale is the unit height over the visible height of the screen's shape
//   (visibleHeight4_3, visibleHeight16_9, or visibleHeight16_9_mobile on phones); the map's
//   foot stands at the screen's foot, so a shorter view cuts the sky at the top.
// - The sky: one gradient per region, skySpriteHeight high, its foot skyHeight below the map's
//   top; gradients[1] gives the colours along its top edge, gradients[2] along its foot, one
//   colour at each region border (seven for six regions).
// - A pin stands at its slot's point once the slot has a star: the places the player has been.
// - The first time the map shows in a run it scrolls over mapIntroScrollDuration from the
//   map's start to the slot to play next; later it stands there at once. The scroll keeps
//   inside the six regions.

#include <string>

#include "engine/scenes/Scenes.h"

namespace mivella::engine {

// The map's six regions stand side by side in the world, one an episode.
inline constexpr int kMapEpisodes = 6;
inline constexpr double kMapRegionWidth = 2048;

// A map point {x, y} of finite numbers.
bool isMapPoint(const script::Value& p);
// A new node of `cls` named `name` at the map point `p` of the episode, in its region's space.
script::Value mapPointNode(script::State& state, const char* cls, const std::string& name,
                           const script::Value& p, int episode);

// The sky's gradients, below everything else in the world.
void buildMapSky(script::State& state, const script::Value& map, const script::Value& world);
// The region's pins, hidden until showMapPins.
void buildMapPins(script::State& state, const script::Value& map, const script::Value& region, int episode);
// Shows the pins of the slots that have a star; the record names them.
void showMapPins(script::State& state, const script::Value& map);
// The map scene's getZoomedInScaleAndY.
void installMapView(script::State& state);
// Scales the world for the screen and scrolls it to the slot to play next.
void placeMapView(script::State& state, const script::Value& map, const script::Value& world);

}  // namespace mivella::engine
