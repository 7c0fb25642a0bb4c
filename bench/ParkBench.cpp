// One frame of the park (the room of tests/fixtures/park, room3_2) with the roller coaster
// running and 20 groups in the room: three riding the coaster, six waiting on the Ferris wheel,
// eight at tables (the room's three and five more set out for the benchmark) and three in the
// counter's queue. The baseline is the first venue's busy frame: its first shift's level with
// every place taken (four groups queued at the counter, one at each of its three tables), over
// the same number of frames. Each iteration plays 300 frames on a level entered for it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "StartedGame.h"
#include "engine/loop/Engine.h"
#include "engine/shift/Levels.h"

namespace {

namespace engine = mivella::engine;

constexpr int kFrames = 300;

std::unique_ptr<mivella::script::State> entered(const std::string& dataRoot, const std::string& level) {
  auto state = mivella::bench::startedGame(dataRoot);
  if (!engine::enterLevel(*state, level)) return nullptr;
  return state;
}

// Spawns the groups, lets them take their places, and answers how many stand in the room.
double fill(mivella::script::State& s, const char* spawns, const char* ready) {
  engine::Engine& e = engine::Engine::of(s);
  s.run(spawns, "=bench");
  for (int i = 0; i < 2000 && !s.run(std::string("return ") + ready, "=bench").value().toBool(); ++i)
    e.runFrame();
  return s.run("return #level.customerGroups", "=bench").value().toNumber(0);
}

void play(benchmark::State& bs, const std::string& dataRoot, const char* level, const char* spawns,
          const char* ready) {
  double groups = 0;
  for (auto _ : bs) {
    bs.PauseTiming();
    auto state = entered(dataRoot, level);
    if (!state) {
      bs.SkipWithError("the level could not be entered");
      break;
    }
    groups = fill(*state, spawns, ready);
    engine::Engine& e = engine::Engine::of(*state);
    bs.ResumeTiming();
    e.runFrames(kFrames);
    bs.PauseTiming();
    state.reset();
    bs.ResumeTiming();
  }
  bs.counters["groups"] = groups;
  bs.SetItemsProcessed(static_cast<std::int64_t>(bs.iterations()) * kFrames);
}

// Patient guests, so that nobody leaves while the frames are timed.
constexpr const char* kPatient = R"(
  level.values.moodDropTime = 1e9
  function spawn(place, n, size)
    for i = 1, n do
      level:spawnCustomerGroup{ place = place, customers = size == 2 and { 'regular', 'kid' } or { 'regular' } }
    end
  end
)";

void BM_ParkRideFrame(benchmark::State& bs) {
  std::string spawns = std::string(kPatient) + R"(
    for i = 1, 5 do
      local x, y = 200 + i * 300, 1420
      level.gameLayer:newChild{ class = 'Table', name = 'bench-table' .. i, x = x, y = y, numChairs = 2,
        workPos = { x = x, y = y - 120 }, workDirection = 'down' }
      for k = 1, 2 do
        level.gameLayer:newChild{ class = 'Chair', name = 'bench-table' .. i .. '_chair' .. k, x = x - 95 + (k - 1) * 190, y = y }
      end
      level:getObject('bench-table' .. i):onLevelInitialized()
    end
    spawn('roller', 3, 2) spawn('ferris', 6, 2) spawn('table', 8, 2) spawn('counter', 3, 1)
    rc = level:getObject('rollercoaster')
  )";
  play(bs, std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/park", "room3_2", spawns.c_str(),
       "(rc.isStopped and rc:canLaunch() and rc:launch() and false) or not rc.isStopped");
}
BENCHMARK(BM_ParkRideFrame)->Unit(benchmark::kMillisecond);

void BM_ParkRideFrame_Baseline(benchmark::State& bs) {
  std::string spawns = std::string(kPatient) + "spawn('counter', 4, 1) spawn('table', 3, 2)";
  play(bs, MIVELLA_SOURCE_DATA_DIR, "room1_2", spawns.c_str(), "true");
}
BENCHMARK(BM_ParkRideFrame_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
