// Love moments: the task shows the keepsake node unless it is a dummy or already owned, waits
// for it, and removes it when the sequence is skipped; the node's keepsake flashes every second
// and no worker is sent to it.
#include <string>

#include "engine/player/PlayerData.h"
#include "engine/tasks/TaskRuntime.h"
#include "game/tasks/TaskClassTest.h"

namespace mivella::test {
namespace {

class LoveMomentTest : public TaskClassTest {
 protected:
  void SetUp() override {
    TaskClassTest::SetUp();
    load("script/LoveMoment");
    engine::PlayerData::of(state()).publish();
    // moment() builds a new description on each call, and the given fields replace its defaults.
    // nodes() leaves out nodes already marked __deleted, so a count of 0 means none is still live
    // in the scene.
    run(R"(
      w = character("wrenna")
      function moment(fields)
        local d = {class = "LoveMomentTask", actor = w, loveMomentId = 5, floatingThingPos = {x = 10, y = 20},
                   circleTarget = "wrenna"}
        for k, v in pairs(fields or {}) do d[k] = v end
        return d
      end
      function nodes()
        local out = {}
        scene:traverse(function(_, n) if n.className == "LoveMoment" and not n.__deleted then out[#out + 1] = n end end)
        return out
      end
    )");
  }
};

TEST_F(LoveMomentTest, ADummyOrAnOwnedKeepsakeShowsNothing) {
  run("t = queue(moment({dummy = true})) markAfter(w, 'dummy')");
  frames(1);
  EXPECT_TRUE(truth("marks.dummy ~= nil and #nodes() == 0")) << "a dummy ends in the frame it starts";
  engine::PlayerData::of(state()).addLoveMoment(5);
  run("t = queue(moment()) markAfter(w, 'owned')");
  frames(1);
  EXPECT_TRUE(truth("#nodes() == 0"));
  frames(1);
  EXPECT_TRUE(truth("marks.owned ~= nil")) << "the task ends at its first update and the sequence goes on";
}

TEST_F(LoveMomentTest, TheDurationIsThePhasesSumUnlessGiven) {
  struct Case {
    const char* fields;
    double duration;
  };
  // The three default phases add up to 5500 ms.
  const Case cases[] = {{"{}", 5500},
                        {"{startDuration = 100, loveMomentDuration = 200, endDuration = 300}", 600},
                        {"{duration = 1234}", 1234}};
  // The first case falls back to 5500, the second adds 100 + 200 + 300 to 600, and in the third
  // the given 1234 wins over the sum of the default phases.
  for (const Case& c : cases) {
    run(std::string("t = moment(") + c.fields + ") t = queue(t)");
    frames(1);
    EXPECT_EQ(num("t.duration"), c.duration) << c.fields;
    // The task waits for its node, so removing it lets the task end; left alone, it would hold up
    // w's queue and the next case's task would not have started after one frame.
    run("for _, n in ipairs(nodes()) do n:remove() end");
    frames(2);
  }
}

TEST_F(LoveMomentTest, TheNodeTakesTheTasksSettingsAndGoesOnTheTopLayerOrTheScene) {
  run("t = queue(moment({circleRadius = 320, numStars = 7}))");
  frames(1);
  EXPECT_TRUE(truth("#nodes() == 1 and nodes()[1].parent == level.topLayer"));
  // 320 and 7 come from this task and 5 from moment(); 1500 and 500 are defaults, as neither is
  // given here.
  EXPECT_EQ(str("(function() local n = nodes()[1] return table.concat({n.circleRadius, n.numStars, "
                "n.circleDuration, n.loveMomentId, n.startDuration}, ' ') end)()"),
            "320 7 1500 5 500");
  EXPECT_FALSE(truth("nodes()[1]:allowWork(w)")) << "no character is sent to work on a love moment";
  // Without a running level the node goes onto the current scene.
  run("for _, n in ipairs(nodes()) do n:remove() end savedLevel = level level = nil");
  frames(2);
  run("t2 = queue(moment({loveMomentId = 6}))");
  frames(1);
  EXPECT_TRUE(truth("#nodes() == 1 and nodes()[1].parent == scene"));
  run("level = savedLevel");
}

TEST_F(LoveMomentTest, SkippingRemovesTheNodeAndAfterwardsDoesNothing) {
  run("root = taskSystem:newAnimation({id = 'scene', name = 'scene'}, {}) t = root:add(moment())");
  frames(2);
  EXPECT_TRUE(truth("#nodes() == 1"));
  engine::TaskRuntime::of(state()).skip(state().run("return root").value());
  // The task still holds its removed node, so the second skip below meets a deleted node rather
  // than nil.
  EXPECT_TRUE(truth("#nodes() == 0 and t.loveMomentNode.__deleted"));
  run("LoveMomentTask.skip(t)");  // the node is gone: nothing happens
  EXPECT_TRUE(truth("#nodes() == 0"));
}

TEST_F(LoveMomentTest, TheFloatingKeepsakeFlashesEverySecondTheFirstAtOnce) {
  run("t = queue(moment())");
  frames(1);
  // Counts the keepsake's children named 'flashing' by walking from sibling to sibling. Earlier
  // flashes are still among them, so the result is a running total in this test.
  auto flashes = [&] {
    return num(
        "(function() local k, n = nodes()[1]:getChild('floatingThing'), 0 "
        "local c = k:getNext(k) while c do if c.name == 'flashing' then n = n + 1 end c = c:getNext(k) end "
        "return n end)()");
  };
  frames(1);
  EXPECT_EQ(flashes(), 1);
  EXPECT_EQ(
      str("(function() local f = nodes()[1]:getChild('floatingThing'):getChild('flashing') "
          "return table.concat({f.library, f.emitter, f.x, f.y, f.scale, tostring(f.started)}, ' ') end)()"),
      "effects:particles flashing 0 -60 0.4 true");
  // Whole-number division gives 62 frames of 16 ms, or 992 ms. With the two frames before, that
  // makes 1024 ms, just past the second flash. The 125 frames further down bring it to 3024 ms,
  // past the flashes at two and three seconds, hence 4.
  frames(1000 / 16);
  EXPECT_EQ(flashes(), 2);
  frames(2 * 1000 / 16);
  EXPECT_EQ(flashes(), 4);
}

TEST_F(LoveMomentTest, TheTaskEndsWhenTheNodeIsFinishedAndTheKeepsakeIsThePlayers) {
  load("script/Text");
  run("t = queue(moment({loveMomentId = 3, startDuration = 100, loveMomentDuration = 100, endDuration = "
      "100})) "
      "markAfter(w, 'done')");
  frames(1);
  EXPECT_FALSE(engine::PlayerData::of(state()).hasLoveMoment(3));
  // Eleven frames of 16 ms are 176 ms: past the 100 ms opening but short of the 300 ms at which
  // the phases end. Twenty more reach 496 ms, when the node is gone and the sequence has moved on.
  frames(10);
  EXPECT_TRUE(engine::PlayerData::of(state()).hasLoveMoment(3)) << "found at the end of the opening";
  frames(20);
  EXPECT_TRUE(truth("marks.done ~= nil and #nodes() == 0"));
  EXPECT_EQ(recorded("keepsake").size(), 1u);
  // The keepsake dialog shows it.
  EXPECT_EQ(str("(function() local d scene:traverse(function(_, n) if n.dialogId == 'lovemoment_item' then d "
                "= n end end) "
                "return d:getChild('header_text').text .. ' | ' .. d:getChild('SPRITE_ITEM').image end)()"),
            "Grandpa’s magic hat | lovemoment_3:lovemoments");
}

}  // namespace
}  // namespace mivella::test
