#pragma once
// The engine's scene, transition and dialog classes and their script surface: the current
// scene's createDialog / openDialog / closeDialog, the unit size, the descriptor tables and the
// engine's own presets, which exist before any scene module runs.

#include <cstdint>

#include "engine/loop/Engine.h"
#include "script/State.h"

namespace mivella::engine {

void installSceneClasses(script::State& state);
void installMapScene(script::State& state);     // the map's regions and slot buttons
void installSplashScene(script::State& state);  // the splash's loading line
void installFailScene(script::State& state);    // the ball-placing game

// A label's entry in the record: the text it shows.
void recordLabel(Engine& engine, std::uint32_t label);

}  // namespace mivella::engine
