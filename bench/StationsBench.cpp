// One frame of 30 stations ticking through their states while the heroine works one of them:
// 12 sources that prepare, ripen, decay and start again, each with a status display; 6 of them
// with a dial; 8 growing fruits that scale along their timers; 4 plain objects; beside the
// same level's frame without the stations. Goal: under 1 % of the 16 ms frame (160 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/loop/Engine.h"
#include "engine/shift/ShiftSystem.h"

namespace mivella::bench {
namespace {

// `cycle` scales every state's length: 1 gives states of a few hundred ms, so that about one
// station changes state every frame; 10 is closer to a shift's pace.
constexpr const char* kStations = R"(
  -- A source that starts again as soon as its product is gone.
  local function again(self) IngredientButton.onDeactivate(self) self.state = "prepare" end
  local function growAgain(self) Grow.onDeactivate(self) self.state = "prepare" end
  for i = 1, 12 do
    local display = level:add{ class = i <= 6 and "CookerTimer" or "StatusObject", name = "display" .. i }
    local b = level:add{ class = "IngredientButton", name = "source" .. i, baseAnimation = "button#drinks-a",
      x = 100 + i * 50, y = 500, clickable = true, prepareDuration = (200 + i * 40) * cycle,
      decayDelay = 300 * cycle, decayDuration = 150 * cycle, onDeactivate = again }
    table.insert(b.statusObjects, display)
    b.state = "prepare"
  end
  for i = 1, 8 do
    local g = level:add{ class = "Grow", name = "fruit" .. i, baseAnimation = "button#apple", x = 100 + i * 50,
      y = 300, prepareDuration = (400 + i * 30) * cycle,
      decayDelay = 200 * cycle, decayDuration = 100 * cycle, decayGrowScale = 0.5,
      onDeactivate = growAgain }
    g.state = "prepare"
  end
  for i = 1, 4 do level:add{ class = "Object", name = "prop" .. i, x = 50 * i, y = 50 } end
  -- The heroine works a source that never finishes within the timed frames.
  local work = level:add{ class = "IngredientButton", name = "long", baseAnimation = "button#drinks-a",
    x = 0, y = 0, clickable = true, workDuration = 1e9 }
  work.state = "available"
  work:onClick()
)";

std::unique_ptr<script::State> level(bool withStations, double cycle) {
  engine::HostOptions options;
  options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/stations";
  auto state = engine::createState(options);
  for (const char* module :
       {"script/Main", "script/TaskSystem", "script/objects/Object", "script/objects/IngredientButton",
        "script/objects/StatusTimers", "script/objects/Grow"})
    state->dofile(module);
  engine::ShiftSystem::of(*state).enterLevel("room1_2");
  state->setGlobal("cycle", cycle);
  if (withStations) state->run(kStations, "=bench");
  engine::Engine& e = engine::Engine::of(*state);
  e.runFrames(60);  // every station well into its cycle, the heroine at work
  return state;
}

void frames(benchmark::State& bs, bool withStations, double cycle = 1) {
  auto state = level(withStations, cycle);
  engine::Engine& e = engine::Engine::of(*state);
  for (auto _ : bs) e.runFrame();
}

void StationsFrame(benchmark::State& bs) { frames(bs, true); }
void StationsFrame_Baseline(benchmark::State& bs) { frames(bs, false); }
void StationsFrameShiftPace(benchmark::State& bs) { frames(bs, true, 10); }
void StationsFrameShiftPace_Baseline(benchmark::State& bs) { frames(bs, false); }

BENCHMARK(StationsFrame_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(StationsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(StationsFrameShiftPace_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(StationsFrameShiftPace)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mivella::bench
