// Object reads and writes: the object model is a script chunk carried in the binary, so the
// compiler can trace reads through the class chain. It is loaded once per state, on the first
// class set up.
#include "script/Lua.h"
#include "script/State.h"
#include "script/core/Classes.h"
#include "script/core/ObjectModelChunk.h"

namespace mivella::script::core {
namespace {

const char kLinkKey = 0;   // registry key of the chunk's link function
const char kHooksKey = 0;  // registry key of its per-frame hook counter

// The chunk generates small checking functions; scripts have no loader, so it gets this one.
int compile(lua_State* L) {
  StackGuard guard(L, kAtReturn);
  size_t size = 0;
  const char* text = luaL_checklstring(L, 1, &size);
  if (size > 0 && text[0] == LUA_SIGNATURE[0]) return luaL_error(L, "object model: text expected");
  if (luaL_loadbuffer(L, text, size, "=object model check") != 0) return lua_error(L);
  return guard.results(1);
}

void pushLink(lua_State* L) {
  lua_pushlightuserdata(L, const_cast<char*>(&kLinkKey));
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (!lua_isnil(L, -1)) return;
  lua_pop(L, 1);
  if (luaL_loadbuffer(L, kObjectModelChunk, sizeof(kObjectModelChunk) - 1, "=object model") != 0)
    lua_error(L);
  lua_pushcfunction(L, compile);
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  lua_call(L, 2, 2);  // link, hooks
  lua_pushlightuserdata(L, const_cast<char*>(&kHooksKey));
  lua_insert(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
  lua_pushlightuserdata(L, const_cast<char*>(&kLinkKey));
  lua_pushvalue(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

// Pushes the chunk's table under key, or nil before the first class was set up.
void pushTable(lua_State* L, const char* key) {
  lua_pushlightuserdata(L, const_cast<char*>(key));
  lua_rawget(L, LUA_REGISTRYINDEX);
}

}  // namespace

void linkObjectModel(lua_State* L, int record, int base) {
  pushLink(L);
  lua_pushvalue(L, record);
  if (base)
    lua_pushvalue(L, base);
  else
    lua_pushnil(L);
  lua_call(L, 2, 0);
}

bool pushObjectModelVersion(lua_State* L) {
  pushTable(L, &kHooksKey);
  if (lua_istable(L, -1)) return true;
  lua_pop(L, 1);
  return false;
}

void watchHookKey(lua_State* L, const char* key) {
  pushLink(L);
  lua_pop(L, 1);
  pushTable(L, &kHooksKey);
  lua_getfield(L, -1, "keys");
  lua_pushboolean(L, 1);
  lua_setfield(L, -2, key);
  lua_pop(L, 2);
}

}  // namespace mivella::script::core
