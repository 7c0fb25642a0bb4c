// Walking's cost per frame: 20 characters pacing to and fro across a room of 8 or 30 blocking
// areas (a stand, a busy restaurant), each walk's way planned when it starts and shaped by the
// constants' path settings; beside a script loop that moves the same 20 nodes in straight lines.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchState.h"
#include "engine/tasks/TaskRuntime.h"

namespace {

using mivella::engine::TaskRuntime;

// The areas in a grid between x 150 and 1100; every walker crosses the room diagonally and back.
std::string room(benchmark::State& bs) {
  return "areaCount = " + std::to_string(bs.range(0)) + R"(
  dofile("script/Constants")
  room = {blockingAreas = {}}
  local cols = math.ceil(math.sqrt(areaCount * 2))
  local rows = math.ceil(areaCount / cols)
  for k = 0, areaCount - 1 do
    local i, j = k % cols, math.floor(k / cols)
    room.blockingAreas[k + 1] = {x = 150 + i * 850 / cols, y = 100 + j * 600 / rows, width = 100, height = 70}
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
}

void WalkFrame20(benchmark::State& bs) {
  auto state = mivella::bench::startedState(room(bs) + R"(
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
  auto state = mivella::bench::startedState(room(bs) + R"(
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

BENCHMARK(WalkFrame20)->Arg(8)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(WalkFrame20_Baseline)->Arg(8)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
