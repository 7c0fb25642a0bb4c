/*
 * Queues tasks that act on a single character and checks what they leave behind, from one-frame
 * changes to walks. Stub functions on the character, its station and a drop target record calls in
 * Lua globals. A mark queued behind a task shows when that task has finished, so results and
 * timing are read after stepping a number of frames.
 */
#include "game/tasks/TaskClassTest.h"

namespace mivella::test {
namespace {

using ActorTasksTest = TaskClassTest;

// Tasks that change one thing on their actor and are complete in the frame they start.
TEST_F(ActorTasksTest, OneStepActorTasks) {
  struct Case {
    const char* descriptor;  // the rest of the descriptor after class and actor
    const char* check;
  } cases[] = {
      {"class = 'BaseAnimationTask', baseAnimation = 'lucan_hat'",
       "a.baseAnimation == 'lucan_hat' and a.defaultSection == ''"},
      {"class = 'PlayDefaultAnimationTask'", "a.animation == 'default'"},
      {"class = 'RemoveAppearanceTask'", "removed == ''"},
      {"class = 'AllowIdleAnimationsTask'", "a.playIdleAnimations == false"},
      {"class = 'AllowIdleAnimationsTask', playIdleAnimations = true", "a.playIdleAnimations == true"},
      {"class = 'LeaveStationTask'", "a.state == 'walking to station' and left == a"},
      {"class = 'LeaveStationTask', station = other", "left == 'other'"},
      {"class = 'PlaceCustomerTask', target = drop", "dropped == a"},
  };
  for (const Case& k : cases) {
    // Everything is a Lua global because the descriptors refer to names such as other and drop.
    // The two stations record different values, which shows whether the task used its own station
    // or the actor's.
    run(R"(
      a = character("a")
      function a:setState(s) self.state = s end
      function a:removeAppearance(id) removed = id end
      a.station = {leave = function(self, who) left = who end}
      other = {leave = function() left = "other" end}
      drop = {onObjectDrop = function(self, who) dropped = who end}
    )");
    // The descriptor is placed after the actor, giving for example queue{actor = a, class =
    // 'LeaveStationTask', station = other}.
    run(std::string("queue{actor = a, ") + k.descriptor + "}; markAfter(a, 'done')");
    frames(1);
    EXPECT_TRUE(truth(k.check)) << k.descriptor;
    // The mark waits behind the task, so finding it after one frame proves that the task ended in
    // the frame it began.
    EXPECT_TRUE(truth("marks.done ~= nil")) << k.descriptor;
    // Clears the recorded values, or a later case could pass on what an earlier one left.
    run("a:remove(); marks = {}; left, removed, dropped = nil");
  }
}

TEST_F(ActorTasksTest, AWalkToTheWaitPlace) {
  // The task is given no target; it takes the goal from the character's waitPosition and accepts
  // the actor by name.
  run(R"(
    clerk = character("clerk", {waitPosition = {x = 160, y = 0}})
    queue{class = "WalkToStationaryPositionTask", actor = "clerk"}
    markAfter(clerk, "there")
  )");
  frames(30);
  EXPECT_TRUE(truth("marks.there ~= nil and clerk.x == 160"));
}

// A character a sequence made walks out first and is removed after it has arrived.
TEST_F(ActorTasksTest, ASequencesCharacterLeavesAfterItsWalk) {
  // The two characters differ in createdInAnimation: guest has it and goes after its walk, stays
  // lacks it and remains at its target.
  run(R"(
    guest = character("guest", {createdInAnimation = true, x = 0, y = 0})
    root = taskSystem:newAnimation({id = "out", name = "out"}, {})
    root:add{class = "UpgradesWalkToTask", actor = guest, exitPosition = {x = 600, y = 0}}
    stays = character("stays")
    queue{class = "UpgradesWalkToTask", actor = stays, target = {x = 10, y = 0}}
  )");
  frames(20);
  // Twenty frames are enough to set off but not to arrive; removal at this point would cut the
  // walk short.
  EXPECT_FALSE(truth("guest.__deleted"));
  EXPECT_GT(num("guest.x"), 0);
  frames(60);
  EXPECT_TRUE(truth("guest.__deleted"));
  EXPECT_TRUE(truth("not stays.__deleted and stays.x == 10"));
}

}  // namespace
}  // namespace mivella::test
