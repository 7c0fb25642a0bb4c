// The numbers of "engine/core": math's whole-number checks, modulo, sign, clamp and
// interpolation, speeds, distances along paths, smoothing and the easing curves.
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
  std::optional<int> checked = toInt(num(L, 2));
  int samples = checked.value_or(0);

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

const Method kMath[] = {{"isInteger", isInteger},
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

}  // namespace

void installNumbers(State& state) { addFunctions(state, state.global("math"), kMath); }

}  // namespace mivella::script::core
