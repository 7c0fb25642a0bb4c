// The text serialiser of "engine/core": values as assignment lines in the data files' syntax,
// the one-line table text of messages, saving into the save folder, and the JSON writer.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "script/DataReader.h"
#include "script/Files.h"
#include "script/Lua.h"
#include "script/NaturalOrder.h"
#include "script/State.h"
#include "script/core/Classes.h"

namespace mivella::script::core {
namespace {

constexpr const char* kReservedWords[] = {"and", "break",    "do",     "else", "elseif", "end",   "false",
                                          "for", "function", "if",     "in",   "local",  "nil",   "not",
                                          "or",  "repeat",   "return", "then", "true",   "until", "while"};

// No data of the game nests anywhere near this deep; a runaway structure is refused before the
// native stack pays for it.
constexpr int kMaxNesting = 200;

// The functions below work on the raw stack and raise ScriptError; the host's one exception
// boundary (State::function) turns that into a script error.
template <lua_CFunction F>
int binding(Call& call) {
  return F(call.L());
}

bool isReserved(std::string_view s) {
  for (const char* w : kReservedWords)
    if (s == w) return true;
  return false;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Letters or underscore first, then letters, digits, underscores; reserved words included.
bool isNameShape(std::string_view s) {
  if (s.empty() || !isAsciiLetter(s[0])) return false;
  for (char c : s)
    if (!isAsciiLetter(c) && !isAsciiDigit(c)) return false;
  return true;
}

bool isBareName(std::string_view s) { return isNameShape(s) && !isReserved(s); }

// %.14g, except that values without a finite written form get expressions that read back as
// the same value: "inf" and "nan" would read back as absent global names.
void appendNumber(std::string& out, double d) {
  if (std::isnan(d)) {
    out += "0/0";
  } else if (std::isinf(d)) {
    out += d > 0 ? "1/0" : "-1/0";
  } else {
    char buffer[32];
    int n = std::snprintf(buffer, sizeof buffer, "%.14g", d);
    out.append(buffer, static_cast<std::size_t>(n));
  }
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
      case '\n':
        out += "\\\n";
        break;
      case '\r':
        out += "\\r";
        break;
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

// The value's text as the global tostring gives it (class records may define their own).
std::string printable(lua_State* L, int i) {
  if (i < 0 && i > LUA_REGISTRYINDEX) i = lua_gettop(L) + i + 1;
  lua_getglobal(L, "tostring");
  lua_pushvalue(L, i);
  lua_call(L, 1, 1);
  std::string s(toView(L, -1));
  lua_pop(L, 1);
  return s;
}

int absIndex(lua_State* L, int i) { return i < 0 && i > LUA_REGISTRYINDEX ? lua_gettop(L) + i + 1 : i; }

// Items at 1, 2, 3 ... up to the first gap.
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

// Visits the entries of the table at t beyond its first n list items, keys in natural order;
// visit(k, v) gets the stack indices of the key and the value.
template <class Visit>
void forEachEntry(lua_State* L, int t, int n, Visit visit) {
  sortKeys(L, t);
  int keys = lua_gettop(L);
  int count = static_cast<int>(lua_objlen(L, keys));
  for (int j = 1; j <= count; ++j) {
    lua_rawgeti(L, keys, j);
    int k = lua_gettop(L);
    if (!isListKey(L, k, n)) {
      lua_pushvalue(L, k);
      lua_rawget(L, t);
      visit(k, k + 1);
    }
    lua_settop(L, k - 1);
  }
  lua_pop(L, 1);
}

bool isEmptyTable(lua_State* L, int t) {
  lua_pushnil(L);
  if (lua_next(L, t)) {
    lua_pop(L, 2);
    return false;
  }
  return true;
}

// A per-table option from the table's class record: absent, or its truth.
int classFlag(lua_State* L, int t, const char* name) {
  if (!lua_getmetatable(L, t)) return -1;
  lua_getfield(L, -1, name);
  int flag = lua_isnil(L, -1) ? -1 : (lua_toboolean(L, -1) ? 1 : 0);
  lua_pop(L, 2);
  return flag;
}

bool lessNatural(const std::string& a, const std::string& b) {
  int c = naturalCompare(a, b);
  return c != 0 ? c < 0 : a < b;  // equal lines still come in one fixed order
}

// --- table.tostring --------------------------------------------------------------------------

struct OneLine {
  lua_State* L;
  std::unordered_set<const void*> met;
  int depth = 0;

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
    if (++depth > kMaxNesting) raise("Tables nested too deep to write as text");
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
    --depth;
  }
};

std::string oneLineText(lua_State* L, int i) {
  OneLine w{L, {}};
  i = absIndex(L, i);
  if (lua_type(L, i) != LUA_TTABLE) return printable(L, i);
  std::string out;
  w.table(out, i);
  return out;
}

// --- serialize -------------------------------------------------------------------------------

class Serializer {
 public:
  Serializer(lua_State* L, bool hasCompactLevel, double compactLevel)
      : L_(L), hasCompactLevel_(hasCompactLevel), compactLevel_(compactLevel) {}

  // The lines of the value at index v under the name, already in their final order.
  std::string write(const std::string& name, int v) {
    v = absIndex(L_, v);
    if (name.empty()) {
      writeRootWithoutName(v);
    } else {
      member(name, 1, v);
    }
    std::stable_sort(lines_.begin(), lines_.end(), lessNatural);
    // Lines that name another table's path go after every line that creates a table, in the
    // order they were made: each names only tables made before it, so the text reads back with
    // the sharing intact even where natural order would put the reference first.
    std::string out;
    bool first = true;
    for (auto* group : {&lines_, &lateLines_}) {
      for (const auto& line : *group) {
        if (!first) out += '\n';
        first = false;
        out += line;
      }
    }
    return out;
  }

 private:
  struct Seen {
    bool hasPath;
    std::string path;
    bool open;  // its compact text is being written
  };

  void enter() {
    if (++depth_ > kMaxNesting) raise("Tables nested too deep to serialize");
    lua_checkstack(L_, 16);
  }
  void leave() { --depth_; }

  void illegal(int t) {
    State::from(L_).print("Error: value marked as 'illegal' (" + oneLineText(L_, t) + ")");
  }

  void appendKey(std::string& out, int k, bool inPath) {
    switch (lua_type(L_, k)) {
      case LUA_TSTRING: {
        std::string_view s = toView(L_, k);
        if (isBareName(s)) {
          if (inPath) out += '.';
          out += s;
        } else {
          out += '[';
          appendQuoted(out, s);
          out += ']';
        }
        break;
      }
      case LUA_TNUMBER:
        out += '[';
        appendNumber(out, lua_tonumber(L_, k));
        out += ']';
        break;
      case LUA_TBOOLEAN:
        out += lua_toboolean(L_, k) ? "[true]" : "[false]";
        break;
      default:
        raise(std::string("Trying to serialize a key that is a ") + luaL_typename(L_, k));
    }
  }

  // Scalars; other kinds only where compact texts want them.
  bool appendScalar(std::string& out, int v, bool compact) {
    switch (lua_type(L_, v)) {
      case LUA_TNUMBER:
        appendNumber(out, lua_tonumber(L_, v));
        return true;
      case LUA_TBOOLEAN:
        out += lua_toboolean(L_, v) ? "true" : "false";
        return true;
      case LUA_TSTRING:
        appendQuoted(out, toView(L_, v));
        return true;
      default:
        if (!compact) return false;
        appendQuoted(out, printable(L_, v));
        return true;
    }
  }

  bool wantsCompact(int t, int level) {
    int flag = classFlag(L_, t, "__allowCompactSerialize");
    if (flag >= 0) return flag == 1;
    return hasCompactLevel_ && level >= compactLevel_;
  }

  // Whether a compact text of t would have to name t itself, which its own line cannot do:
  // the text is read before the path holds anything. Such a table is written line by line.
  bool reachesItself(int t) {
    const void* self = lua_topointer(L_, t);
    std::unordered_set<const void*> visited;
    lua_checkstack(L_, 8);
    lua_newtable(L_);  // the tables still to look into; it keeps them referenced meanwhile
    int work = lua_gettop(L_);
    int pending = 0;
    lua_pushvalue(L_, t);
    lua_rawseti(L_, work, ++pending);
    bool found = false;
    while (pending > 0 && !found) {
      lua_rawgeti(L_, work, pending);
      lua_pushnil(L_);
      lua_rawseti(L_, work, pending--);
      int cur = lua_gettop(L_);
      lua_pushnil(L_);
      while (lua_next(L_, cur)) {
        if (lua_type(L_, -1) == LUA_TTABLE) {
          const void* p = lua_topointer(L_, -1);
          if (p == self) {
            found = true;
            lua_pop(L_, 2);
            break;
          }
          // Tables met before are written as their path or left out, so they are not looked into.
          if (!seen_.count(p) && visited.insert(p).second) {
            lua_pushvalue(L_, -1);
            lua_rawseti(L_, work, ++pending);
          }
        }
        lua_pop(L_, 1);
      }
      lua_settop(L_, work);
    }
    lua_settop(L_, work - 1);
    return found;
  }

  void member(const std::string& path, int level, int v) {
    std::string line;
    switch (lua_type(L_, v)) {
      case LUA_TNUMBER:
      case LUA_TBOOLEAN:
      case LUA_TSTRING:
        line = path + " = ";
        appendScalar(line, v, false);
        lines_.push_back(std::move(line));
        return;
      case LUA_TTABLE:
        table(path, level, v);
        return;
      default:
        return;  // functions and the like have no line
    }
  }

  void table(const std::string& path, int level, int t) {
    if (isEmptyTable(L_, t)) {
      lines_.push_back(path + " = " + path + " or {}");
      return;
    }
    const void* p = lua_topointer(L_, t);
    if (auto it = seen_.find(p); it != seen_.end()) {
      if (it->second.hasPath) {
        lateLines_.push_back(path + " = " + it->second.path);
      } else {
        illegal(t);
      }
      return;
    }
    int flag = classFlag(L_, t, "__allowCompactSerialize");
    bool compact = wantsCompact(t, level);
    if (compact && flag < 0 && reachesItself(t)) compact = false;
    seen_[p] = Seen{true, path, compact};
    if (compact) {
      bool before = referred_;
      referred_ = false;
      std::string line = path + " = ";
      compactText(line, t, "");
      (referred_ ? lateLines_ : lines_).push_back(std::move(line));
      referred_ = before;
      seen_[p].open = false;
      return;
    }
    enter();
    lines_.push_back(path + " = " + path + " or {}");
    forEachEntry(L_, t, 0, [&](int k, int v) {
      std::string memberPath = path;
      appendKey(memberPath, k, true);
      member(memberPath, level + 1, v);
    });
    leave();
  }

  // An empty name has no path to write line by line, so the root is one compact text.
  void writeRootWithoutName(int v) {
    std::string line;
    if (lua_type(L_, v) == LUA_TTABLE) {
      seen_[lua_topointer(L_, v)] = Seen{true, "", true};
      compactText(line, v, "");
      lines_.push_back(std::move(line));
    } else if (appendScalar(line, v, false)) {
      lines_.push_back(std::move(line));
    }
  }

  bool oneLine(int t, int n) {
    if (n > 30 || classFlag(L_, t, "__allowInlineSerialize") == 0) return false;
    lua_pushnil(L_);
    while (lua_next(L_, t)) {
      int type = lua_type(L_, -1);
      lua_pop(L_, 1);
      if (type == LUA_TTABLE || type == LUA_TSTRING) {
        lua_pop(L_, 1);
        return false;
      }
    }
    return true;
  }

  // A value inside a multi-line compact text; false when the entry is left out.
  bool compactValue(std::string& out, int v, const std::string& indent) {
    if (lua_type(L_, v) != LUA_TTABLE) return appendScalar(out, v, true);
    if (isEmptyTable(L_, v)) {
      out += "{}";
      return true;
    }
    const void* p = lua_topointer(L_, v);
    if (auto it = seen_.find(p); it != seen_.end()) {
      // A compact text cannot name the table it is itself building.
      if (!it->second.hasPath || it->second.open) {
        illegal(v);
        return false;
      }
      out += it->second.path;
      referred_ = true;
      return true;
    }
    seen_[p] = Seen{false, {}, false};
    compactText(out, v, indent);
    return true;
  }

  void compactText(std::string& out, int t, const std::string& indent) {
    if (isEmptyTable(L_, t)) {
      out += "{}";
      return;
    }
    enter();
    int n = listLength(L_, t);
    std::vector<std::string> items;
    std::vector<std::string> entries;
    if (oneLine(t, n)) {
      for (int k = 1; k <= n; ++k) {
        lua_rawgeti(L_, t, k);
        std::string item;
        appendScalar(item, lua_gettop(L_), true);
        items.push_back(std::move(item));
        lua_pop(L_, 1);
      }
      lua_pushnil(L_);
      while (lua_next(L_, t)) {
        if (!isListKey(L_, -2, n)) {
          std::string entry;
          appendKey(entry, lua_gettop(L_) - 1, false);
          entry += '=';
          appendScalar(entry, lua_gettop(L_), true);
          entries.push_back(std::move(entry));
        }
        lua_pop(L_, 1);
      }
      std::sort(entries.begin(), entries.end(), lessNatural);
      out += "{ ";
      for (auto* group : {&items, &entries}) {
        for (const auto& item : *group) {
          out += item;
          out += ", ";
        }
      }
      out += '}';
      leave();
      return;
    }
    std::string inner = indent + '\t';
    // Once an item is left out, the items after it carry their index, so that none moves up.
    bool dropped = false;
    for (int k = 1; k <= n; ++k) {
      lua_rawgeti(L_, t, k);
      std::string item = inner;
      if (dropped) {
        item += '[';
        appendNumber(item, k);
        item += "] = ";
      }
      if (compactValue(item, lua_gettop(L_), inner)) {
        (dropped ? entries : items).push_back(std::move(item));
      } else {
        dropped = true;
      }
      lua_pop(L_, 1);
    }
    // Keys in a fixed order, so that the tables nested here are met in the same order each run.
    forEachEntry(L_, t, n, [&](int k, int v) {
      std::string entry = inner;
      appendKey(entry, k, false);
      entry += " = ";
      if (compactValue(entry, v, inner)) entries.push_back(std::move(entry));
    });
    std::sort(entries.begin(), entries.end(), lessNatural);
    if (items.empty() && entries.empty()) {
      out += "{}";  // every entry was left out
    } else {
      out += "{\n";
      for (auto* group : {&items, &entries}) {
        for (const auto& item : *group) {
          out += item;
          out += ",\n";
        }
      }
      out += indent;
      out += '}';
    }
    leave();
  }

  lua_State* L_;
  bool hasCompactLevel_;
  double compactLevel_;
  std::unordered_map<const void*, Seen> seen_;
  std::vector<std::string> lines_;
  std::vector<std::string> lateLines_;
  bool referred_ = false;
  int depth_ = 0;
};

// serialize(name, value, compact level, ending) with the value at index v (absent: the global).
std::string serializeAt(lua_State* L, const std::string& name, int v, int compactIndex, int endingIndex) {
  v = absIndex(L, v);
  bool hasLevel = lua_type(L, compactIndex) == LUA_TNUMBER && lua_tonumber(L, compactIndex) >= 0;
  double level = hasLevel ? lua_tonumber(L, compactIndex) : 0;
  lua_checkstack(L, 8);
  if (lua_isnoneornil(L, v)) {
    lua_getfield(L, LUA_GLOBALSINDEX, name.c_str());
    if (lua_isnil(L, -1)) {
      lua_pop(L, 1);
      State::from(L).print("Variable '" + name + "' does not exist");
      return {};
    }
  } else {
    lua_pushvalue(L, v);
  }
  int value = lua_gettop(L);
  Serializer serializer(L, hasLevel, level);
  std::string text = serializer.write(name, value);
  lua_settop(L, value - 1);
  if (lua_type(L, endingIndex) == LUA_TSTRING || lua_type(L, endingIndex) == LUA_TNUMBER) {
    text += toView(L, endingIndex);
  } else if (!(hasLevel && level == 0)) {
    text += '\n';
  }
  return text;
}

std::string nameArg(lua_State* L, int i) {
  size_t len = 0;
  const char* s = luaL_checklstring(L, i, &len);
  return std::string(s, len);
}

int pushText(lua_State* L, const std::string& s) {
  lua_pushlstring(L, s.data(), s.size());
  return 1;
}

int serialize(lua_State* L) {
  lua_settop(L, 4);
  std::string name = nameArg(L, 1);
  return pushText(L, serializeAt(L, name, 2, 3, 4));
}

// saveStringToFile's work: nothing for a file name that is not a non-empty text, else the error.
std::optional<std::string> save(lua_State* L, std::string_view text, int nameIndex) {
  if (lua_type(L, nameIndex) != LUA_TSTRING || lua_objlen(L, nameIndex) == 0) return std::nullopt;
  State& state = State::from(L);
  std::string error;
  auto path = savePath(state, toView(L, nameIndex), &error);
  if (!path) return error;
  std::error_code ec;
  std::filesystem::create_directories(path->parent_path(), ec);
  if (ec) return path->parent_path().string() + ": " + ec.message();
  if (!saveTextAtomically(*path, text, &error)) return error;
  return std::nullopt;
}

int textAndError(lua_State* L, const std::string& text, const std::optional<std::string>& error) {
  pushText(L, text);
  if (!error) return 1;
  pushText(L, *error);
  return 2;
}

int serializeTable(lua_State* L) {
  lua_settop(L, 4);
  std::string name = nameArg(L, 1);
  lua_pushnil(L);  // no ending: the default one
  std::string text = serializeAt(L, name, 2, 4, lua_gettop(L)) + "\n";
  lua_pop(L, 1);
  return textAndError(L, text, save(L, text, 3));
}

int serializeTableReturnStyle(lua_State* L) {
  lua_settop(L, 2);
  lua_pushnumber(L, 0);
  lua_pushnil(L);
  int level = lua_gettop(L) - 1;
  std::string text = "return " + serializeAt(L, "", 1, level, level + 1) + "\n";
  lua_pop(L, 2);
  return textAndError(L, text, save(L, text, 2));
}

int saveStringToFile(lua_State* L) {
  lua_settop(L, 2);
  if (lua_type(L, 2) != LUA_TSTRING || lua_objlen(L, 2) == 0) return 0;  // nothing to write to
  size_t len = 0;
  const char* s = luaL_checklstring(L, 1, &len);
  auto error = save(L, std::string_view(s, len), 2);
  if (!error) return 0;
  return pushText(L, *error);
}

// KQ.create_file_path(file name): the missing folders of a file's path inside the save folder.
int createFilePath(lua_State* L) {
  std::string error;
  auto path = savePath(State::from(L), nameArg(L, 1), &error);
  if (path) {
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    if (!ec) {
      lua_pushboolean(L, 1);
      return 1;
    }
    error = path->parent_path().string() + ": " + ec.message();
  }
  lua_pushnil(L);
  pushText(L, error);
  return 2;
}

// KQ.readSavedData(file name, root name): the saved value, read as data only; or nil and why.
int readSavedData(lua_State* L) {
  State& state = State::from(L);
  std::string name = nameArg(L, 1), root = nameArg(L, 2);
  std::string error;
  std::optional<Value> value;
  if (auto path = savePath(state, name, &error)) {
    ReadLimits limits;
    if (auto text = readTextFile(*path, limits.maxBytes, &error)) {
      value = readSerialisedData(state, *text, root, &error, limits);
      if (!value) error = name + ": " + error;
    }
  }
  if (value) {
    value->pushOnto(L);
    return 1;
  }
  lua_pushnil(L);
  pushText(L, error);
  return 2;
}

int tableToString(lua_State* L) {
  lua_settop(L, 1);
  return pushText(L, oneLineText(L, 1));
}

int valToStr(lua_State* L) {
  lua_settop(L, 1);
  OneLine w{L, {}};
  std::string out;
  w.value(out, 1);
  return pushText(L, out);
}

int keyToStr(lua_State* L) {
  lua_settop(L, 1);
  OneLine w{L, {}};
  std::string out;
  w.key(out, 1);
  return pushText(L, out);
}

// --- serializeToJSON -------------------------------------------------------------------------

void appendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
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

// The list is the items up to the first gap, as everywhere else; the runtime's length operator
// may answer any border of a table with holes.
bool isArrayTable(lua_State* L, int t) {
  double n = listLength(L, t);
  lua_pushnil(L);
  while (lua_next(L, t)) {
    lua_pop(L, 1);
    if (lua_type(L, -1) != LUA_TNUMBER) {
      lua_pop(L, 1);
      return false;
    }
    double k = lua_tonumber(L, -1);
    if (k != std::floor(k) || k < 1 || k > n) {
      lua_pop(L, 1);
      return false;
    }
  }
  return true;
}

struct Json {
  lua_State* L;
  bool whitespace;
  std::vector<const void*> open;  // the tables on the way from the root

  // False for a value of a kind JSON has no form for.
  bool value(std::string& out, int v, const std::string& indent) {
    switch (lua_type(L, v)) {
      case LUA_TNIL:
      case LUA_TNONE:
        out += "null";
        return true;
      case LUA_TBOOLEAN:
        out += lua_toboolean(L, v) ? "true" : "false";
        return true;
      case LUA_TNUMBER: {
        // JSON has no infinities or NaN; null is what readers expect in their place.
        double d = lua_tonumber(L, v);
        if (std::isfinite(d)) {
          appendNumber(out, d);
        } else {
          out += "null";
        }
        return true;
      }
      case LUA_TSTRING:
        appendJsonString(out, toView(L, v));
        return true;
      case LUA_TTABLE:
        table(out, v, indent);
        return true;
      default:
        return false;
    }
  }

  void item(std::string& out, int v, const std::string& inner) {
    if (!value(out, v, inner))
      raise(std::string("Cannot serialize a value of type '") + luaL_typename(L, v) + "'");
  }

  void table(std::string& out, int t, const std::string& indent) {
    const void* p = lua_topointer(L, t);
    if (std::find(open.begin(), open.end(), p) != open.end())
      raise("Trying to save a recursive table into JSON. Impossibru!");
    if (open.size() >= kMaxNesting) raise("Tables nested too deep to write as JSON");
    lua_checkstack(L, 8);
    open.push_back(p);
    std::string inner = whitespace ? indent + '\t' : std::string();
    const char* separator = whitespace ? ", " : ",";
    const char* newline = whitespace ? "\n" : "";
    bool array = isArrayTable(L, t);
    out += array ? '[' : '{';
    bool any = false;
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
        item(out, lua_gettop(L), inner);
        lua_pop(L, 1);
      }
    } else {
      forEachEntry(L, t, 0, [&](int k, int v) {
        if (lua_type(L, k) != LUA_TSTRING)
          raise(std::string("Cannot serialize a key of type '") + luaL_typename(L, k) + "' key: '" +
                printable(L, k));
        next();
        appendJsonString(out, toView(L, k));
        out += whitespace ? ": " : ":";
        item(out, v, inner);
      });
    }
    if (any) {
      out += newline;
      out += indent;
    }
    out += array ? ']' : '}';
    open.pop_back();
  }
};

int serializeToJSON(lua_State* L) {
  lua_settop(L, 2);
  Json json{L, static_cast<bool>(lua_toboolean(L, 2)), {}};
  std::string out;
  if (!json.value(out, 1, "")) return 0;
  return pushText(L, out);
}

void setFunction(lua_State* L, int table, const char* name, Binding fn) {
  State::from(L).function(fn).pushOnto(L);
  lua_setfield(L, table, name);
}

}  // namespace

void installSerialiser(lua_State* L) {
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  int globals = lua_gettop(L);
  setFunction(L, globals, "serialize", binding<serialize>);
  setFunction(L, globals, "serializeTable", binding<serializeTable>);
  setFunction(L, globals, "serializeTableReturnStyle", binding<serializeTableReturnStyle>);
  setFunction(L, globals, "saveStringToFile", binding<saveStringToFile>);
  setFunction(L, globals, "serializeToJSON", binding<serializeToJSON>);
  lua_createtable(L, 0, 21);
  for (const char* w : kReservedWords) {
    lua_pushboolean(L, 1);
    lua_setfield(L, -2, w);
  }
  lua_setfield(L, globals, "script_reserved_words");

  lua_getglobal(L, "table");
  int table = lua_gettop(L);
  setFunction(L, table, "serialize", binding<serialize>);
  setFunction(L, table, "tostring", binding<tableToString>);
  setFunction(L, table, "val_to_str", binding<valToStr>);
  setFunction(L, table, "key_to_str", binding<keyToStr>);

  lua_getglobal(L, "KQ");
  int kq = lua_gettop(L);
  setFunction(L, kq, "create_file_path", binding<createFilePath>);
  setFunction(L, kq, "readSavedData", binding<readSavedData>);
  lua_settop(L, globals - 1);
}

}  // namespace mivella::script::core
