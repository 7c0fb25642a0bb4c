#pragma once
// What the files of the utility library of "engine/core" share: the state's random source as
// the library draws from it, argument reads and results.

#include <cmath>

#include "script/Lua.h"
#include "script/State.h"

namespace mivella::script::core {

inline double fraction(lua_State* L) { return State::from(L).randomFraction(); }

inline double wholeBetween(lua_State* L, double lo, double hi) {
  double count = hi - lo + 1;
  double r = std::floor(fraction(L) * count);
  return lo + (r >= count ? count - 1 : r);
}

inline bool isWhole(double x) { return std::isfinite(x) && std::fmod(x, 1.0) == 0; }

inline double num(lua_State* L, int i) { return luaL_checknumber(L, i); }

inline int pushNumber(lua_State* L, double d) {
  lua_pushnumber(L, d);
  return 1;
}

inline int pushBool(lua_State* L, bool b) {
  lua_pushboolean(L, b);
  return 1;
}

inline int len(lua_State* L, int t) { return static_cast<int>(lua_objlen(L, t)); }

// The libraries, each installed into its tables (math, table, string, the globals).
void installRandom(State& state);
void installNumbers(State& state);
void installLists(State& state);
void installTexts(State& state);
void installValueKinds(State& state);
void installEvaluation(State& state);

}  // namespace mivella::script::core
