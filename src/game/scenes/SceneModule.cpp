/*
 * Runs a scene module's descriptor script and fetches the table it left under a global, so the
 * script has to run first; the screen's unit size is asked of the engine at each call.
 */
#include "game/scenes/SceneModule.h"

#include <string>

#include "engine/scenes/Scenes.h"

namespace mivella::game {

void runDescriptors(script::State& state, std::string_view module) {
  state.dofile("script/scenes/descriptors/" + std::string(module));
}

script::Value descriptor(script::State& state, const char* table, const char* id) {
  script::Value d = state.global(table).get(id);
  if (!d.isTable()) script::raise(std::string(table) + "." + id + " was not made by its descriptor file");
  return d;
}

double unitWidth(script::State& state) { return engine::Scenes::of(state).units().width; }
double unitHeight(script::State& state) { return engine::Scenes::of(state).units().height; }

}  // namespace mivella::game
