#include "engine/tasks/TaskRuntime.h"
#include "game/tasks/TaskClassTest.h"

namespace mivella::test {
namespace {

using SkipTest = TaskClassTest;

// A skipped scene still changes every state, but shows and sounds nothing that would stay.
TEST_F(SkipTest, ASkippedSceneLeavesNoSoundBalloonOrCoverBehind) {
  run(R"(
    a = character("a")
    root = taskSystem:newAnimation({id = "scene", name = "scene"}, {})
    local t = root:add{class = "Task", actor = a, duration = 5000}
    t = t:atEnd{class = "PlaySoundTask", actor = a, sound = "ding"}
    t = t:atEnd{class = "LoopSoundTask", actor = a, sound = "hum"}
    t = t:atEnd{class = "MessageTask", actor = a, textId = "UNSEEN", needsClick = false, duration = 1000}
    t = t:atEnd{class = "FadeScreenTask", actor = a, fadeOut = 1000}
    t = t:atEnd{class = "FadeScreenTask", actor = a, fadeIn = 500, removeAtEnd = false, spriteName = "kept"}
    t = t:atEnd{class = "StartStoryTask", actor = a}
    t = t:atEnd{class = "OverheadTask", actor = a, image = "icon", removeAtEnd = true, duration = 500}
  )");
  frames(2);
  engine::TaskRuntime::of(state()).skip(state().run("return root").value());
  frames(2);
  EXPECT_TRUE(recorded("sound").empty());
  EXPECT_EQ(recorded("loopSound"), std::vector<std::string>{"a hum:sound"});
  EXPECT_TRUE(recorded("balloon").empty());
  EXPECT_EQ(recorded("fade"), std::vector<std::string>{"kept in 500 hold 0 out 0"});
  EXPECT_EQ(recorded("storyStart").size(), 1u);
  EXPECT_TRUE(recorded("overhead").empty());
}

TEST_F(SkipTest, RunningTasksEndTheirEffectsAtOnce) {
  run(R"(
    a = character("a", {frameCount = 4})
    root = taskSystem:newAnimation({id = "scene", name = "scene"}, {})
    anim = root:add{class = "PlayAnimationTask", actor = a, animation = "dance", cycles = 5, frameTime = 100,
                    wait = true}
    fade = anim:also{class = "FadeScreenTask", actor = a, fadeIn = 2000}
    line = anim:also{class = "MessageTask", actor = a, textId = "LINE"}
  )");
  frames(3);
  EXPECT_TRUE(truth("a:isCyclingAnimation() and a:findMessageDialog('LINE') ~= nil"));
  run("cover = fade.cover");
  engine::TaskRuntime::of(state()).skip(state().run("return root").value());
  EXPECT_TRUE(truth("not a:isCyclingAnimation() and a.frame == 3"));
  EXPECT_TRUE(truth("cover.__deleted and a:findMessageDialog('LINE') == nil"));
  frames(100);
  EXPECT_TRUE(recorded("clickToContinue").empty()) << "a prompt asked for before the skip never shows";
}

TEST_F(SkipTest, AYesNoLineSkippedAllTheSameAnswersNo) {
  run(R"(
    w = character("wrenna")
    answers = {}
    function level:onMessageClick(cmd, id) answers[#answers + 1] = cmd end
    t = queue{class = "MessageTask", actor = w, textId = "Q", msgType = "yesno"}
    markAfter(w, "done")
  )");
  frames(2);
  run("skipAnswer = t:skip()");
  frames(1);
  EXPECT_EQ(str("table.concat(answers, ' ')"), "no");
  EXPECT_TRUE(truth("w:findMessageDialog('Q') == nil and marks.done ~= nil"));
  EXPECT_EQ(recorded("clickToContinue").size(), 0u);
}

TEST_F(SkipTest, SkippingAWaitingWheelBlocksItAtOnce) {
  run(R"(
    wheel = character("ferris", {rSpeed = 3, r = 1})
    function wheel:stopAtNearest() end
    t = queue{class = "StopFerrisTask", actor = character("op"), wait = true}
  )");
  frames(1);
  run("t:skip()");
  EXPECT_EQ(str("wheel.r .. wheel.wheelState"), "0blocked");
}

TEST_F(SkipTest, ASlideInJumpsToItsEnd) {
  run(R"(
    classes.SpriteExt.setAccessors("width", function() return 600 end, function() end)
    t = queue{class = "MoveScreenTask", actor = character("a"), image = "map", duration = 1000, wait = true}
  )");
  frames(1);
  run("sprite = t.imageSprite; t:skip()");
  EXPECT_TRUE(truth("level.gameLayer.x == 0 and sprite.__deleted"));
}

}  // namespace
}  // namespace mivella::test
