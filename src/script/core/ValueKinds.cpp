// The value kinds of "engine/core": isTable, isString, isNumber, isBoolean and isCallable.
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
// A missing argument has the type LUA_TNONE, which equals none of the kinds tested here, so these
// checks answer false instead of raising an error.
int isTableFn(Call& call) {
  lua_State* L = call.L();
  return pushBool(L, lua_type(L, 1) == LUA_TTABLE);
}
// Compares the actual type because lua_isstring also accepts numbers: isString(5) is false.
int isStringFn(Call& call) {
  lua_State* L = call.L();
  return pushBool(L, lua_type(L, 1) == LUA_TSTRING);
}
// Likewise, lua_isnumber would accept a text that converts, whereas isNumber("5") is false here.
int isNumberFn(Call& call) {
  lua_State* L = call.L();
  return pushBool(L, lua_type(L, 1) == LUA_TNUMBER);
}
int isBooleanFn(Call& call) {
  lua_State* L = call.L();
  return pushBool(L, lua_type(L, 1) == LUA_TBOOLEAN);
}
int isCallableFn(Call& call) {
  lua_State* L = call.L();
  // Nil and missing arguments are answered first, so isCallable is only asked about an index that
  // holds a value.
  return pushBool(L, !lua_isnoneornil(L, 1) && isCallable(L, 1));
}

const Method kGlobals[] = {{"isTable", isTableFn},
                           {"isString", isStringFn},
                           {"isNumber", isNumberFn},
                           {"isBoolean", isBooleanFn},
                           {"isCallable", isCallableFn}};

}  // namespace

void installValueKinds(State& state) { addFunctions(state, state.globals(), kGlobals); }

}  // namespace mivella::script::core
