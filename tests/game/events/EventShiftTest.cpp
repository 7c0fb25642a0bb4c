/*
 * Starts a fresh script state on the event fixtures, enters a level in it and drives the engine
 * frame by frame until a condition, a time limit or a script error stops it. Time limits are in
 * the engine's own milliseconds, not wall time. What happened is then read back from the engine's
 * record, which the sequence check searches by kind and id. Entering restarts the state, so Lua
 * globals set earlier are gone unless the prelude sets them.
 */
#include "EventShiftTest.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/shift/Levels.h"
#include "engine/shift/ShiftSystem.h"

namespace mivella::test {

void EventShiftTest::prepare(std::uint64_t seed, bool strict, const std::string& prelude) {
  engine::HostOptions options = defaultOptions();
  options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/events";
  options.script.strict = strict;
  options.script.seed = seed;
  restart(options);
  for (const char* module :
       {"script/Main", "script/TaskSystem", "script/objects/Object", "script/objects/IngredientButton"})
    load(module);
  // Runs after the modules are loaded, so the prelude can use what they define, and before any
  // level is entered.
  if (!prelude.empty()) run(prelude);
}

void EventShiftTest::enter(const std::string& level, std::uint64_t seed, bool strict,
                           const std::string& prelude) {
  prepare(seed, strict, prelude);
  ASSERT_TRUE(engine::ShiftSystem::of(state()).enterLevel(level)) << printed();
}

bool EventShiftTest::runUntil(const std::string& expr, double ms) {
  engine::Engine& e = engine::Engine::of(state());
  double until = e.time() + ms;
  while (!truth(expr) && e.time() < until) e.runFrame();
  // Evaluated again because the loop also ends on the time limit, and the last frame may have made
  // the expression true.
  return truth(expr);
}

bool EventShiftTest::runFor(double ms) {
  engine::Engine::of(state()).runFor(ms);
  return state().errors().empty();
}

bool EventShiftTest::playShift(engine::AutoplayPolicy policy) {
  engine::Engine& e = engine::Engine::of(state());
  engine::Autoplayer player(state(), policy);
  double until = e.time() + 60 * 60000;
  while (engine::shiftEnds(state()).empty() && e.time() < until && state().errors().empty())
    player.runFrame();
  // The end-of-shift sequences play after the shift's result is in.
  for (int i = 0; i < 300 && state().errors().empty(); ++i) player.runFrame();
  // True means that the shift's end was recorded, whether the event was won or lost.
  return !engine::shiftEnds(state()).empty();
}

std::vector<std::string> EventShiftTest::recorded(const std::string& kind) {
  std::vector<std::string> out;
  for (const auto& entry : engine::Engine::of(state()).record())
    if (entry.kind == kind) out.push_back(entry.ref);
  return out;
}

bool EventShiftTest::played(const std::string& sequence) {
  std::vector<std::string> seen = recorded("sequence");
  return std::find(seen.begin(), seen.end(), sequence) != seen.end();
}

std::string EventShiftTest::recordText() {
  std::string out;
  for (const auto& entry : engine::Engine::of(state()).record())
    out += std::to_string(entry.frame) + " " + entry.kind + " " + entry.node + " " + entry.ref + "\n";
  return out;
}

}  // namespace mivella::test
