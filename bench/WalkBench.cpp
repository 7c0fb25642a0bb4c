// Walking's cost per frame: 20 characters pacing to and fro across a room of eight blocking
// areas, each walk's way planned when it starts; beside a script loop that moves the same 20
// nodes in straight lines.
#include <benchmark/benchmark.h>

#include "BenchState.h"
#include "engine/tasks/TaskRuntime.h"

namespace {

using mivella::engine::TaskRuntime;

// Eight areas in two rows; every walker crosses the room diagonally and back.
const char* kRoom = R"(
  room = {blockingAreas = {}}
  for i = 0, 3 do
    for j = 0, 1 do
      room.blockingAreas[#room.blockingAreas + 1] = {x = 150 + i * 250, y = 150 + j * 300, width = 120, height = 80}
    end
  end
  level = {getRoom = function(self, id) return room end}
  walkers = {}
  for i = 1, 20 do
    local a = scene:addChild({name = "w" .. i, x = 20, y = 40 * i})
    a.walkSpeed, a.verticalWalkMultiplier = 600, 0.666
    a.ends, a.leg = {{x = 20, y = 40 * i}, {x = 1200, y = 840 - 40 * i}}, 2
    walkers[i] = a
  end
)";

void WalkFrame20(benchmark::State& bs) {
  auto state = mivella::bench::startedState(std::string(kRoom) + R"(
    Pace = deriveScriptClass("Pace", "WalkToTask")
    local base = classes.WalkToTask
    function Pace:finish()
      base.finish(self)
      local a = self.actor
      a.leg = 3 - a.leg
      taskSystem:addTask({class = "Pace", actor = a, target = a.ends[a.leg]})
    end
    for i = 1, 20 do taskSystem:addTask({class = "Pace", actor = walkers[i], target = walkers[i].ends[2]}) end
  )");
  TaskRuntime& tasks = TaskRuntime::of(*state);
  tasks.update(16);
  for (auto _ : bs) tasks.update(16);
  bs.SetItemsProcessed(bs.iterations() * 20);
}

void WalkFrame20_Baseline(benchmark::State& bs) {
  auto state = mivella::bench::startedState(std::string(kRoom) + R"(
    function step(ms)
      for i = 1, 20 do
        local w = walkers[i]
        local t = w.ends[w.leg]
        local dx, dy = t.x - w.x, t.y - w.y
        local d, s = math.sqrt(dx * dx + dy * dy), w.walkSpeed * ms / 1000
        if d <= s then
          w.x, w.y, w.leg = t.x, t.y, 3 - w.leg
        else
          w.x, w.y = w.x + dx * s / d, w.y + dy * s / d
        end
      end
    end
  )");
  mivella::script::Value step = state->global("step");
  for (auto _ : bs) benchmark::DoNotOptimize(state->protectedCall(step, {16}));
  bs.SetItemsProcessed(bs.iterations() * 20);
}

BENCHMARK(WalkFrame20)->Unit(benchmark::kMicrosecond);
BENCHMARK(WalkFrame20_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
