#include "script/Boundary.h"

#include <pthread.h>

#include <exception>
#include <string>

namespace mivella::script {
namespace {

// The one exception boundary: a C++ exception thrown by a binding becomes a script error
// with the same message. Lua's own errors are not caught here; they unwind through, and the
// depth count with them. It has no stack guard: a binding's results are its top values, and what
// it leaves below them is the runtime's to drop, so no balance is owed.
int trampoline(lua_State* L) {
  CallDepth depth(L);
  auto fn = reinterpret_cast<Binding>(lua_touserdata(L, lua_upvalueindex(1)));
  std::string message;
  try {
    Call call(L);
    return fn(call);
  } catch (const std::exception& e) {
    message = e.what();
  }
  lua_pushlstring(L, message.data(), message.size());
  return lua_error(L);
}

// The library functions it counts leave their results above their arguments.
int countedByUpvalue(lua_State* L) {
  StackGuard guard(L, kAtReturn);
  CallDepth depth(L);
  return guard.results(reinterpret_cast<lua_CFunction>(lua_touserdata(L, lua_upvalueindex(1)))(L));
}

// coroutine.wrap's function resumes on the caller's C stack: a function that wraps and calls
// itself must meet the depth limit too.
int countedResumer(lua_State* L) {
  StackGuard guard(L, kAtReturn, -lua_gettop(L));
  CallDepth depth(L);
  return guard.results(callWithAllArguments(L, lua_upvalueindex(1)));
}

int countedWrap(lua_State* L) {
  StackGuard guard(L, kAtReturn, -lua_gettop(L));
  luaL_checktype(L, 1, LUA_TFUNCTION);
  lua_settop(L, 1);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, 1, 1);
  lua_pushcclosure(L, countedResumer, 1);
  return guard.results(1);
}

int countedResume(lua_State* L) {
  StackGuard guard(L, kAtReturn, -lua_gettop(L));
  CallDepth depth(L);
  luaL_checktype(L, 1, LUA_TTHREAD);
  return guard.results(callWithAllArguments(L, lua_upvalueindex(1)));
}

// Replaces lib[name] with wrapper, the original as its upvalue.
void wrapLibraryFunction(lua_State* L, const char* lib, const char* name, lua_CFunction wrapper) {
  lua_getglobal(L, lib);
  lua_getfield(L, -1, name);
  lua_pushcclosure(L, wrapper, 1);
  lua_setfield(L, -2, name);
  lua_pop(L, 1);
}

}  // namespace

std::uintptr_t CallDepth::stackFloor() {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return 1;
  void* low = nullptr;
  std::size_t size = 0;
  const bool known = pthread_attr_getstack(&attr, &low, &size) == 0 && size > 2 * kReserve;
  pthread_attr_destroy(&attr);
  // The stack grows down on every platform this builds for.
  return known ? reinterpret_cast<std::uintptr_t>(low) + kReserve : 1;
}

void pushBinding(lua_State* L, Binding fn, int upvalues) {
  lua_pushlightuserdata(L, reinterpret_cast<void*>(fn));
  lua_insert(L, -upvalues - 1);
  lua_pushcclosure(L, trampoline, upvalues + 1);
}

Binding bindingOf(lua_State* L, int index) {
  if (lua_tocfunction(L, index) != trampoline || !lua_getupvalue(L, index, 1)) return nullptr;
  auto fn = reinterpret_cast<Binding>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return fn;
}

int runNative(lua_State* L, void (*fn)(void*), void* data) {
  CallDepth depth(L);
  std::string message;
  try {
    fn(data);
    return 0;
  } catch (const std::exception& e) {
    message = e.what();
  }
  lua_pushlstring(L, message.data(), message.size());
  return lua_error(L);
}

void pushCounted(lua_State* L, lua_CFunction fn) {
  lua_pushlightuserdata(L, reinterpret_cast<void*>(fn));
  lua_pushcclosure(L, countedByUpvalue, 1);
}

int callWithAllArguments(lua_State* L, int fn) {
  int n = lua_gettop(L);
  lua_pushvalue(L, fn);
  lua_insert(L, 1);
  lua_call(L, n, LUA_MULTRET);
  return lua_gettop(L);
}

void guardLibraryRecursion(lua_State* L) {
  // The library's own functions that call back into scripts on the C stack.
  lua_getglobal(L, "string");
  lua_getfield(L, -1, "gsub");
  if (lua_CFunction gsub = lua_tocfunction(L, -1)) {
    pushCounted(L, gsub);
    lua_setfield(L, -3, "gsub");
  }
  lua_pop(L, 2);
  wrapLibraryFunction(L, "coroutine", "wrap", countedWrap);
  wrapLibraryFunction(L, "coroutine", "resume", countedResume);
}

}  // namespace mivella::script
