#pragma once
// A started state with every task class, the balloons and the level stand-in of the fixture.

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "support/ScriptTest.h"

namespace mivella::test {

class TaskClassTest : public ScriptTest {
 protected:
  void SetUp() override;
  void reload();  // after a restart
  engine::Engine& engine() { return engine::Engine::of(state()); }
  void frames(int n) { engine().runFrames(n); }
  // Record entries of one kind as "node ref" lines.
  std::vector<std::string> recorded(const std::string& kind);
};

}  // namespace mivella::test
