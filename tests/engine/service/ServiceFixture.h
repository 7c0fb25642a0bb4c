#pragma once
// A state over the service test room and levels of tests/fixtures/service, with the level
// entered and helpers to spawn, run and read the record.

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/shift/ShiftSystem.h"
#include "support/ScriptTest.h"

namespace mivella::test {

class ServiceTest : public ScriptTest {
 protected:
  void SetUp() override { enter("room1_1"); }

  void enter(const std::string& level, bool strict = true, std::uint64_t seed = 1) {
    engine::HostOptions options = defaultOptions();
    options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/service";
    options.script.strict = strict;
    options.script.seed = seed;
    restart(options);
    load("script/Main");
    ASSERT_TRUE(shift().enterLevel(level)) << printed();
    run("hero = level:getSpriteExt('wrenna')");
  }

  engine::ShiftSystem& shift() { return engine::ShiftSystem::of(state()); }
  engine::Engine& engine() { return engine::Engine::of(state()); }

  bool runUntil(const std::function<bool()>& cond, double ms = 60000) {
    double until = engine().time() + ms;
    while (!cond() && engine().time() < until) engine().runFrame();
    return cond();
  }
  // Runs until the script expression holds.
  bool runUntil(const std::string& expr, double ms = 60000) {
    return runUntil([&] { return truth(expr); }, ms);
  }

  std::vector<std::string> recorded(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& e : engine().record())
      if (e.kind == kind) out.push_back(e.ref);
    return out;
  }
  // When the record first has an entry of kind with this text; -1 when never.
  double timeOf(const std::string& kind, const std::string& ref) {
    for (const auto& e : engine().record())
      if (e.kind == kind && e.ref == ref) return e.time;
    return -1;
  }
  double stateTime(const std::string& ref) { return timeOf("groupState", ref); }
  std::vector<double> recordedTimes(const std::string& kind) {
    std::vector<double> out;
    for (const auto& e : engine().record())
      if (e.kind == kind) out.push_back(e.time);
    return out;
  }
};

}  // namespace mivella::test
