#pragma once
// The pieces the serialiser's walks share beyond the entry walk: the depth bound that holds
// across re-entry, and the binding glue of the serialiser's files.

#include <string>

#include "script/EntryWalk.h"
#include "script/Lua.h"
#include "script/State.h"
#include "script/TextForms.h"

namespace mivella::script::core {

// No script, whatever it does, may end the process on the native stack: the walks below can
// call back into scripts (a class's tostring may call table.tostring again), so their depth is
// counted across every walk on this thread, not per walk.
constexpr int kMaxWalkDepth = 200;

class WalkDepth {
 public:
  explicit WalkDepth(const char* message) {
    if (++depth() > kMaxWalkDepth) {
      --depth();
      raise(message);
    }
  }
  ~WalkDepth() { --depth(); }
  WalkDepth(const WalkDepth&) = delete;
  WalkDepth& operator=(const WalkDepth&) = delete;

 private:
  static int& depth() {
    thread_local int d = 0;
    return d;
  }
};

inline int absIndex(lua_State* L, int i) {
  return i < 0 && i > LUA_REGISTRYINDEX ? lua_gettop(L) + i + 1 : i;
}

// The value's text as the global tostring gives it; a class's tostring may walk again.
inline std::string printable(lua_State* L, int i) {
  WalkDepth guard("Tables nested too deep to write as text");
  return printableText(L, i);
}

// The one-line text of the value at i (table.tostring).
std::string oneLineText(lua_State* L, int i);

// table.tostring, table.val_to_str and table.key_to_str into the table at index t.
void installOneLine(State& state, const Value& table);

}  // namespace mivella::script::core
