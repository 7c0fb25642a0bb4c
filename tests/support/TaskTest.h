#pragma once
// A started state with a task class that notes the frame on which each task starts and
// finishes, and a frame counter the scripts can read.

#include <string>

#include "engine/loop/Engine.h"
#include "engine/tasks/TaskRuntime.h"
#include "support/ScriptTest.h"

namespace mivella::test {

class TaskTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    prepare();
  }
  void prepare() {
    engine().setStep(16);
    state().setGlobal("frame", 0);
    run(R"lua(
      starts, finishes, log = {}, {}, {}
      Rec = deriveScriptClass("Rec", "ScriptTask")
      function Rec:start()
        starts[self.n] = frame
        log[#log + 1] = "start " .. self.n
        if self.startAnswer ~= nil then return self.startAnswer end
      end
      function Rec:finish() finishes[self.n] = frame log[#log + 1] = "finish " .. self.n end
      function Rec:cancel() log[#log + 1] = "cancel " .. self.n end
      function rec(n, duration, more)
        local d = {class = "Rec", n = n, duration = duration}
        for k, v in pairs(more or {}) do d[k] = v end
        return d
      end
    )lua");
  }
  engine::Engine& engine() { return engine::Engine::of(state()); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      state().setGlobal("frame", static_cast<double>(engine().frame() + 1));
      engine().runFrame();
    }
  }
  // The frame on which task n started (-1: never).
  double startOf(int n) { return num("starts[" + std::to_string(n) + "] or -1"); }
  double finishOf(int n) { return num("finishes[" + std::to_string(n) + "] or -1"); }
  std::string taskLog() { return str("table.concat(log, ', ')"); }
};

}  // namespace mivella::test
