#pragma once
// A state over the test levels of tests/fixtures/level, with the level entry at hand.

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/shift/ShiftSystem.h"
#include "support/ScriptTest.h"

namespace mivella::test {

class LevelTest : public ScriptTest {
 protected:
  void SetUp() override { fresh(); }

  // A new state over the test levels, started as far as the level scripts need (doRoomFiles).
  void fresh(bool strict = true) {
    restart(levelOptions(strict));
    load("script/Main");
  }

  engine::HostOptions levelOptions(bool strict = true) const {
    engine::HostOptions options = defaultOptions();
    options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/level";
    options.script.strict = strict;
    return options;
  }

  engine::ShiftSystem& shift() { return engine::ShiftSystem::of(state()); }
  engine::Engine& engine() { return engine::Engine::of(state()); }

  // The record's entries of one kind, as "ref" texts.
  std::vector<std::string> recorded(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& e : engine().record())
      if (e.kind == kind) out.push_back(e.ref);
    return out;
  }
  // The times of the record's entries of one kind.
  std::vector<double> recordedTimes(const std::string& kind) {
    std::vector<double> out;
    for (const auto& e : engine().record())
      if (e.kind == kind) out.push_back(e.time);
    return out;
  }
};

}  // namespace mivella::test
