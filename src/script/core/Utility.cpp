// The utility library of "engine/core": random, numbers, easing, lists and maps, texts,
// value kinds, evaluation of data strings and file loading.
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "script/Binding.h"
#include "script/Boundary.h"
#include "script/Lua.h"
#include "script/State.h"
#include "script/core/Classes.h"

namespace mivella::script::core {
namespace {

// --- the random source ------------------------------------------------------------------------

double fraction(lua_State* L) { return State::from(L).randomFraction(); }

double wholeBetween(lua_State* L, double lo, double hi) {
  double count = hi - lo + 1;
  double r = std::floor(fraction(L) * count);
  return lo + (r >= count ? count - 1 : r);
}

bool isWhole(double x) { return std::isfinite(x) && std::fmod(x, 1.0) == 0; }

int oldRandom(Call& call) {
  lua_State* L = call.L();
  int n = lua_gettop(L);
  if (n == 0) {
    lua_pushnumber(L, fraction(L));
    return 1;
  }
  double lo = 1, hi;
  if (n == 1) {
    hi = luaL_checknumber(L, 1);
  } else {
    lo = luaL_checknumber(L, 1);
    hi = luaL_checknumber(L, 2);
  }
  lo = std::floor(lo);
  hi = std::floor(hi);
  if (lo > hi) return luaL_error(L, "interval is empty");
  lua_pushnumber(L, wholeBetween(L, lo, hi));
  return 1;
}

double randomIn(lua_State* L, int nargs, double a, double b) {
  State& state = State::from(L);
  if (nargs == 0) return state.randomFraction();
  if (nargs == 2) return state.randomBetween(a, b);
  if (isWhole(a) && a < 0) luaL_error(L, "math.Random: the range 0 to %f is empty", a);
  return state.randomUpTo(a);
}

int mathRandom(Call& call) {
  lua_State* L = call.L();
  int n = lua_gettop(L);
  if (n > 2) n = 2;
  double a = n >= 1 ? luaL_checknumber(L, 1) : 0;
  double b = n >= 2 ? luaL_checknumber(L, 2) : 0;
  lua_pushnumber(L, randomIn(L, n, a, b));
  return 1;
}

// Weighted pick over the table's entries in natural key order. Whole weights draw a whole
// number from 1 to the sum; other sums draw a real from 0 to the sum, so that no entry whose
// running total is below 1 is shut out.
int randomFromWeightedTable(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  sortKeys(L, 1);
  int keys = lua_gettop(L);
  int n = static_cast<int>(lua_objlen(L, keys));
  if (n == 0) return 0;
  std::vector<double> weights(n);
  bool shortForm = true;
  double sum = 0;
  bool allWhole = true;
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, keys, i);
    lua_rawget(L, 1);
    if (i == 1) shortForm = lua_type(L, -1) == LUA_TNUMBER;
    double w = 0;
    if (shortForm) {
      w = lua_tonumber(L, -1);
    } else if (lua_istable(L, -1)) {
      lua_getfield(L, -1, "weight");
      w = lua_tonumber(L, -1);
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
    weights[i - 1] = w;
    sum += w;
    if (!isWhole(w)) allWhole = false;
  }
  int chosen = n;
  if (sum == 0) {
    chosen = static_cast<int>(wholeBetween(L, 1, n));
  } else if (allWhole) {
    double x = randomIn(L, 1, sum, 0);
    double total = 0;
    for (int i = 0; i < n; ++i) {
      total += weights[i];
      if (total >= x) {
        chosen = i + 1;
        break;
      }
    }
  } else {
    double x = fraction(L) * sum;
    double total = 0;
    for (int i = 0; i < n; ++i) {
      total += weights[i];
      if (weights[i] > 0 && total > x) {
        chosen = i + 1;
        break;
      }
    }
  }
  lua_rawgeti(L, keys, chosen);
  if (!shortForm) lua_rawget(L, 1);
  return 1;
}

// --- numbers ------------------------------------------------------------------------------------

double num(lua_State* L, int i) { return luaL_checknumber(L, i); }
int pushNumber(lua_State* L, double d) {
  lua_pushnumber(L, d);
  return 1;
}
int pushBool(lua_State* L, bool b) {
  lua_pushboolean(L, b);
  return 1;
}

int isInteger(Call& call) {
  lua_State* L = call.L();
  return pushBool(L, lua_isnumber(L, 1) && std::fmod(lua_tonumber(L, 1), 1.0) == 0);
}
int scalarEqual(Call& call) {
  lua_State* L = call.L();
  return pushBool(L, std::fabs(num(L, 1) - num(L, 2)) < 0.00001);
}
int arrayMod(Call& call) {
  lua_State* L = call.L();
  double v = num(L, 1);
  double m = lua_istable(L, 2) ? static_cast<double>(lua_objlen(L, 2)) : num(L, 2);
  double x = v - 1;
  return pushNumber(L, x - std::floor(x / m) * m + 1);
}
int mathMod(Call& call) {
  lua_State* L = call.L();
  double v = num(L, 1), m = num(L, 2);
  return pushNumber(L, v - std::floor(v / m) * m);
}
int sign(Call& call) {
  lua_State* L = call.L();
  return pushNumber(L, num(L, 1) >= 0 ? 1 : -1);
}
int sign0(Call& call) {
  lua_State* L = call.L();
  double v = num(L, 1);
  return pushNumber(L, v == 0 ? 0 : (v > 0 ? 1 : -1));
}
int clamp(Call& call) {
  lua_State* L = call.L();
  double v = num(L, 1), lo = num(L, 2), hi = num(L, 3);
  return pushNumber(L, v <= lo ? lo : (v >= hi ? hi : v));
}
int lerp(Call& call) {
  lua_State* L = call.L();
  double f = num(L, 1), a = num(L, 2), b = num(L, 3);
  return pushNumber(L, a * (1 - f) + b * f);
}
int invLerp(Call& call) {
  lua_State* L = call.L();
  double v = num(L, 1), a = num(L, 2), b = num(L, 3);
  return pushNumber(L, a == b ? 0 : (v - a) / (b - a));
}

double reduce(double time, double speed, double deceleration) {
  double d = deceleration * time / 1000;
  if (speed > 0) return d < speed ? speed - d : 0;
  return d < -speed ? speed + d : 0;
}
int reduceSpeed(Call& call) {
  lua_State* L = call.L();
  return pushNumber(L, reduce(num(L, 1), num(L, 2), num(L, 3)));
}

int calcNewSpeedAndPos(Call& call) {
  lua_State* L = call.L();
  double time = num(L, 1), pos = num(L, 2), target = num(L, 3), speed = num(L, 4);
  double top = num(L, 5), accel = num(L, 6), decel = num(L, 7);
  bool allowBack = !(lua_isboolean(L, 8) && !lua_toboolean(L, 8));
  bool brakeOnly = lua_toboolean(L, 9);
  double brake = speed * speed / (2 * decel);
  double delta = target - pos;
  if (std::fabs(delta) < brake || brakeOnly) {
    speed = reduce(time, speed, decel);
  } else {
    double a = accel * time / 1000;
    if (delta > 0) {
      speed = std::min(speed + a, top);
    } else if (allowBack) {
      speed = std::max(speed - a, -top);
    }
  }
  bool below = pos < target;
  pos += speed * time / 1000;
  if ((pos < target) != below) {
    pos = target;
    speed = 0;
  }
  lua_pushnumber(L, pos);
  lua_pushnumber(L, speed);
  return 2;
}

double field(lua_State* L, int t, const char* k) {
  lua_getfield(L, t, k);
  double d = lua_tonumber(L, -1);
  lua_pop(L, 1);
  return d;
}

double dist(lua_State* L, int a, int b) {
  double dx = field(L, b, "x") - field(L, a, "x"), dy = field(L, b, "y") - field(L, a, "y");
  return std::sqrt(dx * dx + dy * dy);
}

int distance(Call& call) {
  lua_State* L = call.L();
  return pushNumber(L, dist(L, 1, 2));
}
int distanceSquared(Call& call) {
  lua_State* L = call.L();
  double dx = field(L, 2, "x") - field(L, 1, "x"), dy = field(L, 2, "y") - field(L, 1, "y");
  return pushNumber(L, dx * dx + dy * dy);
}

int pathLength(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  int n = static_cast<int>(lua_objlen(L, 1));
  double total = 0;
  for (int i = 1; i < n; ++i) {
    lua_rawgeti(L, 1, i);
    lua_rawgeti(L, 1, i + 1);
    lua_getfield(L, -2, "distance");
    if (lua_isnumber(L, -1)) {
      total += lua_tonumber(L, -1);
      lua_pop(L, 1);
    } else {
      lua_pop(L, 1);
      double d = dist(L, -2, -1);
      lua_pushnumber(L, d);
      lua_setfield(L, -3, "distance");
      total += d;
    }
    lua_pop(L, 2);
  }
  return pushNumber(L, total);
}

void pushPoint(lua_State* L, double x, double y) {
  lua_createtable(L, 0, 2);
  lua_pushnumber(L, x);
  lua_setfield(L, -2, "x");
  lua_pushnumber(L, y);
  lua_setfield(L, -2, "y");
}

int positionAlong(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  double remaining = num(L, 2);
  int n = static_cast<int>(lua_objlen(L, 1));
  for (int i = 1; i < n; ++i) {
    lua_rawgeti(L, 1, i);
    lua_rawgeti(L, 1, i + 1);
    int a = lua_gettop(L) - 1, b = a + 1;
    lua_getfield(L, a, "distance");
    double len = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : dist(L, a, b);
    lua_pop(L, 1);
    if (remaining <= len) {
      // A segment of no length gives its start rather than a point of NaNs.
      double f = len > 0 ? remaining / len : 0;
      double ax = field(L, a, "x"), ay = field(L, a, "y");
      pushPoint(L, ax + f * (field(L, b, "x") - ax), ay + f * (field(L, b, "y") - ay));
      return 1;
    }
    remaining -= len;
    lua_pop(L, 2);
  }
  // Past the end: a copy of the last point, never the point itself.
  lua_newtable(L);
  if (n >= 1) {
    lua_rawgeti(L, 1, n);
    if (lua_istable(L, -1)) {
      lua_pushnil(L);
      while (lua_next(L, -2)) {
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, -5);
      }
    }
    lua_pop(L, 1);
  }
  return 1;
}

int smoothened(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  int samples = static_cast<int>(num(L, 2));
  if (samples < 1) return luaL_error(L, "math.smoothened needs at least 1 sample per segment");
  bool sharp = lua_toboolean(L, 3);
  int n = static_cast<int>(lua_objlen(L, 1));
  std::vector<std::pair<double, double>> p(n);
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, 1, i);
    p[i - 1] = {field(L, -1, "x"), field(L, -1, "y")};
    lua_pop(L, 1);
  }
  lua_newtable(L);
  if (n < 2) return 1;
  int out = 0;
  for (int i = 0; i + 1 < n; ++i) {
    auto prev = p[i == 0 ? 0 : i - 1];
    auto next = p[i + 2 < n ? i + 2 : n - 1];
    double m0x = p[i].first - prev.first, m0y = p[i].second - prev.second;
    double m1x = next.first - p[i + 1].first, m1y = next.second - p[i + 1].second;
    if (sharp && i == 0) m0x = m0y = 0;
    if (sharp && i + 2 == n) m1x = m1y = 0;
    for (int s = 0; s < samples; ++s) {
      double t = static_cast<double>(s) / samples, t2 = t * t, t3 = t2 * t;
      double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
      pushPoint(L, h00 * p[i].first + h10 * m0x + h01 * p[i + 1].first + h11 * m1x,
                h00 * p[i].second + h10 * m0y + h01 * p[i + 1].second + h11 * m1y);
      lua_rawseti(L, -2, ++out);
    }
  }
  pushPoint(L, p[n - 1].first, p[n - 1].second);
  lua_rawseti(L, -2, ++out);
  return 1;
}

int linear(Call& call) {
  lua_State* L = call.L();
  return pushNumber(L, num(L, 1));
}
int jcurve(Call& call) {
  lua_State* L = call.L();
  double f = num(L, 1);
  return pushNumber(L, f * f);
}
int rcurve(Call& call) {
  lua_State* L = call.L();
  double f = num(L, 1);
  return pushNumber(L, 1 - (f - 1) * (f - 1));
}
int scurve(Call& call) {
  lua_State* L = call.L();
  double f = num(L, 1);
  return pushNumber(L, f * f * (3 - 2 * f));
}

// --- lists and maps -----------------------------------------------------------------------------

int len(lua_State* L, int t) { return static_cast<int>(lua_objlen(L, t)); }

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

// --- texts --------------------------------------------------------------------------------------

int startsWith(Call& call) {
  lua_State* L = call.L();
  auto s = toView(L, 1), p = toView(L, 2);
  luaL_checkstring(L, 1);
  luaL_checkstring(L, 2);
  return pushBool(L, s.substr(0, p.size()) == p);
}

int endsWith(Call& call) {
  lua_State* L = call.L();
  luaL_checkstring(L, 1);
  luaL_checkstring(L, 2);
  auto s = toView(L, 1), p = toView(L, 2);
  return pushBool(L, !p.empty() && s.size() >= p.size() && s.substr(s.size() - p.size()) == p);
}

int split(Call& call) {
  lua_State* L = call.L();
  luaL_checkstring(L, 1);
  std::string_view s = toView(L, 1);
  std::string_view d = lua_isstring(L, 2) ? toView(L, 2) : std::string_view();
  lua_newtable(L);
  if (d.empty()) return 1;
  int n = 0;
  size_t start = 0;
  if (s.substr(0, d.size()) == d) start = d.size();
  for (;;) {
    size_t at = s.find(d, start);
    std::string_view piece =
        s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    lua_pushlstring(L, piece.data(), piece.size());
    lua_rawseti(L, -2, ++n);
    if (at == std::string_view::npos) break;
    start = at + d.size();
  }
  return 1;
}

// --- value kinds --------------------------------------------------------------------------------

int isTableFn(Call& call) {
  lua_State* L = call.L();
  return pushBool(L, lua_type(L, 1) == LUA_TTABLE);
}
int isStringFn(Call& call) {
  lua_State* L = call.L();
  return pushBool(L, lua_type(L, 1) == LUA_TSTRING);
}
int isNumberFn(Call& call) {
  lua_State* L = call.L();
  return pushBool(L, lua_type(L, 1) == LUA_TNUMBER);
}
int isBooleanFn(Call& call) {
  lua_State* L = call.L();
  return pushBool(L, lua_type(L, 1) == LUA_TBOOLEAN);
}
int isCallableFn(Call& call) {
  lua_State* L = call.L();
  return pushBool(L, !lua_isnoneornil(L, 1) && isCallable(L, 1));
}

// --- evaluation and files -----------------------------------------------------------------------

int tryParse(Call& call) {
  lua_State* L = call.L();
  int nargs = lua_gettop(L);
  if (nargs == 0) return 0;
  std::string text;
  if (lua_type(L, 1) == LUA_TSTRING) {
    text = toView(L, 1);
  } else {
    lua_getglobal(L, "tostring");
    lua_pushvalue(L, 1);
    if (lua_pcall(L, 1, 1, 0) != 0) return 0;
    text = toView(L, -1);
    lua_pop(L, 1);
  }
  std::string code = "return " + text;
  if (State::from(L).loadText(code, "=data string") != 0) return 0;
  for (int i = 2; i <= nargs; ++i) lua_pushvalue(L, i);
  if (lua_pcall(L, nargs - 1, 1, 0) != 0) return 0;
  return 1;
}

int tryParseAsTable(Call& call) {
  lua_State* L = call.L();
  if (lua_type(L, 1) == LUA_TSTRING) {
    auto s = toView(L, 1);
    auto brace = s.find('{');
    if (brace != 0) {
      std::string wrapped = "{" + std::string(s) + "}";
      lua_pushlstring(L, wrapped.data(), wrapped.size());
      lua_replace(L, 1);
    }
  }
  return tryParse(call);
}

int dofileFn(Call& call) {
  lua_State* L = call.L();
  int nargs = lua_gettop(L) >= 2 ? 2 : 1;
  lua_settop(L, nargs);
  lua_getglobal(L, "KQ");
  lua_getfield(L, -1, "loadfile");
  lua_remove(L, -2);
  lua_insert(L, 1);
  lua_call(L, nargs, 1);
  if (!isCallable(L, -1)) return 0;
  lua_call(L, 0, 1);
  return 1;
}

int scriptLoadfile(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 1);
  lua_getglobal(L, "KQ");
  lua_getfield(L, -1, "loadfile");
  lua_pushvalue(L, 1);
  lua_pushboolean(L, 0);
  lua_call(L, 2, 1);
  return 1;
}

int unpack10(Call& call) {
  lua_State* L = call.L();
  luaL_checktype(L, 1, LUA_TTABLE);
  int n = len(L, 1);
  int count = n <= 4 ? 4 : (n <= 10 ? 10 : n);
  luaL_checkstack(L, count, "unpack10");
  for (int i = 1; i <= count; ++i) lua_rawgeti(L, 1, i);
  return count;
}

int iOSChoice(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 2);
  lua_getglobal(L, "iOS");
  lua_pushvalue(L, lua_toboolean(L, -1) ? 1 : 2);
  return 1;
}

const Method kMath[] = {{"Random", mathRandom},
                        {"isInteger", isInteger},
                        {"scalarEqual", scalarEqual},
                        {"arrayMod", arrayMod},
                        {"mod", mathMod},
                        {"sign", sign},
                        {"sign0", sign0},
                        {"clamp", clamp},
                        {"lerp", lerp},
                        {"inv_lerp", invLerp},
                        {"reduceSpeed", reduceSpeed},
                        {"calcNewSpeedAndPos", calcNewSpeedAndPos},
                        {"distance", distance},
                        {"distanceSquared", distanceSquared},
                        {"pathLength", pathLength},
                        {"positionAlong", positionAlong},
                        {"smoothened", smoothened},
                        {"linear", linear},
                        {"jcurve", jcurve},
                        {"rcurve", rcurve},
                        {"scurve", scurve}};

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

const Method kString[] = {{"starts_with", startsWith}, {"ends_with", endsWith}, {"split", split}};

const Method kGlobals[] = {{"randomFromWeightedTable", randomFromWeightedTable},
                           {"isTable", isTableFn},
                           {"isString", isStringFn},
                           {"isNumber", isNumberFn},
                           {"isBoolean", isBooleanFn},
                           {"isCallable", isCallableFn},
                           {"tryParse", tryParse},
                           {"tryParseAsTable", tryParseAsTable},
                           {"dofile", dofileFn},
                           {"script_loadfile", scriptLoadfile},
                           {"unpack10", unpack10},
                           {"_iOS", iOSChoice}};

}  // namespace

// Every function is counted by the depth limit, being behind the one boundary: most call back
// into scripts somewhere (metamethods of the tables they read, comparisons, text forms, loading).
void installUtilities(lua_State* L) {
  State& state = State::from(L);
  Value math = state.global("math");
  if (math.rawget("__old_random").isNil()) math.set("__old_random", state.function(oldRandom));
  // All game randomness goes through math.Random; seeding belongs to the engine.
  math.set("random", Nil{});
  math.set("randomseed", Nil{});
  addFunctions(state, math, kMath);
  addFunctions(state, state.global("table"), kTable);
  Value string = state.global("string");
  addFunctions(state, string, kString);
  string.set("contains", string.rawget("find"));
  addFunctions(state, state.globals(), kGlobals);
}

}  // namespace mivella::script::core
