// Every sequence of the first slot plays through the task classes to its end, with every
// balloon clicked as a player clicks it, and also when the player skips it; the triggers it
// fires are the ones the level script and the engine answer.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/tasks/SequenceFiles.h"
#include "engine/tasks/TaskRuntime.h"
#include "game/tasks/TaskClassTest.h"

namespace mivella::test {
namespace {

// One row is one sequence: level picks the sequence file to load, id the sequence created from it.
// The expected triggers are one string compared whole with what fired() returns, so their order,
// their number and the ", " between them all count, and "" means that none may fire.
struct Play {
  const char* level;
  const char* id;
  const char* triggers;  // the triggers it fires, in order
};

// Both tests below run for each row and expect the same triggers, so a new row must hold for a
// skipped sequence as well as a played one. The level and id go unescaped into single-quoted Lua
// strings and may hold no quote or backslash.
const Play kPlays[] = {
    {"room1_1", "preShift", ""},
    {"room1_1", "TutorialContent 1", "setTutorialState, fireSpawnTrigger"},
    {"room1_1", "TutorialContent 2", ""},
    {"room1_1", "TutorialContent 3", "setTutorialState, doHintArrow"},
    {"room1_1", "TutorialContent 4", "setTutorialState, doHintArrow"},
    {"room1_1", "TutorialContent 5", "setTutorialState, doHintArrow"},
    {"room1_1", "TutorialContent 6", "setTutorialState, fireSpawnTrigger"},
    {"room1_1", "TutorialContent 7", "doHintArrow"},
    {"room1_1", "TutorialContent 7-2", ""},
    {"room1_1", "TutorialContent 7a", "doHintArrow"},
    {"room1_1", "TutorialContent 8", "setTutorialState, doHintArrow"},
    {"room1_1", "TutorialContent 9", "setTutorialState, doHintArrow"},
    {"room1_1", "TutorialContent 10", ""},
    {"room1_1", "TutorialContent 11", "doHintArrow"},
    {"room1_1", "TutorialContent 12", "endTutorial"},
    {"room1_1", "onTutorialNo", "animation"},
    {"room1_1", "onTutorialEnd", "startShift"},
    {"room1_1", "postShift", ""},
    {"room6_livingroom_intro", "preShift", "nextLevel"},
    {"room1_2", "preShift", ""},
    {"room1_2", "postShift", ""},
    {"room1_3", "preShift", ""},
    {"room1_3", "postShift", ""},
    {"room1_4", "preShift", ""},
    {"room1_4", "postShift", "nextLevel"},
    {"room6_livingroom_story_1", "preShift", "nextLevel"},
    {"room1_5", "initScene", ""},
    {"room1_5", "preShift", ""},
    {"room1_5", "postShift", ""},
    {"room6_livingroom_story_2", "preShift", "nextLevel"},
    {"room1_6", "preShift", ""},
    {"room1_6", "postShift", ""},
    {"room1_7", "initScene", ""},
    {"room1_7", "preShift", ""},
    {"room1_7", "postShift", ""},
    {"room1_8", "preShift", ""},
    {"room1_8", "postShift", ""},
    {"room6_livingroom_story_1_9_1", "preShift", "nextLevel"},
    {"room1_9", "preShift", ""},
    {"room1_9", "postShift", ""},
    {"room1_10", "initScene", ""},
    {"room1_10", "preShift", ""},
    {"room1_10", "postShift", "nextLevel"},
    {"room6_livingroom_story_3", "preShift", "nextLevel"},
    {"room1_challenge2", "preShift", ""},
    {"room1_challenge3", "preShift", ""},
    {"room1_challenge4", "challengeLost", "finishShift"},
    {"room1_challenge5", "preShift", ""},
};

// The parameter interface is mixed in, because the fixture already has a test class as its base.
// The Lua globals triggers, params and root carry the state between the script and the C++ side.
class VenueSequencesPlayTest : public TaskClassTest, public ::testing::WithParamInterface<Play> {
 protected:
  void SetUp() override {
    TaskClassTest::SetUp();
    load("script/TaskSystem");
    engine::installSequenceHarness(state());
    // The cast and the props the sequences act on, as plain objects of the level.
    run(R"lua(
      for _, name in ipairs({ "wrenna", "tobiah", "liesl_follow", "liesl", "mirabel", "ottilie", "man", "lucan",
                              "odessa", "anselm", "mouse1", "table-b:2", "oriel", "matthias", "fennick",
                              "piran", "caspian", "cressida", "starfern", "ashcombe", "rabbit", "senior01",
                              "accidentfree", "story_baseballbat", "door", "rabbithousedoor", "scout1", "scout2",
                              "scout3", "ulric", "hesper", "table-a:4_chair1", "table-a:4_chair2",
                              "table-a:4_chair3", "table-a:4_chair4", "vip1", "vip2", "vip3", "vip4" }) do
        character(name, { x = 1000, y = 900 })
      end
      -- A mouse pops up when told to play without a name.
      local mouse = level:getSpriteExt("mouse1")
      function mouse:playAnimation(name, ...) return classes.Object.playAnimation(self, name or "pop_up", ...) end
      -- The player's answer to a yes/no balloon, when one is open.
      function answer(command)
        for _, name in ipairs({ "tobiah", "wrenna" }) do
          local who = level:getSpriteExt(name)
          local dlg = who and who:findMessageDialog("TUTORIAL_QUESTION")
          local button = dlg and not dlg.__deleted and dlg:getSpriteExt(command)
          if button then button:onClick() return true end
        end
        return false
      end
      -- The level passes the paying group to the step that names it.
      params = { tutorialCharacter = { name = "the paying group" } }
    )lua");
    // Loaded last, once the cast, answer() and params are in place.
    run(std::string("headless.loadSequences('") + GetParam().level + "')");
  }
  // Joins the names alone, in list order, as in "setTutorialState, doHintArrow"; what else a
  // trigger carries is not compared. An empty list gives "".
  std::string fired() {
    return str(
        "(function() local t = {} for i, e in ipairs(triggers) do t[i] = e.name end "
        "return table.concat(t, ', ') end)()");
  }
  engine::TaskRuntime& tasks() { return engine::TaskRuntime::of(state()); }
  // Leaves the new sequence in the Lua global root, where the tests fetch it to ask whether it
  // still runs.
  std::string createCall() {
    return std::string("root = taskSystem:createAnimation('") + GetParam().id + "', params)";
  }
  // Clicks every balloon, answering "no" to the question, until the sequence has ended.
  bool playOut(const script::Value& root) {
    // The limit of 2000 rounds, 5 frames each, makes a sequence that hangs fail its test instead
    // of blocking the run. One that has already ended gets no click and no frames.
    for (int i = 0; i < 2000 && tasks().isRunning(root); ++i) {
      // The question comes first: answer() is true only if it pressed a button, and only when it
      // found none does the round offer an ordinary click.
      if (!truth("answer('no')")) tasks().offerClick();
      frames(5);
    }
    // Asks again rather than looking at the counter, so a sequence that ends in the very last
    // round still counts.
    return !tasks().isRunning(root);
  }
};

TEST_P(VenueSequencesPlayTest, PlaysToItsEndWhenEveryBalloonIsClicked) {
  run(createCall());
  ASSERT_TRUE(truth("root ~= nil"));
  EXPECT_TRUE(playOut(state().global("root")));
  EXPECT_EQ(fired(), GetParam().triggers);
}

// A skip ends a sequence at once, except the closing one, which the player may not skip, and
// the opening one, whose question still waits for its answer.
TEST_P(VenueSequencesPlayTest, EndsAtOnceWhenSkipped) {
  // Two frames pass before the skip, so it meets a sequence under way, and two after it, so its
  // effect can show.
  run(createCall());
  frames(2);
  run("headless.skip()");
  frames(2);
  std::string id = GetParam().id;
  // The id alone does not decide for preShift, since many levels have one: room1_1 waits, room1_2
  // must have ended.
  bool waits = id == "onTutorialEnd" || (id == "preShift" && std::string(GetParam().level) == "room1_1");
  script::Value root = state().global("root");
  // Checked both ways: a sequence that should wait may not have ended either.
  EXPECT_EQ(tasks().isRunning(root), waits);
  EXPECT_TRUE(playOut(root));
  // Skipping may neither lose a trigger nor fire it twice: "TutorialContent 12" still has to give
  // endTutorial exactly once.
  EXPECT_EQ(fired(), GetParam().triggers);
}

INSTANTIATE_TEST_SUITE_P(Sequences, VenueSequencesPlayTest, ::testing::ValuesIn(kPlays),
                         [](const ::testing::TestParamInfo<Play>& info) {
                           // The level goes in front because ids such as preShift recur, and
                           // GoogleTest wants each name unique.
                           std::string name = std::string(info.param.level) + "_" + info.param.id;
                           // GoogleTest takes only letters, digits and underscores here, so
                           // "TutorialContent 7-2" of room1_1 becomes room1_1_TutorialContent_7_2.
                           // Ids of one level that differ only in such signs would clash. The cast
                           // keeps a negative char out of isalnum, where it is undefined.
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace mivella::test
