#pragma once
// A state over the station test shifts of tests/fixtures/stations (or another fixture folder),
// with the object modules installed and the frame loop at hand.

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/shift/ShiftSystem.h"
#include "support/ScriptTest.h"

namespace mivella::test {

class StationTest : public ScriptTest {
 protected:
  void SetUp() override { fresh(); }
  virtual std::string fixture() const { return "stations"; }

  void fresh(bool strict = true) {
    engine::HostOptions options = defaultOptions();
    options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/" + fixture();
    options.script.strict = strict;
    restart(options);
    for (const char* module :
         {"script/Main", "script/TaskSystem", "script/objects/Object", "script/objects/IngredientButton",
          "script/objects/StatusTimers", "script/objects/Cooker", "script/objects/Tree",
          "script/objects/Station", "script/objects/CashRegister", "script/objects/Mouse",
          "script/objects/TriggerObject", "script/objects/ProgressBar", "script/objects/Butterflies"})
      load(module);
  }
  void enter(const std::string& level) { ASSERT_TRUE(engine::ShiftSystem::of(state()).enterLevel(level)); }

  engine::Engine& engine() { return engine::Engine::of(state()); }
  void frames(int n) { engine().runFrames(n); }
  void play(double ms) { engine().runFor(ms); }
  // Frames until the expression holds, for at most ms of play; whether it holds.
  bool runUntil(const std::string& expr, double ms) {
    double until = engine().time() + ms;
    while (!truth(expr) && engine().time() < until) engine().runFrame();
    return truth(expr);
  }
  // The record's entries of one kind, as "ref" texts.
  std::vector<std::string> recorded(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& e : engine().record())
      if (e.kind == kind) out.push_back(e.ref);
    return out;
  }
};

}  // namespace mivella::test
