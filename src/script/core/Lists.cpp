// The lists and maps of "engine/core": table's queue operations, counts, membership,
// shuffles, copies and searches.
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
int pushBack(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_settop(L, 2);
  lua_pushvalue(L, 2);
  lua_rawseti(L, 1, len(L, 1) + 1);
  return 1;
}

int pushFront(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_settop(L, 2);
  for (int i = len(L, 1); i >= 1; --i) {
    lua_rawgeti(L, 1, i);
    lua_rawseti(L, 1, i + 1);
  }
  lua_pushvalue(L, 2);
  lua_rawseti(L, 1, 1);
  return 1;
}

int popBack(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  int n = len(L, 1);
  if (n == 0) return 0;
  lua_rawgeti(L, 1, n);
  lua_pushnil(L);
  lua_rawseti(L, 1, n);
  return 1;
}

void removeAt(lua_State* L, int t, int pos, int n) {
  for (int i = pos; i < n; ++i) {
    lua_rawgeti(L, t, i + 1);
    lua_rawseti(L, t, i);
  }
  lua_pushnil(L);
  lua_rawseti(L, t, n);
}

int popFront(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  int n = len(L, 1);
  if (n == 0) return 0;
  lua_rawgeti(L, 1, 1);
  removeAt(L, 1, 1, n);
  return 1;
}

// Breadth first over a queue of tables rather than by recursion: a chain of any depth must not
// reach the end of the C stack. Whether x is found does not depend on the order of the walk.
bool containsValue(lua_State* L, int t, int x, bool recursive, bool keys) {
  lua_newtable(L);
  int visited = lua_gettop(L);
  lua_newtable(L);
  int queue = lua_gettop(L);
  int head = 0, tail = 0;
  auto enqueue = [&](int i) {
    lua_pushvalue(L, i);
    lua_rawget(L, visited);
    bool seen = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (seen) return;
    lua_pushvalue(L, i);
    lua_pushboolean(L, 1);
    lua_rawset(L, visited);
    lua_pushvalue(L, i);
    lua_rawseti(L, queue, ++tail);
  };
  enqueue(t);
  bool found = false;
  while (!found && head < tail) {
    lua_rawgeti(L, queue, ++head);
    int current = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, current)) {
      int v = lua_gettop(L), k = v - 1;
      found = lua_equal(L, v, x) || (keys && lua_equal(L, k, x));
      if (found) break;
      if (recursive && lua_istable(L, v)) enqueue(v);
      if (recursive && keys && lua_istable(L, k)) enqueue(k);
      lua_pop(L, 1);
    }
    lua_settop(L, queue);
  }
  lua_settop(L, visited - 1);
  return found;
}

int tableContains(Call& call) {
  lua_State* L = call.L();
  if (lua_isnoneornil(L, 2) || !lua_istable(L, 1)) return pushBool(L, false);
  bool recursive = lua_toboolean(L, 3), keys = lua_toboolean(L, 5);
  lua_settop(L, 5);
  return pushBool(L, containsValue(L, 1, 2, recursive, keys));
}

int insertIfUnique(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_settop(L, 2);
  if (!lua_isnil(L, 2) && containsValue(L, 1, 2, false, false)) return pushBool(L, false);
  lua_pushvalue(L, 2);
  lua_rawseti(L, 1, len(L, 1) + 1);
  return pushBool(L, true);
}

int appendTable(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  luaL_checktype(L, 2, LUA_TTABLE);
  int n = len(L, 1), m = len(L, 2);
  for (int i = 1; i <= m; ++i) {
    lua_rawgeti(L, 2, i);
    lua_rawseti(L, 1, n + i);
  }
  return 0;
}

int tableCount(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  double n = 0;
  lua_pushnil(L);
  while (lua_next(L, 1)) {
    ++n;
    lua_pop(L, 1);
  }
  return pushNumber(L, n);
}

int tableEmpty(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_pushnil(L);
  if (lua_next(L, 1)) return pushBool(L, false);
  return pushBool(L, true);
}

int tableIempty(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_rawgeti(L, 1, 1);
  return pushBool(L, lua_isnil(L, -1));
}

int isArray(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  // The list ends at its first gap; the runtime's length may report a border past a hole.
  double n = 0;
  for (;; ++n) {
    lua_rawgeti(L, 1, static_cast<int>(n) + 1);
    bool end = lua_isnil(L, -1);
    lua_pop(L, 1);
    if (end) break;
  }
  lua_pushnil(L);
  while (lua_next(L, 1)) {
    lua_pop(L, 1);
    if (lua_type(L, -1) != LUA_TNUMBER) return pushBool(L, false);
    double k = lua_tonumber(L, -1);
    if (!isWhole(k) || k < 1 || k > n) return pushBool(L, false);
  }
  return pushBool(L, true);
}

int randomize(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  int n = len(L, 1);
  lua_createtable(L, n, 0);
  int order = lua_gettop(L);
  for (int left = n, out = 1; left > 0; --left, ++out) {
    int k = static_cast<int>(wholeBetween(L, 1, left));
    lua_rawgeti(L, 1, k);
    lua_rawseti(L, order, out);
    removeAt(L, 1, k, left);
  }
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, order, i);
    lua_rawseti(L, 1, i);
  }
  return 0;
}

// Copies src into dest; memo maps each source table to its copy, so shared parts and
// cycles keep their shape. depth < 0: no limit. The walk keeps its own stack of tables still
// being copied (in a script table, so they stay referenced) instead of recursing: a chain of
// any depth must not reach the end of the C stack.
void copyInto(lua_State* L, int dest, int src, int depth, bool overwrite, int memo) {
  lua_newtable(L);
  int frames = lua_gettop(L);  // per open table: its copy, the source, the key reached
  std::vector<int> depths;
  auto open = [&](int to, int from, int d) {
    int n = static_cast<int>(depths.size());
    lua_pushvalue(L, to);
    lua_rawseti(L, frames, 3 * n + 1);
    lua_pushvalue(L, from);
    lua_rawseti(L, frames, 3 * n + 2);
    depths.push_back(d);
  };
  open(dest, src, depth);
  while (!depths.empty()) {
    int n = static_cast<int>(depths.size()) - 1, level = depths.back();
    lua_rawgeti(L, frames, 3 * n + 1);
    lua_rawgeti(L, frames, 3 * n + 2);
    lua_rawgeti(L, frames, 3 * n + 3);
    int to = frames + 1, from = frames + 2;
    if (!lua_next(L, from)) {
      for (int i = 1; i <= 3; ++i) {
        lua_pushnil(L);
        lua_rawseti(L, frames, 3 * n + i);
      }
      depths.pop_back();
      lua_settop(L, frames);
      continue;
    }
    int v = lua_gettop(L), k = v - 1;
    lua_pushvalue(L, k);
    lua_rawseti(L, frames, 3 * n + 3);
    bool deeper = lua_istable(L, v) && (level < 0 || level > 1);
    lua_pushvalue(L, k);
    lua_rawget(L, to);
    int existing = lua_gettop(L);
    if (deeper) {
      lua_pushvalue(L, v);
      lua_rawget(L, memo);
      bool fresh = lua_isnil(L, -1);
      if (fresh) {
        lua_pop(L, 1);
        if (lua_istable(L, existing))
          lua_pushvalue(L, existing);
        else
          lua_newtable(L);
        lua_pushvalue(L, v);
        lua_pushvalue(L, -2);
        lua_rawset(L, memo);
      }
      int copy = lua_gettop(L);
      // With overwrite off, a value of dest's own that is not a table stays.
      if (overwrite || lua_isnil(L, existing) || lua_istable(L, existing)) {
        lua_pushvalue(L, k);
        lua_pushvalue(L, copy);
        lua_rawset(L, to);
      }
      if (fresh) open(copy, v, level < 0 ? level : level - 1);
    } else if (overwrite || lua_isnil(L, existing)) {
      lua_pushvalue(L, k);
      lua_pushvalue(L, v);
      lua_rawset(L, to);
    }
    lua_settop(L, frames);
  }
  lua_pop(L, 1);
}

int depthOf(lua_State* L, int i) {
  if (lua_type(L, i) == LUA_TBOOLEAN && lua_toboolean(L, i)) return -1;
  if (lua_type(L, i) == LUA_TNUMBER && lua_tonumber(L, i) != 0) {
    double d = lua_tonumber(L, i);
    if (d != d) return 1;
    if (d >= INT_MAX) return -1;  // deeper than any table can nest

    return d < 0 ? 1 : static_cast<int>(d);
  }
  return 1;
}

int copyIntoCall(lua_State* L, int dest, int src, int depth, bool overwrite) {
  if (!lua_istable(L, dest)) {
    lua_newtable(L);
    lua_replace(L, dest);
  }
  if (lua_istable(L, src)) {
    lua_newtable(L);
    int memo = lua_gettop(L);
    lua_pushvalue(L, src);
    lua_pushvalue(L, dest);
    lua_rawset(L, memo);
    copyInto(L, dest, src, depth, overwrite, memo);
    lua_pop(L, 1);
  }
  lua_pushvalue(L, dest);
  return 1;
}

int tableCopyInto(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 4);
  bool overwrite = !(lua_isboolean(L, 4) && !lua_toboolean(L, 4));
  return copyIntoCall(L, 1, 2, depthOf(L, 3), overwrite);
}

int tableCopy(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 2);
  lua_newtable(L);
  lua_insert(L, 1);  // dest, t, depth
  return copyIntoCall(L, 1, 2, depthOf(L, 3), true);
}

int indexOf(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_settop(L, 2);
  sortKeys(L, 1);
  int keys = 3, n = len(L, keys);
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, keys, i);
    lua_pushvalue(L, -1);
    lua_rawget(L, 1);
    bool eq = lua_equal(L, -1, 2);
    lua_pop(L, 1);
    if (eq) return 1;
    lua_pop(L, 1);
  }
  return 0;
}

int maxIndex(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  bool any = false;
  double best = 0;
  lua_pushnil(L);
  while (lua_next(L, 1)) {
    lua_pop(L, 1);
    if (lua_type(L, -1) == LUA_TNUMBER) {
      double k = lua_tonumber(L, -1);
      if (!any || k > best) best = k;
      any = true;
    }
  }
  if (!any) return 0;
  lua_pushnumber(L, best);
  lua_pushnumber(L, best);
  lua_rawget(L, 1);
  return 2;
}

int removeItem(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  bool all = lua_toboolean(L, 3);
  int removed = 0;
  int n = len(L, 1);
  for (int i = 1; i <= n;) {
    lua_rawgeti(L, 1, i);
    bool eq = lua_equal(L, -1, 2);
    lua_pop(L, 1);
    if (eq) {
      removeAt(L, 1, i, n);
      --n;
      ++removed;
      if (!all) break;
    } else {
      ++i;
    }
  }
  if (removed == 0) return pushBool(L, false);
  return pushNumber(L, removed);
}

const Method kTable[] = {{"push_back", pushBack},
                         {"push_front", pushFront},
                         {"pop_back", popBack},
                         {"pop_front", popFront},
                         {"insert_if_unique", insertIfUnique},
                         {"append_table", appendTable},
                         {"count", tableCount},
                         {"empty", tableEmpty},
                         {"iempty", tableIempty},
                         {"is_array", isArray},
                         {"randomize", randomize},
                         {"copy", tableCopy},
                         {"copy_into", tableCopyInto},
                         {"contains", tableContains},
                         {"index_of", indexOf},
                         {"max_index", maxIndex},
                         {"remove_item", removeItem}};

}  // namespace

void installLists(State& state) { addFunctions(state, state.global("table"), kTable); }

}  // namespace mivella::script::core
