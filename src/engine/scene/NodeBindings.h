#pragma once
// The engine's own half of the node classes: the properties that live in C++ (position,
// opacity, scale, rotation, visibility, frames) as getters and setters of the class records,
// and the tree operations.

#include "script/State.h"

namespace mivella::engine {
void installNodeBindings(script::State& state);
}
