// Reads and writes through the class records as scripts do them: a script function loops over
// the operation with the compiler on, timed from C++, beside a plain-table baseline in the same
// state. The C API case is the path C++ game code takes. "per_op" is the time of one operation.
#include <benchmark/benchmark.h>

#include "BenchState.h"
#include "script/Lua.h"

namespace {

using mivella::script::State;

constexpr int kOps = 1000;  // operations per script call

std::unique_ptr<State> makeState() {
  return mivella::bench::startedState(R"(
    A = deriveScriptClass("BenchA", "ScriptObject")
    B = deriveScriptClass("BenchB", "BenchA")
    C = deriveScriptClass("BenchC", "BenchB")
    function A:method() return 1 end
    A.setAccessors("prop", function(o) return 1 end, function(o, v) rawset(o, "_prop", v) end)
    obj = C.new()
    own = C.new()
    rawset(own, "prop", 1)
    -- Three plain tables chained by __index.
    local pa = { method = function() return 1 end } pa.__index = pa
    local pb = setmetatable({}, pa) pb.__index = pb
    local pc = setmetatable({}, pb) pc.__index = pc
    plain = setmetatable({}, pc)
    plainWrite = { prop = 0 }

    loops = {}
    function loops.method(o, n) local s = 0 for i = 1, n do s = s + o:method() end return s end
    function loops.read(o, n) local s = 0 for i = 1, n do s = s + o.prop end return s end
    function loops.write(o, n) for i = 1, n do o.prop = i end end
  )");
}

void inScript(benchmark::State& bs, const char* loop, const char* object) {
  auto state = makeState();
  lua_State* L = state->L();
  lua_getglobal(L, "loops");
  lua_getfield(L, -1, loop);
  lua_getglobal(L, object);
  const int fn = lua_gettop(L) - 1, obj = lua_gettop(L);
  auto call = [&] {
    lua_pushvalue(L, fn);
    lua_pushvalue(L, obj);
    lua_pushinteger(L, kOps);
    if (lua_pcall(L, 2, 0, 0) != 0) bs.SkipWithError(lua_tostring(L, -1));
  };
  for (int i = 0; i < 20; ++i) call();  // the loop's trace is compiled before timing starts
  for (auto _ : bs) call();
  bs.counters["per_op"] = benchmark::Counter(static_cast<double>(bs.iterations()) * kOps,
                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  lua_settop(L, 0);
}

void fromC(benchmark::State& bs, const char* object) {
  auto state = makeState();
  lua_State* L = state->L();
  lua_getglobal(L, object);
  for (auto _ : bs) {
    lua_getfield(L, -1, "method");
    benchmark::DoNotOptimize(lua_topointer(L, -1));
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

void BM_MethodThreeUp(benchmark::State& bs) { inScript(bs, "method", "obj"); }
void BM_MethodThreeUp_Baseline(benchmark::State& bs) { inScript(bs, "method", "plain"); }
void BM_GetterRead(benchmark::State& bs) { inScript(bs, "read", "obj"); }
void BM_GetterRead_Baseline(benchmark::State& bs) { inScript(bs, "read", "own"); }
void BM_SetterWrite(benchmark::State& bs) { inScript(bs, "write", "obj"); }
void BM_SetterWrite_Baseline(benchmark::State& bs) { inScript(bs, "write", "plainWrite"); }
void BM_MethodThreeUpCApi(benchmark::State& bs) { fromC(bs, "obj"); }
void BM_MethodThreeUpCApi_Baseline(benchmark::State& bs) { fromC(bs, "plain"); }

}  // namespace

// Each case beside its baseline, so both run under the same machine conditions.
BENCHMARK(BM_MethodThreeUp);
BENCHMARK(BM_MethodThreeUp_Baseline);
BENCHMARK(BM_GetterRead);
BENCHMARK(BM_GetterRead_Baseline);
BENCHMARK(BM_SetterWrite);
BENCHMARK(BM_SetterWrite_Baseline);
BENCHMARK(BM_MethodThreeUpCApi);
BENCHMARK(BM_MethodThreeUpCApi_Baseline);
