#include "game/tasks/TaskClassTest.h"

#include <fstream>
#include <sstream>

namespace mivella::test {

void TaskClassTest::SetUp() {
  ScriptTest::SetUp();
  reload();
}

void TaskClassTest::reload() {
  for (const char* module :
       {"script/objects/Object", "script/ControlTasks", "script/ActorTasks", "script/PresentationTasks",
        "script/ScreenTasks", "script/MotionTasks", "script/EffectTasks"})
    load(module);
  std::ifstream in(std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/taskclasses/StandIns.lua");
  std::stringstream code;
  code << in.rdbuf();
  try {
    state().run(code.str(), "@StandIns.lua");
  } catch (const script::ScriptError& e) {
    FAIL() << e.what();
  }
}

std::vector<std::string> TaskClassTest::recorded(const std::string& kind) {
  std::vector<std::string> out;
  for (const auto& e : engine().record())
    if (e.kind == kind) out.push_back(e.node + " " + e.ref);
  return out;
}

}  // namespace mivella::test
