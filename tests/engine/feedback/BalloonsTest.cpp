/*
 * Shows balloons on a script object, then clicks, skips and hides them and checks what is left:
 * the balloon's fields, its entry in the owner's messageDialogs table and the engine's record. The
 * tests work through Lua snippets in one script state, where `owner` and the balloons stay
 * globals, so each check reads what earlier snippets left behind. Clicks call a button's onClick
 * directly, so no pointer position plays a part here.
 */
#include "engine/loop/Engine.h"
#include "support/ScriptTest.h"

namespace mivella::test {
namespace {

class BalloonsTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    load("script/objects/Object");
    // Record entries carry this name as their node, hence the "wrenna ..." lines expected below.
    run("owner = scene:newChild{class = 'Object', name = 'wrenna'}");
  }
  engine::Engine& engine() { return engine::Engine::of(state()); }
  // Record entries of one kind, as "node ref" lines.
  std::vector<std::string> recorded(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& e : engine().record())
      if (e.kind == kind) out.push_back(e.node + " " + e.ref);
    return out;
  }
};

TEST_F(BalloonsTest, PlainMessageHasTheDefaultSettingsAndIsRecorded) {
  run("b = owner:showMessageDialog{textId = 'HELLO'}");
  EXPECT_EQ(str("b.dialogId"), "HELLO");
  EXPECT_EQ(str("b.name"), "HELLO");
  EXPECT_EQ(str("b.tipType .. b.tipSide .. b.maxLineCount"), "pointcenter4");
  EXPECT_EQ(str("b:getChild('message').maxWidth .. ' ' .. b:getChild('message').textScale"), "550 40");
  EXPECT_EQ(str("b:getChild('message').font"), "vag_rounded_kq_small:default");
  EXPECT_TRUE(truth("owner:findMessageDialog('HELLO') == b"));
  EXPECT_EQ(recorded("balloon"), std::vector<std::string>{"wrenna HELLO"});
}

TEST_F(BalloonsTest, DialogIdsWithoutATextId) {
  run("a = owner:showMessageDialog{}");
  EXPECT_EQ(str("a.dialogId"), "");
  EXPECT_TRUE(truth("owner.messageDialogs[''] == a"));
  run("b = owner:showMessageDialog{text = 'literal'}");
  // A literal text brings no textId to use as the id, so the balloon gets a whole number instead.
  // The test pins its range and not its value, and the record shows the text itself.
  EXPECT_TRUE(
      truth("type(b.dialogId) == 'number' and b.dialogId >= 1 and b.dialogId <= 999999 and "
            "b.dialogId % 1 == 0"));
  EXPECT_EQ(recorded("balloon").back(), "wrenna literal");
}

TEST_F(BalloonsTest, ASecondBalloonOfTheSameIdReplacesTheFirst) {
  run("first = owner:showMessageDialog{textId = 'X'}; second = owner:showMessageDialog{textId = 'X'}");
  EXPECT_TRUE(truth("first.__deleted"));
  EXPECT_TRUE(truth("owner:findMessageDialog('X') == second"));
}

TEST_F(BalloonsTest, PhoneSizes) {
  auto options = defaultOptions();
  options.flags.push_back({"isPhone", true});
  // The restart replaces the script state, and the owner made in SetUp goes with it, so the script
  // is loaded and an owner made again.
  restart(options);
  load("script/objects/Object");
  run("owner = scene:newChild{class = 'Object'}; b = owner:showYesNoMessage{textId = 'Q'}");
  // One and a half times the plain sizes: 550 * 1.5 = 825 and 40 * 1.5 = 60.
  EXPECT_EQ(str("b:getChild('message').maxWidth .. ' ' .. b:getChild('message').textScale"), "825 60");
  EXPECT_EQ(num("b:getSpriteExt('yes').scale"), 1.7);
}

TEST_F(BalloonsTest, OffsetFormsAgree) {
  run("a = owner:showMessageDialog{textId = 'A', offset = {20, -5}}");
  run("b = owner:showMessageDialog{textId = 'B', offset = {x = 20, y = -5}}");
  run("c = owner:showMessageDialog{textId = 'C'}");
  EXPECT_EQ(str("a.offset.x .. ',' .. a.offset.y .. ' ' .. b.offset.x .. ',' .. b.offset.y"), "20,-5 20,-5");
  EXPECT_EQ(str("c.offset.x .. ',' .. c.offset.y"), "0,0");
}

// The chain of hooks a click goes through when nobody answers it, ending in the scene's command
// handler and this balloon's hide.
TEST_F(BalloonsTest, AnUnansweredClickOnNoGoesDownTheWholeChain) {
  // No hook here returns a value, which counts as unanswered, so the click falls through to the
  // next one. The scene is handed the owner, not the balloon: its o.name is wrenna.
  run(R"(
    seen = {}
    level = {onMessageClick = function(self, cmd, id, o) seen[#seen+1] = 'level ' .. cmd .. ' ' .. id end}
    event = {onMessageClick = function(self, cmd, id, o) seen[#seen+1] = 'event ' .. cmd end}
    scene.cpp_handleCommand = function(self, cmd, o) seen[#seen+1] = 'scene ' .. cmd .. ' ' .. o.name end
    b = owner:showYesNoMessage{textId = 'Q'}
    b:getSpriteExt('no'):onClick()
  )");
  EXPECT_EQ(str("table.concat(seen, '|')"), "level no Q|event no|scene no wrenna");
  EXPECT_TRUE(truth("b.__deleted"));
  EXPECT_TRUE(truth("owner:findMessageDialog('Q') == nil"));
}

TEST_F(BalloonsTest, TheTaskHookIsAskedFirstAndAHandledClickLeavesTheBalloonOpen) {
  // Returning true ends the chain: 'level' never reaches `seen`, and the hide at the chain's end
  // does not run.
  run(R"(
    seen = {}
    task = {onMessageClick = function(self, cmd, id, o) seen[#seen+1] = cmd; return true end}
    level = {onMessageClick = function() seen[#seen+1] = 'level' end}
    b = owner:showOkMessage{textId = 'OK', task = task}
    b:getSpriteExt('ok'):onClick()
  )");
  EXPECT_EQ(str("table.concat(seen, '|')"), "ok");
  EXPECT_FALSE(truth("b.__deleted"));
}

TEST_F(BalloonsTest, AClickOnTheTextCarriesMessageAndHidesOnlyThisBalloon) {
  // b takes over a's id after it was shown and gets a second key in the table. A hide that matched
  // by id could take b along.
  run(R"(
    cmds = {}
    scene.cpp_handleCommand = function(self, cmd) cmds[#cmds+1] = cmd end
    a = owner:showMessageDialog{textId = 'T'}
    b = owner:showMessageDialog{textId = 'U', dialogId = 'other'}
    owner.messageDialogs.extra = b
    b.dialogId = 'T'
    a:getChild('message'):onClick()
  )");
  EXPECT_EQ(str("cmds[1]"), "message");
  EXPECT_TRUE(truth("a.__deleted"));
  EXPECT_FALSE(truth("b.__deleted"));
}

TEST_F(BalloonsTest, SkippingAYesNoBalloonRunsTheClickOfNo) {
  // The balloon's own onTaskSkip is passed in but must not run: 'own' is missing from `seen`, and
  // the skip returns true.
  run(R"(
    seen = {}
    level = {onMessageClick = function(self, cmd) seen[#seen+1] = cmd; return true end}
    b = owner:showYesNoMessage{textId = 'Q', onTaskSkip = function() seen[#seen+1] = 'own' end}
    answer = b:onTaskSkip()
  )");
  EXPECT_EQ(str("table.concat(seen, '|')"), "no");
  EXPECT_TRUE(truth("answer == true"));
}

TEST_F(BalloonsTest, HidingWithAndWithoutAll) {
  // b is still filed under 'B' but now answers to 'A' as well. With the second argument false only
  // one match goes; left out, as for c and d below, all matches go.
  run(R"(
    a = owner:showMessageDialog{textId = 'A'}
    b = owner:showMessageDialog{textId = 'B'}
    b.dialogId = 'A'
    owner:hideMessageDialog('A', false, 0)
  )");
  EXPECT_TRUE(truth("a.__deleted"));
  EXPECT_FALSE(truth("b.__deleted"));
  run("c = owner:showMessageDialog{textId = 'C'}; d = owner:showMessageDialog{textId = 'D'}; d.dialogId = "
      "'C'");
  run("owner:hideMessageDialog('C')");
  EXPECT_TRUE(truth("c.__deleted and d.__deleted"));
}

TEST_F(BalloonsTest, AHideOverTimeClosesLaterAndLeavesTheRegistry) {
  run("b = owner:showMessageDialog{textId = 'H'}; owner:hideMessageDialog(b, true, 100)");
  // Three frames of 16 ms make 48 of the 100 ms, so the balloon is still registered; five more
  // make 128.
  engine().runFrames(3);
  EXPECT_TRUE(truth("owner:findMessageDialog('H') == b"));
  engine().runFrames(5);
  EXPECT_TRUE(truth("owner:findMessageDialog('H') == nil and b.__deleted"));
  EXPECT_EQ(recorded("balloonClosed"), std::vector<std::string>{"wrenna H"});
  // Six frames reach 96 ms and the seventh 112, so the close falls in frame 7.
  EXPECT_EQ(engine().record().back().frame, 7u);
}

TEST_F(BalloonsTest, RemovingAnUnregisteredNodeStillRemovesIt) {
  run("b = owner:showMessageDialog{textId = 'R'}; owner.messageDialogs.R = nil; "
      "owner:removeMessageDialog(b)");
  EXPECT_TRUE(truth("b.__deleted"));
  // Neither a string no balloon has nor a bare number finds anything; both calls just have to get
  // through.
  run("owner:removeMessageDialog('nothing'); owner:hideMessageDialog(42)");
}

}  // namespace
}  // namespace mivella::test
