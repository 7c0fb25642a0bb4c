// The one-line table text of messages: table.tostring and its parts.
#include <string>
#include <unordered_set>

#include "script/Binding.h"
#include "script/core/TextWalk.h"

namespace mivella::script::core {
namespace {

// --- table.tostring --------------------------------------------------------------------------

struct OneLine {
  lua_State* L;
  std::unordered_set<const void*> met;

  void value(std::string& out, int i) {
    i = absIndex(L, i);
    switch (lua_type(L, i)) {
      case LUA_TSTRING:
        appendQuoted(out, toView(L, i));
        break;
      case LUA_TTABLE:
        if (met.count(lua_topointer(L, i))) {
          out += "<table>";
        } else {
          table(out, i);
        }
        break;
      default:
        out += printable(L, i);
        break;
    }
  }

  void key(std::string& out, int i) {
    i = absIndex(L, i);
    if (lua_type(L, i) == LUA_TSTRING && isNameShape(toView(L, i))) {
      out += toView(L, i);
    } else if (lua_type(L, i) == LUA_TTABLE && met.count(lua_topointer(L, i))) {
      out += "[<table>]";
    } else {
      out += '[';
      value(out, i);
      out += ']';
    }
  }

  void table(std::string& out, int t) {
    WalkDepth guard("Tables nested too deep to write as text");
    lua_checkstack(L, 8);
    met.insert(lua_topointer(L, t));
    out += '{';
    bool first = true;
    auto separate = [&] {
      if (!first) out += ',';
      first = false;
    };
    int n = listLength(L, t);
    for (int k = 1; k <= n; ++k) {
      separate();
      lua_rawgeti(L, t, k);
      value(out, -1);
      lua_pop(L, 1);
    }
    forEachEntry(L, t, n, [&](int k, int v) {
      if (lua_type(L, k) == LUA_TTABLE && met.count(lua_topointer(L, k))) return;
      separate();
      key(out, k);
      out += '=';
      value(out, v);
    });
    out += '}';
  }
};

}  // namespace

std::string oneLineText(lua_State* L, int i) {
  OneLine w{L, {}};
  i = absIndex(L, i);
  if (lua_type(L, i) != LUA_TTABLE) return printable(L, i);
  std::string out;
  w.table(out, i);
  return out;
}

namespace {

int tableToString(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 1);
  return pushText(L, oneLineText(L, 1));
}

int valToStr(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 1);
  OneLine w{L, {}};
  std::string out;
  w.value(out, 1);
  return pushText(L, out);
}

int keyToStr(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 1);
  OneLine w{L, {}};
  std::string out;
  w.key(out, 1);
  return pushText(L, out);
}

const Method kTable[] = {{"tostring", tableToString}, {"val_to_str", valToStr}, {"key_to_str", keyToStr}};

}  // namespace

void installOneLine(State& state, const Value& table) { addFunctions(state, table, kTable); }

}  // namespace mivella::script::core
