// The first shift's tutorial as its level script runs it: the question, the locks, the hint
// arrows and their chain, the steps each state plays, and both roads to the closing sequence.
// The level around it is a stand-in that logs what the script asks of the engine.

#include <gtest/gtest.h>

#include <string>

#include "support/ScriptTest.h"

using mivella::test::ScriptTest;

namespace {

class FirstShiftTutorialTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    load("script/Main");
    load("script/Values");
    load("script/levels/room1_1");
    // This has to follow the room1_1 load, because level takes levelDesc as its __index at this
    // point. The script's functions are found through that fallback, while fields it sets on
    // level, such as tutorialState, stay on level itself. In object(), the given fields are copied
    // last and so win over the defaults, which is how sign and fence start out unclickable.
    run(R"lua(
      played, passed, arrows, hidden, unhinted, clicks, finishes = {}, {}, {}, {}, {}, {}, {}
      function joined(t) return table.concat(t, ", ") end
      taskSystem = { createAnimation = function(_, id) played[#played + 1] = id end }
      player = { removeNeverShowHint = function(_, name) unhinted[#unhinted + 1] = name end }

      local objects, byName = {}, {}
      function object(name, fields)
        local o = { name = name, clickable = true }
        o.onClick = function(self) clicks[#clicks + 1] = self.name return true end
        o.onWorkFinish = function(self) finishes[#finishes + 1] = self.name end
        for k, v in pairs(fields or {}) do o[k] = v end
        objects[#objects + 1], byName[name] = o, o
        return o
      end
      for _, n in ipairs({ "p2", "p5", "register", "table-a:2", "table-b:2", "table-b:2_chair1", "table-b:2_chair2",
                           "mouse1" }) do
        object(n)
      end
      object("sign", { clickable = false, additionalClick1 = "p2" })
      object("fence", { clickable = false })
      hero = object("wrenna", { hideMessageDialog = function(_, id) hidden[#hidden + 1] = id end })
      tray = { clickable = true }
      group = { overheadObject = object("groupIcon") }

      level = setmetatable({}, { __index = levelDesc })
      function level:getObjects() return objects end
      function level:getSpriteExt(name) return byName[name] end
      function level:getTray(who) return who == hero and tray or nil end
      function level:placeHintArrow(o) arrows[#arrows + 1] = "+" .. o.name end
      function level:removeHintArrow(o) arrows[#arrows + 1] = "-" .. o.name end
      function level:fireTrigger(name, data) return self:handleTrigger(name, data) end
      function level:OnTutorialRefused() self.refused = true end
      level.old_handleTrigger = function(_, name, data) passed[#passed + 1] = name return "class:" .. name end
      function trigger(name, params) return level:handleTrigger(name, { trigger = name, params = params }) end
      function click(name) return byName[name]:onClick() end
      function finish(name) return byName[name]:onWorkFinish({}) end
      function clickable(name) return byName[name].clickable end
    )lua");
  }
};

// One yes must both lock the room and play step 1. The trigger has to reach the same step without
// the balloon.
TEST_F(FirstShiftTutorialTest, YesLocksEverythingButTheTablesChairsAndPlaysTheFirstStep) {
  run("level:onMessageClick('yes', 'TUTORIAL_QUESTION')");
  EXPECT_EQ(str("level.tutorialState"), "StartTutorial");
  EXPECT_TRUE(truth("level.tutorialActive and level.inputAlwaysEnabled and level.isGamePlayLevel == false"));
  EXPECT_EQ(str("joined(played)"), "TutorialContent 1");
  // The or chain fails as soon as one of the four is clickable. The tray is not in the object
  // list; the level hands it out through getTray for the hero, so locking the listed objects alone
  // would leave it open.
  EXPECT_FALSE(truth("clickable('p2') or clickable('register') or clickable('sign') or tray.clickable"));
  EXPECT_TRUE(truth("clickable('table-b:2_chair1') and clickable('table-b:2_chair2')"));
  EXPECT_TRUE(truth("level:getSpriteExt('table-a:2').usedInGameplay == false"));
  // The trigger starts it the same way.
  run("played = {} level.tutorialActive = nil trigger('startTutorial')");
  // played was emptied first, so this entry can only come from the trigger.
  EXPECT_EQ(str("joined(played)"), "TutorialContent 1");
}

// The yes road, driven as the sequences and the engine drive it, to the closing sequence.
TEST_F(FirstShiftTutorialTest, TheGuidedServiceRunsFromTheFirstCustomerToTheMouse) {
  // Nothing here runs by itself: the test fires the triggers the sequences would fire and enters
  // the customer states the engine would enter, in playing order.
  run(R"lua(
    level:onMessageClick("yes", "TUTORIAL_QUESTION")
    trigger("setTutorialState", "firstCustomer")
    level:onCustomerGroupStateEnter(group, "Thinking")
    level:onCustomerGroupStateEnter(group, "Ordering")
    trigger("setTutorialState", "firstCustomerOrder")
    trigger("doHintArrow", "p2")
  )lua");
  // An arrow on p2 opens p2 and leaves p5 locked. The group that entered its states must also be
  // remembered as currentGroup, since a later hint names it as tutorialCustomer.
  EXPECT_TRUE(truth("clickable('p2') and not clickable('p5') and rawequal(level.currentGroup, group)"));
  run(R"lua(
    click("p2") finish("p2")
    trigger("setTutorialState", "firstCustomerOrderDelivery") trigger("doHintArrow", "tutorialCustomer")
    click("groupIcon")
    level:onCustomerGroupStateEnter(group, "Paying")
    trigger("setTutorialState", "firstCustomerOrderDelivered") trigger("doHintArrow", "register")
    click("register") finish("register")
    trigger("setTutorialState", "firstGroup")
    level:onCustomerGroupStateEnter(group, "Ordering")
    trigger("doHintArrow", "p2, p5, tutorialCustomer")
    click("p2") finish("p2") click("p5") finish("p5") click("groupIcon")
    finish("table-b:2")
  )lua");
  // The list is not emptied between the two runs, so a step played twice or out of turn would show
  // up here.
  EXPECT_EQ(str("joined(played)"),
            "TutorialContent 1, TutorialContent 2, TutorialContent 3, TutorialContent 4, TutorialContent 5, "
            "TutorialContent 6, TutorialContent 7");
  // These entries are written by the objects' original onClick, so a hint arrow must still pass
  // the click on. groupIcon appears where the hint said tutorialCustomer: that name stands for the
  // overhead object of the current group.
  EXPECT_EQ(str("joined(clicks)"), "p2, groupIcon, register, p2, p5, groupIcon");
  EXPECT_EQ(str("joined(finishes)"), "p2, register, p2, p5, table-b:2");
  // The names come from the three-part chain alone. The single arrows on p2, tutorialCustomer and
  // register before it added nothing.
  EXPECT_EQ(str("joined(unhinted)"), "p2, p5, tutorialCustomer");
  // Work on table-b:2 finishes three times in this test: before the delivery, after it and after
  // the cleaning. The hints and states set in between decide what each finish leads to.
  run(R"lua(
    played = {}
    trigger("doHintArrow", "table-b:2") click("table-b:2")  -- the seated group's delivery
    finish("table-b:2")
    level:onCustomerGroupStateEnter(group, "Paying")
    trigger("setTutorialState", "firstGroupDone") trigger("doHintArrow", "register")
    click("register") finish("register")
    trigger("setTutorialState", "firstTableCleaning") trigger("doHintArrow", "table-b:2")
    click("table-b:2") finish("table-b:2")
    trigger("doHintArrow", "mouse1") click("mouse1")
  )lua");
  EXPECT_EQ(
      str("joined(played)"),
      "TutorialContent 7-2, TutorialContent 8, TutorialContent 9, TutorialContent 10, TutorialContent 11, "
      "TutorialContent 12");
  EXPECT_EQ(str("level.tutorialState"), "clickedOnMouse");
  // killMouse is the id given to the hero's hideMessageDialog.
  EXPECT_EQ(str("joined(hidden)"), "killMouse");
  // This is the sixteenth trigger: 3 before the first click, 6 during the guided service, 6 in the
  // second half and this one. The count at the end of the test depends on that sum, so adding a
  // trigger above changes it.
  run("played = {} trigger('endTutorial', '')");
  EXPECT_EQ(str("joined(played)"), "onTutorialEnd");
  EXPECT_EQ(str("level.tutorialState"), "Done");
  EXPECT_TRUE(
      truth("level.tutorialActive == false and level.isGamePlayLevel and not level.inputAlwaysEnabled"));
  // Every object has the click state of its first lock back; the linked sign becomes clickable.
  EXPECT_TRUE(truth("clickable('p5') and clickable('register') and tray.clickable and clickable('sign')"));
  // The fence was unclickable before the lock, so unlocking must restore each saved state and not
  // simply enable everything.
  EXPECT_FALSE(truth("clickable('fence')"));
  EXPECT_TRUE(truth("level:getSpriteExt('table-a:2').usedInGameplay == true"));
  // Every trigger went on to the class handler as well.
  EXPECT_EQ(num("#passed"), 16);
}

TEST_F(FirstShiftTutorialTest, NoRefusesWithoutLockingAnything) {
  run("level:onMessageClick('no', 'TUTORIAL_QUESTION')");
  EXPECT_EQ(str("joined(played)"), "onTutorialNo");
  // nil means the tutorial never started; after a finished tutorial the same field is false.
  EXPECT_TRUE(truth("level.refused and level.tutorialActive == nil"));
  EXPECT_TRUE(truth("clickable('p2') and clickable('register') and tray.clickable"));
  // Later balloons and tutorial triggers change nothing; the triggers still reach the class.
  run(R"lua(
    level:onMessageClick("ok", "SOME_DIALOG")
    level:onMessageClick("maybe", "TUTORIAL_QUESTION")
    print(trigger("doHintArrow", "p2"), trigger("endTutorial", ""), trigger("setTutorialState", "x"))
  )lua");
  EXPECT_EQ(str("joined(played)"), "onTutorialNo");
  // print separates its arguments with tabs. The class: prefix comes from old_handleTrigger, so
  // its result must also be returned to the caller.
  EXPECT_EQ(printed(), "class:doHintArrow\tclass:endTutorial\tclass:setTutorialState\n");
  EXPECT_TRUE(truth("level.tutorialState == nil and clickable('p2') and clickable('fence') == false"));
  EXPECT_TRUE(truth("#arrows == 0"));
}

TEST_F(FirstShiftTutorialTest, ArrowChainsMoveOnAtTheClickAndSingleArrowsLeaveThemAlone) {
  run(R"lua(
    level:startTutorial()
    trigger("doHintArrow", " p2,p5 , tutorialCustomer")
    click("p2")
  )lua");
  // The arrow is on p5 before the work on p2 is done.
  EXPECT_EQ(str("joined(arrows)"), "+p2, -p2, +p5");
  // The click moves the permission along with the arrow: p5 opens and p2 closes, although finish
  // was never called for p2. The stray spaces in the hint list must not become part of the names.
  EXPECT_TRUE(truth("clickable('p5') and not clickable('p2')"));
  // No customer state is entered in this test, so the group is set by hand before the click on p5
  // moves the chain to tutorialCustomer.
  run("level.currentGroup = group click('p5')");
  EXPECT_EQ(str("joined(arrows)"), "+p2, -p2, +p5, -p5, +groupIcon");
  run("click('groupIcon') arrows = {} trigger('doHintArrow', 'register') click('register')");
  EXPECT_EQ(str("joined(arrows)"), "+register, -register");
  // The chain of three ended at index 3, and the later single arrow on register must not reset or
  // advance it.
  EXPECT_EQ(num("level.tutorialHintArrowIdx"), 3);
  EXPECT_EQ(str("joined(unhinted)"), "p2, p5, tutorialCustomer");
}

TEST_F(FirstShiftTutorialTest, BadHintsAndSpawnsArePrintedAndPlayGoesOn) {
  run(R"lua(
    level:startTutorial()
    -- a second arrow on an arrowed object keeps its own handler: one click, no recursion
    trigger("doHintArrow", "p2") trigger("doHintArrow", "p2")
    click("p2")
    trigger("doHintArrow", "p5,")  -- a trailing comma names nothing more
    trigger("fireSpawnTrigger", "{ place = ")
  )lua");
  // Two arrows were put on p2 before one click. Had the second saved the first one's handler as
  // the original, the click could be logged twice or call itself without end.
  EXPECT_EQ(str("joined(clicks)"), "p2");
  // The list "p5," counts as one name, so p5 gets a single arrow and no chain is stored.
  EXPECT_TRUE(truth("rawequal(level.tutorialHintArrowObjects, nil) and clickable('p5')"));
  EXPECT_NE(printed().find("does not read as a table"), std::string::npos);
  // A good spawn goes through the level's own spawn, outside the customer list.
  run(R"lua(
    spawned = nil
    level.old_handleTrigger = function(_, name, data) if name == "spawn" then spawned = data end end
    trigger("fireSpawnTrigger", '{ place = "counter", delay = 1000, customers = { traits = "kid" } }')
  )lua");
  // The data was text in the trigger and must arrive as a table under the spawn trigger.
  // fromCustomerList has to be false itself, as nil would not pass.
  EXPECT_TRUE(truth("spawned.place == 'counter' and spawned.fromCustomerList == false"));
}

}  // namespace
