#include "script/Lua.h"

#include <algorithm>
#include <string_view>
#include <utility>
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
    case LUA_TSTRING:
      return naturalKeyLess(toView(L, a), toView(L, b));
    case LUA_TBOOLEAN:
      return !lua_toboolean(L, a) && lua_toboolean(L, b);
    default:
      if (ta != tb) return ta < tb;
      return lua_topointer(L, a) < lua_topointer(L, b);
  }
}

namespace {

// What keyLess reads of a key, taken once: the sort then compares without the state. Texts
// point into the strings, which the list keeps referenced (and the collector never moves).
struct SortKey {
  int type;
  int rank;
  double number = 0;
  std::string_view text;
  const void* pointer = nullptr;
  int index;
};

SortKey sortKeyAt(lua_State* L, int at, int index) {
  SortKey k{lua_type(L, at), 0, 0, {}, nullptr, index};
  k.rank = kindRank(k.type);
  switch (k.type) {
    case LUA_TNUMBER:
      k.number = lua_tonumber(L, at);
      break;
    case LUA_TSTRING:
      k.text = toView(L, at);
      break;
    case LUA_TBOOLEAN:
      k.number = lua_toboolean(L, at);
      break;
    default:
      k.pointer = lua_topointer(L, at);
  }
  return k;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// naturalKeyLess, without its digit-run scan where no digit decides: texts that first differ
// where neither has a digit (or where one ends), after a common start without digits, are in
// byte order. Most keys of a table differ so.
bool textKeyLess(std::string_view x, std::string_view y) {
  const std::size_t n = std::min(x.size(), y.size());
  std::size_t i = 0;
  while (i < n && x[i] == y[i] && !isDigit(x[i])) ++i;
  if (i == n) return x.size() < y.size();
  if (x[i] != y[i] && !isDigit(x[i]) && !isDigit(y[i]))
    return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[i]);
  return naturalKeyLess(x, y);
}

// The same order as keyLess.
bool sortKeyLess(const SortKey& a, const SortKey& b) {
  if (a.rank != b.rank) return a.rank < b.rank;
  switch (a.type) {
    case LUA_TNUMBER:
      return a.number < b.number;
    case LUA_TSTRING:
      return textKeyLess(a.text, b.text);
    case LUA_TBOOLEAN:
      return a.number == 0 && b.number != 0;
    default:
      if (a.type != b.type) return a.type < b.type;
      return a.pointer < b.pointer;
  }
}

}  // namespace

namespace {

void sortInPlace(std::vector<SortKey>& keys) {
  // Most tables sorted are an object's handful of keys: a stable insertion sort there saves
  // the merge sort's buffer.
  if (keys.size() <= 16) {
    for (std::size_t i = 1; i < keys.size(); ++i)
      for (std::size_t j = i; j > 0 && sortKeyLess(keys[j], keys[j - 1]); --j)
        std::swap(keys[j], keys[j - 1]);
  } else {
    std::stable_sort(keys.begin(), keys.end(), sortKeyLess);
  }
}

}  // namespace

int pushSortedKeys(lua_State* L, int t) {
  if (t < 0 && t > LUA_REGISTRYINDEX) t = lua_gettop(L) + t + 1;
  const int base = lua_gettop(L);
  std::vector<SortKey> keys;
  keys.reserve(16);
  // Each key stays on the stack, a copy above it for lua_next to step from.
  lua_pushnil(L);
  while (lua_next(L, t)) {
    lua_pop(L, 1);
    keys.push_back(sortKeyAt(L, -1, lua_gettop(L)));
    if (!lua_checkstack(L, 2)) {
      lua_settop(L, base);
      return -1;
    }
    lua_pushvalue(L, -1);
  }
  sortInPlace(keys);
  const int n = static_cast<int>(keys.size());
  if (!lua_checkstack(L, n)) {
    lua_settop(L, base);
    return -1;
  }
  for (const SortKey& k : keys) lua_pushvalue(L, k.index);
  for (int i = n; i >= 1; --i) lua_replace(L, base + i);
  return n;
}

void sortKeys(lua_State* L, int t) {
  if (t < 0 && t > LUA_REGISTRYINDEX) t = lua_gettop(L) + t + 1;
  lua_newtable(L);
  int list = lua_gettop(L);
  std::vector<SortKey> keys;
  keys.reserve(16);
  lua_pushnil(L);
  while (lua_next(L, t)) {
    lua_pop(L, 1);
    keys.push_back(sortKeyAt(L, -1, static_cast<int>(keys.size()) + 1));
    lua_pushvalue(L, -1);
    lua_rawseti(L, list, static_cast<int>(keys.size()));
  }
  sortInPlace(keys);
  int n = static_cast<int>(keys.size());
  lua_createtable(L, n, 0);
  for (int i = 0; i < n; ++i) {
    lua_rawgeti(L, list, keys[i].index);
    lua_rawseti(L, -2, i + 1);
  }
  lua_replace(L, list);
}

}  // namespace mivella::script
