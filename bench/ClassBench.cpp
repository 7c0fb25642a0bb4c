// The class registry's read and write steps against plain metatable chains, and a hook called
// through the wrapper against a raw protected call. Each case runs beside its baseline.
#include <benchmark/benchmark.h>

#include "BenchState.h"
#include "script/Lua.h"

namespace {

using mivella::script::State;

std::unique_ptr<State> makeState() {
  return mivella::bench::startedState(R"(
    A = deriveScriptClass("BenchA", "ScriptObject")
    B = deriveScriptClass("BenchB", "BenchA")
    C = deriveScriptClass("BenchC", "BenchB")
    function A:method() return 1 end
    A.setAccessors("prop", function(o) return 1 end, function(o, v) rawset(o, "_prop", v) end)
    obj = C.new()
    -- The baseline: three plain tables chained by __index.
    local pa = { method = function() return 1 end } pa.__index = pa
    local pb = setmetatable({}, pa) pb.__index = pb
    local pc = setmetatable({}, pb) pc.__index = pc
    plain = setmetatable({}, pc)
    function hook(self, x) return x end
  )");
}

void lookup(benchmark::State& bs, const char* global, const char* key) {
  auto state = makeState();
  lua_State* L = state->L();
  lua_getglobal(L, global);
  for (auto _ : bs) {
    lua_getfield(L, -1, key);
    benchmark::DoNotOptimize(lua_topointer(L, -1));
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

void BM_MethodThreeUp(benchmark::State& bs) { lookup(bs, "obj", "method"); }
void BM_MethodThreeUp_Baseline(benchmark::State& bs) { lookup(bs, "plain", "method"); }
void BM_GetterRead(benchmark::State& bs) { lookup(bs, "obj", "prop"); }

void BM_SetterWrite(benchmark::State& bs) {
  auto state = makeState();
  lua_State* L = state->L();
  lua_getglobal(L, "obj");
  for (auto _ : bs) {
    lua_pushnumber(L, 2);
    lua_setfield(L, -2, "prop");
  }
  lua_pop(L, 1);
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
  auto state = makeState();
  lua_State* L = state->L();
  lua_getglobal(L, "obj");
  int obj = lua_gettop(L);
  lua_getglobal(L, "hook");
  int ref = luaL_ref(L, LUA_REGISTRYINDEX);
  for (auto _ : bs) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    lua_pushvalue(L, obj);
    lua_pushnumber(L, 1);
    lua_pcall(L, 2, 1, 0);
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

}  // namespace

BENCHMARK(BM_MethodThreeUp);
BENCHMARK(BM_MethodThreeUp_Baseline);
BENCHMARK(BM_GetterRead);
BENCHMARK(BM_SetterWrite);
BENCHMARK(BM_HookCall);
BENCHMARK(BM_HookCall_Baseline);
