// The descriptor copy of ScriptObject: a new object takes the keys of its descriptor.
#include <optional>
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

// Whether a skip set (a table) names the key: its answer, or nothing when it does not say.
std::optional<bool> skipIn(lua_State* L, int key, int set) {
  lua_pushvalue(L, key);
  lua_rawget(L, set);
  std::optional<bool> answer;
  if (!lua_isnil(L, -1)) answer = lua_toboolean(L, -1) != 0;
  lua_pop(L, 1);
  return answer;
}

// Whether the descriptor's key is left out: its own skipKeys decide first, then the four keys
// every descriptor leaves out, then the object's skipKeys (from its class). The sets are read
// where they stand, never merged: a descriptor's skipKeys must not leak into a set its class
// shares with later objects. A set that is no table (0) has no say.
bool skippedKey(lua_State* L, int key, int ownSkips, int classSkips) {
  if (ownSkips)
    if (std::optional<bool> own = skipIn(L, key, ownSkips)) return *own;
  if (lua_type(L, key) == LUA_TSTRING) {
    std::string_view k = toView(L, key);
    if (k == "skipKeys" || k == "class" || k == "className" || k == "super") return true;
  }
  if (classSkips)
    if (std::optional<bool> fromClass = skipIn(L, key, classSkips)) return *fromClass;
  return false;
}

// Assigns descriptor[key] to the object through its class (setters and write steps apply), unless
// the key is left out, or raises the beta build's errors.
void copyKey(lua_State* L, int key, int ownSkips, int classSkips, bool beta, int errorFunction) {
  if (skippedKey(L, key, ownSkips, classSkips)) return;
  const int top = lua_gettop(L);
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
      lua_error(L);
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
  lua_insert(L, value);
  lua_settable(L, 1);
  lua_settop(L, top);
}

}  // namespace

// copySetupTable(object, descriptor).
int copySetupTable(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 2);
  if (!lua_istable(L, 2)) return 0;
  lua_getfield(L, 1, "skipKeys");
  int classSkips = lua_istable(L, -1) ? lua_gettop(L) : 0;
  lua_pushliteral(L, "skipKeys");
  lua_rawget(L, 2);
  int ownSkips = lua_istable(L, -1) ? lua_gettop(L) : 0;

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

  // Keys in natural order, so setters with side effects run the same way in every process. The
  // keys are taken before the first assignment, the values as each key's turn comes.
  const int first = lua_gettop(L) + 1;
  int n = pushSortedKeys(L, 2);
  if (n >= 0) {
    for (int i = 0; i < n; ++i) copyKey(L, first + i, ownSkips, classSkips, beta, errorFunction);
    return 0;
  }
  sortKeys(L, 2);
  int keys = lua_gettop(L);
  n = static_cast<int>(lua_objlen(L, keys));
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, keys, i);
    copyKey(L, lua_gettop(L), ownSkips, classSkips, beta, errorFunction);
    lua_settop(L, keys);
  }
  return 0;
}
}  // namespace mivella::script::core
