#pragma once
// The airplane game's place on the world map: the plane icon in the third region, which sends
// a small plane across the map, and that plane, which opens the game when clicked.

#include "script/State.h"

namespace mivella::game {

// AirplaneGame.createClickableMapIcon(region, world) and AirplaneGame.create(world, fromClick).
void installAirplaneMap(script::State& state);

}  // namespace mivella::game
