/*
 * Covers objects that act on their own in a level: a mouse to find, a trigger area, a progress bar
 * and butterflies. SetUp replaces the level's createFloater and fireTrigger with recorders and the
 * player with a stub that counts found mice, so the tests compare plain text and numbers. Time
 * passes only through frames(), and random ranges are pinned by giving the minimum and maximum the
 * same value.
 */
#include <string>

#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

// The ambient objects in the first fixture shift, with the level's floaters and triggers noted.
class AmbientTest : public StationTest {
 protected:
  void SetUp() override {
    StationTest::SetUp();
    enter("room1_1");
    // Absent fields are written as "nil" by tostring, so the expected strings also show which data
    // was left out.
    run(R"(
      floaters, fired, found = {}, {}, 0
      function level:createFloater(d)
        floaters[#floaters + 1] = d.textId .. " " .. tostring(d.bonusScore) .. " " .. tostring(d.bonusTextId)
      end
      function level:fireTrigger(name, data)
        fired[#fired + 1] = name .. ":" .. tostring(data.type) .. ":" .. tostring(data.characterName)
      end
      player = {foundMouse = function() found = found + 1 end}
    )");
  }
};

TEST_F(AmbientTest, AMouseAppearsAndIsFoundOnce) {
  // onMouseFound answers false, which leaves the find to the player. Equal delays make showDelay
  // exactly 100.
  run(R"(
    hidden = 0
    level.challengeManager = {onMouseHidden = function() hidden = hidden + 1 end,
                              onMouseFound = function() return false end}
    mouse = level.gameLayer:newChild{class = "Mouse", name = "mouse", minShowDelay = 100, maxShowDelay = 100,
                                     mouseShowTime = 200}
  )");
  EXPECT_TRUE(truth("mouse.visible == false and mouse.clickable and mouse.showDelay == 100"));
  EXPECT_TRUE(truth("mouse:onClick() == true and found == 0"));  // not up: nothing
  frames(8);
  EXPECT_TRUE(truth("mouse.visible and mouse.showing and mouse.showTimes == 1"));
  EXPECT_EQ(recorded("sound").back(), "mouse_squeak:sound");
  // The second click comes while the mouse is still up, and must not count again.
  run("mouse:onClick(); mouse:onClick()");
  EXPECT_EQ(num("found"), 1);  // the challenge did not take it: the player counts it
  EXPECT_EQ(str("table.concat(floaters, ', ')"), "MOUSE_FOUND 100 MOUSE_FOUND_FMT");
  EXPECT_TRUE(truth("level.foundMouse == true and mouse.clickable == false"));
  frames(60);
  EXPECT_TRUE(truth("mouse.visible == false and mouse.showing == false and hidden == 1"));
  // A later appearance cannot be clicked.
  frames(20);
  run("mouse:onClick()");
  EXPECT_EQ(num("found"), 1);
}

TEST_F(AmbientTest, AFindWithoutScoreShowsNoBonus) {
  // Setting visible by hand skips the wait for the mouse. A score of 0 drops both the score and
  // its text from the floater.
  run(R"(mouse = level.gameLayer:newChild{class = "Mouse", name = "mouse", scoreWhenFound = 0}
         mouse.visible = true
         mouse:onClick())");
  EXPECT_EQ(str("floaters[1]"), "MOUSE_FOUND nil nil");
  EXPECT_EQ(num("found"), 1);
}

TEST_F(AmbientTest, ATriggerRectangleFiresAsCharactersComeAndGo) {
  // The area spans x from 10 up to but not including 110, so a on the left edge is inside while b
  // on the right edge is not.
  run(R"(
    a = {name = "a", x = 10, y = 10}
    b = {name = "b", x = 110, y = 10}  -- on the right edge: outside
    function level:getCharacters() return {a, b} end
    area = level.gameLayer:newChild{class = "TriggerObject", name = "area", left = 10, top = 0, width = 100,
      height = 50, objectToTrigger1 = "door", fireToLevel = true}
  )");
  frames(2);
  // An event is fired first as an "object" trigger carrying the event as its type, then under its
  // own name. The first-enter pair follows the enter pair and names no character. Two frames have
  // run but there is one set, so staying inside repeats nothing.
  EXPECT_EQ(str("table.concat(fired, ' ')"),
            "object:trigger_onEnter:a trigger_onEnter:nil:a object:trigger_onFirstEnter:nil "
            "trigger_onFirstEnter:nil:nil");
  EXPECT_EQ(num("area:getNumCharactersInside()"), 1);
  run("fired = {}; a.x = 200");
  frames(1);
  EXPECT_EQ(str("table.concat(fired, ' ')"),
            "object:trigger_onLeave:a trigger_onLeave:nil:a object:trigger_onLastLeave:nil "
            "trigger_onLastLeave:nil:nil");
  // x = 20 is inside the area again, so only the inactive flag can keep the list empty.
  run("fired = {}; area.active = false; a.x = 20");
  frames(1);
  EXPECT_EQ(str("table.concat(fired, ' ')"), "");
}

TEST_F(AmbientTest, AProgressBarShowsItsPercentage) {
  run(R"(bar = level.gameLayer:newChild{class = "ProgressBar", name = "bar",
           front = {class = "Sprite", name = "fill", x = 0, y = 0, width = 200, height = 100},
           label = {class = "Sprite", name = "text"}})");
  // The percentage is cut, not rounded: 0.996 gives 99%. Values outside 0 to 1 are limited to that
  // range, and the check after the loop shows the stored progress is limited as well.
  struct Case {
    const char* progress;
    const char* label;
  } cases[] = {{"0.5", "50%"}, {"0.996", "99%"}, {"1.0", "100%"}, {"1.7", "100%"}, {"-0.2", "0%"}};
  for (const Case& k : cases) {
    run(std::string("bar:setProgress(") + k.progress + ")");
    EXPECT_EQ(str("bar.label.text"), k.label) << k.progress;
  }
  EXPECT_TRUE(truth("bar.progress == 0"));
  run("bar:setProgress(1.7)");
  // A full bar has no clip rectangle at all, rather than one of full size.
  EXPECT_TRUE(truth("bar.front.clipRect == nil"));
  // Between the clips 100 - 10 - 6 = 84 units are left, and half of that is 42. The rectangle
  // therefore starts at 10 + 42 = 52 and is 42 + 6 = 48 high.
  run("bar.horizontal = false; bar.startClip = 10; bar.endClip = 6; bar:setProgress(0.5)");
  EXPECT_EQ(str("bar.front.clipRect.y .. ' ' .. bar.front.clipRect.height"), "52 48");  // the bottom 48 units
}

TEST_F(AmbientTest, ButterfliesComeBackFromOutsideTheScreen) {
  // With no time fast-forwarded the butterflies are still at their starting points when checked.
  run(R"(
    flock = level.gameLayer:newChild{class = "Butterflies", name = "flock", butterflyVelocityMinX = 50,
      butterflyVelocityMaxX = 50, butterflyTimeBeforeReappearMin = 2000, butterflyTimeBeforeReappearMax = 2000,
      secondsToFastForward = 0}
    flock:onPreInitializeLevel()
  )");
  EXPECT_EQ(num("#flock.butterflies"), 4);
  // The direction of a butterfly is not fixed, so either one is accepted as long as side and flip
  // match it: -100 unflipped when going right, 2148 flipped when going left.
  EXPECT_TRUE(
      truth("(function() for _, b in ipairs(flock.butterflies) do "
            "if b.goingRight and (b.x ~= -100 or b.flipHorizontal) then return false end "
            "if not b.goingRight and (b.x ~= 2048 + 100 or not b.flipHorizontal) then return false end end "
            "return true end)()"));
  EXPECT_NE(error("level.gameLayer:newChild{class = 'Butterflies', butterflyVelocityMinX = 120, "
                  "butterflyVelocityMaxX = 100}")
                .find("butterflyVelocityMinX is above butterflyVelocityMaxX"),
            std::string::npos);
}

}  // namespace
}  // namespace mivella::test
