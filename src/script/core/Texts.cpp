// The texts of "engine/core": string's prefix and suffix checks and splitting.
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
int startsWith(Call& call) {
  lua_State* L = call.L();
  auto s = toView(L, 1), p = toView(L, 2);
  luaL_checkstring(L, 1);
  luaL_checkstring(L, 2);
  // substr stops at the end of s, so a text shorter than the prefix compares unequal, while an
  // empty prefix matches every text.
  return pushBool(L, s.substr(0, p.size()) == p);
}

int endsWith(Call& call) {
  lua_State* L = call.L();
  luaL_checkstring(L, 1);
  luaL_checkstring(L, 2);
  auto s = toView(L, 1), p = toView(L, 2);
  // The size test must stay before the subtraction, which would otherwise wrap around and make
  // substr throw. An empty ending gives false.
  return pushBool(L, !p.empty() && s.size() >= p.size() && s.substr(s.size() - p.size()) == p);
}

int split(Call& call) {
  lua_State* L = call.L();
  luaL_checkstring(L, 1);
  std::string_view s = toView(L, 1);
  std::string_view d = lua_isstring(L, 2) ? toView(L, 2) : std::string_view();
  lua_newtable(L);
  // An empty separator would be found at every start without moving on, so it yields an empty
  // table instead of looping forever.
  if (d.empty()) return 1;
  int n = 0;
  size_t start = 0;
  // One leading separator is skipped, but later empty pieces are kept: ",a,,b," split at "," gives
  // "a", "", "b", "".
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

const Method kString[] = {{"starts_with", startsWith}, {"ends_with", endsWith}, {"split", split}};

}  // namespace

void installTexts(State& state) {
  Value string = state.global("string");
  addFunctions(state, string, kString);
  // contains is whatever find holds at this moment, so it shares find's arguments and results, and
  // replacing string.find later leaves it unchanged.
  string.set("contains", string.rawget("find"));
}

}  // namespace mivella::script::core
