#pragma once
// The builder of value-animation sequences on sprites: beginAnimation,
// addSequentialAnimation, simultaneous groups, and cancelling.

#include "engine/animation/Animation.h"
#include "script/State.h"

namespace mivella::engine {

class Engine;

// One step from its action table. Keys the builder does not know are ignored.
Step parseStep(Engine& engine, const script::Value& action);

void installAnimationBindings(script::State& state);

}  // namespace mivella::engine
