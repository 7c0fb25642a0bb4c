#pragma once
// What the scene modules share: running a module's descriptor file and handing its hooks to
// the descriptor it made.

#include <string_view>

#include "script/State.h"

namespace mivella::game {

// Runs the descriptor file of a scene module ("script/scenes/descriptors/<name>").
void runDescriptors(script::State& state, std::string_view module);

// The descriptor `table`.`id` (scenes.map) as the descriptor file left it; raises, naming it,
// when the file made none.
script::Value descriptor(script::State& state, const char* table, const char* id);

// The unit size of the screen now.
double unitWidth(script::State& state);
double unitHeight(script::State& state);

}  // namespace mivella::game
