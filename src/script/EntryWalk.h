#pragma once
// The one entry walk behind every table-to-text writer (the one-line text, the serialiser's
// line and compact forms, the JSON writer): keys in the host's natural order, so that no text
// depends on the process's string hashing.

#include "script/Lua.h"
#include "script/TextForms.h"

namespace mivella::script {

// Visits the entries of the table at t beyond its first n list items, keys in natural order;
// visit(k, v) gets the stack indices of the key and the value.
template <class Visit>
void forEachEntry(lua_State* L, int t, int n, Visit visit) {
  sortKeys(L, t);
  int keys = lua_gettop(L);
  int count = static_cast<int>(lua_objlen(L, keys));
  for (int j = 1; j <= count; ++j) {
    lua_rawgeti(L, keys, j);
    int k = lua_gettop(L);
    if (!isListKey(L, k, n)) {
      lua_pushvalue(L, k);
      lua_rawget(L, t);
      visit(k, k + 1);
    }
    lua_settop(L, k - 1);
  }
  lua_pop(L, 1);
}

}  // namespace mivella::script
