/*
 * Drives ingredient buttons and queued work through Lua snippets and checks them by stepping the
 * engine a fixed number of frames. The fixture builds one button, b, whose hooks append to the Lua
 * table log, so a test can compare the whole order of state changes as one string. Time moves only
 * through runFrames, at 16 ms a frame.
 */
#include <string>

#include "engine/loop/Engine.h"
#include "support/ScriptTest.h"

namespace mivella::test {
namespace {

// The engine half alone: buttons and objects in the scene, no level and no game modules.
class StationsEngineTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    run(R"(
      log = {}
      b = scene:newChild{class = "IngredientButton", name = "b", prepareDuration = 100, decayDelay = 50,
                         decayDuration = 32}
      function b:onStartPreparing() log[#log + 1] = "prepare" end
      function b:onBecomeAvailable(fromTimer) log[#log + 1] = "available " .. tostring(fromTimer) end
      function b:onDecay() log[#log + 1] = "decay" end
      function b:onDeactivate() log[#log + 1] = "inactive" end
      function b:updateStatusObjects(f) self.lastFraction = f end
    )");
  }
  // Looked up on each call because restart, used by the last test, puts a new state in place.
  engine::Engine& engine() { return engine::Engine::of(state()); }
  std::string stateLog() { return str("table.concat(log, ', ')"); }
};

TEST_F(StationsEngineTest, TimersMoveAButtonThroughItsStates) {
  run("b.state = 'prepare'");
  engine().runFrames(3);
  EXPECT_DOUBLE_EQ(num("b.lastFraction"), 0.48);
  EXPECT_DOUBLE_EQ(num("b.timer.time"), 48);
  // Each stage ends on a whole frame: 100 ms takes 7 frames, 3 of them already run, then 50 ms
  // takes 4 and 32 ms takes 2.
  engine().runFrames(4 + 4 + 2);
  EXPECT_EQ(stateLog(), "prepare, available true, decay, inactive");
  EXPECT_FALSE(truth("b.timer.active"));
}

TEST_F(StationsEngineTest, AHookThatChangesTheStateWins) {
  // The replacement hook logs nothing, so "prepare" is absent below, and "available false" marks a
  // change no timer made.
  run("function b:onStartPreparing() self.state = 'available' end; b.state = 'prepare'");
  EXPECT_EQ(str("b.state"), "available");
  engine().runFrames(4);  // the prepare timer was replaced by the decay delay of 50 ms
  EXPECT_EQ(stateLog(), "available false, decay");
}

TEST_F(StationsEngineTest, AStockRiseWaitsForTheFlightAndForgetsAGoneButton) {
  run(R"(
    b.usesStock = true
    src = scene:newChild{class = "IngredientButton", name = "src"}
    flight = src:throwCopy(100, 0, scene)
    b:incStock(1)
    b:animateIncDisplayStock(1, flight.mod)
  )");
  // The stock rises at once, while the displayed stock waits for the thrown copy's flight.
  EXPECT_EQ(str("b.stock .. ' ' .. b.displayStock"), "1 0");
  engine().runFrames(30);
  EXPECT_EQ(num("b.displayStock"), 1);
  run("flight = src:throwCopy(100, 0, scene); b:animateIncDisplayStock(1, flight.mod); b:remove()");
  engine().runFrames(30);  // the button went before the copy landed: nothing is raised
  EXPECT_TRUE(truth("b.__deleted"));
}

TEST_F(StationsEngineTest, WorkQueuedOnAnObjectIsCountedUntilItGoes) {
  run(R"(
    hero = scene:newChild{class = "Object", name = "wrenna", x = 0, y = 0}
    o = scene:newChild{class = "Object", name = "o", x = 500, y = 0}
    t1 = taskSystem:addTask{class = "WorkTask", actor = hero, target = o}
    t2 = taskSystem:addTask{class = "WorkTask", actor = hero, target = o}
  )");
  // No frame has run, so tasks count from being queued, not from being started.
  EXPECT_EQ(num("o.workTaskCount"), 2);
  run("taskSystem:cancelTask(t2)");
  EXPECT_EQ(num("o.workTaskCount"), 1);
}

TEST_F(StationsEngineTest, AnUnknownStateIsReportedAndChangesNothing) {
  auto options = defaultOptions();
  options.script.strict = false;
  // The restart discards the fixture's b and log, so the button is built again.
  restart(options);
  run("b = scene:newChild{class = 'IngredientButton', name = 'b'}; b.state = 'burnt'");
  EXPECT_NE(printed().find("Object 'b', key 'state': 'burnt' is no state of a button"), std::string::npos);
  EXPECT_EQ(str("b.state"), "inactive");
}

}  // namespace
}  // namespace mivella::test
