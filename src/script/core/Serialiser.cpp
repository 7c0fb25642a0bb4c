// The text serialiser of "engine/core": values as assignment lines in the data files' syntax,
// serialize, serializeTable and their return form. The one-line text of messages: OneLine.cpp;
// saving and reading files: SavedFiles.cpp.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "script/Binding.h"
#include "script/JsonWriter.h"
#include "script/Lua.h"
#include "script/NaturalOrder.h"
#include "script/State.h"
#include "script/TextForms.h"
#include "script/core/Classes.h"
#include "script/core/SavedFiles.h"
#include "script/core/TextWalk.h"

namespace mivella::script::core {
namespace {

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

// --- serialize -------------------------------------------------------------------------------

class Serializer {
 public:
  Serializer(lua_State* L, bool hasCompactLevel, double compactLevel)
      : L_(L), hasCompactLevel_(hasCompactLevel), compactLevel_(compactLevel) {}

  static constexpr DataLimits limits_{};

  // False once a table was left out of the text (met again where no path can name it).
  bool complete() const { return complete_; }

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

  // Nesting the reader takes back is the limit for writing too: a save that could not be read
  // fails now, with the reason, instead of at the next start.
  void checkLevel(int level) {
    if (level > limits_.maxDepth)
      raise("Tables nested deeper than " + std::to_string(limits_.maxDepth) +
            " levels cannot be serialized: they would not read back");
  }
  void enter() {
    checkLevel(++depth_);
    lua_checkstack(L_, 16);
  }
  void leave() { --depth_; }

  void illegal(int t) {
    complete_ = false;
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
    WalkDepth guard("Tables nested too deep to serialize");
    checkLevel(level);
    const void* p = lua_topointer(L_, t);
    if (auto it = seen_.find(p); it != seen_.end()) {
      if (it->second.hasPath) {
        lateLines_.push_back(path + " = " + it->second.path);
      } else {
        illegal(t);
      }
      return;
    }
    // An empty table is recorded like any other, so that one shared reads back shared.
    if (isEmptyTable(L_, t)) {
      seen_[p] = Seen{true, path, false};
      lines_.push_back(path + " = " + path + " or {}");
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
    checkLevel(depth_ + 1);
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
    WalkDepth guard("Tables nested too deep to serialize");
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
      forEachEntry(L_, t, n, [&](int k, int v) {
        std::string entry;
        appendKey(entry, k, false);
        entry += '=';
        appendScalar(entry, v, true);
        entries.push_back(std::move(entry));
      });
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
  bool complete_ = true;
  int depth_ = 0;
};

// serialize(name, value, compact level, ending) with the value at index v (absent: the global).
// *complete turns false when a table had to be left out.
std::string serializeAt(lua_State* L, const std::string& name, int v, int compactIndex, int endingIndex,
                        bool* complete) {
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
  if (complete) *complete = serializer.complete();
  lua_settop(L, value - 1);
  if (lua_type(L, endingIndex) == LUA_TSTRING || lua_type(L, endingIndex) == LUA_TNUMBER) {
    text += toView(L, endingIndex);
  } else if (!(hasLevel && level == 0)) {
    text += '\n';
  }
  return text;
}

int serialize(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 4);
  std::string name = textArg(L, 1);
  return pushText(L, serializeAt(L, name, 2, 3, 4, nullptr));
}

// The text and, when it was not saved, why. A text that left something out is not saved: the
// file would read back as less than was given, and the previous version is worth more.
int saveSerialised(lua_State* L, const std::string& text, bool complete, int nameIndex) {
  std::optional<std::string> error;
  if (!complete) {
    if (lua_type(L, nameIndex) == LUA_TSTRING && lua_objlen(L, nameIndex) > 0)
      error = std::string(toView(L, nameIndex)) +
              ": not saved: a table met again inside a compact text cannot be written";
  } else {
    error = saveText(L, text, nameIndex);
  }
  pushText(L, text);
  if (!error) return 1;
  pushText(L, *error);
  return 2;
}

int serializeTable(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 4);
  std::string name = textArg(L, 1);
  lua_pushnil(L);  // no ending: the default one
  bool complete = true;
  std::string text = serializeAt(L, name, 2, 4, lua_gettop(L), &complete) + "\n";
  lua_pop(L, 1);
  return saveSerialised(L, text, complete, 3);
}

int serializeTableReturnStyle(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 2);
  lua_pushnumber(L, 0);
  lua_pushnil(L);
  int level = lua_gettop(L) - 1;
  bool complete = true;
  std::string text = "return " + serializeAt(L, "", 1, level, level + 1, &complete) + "\n";
  lua_pop(L, 2);
  return saveSerialised(L, text, complete, 2);
}

int serializeToJSON(Call& call) {
  lua_State* L = call.L();
  lua_settop(L, 2);
  int type = lua_type(L, 1);
  if (type == LUA_TFUNCTION || type == LUA_TUSERDATA || type == LUA_TTHREAD || type == LUA_TLIGHTUSERDATA)
    return 0;  // a value JSON has no form for gives nothing
  JsonStyle style;
  style.whitespace = lua_toboolean(L, 2);
  return pushText(L, writeJson(L, 1, style));
}

const Method kGlobals[] = {{"serialize", serialize},
                           {"serializeTable", serializeTable},
                           {"serializeTableReturnStyle", serializeTableReturnStyle},
                           {"serializeToJSON", serializeToJSON}};

const Method kTable[] = {{"serialize", serialize}};

}  // namespace

void installSerialiser(lua_State* L) {
  State& state = State::from(L);
  Value globals = state.globals();
  addFunctions(state, globals, kGlobals);
  Value reserved = state.newTable();
  for (const char* w : kReservedWords) reserved.set(w, true);
  globals.set("script_reserved_words", reserved);
  Value table = state.global("table");
  addFunctions(state, table, kTable);
  installOneLine(state, table);
  installSavedFiles(state);
}

}  // namespace mivella::script::core
