// The module "engine/core": the class system and the utility library, run first in every state.
#include "script/Lua.h"
#include "script/NativeModule.h"
#include "script/NaturalOrder.h"
#include "script/State.h"
#include "script/core/Classes.h"

namespace mivella::script::core {
namespace {

int naturalCompareFn(lua_State* L) {
  lua_pushnumber(L, naturalCompare((luaL_checkstring(L, 1), toView(L, 1)), (luaL_checkstring(L, 2), toView(L, 2))));
  return 1;
}

void install(State& state) {
  lua_State* L = state.L();
  installClassSystem(L);
  installUtilities(L);
  installSerialiser(L);
  lua_getglobal(L, "string");
  lua_pushcfunction(L, naturalCompareFn);
  lua_setfield(L, -2, "naturalCompare");
  lua_pop(L, 1);
  // ScriptObject's descriptor copy: the engine class is in the registry before this runs.
  lua_getglobal(L, "classes");
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, "ScriptObject");
    if (lua_istable(L, -1)) {
      lua_pushcfunction(L, copySetupTable);
      lua_setfield(L, -2, "copySetupTable");
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

}  // namespace
}  // namespace mivella::script::core

MIVELLA_NATIVE_MODULE("engine/core", mivella::script::core::install);
