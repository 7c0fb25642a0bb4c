// One frame of 200 sprites that each run a two-step sequence, beside the same frame with the
// sprites standing still (the walk of the scene and the onTick look-ups alone).
#include <benchmark/benchmark.h>

#include "BenchState.h"
#include "engine/host/Host.h"
#include "engine/loop/Engine.h"

namespace {

using mivella::engine::Engine;

std::unique_ptr<mivella::script::State> makeScene(bool animated) {
  return mivella::bench::startedState(std::string("animated = ") + (animated ? "true" : "false") + R"(
    for i = 1, 200 do
      local s = scene:addChild({name = "s" .. i, x = i})
      -- long enough never to end while the benchmark runs
      if animated then s:animate({x = 1000, duration = 1e12, style = "easeInOut"}, {alpha = 0, scale = 2, duration = 1e12}) end
    end
  )");
}

void frame(benchmark::State& bs, bool animated) {
  auto state = makeScene(animated);
  Engine& engine = Engine::of(*state);
  for (auto _ : bs) engine.runFrame();
  bs.SetItemsProcessed(bs.iterations() * 200);
  bs.counters["sequences"] = static_cast<double>(engine.animator().runningCount());
}

void AnimationFrame200(benchmark::State& bs) { frame(bs, true); }
void AnimationFrame200_Baseline(benchmark::State& bs) { frame(bs, false); }

BENCHMARK(AnimationFrame200)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnimationFrame200_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
