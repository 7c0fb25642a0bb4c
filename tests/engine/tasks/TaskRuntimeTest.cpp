// The task runtime as scripts use it: sequence roots, groups and their timing in frames,
// per-actor queues, timers, skipping, clicks and leaving a level.
#include <gtest/gtest.h>

#include "support/TaskTest.h"

namespace {

using mivella::test::TaskTest;

// Adds nothing to TaskTest but a suite name. As used below, rec(n, ms, fields) describes a task
// that logs itself under the number n, and startOf and finishOf give the frame of that event,
// counted from 1, or -1 if it has not happened.
class TaskRuntimeTest : public TaskTest {};

// A 16 ms step: a task of 100 ms started on frame f has its timer run out on frame f + 7.
TEST_F(TaskRuntimeTest, ChainsAndGroupsStartInTheFrameTheirTurnComes) {
  run(R"lua(
    root = taskSystem:newAnimation({id = "t"}, {})
    local a = root:add(rec(1, 100))
    local g = a:atEndGroup()
    local b = g:add(rec(2, 100))
    b:atEnd(rec(3, 100))
    b:also(rec(4, 50))
    g:atEnd(rec(5))
    local empty = root:alsoGroup()          -- an empty group ends at once ...
    empty:atEnd(rec(6))                     -- ... and lets the next start in the same frame
  )lua");
  EXPECT_EQ(startOf(1), -1) << "a sequence starts at the next update";
  frames(40);
  EXPECT_EQ(startOf(1), 1);
  EXPECT_EQ(startOf(6), 1) << taskLog();
  // Task 1 starts on frame 1 and needs seven steps (7 * 16 = 112 ms) to pass 100 ms, so it ends on
  // frame 8, and the group's first task and its companion both start in that same frame.
  EXPECT_EQ(startOf(2), 8);
  EXPECT_EQ(startOf(4), 8);
  EXPECT_EQ(startOf(3), 15);
  // 50 ms take four steps (64 ms), so 8 + 4 = 12.
  EXPECT_EQ(finishOf(4), 12);
  // Task 2 runs from 8 to 15 and task 3 from 15 to 22; task 4 was done on 12, but the group waits
  // for the longer branch.
  EXPECT_EQ(startOf(5), 22) << "a group ends when its longest branch has";
  EXPECT_EQ(finishOf(5), 22) << "no duration: complete in its start frame";
  // A sequence without tasks is not ended by its creation; that takes an update.
  EXPECT_FALSE(truth("taskSystem:newAnimation({}, {}).__deleted"));
  EXPECT_TRUE(truth("root.__deleted"));
}

TEST_F(TaskRuntimeTest, RootHooksAndTasksHungOnItsEnd) {
  // The second sequence has a name but no id, which is why the hooks fall back to r.name.
  run(R"lua(
    hooks = {}
    function taskSystem:onAnimationStarted(r) hooks[#hooks + 1] = "started " .. (r.id or r.name) end
    function taskSystem:onAnimationFinished(r) hooks[#hooks + 1] = "finished " .. (r.id or r.name) .. " " .. frame end
    root = taskSystem:newAnimation({id = "a", resetEmotionsOnFinish = "none"}, {hero = 1})
    root:add(rec(1, 30))
    root:atEnd(rec(2, 30)):atEnd(rec(3))
    empty = KQ.anim.animation(scene, "fallback")
    empty:atEnd(rec(4))
  )lua");
  EXPECT_EQ(num("root:getActors().hero"), 1);
  EXPECT_EQ(str("root.resetEmotionsOnFinish"), "none");
  frames(10);
  // 30 ms take two steps, so task 1 ends on frame 3. The finished hook reports the root there and
  // does not wait for tasks 2 and 3, which hang on its end and run on until frame 5.
  EXPECT_EQ(str("table.concat(hooks, ', ')"),
            "started a, started fallback, finished fallback 1, finished a 3");
  EXPECT_EQ(startOf(4), 1) << "an empty root ends at once and runs what hangs on its end";
  EXPECT_EQ(startOf(2), 3);
  EXPECT_EQ(startOf(3), 5);
  // A finished root is deleted, but the scene it was made with is left alone.
  EXPECT_TRUE(truth("root.__deleted and not empty.scene.__deleted"));
}

TEST_F(TaskRuntimeTest, SequencesMadeDuringAFrameStartInTheNext) {
  // The task creates a third sequence from its start, while frame 1 is still working through the
  // first two.
  run(R"lua(
    Spawner = deriveScriptClass("Spawner", "ScriptTask")
    function Spawner:start()
      local r = taskSystem:newAnimation({id = "late"}, {})
      r:add(rec(2))
      return false
    end
    taskSystem:newAnimation({id = "first"}, {}):add({class = "Spawner"})
    taskSystem:newAnimation({id = "second"}, {}):add(rec(1))
  )lua");
  frames(2);
  EXPECT_EQ(startOf(1), 1);
  // The late sequence misses the frame it was made in, although the one queued after its maker
  // still starts on frame 1.
  EXPECT_EQ(startOf(2), 2);
}

TEST_F(TaskRuntimeTest, TheProtocolAndTheTimer) {
  // All six tasks share one actor and so run in turn: a on frames 1 to 4, b on 4 to 6, c on 6
  // alone, d on 6 to 9, e on 9 alone, and f from 9 on. The frame counts below follow from this.
  run(R"lua(
    actor = scene:addChild({name = "actor"})
    Sized = deriveScriptClass("Sized", "ScriptTask")
    function Sized:start() self.duration = 48 end             -- sets the length it then runs
    TimerSized = deriveScriptClass("TimerSized", "ScriptTask")
    function TimerSized:start() self.timer.duration = 32 end
    Never = deriveScriptClass("Never", "ScriptTask")
    function Never:start() return false end
    function Never:update() updatedNever = true return true end
    function Never:finish() finishedNever = true end
    seen = {}
    Watch = deriveScriptClass("Watch", "ScriptTask")
    function Watch:update(ms)
      local done = classes.ScriptTask.update(self, ms)
      seen[#seen + 1] = string.format("%g/%g", self.timer.time, self.timer.clampedFraction)
      return done
    end
    durationAtInit = "unset"
    Init = deriveScriptClass("Init", "ScriptTask")
    function Init:init(d) Init.superInit(self, d) durationAtInit = self.duration end
    a = taskSystem:addTask({class = "Sized", actor = actor})
    b = taskSystem:addTask({class = "TimerSized", actor = actor})
    c = taskSystem:addTask({class = "Never", actor = actor})
    d = taskSystem:addTask({class = "Watch", actor = actor, duration = 40})
    e = taskSystem:addTask({class = "Init", actor = actor})
    f = taskSystem:addTask({class = "Task", actor = actor, duration = -1})
  )lua");
  EXPECT_TRUE(truth("durationAtInit == nil")) << "no duration while init runs";
  frames(3);
  EXPECT_FALSE(truth("a.__deleted"));
  frames(1);
  EXPECT_TRUE(truth("a.__deleted and not b.__deleted")) << "48 ms: three frames after its start";
  frames(2);
  // A start that returns false ends the task at once: neither update nor finish is called, and the
  // next in line starts in the same frame.
  EXPECT_TRUE(truth("b.__deleted and c.__deleted and updatedNever == nil and finishedNever == nil"));
  frames(4);
  // The first update comes in the start frame with no time passed. The last one has 48 of 40 ms, a
  // fraction of 1.2 that is clamped to 1.
  EXPECT_EQ(str("table.concat(seen, ' ')"), "0/0 16/0.4 32/0.8 48/1");
  EXPECT_TRUE(truth("e.__deleted")) << "an absent duration counts as 0 from start on";
  EXPECT_TRUE(truth("f.timer.infinite and not f.timer.expired and f.timer.fraction == 0"));
  frames(100);
  EXPECT_FALSE(truth("f.__deleted")) << "a negative duration never runs out";
  EXPECT_TRUE(truth("d.timer == nil")) << "a gone task has no timer";
  // The timer can be read as f.timer yet is not stored in the object's own table, which is what
  // rawget looks at.
  EXPECT_TRUE(truth("rawget(f, 'timer') == nil")) << "the timer is no field a copy of the task would carry";
}

// The runtime calls a kind's own update as C++ only while the task still answers it: one
// given to a class or an object, or put in its place on the class that holds it, runs from
// the next frame on.
TEST_F(TaskRuntimeTest, AnUpdateGivenDuringPlayIsCalledFromTheNextFrame) {
  // Three endless tasks on three actors, so that all of them run side by side and none ends unless
  // its update is changed.
  run(R"lua(
    Held = deriveScriptClass("Held", "ScriptTask")
    Own = deriveScriptClass("Own", "ScriptTask")
    local function task(class, name)
      return taskSystem:addTask({class = class, actor = scene:addChild({name = name}), duration = -1})
    end
    onClass, onObject, inPlace = task("Held", "a"), task("Own", "b"), task("Task", "c")
  )lua");
  frames(2);
  EXPECT_FALSE(truth("onClass.__deleted or onObject.__deleted or inPlace.__deleted"));
  // Three ways to change an update in play: on a derived class that had none of its own, on a
  // single object, and in place on the class that holds the built-in one, with the old function
  // kept and called.
  run(R"lua(
    function Held:update() return true end
    onObject.update = function() return true end
    local timerUpdate = classes.Task.update
    classes.Task.update = function(self, ms) wrapped = (wrapped or 0) + 1 return timerUpdate(self, ms) end
  )lua");
  frames(1);
  EXPECT_TRUE(truth("onClass.__deleted and onObject.__deleted"));
  // One frame, one call: the other two tasks now answer with their own update and do not reach the
  // wrapper.
  EXPECT_EQ(num("wrapped"), 1) << "a method replaced in place on its class";
  EXPECT_FALSE(truth("inPlace.__deleted")) << "the built-in it wraps still keeps the timer";
}

TEST_F(TaskRuntimeTest, QueuesRunOneAfterAnotherPerActor) {
  run(R"lua(
    wrenna = scene:addChild({name = "wrenna"})
    tobiah = scene:addChild({name = "tobiah"})
    taskSystem:addTask(rec(1, 40, {actor = wrenna}))
    taskSystem:addTask(rec(2, 0, {actor = wrenna}))
    taskSystem:addTask(rec(3, 40, {actor = "tobiah"}))      -- a name is resolved to its sprite
    taskSystem:addTask(rec(4, 0, {actor = wrenna}))
  )lua");
  frames(1);
  EXPECT_EQ(startOf(1), 1);
  EXPECT_EQ(startOf(3), 1);
  // Only waiting tasks count: tobiah's single task is already running, while wrenna still has two
  // in line.
  EXPECT_TRUE(truth("taskSystem:hasTaskFor(wrenna) and not taskSystem:hasTaskFor(tobiah)"));
  run("front = taskSystem:addTaskAtFront(rec(5, 0, {actor = wrenna}))");
  // 40 ms take three steps, so tasks 1 and 3 both end on frame 4, and wrenna's remaining tasks
  // have no duration and run through in that one frame.
  frames(3);
  EXPECT_EQ(startOf(2), 4);
  EXPECT_EQ(taskLog(),
            "start 1, start 3, finish 1, start 5, finish 5, start 2, finish 2, start 4, finish 4, finish 3")
      << "a task put at the front waits behind the running one";
  EXPECT_FALSE(truth("taskSystem:hasTaskFor(wrenna)"));
}

TEST_F(TaskRuntimeTest, CancellingLetsNewTasksTakeOverAtOnce) {
  run(R"lua(
    actor = scene:addChild({name = "actor"})
    cancelled = {}
    function taskSystem:onTaskCancel(t) cancelled[#cancelled + 1] = t.n end
    taskSystem:addTask(rec(1, -1, {actor = actor}))
    taskSystem:addTask(rec(2, 0, {actor = actor}))
    waiting = taskSystem:addTask(rec(3, 0, {actor = actor}))
  )lua");
  frames(1);
  // Task 1 never ends by itself, so task 4 can start on the next frame only if the cancelling has
  // cleared the actor's queue.
  run("taskSystem:cancelTask(waiting) taskSystem:cancelAllTasksFor(actor) taskSystem:addTask(rec(4, 0, "
      "{actor = actor}))");
  EXPECT_TRUE(truth("waiting.__deleted"));
  frames(1);
  EXPECT_EQ(taskLog(), "start 1, cancel 1, start 4, finish 4") << "waiting tasks are dropped unstarted";
  // The hook hears of task 1 alone; tasks 2 and 3 had not started, so there was nothing to cancel
  // in them.
  EXPECT_EQ(str("table.concat(cancelled, ' ')"), "1");
  // The tasks of an actor that is removed go with it.
  run("taskSystem:addTask(rec(5, -1, {actor = actor})) taskSystem:addTask(rec(6, 0, {actor = actor}))");
  frames(1);
  run("actor:remove()");
  frames(1);
  // Removing the actor cancels its running task and drops the waiting one without starting it.
  EXPECT_EQ(startOf(6), -1);
  EXPECT_EQ(str("table.concat(cancelled, ' ')"), "1 5");
}

TEST_F(TaskRuntimeTest, ACancelledSequenceTaskLetsItsBranchGoOn) {
  run(R"lua(
    root = taskSystem:newAnimation({id = "a"}, {})
    stuck = root:add(rec(1, -1))
    stuck:atEnd(rec(2, 0))
  )lua");
  frames(1);
  run("late = root:atEnd(rec(3, 0))");  // hung on the root while its tree runs
  frames(1);
  // The rest of the sequence runs inside this call: the log below is read without another frame,
  // and task 3 carries the number of frame 2, which has already run.
  run("taskSystem:cancelTask(stuck)");
  EXPECT_EQ(taskLog(), "start 1, cancel 1, start 2, finish 2, start 3, finish 3");
  EXPECT_EQ(startOf(3), 2);
  EXPECT_TRUE(truth("root.__deleted"));
}

TEST_F(TaskRuntimeTest, ATaskWithAWorkTargetStartsWhenItsActorStandsThere) {
  // The method is added to the recording class for this test. It returns nil for a task without a
  // spot, which then needs no walk.
  run(R"lua(
    helper = scene:addChild({name = "helper", x = 0, y = 0})
    helper.animationWalkSpeed = 1000
    function Rec:getWorkTarget() return self.spot end
    taskSystem:addTask(rec(1, 0, {actor = helper, spot = {x = 48, y = 0}}))
    taskSystem:addTask(rec(2, 0, {actor = helper}))
  )lua");
  frames(3);
  EXPECT_EQ(startOf(1), -1);
  // 1000 units a second are 16 units a step. Frame 1 only begins the walk, so the actor stands at
  // 16 after frame 2, at 32 after frame 3 and reaches 48 on frame 4.
  EXPECT_EQ(num("helper.x"), 32);
  frames(1);
  EXPECT_EQ(startOf(1), 4) << "16 units a frame from its turn on";
  EXPECT_EQ(startOf(2), 4) << "no work target: it starts where the actor stands";
}

TEST_F(TaskRuntimeTest, WorkTasksAbortedPerTarget) {
  run(R"lua(
    worker = scene:addChild({name = "worker"})
    shelf = scene:addChild({name = "shelf", x = 0, y = 0})
    stove = scene:addChild({name = "stove", x = 0, y = 0})
    w1 = taskSystem:addTask({class = "WorkTask", actor = worker, target = shelf})
    w2 = taskSystem:addTask({class = "WorkTask", actor = worker, target = stove})
    w3 = taskSystem:addTask({class = "WorkTask", actor = worker, target = shelf})
    taskSystem:abortWorkTasksFor(worker, shelf)
  )lua");
  // All three have the same actor, so it is the target that spares w2. No frame has run, so tasks
  // still waiting are aborted as well.
  EXPECT_TRUE(truth("w1.__deleted and w3.__deleted and not w2.__deleted"));
}

TEST_F(TaskRuntimeTest, WalksGoStraightAtTheActorsSpeed) {
  run(R"lua(
    chair = scene:addChild({name = "chair", x = 300, y = 400})
    walker = scene:addChild({name = "walker", x = 0, y = 0})
    walker.animationWalkSpeed = 500
    function walker:playDefaultAnimation() self.playedDefault = true end
    taskSystem:addTask({class = "WalkToTask", actor = walker, target = "chair", playDefaultOnFinish = true,
                        directionOnFinish = "down"})
    taskSystem:addTask({class = "WalkToTask", actor = walker, target = {600, 400}, newAnimationWalkSpeed = 1000})
    taskSystem:addTask({class = "DirectionTask", actor = walker, direction = "left"})
    shelf = scene:addChild({name = "shelf", x = 0, y = 0})
    shelf.workPos = {x = 620, y = 400}
    taskSystem:addTask({class = "WorkTask", actor = walker, target = shelf})
    taskSystem:addTask({class = "ExitTask", actor = walker, exit = {x = 620, y = 420}})
  )lua");
  frames(63);  // 500 units at 500 units/s: 1000 ms
  // The walk begins on frame 1 at time 0, so 63 frames make 62 steps, or 992 of the 1000 ms.
  EXPECT_NEAR(num("walker.x"), 300 * 992.0 / 1000, 1e-9);
  frames(1);
  // The next step brings the time to 1008 ms, yet the actor stands exactly on the target: arriving
  // sets the position instead of overshooting to 302.4.
  EXPECT_TRUE(
      truth("walker.x == 300 and walker.y == 400 and walker.playedDefault and walker.direction == 'down'"));
  // 300 units at the new speed take 300 ms, or 19 steps (304 ms). The turn to the left follows in
  // the frame of arrival.
  frames(19);
  EXPECT_EQ(num("walker.x"), 600);
  EXPECT_EQ(num("walker.animationWalkSpeed"), 1000) << "the new speed stays the actor's";
  EXPECT_EQ(str("walker.direction"), "left");
  // Both remaining legs are 20 units, or 20 ms, so two steps cover each and five frames are
  // enough.
  frames(5);
  EXPECT_TRUE(truth("walker.x == 620 and walker.y == 420")) << "to the work position, then out";
}

TEST_F(TaskRuntimeTest, SkipRunsTheRestUntilATaskThatWillNotBeSkipped) {
  // Both functions note whether taskSystem.skipping is set, which shows what runs as part of the
  // skip. Task 3 refuses to be skipped and has no end of its own, so it is where the skip must
  // stop.
  run(R"lua(
    actor = scene:addChild({name = "actor", x = 0, y = 0})
    skipped = {}
    function Rec:skip() skipped[#skipped + 1] = self.n .. (taskSystem.skipping and "+" or "-") end
    function Rec:start()
      starts[self.n] = frame
      log[#log + 1] = "start " .. self.n .. (taskSystem.skipping and " skipping" or "")
    end
    root = taskSystem:newAnimation({id = "story"}, {})
    local walk = root:add({class = "WalkToTask", actor = actor, target = {x = 900, y = 0}})
    walk:also(rec(1, 5000))
    walk:atEnd(rec(2, 0)):atEnd(rec(3, -1, {skippable = false})):atEnd(rec(4, 0))
  )lua");
  frames(2);
  EXPECT_TRUE(mivella::engine::TaskRuntime::of(state()).skip(state().global("root")));
  EXPECT_EQ(num("actor.x"), 900) << "a skipped walk arrives";
  // The walk's branch is followed as far as task 3 before task 1, which runs beside the walk, is
  // finished.
  EXPECT_EQ(taskLog(), "start 1, start 2 skipping, finish 2, start 3 skipping, finish 1");
  // Only task 1 was cut short. Task 2 has no duration and ends by itself during the skip, so its
  // skip method is not called.
  EXPECT_EQ(str("table.concat(skipped, ' ')"), "1+");
  EXPECT_FALSE(truth("taskSystem.skipping"));
  EXPECT_EQ(startOf(4), -1) << "the skip stops at a task that needs the player";
  EXPECT_FALSE(mivella::engine::TaskRuntime::of(state()).skip(state().global("root")))
      << "nothing more to skip there";
  run("taskSystem:newAnimation({id = 'locked', animSkippable = false}, {}):add(rec(9, -1))");
  frames(1);
  // False because nothing could be skipped: the story still stands at task 3, and the new sequence
  // is closed to skipping as a whole.
  EXPECT_FALSE(mivella::engine::TaskRuntime::of(state()).skipAll());
  EXPECT_EQ(finishOf(9), -1);
}

TEST_F(TaskRuntimeTest, ClicksGoToRunningTasksFirst) {
  run(R"lua(
    clicks = {}
    function Rec:click() clicks[#clicks + 1] = self.n return self.takes end
    local root = taskSystem:newAnimation({id = "a"}, {})
    root:add(rec(1, -1)):also(rec(2, -1, {takes = true}))
    root:atEnd(rec(3, -1, {takes = true}))
    taskSystem:addTask(rec(4, -1, {actor = scene:addChild({}), takes = true}))
  )lua");
  EXPECT_FALSE(mivella::engine::TaskRuntime::of(state()).offerClick())
      << "nothing runs before the first frame";
  frames(1);
  EXPECT_TRUE(mivella::engine::TaskRuntime::of(state()).offerClick());
  // Task 1 is asked first and declines by returning nil, then task 2 takes the click. Task 4 is
  // running but is no longer asked, and task 3 has not started.
  EXPECT_EQ(str("table.concat(clicks, ' ')"), "1 2");
}

TEST_F(TaskRuntimeTest, LeavingALevelAbortsEverything) {
  run(R"lua(
    finished = 0
    function taskSystem:onAnimationFinished() finished = finished + 1 end
    r = taskSystem:newAnimation({id = "a"}, {})
    r:add(rec(1, -1)):atEnd(rec(2))
    q = taskSystem:addTask(rec(3, -1, {actor = scene:addChild({})}))
    waiting = taskSystem:addTask(rec(4, 0, {actor = q.actor}))
  )lua");
  frames(1);
  mivella::engine::TaskRuntime::of(state()).abortAll();
  // Queued tasks start before sequences within a frame, and the running tasks are cancelled in the
  // opposite order. Unlike a single cancelTask, this does not let the branch go on to task 2, and
  // the waiting task 4 goes without a cancel.
  EXPECT_EQ(taskLog(), "start 3, start 1, cancel 1, cancel 3");
  // A root that is aborted is deleted without onAnimationFinished being called.
  EXPECT_TRUE(truth("r.__deleted and q.__deleted and waiting.__deleted and finished == 0"));
  frames(2);
  EXPECT_EQ(startOf(2), -1);
  EXPECT_EQ(mivella::engine::TaskRuntime::of(state()).liveElements(), 0u);
}

// "nextLevel" leaves the level from inside a task's start, in the middle of a frame.
TEST_F(TaskRuntimeTest, LeavingFromInsideATask) {
  // The function captures nothing, so it can be passed as a plain function pointer, and it finds
  // the runtime through the state of the call.
  state().setGlobal("leave", state().function(+[](mivella::script::Call& c) {
    mivella::engine::TaskRuntime::of(c.state()).abortAll();
    return 0;
  }));
  run(R"lua(
    Leave = deriveScriptClass("Leave", "ScriptTask")
    function Leave:start() leave() return false end
    local a, b = scene:addChild({}), scene:addChild({})
    taskSystem:addTask(rec(1, 0, {actor = a}))
    taskSystem:addTask({class = "Leave", actor = a})
    taskSystem:addTask(rec(2, 0, {actor = a}))
    taskSystem:addTask(rec(3, 0, {actor = b}))
    local r = taskSystem:newAnimation({id = "s"}, {})
    r:add({class = "Leave"}):also(rec(4)):atEnd(rec(5))
  )lua");
  frames(1);
  // Task 1 has no duration, so the leaving task gets its turn in the same frame. Whatever was
  // still to start in that frame, on either actor or in the sequence, must then stay unstarted.
  EXPECT_EQ(taskLog(), "start 1, finish 1");
  frames(1);
  EXPECT_EQ(mivella::engine::TaskRuntime::of(state()).liveElements(), 0u);
}

TEST_F(TaskRuntimeTest, TheAnimationTrigger) {
  // createAnimation is replaced by a function that only notes the id, so the test sees what the
  // trigger passes on without needing a real sequence.
  run(R"lua(
    asked = {}
    function taskSystem:createAnimation(id) asked[#asked + 1] = id end
  )lua");
  // The trigger counts as handled even though the replaced function returns nothing; an unrelated
  // trigger is declined and asks for no sequence.
  EXPECT_TRUE(truth("taskSystem:handleTrigger('animation', {name = 'deliverOrderDelivered'})"));
  EXPECT_FALSE(truth("taskSystem:handleTrigger('startEvent', {})"));
  EXPECT_EQ(str("table.concat(asked, ' ')"), "deliverOrderDelivered");
}

}  // namespace
