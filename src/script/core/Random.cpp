// The random source of "engine/core": math.Random over the state's seeded source, the old
// math.random kept aside, and the weighted pick.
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

const Method kMath[] = {{"Random", mathRandom}};
const Method kGlobals[] = {{"randomFromWeightedTable", randomFromWeightedTable}};

}  // namespace

void installRandom(State& state) {
  Value math = state.global("math");
  if (math.rawget("__old_random").isNil()) math.set("__old_random", state.function(oldRandom));
  // All game randomness goes through math.Random; seeding belongs to the engine.
  math.set("random", Nil{});
  math.set("randomseed", Nil{});
  addFunctions(state, math, kMath);
  addFunctions(state, state.globals(), kGlobals);
}

}  // namespace mivella::script::core
