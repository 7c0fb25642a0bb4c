#pragma once
// The one exception boundary between scripts and C++, and the depth limit that keeps
// recursion through C++ from overflowing the C stack. Only src/script/ includes this.

#include <cstddef>
#include <cstdint>

#include "script/Lua.h"
#include "script/State.h"

namespace mivella::script {

// Nested calls into C++ on this thread. The C stack is per thread, and a coroutine runs on
// the C stack of whoever resumes it, so one count per thread measures exactly what can
// overflow. Past the limit the call fails with a script error instead of a signal.
//
// Levels differ in what they hold (gsub keeps a buffer of 8 KiB per level), so the count alone
// fits only a large stack: a call is also refused once the stack left on this thread is below
// what the error's own handling (the traceback) needs.
class CallDepth {
 public:
  static constexpr int kLimit = 200;
  static constexpr std::size_t kReserve = 128 * 1024;  // bytes kept for raising and reporting
  explicit CallDepth(lua_State* L) {
    if (++depth_ > kLimit || stackLow()) {
      --depth_;
      luaL_error(L, "C stack overflow");
    }
  }
  ~CallDepth() { --depth_; }
  CallDepth(const CallDepth&) = delete;
  // No binding's frame is open on this thread: host code runs at its own level.
  static bool atHostLevel() { return depth_ == 0; }
  CallDepth& operator=(const CallDepth&) = delete;

 private:
  static bool stackLow() {
    if (!floor_) floor_ = stackFloor();
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < floor_;
  }
  // The lowest address this thread's calls may reach (its stack's end plus the reserve); 1
  // when the stack's bounds cannot be known, so that only the count applies.
  static std::uintptr_t stackFloor();

  static inline constinit thread_local int depth_ = 0;
  static inline constinit thread_local std::uintptr_t floor_ = 0;
};

// Pushes fn as a script function behind the boundary; the top `upvalues` values become its
// upvalues 2.. (upvalue 1 holds fn).
void pushBinding(lua_State* L, Binding fn, int upvalues = 0);

// The C++ function behind the value at index when pushBinding made it; nullptr for anything else.
Binding bindingOf(lua_State* L, int index);

// Runs fn(data) behind the boundary, as a binding runs: a C++ exception it throws becomes a
// script error with the same message. No results.
int runNative(lua_State* L, void (*fn)(void*), void* data);

// Pushes a raw C function counted by CallDepth; it runs in the same frame, so its argument
// errors still name it.
void pushCounted(lua_State* L, lua_CFunction fn);

// The same for a function known when compiling: no upvalue to read.
template <lua_CFunction F>
int counted(lua_State* L) {
  CallDepth depth(L);
  return F(L);
}

// Calls the value at index fn with all of the frame's arguments; answers the result count.
int callWithAllArguments(lua_State* L, int fn);

// Puts the library functions that call back into scripts from C (gsub's replacement,
// coroutines) under the depth limit.
void guardLibraryRecursion(lua_State* L);

}  // namespace mivella::script
