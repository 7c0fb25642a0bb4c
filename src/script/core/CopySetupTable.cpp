// The descriptor copy of ScriptObject: a new object takes the keys of its descriptor.
#include <string>

#include "script/Lua.h"
#include "script/State.h"
#include "script/TextForms.h"
#include "script/core/Classes.h"

namespace mivella::script::core {
namespace {

// Pushes the setter (or getter) of the first class on the object's chain whose own map holds key.
void findAccessor(lua_State* L, int object, int key, const char* map) {
  int top = lua_gettop(L);
  int result = top + 1, visited = top + 2, current = top + 3;
  lua_pushnil(L);
  lua_newtable(L);
  if (!lua_getmetatable(L, object)) lua_pushnil(L);
  while (isClassRecord(L, current)) {
    lua_pushvalue(L, current);
    lua_rawget(L, visited);
    bool seen = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (seen) break;
    lua_pushvalue(L, current);
    lua_pushboolean(L, 1);
    lua_rawset(L, visited);
    rawField(L, current, map);
    if (lua_istable(L, -1)) {
      lua_pushvalue(L, key);
      lua_rawget(L, -2);
      if (!lua_isnil(L, -1)) {
        lua_replace(L, result);
        lua_settop(L, result);
        return;
      }
    }
    lua_settop(L, current);
    rawField(L, current, "super");
    lua_replace(L, current);
  }
  lua_settop(L, result);
}

// Whether the descriptor's key is left out: its own skipKeys decide first, then the four keys
// every descriptor leaves out, then the object's skipKeys (from its class). The sets are read
// where they stand, never merged: a descriptor's skipKeys must not leak into a set its class
// shares with later objects.
bool skippedKey(lua_State* L, int key, int ownSkips, int classSkips) {
  for (int set : {ownSkips, classSkips}) {
    if (set == classSkips && lua_type(L, key) == LUA_TSTRING) {
      std::string_view k = toView(L, key);
      if (k == "skipKeys" || k == "class" || k == "className" || k == "super") return true;
    }
    if (!lua_istable(L, set)) continue;
    lua_pushvalue(L, key);
    lua_rawget(L, set);
    if (!lua_isnil(L, -1)) {
      bool skipped = lua_toboolean(L, -1);
      lua_pop(L, 1);
      return skipped;
    }
    lua_pop(L, 1);
  }
  return false;
}

}  // namespace

// copySetupTable(object, descriptor).
int copySetupTable(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 2);
  if (!lua_istable(L, 2)) return 0;
  lua_getfield(L, 1, "skipKeys");
  int classSkips = lua_gettop(L);
  lua_pushliteral(L, "skipKeys");
  lua_rawget(L, 2);
  int ownSkips = lua_gettop(L);

  lua_getglobal(L, "isBeta");
  bool beta = lua_toboolean(L, -1);
  lua_pop(L, 1);
  int errorFunction = 0;
  if (beta) {
    lua_getglobal(L, "KQ");
    lua_getfield(L, -1, "errorFunction");
    lua_remove(L, -2);
    errorFunction = lua_gettop(L);
  }

  // Keys in natural order, so setters with side effects run the same way in every process.
  sortKeys(L, 2);
  int keys = lua_gettop(L);
  int n = static_cast<int>(lua_objlen(L, keys));
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, keys, i);
    int key = lua_gettop(L);
    if (skippedKey(L, key, ownSkips, classSkips)) {
      lua_pop(L, 1);
      continue;
    }
    lua_pushvalue(L, key);
    lua_rawget(L, 2);
    int value = lua_gettop(L);
    if (beta) {
      findAccessor(L, 1, key, "__setters");
      findAccessor(L, 1, key, "__getters");
      bool hasSetter = !lua_isnil(L, -2), hasGetter = !lua_isnil(L, -1);
      bool forbidden = hasSetter && lua_rawequal(L, -2, errorFunction);
      lua_pop(L, 2);
      if (forbidden) {
        std::string msg = "Forbidden to assign to the key '" + std::string(toView(L, key)) +
                          "' (self = " + printableText(L, 1) + " value = '" + printableText(L, value) + "'";
        lua_pushlstring(L, msg.data(), msg.size());
        return lua_error(L);
      }
      if (!hasSetter && hasGetter) {
        std::string msg = "Assigning the key '" + std::string(toView(L, key)) +
                          "' to an object that has a getter but not a setter with that name. This is not "
                          "allowed because it leads to unpredictable behavior.\nself = " +
                          printableText(L, 1) + "\nvalue = " + printableText(L, value);
        lua_getglobal(L, "print");
        lua_pushlstring(L, msg.data(), msg.size());
        lua_call(L, 1, 0);
      }
    }
    lua_pushvalue(L, key);
    lua_pushvalue(L, value);
    lua_settable(L, 1);
    lua_settop(L, keys);
  }
  return 0;
}
}  // namespace mivella::script::core
