/*
 * Rebuilds a Lua value from text made of assignments to one root name, without running the text.
 * readSerialisedData checks its arguments and restores the stack; Reader keeps one current token
 * and builds tables directly on the Lua stack, where a fixed slot holds the root. A statement
 * leaves its value on top for assign to store under the path, or creates an empty table in place
 * for the "or {}" form. Table access is raw, so no metamethod runs. A refusal throws ReadError
 * from wherever it is found, which ends the whole read.
 */
#include "script/DataReader.h"

#include <cmath>
#include <string>
#include <vector>

#include "script/DataLexer.h"
#include "script/Lua.h"

namespace mivella::script {
namespace {

using data::fail;
using data::Lexer;
using data::ReadError;
using data::Tok;
using data::Token;

bool isKeyword(std::string_view s) { return isReservedWord(s); }

// Also decides in prefixText whether a key is shown as .name or in brackets.
bool isRootName(std::string_view s) { return isBareName(s); }

// 'text', for messages.
std::string quote(const std::string& s) {
  std::string r(1, '\'');
  r += s;
  r += '\'';
  return r;
}

// One step of a path: .name or [key].
struct Key {
  // Says which one of the fields below counts; the others keep their defaults and take no part in
  // comparisons.
  enum { kString, kNumber, kBool } kind = kString;
  std::string text;
  double number = 0;
  bool boolean = false;
  bool operator==(const Key& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
      case kString:
        return text == o.text;
      case kNumber:
        return number == o.number;
      default:
        return boolean == o.boolean;
    }
  }
};

struct Path {
  std::vector<Key> keys;
  std::string text;  // as written, for messages
};

// After a throw the stack may hold half-built values, so a reader is not to be used again; the
// caller cuts the stack back.
class Reader {
 public:
  Reader(lua_State* L, std::string_view text, std::string_view root, const ReadLimits& limits)
      : L_(L), lexer_(L, text), root_(root), limits_(limits) {}

  // Leaves the root's value on the stack.
  void read() {
    lua_checkstack(L_, 8);
    // Nil holds the root's place until something is assigned, so an empty text gives nil and not
    // an error. The slot is kept as an absolute index, which stays right while values are pushed
    // above it.
    lua_pushnil(L_);
    rootSlot_ = lua_gettop(L_);
    advance();
    while (tok_.kind != Tok::End) statement();
  }

 private:
  void advance() {
    // Saved before the token is replaced: statement compares the line where the last consumed
    // token ended with the line of the next one.
    lastEndLine_ = tok_.endLine;
    tok_ = lexer_.next();
  }

  bool isPunct(const char* p) const { return tok_.kind == Tok::Punct && tok_.text == p; }
  bool isName(const char* n) const { return tok_.kind == Tok::Name && tok_.text == n; }

  void expect(const char* p, const std::string& what) {
    if (!isPunct(p)) fail(tok_.line, "expected " + what);
    advance();
  }

  // The forms in which Lua would call what was just read: f"x", f(...), f{...} and o:m().
  bool looksLikeCall() const {
    return tok_.kind == Tok::String || isPunct("(") || isPunct("{") || isPunct(":");
  }

  void statement() {
    int line = tok_.line;
    if (tok_.kind != Tok::Name) fail(line, "expected an assignment to '" + root_ + "'");
    if (isKeyword(tok_.text)) fail(line, quote(tok_.text) + " is not accepted in saved data");
    std::string first = tok_.text;
    Path lhs = path();
    // Tested before the root name, so that print(1) is reported as a call and not as an assignment
    // to the wrong name.
    if (looksLikeCall()) fail(line, "calls a function, which saved data may not do");
    if (first != root_) fail(line, "assigns to '" + first + "'; only '" + root_ + "' may be assigned");
    expect("=", "'=' after '" + lhs.text + "'");
    if (tok_.kind == Tok::Name && tok_.text == root_) {
      int rhsLine = tok_.line;
      Path rhs = path();
      if (looksLikeCall()) fail(rhsLine, "calls a function, which saved data may not do");
      if (isName("or")) {
        advance();
        expect("{", "'{}' after 'or'");
        expect("}", "'{}' after 'or'");
        // Keys are compared by value and not by spelling, so root.a = root["a"] or {} is accepted.
        if (rhs.keys != lhs.keys) fail(line, "'" + rhs.text + " or {}' must name the line's own path");
        // The new table lies one level below its keys: with a limit of 3, root.a.b may become a
        // table (2 + 1), but root.a.b.c may not (3 + 1).
        if (static_cast<int>(lhs.keys.size()) + 1 > limits_.maxDepth)
          fail(line, "tables nested deeper than " + std::to_string(limits_.maxDepth));
        createTable(lhs, line);
      } else {
        // The table itself is stored, not a copy, so both paths then name the same table; shared
        // and cyclic tables are restored this way.
        resolveTable(rhs, rhsLine);
        assign(lhs, line);
      }
    } else {
      value(static_cast<int>(lhs.keys.size()));
      assign(lhs, line);
    }
    if (tok_.kind != Tok::End && tok_.line == lastEndLine_) fail(tok_.line, "expected the end of the line");
  }

  Path path() {
    // Taken before advance() overwrites the token; the span later gives the path's spelling for
    // messages.
    std::size_t begin = tok_.begin, end = tok_.end;
    advance();
    return pathAfterName(begin, end);
  }

  // The rest of a path whose first name, at [begin, end) of the text, is already read.
  Path pathAfterName(std::size_t begin, std::size_t end) {
    Path p;
    for (;;) {
      if (isPunct(".")) {
        advance();
        if (tok_.kind != Tok::Name || isKeyword(tok_.text)) fail(tok_.line, "expected a name after '.'");
        Key k;
        k.text = tok_.text;
        p.keys.push_back(std::move(k));
        end = tok_.end;
        advance();
      } else if (isPunct("[")) {
        advance();
        p.keys.push_back(key());
        if (!isPunct("]")) fail(tok_.line, "expected ']'");
        end = tok_.end;
        advance();
      } else {
        break;
      }
      // Checked after each key, so an overlong path is refused as soon as it passes the limit.
      if (static_cast<int>(p.keys.size()) > limits_.maxDepth)
        fail(tok_.line, "tables nested deeper than " + std::to_string(limits_.maxDepth));
    }
    p.text = std::string(lexer_.slice(begin, end));
    return p;
  }

  // A number, with an optional minus, and the forms 1/0, -1/0 and 0/0 of values without a
  // finite written form.
  bool number(double* out) {
    int line = tok_.line;
    bool negative = false;
    if (isPunct("-")) {
      negative = true;
      advance();
      if (tok_.kind != Tok::Number) fail(line, "expected a number after '-'");
    }
    // No token has been consumed at this point, so the caller can go on to try other forms.
    if (tok_.kind != Tok::Number) return false;
    double d = negative ? -tok_.number : tok_.number;
    advance();
    if (isPunct("/")) {
      // Division is accepted for three values alone: 1/0 gives infinity, -1/0 negative infinity
      // and 0/0 NaN. 2/0 and 1/2 are refused.
      advance();
      if (tok_.kind != Tok::Number || tok_.number != 0 || !(d == 0 || d == 1 || d == -1))
        fail(line, "expressions are not accepted in saved data");
      advance();
      d = d / 0.0;
    }
    *out = d;
    return true;
  }

  Key key() {
    Key k;
    int line = tok_.line;
    if (tok_.kind == Tok::String) {
      k.text = tok_.text;
      advance();
    } else if (isName("true") || isName("false")) {
      k.kind = Key::kBool;
      k.boolean = tok_.text == "true";
      advance();
    } else if (number(&k.number)) {
      // Lua raises its own error when a table is written with a NaN key; refusing it here keeps
      // the failure a ReadError.
      if (std::isnan(k.number)) fail(line, "a table key may not be NaN");
      k.kind = Key::kNumber;
    } else {
      fail(line, "expected a number, text or boolean key");
    }
    return k;
  }

  void pushKey(const Key& k) {
    switch (k.kind) {
      case Key::kString:
        lua_pushlstring(L_, k.text.data(), k.text.size());
        break;
      case Key::kNumber:
        lua_pushnumber(L_, k.number);
        break;
      case Key::kBool:
        lua_pushboolean(L_, k.boolean);
        break;
    }
  }

  // Pushes the table that holds the path's last key; the root's parent is no table (nothing pushed).
  void pushParent(const Path& p, int line) {
    // For root.a.b.c the loop replaces root by root.a and then by root.a.b, so one table is left
    // pushed. A missing table on the way is refused, not created. Callers deal with an empty path
    // before they come here.
    lua_pushvalue(L_, rootSlot_);
    for (std::size_t i = 0; i + 1 < p.keys.size(); ++i) {
      if (!lua_istable(L_, -1)) fail(line, quote(prefixText(p, i)) + " is not a table");
      pushKey(p.keys[i]);
      lua_rawget(L_, -2);
      lua_remove(L_, -2);
    }
    if (!lua_istable(L_, -1)) fail(line, quote(prefixText(p, p.keys.size() - 1)) + " is not a table");
  }

  // Spells the first count keys after the root: for root.items[3].x and a count of 2 it gives
  // root.items[3].
  std::string prefixText(const Path& p, std::size_t count) {
    std::string s = root_;
    for (std::size_t i = 0; i < count && i < p.keys.size(); ++i) {
      const Key& k = p.keys[i];
      switch (k.kind) {
        case Key::kString:
          s += (isRootName(k.text) ? "." + k.text : "[\"" + k.text + "\"]");
          break;
        case Key::kNumber: {
          char buffer[40];
          std::snprintf(buffer, sizeof buffer, "[%.14g]", k.number);
          s += buffer;
          break;
        }
        case Key::kBool:
          s += k.boolean ? "[true]" : "[false]";
          break;
      }
    }
    return s;
  }

  // Assigns the value on top of the stack to the path, and pops it.
  void assign(const Path& p, int line) {
    if (p.keys.empty()) {
      // The root itself may take a plain value such as a number; a later assignment to root.x then
      // fails in pushParent.
      lua_replace(L_, rootSlot_);
      return;
    }
    pushParent(p, line);
    // The stack goes from value, parent to parent, value; the key is then pushed and moved under
    // the value, giving the order parent, key, value that lua_rawset needs.
    lua_insert(L_, -2);
    pushKey(p.keys.back());
    lua_insert(L_, -2);
    lua_rawset(L_, -3);
    lua_pop(L_, 1);
  }

  // path = path or {}: keeps a table already there.
  void createTable(const Path& p, int line) {
    if (p.keys.empty()) {
      if (lua_isnil(L_, rootSlot_)) {
        lua_newtable(L_);
        lua_replace(L_, rootSlot_);
      } else if (!lua_istable(L_, rootSlot_)) {
        fail(line, quote(root_) + " is not a table");
      }
      return;
    }
    pushParent(p, line);
    pushKey(p.keys.back());
    lua_rawget(L_, -2);
    // Nil means the entry is free and gets a new table. Any other value that is not a table, false
    // included, is refused and not replaced.
    if (lua_isnil(L_, -1)) {
      lua_pop(L_, 1);
      pushKey(p.keys.back());
      lua_newtable(L_);
      lua_rawset(L_, -3);
    } else if (!lua_istable(L_, -1)) {
      fail(line, quote(p.text) + " is not a table");
    } else {
      lua_pop(L_, 1);
    }
    lua_pop(L_, 1);
  }

  // Pushes the table a reference names; only tables written earlier can be named.
  void resolveTable(const Path& p, int line) {
    if (p.keys.empty()) {
      lua_pushvalue(L_, rootSlot_);
    } else {
      pushParent(p, line);
      pushKey(p.keys.back());
      lua_rawget(L_, -2);
      lua_remove(L_, -2);
    }
    // A missing entry and a plain value fail alike. On first use root.a = {root.a} fails as well,
    // because the new table is stored only after its text has been read.
    if (!lua_istable(L_, -1)) fail(line, quote(p.text) + " names no table written before it");
  }

  // Pushes one value: a scalar, a compact table text or a reference.
  void value(int depth) {
    // The depth is the number of tables around this value. No branch pushes nil, and the checks
    // for repeated keys rely on that: a nil entry means that the key is free.
    int line = tok_.line;
    double d;
    if (tok_.kind == Tok::String) {
      lua_pushlstring(L_, tok_.text.data(), tok_.text.size());
      advance();
    } else if (isName("true") || isName("false")) {
      lua_pushboolean(L_, tok_.text == "true");
      advance();
    } else if (number(&d)) {
      lua_pushnumber(L_, d);
    } else if (isPunct("{")) {
      constructor(depth + 1);
    } else if (tok_.kind == Tok::Name && tok_.text == root_) {
      Path p = path();
      if (looksLikeCall()) fail(line, "calls a function, which saved data may not do");
      resolveTable(p, line);
    } else if (tok_.kind == Tok::Name) {
      // Any name that gets this far is refused, nil among them; the tests below just choose the
      // message.
      std::string name = tok_.text;
      if (isKeyword(name)) fail(line, quote(name) + " is not accepted in saved data");
      advance();
      if (looksLikeCall() || isPunct(".") || isPunct("["))
        fail(line, "calls or reads '" + name + "', which saved data may not do");
      fail(line, "reads '" + name + "', which is not part of the saved data");
    } else {
      fail(line, "expected a value");
    }
  }

  // The runtime lets the later of two entries for one key win, but which is later differs
  // between list items and keyed entries; a key given twice is refused instead of guessed.
  // The key is on top of the stack.
  void refuseTwice(int t, int line) {
    // Works on a copy, so the key stays on top for the lua_rawset that follows the value. {a = 1,
    // a = 2} and {"x", [1] = "y"} are both refused here.
    lua_pushvalue(L_, -1);
    lua_rawget(L_, t);
    bool taken = !lua_isnil(L_, -1);
    lua_pop(L_, 1);
    if (taken) fail(line, "a key given twice in one table text");
  }

  // The value on top becomes list item n.
  void setItem(int t, int n, int line) {
    // Catches the opposite order: in {[1] = "x", "y"} the item "y" is number 1, which the keyed
    // entry already holds.
    lua_rawgeti(L_, t, n);
    bool taken = !lua_isnil(L_, -1);
    lua_pop(L_, 1);
    if (taken) fail(line, "a key given twice in one table text");
    lua_rawseti(L_, t, n);
  }

  void constructor(int depth) {
    int line = tok_.line;
    // Also bounds the recursion, since value and constructor call each other once for each nested
    // table.
    if (depth > limits_.maxDepth) fail(line, "tables nested deeper than " + std::to_string(limits_.maxDepth));
    // Each open level keeps its table, and for a keyed entry the key too, on the stack while inner
    // values are read, so each level asks for room of its own.
    lua_checkstack(L_, 8);
    advance();  // {
    lua_newtable(L_);
    // An absolute index, so it still names this table while keys and values lie above it.
    int t = lua_gettop(L_);
    int n = 0;
    while (!isPunct("}")) {
      if (tok_.kind == Tok::End) fail(line, "unfinished table text");
      if (isPunct("[")) {
        advance();
        int keyLine = tok_.line;
        pushKey(key());
        expect("]", "']'");
        expect("=", "'=' after the key");
        // Must come before the value is read, while the key is still on top.
        refuseTwice(t, keyLine);
        value(depth);
        lua_rawset(L_, t);
      } else if (tok_.kind == Tok::Name && !isKeyword(tok_.text)) {
        std::string name = tok_.text;
        int nameLine = tok_.line;
        std::size_t begin = tok_.begin, end = tok_.end;
        advance();
        // The token after the name decides what it is. Testing '=' first lets a field bear the
        // root's own name, as in {root = 1}.
        if (isPunct("=")) {
          advance();
          lua_pushlstring(L_, name.data(), name.size());
          refuseTwice(t, nameLine);
          value(depth);
          lua_rawset(L_, t);
        } else if (name == root_) {
          // The name has already been consumed, so the path is resumed from its saved offsets.
          Path p = pathAfterName(begin, end);
          if (looksLikeCall()) fail(nameLine, "calls a function, which saved data may not do");
          resolveTable(p, nameLine);
          setItem(t, ++n, nameLine);
        } else if (looksLikeCall() || isPunct(".") || isPunct("[")) {
          fail(nameLine, "calls or reads '" + name + "', which saved data may not do");
        } else {
          fail(nameLine, "reads '" + name + "', which is not part of the saved data");
        }
      } else {
        int itemLine = tok_.line;
        value(depth);
        setItem(t, ++n, itemLine);
      }
      // The loop tests for '}' again after a separator, so {1, 2,} is accepted; {1 2} is refused
      // below.
      if (isPunct(",") || isPunct(";")) {
        advance();
      } else if (!isPunct("}")) {
        fail(tok_.line, "expected ',' or '}' in a table text");
      }
    }
    advance();  // }
  }

  lua_State* L_;
  Lexer lexer_;
  std::string root_;
  ReadLimits limits_;
  Token tok_;
  int lastEndLine_ = 1;
  int rootSlot_ = 0;
};

}  // namespace

std::optional<Value> readSerialisedData(State& state, std::string_view text, std::string_view rootName,
                                        std::string* error, const ReadLimits& limits) {
  auto refuse = [&](const std::string& message) -> std::optional<Value> {
    if (error) *error = message;
    return std::nullopt;
  };
  if (!isRootName(rootName)) return refuse(quote(std::string(rootName)) + " is not a name");
  // Tested before any token is read; a text of exactly maxBytes still passes.
  if (text.size() > limits.maxBytes)
    return refuse("larger than " + std::to_string(limits.maxBytes) + " bytes");
  // Precompiled Lua chunks begin with this byte; the lexer would refuse it too, but as an
  // unexpected character.
  if (!text.empty() && text.front() == '\x1b') return refuse("line 1: precompiled chunks are not accepted");
  lua_State* L = state.L();
  int base = lua_gettop(L);
  try {
    Reader reader(L, text, rootName, limits);
    reader.read();
  } catch (const ReadError& e) {
    // Drops whatever the reader had pushed, so the caller finds the stack at its old height.
    lua_settop(L, base);
    return refuse(e.message);
  }
  // The root's slot is the first one above base, so this leaves it on top for pop to take.
  lua_settop(L, base + 1);
  return state.pop();
}

}  // namespace mivella::script
