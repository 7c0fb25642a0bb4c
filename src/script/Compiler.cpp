#include "script/Compiler.h"

#include "script/Lua.h"
#include "script/State.h"

extern "C" {
#include <luajit.h>
}

namespace mivella::script {
namespace {

// Whether the compiler is on, as the jit library's status answers (the library stays loaded for
// the host; scripts have no global for it).
bool compilerOn(lua_State* L) {
  const int top = lua_gettop(L);
  bool on = false;
  lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, "jit");
    if (lua_istable(L, -1)) {
      lua_getfield(L, -1, "status");
      if (lua_isfunction(L, -1) && lua_pcall(L, 0, 1, 0) == 0) on = lua_toboolean(L, -1);
    }
  }
  lua_settop(L, top);
  return on;
}

}  // namespace

CompilerPause::CompilerPause(State& state) : state_(state) {
  lua_State* L = state_.L();
  if (!compilerOn(L)) return;
  luaJIT_setmode(L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
  resume_ = true;
}

CompilerPause::~CompilerPause() {
  if (resume_) luaJIT_setmode(state_.L(), 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_ON);
}

}  // namespace mivella::script
