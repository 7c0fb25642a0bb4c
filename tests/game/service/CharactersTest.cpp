/*
 * Runs character behaviour inside a live level: leaving a room, accepting treats, returning to a
 * post, and the cleaner, entertainer and restocker helpers. Lua snippets create the characters and
 * change their fields, the engine is stepped by frames, and Lua expressions read the result. The
 * fixture wraps the task system's addTask, so tests can tell whether an action queued a task and
 * how often.
 */
#include <string>
#include <vector>

#include "engine/service/ServiceFixture.h"

namespace mivella::test {
namespace {

class CharactersTest : public ServiceTest {
 protected:
  void SetUp() override {
    // The base SetUp comes first because the wrapper needs an existing taskSystem. It passes every
    // call on to the original, so queued tasks still run. A class that was not queued has no
    // entry, which is why tests compare with nil and not 0.
    ServiceTest::SetUp();
    // Counts the tasks queued by class.
    run("queued = {} local add = taskSystem.addTask"
        " taskSystem.addTask = function(self, d) queued[d.class] = (queued[d.class] or 0) + 1 return "
        "add(self, d) end");
  }
};

TEST_F(CharactersTest, MembersLeaveFiveHundredMillisecondsApartAfterThreeHundred) {
  run("cs = {} for i = 0, 2 do cs[i] = level:add{ class = 'Customer', name = 'c' .. i, x = 500, y = 500 }"
      " cs[i]:leaveRoom(i, 0) end");
  double start = engine().time();
  // -1 marks a member that has not moved yet; its time is recorded at the first frame in which x
  // differs from 500.
  std::vector<double> moved(3, -1);
  runUntil(
      [&] {
        for (int i = 0; i < 3; ++i)
          if (moved[i] < 0 && num("cs[" + std::to_string(i) + "].x") != 500)
            moved[i] = engine().time() - start;
        return moved[2] >= 0;
      },
      3000);
  // The queue's frame steps add a few frames before the first walk step; the stagger is exact.
  EXPECT_GE(moved[0], 300);
  // Allows four frames of 16 ms, so the first step falls between 300 and 364 ms. The gaps between
  // members may be off by one frame.
  EXPECT_LE(moved[0], 300 + 4 * 16);
  EXPECT_NEAR(moved[1] - moved[0], 500, 16);
  EXPECT_NEAR(moved[2] - moved[1], 500, 16);
  ASSERT_TRUE(runUntil("cs[0].x == 60 and cs[0].y == 1400"));  // exit 0 of room 0
  // Without an exit, one of the room's exits.
  run("d = level:add{ class = 'Customer', name = 'd', x = 500, y = 500 } d:leaveRoom(0)");
  // Both accepted exits lie at y 1400, so waiting on y works whichever one is picked.
  ASSERT_TRUE(runUntil("d.y == 1400"));
  EXPECT_TRUE(truth("d.x == 60 or d.x == 1900"));
}

TEST_F(CharactersTest, OnlyAGroupBelowHappyTakesASpecialTreat) {
  run("g = level:spawnCustomerGroup{ place = 'counter', customers = { 'regular' } }");
  // The limit lies between 3 and 4: moods 1 and 3 accept the treat, 4 and 5 refuse it.
  for (int mood : {1, 3, 4, 5})
    EXPECT_EQ(truth("(function() g.mood = " + std::to_string(mood) +
                    " return g:acceptsSpecialTreat('#cake') end)()"),
              mood < 4);
}

TEST_F(CharactersTest, AStationaryCharacterShowsItsPostOnlyExactlyThereAndWalksBackOnce) {
  run("walkBacks = 0 function level:onStationaryWalkBack() walkBacks = walkBacks + 1 end");
  run("s = level:add{ class = 'StationaryCharacter', name = 's', x = 200.5, y = 300, waitPosition = { x = "
      "200, y = 300 } }");
  // Half a unit off in x already counts as being away from the post.
  EXPECT_FALSE(truth("s:evaluateAtStationaryPosition()"));
  EXPECT_TRUE(truth("s.appearances == nil or s.appearances.stationary == nil"));
  run("s.x = 200");
  EXPECT_TRUE(truth("s:evaluateAtStationaryPosition() and s.appearances.stationary == 'stationary'"));
  // Already at the post, so neither a walk nor the level's callback may follow.
  run("s:backToWaitPosition()");
  EXPECT_TRUE(truth("queued.WalkToTask == nil and walkBacks == 0"));
  // The second call comes while the first walk is pending and must not queue another or repeat the
  // callback.
  run("s.x = 600 s:backToWaitPosition() s:backToWaitPosition()");
  EXPECT_EQ(num("queued.WalkToTask"), 1);
  EXPECT_EQ(num("walkBacks"), 1);
  ASSERT_TRUE(runUntil("s.wp == nil"));
  EXPECT_TRUE(truth("s.x == 200 and s.appearances.stationary == 'stationary'"));
  // Unset and false are different answers: nil until stationaryActive is set, then the value of
  // workActive.
  EXPECT_TRUE(truth("s:isWorkActive() == nil"));
  run("s.stationaryActive = true s.workActive = false");
  EXPECT_TRUE(truth("s:isWorkActive() == false"));
}

TEST_F(CharactersTest, HelperTypesClaimTheirLevelFieldAndGiveUpOnlyTheirOwn) {
  run("a = level:add{ class = 'CleanerEntertainerRestocker', name = 'a', helperType = 'cleaner' }");
  EXPECT_TRUE(truth("level.cleaner == a and a.isCleaner and not a.isEntertainer"));
  run("b = level:add{ class = 'CleanerEntertainerRestocker', name = 'b', helperType = 'cleaner' }");
  EXPECT_TRUE(truth("level.cleaner == b"));
  // When a changes type, level.cleaner already belongs to b, so a must leave it alone and claim
  // just level.entertainer.
  run("a.helperType = 'entertainer' a:updateHelperType()");
  EXPECT_TRUE(truth("level.cleaner == b and level.entertainer == a and a.clickable"));
  EXPECT_TRUE(truth("a:allowWork(hero) == false and a:onClick() == true and a.selected"));
  // An unknown type claims nothing, but b still gives up the field it held.
  run("b.helperType = 'juggler' b:updateHelperType()");
  EXPECT_TRUE(truth("level.cleaner == nil and not (b.isCleaner or b.isEntertainer or b.isRestocker)"));
  // rawget looks at the object itself and skips its class, so this shows that b carries no onTick
  // of its own.
  EXPECT_TRUE(truth("rawget(b, 'onTick') == nil"));
}

TEST_F(CharactersTest, ARestockerRestocksWatchedObjectsAtOrBelowTheThresholdWhilePlaying) {
  run("r = level:add{ class = 'CleanerEntertainerRestocker', name = 'r', helperType = 'restocker',"
      " x = 100, y = 100, waitPosition = { x = 100, y = 100 } }");
  // The same object is reported ten times but is watched once, which together with mid makes two
  // entries.
  run("low = level:add{ class = 'Object', name = 'low', stock = 1, maxStock = 5, workPos = { x = 300, y = "
      "100 } }"
      " mid = level:add{ class = 'Object', name = 'mid', stock = 2, maxStock = 5 }"
      " for i = 1, 10 do r:status_onDisplayStockChange(low) end r:status_onDisplayStockChange(mid)");
  EXPECT_EQ(num("#r.objects"), 2);
  engine().runFrames(3);
  EXPECT_TRUE(truth("queued.RestockTask == nil"));  // the shift has not started
  run("level:shiftStart()");
  engine().runFrame();
  EXPECT_EQ(num("queued.RestockTask"), 1);
  EXPECT_TRUE(truth("r.isRestocking and r.isActive"));
  run("mid:remove()");
  // The removed object leaves the watch list during the next frame.
  engine().runFrame();
  EXPECT_EQ(num("#r.objects"), 1);
}

}  // namespace
}  // namespace mivella::test
