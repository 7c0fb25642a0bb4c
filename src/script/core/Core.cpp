// The module "engine/core": the class system and the utility library, run first in every state.
#include "script/Binding.h"
#include "script/Lua.h"
#include "script/NativeModule.h"
#include "script/NaturalOrder.h"
#include "script/State.h"
#include "script/core/Classes.h"

namespace mivella::script::core {
namespace {

int naturalCompareFn(Call& call) {
  lua_State* L = call.L();
  lua_pushnumber(
      L, naturalCompare((luaL_checkstring(L, 1), toView(L, 1)), (luaL_checkstring(L, 2), toView(L, 2))));
  return 1;
}

const Method kString[] = {{"naturalCompare", naturalCompareFn}};

const Method kScriptObject[] = {{"copySetupTable", copySetupTable}};

void install(State& state) {
  lua_State* L = state.L();
  installClassSystem(L);
  installUtilities(L);
  installSerialiser(L);
  addFunctions(state, state.global("string"), kString);
  // ScriptObject's descriptor copy: the engine class is in the registry before this runs.
  Value classes = state.global("classes");
  Value root = classes.isTable() ? classes.get("ScriptObject") : Value();
  if (root.isTable()) addFunctions(state, root, kScriptObject);
}

}  // namespace
}  // namespace mivella::script::core

MIVELLA_NATIVE_MODULE("engine/core", mivella::script::core::install);
