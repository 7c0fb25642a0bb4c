// Evaluation and files in "engine/core": data strings parsed as code or tables, dofile and
// script_loadfile over the loader, unpack10 and the platform choice.
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "script/Binding.h"
#include "script/Boundary.h"
#include "script/Lua.h"
#include "script/State.h"
#include "script/core/Classes.h"
#include "script/core/Library.h"

namespace mivella::script::core {
namespace {
int tryParse(Call& call) {
  lua_State* L = call.L();
  int nargs = lua_gettop(L);
  if (nargs == 0) return 0;
  std::string text;
  if (lua_type(L, 1) == LUA_TSTRING) {
    text = toView(L, 1);
  } else {
    lua_getglobal(L, "tostring");
    lua_pushvalue(L, 1);
    if (lua_pcall(L, 1, 1, 0) != 0) return 0;
    text = toView(L, -1);
    lua_pop(L, 1);
  }
  std::string code = "return " + text;
  if (State::from(L).loadText(code, "=data string") != 0) return 0;
  for (int i = 2; i <= nargs; ++i) lua_pushvalue(L, i);
  if (lua_pcall(L, nargs - 1, 1, 0) != 0) return 0;
  return 1;
}

int tryParseAsTable(Call& call) {
  lua_State* L = call.L();
  if (lua_type(L, 1) == LUA_TSTRING) {
    auto s = toView(L, 1);
    auto brace = s.find('{');
    if (brace != 0) {
      std::string wrapped = "{" + std::string(s) + "}";
      lua_pushlstring(L, wrapped.data(), wrapped.size());
      lua_replace(L, 1);
    }
  }
  return tryParse(call);
}

int dofileFn(Call& call) {
  lua_State* L = call.L();
  int nargs = lua_gettop(L) >= 2 ? 2 : 1;
  lua_settop(L, nargs);
  lua_getglobal(L, "KQ");
  lua_getfield(L, -1, "loadfile");
  lua_remove(L, -2);
  lua_insert(L, 1);
  lua_call(L, nargs, 1);
  if (!isCallable(L, -1)) return 0;
  lua_call(L, 0, 1);
  return 1;
}

int scriptLoadfile(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 1);
  lua_getglobal(L, "KQ");
  lua_getfield(L, -1, "loadfile");
  lua_pushvalue(L, 1);
  lua_pushboolean(L, 0);
  lua_call(L, 2, 1);
  return 1;
}

int unpack10(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  int n = len(L, 1);
  int count = n <= 4 ? 4 : (n <= 10 ? 10 : n);
  luaL_checkstack(L, count, "unpack10");
  for (int i = 1; i <= count; ++i) lua_rawgeti(L, 1, i);
  return count;
}

int iOSChoice(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 2);
  lua_getglobal(L, "iOS");
  lua_pushvalue(L, lua_toboolean(L, -1) ? 1 : 2);
  return 1;
}

const Method kGlobals[] = {{"tryParse", tryParse}, {"tryParseAsTable", tryParseAsTable},
                           {"dofile", dofileFn},   {"script_loadfile", scriptLoadfile},
                           {"unpack10", unpack10}, {"_iOS", iOSChoice}};

}  // namespace

void installEvaluation(State& state) { addFunctions(state, state.globals(), kGlobals); }

}  // namespace mivella::script::core
