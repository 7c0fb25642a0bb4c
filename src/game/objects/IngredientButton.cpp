// The module "script/objects/IngredientButton": the system's half of the engine's
// IngredientButton.
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

void install(script::State& s) { s.setGlobal("IngredientButton", s.getClass("IngredientButton").record()); }

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/IngredientButton", mivella::game::install);
