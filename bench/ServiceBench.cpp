// One frame of a busy shift: 20 customer groups in every state (walking in, thinking,
// waiting, eating, paying), 30 stations and the heroine walking, beside the same level's
// frame without customers. Goal: under 1 % of the 16 ms frame (160 us). And the whole busy
// shift against real time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/loop/Engine.h"
#include "engine/shift/ShiftSystem.h"

namespace mivella::bench {
namespace {

constexpr const char* kBusy = R"(
  for i = 1, 26 do
    local name = 'table-z' .. i .. ':2'
    level:add{ class = 'Table', name = name, x = 100 + i * 60, y = 1000 }
    level:add{ class = 'Chair', name = name .. '_chair1', x = 100 + i * 60, y = 990 }
    level:add{ class = 'Chair', name = name .. '_chair2', x = 120 + i * 60, y = 990 }
  end
  -- Nobody's clock runs out while the frames are timed.
  local function group(place, walkSpeed)
    return level:spawnCustomerGroup{ place = place, customers = { 'regular', 'regular' },
      defaultValues = { thinkTime = 1e9, eatTime = 1e9, moodDropTime = 1e9, walkSpeed = walkSpeed,
                       animationWalkSpeed = walkSpeed },
      customOrder = { steps = { { '#cake', '#pie' } } } }
  end
  local walking, tables, counters = {}, {}, {}
  for i = 1, 4 do walking[i] = group('table', 1) end
  for i = 1, 8 do tables[i] = group('table', 600) end
  for i = 1, 8 do counters[i] = group('counter', 600) end
  busy = { tables = tables, counters = counters }
)";
// Once they have arrived: the ones that order now.
constexpr const char* kOrder = R"(
  for i = 3, 8 do busy.tables[i]:setState('Thinking', 0) end
  for i = 1, 8 do busy.counters[i]:setState('Thinking', 0) end
)";
// Once they wait: some are served (and eat, or pay at the counter); the heroine walks away.
constexpr const char* kServe = R"(
  local tables, counters = busy.tables, busy.counters
  local tray = level:getTray(hero)
  local function serve(g)
    for _, n in ipairs(g.order.currentStep.productNames) do tray:commitProduct(hero, n) end
    g:deliverFrom(hero)
  end
  for i = 6, 8 do serve(tables[i]) end -- eating
  for i = 5, 8 do serve(counters[i]) end -- paying
  hero.walkSpeed, hero.animationWalkSpeed = 1, 1
  taskSystem:addTask{ class = 'WalkToTask', actor = hero, target = { x = 5000, y = 900 } }
)";

std::unique_ptr<script::State> busyLevel(bool withGroups) {
  engine::HostOptions options;
  options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/service";
  auto state = engine::createState(options);
  state->dofile("script/Main");
  engine::ShiftSystem::of(*state).enterLevel("room1_1");
  state->run("hero = level:getSpriteExt('wrenna')", "=bench");
  if (!withGroups) return state;
  engine::Engine& e = engine::Engine::of(*state);
  state->run(kBusy, "=bench");
  e.runFor(5000);
  state->run(kOrder, "=bench");
  e.runFor(100);
  state->run(kServe, "=bench");
  return state;
}

void ServiceFrame(benchmark::State& st, bool withGroups) {
  auto state = busyLevel(withGroups);
  engine::Engine& e = engine::Engine::of(*state);
  e.runFrames(5);
  for (auto _ : st) e.runFrame();
  st.counters["groups"] = state->run("return #(level.customerGroups or {})").number(0);
  st.counters["states"] = state
                              ->run(
                                  "local s, n = {}, 0 for _, g in ipairs(level.customerGroups or {}) do"
                                  " if not s[g.state] then s[g.state] = true n = n + 1 end end return n")
                              .number(0);
}

void ServiceBusyFrame(benchmark::State& st) { ServiceFrame(st, true); }
void ServiceBusyFrame_Baseline(benchmark::State& st) { ServiceFrame(st, false); }

// The busy test shift played to its end by its scripted player: simulated time against the
// time it takes (goal: at least 1000 times faster than real time), and the process's peak
// memory (goal: under 64 MB).
void ServiceWholeShift(benchmark::State& st) {
  double simulated = 0;
  for (auto _ : st) {
    st.PauseTiming();
    engine::HostOptions options;
    options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/service";
    auto state = engine::createState(options);
    state->dofile("script/Main");
    engine::Engine& e = engine::Engine::of(*state);
    engine::ShiftSystem& shift = engine::ShiftSystem::of(*state);
    shift.enterLevel("room1_2");
    st.ResumeTiming();
    while (!shift.shiftFinished() && e.time() < 600000) e.runFrame();
    simulated += e.time();
  }
  st.counters["faster"] = benchmark::Counter(simulated / 1000, benchmark::Counter::kIsRate);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  st.counters["peakMB"] = double(usage.ru_maxrss) / 1024;
}

BENCHMARK(ServiceBusyFrame_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(ServiceBusyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ServiceWholeShift)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mivella::bench
