// The first shift played to its end by the autoplayer, from the start-up to the map: the
// simulated time against the wall time ("speedup", the goal being 1000 or more) and the peak
// resident memory of the process ("peak_MB", the goal under 64). The baseline runs as many
// frames of the same level with nobody at the controls, so the ratio is what the player's
// looking and clicking cost on top of the engine's frames.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/host/Host.h"
#include "engine/input/Autoplayer.h"
#include "engine/input/Input.h"
#include "engine/input/Levels.h"
#include "engine/loop/Engine.h"
#include "engine/player/PlayerData.h"
#include "engine/startup/Startup.h"

namespace {

namespace engine = mivella::engine;

constexpr double kLimitMs = 60.0 * 60.0 * 1000.0;
double framesPlayed = 0;

std::unique_ptr<mivella::script::State> shiftState() {
  // Saved progress goes to a folder of the benchmark's own.
  auto home = std::filesystem::temp_directory_path() / "mivella-bench-home";
  std::filesystem::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  engine::HostOptions options;
  options.script.dataRoot = MIVELLA_SOURCE_DATA_DIR;
  options.script.seed = 1;
  auto state = engine::createState(options);
  engine::startUp(*state);
  engine::PlayerData::of(*state).publish();
  engine::Input::of(*state).setAutoAnswer(false);
  return state;
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

void BM_AutoplayShift(benchmark::State& bs) {
  double simulated = 0, wall = 0, frames = 0;
  for (auto _ : bs) {
    bs.PauseTiming();
    auto state = shiftState();
    engine::Autoplayer player(*state, engine::AutoplayPolicy::kGood);
    engine::Engine& e = engine::Engine::of(*state);
    bs.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    if (!engine::enterLevel(*state, "room1_1")) bs.SkipWithError("room1_1 could not be entered");
    double from = e.time();
    while (!engine::roadDone(*state) && e.time() - from < kLimitMs) player.runFrame();
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    simulated += e.time() - from;
    frames += double(e.frame());
    bs.PauseTiming();
    state.reset();
    bs.ResumeTiming();
  }
  framesPlayed = frames / double(bs.iterations());
  bs.counters["simulated_ms"] = simulated / double(bs.iterations());
  bs.counters["speedup"] = wall > 0 ? simulated / wall : 0;
  bs.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_AutoplayShift)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AutoplayShift_Baseline(benchmark::State& bs) {
  for (auto _ : bs) {
    bs.PauseTiming();
    auto state = shiftState();
    engine::Input& input = engine::Input::of(*state);
    engine::Engine& e = engine::Engine::of(*state);
    bs.ResumeTiming();
    if (!engine::enterLevel(*state, "room1_1")) bs.SkipWithError("room1_1 could not be entered");
    for (double f = 0; f < framesPlayed; ++f) input.runFrame();
    benchmark::DoNotOptimize(e.frame());
    bs.PauseTiming();
    state.reset();
    bs.ResumeTiming();
  }
}
BENCHMARK(BM_AutoplayShift_Baseline)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
