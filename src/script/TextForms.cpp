/*
 * Writes numbers and strings as literals that Lua reads back, and answers what the data code asks
 * of names, table keys and bytes. appendNumber tries growing precisions against readBack, while
 * plainNumber stays at 14 digits. listLength counts the items before the first gap, and
 * isListTable walks a table testing each key against that count through isListKey. Apart from
 * pushText, which adds one value, the functions given a Lua state leave its stack at the height
 * they found.
 */
#include "script/TextForms.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "script/Lua.h"

namespace mivella::script {

const char* const kReservedWords[21] = {"and", "break",    "do",     "else", "elseif", "end",   "false",
                                        "for", "function", "if",     "in",   "local",  "nil",   "not",
                                        "or",  "repeat",   "return", "then", "true",   "until", "while"};

bool isReservedWord(std::string_view s) {
  for (const char* w : kReservedWords)
    if (s == w) return true;
  return false;
}

namespace {
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

double readBack(const char* text) {
  static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  return strtod_l(text, nullptr, c);
}
}  // namespace

bool isNameShape(std::string_view s) {
  if (s.empty() || !isAsciiLetter(s[0])) return false;
  for (char c : s)
    if (!isAsciiLetter(c) && !isAsciiDigit(c)) return false;
  return true;
}

bool isBareName(std::string_view s) { return isNameShape(s) && !isReservedWord(s); }

void appendNumber(std::string& out, double d) {
  // printf would write nan or inf, which Lua reads as variable names, so these values become
  // divisions that evaluate to them.
  if (std::isnan(d)) {
    out += "0/0";
    return;
  }
  if (std::isinf(d)) {
    out += d > 0 ? "1/0" : "-1/0";
    return;
  }
  // Most numbers of the game's data are exact at 14 digits, and files keep that familiar look;
  // the others get the fewest digits that still read back as the same double.
  char buffer[40];
  for (int precision : {14, 15, 16, 17}) {
    int n = std::snprintf(buffer, sizeof buffer, "%.*g", precision, d);
    // 0.1 passes at 14 digits, while 1/3 fails at 14 and 15 and passes at 16. Seventeen digits
    // identify any double, so the last round needs no check and the loop cannot end without
    // appending.
    if (precision == 17 || readBack(buffer) == d) {
      out.append(buffer, static_cast<std::size_t>(n));
      return;
    }
  }
}

std::string plainNumber(double x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.14g", x);
  return buffer;
}

std::string numberText(double d) {
  std::string s;
  appendNumber(s, d);
  return s;
}

void appendQuoted(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      // A bare line break would leave the literal unfinished; after a backslash Lua takes it as
      // part of the string.
      case '\n':
        out += "\\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      // All three digits are written because a digit following in the text would otherwise join
      // the escape: a zero byte and then '1' would read back as \01.
      case '\0':
        out += "\\000";
        break;
      default:
        out += c;
        break;
    }
  }
  out += '"';
}

int listLength(lua_State* L, int t) {
  int n = 0;
  for (;;) {
    lua_rawgeti(L, t, n + 1);
    bool present = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (!present) return n;
    ++n;
  }
}

bool isListKey(lua_State* L, int k, int n) {
  if (lua_type(L, k) != LUA_TNUMBER) return false;
  double d = lua_tonumber(L, k);
  return d >= 1 && d <= n && d == std::floor(d);
}

bool isListTable(lua_State* L, int t) {
  // The pushes below would shift a relative index, so it is made absolute; pseudo-indices stay as
  // they are.
  if (t < 0 && t > LUA_REGISTRYINDEX) t = lua_gettop(L) + t + 1;
  int n = listLength(L, t);
  lua_pushnil(L);
  while (lua_next(L, t)) {
    lua_pop(L, 1);
    if (!isListKey(L, -1, n)) {
      lua_pop(L, 1);
      return false;
    }
  }
  return true;
}

std::string printableText(lua_State* L, int i) {
  if (i < 0 && i > LUA_REGISTRYINDEX) i = lua_gettop(L) + i + 1;
  lua_checkstack(L, 4);
  lua_getglobal(L, "tostring");
  lua_pushvalue(L, i);
  lua_call(L, 1, 1);
  std::string s(toView(L, -1));
  lua_pop(L, 1);
  return s;
}

std::string textArg(lua_State* L, int i) {
  size_t len = 0;
  const char* s = luaL_checklstring(L, i, &len);
  return std::string(s, len);
}

int pushText(lua_State* L, std::string_view s) {
  lua_pushlstring(L, s.data(), s.size());
  return 1;
}

bool isUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
    unsigned cp;
    if (c >= 0xc2 && c <= 0xdf) {
      extra = 1;
      cp = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
      extra = 2;
      cp = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // i + extra is the index of the sequence's last byte, so a text cut off inside a character
    // fails before any read past its end.
    if (i + extra >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3f);
    }
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10ffff)) ||
        (cp >= 0xd800 && cp <= 0xdfff))
      return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace mivella::script
