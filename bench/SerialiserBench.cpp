// The serialiser writing a story-sequence table the size of the game's: 115 descriptions with
// 2,475 task entries, lists in line form and each entry, actor list and play tree as compact
// text. One iteration is one whole file.
#include <benchmark/benchmark.h>

#include "BenchState.h"
#include "script/Lua.h"

namespace {

using mivella::script::State;

// Builds a fixed table of descriptions in script, then times the global serialize function on it
// from C++. The table is made once, before the timed loop, and stays in the global descs, so every
// iteration serialises the same data and only the call and its small stack work are measured.
std::unique_ptr<State> makeState() {
  // The fixed seed makes each run build the same table. Odd descriptions get 22 entries and even
  // ones 21, which is 2,451 over the first 114; the last takes the remaining 24. In each tree,
  // entries 1 to 4 stand alone, 5 and 6 become the group {{5}, {6}}, 7 to 9 stand alone, and so
  // on.
  return mivella::bench::startedState(R"(
    local seed = 7
    local function rnd(n) seed = (seed * 1103515245 + 12345) % 2147483648 return seed % n + 1 end
    local whole = { __allowCompactSerialize = true }
    local classes = { "EmotionTask", "Task", "MessageTask", "WalkToTask", "PositionTask", "PlayAnimationTask" }
    local entriesLeft = 2475
    descs = {}
    for d = 1, 115 do
      local idx = 1000 + d * 37
      local count = d == 115 and entriesLeft or math.floor(2475 / 115) + (d % 2)
      entriesLeft = entriesLeft - count
      local desc = { class = "TasksAnimation", id = "sequence_" .. d, idx = idx, name = "", list = {} }
      desc.actors = setmetatable({ "heroine", "guest" .. rnd(9), "cleaner" }, whole)
      local tree, group = {}, nil
      for e = 1, count do
        local class = classes[rnd(#classes)]
        local entry = { class = class, actor = "guest" .. rnd(9) }
        if class == "MessageTask" then entry.textId = "TEXT_" .. d .. "_" .. e
        elseif class == "WalkToTask" then entry.target = { x = rnd(2048), y = rnd(1536) } entry.playDefaultOnFinish = true
        elseif class == "PositionTask" then entry.position = { x = rnd(2048), y = rnd(1536) }
        elseif class == "PlayAnimationTask" then entry.animation = "idle" entry.cycles = rnd(5) entry.frameTime = 80
        elseif class == "Task" then entry.duration = rnd(30) * 100
        else entry.emotion = "happy" end
        desc.list[e] = entry
        if e % 5 == 0 then group = { { e } } tree[#tree + 1] = group
        elseif group and e % 5 == 1 then group[#group + 1] = { e }
        else tree[#tree + 1] = e end
      end
      desc.tree = setmetatable(tree, whole)
      descs[idx] = desc
    end
  )");
}

void BM_SerialiseSequenceFile(benchmark::State& bs) {
  auto state = makeState();
  lua_State* L = state->L();
  std::size_t bytes = 0;
  for (auto _ : bs) {
    lua_getglobal(L, "serialize");
    lua_pushliteral(L, "animationsDesc");
    lua_getglobal(L, "descs");
    lua_pushnumber(L, 4);
    lua_call(L, 3, 1);
    // The length must be read before the pop. Only the last one is kept, and the throughput below
    // multiplies it by the iteration count, which relies on equal output each time.
    bytes = lua_objlen(L, -1);
    benchmark::DoNotOptimize(lua_tostring(L, -1));
    lua_pop(L, 1);
  }
  bs.SetBytesProcessed(static_cast<int64_t>(bytes) * bs.iterations());
  bs.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerialiseSequenceFile)->Unit(benchmark::kMillisecond);

}  // namespace
