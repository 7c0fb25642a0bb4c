/*
 * Turns a Lua value into JSON text, either compact or with one entry per line indented by tabs.
 * Both writeJson forms end in one Writer, whose value and table methods call each other down the
 * nesting and append to a single string. Whatever JSON cannot hold raises an error, so no partial
 * text is returned.
 */
#include "script/JsonWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "script/EntryWalk.h"
#include "script/Lua.h"
#include "script/State.h"
#include "script/TextForms.h"

namespace mivella::script {
namespace {

// Bytes from 0x80 up pass unchanged, so the caller must have checked that the text is UTF-8, as
// Writer::text does.
void appendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
    // Plain char may be signed; without the cast, a byte such as 0xC3 would be negative and be
    // escaped as a control character.
    auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (u < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
          out += buffer;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Lives for one writeJson call. It keeps only a reference to the style, which must outlive it.
struct Writer {
  lua_State* L;
  const JsonStyle& style;
  std::vector<const void*> open;  // the tables on the way from the root

  [[noreturn]] void fail(const std::string& message) {
    raise(style.caller.empty() ? message : std::string(style.caller) + ": " + message);
  }

  void text(std::string& out, int i) {
    std::string_view s = toView(L, i);
    if (!isUtf8(s)) fail("a text that is not UTF-8 has no JSON form");
    appendJsonString(out, s);
  }

  // v must be an absolute stack index, because nested tables push more values while it is in use.
  // indent is that of the line the value starts on.
  void value(std::string& out, int v, const std::string& indent) {
    switch (lua_type(L, v)) {
      case LUA_TNIL:
      case LUA_TNONE:
        out += "null";
        return;
      case LUA_TBOOLEAN:
        out += lua_toboolean(L, v) ? "true" : "false";
        return;
      case LUA_TNUMBER: {
        double d = lua_tonumber(L, v);
        if (std::isfinite(d)) {
          appendNumber(out, d);
        } else if (style.nonFiniteAsNull) {
          out += "null";  // JSON has no infinities or NaN; null is what readers expect instead
        } else {
          fail("a number that is not finite has no JSON form");
        }
        return;
      }
      case LUA_TSTRING:
        text(out, v);
        return;
      case LUA_TTABLE:
        table(out, v, indent);
        return;
      default:
        fail(std::string("Cannot serialize a value of type '") + luaL_typename(L, v) + "'");
    }
  }

  void table(std::string& out, int t, const std::string& indent) {
    const void* p = lua_topointer(L, t);
    // Only tables still being written count. With {a = t, b = t}, t is simply written twice; a t
    // that contains itself is refused.
    if (std::find(open.begin(), open.end(), p) != open.end())
      fail("Trying to save a recursive table into JSON. Impossibru!");
    if (static_cast<int>(open.size()) >= kJsonMaxDepth)
      fail("tables nested deeper than " + std::to_string(kJsonMaxDepth));
    // Asked at every level, since the outer levels keep their slots while an inner table is
    // written: a list its current value, other tables their key list, key and value.
    lua_checkstack(L, 8);
    open.push_back(p);
    std::string inner = style.whitespace ? indent + '\t' : std::string();
    const char* separator = style.whitespace ? ", " : ",";
    const char* newline = style.whitespace ? "\n" : "";
    bool array = isListTable(L, t);
    out += array ? '[' : '{';
    bool any = false;
    // Runs before each entry and puts the separator between entries only. With whitespace, {a=1,
    // b=2} gives "{", a line with "a": 1 and a comma, a line with "b": 2, then "}".
    auto next = [&] {
      if (any) out += separator;
      any = true;
      out += newline;
      out += inner;
    };
    if (array) {
      int n = listLength(L, t);
      for (int k = 1; k <= n; ++k) {
        next();
        lua_rawgeti(L, t, k);
        value(out, lua_gettop(L), inner);
        lua_pop(L, 1);
      }
    } else {
      // The 0 means that no list items are skipped, so a number key reaches the type check and
      // raises an error instead of being dropped silently.
      forEachEntry(L, t, 0, [&](int k, int v) {
        if (lua_type(L, k) != LUA_TSTRING)
          fail(std::string("Cannot serialize a key of type '") + luaL_typename(L, k) + "' key: '" +
               printableText(L, k));
        next();
        text(out, k);
        out += style.whitespace ? ": " : ":";
        value(out, v, inner);
      });
    }
    // An empty table stays on one line, as its two brackets alone.
    if (any) {
      out += newline;
      out += indent;
    }
    out += array ? ']' : '}';
    open.pop_back();
  }
};

}  // namespace

std::string writeJson(lua_State* L, int v, const JsonStyle& style) {
  // Made absolute before anything is pushed: with 5 values on the stack, -1 becomes 5 - 1 + 1 = 5.
  // Pseudo-indices such as the registry's are left as they are.
  if (v < 0 && v > LUA_REGISTRYINDEX) v = lua_gettop(L) + v + 1;
  Writer writer{L, style, {}};
  std::string out;
  writer.value(out, v, "");
  return out;
}

std::string writeJson(State& state, const Value& value, const JsonStyle& style) {
  lua_State* L = state.L();
  int base = lua_gettop(L);
  value.pushOnto(L);
  // Puts the stack back to its old height on return and also when an exception passes through,
  // dropping the pushed value and whatever a stopped walk left above it.
  struct Restore {
    lua_State* L;
    int base;
    ~Restore() { lua_settop(L, base); }
  } restore{L, base};
  return writeJson(L, base + 1, style);
}

}  // namespace mivella::script
