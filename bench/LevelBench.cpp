// Entering a level: from its id to the first frame of its opening sequence, in the test level
// of tests/fixtures/level (four room nodes, set-up hooks written in script, a three-entry
// trigger list, an initScene and the stock opening and closing). Each iteration leaves the
// level entered before. The baseline runs the same files alone: the tuning defaults, the level
// script with its room files and the sequence file, without building or setting up anything.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/loop/Engine.h"
#include "engine/shift/ShiftSystem.h"
#include "engine/tasks/TaskRuntime.h"

namespace {

using mivella::script::State;

std::unique_ptr<State> levelState() {
  mivella::engine::HostOptions options;
  options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/level";
  auto state = mivella::engine::createState(options);
  state->dofile("script/Main");
  return state;
}

void BM_EnterLevel(benchmark::State& bs) {
  auto state = levelState();
  auto& shift = mivella::engine::ShiftSystem::of(*state);
  auto& engine = mivella::engine::Engine::of(*state);
  auto& tasks = mivella::engine::TaskRuntime::of(*state);
  for (auto _ : bs) {
    if (!shift.enterLevel("room1_1")) bs.SkipWithError("the test level did not load");
    engine.runFrame();  // the opening sequences start in this frame
    benchmark::DoNotOptimize(tasks.runningSequences());
  }
  engine.clearRecord();
}
BENCHMARK(BM_EnterLevel)->Unit(benchmark::kMicrosecond);

void BM_EnterLevel_Baseline(benchmark::State& bs) {
  auto state = levelState();
  for (auto _ : bs) {
    state->run(
        "levelDesc = nil dofile('script/Values') dofile('script/levels/room1_1') "
        "animationsDesc = {} dofile('script/animations/room1_1_animations')",
        "=bench");
  }
}
BENCHMARK(BM_EnterLevel_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
