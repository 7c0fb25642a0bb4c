// Class queries: walking an object's class chain and finding the engine-native class behind a
// script class.
#include <atomic>

#include "script/Binding.h"
#include "script/Lua.h"
#include "script/core/Classes.h"

namespace mivella::script::core {

void rawField(lua_State* L, int t, const char* name) {
  if (t < 0 && t > LUA_REGISTRYINDEX) t = lua_gettop(L) + t + 1;
  lua_pushstring(L, name);
  lua_rawget(L, t);
}

bool isClassRecord(lua_State* L, int i) {
  if (i < 0 && i > LUA_REGISTRYINDEX) i = lua_gettop(L) + i + 1;
  if (!lua_istable(L, i)) return false;
  lua_getfield(L, i, "className");
  bool named = lua_isstring(L, -1);
  lua_pop(L, 1);
  if (!named) return false;
  lua_pushliteral(L, "class");
  lua_rawget(L, i);
  bool self = lua_rawequal(L, -1, i);
  lua_pop(L, 1);
  return self;
}

namespace {

// Pushes the starting value of a class walk for the value at index v.
void classStart(lua_State* L, int v) {
  if (lua_getmetatable(L, v)) return;
  if (lua_istable(L, v)) {
    lua_pushliteral(L, "class");
    lua_rawget(L, v);
    if (!lua_isnil(L, -1)) return;
    lua_pop(L, 1);
    lua_pushliteral(L, "super");
    lua_rawget(L, v);
    return;
  }
  lua_pushnil(L);
}

// Walks the class chain of the value at index 1, nearest class first, each record once; visit
// sees the record on top of the stack and answers true to stop, leaving its result above it.
template <class Visit>
bool walkClasses(lua_State* L, Visit visit) {
  lua_newtable(L);
  int visited = lua_gettop(L);
  classStart(L, 1);
  while (isClassRecord(L, -1)) {
    lua_pushvalue(L, -1);
    lua_rawget(L, visited);
    bool seen = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (seen) break;
    lua_pushvalue(L, -1);
    lua_pushboolean(L, 1);
    lua_rawset(L, visited);
    if (visit()) return true;
    lua_getfield(L, -1, "super");
    lua_remove(L, -2);
  }
  return false;
}

// The native class set, asked of KQ.getCppClassNames. The engine's answer only changes when a
// class is registered, and building it costs more than the whole lookup, so each state keeps the
// last answer with the function and the registration count it came from. A script's own
// replacement is asked every time: nothing says its answer stays the same.
constinit std::atomic<unsigned> nativeGeneration{0};
char nativeSetKey;

void pushNativeClassSet(lua_State* L) {
  lua_getglobal(L, "KQ");
  lua_getfield(L, -1, "getCppClassNames");
  lua_remove(L, -2);
  if (!lua_iscfunction(L, -1)) {
    lua_call(L, 0, 1);
    return;
  }
  double generation = nativeGeneration.load(std::memory_order_relaxed);
  lua_pushlightuserdata(L, &nativeSetKey);
  lua_rawget(L, LUA_REGISTRYINDEX);  // fn, {fn, generation, set} or nil
  if (lua_istable(L, -1)) {
    lua_rawgeti(L, -1, 1);
    lua_rawgeti(L, -2, 2);
    bool fresh = lua_rawequal(L, -2, -4) && lua_tonumber(L, -1) == generation;
    lua_pop(L, 2);
    if (fresh) {
      lua_rawgeti(L, -1, 3);
      lua_replace(L, -3);
      lua_pop(L, 1);
      return;
    }
  }
  lua_pop(L, 1);
  lua_pushvalue(L, -1);
  lua_call(L, 0, 1);  // fn, set
  lua_pushlightuserdata(L, &nativeSetKey);
  lua_createtable(L, 3, 0);
  lua_pushvalue(L, -4);
  lua_rawseti(L, -2, 1);
  lua_pushnumber(L, generation);
  lua_rawseti(L, -2, 2);
  lua_pushvalue(L, -3);
  lua_rawseti(L, -2, 3);
  lua_rawset(L, LUA_REGISTRYINDEX);
  lua_remove(L, -2);
}

}  // namespace

int getClass(Call& call) {
  lua_State* L = call.L();
  lua_getglobal(L, "classes");
  if (!lua_istable(L, -1)) return 0;
  lua_pushvalue(L, 1);
  lua_rawget(L, -2);
  return 1;
}

int forEachClass(Call& call) {  // (object, fn)
  lua_State* L = call.L();
  lua_settop(L, 2);
  bool found = walkClasses(L, [L] {
    lua_pushvalue(L, 2);
    lua_pushvalue(L, -2);
    lua_call(L, 1, 1);
    if (!lua_isnil(L, -1)) return true;
    lua_pop(L, 1);
    return false;
  });
  return found ? 1 : 0;
}

int derivesFrom(Call& call) {  // (object, name)
  lua_State* L = call.L();
  lua_settop(L, 2);
  bool found = walkClasses(L, [L] {
    lua_getfield(L, -1, "className");
    bool match = lua_rawequal(L, -1, 2);
    lua_pop(L, 1);
    if (match) lua_pushboolean(L, 1);
    return match;
  });
  return found ? 1 : 0;
}

int getTopMostCppClassName(Call& call) {
  lua_State* L = call.L();
  if (lua_type(L, 1) != LUA_TSTRING) {
    lua_pushliteral(L, "");
    return 1;
  }
  lua_settop(L, 1);
  pushNativeClassSet(L);
  int natives = lua_gettop(L);
  lua_getglobal(L, "classes");
  int classes = lua_gettop(L);
  // Raw lookups below need tables; anything else knows no classes.
  for (int t : {natives, classes})
    if (!lua_istable(L, t)) {
      lua_newtable(L);
      lua_replace(L, t);
    }
  lua_pushvalue(L, 1);  // current name
  for (int guard = 0; guard < 10000; ++guard) {
    lua_pushvalue(L, -1);
    lua_rawget(L, natives);
    bool native = !lua_isnil(L, -1) && lua_toboolean(L, -1);
    lua_pop(L, 1);
    if (native) return 1;
    lua_pushvalue(L, -1);
    lua_rawget(L, classes);
    if (!isClassRecord(L, -1))
      return luaL_error(L, "Could not find parent class of %s (for %s)", lua_tostring(L, -2),
                        lua_tostring(L, 1));
    lua_getfield(L, -1, "super");
    if (!lua_istable(L, -1)) return luaL_error(L, "The class %s has no base class", lua_tostring(L, -3));
    lua_getfield(L, -1, "className");
    lua_replace(L, -4);
    lua_pop(L, 2);
  }
  return luaL_error(L, "Could not find parent class of %s (for %s)", lua_tostring(L, -1), lua_tostring(L, 1));
}

}  // namespace mivella::script::core

namespace mivella::script {
void nativeClassesChanged() { core::nativeGeneration.fetch_add(1, std::memory_order_relaxed); }
}  // namespace mivella::script
