#pragma once
// The balloon half of Object: speech balloons shown on an object, found, hidden and removed
// by dialog id, and the routing of a click on a balloon to the hooks that may answer it.

#include "script/State.h"

namespace mivella::game {

// Gives the Object class record its balloon operations and sets the global toPoint.
void installObjectBalloons(script::State& s, const script::Value& objectClass);

}  // namespace mivella::game
