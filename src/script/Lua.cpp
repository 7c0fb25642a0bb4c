#include "script/Lua.h"

#include <algorithm>
#include <vector>

#include "script/NaturalOrder.h"

namespace mivella::script {
namespace {

int kindRank(int type) {
  switch (type) {
    case LUA_TNUMBER:
      return 0;
    case LUA_TSTRING:
      return 1;
    case LUA_TBOOLEAN:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

bool keyLess(lua_State* L, int a, int b) {
  int ta = lua_type(L, a), tb = lua_type(L, b);
  int ra = kindRank(ta), rb = kindRank(tb);
  if (ra != rb) return ra < rb;
  switch (ta) {
    case LUA_TNUMBER:
      return lua_tonumber(L, a) < lua_tonumber(L, b);
    case LUA_TSTRING: {
      auto x = toView(L, a), y = toView(L, b);
      int c = naturalCompare(x, y);
      return c != 0 ? c < 0 : x < y;
    }
    case LUA_TBOOLEAN:
      return !lua_toboolean(L, a) && lua_toboolean(L, b);
    default:
      if (ta != tb) return ta < tb;
      return lua_topointer(L, a) < lua_topointer(L, b);
  }
}

void sortKeys(lua_State* L, int t) {
  if (t < 0 && t > LUA_REGISTRYINDEX) t = lua_gettop(L) + t + 1;
  lua_newtable(L);
  int list = lua_gettop(L);
  int n = 0;
  lua_pushnil(L);
  while (lua_next(L, t)) {
    lua_pop(L, 1);
    lua_pushvalue(L, -1);
    lua_rawseti(L, list, ++n);
  }
  // Sort indices through a scratch stack copy: keys stay referenced by the list meanwhile.
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = i + 1;
  lua_checkstack(L, 4);
  std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
    lua_rawgeti(L, list, x);
    lua_rawgeti(L, list, y);
    bool less = keyLess(L, -2, -1);
    lua_pop(L, 2);
    return less;
  });
  lua_createtable(L, n, 0);
  for (int i = 0; i < n; ++i) {
    lua_rawgeti(L, list, order[i]);
    lua_rawseti(L, -2, i + 1);
  }
  lua_replace(L, list);
}

}  // namespace mivella::script
