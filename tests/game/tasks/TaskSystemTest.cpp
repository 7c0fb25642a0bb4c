// The task system's script half: queuing descriptors, sequence trees built from descriptions,
// actor strings, the tray check, actor settings, bad sequence entries and sequence files.
#include <gtest/gtest.h>

#include "engine/tasks/SequenceFiles.h"
#include "support/TaskTest.h"

namespace {

using mivella::test::TaskTest;

class TaskSystemTest : public TaskTest {
 protected:
  void SetUp() override {
    TaskTest::SetUp();
    load("script/TaskSystem");
  }
  // One description "t" with the given tree over Rec entries of the given durations.
  void describe(const std::string& tree, const std::string& list) {
    run("animationsList = {{class = 'TasksAnimation', id = 't', idx = 1, actors = {}, tree = " + tree +
        ", list = " + list + "}}");
  }
};

TEST_F(TaskSystemTest, TreeShapesStartEachTaskInItsFrame) {
  struct Case {
    const char* tree;
    const char* list;
    std::vector<std::pair<int, int>> starts;  // entry, frame (-1: never)
  };
  // 16 ms frames: 100 ms lasts 7 of them, 50 ms 4.
  const Case cases[] = {
      {"{1, {{2, 3}, 4}, 5}",
       "{rec(1, 100), rec(2, 100), rec(3, 100), rec(4, 50), rec(5)}",
       {{1, 1}, {2, 8}, {4, 8}, {3, 15}, {5, 22}}},
      {"{{6, 7}}", "{[6] = rec(6, 100), [7] = rec(7, 50)}", {{6, 1}, {7, 1}}},
      // A disabled first entry: the next one is the first of its list.
      {"{{8, 9}, 10}",
       "{[8] = rec(8, 100, {taskEnabled = false}), [9] = rec(9, 50), [10] = rec(10)}",
       {{8, -1}, {9, 1}, {10, 5}}},
      // A number without an entry: the next item attaches to the last one made.
      {"{1, 99, 2}", "{rec(1, 100), rec(2)}", {{1, 1}, {2, 8}}},
      {"{1, {}, 2}", "{rec(1, 100), rec(2)}", {{1, 1}, {2, 8}}},
      {"{{}, 2}", "{rec(1), rec(2)}", {{1, -1}, {2, 1}}},
  };
  for (const Case& c : cases) {
    run("starts = {}");
    describe(c.tree, c.list);
    EXPECT_TRUE(truth("taskSystem:createAnimation('t') ~= nil")) << c.tree;
    double before = static_cast<double>(engine().frame());
    frames(30);
    for (auto [entry, frame] : c.starts)
      EXPECT_EQ(startOf(entry), frame < 0 ? -1 : before + frame) << c.tree << " entry " << entry;
  }
}

TEST_F(TaskSystemTest, CreateAnimationFindsByIdAndNamesTheSequence) {
  describe("{1}", "{rec(1)}");
  for (const char* id : {"''", "'nope'", "42", "nil"})
    EXPECT_TRUE(truth(std::string("taskSystem:createAnimation(") + id + ") == nil")) << id;
  EXPECT_EQ(printed(), "") << "no sequence, no message";
  run("animationsList[1].name = '' root = taskSystem:createAnimation('t')");
  EXPECT_EQ(str("root.name"), "t");
  EXPECT_EQ(str("animationsList[1].name"), "t");
  run("animationsList = nil");
  EXPECT_TRUE(truth("taskSystem:getAnimationDesc('t') == nil"));
}

TEST_F(TaskSystemTest, SequentialAnimationAndDebugText) {
  run("debug = true player = {episode = 2, shift = 5} "
      "taskSystem:createSequentialAnimation({rec(1, 100), rec(2), rec(3)}, 'seq', nil, true, false) "
      "function Rec:start() starts[self.n] = frame info = self.debugInformation end");
  frames(8);
  EXPECT_EQ(startOf(1), 1);
  EXPECT_EQ(startOf(3), 8);
  EXPECT_EQ(str("info"), "episode: 2 shift: 5 animation: 'seq' task: 3");
}

TEST_F(TaskSystemTest, ParametersReplaceTextsButNeverNumbers) {
  run(R"lua(
    target = scene:addChild({name = "target"})
    animationsList = {{id = "t", actors = {"target"},
                       list = {rec(1, 1, {actor = "who", note = "note"}), rec(2, 0, {actor = "target"})},
                       tree = {1, 2}}}
    root = taskSystem:createAnimation("t", {who = target, note = "replaced"})
  )lua");
  EXPECT_TRUE(truth("root:getActors()[1] == target and root:getActors().who == target"));
  frames(2);
  EXPECT_EQ(startOf(1), 1);
  EXPECT_EQ(startOf(2), 2) << "a duration of 1 stays 1 ms with actor 1 in the value table";
  run("function Rec:start() seen = self.actor seenNote = self.note end animationsList[1].tree = {1} "
      "taskSystem:createAnimation('t', {who = target, note = 'replaced'})");
  frames(1);
  EXPECT_TRUE(truth("seen == target and seenNote == 'replaced'"));
}

TEST_F(TaskSystemTest, AddTasksForms) {
  run(R"lua(
    a = scene:addChild({})
    function count(t) return #taskSystem:addTasks(t) end
  )lua");
  EXPECT_EQ(num("count({class = 'Task', actor = a})"), 1);
  EXPECT_EQ(num("count({{class = 'Task', actor = a}, {class = 'Task', actor = a}})"), 2);
  EXPECT_EQ(num("count({})"), 0);
  EXPECT_EQ(num("count({{class = 'Task', actor = a}, class = 'Task', actor = a})"), 1)
      << "numeric keys and a class key: one descriptor";
  EXPECT_EQ(num("count({{class = 'Task', actor = a}, 'note', {class = 'NoSuchTask'}})"), 1)
      << "items that are no tables, and tasks not made, are left out";
}

TEST_F(TaskSystemTest, ActorStrings) {
  run(R"lua(
    levelDesc = {characterTypes = {default = {x = -9999, walkSpeed = 600}, artist = {baseAnimation = "artist"}}}
    stall = scene:addChild({name = "stall"})
    animationsList = {{id = "t", list = {}, tree = {},
      actors = {"stall", "artist", "helper", 5, "{name = 'stall'}", "{traits = 'artist', name = 'painter'}"}}}
    root = taskSystem:createAnimation("t", {helper = {kind = "param"}})
    actors = root:getActors()
  )lua");
  EXPECT_TRUE(truth("actors[1] == stall"));
  EXPECT_TRUE(
      truth("actors[2].createdInAnimation and actors[2].name == 'artist' and actors[2].baseAnimation == "
            "'artist' and actors[2].walkSpeed == 600"))
      << "a type key creates a character of that type, found by its key";
  EXPECT_TRUE(truth("actors[3].kind == 'param'"));
  EXPECT_EQ(num("actors[4]"), 5);
  EXPECT_TRUE(truth("actors[5] == stall")) << "a constructor naming a sprite creates nothing";
  EXPECT_TRUE(truth("actors[6].name == 'painter' and actors[6].baseAnimation == 'artist'"));
  EXPECT_TRUE(truth("scene:getSpriteExt('artist') == actors[2]"));
}

TEST_F(TaskSystemTest, TrayCheckOnStart) {
  run(R"lua(
    checked = {}
    local tray = {checkCompoundIngredients = function(self, actor) checked[#checked + 1] = actor.name end}
    level = {getTray = function(self, actor) if actor.name ~= "trayless" then return tray end end}
    for _, d in ipairs({{name = "hero"}, {name = "trayless"}, {name = "story", affectsGameplay = false},
                        {name = "note", shouldCheckForCompound = false}}) do
      local actor = scene:addChild({name = d.name})
      d.actor, d.class, d.name = actor, "Task", nil
      taskSystem:addTask(d)
    end
  )lua");
  frames(1);
  EXPECT_EQ(str("table.concat(checked, ' ')"), "hero");
}

TEST_F(TaskSystemTest, ActorSettings) {
  run(R"lua(
    actor = scene:addChild({x = 10})
    t = taskSystem:addTask({class = "Task", actor = actor, near = "actor.x < 20", far = "actor.x > 20",
                            broken = "actor.x >", fn = function(a, task) return nil end, plain = 7})
  )lua");
  for (const char* check :
       {"t:evaluateActorSetting('absent') == true", "t:evaluateActorSetting('near') == true",
        "t:evaluateActorSetting('far') == false", "t:evaluateActorSetting('broken') == nil",
        "t:evaluateActorSetting('fn') == true", "t:evaluateActorSetting('plain') == 7"})
    EXPECT_TRUE(truth(check)) << check;
}

TEST_F(TaskSystemTest, SkipInTheMiddleOfATree) {
  run(R"lua(
    played, loops, shown = {}, {}, {}
    Sound = deriveScriptClass("Sound", "ScriptTask")
    function Sound:start() if not taskSystem.skipping then played[#played + 1] = self.sound end return false end
    Loop = deriveScriptClass("Loop", "ScriptTask")
    function Loop:start() loops[#loops + 1] = self.sound return false end
    Line = deriveScriptClass("Line", "ScriptTask")
    function Line:start() if not taskSystem.skipping then shown[self.n] = true end end
    function Line:update() return false end
    function Line:skip() shown[self.n] = false end
    animationsList = {{id = "t", actors = {}, tree = {1, 2, {{3, 4}, 5}, 6, 7}, list = {
      rec(1, 100), {class = "Line", n = 2}, {class = "Sound", sound = "a"}, rec(4, 300),
      {class = "Loop", sound = "waves"}, {class = "Sound", sound = "b"}, {class = "Line", n = 7, skippable = false}}}}
    root = taskSystem:createAnimation("t")
  )lua");
  frames(10);
  EXPECT_TRUE(truth("shown[2] == true and #played == 0"));
  EXPECT_TRUE(mivella::engine::TaskRuntime::of(state()).skip(state().global("root")));
  EXPECT_TRUE(truth("shown[2] == false")) << "the running line ends its effect";
  EXPECT_EQ(str("table.concat(played, ' ')"), "") << "sounds are not played while skipping";
  EXPECT_EQ(str("table.concat(loops, ' ')"), "waves") << "loops start: they are state";
  EXPECT_EQ(startOf(4), 10);
  EXPECT_EQ(finishOf(4), 10);
  EXPECT_TRUE(truth("shown[7] == nil and not root.__deleted"))
      << "the line that needs the player is left running";
}

TEST_F(TaskSystemTest, BadEntriesAreReportedAndTheRestRuns) {
  mivella::engine::HostOptions options = defaultOptions();
  options.script.strict = false;
  options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/tasks";
  restart(options);
  prepare();
  load("script/TaskSystem");
  run("wrenna = scene:addChild({name = 'wrenna'})");
  EXPECT_EQ(mivella::engine::loadSequenceFile(state(), "room1_4"), 1);
  run("root = taskSystem:createAnimation('preShift')");
  frames(20);
  EXPECT_EQ(printed(),
            "Sequence 'preShift' of level room1_4, entry actors[2]: actor 'nobody_here' names no parameter, "
            "sprite or "
            "character type\n"
            "Sequence 'preShift' of level room1_4, entry 1: unknown task class 'NoSuchTask'\n"
            "Sequence 'preShift' of level room1_4, entry 3: the tree names this entry twice; it plays once\n"
            "Sequence 'preShift' of level room1_4, entry 2: actor 'ghost' cannot be resolved\n");
  EXPECT_TRUE(truth("wrenna.direction == 'down' and root.__deleted"));

  options.script.strict = true;
  restart(options);
  prepare();
  load("script/TaskSystem");
  run("wrenna = scene:addChild({name = 'wrenna'})");
  mivella::engine::loadSequenceFile(state(), "room1_4");
  std::string failure = error("taskSystem:createAnimation('preShift')");
  EXPECT_NE(failure.find("actor 'nobody_here'"), std::string::npos) << failure;
}

TEST_F(TaskSystemTest, SequenceFilesLoadFreshAndPlayById) {
  mivella::engine::HostOptions options = defaultOptions();
  options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/tasks";
  restart(options);
  prepare();
  mivella::engine::installSequenceHarness(state());
  run("wrenna = scene:addChild({name = 'wrenna', x = 0, y = 0}) wrenna.animationWalkSpeed = 600");
  EXPECT_EQ(num("headless.loadSequences('room1_2')"), 2);
  EXPECT_TRUE(truth("headless.playSequence('initScene')"));
  EXPECT_EQ(str("wrenna.direction"), "up");
  EXPECT_TRUE(truth("headless.playSequence('preShift')"));
  EXPECT_TRUE(truth("wrenna.direction == 'left' and wrenna.x == 300"));
  EXPECT_EQ(str("animationsList[1].name"), "preShift");
  // The same description number in the next level's file has only that file's keys.
  EXPECT_EQ(num("headless.loadSequences('room1_3')"), 1);
  EXPECT_TRUE(
      truth("animationsList[1].name == nil and animationsList[1].list[1] == nil and "
            "#animationsList[1].actors == 0"));
  EXPECT_FALSE(truth("headless.playSequence('preShift')"));
  EXPECT_EQ(num("headless.loadSequences('room1_challenge1')"), 0);
  EXPECT_EQ(num("headless.loadSequences('room9_9')"), 0) << "a level without a file has an empty list";
  EXPECT_NE(error("headless.loadSequences('../x')").find("Not a level id"), std::string::npos);
}

}  // namespace
