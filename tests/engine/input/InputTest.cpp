/*
 * Feeds player input to a small scene and checks who takes it. Clicks by name or point, answers,
 * skips, button presses and keys go in through Input; the outcome is read from the returned taker,
 * the engine's record and the Lua list `clicks`. Timed actions come from parseInputFile as a list,
 * are handed to schedule and act while runFor advances the frames. The parser is also tested
 * alone, without a script state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/harness/Headless.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/scenes/Scenes.h"
#include "support/ScriptTest.h"

namespace {

using mivella::engine::ClickTaker;
using mivella::engine::Engine;
using mivella::engine::Input;
using mivella::engine::InputAction;
using mivella::engine::InputFileError;
using mivella::engine::parseInputFile;
using mivella::engine::Scenes;

// A room with two objects, a hidden one, an unclickable one, and a yes/no balloon; every
// click appends the clicked node's name to `clicks`.
class InputTest : public mivella::test::ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    // x and y are centres: the stove covers 50 to 150 both ways and the sink 80 to 180, so they
    // overlap. `mouse` lies inside `under`, which is added later and would win by order alone.
    // taken() empties the list as it reads it, so each check sees only the clicks since the one
    // before.
    run(R"(
      clicks = {}
      local function clicked(self) clicks[#clicks + 1] = self.name end
      local function object(d) d.class = d.class or "SpriteExt"; d.onClick = clicked; return scene:newChild(d) end
      stove = object({ name = "stove", x = 100, y = 100, width = 100, height = 100 })
      sink = object({ name = "sink", x = 130, y = 130, width = 100, height = 100 })
      mouse = object({ name = "mouse", x = 400, y = 400, width = 50, height = 50, isInsidePriority = 99999 })
      under = object({ name = "under", x = 400, y = 400, width = 200, height = 200 })
      locked = object({ name = "locked", clickable = false, x = 700, y = 700, width = 10, height = 10 })
      shelf = scene:newChild({ class = "SpriteExt", name = "shelf" })
      hidden = shelf:newChild({ class = "SpriteExt", name = "hidden", onClick = clicked })
      shelf.visible = false
      question = scene:newChild({ class = "BalloonDialog", name = "question", x = 1000, y = 300 })
      question:newChild({ class = "Button", name = "yes", x = -50, width = 40, height = 40, onClick = clicked })
      question:newChild({ class = "Button", name = "no", x = 50, width = 40, height = 40, onClick = clicked })
      function taken() local t = table.concat(clicks, ","); clicks = {}; return t end
    )");
    // The routes read the fixture's flags at the time of each click, so a test changes who takes
    // clicks by setting a flag, without setting the routes again.
    input().routes().offerClickToTasks = [this] { return taskTakesClicks_; };
    input().routes().inStory = [this] { return story_; };
  }
  Input& input() { return Input::of(state()); }
  // Joins kind, node and ref with single spaces. An entry without a node therefore shows two
  // spaces in a row, as in "skip  nothing".
  std::string lastRecord() {
    const auto& r = Engine::of(state()).record();
    return r.empty() ? "" : r.back().kind + " " + r.back().node + " " + r.back().ref;
  }

  bool taskTakesClicks_ = false;
  bool story_ = false;
};

TEST_F(InputTest, ClicksGoToBalloonButtonsThenTasksThenObjects) {
  struct Case {
    const char* what;
    bool task, story, alwaysEnabled;
    std::string name;
    ClickTaker taker;
    const char* clicked;
  };
  // The pairs fix the order. With a task running, "yes" still goes to the balloon but the stove to
  // the task; in story mode the task still comes before the lock, and only then is the stove held
  // back as kLocked.
  const Case cases[] = {
      {"an object", false, false, false, "stove", ClickTaker::kObject, "stove"},
      {"a running task first", true, false, false, "stove", ClickTaker::kTask, ""},
      {"a balloon button before the task", true, false, false, "yes", ClickTaker::kBalloon, "yes"},
      {"a balloon button in story mode", false, true, false, "no", ClickTaker::kBalloon, "no"},
      {"story mode holds objects", false, true, false, "stove", ClickTaker::kLocked, ""},
      {"the tutorial lifts the lock", false, true, true, "stove", ClickTaker::kObject, "stove"},
      {"the task in story mode", true, true, false, "stove", ClickTaker::kTask, ""},
      {"clickable false", false, false, false, "locked", ClickTaker::kNone, ""},
      {"a hidden parent", false, false, false, "hidden", ClickTaker::kNone, ""},
      {"no such node", false, false, false, "nothing", ClickTaker::kNone, ""},
  };
  for (const auto& c : cases) {
    taskTakesClicks_ = c.task;
    story_ = c.story;
    // The level is replaced for each case, so a lifted lock does not carry over to the next.
    run(std::string("level = { inputAlwaysEnabled = ") + (c.alwaysEnabled ? "true" : "false") + " }");
    EXPECT_EQ(input().click(c.name).taker, c.taker) << c.what;
    EXPECT_EQ(str("taken()"), c.clicked) << c.what;
    // A click that nobody takes is recorded too, with its taker's name as the ref.
    EXPECT_EQ(lastRecord(), "click " + c.name + " " + takerName(c.taker)) << c.what;
  }
  EXPECT_NE(printed().find("no node is named 'nothing'"), std::string::npos);
}

// By point: the balloon first, then the highest isInsidePriority, then the top-most.
TEST_F(InputTest, ClicksByPointHitTheTopMostNodeThere) {
  struct Case {
    double x, y;
    const char* clicked;
  };
  // At 120,120 stove and sink overlap and the later sink wins; at 410,410 the priority of `mouse`
  // beats the later `under`. The yes button sits at 1000 - 50 = 950. The point 1050,320 is exactly
  // on the lower edge of no (300 + 40 / 2), and the edge still counts.
  const Case cases[] = {{60, 60, "stove"},   {120, 120, "sink"},  {170, 170, "sink"},
                        {410, 410, "mouse"}, {480, 480, "under"}, {950, 300, "yes"},
                        {1050, 320, "no"},   {700, 700, ""},      {3000, 3000, ""}};
  for (const auto& c : cases) {
    input().clickAt(c.x, c.y);
    EXPECT_EQ(str("taken()"), c.clicked) << c.x << "," << c.y;
  }
  // At half scale `under` reaches only from 350 to 450, so 480,480 now misses it.
  run("question.x = 2000; under.scale = 0.5");  // the balloon moves away, `under` shrinks to 100 x 100
  input().clickAt(950, 300);
  input().clickAt(480, 480);
  EXPECT_EQ(str("taken()"), "");
  const auto& last = Engine::of(state()).record().back();
  EXPECT_EQ(last.kind, "clickAt");
  EXPECT_EQ(last.x, 480);
  EXPECT_EQ(last.ref, "none");
}

TEST_F(InputTest, AnswersPressTheOpenQuestionsButtonOnceEach) {
  EXPECT_TRUE(input().answer(false));
  EXPECT_EQ(str("taken()"), "no");
  input().setAutoAnswer(true);
  // Four frames pass while the balloon stays open, since its buttons only note their clicks. The
  // earlier answer by hand does not count as the automatic one: yes is still pressed, once.
  input().runFor(64);
  EXPECT_EQ(str("taken()"), "yes") << "answered once, not every frame";
  run("question:remove()");
  EXPECT_FALSE(input().answer(true));
  EXPECT_EQ(lastRecord(), "answer  none");
  // Frames without a balloon on the screen, then one opening deep in the scene: it is answered.
  input().runFor(64);
  run(R"(
    local function clicked(self) clicks[#clicks + 1] = "later " .. self.name end
    local later = stove:newChild({ class = "BalloonDialog", name = "later" })
    later:newChild({ class = "Button", name = "yes", width = 40, height = 40, onClick = clicked })
    later:newChild({ class = "Button", name = "no", x = 50, width = 40, height = 40, onClick = clicked })
  )");
  // One frame is enough, though the balloon hangs under the stove and not directly under the
  // scene, and the frames before it found none.
  input().runFor(16);
  EXPECT_EQ(str("taken()"), "later yes");
  // One whose button takes clicks only later, while the scene's tree stands still.
  run(R"(
    local function clicked(self) clicks[#clicks + 1] = "slow " .. self.name end
    local slow = scene:newChild({ class = "BalloonDialog", name = "slow" })
    slowYes = slow:newChild({ class = "Button", name = "yes", clickable = false, onClick = clicked })
    slow:newChild({ class = "Button", name = "no", onClick = clicked })
  )");
  // An unclickable yes must not mark the question as answered, or it would stay open for good.
  input().runFor(64);
  EXPECT_EQ(str("taken()"), "");
  // This changes a field without adding or removing a node, so a search that only looks again when
  // the tree changes would miss it.
  run("slowYes.clickable = true");
  input().runFor(16);
  EXPECT_EQ(str("taken()"), "slow yes");
}

TEST_F(InputTest, SkipsGoToWhatRuns) {
  // No skip route is set yet, so the skip finds nothing to act on.
  EXPECT_FALSE(input().skip());
  EXPECT_EQ(lastRecord(), "skip  nothing");
  int skips = 0;
  // The route holds a reference to the local counter, so it is good only while this test body
  // runs.
  input().routes().skip = [&] { return ++skips > 0; };
  EXPECT_TRUE(input().skip());
  EXPECT_EQ(lastRecord(), "skip  skipped");
}

TEST_F(InputTest, ATimelineActsBeforeTheFirstFrameAtItsTime) {
  input().schedule(parseInputFile("0 click stove\n40 clickAt 120 120\n40 answer yes\n", "t.txt"));
  // Frames start at 0 and 16, so only the click at 0 is due.
  input().runFor(32);
  EXPECT_EQ(str("taken()"), "stove");
  input().runFor(16);  // the frame from 32 to 48 starts before 40
  EXPECT_EQ(str("taken()"), "");
  // This frame starts at 48, the first start at or after 40. Both actions of time 40 act in it, in
  // the order of the file, when three frames are done, hence frame 3 in the record.
  input().runFor(16);
  EXPECT_EQ(str("taken()"), "sink,yes");
  EXPECT_FALSE(input().pending());
  EXPECT_EQ(Engine::of(state()).record().back().frame, 3u);
}

// The button goes to the top-most dialog that takes input and has the hook, else the scene.
TEST_F(InputTest, TheButtonGoesToTheTopDialogThatTakesItAndKeysAreClickedByCharacter) {
  Scenes& scenes = Scenes::of(state());
  run(R"(
    dialogs.lower = { class = "MivDialog" }
    dialogs.upper = { class = "MivDialog" }
    function hooked(d, name)
      d.onMouseLeftDown = function() clicks[#clicks + 1] = name .. " down" end
      d.onMouseLeftUp = function() clicks[#clicks + 1] = name .. " up" end
    end
    keyA = scene:newChild({ class = "Button", name = "letterA", keyboardKey = "A", width = 80, height = 80, onClick = function() clicks[#clicks + 1] = "typed A" end })
  )");
  // Opened first, so it lies below `upper`. As globals, both can be given hooks from Lua between
  // presses.
  state().setGlobal("lower", scenes.openDialog("lower", {}));
  state().setGlobal("upper", scenes.openDialog("upper", {}));
  run("hooked(lower, 'lower')");
  EXPECT_TRUE(input().pressButton());
  EXPECT_EQ(lastRecord(), "mouseDown lower dialog");  // the upper one has no hook
  run("hooked(upper, 'upper')");
  mivella::engine::installHeadless(state());
  // The press that went to `lower` is still held, so this one is refused with a warning and
  // reaches no dialog.
  EXPECT_FALSE(truth("headless.press()"));  // held already: nothing happens
  // The release looks for its dialog afresh: `upper` has its hooks by now and gets the up,
  // although `lower` took the down.
  EXPECT_TRUE(truth("headless.release()"));
  EXPECT_FALSE(truth("headless.release()"));
  EXPECT_FALSE(truth("pcall(headless.key, 'AB')"));
  // With its input off `upper` is passed over despite its hooks, and the next down and up both go
  // to `lower`.
  run("upper.inputActive = false");
  EXPECT_TRUE(input().pressButton());
  EXPECT_TRUE(input().releaseButton());
  EXPECT_EQ(str("taken()"), "lower down,upper up,lower down,lower up");
  EXPECT_NE(printed().find("the button is already held"), std::string::npos);
  EXPECT_EQ(input().typeKey("A").taker, ClickTaker::kObject);
  EXPECT_EQ(input().typeKey("B").taker, ClickTaker::kNone);
  run("keyA.visible = false");
  EXPECT_EQ(input().typeKey("A").taker, ClickTaker::kNone);
  // Two tries at A but one click: the second came when the key was hidden.
  EXPECT_EQ(str("taken()"), "typed A");
  EXPECT_NE(printed().find("no keyboard on the screen shows the key 'B'"), std::string::npos);
}

TEST(InputFileTest, ReadsEveryActionAndRefusesBadLinesByNumber) {
  auto actions = parseInputFile(
      "# a comment\n\n100 click table-a:4\n100 clickAt -5 7.5\n  250 skip \n300 answer no", "in.txt");
  ASSERT_EQ(actions.size(), 4u);
  // A tap within one millisecond, keys by character and by name; a file may end held.
  auto button =
      parseInputFile("5 press\n5 release\n9 key A\n9 key space\n9 key backspace\n12 press\n", "b.txt");
  // Equal times are allowed; only a step back in time is refused.
  ASSERT_EQ(button.size(), 6u);
  EXPECT_EQ(button[1].kind, InputAction::kRelease);
  EXPECT_EQ(button[2].name, "A");
  // The word space becomes the character itself, while backspace keeps its name.
  EXPECT_EQ(button[3].name, " ");
  EXPECT_EQ(button[4].name, "backspace");
  EXPECT_EQ(button[5].kind, InputAction::kPress);
  EXPECT_EQ(actions[0].name, "table-a:4");
  EXPECT_EQ(actions[0].line, 3);
  EXPECT_EQ(actions[1].x, -5);
  EXPECT_EQ(actions[1].y, 7.5);
  EXPECT_EQ(actions[2].kind, InputAction::kSkip);
  EXPECT_EQ(actions[2].time, 250);
  EXPECT_FALSE(actions[3].yes);
  // A byte-order mark at the start (as some editors write UTF-8) is no part of the first line.
  EXPECT_EQ(parseInputFile("\xEF\xBB\xBF"
                           "100 click stove\n",
                           "in.txt")
                .at(0)
                .name,
            "stove");

  struct Bad {
    const char* text;
    const char* message;
  };
  // 1e999 is too large for a double and is refused like a word. nan needs its own refusal, since
  // each comparison with it is false and a check of the order would let it through. The last key
  // is one letter but two bytes in UTF-8, and is refused.
  const Bad bad[] = {
      {"soon click stove", "in.txt:1: the time \"soon\" is not a number"},
      {"-1 skip", "in.txt:1: the time \"-1\""},
      {"nan skip", "in.txt:1: the time \"nan\""},
      {"10 skip\n\n5 skip", "in.txt:3: the time 5 is before the previous line's"},
      {"10 click", "in.txt:1: click needs the name"},
      {"10 clickAt 1", "in.txt:1: clickAt needs two numbers"},
      {"10 clickAt 1 2 3", "in.txt:1: clickAt takes x and y only"},
      {"10 clickAt 1e999 2", "in.txt:1: clickAt needs two numbers"},
      {"10 answer maybe", "in.txt:1: answer takes yes or no, not \"maybe\""},
      {"10 skip now", "in.txt:1: skip takes nothing"},
      {"10 jump", "in.txt:1: unknown action \"jump\""},
      {"10", "in.txt:1: unknown action \"\""},
      {"10 press\n10 press", "in.txt:2: press while the button is held since line 1"},
      {"10 press\n20 release\n30 release", "in.txt:3: release without a press"},
      {"10 press hard", "in.txt:1: press takes nothing"},
      {"10 key", "in.txt:1: key takes one character, space or backspace, not \"\""},
      {"10 key AB", "in.txt:1: key takes one character"},
      {"10 key \xC3\xA9", "in.txt:1: key takes one character"},
  };
  for (const auto& b : bad) {
    try {
      parseInputFile(b.text, "in.txt");
      // Reached only if the parser did not throw. The failure is not fatal, so the remaining lines
      // are still tried.
      ADD_FAILURE() << "accepted: " << b.text;
    } catch (const InputFileError& e) {
      // rfind from position 0 matches only at the start, so the table may give just the beginning
      // of a message.
      EXPECT_EQ(std::string(e.what()).rfind(b.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
