// Engine properties (x, visible) read and written in compiled script loops, beside an own
// field of the same object; and the same from C++ through the C API. The "ScriptIndex" cases
// reach the same accessors through a read step written in script code, the way a class record
// whose __index is a script function reaches them.
#include <benchmark/benchmark.h>

#include "BenchState.h"
#include "script/Lua.h"

namespace {

using mivella::script::State;

// Each benchmark builds its own state with makeState, whose script leaves the object s, the table
// viaScript and the looping functions as globals, then times one way of access. Script cases go
// through loop, which calls a global by name with kLoop as its count; C API cases go through
// capiRead or capiWrite, which access s once per iteration. An iteration therefore means 1,000
// accesses in the first group and one in the second, so compare the first group's item rate with
// the second's iteration time.
constexpr int kLoop = 1000;  // accesses per benchmark iteration

std::unique_ptr<State> makeState() {
  // The field own is stored raw in both s and viaScript, so Lua finds it in the table and never
  // consults __index or __newindex. viaScript gets no x of its own: a raw x there would bypass the
  // script step that x is meant to take.
  return mivella::bench::startedState(R"(
    s = scene:addChild({name = 's', x = 1})
    rawset(s, 'own', 1)
    function readX(n) local o, sum = s, 0 for i = 1, n do sum = sum + o.x end return sum end
    function readOwn(n) local o, sum = s, 0 for i = 1, n do sum = sum + o.own end return sum end
    function readVisible(n) local o, k = s, 0 for i = 1, n do if o.visible then k = k + 1 end end return k end
    function writeX(n) local o = s for i = 1, n do o.x = i end end
    function writeOwn(n) local o = s for i = 1, n do o.own = i end end
    local getters, setters = classes.GameNode.__getters, classes.GameNode.__setters
    viaScript = setmetatable({__cpp = s.__cpp, own = 1}, {
      __index = function(t, k) local g = getters[k] if g then return g(t) end end,
      __newindex = function(t, k, v) local f = setters[k] if f then return f(t, v) end rawset(t, k, v) end})
    function readStepX(n) local o, sum = viaScript, 0 for i = 1, n do sum = sum + o.x end return sum end
    function readStepOwn(n) local o, sum = viaScript, 0 for i = 1, n do sum = sum + o.own end return sum end
    function writeStepX(n) local o = viaScript for i = 1, n do o.x = i end end
    function writeStepOwn(n) local o = viaScript for i = 1, n do o.own = i end end
  )");
}

void loop(benchmark::State& bs, const char* fn) {
  auto state = makeState();
  lua_State* L = state->L();
  lua_getglobal(L, fn);
  // An absolute index stays valid while values come and go above it; lua_pcall consumes the copy,
  // not this function.
  int f = lua_gettop(L);
  for (auto _ : bs) {
    lua_pushvalue(L, f);
    lua_pushnumber(L, kLoop);
    // One result is requested, so a writer, which returns nothing, still leaves a nil that reads
    // as 0. The single pop then balances the stack.
    lua_pcall(L, 1, 1, 0);
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
  bs.SetItemsProcessed(bs.iterations() * kLoop);
}

void PropertyRead(benchmark::State& bs) { loop(bs, "readX"); }
void PropertyRead_Baseline(benchmark::State& bs) { loop(bs, "readOwn"); }
void PropertyReadVisible(benchmark::State& bs) { loop(bs, "readVisible"); }
void PropertyWrite(benchmark::State& bs) { loop(bs, "writeX"); }
void PropertyWrite_Baseline(benchmark::State& bs) { loop(bs, "writeOwn"); }

void PropertyReadScriptIndex(benchmark::State& bs) { loop(bs, "readStepX"); }
void PropertyReadScriptIndex_Baseline(benchmark::State& bs) { loop(bs, "readStepOwn"); }
void PropertyWriteScriptIndex(benchmark::State& bs) { loop(bs, "writeStepX"); }
void PropertyWriteScriptIndex_Baseline(benchmark::State& bs) { loop(bs, "writeStepOwn"); }

void capiRead(benchmark::State& bs, const char* key) {
  auto state = makeState();
  lua_State* L = state->L();
  lua_getglobal(L, "s");
  for (auto _ : bs) {
    // The value lands above s; without the pop, the next -1 would name that value instead of s.
    lua_getfield(L, -1, key);
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

void PropertyReadCApi(benchmark::State& bs) { capiRead(bs, "x"); }
void PropertyReadCApi_Baseline(benchmark::State& bs) { capiRead(bs, "own"); }

void capiWrite(benchmark::State& bs, const char* key) {
  auto state = makeState();
  lua_State* L = state->L();
  lua_getglobal(L, "s");
  for (auto _ : bs) {
    lua_pushnumber(L, 2);
    // lua_setfield pops the number, leaving s on top again, so this loop needs no pop.
    lua_setfield(L, -2, key);
  }
  lua_pop(L, 1);
}

void PropertyWriteCApi(benchmark::State& bs) { capiWrite(bs, "x"); }
void PropertyWriteCApi_Baseline(benchmark::State& bs) { capiWrite(bs, "own"); }

}  // namespace

BENCHMARK(PropertyRead);
BENCHMARK(PropertyRead_Baseline);
BENCHMARK(PropertyReadVisible);
BENCHMARK(PropertyWrite);
BENCHMARK(PropertyWrite_Baseline);
BENCHMARK(PropertyReadScriptIndex);
BENCHMARK(PropertyReadScriptIndex_Baseline);
BENCHMARK(PropertyWriteScriptIndex);
BENCHMARK(PropertyWriteScriptIndex_Baseline);
BENCHMARK(PropertyReadCApi);
BENCHMARK(PropertyReadCApi_Baseline);
BENCHMARK(PropertyWriteCApi);
BENCHMARK(PropertyWriteCApi_Baseline);
