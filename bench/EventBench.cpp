// A frame of the event shifts with their event running, beside the same shift whose event was
// taken away before its start: the ratio is what the event adds to the frame (goal: under
// 1.10). The deliver shift is the busiest of the fixtures (two targets with their timers and
// balloons, two delivery buttons), the clover shift the one whose event moves most nodes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/loop/Engine.h"
#include "engine/shift/ShiftSystem.h"

namespace {

namespace engine = mivella::engine;
constexpr int kFrames = 250;  // four seconds of play per iteration

// The shift entered and played until the event has started and shows its first things.
std::unique_ptr<mivella::script::State> eventShift(const char* level, bool withEvent) {
  engine::HostOptions options;
  options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/events";
  options.script.seed = 1;
  auto state = engine::createState(options);
  state->setPrintSink([](std::string_view) {});
  for (const char* module :
       {"script/Main", "script/TaskSystem", "script/objects/Object", "script/objects/IngredientButton"})
    state->dofile(module);
  engine::ShiftSystem::of(*state).enterLevel(level);
  if (!withEvent) state->run("level.event = nil event = nil", "=bench");
  engine::Engine::of(*state).runFor(6000);
  return state;
}

void frames(benchmark::State& bs, const char* level, bool withEvent) {
  auto state = eventShift(level, withEvent);
  for (auto _ : bs) {
    bs.PauseTiming();
    // Every iteration plays a stretch of the shift while it runs: a fresh start before its end.
    if (engine::Engine::of(*state).time() > 40000) {
      state.reset();
      state = eventShift(level, withEvent);
    }
    engine::Engine& e = engine::Engine::of(*state);
    bs.ResumeTiming();
    e.runFrames(kFrames);
  }
  bs.counters["frames"] = kFrames;
}

void BM_DeliverEventFrames(benchmark::State& bs) { frames(bs, "room2_5", true); }
void BM_DeliverEventFrames_Baseline(benchmark::State& bs) { frames(bs, "room2_5", false); }
void BM_CloverEventFrames(benchmark::State& bs) { frames(bs, "room2_3", true); }
void BM_CloverEventFrames_Baseline(benchmark::State& bs) { frames(bs, "room2_3", false); }
BENCHMARK(BM_DeliverEventFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeliverEventFrames_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloverEventFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloverEventFrames_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
