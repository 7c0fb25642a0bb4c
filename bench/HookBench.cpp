// A hook called from C++ through the wrapper against a raw protected call with the same
// message handler kept on the stack, and the depth count on calls into C++ against none.
#include <benchmark/benchmark.h>

#include "BenchState.h"
#include "script/Boundary.h"
#include "script/Watchdog.h"

namespace {

using mivella::script::State;

std::unique_ptr<State> makeState() {
  return mivella::bench::startedState(R"(
    A = deriveScriptClass("HookA", "ScriptObject")
    B = deriveScriptClass("HookB", "HookA")
    function A:hook(x) return x end
    obj = B.new()
    function hook(self, x) return x end
  )");
}

// The raw call: the handler pushed once, the function and its arguments per call.
template <class PushFunction>
void rawCall(benchmark::State& bs, PushFunction pushFunction) {
  auto state = makeState();
  lua_State* L = state->L();
  lua_rawgeti(L, LUA_REGISTRYINDEX, state->messageHandlerRef());
  int handler = lua_gettop(L);
  lua_getglobal(L, "obj");
  int obj = lua_gettop(L);
  for (auto _ : bs) {
    pushFunction(L, obj);
    lua_pushvalue(L, obj);
    lua_pushnumber(L, 1);
    if (lua_pcall(L, 2, 1, handler) != 0) bs.SkipWithError("the hook failed");
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
  lua_settop(L, handler - 1);
}

void BM_HookCall(benchmark::State& bs) {
  auto state = makeState();
  auto obj = state->global("obj");
  auto hook = state->global("hook");
  for (auto _ : bs) {
    auto r = hook.call({obj, 1.0});
    benchmark::DoNotOptimize(r);
  }
}

void BM_HookCall_Baseline(benchmark::State& bs) {
  int ref = LUA_NOREF;
  rawCall(bs, [&](lua_State* L, int) {
    if (ref == LUA_NOREF) {
      lua_getglobal(L, "hook");
      ref = State::from(L).reference(L);
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
  });
}

// The raw sequence with the function and the object read from registry references, as a
// wrapper that holds Values must: what the wrapper's own work adds is the rest.
void BM_HookCallFromReferences(benchmark::State& bs) {
  auto state = makeState();
  lua_State* L = state->L();
  auto obj = state->global("obj");
  auto hook = state->global("hook");
  lua_rawgeti(L, LUA_REGISTRYINDEX, state->messageHandlerRef());
  int handler = lua_gettop(L);
  for (auto _ : bs) {
    hook.pushOnto(L);
    obj.pushOnto(L);
    lua_pushnumber(L, 1);
    if (lua_pcall(L, 2, 1, handler) != 0) bs.SkipWithError("the hook failed");
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
  lua_settop(L, handler - 1);
}

// The frame loop's call: the same inside a frame's watchdog scope, with the hook named and
// its error reported.
void BM_ProtectedCall(benchmark::State& bs) {
  auto state = makeState();
  auto obj = state->global("obj");
  auto hook = state->global("hook");
  mivella::script::Watchdog::Scope frame(*state, "frame 1");
  for (auto _ : bs) {
    auto r = state->protectedCall(hook, {obj, 1.0});
    benchmark::DoNotOptimize(r);
  }
}

void BM_ProtectedCall_Baseline(benchmark::State& bs) { BM_HookCall(bs); }

// self:hook(x), looked up through the class chain every time.
void BM_HookMethod(benchmark::State& bs) {
  auto state = makeState();
  auto obj = state->global("obj");
  for (auto _ : bs) {
    auto r = obj.callMethod("hook", {1.0});
    benchmark::DoNotOptimize(r);
  }
}

void BM_HookMethod_Baseline(benchmark::State& bs) {
  rawCall(bs, [](lua_State* L, int obj) { lua_getfield(L, obj, "hook"); });
}

// callMethod's own raw sequence, from references: what is left is the wrapper's C++ work.
void BM_HookMethodFromReferences(benchmark::State& bs) {
  auto state = makeState();
  lua_State* L = state->L();
  auto obj = state->global("obj");
  lua_rawgeti(L, LUA_REGISTRYINDEX, state->messageHandlerRef());
  int handler = lua_gettop(L);
  for (auto _ : bs) {
    obj.pushOnto(L);
    lua_pushlstring(L, "hook", 4);
    lua_gettable(L, -2);
    lua_insert(L, -2);
    lua_pushnumber(L, 1);
    if (lua_pcall(L, 2, 1, handler) != 0) bs.SkipWithError("the hook failed");
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
  lua_settop(L, handler - 1);
}

// The frame loop's tick hook: the object read from the engine's store, its hook looked up
// through the object and called inside a frame's watchdog scope, against the raw sequence with
// the key kept and the handler on the stack.
void BM_FrameHook(benchmark::State& bs) {
  auto state = makeState();
  state->run("store = { obj }");
  auto store = state->global("store");
  state->push("hook");
  auto key = state->pop();
  mivella::script::State::HookSite site;
  mivella::script::Watchdog::Scope frame(*state, "frame 1");
  mivella::script::State::HostLevel level(*state);
  for (auto _ : bs) benchmark::DoNotOptimize(state->callHook(store, 1, key, 1.0, site));
}

void BM_FrameHook_Baseline(benchmark::State& bs) {
  auto state = makeState();
  lua_State* L = state->L();
  state->run("store = { obj }");
  auto store = state->global("store");
  state->push("hook");
  auto key = state->pop();
  lua_rawgeti(L, LUA_REGISTRYINDEX, state->messageHandlerRef());
  int handler = lua_gettop(L);
  for (auto _ : bs) {
    store.pushOnto(L);
    lua_rawgeti(L, -1, 1);
    key.pushOnto(L);
    lua_gettable(L, -2);
    lua_insert(L, -2);
    lua_pushnumber(L, 1);
    if (lua_pcall(L, 2, 0, handler) != 0) bs.SkipWithError("the hook failed");
    lua_settop(L, handler);
  }
  lua_settop(L, handler - 1);
}

// A script loop calling a C function, counted by the depth limit or not.
int identity(lua_State* L) {
  lua_settop(L, 1);
  return 1;
}

void scriptLoop(benchmark::State& bs, bool counted) {
  auto state = makeState();
  lua_State* L = state->L();
  lua_pushcfunction(L, counted ? mivella::script::counted<identity> : identity);
  lua_setglobal(L, "cfn");
  state->run("function loop(n) local s = 0 for i = 1, n do s = s + cfn(i) end return s end");
  auto loop = state->global("loop");
  constexpr int kCalls = 1000;
  for (auto _ : bs) benchmark::DoNotOptimize(loop.call({kCalls}));
  bs.SetItemsProcessed(bs.iterations() * kCalls);
}

void BM_CountedCCall(benchmark::State& bs) { scriptLoop(bs, true); }
void BM_CountedCCall_Baseline(benchmark::State& bs) { scriptLoop(bs, false); }

}  // namespace

BENCHMARK(BM_HookCall_Baseline);
BENCHMARK(BM_HookCall);
BENCHMARK(BM_HookCallFromReferences);
BENCHMARK(BM_ProtectedCall_Baseline);
BENCHMARK(BM_ProtectedCall);
BENCHMARK(BM_HookMethod_Baseline);
BENCHMARK(BM_HookMethod);
BENCHMARK(BM_HookMethodFromReferences);
BENCHMARK(BM_FrameHook_Baseline);
BENCHMARK(BM_FrameHook);
BENCHMARK(BM_CountedCCall_Baseline);
BENCHMARK(BM_CountedCCall);
