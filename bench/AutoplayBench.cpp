// The first shift played to its end by the autoplayer, from the start-up to the map: the
// simulated time against the wall time ("speedup", the goal being 2000 or more) and the peak
// resident memory of the process ("peak_MB", the goal under 64). "speedup_cpu" divides by the
// processor time instead: on a shared machine the wall time also counts the time others had
// the core, so that one is the steadier reading of the code's own speed. The baseline runs as many
// frames of the same level with nobody at the controls, so the ratio is what the player's
// looking and clicking cost on top of the engine's frames.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "StartedGame.h"
#include "engine/harness/Autoplayer.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/shift/Levels.h"

namespace {

namespace engine = mivella::engine;
using mivella::bench::startedGame;

constexpr double kLimitMs = 60.0 * 60.0 * 1000.0;
double framesPlayed = 0;

double cpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// The processor time of the children that have ended and been waited for.
double childrenCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

void BM_AutoplayShift(benchmark::State& bs) {
  double simulated = 0, wall = 0, cpu = 0, frames = 0;
  for (auto _ : bs) {
    bs.PauseTiming();
    auto state = startedGame();
    engine::Autoplayer player(*state, engine::AutoplayPolicy::kGood);
    engine::Engine& e = engine::Engine::of(*state);
    bs.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    double cpuStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    if (!engine::enterLevel(*state, "room1_1")) bs.SkipWithError("room1_1 could not be entered");
    double from = e.time();
    while (!engine::roadDone(*state) && e.time() - from < kLimitMs) player.runFrame();
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    cpu += cpuMs(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
    simulated += e.time() - from;
    frames += double(e.frame());
    bs.PauseTiming();
    state.reset();
    bs.ResumeTiming();
  }
  framesPlayed = frames / double(bs.iterations());
  bs.counters["simulated_ms"] = simulated / double(bs.iterations());
  bs.counters["speedup"] = wall > 0 ? simulated / wall : 0;
  bs.counters["speedup_cpu"] = cpu > 0 ? simulated / cpu : 0;
  bs.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_AutoplayShift)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AutoplayShift_Baseline(benchmark::State& bs) {
  for (auto _ : bs) {
    bs.PauseTiming();
    auto state = startedGame();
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

// One autoplayed frame of the first shift against its floor: the same number of frames on the
// same entered level with the engine's own work only (the sequences advanced and every node of
// the scene walked and given the engine's tick, no script hook called).
void BM_ShiftFrame(benchmark::State& bs) {
  double frames = 0;
  for (auto _ : bs) {
    bs.PauseTiming();
    auto state = startedGame();
    engine::Autoplayer player(*state, engine::AutoplayPolicy::kGood);
    engine::Engine& e = engine::Engine::of(*state);
    if (!engine::enterLevel(*state, "room1_1")) bs.SkipWithError("room1_1 could not be entered");
    double from = e.time();
    std::uint64_t first = e.frame();
    bs.ResumeTiming();
    while (!engine::roadDone(*state) && e.time() - from < kLimitMs) player.runFrame();
    bs.PauseTiming();
    frames += double(e.frame() - first);
    state.reset();
    bs.ResumeTiming();
  }
  framesPlayed = frames / double(bs.iterations());
  bs.SetItemsProcessed(static_cast<std::int64_t>(frames));
  bs.counters["frames"] = framesPlayed;
}
BENCHMARK(BM_ShiftFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ShiftFrame_Baseline(benchmark::State& bs) {
  for (auto _ : bs) {
    bs.PauseTiming();
    auto state = startedGame();
    engine::Engine& e = engine::Engine::of(*state);
    if (!engine::enterLevel(*state, "room1_1")) bs.SkipWithError("room1_1 could not be entered");
    bs.ResumeTiming();
    double t = e.time();
    for (double f = 0; f < framesPlayed; ++f) {
      t += e.step();
      e.animator().advance(t);
      std::uint32_t root = e.sceneRoot();
      if (root == engine::kNoNode) continue;
      e.graph().walk(root, [&](std::uint32_t index) {
        e.tickNode(index, e.step());
        return false;
      });
    }
    bs.PauseTiming();
    state.reset();
    bs.ResumeTiming();
  }
  bs.SetItemsProcessed(static_cast<std::int64_t>(framesPlayed * double(bs.iterations())));
}
BENCHMARK(BM_ShiftFrame_Baseline)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first slot played by the autoplayer as a whole process (start-up and entry included),
// against the same process stopped at once (`--for 0`). "speedup" is the simulated time over
// the wall time of the whole process, "speedup_cpu" over its processor time.
double runPlay(const std::string& extra, double& simulatedMs, double* cpuMsUsed = nullptr) {
  auto home = std::filesystem::temp_directory_path() / "mivella-bench-process";
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  std::string command = "HOME=" + home.string() + " XDG_DATA_HOME=" + home.string() + " " + MIVELLA_BINARY +
                        " --seed 1 play --slot 1.1 --autoplay --answer no " + extra;
  auto start = std::chrono::steady_clock::now();
  double cpuStart = childrenCpuMs();
  FILE* out = ::popen(command.c_str(), "r");
  std::string text;
  char buffer[4096];
  while (out && std::fgets(buffer, sizeof buffer, out)) text += buffer;
  int status = out ? ::pclose(out) : -1;
  double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (cpuMsUsed) *cpuMsUsed = childrenCpuMs() - cpuStart;
  // "played slot 1.1 (seed 1): 260240 ms, ..."
  auto at = text.find("): ");
  simulatedMs = status == 0 && at != std::string::npos ? std::atof(text.c_str() + at + 3) : 0;
  return wall;
}

void BM_PlayProcess(benchmark::State& bs) {
  double wall = 0, cpu = 0, simulated = 0;
  for (auto _ : bs) {
    double s = 0, used = 0;
    wall += runPlay("", s, &used);
    if (s <= 0) bs.SkipWithError("the play run failed");
    simulated += s;
    cpu += used;
  }
  bs.counters["speedup"] = wall > 0 ? simulated / wall : 0;
  bs.counters["speedup_cpu"] = cpu > 0 ? simulated / cpu : 0;
}
BENCHMARK(BM_PlayProcess)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_PlayProcess_Baseline(benchmark::State& bs) {
  for (auto _ : bs) {
    double s = 0;
    runPlay("--for 0", s);
  }
}
BENCHMARK(BM_PlayProcess_Baseline)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
