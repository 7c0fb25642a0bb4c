#pragma once
// The LuaJIT C API and the host's small stack helpers. Only src/script/ includes this.

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <string_view>

namespace mivella::script {

// Pushes a new list of the keys of the table at index t, in the host's deterministic order:
// numbers ascending, then texts in natural order, then booleans, then anything else.
void sortKeys(lua_State* L, int t);
// The same keys in the same order pushed onto the stack, for a walk that would only read them
// back out of the list: answers how many. Answers -1, with nothing pushed, when they do not fit
// on the stack.
int pushSortedKeys(lua_State* L, int t);

// The kind rank and comparison behind sortKeys, for callers that sort keys themselves.
bool keyLess(lua_State* L, int a, int b);

// A function, or a value whose class defines a call operation that is itself callable.
inline bool isCallable(lua_State* L, int i, int depth = 0) {
  if (lua_isfunction(L, i)) return true;
  if (depth > 8 || !lua_getmetatable(L, i)) return false;
  lua_pushliteral(L, "__call");
  lua_rawget(L, -2);
  bool callable = !lua_isnil(L, -1) && isCallable(L, -1, depth + 1);
  lua_pop(L, 2);
  return callable;
}

inline std::string_view toView(lua_State* L, int i) {
  size_t len = 0;
  const char* s = lua_tolstring(L, i, &len);
  return s ? std::string_view(s, len) : std::string_view();
}

}  // namespace mivella::script
