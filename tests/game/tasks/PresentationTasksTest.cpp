#include "engine/tasks/TaskRuntime.h"
#include "game/tasks/TaskClassTest.h"

namespace mivella::test {
namespace {

using PresentationTasksTest = TaskClassTest;

TEST_F(PresentationTasksTest, APlainLineWaitsForTheClickAndEndsWhenItsBalloonHasGone) {
  run(R"(
    w = character("wrenna")
    clicked = nil
    function level:BM_onMessageDialogClicked(b) clicked = b end
    t = queue{class = "MessageTask", actor = w, textId = "EP1_HELLO"}
    markAfter(w, "said")
  )");
  frames(94);
  EXPECT_TRUE(truth("w:findMessageDialog('EP1_HELLO') ~= nil and marks.said == nil"));
  EXPECT_EQ(str("t.dlg.tipType .. t.dlg.tipSide .. t.dlg.maxLineCount"), "pointcenter4");
  EXPECT_EQ(num("t.dlg:getChild('message').maxWidth"), 550);
  EXPECT_TRUE(recorded("clickToContinue").empty());
  frames(1);  // the prompt appears 1500 ms after the balloon
  EXPECT_EQ(recorded("clickToContinue").size(), 1u);
  EXPECT_EQ(engine().record().back().frame, 95u);
  EXPECT_TRUE(engine::TaskRuntime::of(state()).offerClick());
  EXPECT_TRUE(truth("clicked ~= nil"));
  frames(1);
  EXPECT_TRUE(truth("w:findMessageDialog('EP1_HELLO') == nil and marks.said ~= nil"));
  EXPECT_EQ(recorded("balloon"), std::vector<std::string>{"wrenna EP1_HELLO"});
  EXPECT_EQ(recorded("clickToContinueHidden").size(), 1u);
}

TEST_F(PresentationTasksTest, ALineWithoutClickStaysForItsDuration) {
  run(R"(
    w = character("wrenna")
    t = queue{class = "MessageTask", actor = w, textId = "TIMED", needsClick = false, duration = 2000}
    markAfter(w, "timed")
    queue{class = "MessageTask", actor = w, textId = "BRIEF", needsClick = false}
    markAfter(w, "brief")
  )");
  EXPECT_TRUE(truth("t:click() == false"));
  frames(124);
  EXPECT_TRUE(truth("marks.timed == nil"));
  frames(3);
  EXPECT_GE(num("marks.timed"), 2000);
  EXPECT_LT(num("marks.timed"), 2050);
  frames(3);
  EXPECT_LE(num("marks.brief - marks.timed"), 32);
  EXPECT_TRUE(recorded("clickToContinue").empty());
}

TEST_F(PresentationTasksTest, AKeptLineEndsAtOnceAndARemoveTaskHidesIt) {
  run(R"(
    w = character("wrenna")
    queue{class = "MessageTask", actor = w, textId = "KEPT", keepOpen = true, needsClick = false, duration = -1}
    markAfter(w, "kept")
  )");
  frames(3);
  EXPECT_TRUE(truth("marks.kept ~= nil and w:findMessageDialog('KEPT') ~= nil"));
  run("queue{class = 'RemoveMessageTask', actor = w, textId = 'KEPT', wait = true}; markAfter(w, 'removed')");
  frames(2);
  EXPECT_TRUE(truth("w:findMessageDialog('KEPT') == nil and marks.removed ~= nil"));
}

// A yes/no line is closed by its buttons only: a click on the task is not taken.
TEST_F(PresentationTasksTest, AYesNoLineIsAnsweredByItsButton) {
  run(R"(
    w = character("wrenna")
    answer = nil
    function level:onMessageClick(cmd, id) answer = cmd .. " " .. id end
    t = queue{class = "MessageTask", actor = w, textId = "Q", msgType = "yesno"}
    markAfter(w, "answered")
  )");
  EXPECT_TRUE(truth("t.skippable == false and t.needsUserInput and t.duration == -1"));
  frames(2);
  EXPECT_FALSE(engine::TaskRuntime::of(state()).offerClick());
  EXPECT_TRUE(truth("w:findMessageDialog('Q') ~= nil"));
  frames(100);
  EXPECT_TRUE(truth("marks.answered == nil"));
  run("t.dlg:getSpriteExt('yes'):onClick()");
  frames(1);
  EXPECT_EQ(str("answer"), "yes Q");
  EXPECT_TRUE(truth("marks.answered ~= nil"));
}

TEST_F(PresentationTasksTest, StoryBarsAreRecordedAndLastTheirDuration) {
  run(R"(
    a = character("a")
    queue{class = "StartStoryTask", actor = a}
    markAfter(a, "bars")
    queue{class = "EndStoryTask", actor = a, barsAnimated = false, wait = false}
    markAfter(a, "out")
  )");
  frames(60);
  EXPECT_GE(num("marks.bars"), 900);
  EXPECT_LT(num("marks.bars"), 940);
  EXPECT_EQ(num("marks.out"), num("marks.bars"));
  EXPECT_EQ(recorded("storyStart"), std::vector<std::string>{"level bars animated"});
  EXPECT_EQ(recorded("storyEnd"), std::vector<std::string>{"level bars"});
  EXPECT_EQ(engine().record().front().frame, 1u);
}

TEST_F(PresentationTasksTest, AFadeOutUncoversTheScreenAndGoes) {
  run(R"(
    a = character("a")
    t = queue{class = "FadeScreenTask", actor = a, fadeOut = 1500}
    markAfter(a, "faded")
  )");
  frames(1);
  EXPECT_EQ(str("t.cover.name"), "COVER_");
  EXPECT_TRUE(truth("t.cover.alpha > 0.95 and t.cover.draw == 'color' and t.cover.x == -300"));
  EXPECT_EQ(recorded("fade"), std::vector<std::string>{"COVER_ in 0 hold 0 out 1500"});
  frames(47);
  EXPECT_TRUE(truth("t.cover.alpha < 0.55 and t.cover.alpha > 0.45"));
  frames(48);
  EXPECT_TRUE(truth("t.cover.__deleted and marks.faded ~= nil"));
  EXPECT_GE(num("marks.faded"), 1500);
}

TEST_F(PresentationTasksTest, FadeLengthsAndColours) {
  run(R"(
    a = character("a")
    b = character("b")
    held = queue{class = "FadeScreenTask", actor = a, fadeIn = 1500, fadeDelay = 2000, wait = true}
    markAfter(a, "held")
    queue{class = "FadeScreenTask", actor = b, fadeIn = 1500, fadeDelay = 2000, wait = false}
    markAfter(b, "free")
    odd = queue{class = "FadeScreenTask", actor = character("c"), fadeOut = 10, color = "not a colour ("}
  )");
  frames(1);
  EXPECT_EQ(num("marks.free"), num("now()"));
  EXPECT_TRUE(truth("held.cover.alpha < 0.05"));
  EXPECT_TRUE(truth("odd.draw == 'image' and odd.alpha == 1 and odd.color == nil"));
  frames(220);
  EXPECT_GE(num("marks.held"), 3500);
  EXPECT_LT(num("marks.held"), 3540);
}

// A scene card from the blueprints held between its fades; a later fade reuses a named cover.
TEST_F(PresentationTasksTest, SceneCardsAndNamedCovers) {
  run(R"(
    blueprints = {meanwhile = {class = "Sprite", frameCount = 3}}
    a = character("a")
    card = queue{class = "FadeScreenTask", actor = a, blueprint = "meanwhile", image = "meanwhile",
                 section = "cards", fadeIn = 160, fadeDelay = 160, fadeOut = 160}
    kept = queue{class = "FadeScreenTask", actor = character("b"), fadeIn = 16, removeAtEnd = false,
                 spriteName = "black"}
  )");
  frames(1);
  EXPECT_TRUE(truth("card.cover.frameCount == 3 and card.cover.name == 'COVER_meanwhile:cards'"));
  EXPECT_TRUE(truth("card.cover.draw == 'color' and card.cover.image == 'meanwhile:cards'"));
  frames(40);
  EXPECT_TRUE(truth("card.cover.__deleted and not kept.cover.__deleted"));
  run("again = queue{class = 'FadeScreenTask', actor = a, spriteName = 'black', fadeOut = 16}");
  frames(1);
  EXPECT_TRUE(truth("again.cover == kept.cover"));
}

TEST_F(PresentationTasksTest, OverheadsStayOrGoWithTheTask) {
  run(R"(
    a = character("a")
    queue{class = "OverheadTask", actor = a, image = "icon_heart", section = "icons"}
    markAfter(a, "shown")
    t = queue{class = "OverheadTask", actor = character("b"), image = "icon_bell", removeAtEnd = true, duration = 2000}
  )");
  frames(1);
  EXPECT_TRUE(truth("marks.shown ~= nil and a.overhead.image == 'icon_heart:icons'"));
  EXPECT_TRUE(truth("t.actor.overhead ~= nil"));
  frames(126);
  EXPECT_TRUE(truth("t.actor.overhead == nil"));
  EXPECT_EQ(recorded("overheadRemoved"), std::vector<std::string>{"b icon_bell"});
}

TEST_F(PresentationTasksTest, TheTenthClickEndsTheVideo) {
  run(R"(
    a = character("a")
    classes.TheoraVideo.length = 100000  -- longer than the test
    t = queue{class = "PlayMovieTask", actor = a, movie = "intro.ogv"}
    markAfter(a, "seen")
  )");
  frames(1);
  EXPECT_TRUE(truth("t.video ~= nil and t.video.customStream == 'MUSIC_intro:music'"));
  for (int i = 0; i < 9; ++i) run("t:click()");
  frames(2);
  EXPECT_TRUE(truth("marks.seen == nil"));
  run("video = t.video; t:click()");
  frames(1);
  EXPECT_TRUE(truth("marks.seen ~= nil and video.__deleted"));
  EXPECT_EQ(recorded("video"), std::vector<std::string>{"video intro.ogv"});
}

TEST_F(PresentationTasksTest, AVideoAtItsEndFadesAndGoes) {
  run(R"(
    a = character("a")
    classes.TheoraVideo.length = 320
    t = queue{class = "PlayMovieTask", actor = a, movie = "intro.ogv"}
    markAfter(a, "seen")
  )");
  frames(2);
  run("video = t.video");
  EXPECT_NEAR(num("video.scale"), 1, 1e-9);
  EXPECT_NEAR(num("video.y"), (1536 - 1152) / 2.0, 1e-9);
  frames(20);
  EXPECT_TRUE(truth("marks.seen ~= nil and t.videoEnded and not video.__deleted"));
  frames(40);
  EXPECT_TRUE(truth("video.__deleted"));
}

TEST_F(PresentationTasksTest, MusicTasks) {
  run(R"(
    a = character("a")
    queue{class = "PlayMusicTask", actor = a, mood = "SAD"}
    queue{class = "FadeMusicTask", actor = a, volume = 0, duration = 500}
    markAfter(a, "faded")
    queue{class = "FadeMusicTask", actor = a, volume = 1, duration = 500, wait = false}
    markAfter(a, "free")
  )");
  frames(40);
  EXPECT_EQ(recorded("music"), std::vector<std::string>{"level room1 SAD"});
  EXPECT_GE(num("marks.faded"), 500);
  EXPECT_EQ(num("marks.free"), num("marks.faded"));
}

TEST_F(PresentationTasksTest, TheDialogOfChoicesHoldsTheTaskUntilItIsGone) {
  run(R"(
    a = character("a")
    t = queue{class = "OptionChooseTask", actor = a, options = {"one", "two"}}
    markAfter(a, "chosen")
  )");
  frames(3);
  EXPECT_TRUE(truth("t.dialog.options[2] == 'two' and marks.chosen == nil"));
  run("t.dialog:remove()");
  frames(1);
  EXPECT_TRUE(truth("marks.chosen ~= nil"));
}

}  // namespace
}  // namespace mivella::test
