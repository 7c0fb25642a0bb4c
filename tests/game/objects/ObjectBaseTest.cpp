/*
 * Drives a station object through Lua snippets, then reads Lua values and recorded sounds back to
 * check who takes a click, how long work lasts, what feedback plays and how linked objects pass
 * clicks on. The snippets share globals such as station, helper and queued, so a step sees what
 * earlier steps of the same test left behind. Tests that loop over cases call SetUp again for each
 * one to set those globals anew. Tests of timed work advance the game with frames before they look
 * at the result.
 */
#include <string>

#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

// The heroine, a helper and a plain station of the first fixture shift; every queued task's
// class is noted per worker.
class ObjectBaseTest : public StationTest {
 protected:
  // The base must run and the room be entered first, because the snippet looks its objects up in
  // the level. Each wrapper notes the task before forwarding it, and the loop-local add keeps each
  // worker's own addTask. The note joins d.class to a string, so a description without a class
  // would raise a Lua error here.
  void SetUp() override {
    StationTest::SetUp();
    enter("room1_1");
    run(R"(
      station = level:getObject("station")
      helper = level:getObject("helper")
      queued = {}
      for _, who in ipairs({hero, helper}) do
        local add = who.addTask
        who.addTask = function(self, d)
          queued[#queued + 1] = self.name .. " " .. d.class
          return add(self, d)
        end
      end
    )");
  }
  // With nothing queued this gives an empty string, which is how the cases below spell "no task".
  std::string queuedTasks() { return str("table.concat(queued, ', ')"); }
  int clickSounds() {
    int n = 0;
    for (const auto& ref : recorded("sound")) n += ref == "sound_object_clicked:sound";
    return n;
  }
};

// The cases separate falling back from giving up. A helper that is not active, or a name that
// matches nobody, hands the work to wrenna, while a helper with blockWork leaves the click without
// task or sound. When the level hook takes the click over, the sound still plays but no task
// follows.
TEST_F(ObjectBaseTest, ClicksFindTheirWorker) {
  struct Case {
    const char* setup;
    const char* queued;
    int sounds;
    const char* answer;  // what onClick answers: the engine's own answer
  } cases[] = {
      {"", "wrenna WorkTask", 1, "false"},
      {"station.cpp_onClick = function() return true end", "", 0, "true"},
      {"station.workCharacter = 'helper'", "helper WorkTask", 1, "false"},
      {"station.workCharacter = 'helper'; helper.blockWork = true", "", 0, "false"},
      {"station.workCharacter = 'helper'; helper.isWorkActive = false", "wrenna WorkTask", 1, "false"},
      {"station.workCharacter = helper; function helper:isWorkActive() return false end", "wrenna WorkTask",
       1, "false"},
      {"station.workCharacter = 'nobody'", "wrenna WorkTask", 1, "false"},
      {"function level:beforeAddWorkTaskOnClick() return true end", "", 1, "false"},
      {"station.allowWork = function() return false end", "", 0, "false"},
  };
  for (const Case& k : cases) {
    // Without a new room, the hooks one case overrides would still be in place for the next, and
    // tasks and sounds would add up across cases.
    SetUp();
    run(k.setup);
    // The click happens inside this expectation, so it has to come before the two checks that read
    // its effects. Going through tostring keeps an answer of nil apart from false.
    EXPECT_EQ(str("tostring(station:onClick())"), k.answer) << k.setup;
    EXPECT_EQ(queuedTasks(), k.queued) << k.setup;
    EXPECT_EQ(clickSounds(), k.sounds) << k.setup;
  }
  // A name that resolves to nothing is dropped, so the engine chooses from then on.
  run("station.workCharacter = 'nobody'; station:onClick()");
  // The station is still the one from the last case, whose allowWork refuses, so the name is
  // dropped even on a click that queues no work.
  EXPECT_TRUE(truth("station.workCharacter == nil"));
}

TEST_F(ObjectBaseTest, TheEntertainerEntertainsWithoutAskingTheLevel) {
  run(R"(
    level.entertainer = helper
    station.workCharacter = helper
    asked = false
    function level:beforeAddWorkTaskOnClick() asked = true return true end
    hints = {seen = {}, successfulSequence = function(self, id) self.seen[#self.seen + 1] = id end}
    station:onClick()
  )");
  EXPECT_EQ(queuedTasks(), "helper EntertainTask");
  // The hook would answer true, which in the click cases above keeps the task from being queued.
  EXPECT_FALSE(truth("asked"));
  EXPECT_EQ(str("table.concat(hints.seen, ', ')"), "entertainer, entertainerhelper");
  EXPECT_EQ(clickSounds(), 1);
  // An EntertainTask does not count as work of the station, unlike the WorkTask in the timing
  // test.
  EXPECT_EQ(num("station.workTaskCount"), 0);
}

// A station that accepts its work with the standard start, so the keyword sets its length.
class WorkTimingTest : public ObjectBaseTest {
 protected:
  // The hooks go in after the base SetUp, since station and hero's room come from there. Returning
  // true from onWorkStart accepts the work; the log then shows the order in which object and
  // worker are told.
  void SetUp() override {
    ObjectBaseTest::SetUp();
    run(R"(
      log = {}
      function station:onWorkStart(task)
        Object.onWorkStart(self, task)
        self:defaultOnWorkStart(task)
        return true
      end
      function station:onWorkFinish(task) log[#log + 1] = "finish " .. task.duration end
      function hero:onActorWorkStart(task, ok) log[#log + 1] = "actor start " .. tostring(ok) end
      function hero:onActorWorkFinish(task) log[#log + 1] = "actor finish" end
    )");
  }
  std::string workLog() { return str("table.concat(log, ', ')"); }
};

TEST_F(WorkTimingTest, AWorkLastsItsDurationScaledByTheWorker) {
  struct Case {
    const char* multiplier;
    // Unscaled work lasts 400 ms: 20 frames are 320 ms and 30 are 480. Halved to 200 ms, it is
    // still running after 10 frames (160 ms) and over after 16 (256 ms).
    int before, after;  // frames of 16 ms: still working after the first, done after the second
    const char* finished;
  } cases[] = {{"nil", 20, 30, "actor start true, finish 400, actor finish"},
               {"0.5", 10, 16, "actor start true, finish 200, actor finish"}};
  for (const Case& k : cases) {
    SetUp();
    run(std::string("hero.actorWorkDurationMultiplier = ") + k.multiplier + "; station:onClick()");
    // Both counts are read before any frame has run, so they rise at the click and not when the
    // work starts.
    EXPECT_EQ(num("station.workTaskCount"), 1);
    EXPECT_EQ(num("hero.pendingWorkTaskWithCount"), 1);
    frames(k.before);
    EXPECT_EQ(workLog(), "actor start true") << k.multiplier;
    frames(k.after - k.before);
    EXPECT_EQ(workLog(), k.finished) << k.multiplier;
    EXPECT_EQ(num("station.workTaskCount"), 0);
    EXPECT_EQ(num("hero.pendingWorkTaskWithCount"), 0);
  }
}

// The refusal still occupies the worker: doWrongAnimation gives the task 800 ms by default. Three
// frames (48 ms) fall inside the shake, and 60 more bring the total to 1008 ms, past its end.
TEST_F(WorkTimingTest, ARefusedWorkNeverFinishes) {
  run(R"(
    function station:onWorkStart(task) self:doWrongAnimation(task) return false end
    station:onClick()
  )");
  frames(3);
  EXPECT_EQ(str("hero.animation"), "shakeno");
  frames(60);
  EXPECT_EQ(workLog(), "actor start false, actor finish");  // no finish on the object
  EXPECT_EQ(num("station.workTaskCount"), 0);
}

TEST_F(ObjectBaseTest, KeywordAnimationsAndSounds) {
  // The keyword is the front part of each key, so 'prep' reads prepAnimation, prepFrameTime and so
  // on. A frame time that is missing or -1 becomes the 300 passed as duration, while 40 is used as
  // given. With 'ding' set as the sound, the loop stays silent.
  struct Case {
    const char* settings;
    const char* check;
    const char* sound;
    const char* loop;
  } cases[] = {
      {"prepAnimation = 'stir', prepFrameTime = 40",
       "hero.animation == 'stir' and hero.currentFrameTime == 40", "", ""},
      {"prepAnimation = 'stir', prepFrameTime = -1", "hero.currentFrameTime == 300", "", ""},
      {"prepAnimation = 'stir'", "hero.currentFrameTime == 300", "", ""},
      {"prepDirection = 'left'", "hero.direction == 'left' and hero.animation == nil", "", ""},
      {"prepSound = '', prepLoop = 'sizzle'", "true", "", "sizzle:sound"},
      {"prepSound = 'ding', prepLoop = 'sizzle'", "true", "ding:sound", ""},
  };
  for (const Case& k : cases) {
    SetUp();
    run(std::string("for key, v in pairs({") + k.settings + "}) do station[key] = v end " +
        "station:playAnimationWithKeyword('prep', hero, 300)");
    EXPECT_TRUE(truth(k.check)) << k.settings;
    auto sounds = recorded("sound"), loops = recorded("loopSound");
    // Calling back() on an empty vector is undefined, so a case without sound compares an empty
    // string instead.
    EXPECT_EQ(sounds.empty() ? "" : sounds.back(), k.sound) << k.settings;
    EXPECT_EQ(loops.empty() ? "" : loops.back(), k.loop) << k.settings;
  }
}

TEST_F(ObjectBaseTest, AZeroDurationPlaysNothing) {
  run(R"(
    station.workDuration = 0
    station.workAnimation = 'work'
    station.workSound = 'ding'
    task = {actor = hero}
    station:defaultOnWorkStart(task)
  )");
  // The duration is still written to the task; only the animation and the sound are left out.
  EXPECT_EQ(num("task.duration"), 0);
  EXPECT_TRUE(truth("hero.animation == nil"));
  EXPECT_TRUE(recorded("sound").empty());
}

TEST_F(ObjectBaseTest, WrongActionFeedback) {
  run("task = {actor = hero, duration = 5}; hero.direction = 'up'; answer = station:doWrongAnimation(task)");
  // The feedback replaces the task's own 5 with its default of 800.
  EXPECT_EQ(num("task.duration"), 800);
  EXPECT_EQ(str("hero.animation"), "shakeno");
  EXPECT_EQ(str("hero.direction"), "up");  // no wrongDirection: the worker keeps facing its way
  EXPECT_TRUE(truth("answer == nil and not station.isDoingWrongAnimation"));

  // The same station goes on from the step before, now blocking: the answer turns true and the
  // flag is set. The second argument takes the place of the default shakeno.
  run(R"(station.wrongIsBlocking = true; station.wrongSoundId = 'buzz'; station.wrongDirection = 'down'
         answer = station:doWrongAnimation(task, 'trayfull'))");
  EXPECT_TRUE(truth("answer == true and station.isDoingWrongAnimation and hero.direction == 'down'"));
  EXPECT_EQ(str("hero.animation"), "trayfull");
  EXPECT_EQ(recorded("sound").back(), "buzz:sound");

  run("station.wrongDuration = 0; task = {actor = hero, duration = 5}; answer = "
      "station:doWrongAnimation(task)");
  // wrongIsBlocking is still true here, yet a zero wrongDuration ends the call early: no answer,
  // and the task keeps its 5.
  EXPECT_TRUE(truth("answer == nil and task.duration == 5"));
}

TEST_F(ObjectBaseTest, AdditionalClicksJoinTheOwnersClicks) {
  EXPECT_TRUE(
      truth("station.additionalClick2 == level:getObject('side')"));  // the second key without the first
  EXPECT_TRUE(truth("level:getObject('side').clickable == true"));
  run("side = level:getObject('side'); answer = side:onClick()");
  EXPECT_TRUE(truth("answer == true"));
  // The click on side is worked as the station's own, so the task and its count belong to the
  // station and side stays at zero.
  EXPECT_EQ(queuedTasks(), "wrenna WorkTask");
  EXPECT_EQ(num("station.workTaskCount"), 1);
  EXPECT_EQ(num("side.workTaskCount"), 0);

  // All five keys are tried; a hidden owner makes its links unclickable.
  run(R"(
    for i = 1, 5 do level.gameLayer:newChild{class = "Object", name = "link" .. i} end
    owner = level.gameLayer:newChild{class = "Object", name = "owner", clickable = true, visible = false,
      additionalClick1 = "link1", additionalClick3 = "link3", additionalClick5 = "link5"}
    owner:onLevelInitialized()
  )");
  // Reading .name proves the keys now hold objects, since a key that was still a string would give
  // nil. Keys 2 and 4 are unset, so a gap does not end the search.
  EXPECT_TRUE(truth("owner.additionalClick1.name == 'link1' and owner.additionalClick5.name == 'link5'"));
  EXPECT_TRUE(truth("owner.additionalClick3.clickable == false"));
}

TEST_F(ObjectBaseTest, TasksAreQueuedForTheObject) {
  run(R"(
    d = {class = "Task", duration = 100}
    made = station:addTasks(d)
    empty = station:addTasks({})
    two = station:addTask({{class = "Task", duration = 100}, {class = "Task", duration = 100}})
  )");
  // A single description is treated as a list of one, and the actor is filled in on the very table
  // passed in.
  EXPECT_TRUE(truth("#made == 1 and rawequal(d.actor, station)"));
  EXPECT_TRUE(truth("#empty == 0"));
  EXPECT_TRUE(truth("two ~= nil and two.actor == station"));
}

TEST_F(ObjectBaseTest, TheWorkerKeepsItsPoseWhileWorkIsQueued) {
  run(R"(
    hero.direction = 'up'
    station:onClick() station:onClick()
    station:characterOnWorkFinish({actor = hero}, true)
  )");
  // Two clicks are still queued at the first call, so the pose stays; the second call comes after
  // 60 frames and turns the worker down.
  EXPECT_EQ(str("hero.direction"), "up");
  frames(60);
  run("station:characterOnWorkFinish({actor = hero}, true)");
  EXPECT_EQ(str("hero.direction"), "down");
}

TEST_F(ObjectBaseTest, AMissingLinkIsReportedOnceAndPlayGoesOn) {
  // The runtime is replaced by one that prints a bad link instead of raising an error, so the room
  // has to be entered again.
  fresh(false);
  enter("room1_1");
  run(R"(
    owner = level.gameLayer:newChild{class = "Object", name = "owner", additionalClick4 = "ghost"}
    owner:onLevelInitialized()
  )");
  EXPECT_NE(printed().find("Object 'owner', key 'additionalClick4': no object is named 'ghost'"),
            std::string::npos)
      << printed();
  // The unresolved name stays in the key, unlike workCharacter, which is cleared; a later click
  // must cope with a string there.
  EXPECT_EQ(str("owner.additionalClick4"), "ghost");
  EXPECT_TRUE(truth("owner:onClick() == false"));
}

}  // namespace
}  // namespace mivella::test
