// Class records: the registry, the class builder's checks and the record's names. What a record
// does for its objects (construction, init chain, reads and writes) is the object model's
// (ObjectModel.lua).
#include <string>

#include "script/Binding.h"
#include "script/Boundary.h"
#include "script/Lua.h"
#include "script/State.h"
#include "script/Surface.h"
#include "script/core/Classes.h"

namespace mivella::script::core {
namespace {

// On success every argument is returned, so a call can be wrapped around an expression. On failure
// the second argument is raised untouched, so it may be a table; an explicit nil counts as given
// too.
int kqAssert(Call& call) {
  lua_State* L = call.L();
  if (!lua_toboolean(L, 1)) {
    if (lua_gettop(L) >= 2) {
      lua_pushvalue(L, 2);
      return lua_error(L);
    }
    return luaL_error(L, "assertion failed!");
  }
  return lua_gettop(L);
}

}  // namespace

// setupClass(name, base): the class builder. Leaves the record on the stack.
int setupClass(Call& call) {
  lua_State* L = call.L();
  if (!lua_isstring(L, 1) || lua_type(L, 1) != LUA_TSTRING)
    return luaL_error(L, "You need to provide a class name");
  bool hasBase = !lua_isnoneornil(L, 2);
  if (hasBase && lua_type(L, 2) != LUA_TSTRING)
    return luaL_error(L, "You need to provide a super class via a string");
  // Fixes the slots used below: name at 1, base name or nil at 2, classes at 3, the record at 4
  // and the base record, if there is one, at 5.
  lua_settop(L, 2);
  lua_getglobal(L, "classes");
  int classes = 3;
  if (!lua_istable(L, classes)) return luaL_error(L, "This class does not exist yet: %s", lua_tostring(L, 1));
  lua_pushvalue(L, 1);
  lua_rawget(L, classes);
  int record = 4;
  if (lua_isnil(L, record)) return luaL_error(L, "This class does not exist yet: %s", lua_tostring(L, 1));
  if (!lua_istable(L, record)) return luaL_error(L, "A non-table was stored... WTF?: %s", lua_tostring(L, 1));
  int base = 0;
  if (hasBase) {
    lua_pushvalue(L, 2);
    lua_rawget(L, classes);
    if (!lua_istable(L, -1))
      return luaL_error(L, "Could not find the 'super' table: %s (base: %s)", lua_tostring(L, 2),
                        lua_tostring(L, 1));
    base = lua_gettop(L);
  }

  lua_pushvalue(L, 1);
  lua_setfield(L, record, "className");  // the record's own fields: rawset semantics via no __newindex
  // isClassRecord looks for this self-reference, so a class walk would stop short at a record
  // without it.
  lua_pushvalue(L, record);
  lua_setfield(L, record, "class");
  if (base) {
    lua_pushvalue(L, base);
  } else {
    // Writing nil also clears the base left by an earlier setup of the same record.
    lua_pushnil(L);
  }
  lua_setfield(L, record, "super");

  // The class-level fallback, the record's functions, the accessor maps, the steps and the
  // objects' metamethods.
  linkObjectModel(L, record, base);
  lua_settop(L, record);
  return 1;
}

// Creates the record if the name has none, then hands both names to setupClass. An existing record
// is set up again in place, so references to it stay valid, and it is not noted as new. A name
// that is no string skips the creation and gets setupClass's error.
int deriveScriptClass(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 2);
  if (lua_type(L, 1) == LUA_TSTRING) {
    lua_getglobal(L, "classes");
    if (lua_istable(L, -1)) {
      lua_pushvalue(L, 1);
      lua_rawget(L, -2);
      if (lua_isnil(L, -1)) {
        lua_pushvalue(L, 1);
        lua_newtable(L);
        lua_rawset(L, -4);
        noteNewClass(call.state(), toView(L, 1));
      }
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }
  pushBinding(L, setupClass);
  lua_insert(L, 1);
  lua_call(L, 2, 1);
  return 1;
}

namespace {

const Method kKq[] = {{"assert", kqAssert}};

const Method kGlobals[] = {
    {"getClass", getClass},         {"deriveScriptClass", deriveScriptClass},
    {"setupClass", setupClass},     {"derivesFrom", derivesFrom},
    {"forEachClass", forEachClass}, {"getTopMostCppClassName", getTopMostCppClassName}};

}  // namespace

void installClassSystem(lua_State* L) {
  State& state = State::from(L);
  if (!state.global("classes").isTable()) state.setGlobal("classes", state.newTable());
  Value kq = state.global("KQ");
  if (!kq.isTable()) {
    kq = state.newTable();
    state.setGlobal("KQ", kq);
  }
  addFunctions(state, kq, kKq);
  // A double holds each power of two exactly: bit1 is 1, bit4 is 8 and bit32 is 2147483648, which
  // a signed 32-bit integer could not hold.
  double bit = 1;
  for (int i = 1; i <= 32; ++i, bit *= 2) kq.set("bit" + std::to_string(i), bit);
  addFunctions(state, state.globals(), kGlobals);
}

}  // namespace mivella::script::core

namespace mivella::script::core {

Value defineClass(State& state, std::string_view name, std::string_view base) {
  lua_State* L = state.L();
  lua_getglobal(L, "classes");
  // deriveScriptClass adds no record while classes is not a table, and setupClass would then
  // raise, so the table is made first.
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setglobal(L, "classes");
  }
  lua_pop(L, 1);
  pushBinding(L, deriveScriptClass);
  lua_pushlstring(L, name.data(), name.size());
  if (base.empty())
    lua_pushnil(L);
  else
    lua_pushlstring(L, base.data(), base.size());
  // The protected call turns a script error into a ScriptError for C++ callers. The text is copied
  // before the pop, since Lua may collect the string afterwards.
  if (lua_pcall(L, 2, 1, 0) != 0) {
    std::string message(toView(L, -1));
    lua_pop(L, 1);
    throw ScriptError(message);
  }
  return state.pop();
}

}  // namespace mivella::script::core
