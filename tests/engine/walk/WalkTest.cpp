#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskRuntime.h"
#include "support/TaskTest.h"

namespace {

using mivella::engine::TaskRuntime;

// Room 0 of a fixture level: one blocking area 100..200 x -50..50 between the walker at the
// origin and the point (300, 0), and two exits.
class WalkTest : public mivella::test::TaskTest {
 protected:
  void SetUp() override {
    TaskTest::SetUp();
    room();
  }
  void room() {
    TaskRuntime::of(state()).setLevelName("room1_2");
    run(R"lua(
      room = {blockingAreas = {{x = 100, y = -50, width = 100, height = 100}},
              exits = {{x = -100, y = 0}, {x = 0, y = 900}}}
      level = {getRoom = function(self, id) return id == 0 and room or nil end}
      walker = scene:addChild({name = "walker", x = 0, y = 0})
      function walker:playDefaultAnimation() self.playedDefault = true end
      insideArea = false
      function track()
        if walker.x > 100 and walker.x < 200 and walker.y > -50 and walker.y < 50 then insideArea = true end
      end
    )lua");
  }
  // Frames until the queue of the walker is empty (at most limit); answers the frame count.
  int walkUntilIdle(int limit = 1000) {
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      run("track()");
      if (!truth("taskSystem:hasTaskFor(walker) or walkTask and not walkTask.__deleted")) return i;
    }
    return -1;
  }
  void queue(const std::string& descriptor) { run("walkTask = taskSystem:addTask(" + descriptor + ")"); }
};

TEST_F(WalkTest, ArrivesOnTheFrameItsPathTakes) {
  // The way around the area passes two corners: 2 * |(100, 50)| + 100 units.
  const double around = 2 * std::hypot(100.0, 50.0) + 100;
  struct Case {
    const char* setup;
    const char* descriptor;
    double ms;  // the walk's exact time
    bool through;
  } cases[] = {
      {"", "{class = 'WalkToTask', actor = walker, target = {300, 0}}", around / 600 * 1000, false},
      {"", "{class = 'WalkToTask', actor = walker, target = {300, 0}, ignoreBlocking = true}",
       300.0 / 600 * 1000, true},
      // Vertical movement at the multiplier's share of the speed.
      {"walker.verticalWalkMultiplier = 0.5",
       "{class = 'WalkToTask', actor = walker, target = {x = 0, y = 300}}", 300.0 / (600 * 0.5) * 1000,
       false},
      // A task done at a place of its own: its actor walks there first, the same way.
      {"function Rec:getWorkTarget() return {x = 300, y = 0} end", "rec(1, 0, {actor = walker})",
       around / 600 * 1000, false},
      // An area's fields are read as any field is: through its metatable too.
      {"room.blockingAreas = {setmetatable({x = 100, y = -50}, {__index = {width = 100, height = 100}})}",
       "{class = 'WalkToTask', actor = walker, target = {300, 0}}", around / 600 * 1000, false},
      // A walker standing in an area walks out of it.
      {"walker.x = 150", "{class = 'WalkToTask', actor = walker, target = {150, 300}}", 300.0 / 600 * 1000,
       true},
      // A walk speed above the animation's keeps its lead when a sequence gives a new pace.
      {"walker.walkSpeed = 1200 walker.animationWalkSpeed = 600",
       "{class = 'WalkToTask', actor = walker, target = {x = 0, y = 600}, newAnimationWalkSpeed = 300}",
       600.0 / 600 * 1000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.descriptor);
    restart(defaultOptions());
    prepare();
    room();
    run(c.setup);
    queue(c.descriptor);
    // The start's frame walks 0 ms; each one after it walks 16.
    int expected = static_cast<int>(std::ceil(c.ms / 16 - 1e-9)) + 1;
    EXPECT_EQ(walkUntilIdle(), expected);
    EXPECT_EQ(truth("insideArea"), c.through);
  }
  EXPECT_EQ(num("walker.animationWalkSpeed"), 300) << "the new pace stays";
  EXPECT_EQ(num("walker.originalAnimationWalkSpeed"), 600) << "the earlier pace is kept for its reset";
}

// Around the corner of a square from one corner to the opposite one: two legs of 100 and a
// right angle. With the constants' path settings the corner is an arc of radius 25, walked in 4
// chords, and the walk takes that shorter way's time (at 100 units a second).
TEST_F(WalkTest, ARoundedWayTakesTheTimeOfTheWayWalked) {
  const double straight = 200, rounded = 150 + 200 * std::sin(M_PI / 16);
  for (bool shaped : {false, true}) {
    SCOPED_TRACE(shaped ? "rounded" : "as planned");
    restart(defaultOptions());
    prepare();
    room();
    run("room.blockingAreas = {{x = 0, y = 0, width = 100, height = 100}} walker.walkSpeed = 100");
    if (shaped)
      run("pathSettings = {doSlanting = true, doRounding = true, roundingRadius = 25, anglePerArcPoint = "
          "math.pi / 8}");
    queue("{class = 'WalkToTask', actor = walker, target = {100, 100}}");
    const double ms = (shaped ? rounded : straight) / 100 * 1000;
    EXPECT_EQ(walkUntilIdle(), static_cast<int>(std::ceil(ms / 16 - 1e-9)) + 1);
    EXPECT_TRUE(truth("walker.x == 100 and walker.y == 100"));
  }
}

// The walk animation follows the way's direction, each change in the record; at the goal the
// walker's own animation comes back.
TEST_F(WalkTest, TheWalkAnimationFollowsTheDirection) {
  run("room.blockingAreas = {{x = 0, y = 1, width = 100, height = 100}} "
      "function walker:playAnimation(name, ...) self.playing = name return "
      "classes.Sprite.playAnimation(self, name, ...) end "
      "function walker:playDefaultAnimation() self.playing = 'default' end");
  queue("{class = 'WalkToTask', actor = walker, target = {100, 100}}");
  frames(3);
  EXPECT_EQ(str("walker.playing"), "walk_right");
  walkUntilIdle();
  std::vector<std::string> walks;
  for (const auto& e : mivella::engine::Engine::of(state()).record())
    if (e.kind == "walkAnimation") walks.push_back(e.ref);
  EXPECT_EQ(walks, (std::vector<std::string>{"walk_right", "walk_down"}));
  EXPECT_EQ(str("walker.playing"), "default");
  queue("{class = 'WalkToTask', actor = walker, target = {100, 40}}");
  walkUntilIdle();
  EXPECT_EQ(str("walker.playing"), "default");
}

// A walker seated when its walk starts stands up first: its chair is freed and its stand-up
// animation (4 frames of 100 ms) plays before it moves off.
TEST_F(WalkTest, ASeatedWalkerStandsUpBeforeItWalks) {
  run(R"lua(
    chair = scene:addChild({class = "Chair", name = "c1", x = 0, y = 0})
    chair:place(walker)
    walker.defaultSection = "walkers"
    resources = {{class = "Image", id = "standup", sections = "walkers", w = 10, h = 10, f = {{}, {}, {}, {}}}}
  )lua");
  mivella::engine::addResourceList(state(), state().global("resources"), "test");
  ASSERT_TRUE(truth("walker.seated and chair.occupant == walker"));
  queue("{class = 'WalkToTask', actor = walker, target = {300, 0}, ignoreBlocking = true}");
  frames(20);  // 16 ms a frame: 400 ms of standing up take 25 frames
  EXPECT_TRUE(truth("walker.x == 0 and not walker.seated and chair.occupant == nil"));
  const double walk = 300.0 / 600 * 1000;
  EXPECT_EQ(walkUntilIdle(), static_cast<int>(std::ceil((400 + walk) / 16 - 1e-9)) + 1 - 20);
  bool stood = false;
  for (const auto& e : mivella::engine::Engine::of(state()).record()) stood = stood || e.kind == "standUp";
  EXPECT_TRUE(stood);
}

// A walk to a sprite standing inside an area (a table) ends at that area's nearest edge, on the
// walker's side when two edges are as near; a point inside an area stays refused.
TEST_F(WalkTest, AWalkToASpriteInAnAreaEndsAtItsEdge) {
  run("stand = scene:addChild({name = 'stand', x = 150, y = 0}) walker.x, walker.y = 150, 200");
  queue("{class = 'WalkToTask', actor = walker, target = 'stand'}");
  EXPECT_GT(walkUntilIdle(), 0);
  EXPECT_TRUE(truth("walker.x == 150 and walker.y == 50")) << str("walker.x .. ',' .. walker.y");
  run("stand.x, stand.y = 190, 0");
  queue("{class = 'WalkToTask', actor = walker, target = 'stand'}");
  EXPECT_GT(walkUntilIdle(), 0);
  EXPECT_TRUE(truth("walker.x == 200 and walker.y == 0")) << str("walker.x .. ',' .. walker.y");
}

TEST_F(WalkTest, ReachesAChairOfATableAndFinishesAsAsked) {
  run(R"lua(
    tableNode = scene:addChild({name = "table-a", x = 400, y = 200})
    tableNode:addChild({name = "table-a_chair1", x = -20, y = 10})
    -- The walker in a layer of its own: it walks in its own coordinates.
    layer = scene:addChild({name = "layer", x = 50, y = 20})
    layer:addChild(walker)
  )lua");
  queue(
      "{class = 'WalkToTask', actor = walker, target = 'table-a_chair1', playDefaultOnFinish = true, "
      "directionOnFinish = 'left'}");
  EXPECT_GT(walkUntilIdle(), 0);
  EXPECT_TRUE(
      truth("walker.x == 330 and walker.y == 190 and walker.playedDefault and walker.direction == 'left'"));
  queue("{class = 'DirectionTask', actor = walker}");
  frames(1);
  EXPECT_EQ(str("walker.direction"), "left") << "without a direction the facing stays";
}

TEST_F(WalkTest, ASkippedWalkIsPlacedAtItsTarget) {
  run(R"lua(
    root = taskSystem:newAnimation({id = "story"}, {})
    root:add({class = "WalkToTask", actor = walker, target = {300, 0}, directionOnFinish = "down"})
  )lua");
  frames(3);
  ASSERT_GT(num("walker.y"), -50);
  ASSERT_LT(num("walker.x"), 100);
  EXPECT_TRUE(TaskRuntime::of(state()).skip(state().global("root")));
  EXPECT_TRUE(truth("walker.x == 300 and walker.y == 0 and walker.direction == 'down'"));
  frames(1);
  EXPECT_TRUE(truth("walker.x == 300 and walker.y == 0"));
}

TEST_F(WalkTest, AnUnreachableTargetStopsTheWalkerWithOneMessage) {
  struct Case {
    const char* blocking;
    const char* descriptor;
    const char* key;
  } cases[] = {
      // The target inside the area.
      {"", "{class = 'WalkToTask', actor = walker, target = {150, 0}}", "`target` (150, 0)"},
      // The target walled in by four areas.
      {"room.blockingAreas = {{x = 400, y = -100, width = 200, height = 50}, {x = 400, y = 50, width = 200, "
       "height = 50}, {x = 400, y = -100, width = 50, height = 200}, {x = 550, y = -100, width = 50, height "
       "= 200}}",
       "{class = 'WalkToTask', actor = walker, target = {500, 0}}", "`target` (500, 0)"},
      {"", "{class = 'ExitTask', actor = walker, exitIdx = 2}", "`exitIdx` 2 is not one of the 2 exits"},
      {"", "{class = 'WalkToTask', actor = walker, target = 'nobody'}", "`target` 'nobody'"},
      {"", "{class = 'WalkToTask', actor = walker, target = {0 / 0, 5}}", "`target` is no place"},
      // A task done at a place of its own starts where its actor stopped.
      {"function Rec:getWorkTarget() return self.spot end", "rec(5, 0, {actor = walker, spot = {150, 0}})",
       "`getWorkTarget` (150, 0) cannot be reached"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.descriptor);
    mivella::engine::HostOptions options = defaultOptions();
    options.script.strict = false;
    restart(options);
    prepare();
    room();
    run(std::string(c.blocking) + " walker.x = 20");
    queue(c.descriptor);
    run("taskSystem:addTask(rec(1, 0, {actor = walker}))");
    frames(2);
    EXPECT_EQ(startOf(1), 1) << "play goes on at once";
    EXPECT_TRUE(truth("walker.x == 20 and walker.y == 0"));
    std::string out = printed();
    EXPECT_NE(out.find("Level room1_2"), std::string::npos) << out;
    EXPECT_NE(out.find("of 'walker'"), std::string::npos) << out;
    EXPECT_NE(out.find(c.key), std::string::npos) << out;
    EXPECT_EQ(out.find("Level room1_2"), out.rfind("Level room1_2")) << "one message: " << out;
  }
}

TEST_F(WalkTest, ABadAreaIsReportedOnceAndBlocksNothing) {
  run("room.blockingAreas = {{x = 100, y = -50, width = 100}, room.blockingAreas[1]}");
  queue("{class = 'WalkToTask', actor = walker, target = {300, 0}}");
  queue("{class = 'WalkToTask', actor = walker, target = {0, 0}}");
  walkUntilIdle();
  EXPECT_FALSE(truth("insideArea")) << "the good area still blocks";
  std::string out = printed();
  EXPECT_NE(out.find("Level room1_2, room 0: `blockingAreas[1]`"), std::string::npos) << out;
  EXPECT_EQ(out.find("Level"), out.rfind("Level")) << out;
}

TEST_F(WalkTest, ExitTasksWalkToTheRoomsExitsAndLetTheNextTaskRun) {
  queue("{class = 'ExitTask', actor = walker, exitIdx = 1}");
  run("taskSystem:addTask(rec(1, 0, {actor = walker}))");
  frames(94);  // 900 units at 600 units per second: 1500 ms after the start's frame
  EXPECT_EQ(startOf(1), -1);
  frames(1);
  EXPECT_EQ(startOf(1), 95);
  EXPECT_TRUE(truth("walker.x == 0 and walker.y == 900"));
  queue("{class = 'ExitTask', actor = walker, exit = {x = 0, y = 960}}");
  frames(7);
  EXPECT_LT(num("walker.y"), 960);
  frames(1);
  EXPECT_EQ(num("walker.y"), 960);
}

TEST_F(WalkTest, TheSameInputGivesTheSameFrames) {
  // The area's two ways around are equally long: the choice must not vary.
  auto trace = [this] {
    restart(defaultOptions());
    prepare();
    room();
    run("walker.verticalWalkMultiplier = 0.666 trace = {}");
    queue("{class = 'WalkToTask', actor = walker, target = {300, 0}}");
    queue("{class = 'WalkToTask', actor = walker, target = {-40, 10}}");
    for (int i = 0; i < 120; ++i) {
      frames(1);
      run("trace[#trace + 1] = string.format('%.17g,%.17g', walker.x, walker.y)");
    }
    return str("table.concat(trace, ' ')");
  };
  std::string first = trace();
  EXPECT_EQ(first, trace());
  EXPECT_TRUE(truth("walker.x == -40 and walker.y == 10"));
}

// --- work -----------------------------------------------------------------------------------------

class WorkTest : public WalkTest {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    run(R"lua(
      calls = {}
      local function note(text) calls[#calls + 1] = text end
      shelf = scene:addChild({name = "shelf", x = 600, y = 0})
      shelf.workPos = {x = 600, y = 60}
      walker.y = 60
      function shelf:onWorkStart(task)
        note("start " .. tostring(task.workObject == self))
        self.updates = 0
        task.duration = self.duration
        return self.answer
      end
      function shelf:onWorkUpdate(task, ms)
        self.updates = (self.updates or 0) + 1
        if self.doneAfter then return self.updates >= self.doneAfter end
      end
      function shelf:onWorkFinish(task) note("finish " .. walker.pendingWorkTaskWithCount) end
      function walker:onActorWorkStart(task, success) note("actor start " .. tostring(success)) end
      function walker:onActorWorkFinish(task) note("actor finish") end
    )lua");
  }
};

TEST_F(WorkTest, ARefusedStartLastsItsDurationWithoutAFinish) {
  run("shelf.answer = false shelf.duration = 160");
  queue("{class = 'WorkTask', actor = walker, target = shelf}");
  run("taskSystem:addTask(rec(1, 0, {actor = walker}))");
  // 600 units at 600 units per second: arrives on frame 64, then 160 ms of refusal.
  frames(63);
  EXPECT_EQ(str("table.concat(calls, ', ')"), "");
  frames(1);
  EXPECT_TRUE(truth("walker.x == 600 and walker.y == 60"));
  EXPECT_EQ(str("table.concat(calls, ', ')"), "start true, actor start false");
  frames(9);
  EXPECT_EQ(startOf(1), -1);
  frames(1);
  EXPECT_EQ(startOf(1), 74);
  EXPECT_EQ(str("table.concat(calls, ', ')"), "start true, actor start false, actor finish");
  EXPECT_EQ(num("shelf.updates"), 0);
}

TEST_F(WorkTest, WorkOfDurationMinusOneLastsUntilTheUpdateAnswersDone) {
  run("shelf.duration = -1 shelf.doneAfter = 50 walker.x = 600 walker.y = 60");
  queue("{class = 'WorkTask', actor = walker, target = 'shelf'}");
  run("taskSystem:addTask({class = 'WorkTask', actor = walker, target = shelf})");
  frames(49);
  EXPECT_EQ(str("table.concat(calls, ', ')"), "start true, actor start true");
  EXPECT_EQ(num("walker.pendingWorkTaskWithCount"), 1);
  frames(1);
  // The first finish still sees the second work waiting; the second starts in the same frame.
  EXPECT_EQ(str("table.concat(calls, ', ')"),
            "start true, actor start true, finish 1, actor finish, start true, actor start true");
  frames(49);
  EXPECT_EQ(str("calls[#calls]"), "actor finish");
  EXPECT_EQ(str("calls[#calls - 1]"), "finish 0");
  // A cancelled work is told so, not finished; one whose object went never starts.
  run("function shelf:onWorkCancel(task) calls[#calls + 1] = 'cancel' end calls = {}");
  queue("{class = 'WorkTask', actor = walker, target = shelf}");
  frames(2);
  run("taskSystem:cancelTask(walkTask)");
  EXPECT_EQ(str("table.concat(calls, ', ')"), "start true, actor start true, cancel, actor finish");
  run("calls = {} stove = scene:addChild({name = 'stove', x = 0, y = 60})");
  queue("{class = 'WorkTask', actor = walker, target = stove}");
  frames(2);
  run("stove:remove()");
  frames(100);
  EXPECT_TRUE(truth("#calls == 0 and walkTask.__deleted"));
}

// A click queues work at an object that may leave before the worker gets to it (a story
// character walking off): the work ends quietly, even under strict, and the queue goes on.
TEST_F(WorkTest, WorkWhoseObjectLeftWhileItWaitedEndsQuietly) {
  run("stove = scene:addChild({name = 'stove', x = 0, y = 60})");
  run("taskSystem:addTask(rec(1, 100, {actor = walker}))");
  queue("{class = 'WorkTask', actor = walker, target = stove}");
  run("taskSystem:addTask(rec(2, 0, {actor = walker}))");
  frames(2);
  run("stove:remove()");
  printed();
  frames(10);
  EXPECT_GT(startOf(2), 0);
  EXPECT_TRUE(truth("#calls == 0 and walkTask.__deleted"));
  EXPECT_TRUE(state().errors().empty());
  EXPECT_EQ(printed(), "");
}

TEST_F(WorkTest, ALockedWorkerWalksBackAndGivesWayToNewWork) {
  run("walker.doWalkToLock = true walker.positionLock = {x = 0, y = 0} shelf.duration = 0 walker.x = 600 "
      "walker.y = 60");
  queue("{class = 'WorkTask', actor = walker, target = shelf}");
  frames(1);
  EXPECT_EQ(str("table.concat(calls, ', ')"), "start true, actor start true, finish 0, actor finish");
  frames(5);
  EXPECT_LT(num("walker.x"), 600) << "walking back";
  double x = num("walker.x");
  run("taskSystem:addTask({class = 'WalkToTask', actor = walker, target = {x = 600, y = 200}})");
  frames(1);
  EXPECT_LE(num("walker.x"), x + 1e-9) << "the walk back ended where it was";
  frames(200);
  EXPECT_TRUE(truth("walker.x == 600 and walker.y == 200")) << "and the new walk went on from there";
  // Without other work it gets all the way home.
  run("walker.playedDefault = nil");
  queue("{class = 'WorkTask', actor = walker, target = shelf}");
  frames(200);
  EXPECT_TRUE(truth("walker.x == 0 and walker.y == 0 and walker.playedDefault"));
}

TEST_F(WorkTest, EntertainingLastsTheEntertainDuration) {
  run(R"lua(
    function walker:calcValue(key, default) return key == "entertainDuration" and 320 or default end
    function shelf:onEntertainFinish(task) calls[#calls + 1] = "entertained " .. tostring(task.workObject == self) end
    walker.x = 600 walker.y = 60
  )lua");
  queue("{class = 'EntertainTask', actor = walker, target = shelf}");
  frames(20);
  EXPECT_EQ(str("table.concat(calls, ', ')"), "actor start true");
  frames(1);
  EXPECT_EQ(str("table.concat(calls, ', ')"), "actor start true, entertained true, actor finish");
}

}  // namespace
