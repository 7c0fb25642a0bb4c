// The task runtime's two costs that play feels: a story sequence of 100 entries built from its
// description and run to its end, and one frame of 50 busy actors with four tasks queued each.
#include <benchmark/benchmark.h>

#include "BenchState.h"
#include "engine/loop/Engine.h"
#include "engine/tasks/TaskRuntime.h"

namespace {

using mivella::engine::Engine;
using mivella::engine::TaskRuntime;

// 100 entries in the nesting the sequence files use: a chain of twenty blocks, each a task then
// a group of a two-task branch beside a single task, then two more; pauses of 0 to 48 ms and
// editor notes.
const char* kTreeSetup = R"(
  dofile("script/TaskSystem")
  scene:addChild({name = "wrenna"})
  local list, tree = {}, {}
  for b = 0, 19 do
    local n = b * 5
    for i = 1, 5 do
      list[n + i] = (i % 2 == 0) and {class = "Task", comment = "note"}
                    or {class = "Task", actor = "wrenna", duration = (i - 1) * 16}
    end
    tree[#tree + 1] = n + 1
    tree[#tree + 1] = {{n + 2, n + 3}, n + 4}
    tree[#tree + 1] = n + 5
  end
  animationsList = {{class = "TasksAnimation", id = "bench", actors = {"wrenna"}, list = list, tree = tree}}
  function copies()  -- what any build must do: one copy of each entry
    local out = {}
    for k, entry in pairs(list) do local c = {} for key, v in pairs(entry) do c[key] = v end out[k] = c end
    return out
  end
)";

void SequenceTree100(benchmark::State& bs) {
  auto state = mivella::bench::startedState(kTreeSetup);
  Engine& engine = Engine::of(*state);
  TaskRuntime& tasks = TaskRuntime::of(*state);
  mivella::script::Value system = state->global("taskSystem");
  int frames = 0;
  for (auto _ : bs) {
    auto root = system.callMethod("createAnimation", {"bench"});
    while (tasks.isRunning(root.value())) {
      engine.runFrame();
      ++frames;
    }
  }
  bs.counters["frames"] = static_cast<double>(frames) / static_cast<double>(bs.iterations());
}

void SequenceTree100_Baseline(benchmark::State& bs) {
  auto state = mivella::bench::startedState(kTreeSetup);
  mivella::script::Value copies = state->global("copies");
  for (auto _ : bs) benchmark::DoNotOptimize(copies.call());
}

// 50 actors, four tasks each; the first never runs out, so every frame updates 50 tasks.
void queues(benchmark::State& bs, const char* front) {
  auto state = mivella::bench::startedState(std::string("front = ") + front + R"(
    for i = 1, 50 do
      local a = scene:addChild({name = "a" .. i, x = 0, y = 0})
      a.animationWalkSpeed = 1
      taskSystem:addTask(front(a))
      for k = 1, 3 do taskSystem:addTask({class = "Task", actor = a, duration = 100}) end
    end
  )");
  TaskRuntime& tasks = TaskRuntime::of(*state);
  tasks.update(16);
  for (auto _ : bs) tasks.update(16);
  bs.SetItemsProcessed(bs.iterations() * 50);
}

void QueueFrame50(benchmark::State& bs) {
  queues(bs, "function(a) return {class = 'Task', actor = a, duration = -1} end");
}
void QueueFrame50Walking(benchmark::State& bs) {
  queues(bs, "function(a) return {class = 'WalkToTask', actor = a, target = {x = 1e12, y = 0}} end");
}
// The least any frame of 50 queues costs: one script hook per actor called from C++.
void QueueFrame50_Baseline(benchmark::State& bs) {
  auto state = mivella::bench::startedState(R"(
    objects = {}
    for i = 1, 50 do objects[i] = {update = function(self, ms) return false end} end
  )");
  std::vector<mivella::script::Value> objects, hooks;
  for (int i = 1; i <= 50; ++i) {
    objects.push_back(state->global("objects").get(static_cast<double>(i)));
    hooks.push_back(objects.back().get("update"));
  }
  for (auto _ : bs)
    for (int i = 0; i < 50; ++i) benchmark::DoNotOptimize(state->protectedCall(hooks[i], {objects[i], 16}));
  bs.SetItemsProcessed(bs.iterations() * 50);
}

BENCHMARK(SequenceTree100)->Unit(benchmark::kMicrosecond);
BENCHMARK(SequenceTree100_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(QueueFrame50)->Unit(benchmark::kMicrosecond);
BENCHMARK(QueueFrame50Walking)->Unit(benchmark::kMicrosecond);
BENCHMARK(QueueFrame50_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
