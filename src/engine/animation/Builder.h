#pragma once
// The steps of value-animation sequences, read from their action tables.

#include "engine/animation/Animation.h"
#include "script/State.h"

namespace mivella::engine {

class Engine;

// One step from its action table. Keys the builder does not know are ignored.
Step parseStep(Engine& engine, const script::Value& action);

}  // namespace mivella::engine
