/*
 * Queues tasks that call functions, set fields, fire triggers, play sounds, restock shelves or
 * stop the Ferris wheel, then steps frames and checks their effects. Objects are plain characters
 * with stubbed methods that record what reached them. Marks queued behind a task tell whether it
 * ended at once or held its queue. Tasks that lack what they need must report it and let the queue
 * go on.
 */
#include "game/tasks/TaskClassTest.h"

namespace mivella::test {
namespace {

using ControlTasksTest = TaskClassTest;

// The ways a CallTask finds what to call, each complete in the frame it starts.
TEST_F(ControlTasksTest, CallTaskFindsItsCallable) {
  // Five forms are tried: a line of code that can use actor, the name of a method on the actor,
  // the name of a global function with parameters, a function value, and text that is neither code
  // nor a method.
  run(R"(
    cart = character("ferris-cart1")
    wheel = character("ferris")
    function wheel:makeOutOfOrder() self.outOfOrder = true end
    function globalHook(object, task, a, b) globalSeen = object.name .. a .. b end
    queue{class = "CallTask", actor = "ferris-cart1", func = "actor.usedInGameplay = false"}
    queue{class = "CallTask", actor = wheel, func = "makeOutOfOrder"}
    queue{class = "CallTask", actor = wheel, call = "globalHook", params = {1, 2}}
    queue{class = "CallTask", actor = wheel, func = function(o, t) fnSeen = o == wheel and t.className end}
    queue{class = "CallTask", actor = wheel, func = "this is not code"}
  )");
  frames(1);
  EXPECT_TRUE(truth("cart.usedInGameplay == false"));
  EXPECT_TRUE(truth("wheel.outOfOrder"));
  // The global function gets the object, the task and then the parameters: "ferris", 1 and 2 join
  // to "ferris12".
  EXPECT_EQ(str("globalSeen"), "ferris12");
  // The expression gives the class name if the first argument is the wheel and false otherwise, so
  // one value checks both arguments.
  EXPECT_EQ(str("fnSeen"), "CallTask");
  EXPECT_NE(printed().find("nothing to call"), std::string::npos);
}

TEST_F(ControlTasksTest, SetTaskSetsItsFieldsAndValuesAtOnce) {
  // The values text is split into assignments that keep their types: numbers stay numbers and true
  // becomes a boolean. The malformed text in the third task must not keep its clickable field from
  // being set.
  run(R"(
    a = character("a")
    b = character("b")
    queue{class = "SetTask", actor = a, values = "x=60, y=376, rotation=8, flipHorizontal=true"}
    queue{class = "SetTask", actor = a, alpha = 0, duration = 1000}
    queue{class = "SetTask", actor = a, tgt = "b", clickable = false, values = "this = is wrong"}
    markAfter(a, "set")
  )");
  frames(1);
  EXPECT_EQ(str("a.x .. ' ' .. a.y .. ' ' .. a.rotation .. ' ' .. tostring(a.flipHorizontal)"),
            "60 376 8 true");
  EXPECT_EQ(num("a.alpha"), 0);
  // For this task duration is a field to copy to the actor, not a waiting time; the mark is
  // reached within the same frame.
  EXPECT_EQ(num("a.duration"), 1000);
  // tgt sends the fields to another object, here found by name, and the actor stays unchanged.
  EXPECT_TRUE(truth("b.clickable == false and a.clickable == nil"));
  // The task's internal fields must not be copied along with the ones it was asked to set.
  EXPECT_TRUE(truth("a.timer == nil and a.__cpp ~= b.__cpp"));
  EXPECT_TRUE(truth("marks.set ~= nil"));
}

TEST_F(ControlTasksTest, TriggerTaskCarriesItselfAndWaitsOnlyWithADuration) {
  run(R"(
    a = character("a")
    queue{class = "TriggerTask", actor = a, trigger = "startShift", params = "p", name = "n"}
    markAfter(a, "first")
    queue{class = "TriggerTask", actor = a, trigger = "animation", name = "intro", duration = 1000}
    markAfter(a, "second")
  )");
  // 80 frames of 16 ms make 1280 ms, enough for the second trigger's 1000 ms wait.
  frames(80);
  EXPECT_EQ(str("triggers[1].name .. triggers[1].data.params .. triggers[1].data.name"), "startShiftpn");
  // The trigger's data is the task itself, so its root leads back to the same table.
  EXPECT_TRUE(truth("triggers[1].data.root == triggers[1].data"));
  EXPECT_EQ(num("marks.first"), 16);
  EXPECT_GE(num("marks.second - marks.first"), 1000);
  // The wait may overrun its 1000 ms by less than 40, which leaves room for two frames of 16.
  EXPECT_LT(num("marks.second - marks.first"), 1040);
}

TEST_F(ControlTasksTest, AbsentFlagsHideAndClear) {
  // Neither task says which value to set: visibility then becomes false and the emotion is
  // emptied. A RemoveTask without an actor is queued as well and must not disturb them.
  run(R"(
    a = character("a", {emotion = "happy"})
    queue{class = "VisibleTask", actor = a}
    queue{class = "EmotionTask", actor = a}
    queue{class = "RemoveTask"}
  )");
  frames(1);
  EXPECT_FALSE(truth("a.visible"));
  EXPECT_EQ(str("a.emotion"), "");
}

TEST_F(ControlTasksTest, SoundsAreRecordedWithTheirFrame) {
  run(R"(
    a = character("a")
    queue{class = "Task", actor = a, duration = 32}
    queue{class = "PlaySoundTask", actor = a, sound = "bell:sound"}
    queue{class = "LoopSoundTask", actor = a, sound = "hum"}
    queue{class = "StopLoopSoundTask", actor = a}
  )");
  frames(5);
  EXPECT_EQ(recorded("sound"), std::vector<std::string>{"a bell:sound"});
  // A name without a suffix gets ":sound" added, while "bell:sound" stays as it is. The stop task
  // names no sound and ends the loop running on its actor.
  EXPECT_EQ(recorded("loopSound"), std::vector<std::string>{"a hum:sound"});
  EXPECT_EQ(recorded("loopSoundStopped"), std::vector<std::string>{"a hum:sound"});
  // The first task holds the queue for 32 ms, two frames of 16, so the bell sounds in the third.
  EXPECT_EQ(engine().record().front().frame, 3u);
}

TEST_F(ControlTasksTest, AppearanceValueOrThePlayersChoice) {
  // The stubbed player has a choice for "chosen" alone. With no selectionId, or one without a
  // choice, the task's own red stands; otherwise the player's gold replaces it.
  run(R"(
    seen = {}
    a = character("a")
    function a:setAppearance(id, value, worth) seen[#seen + 1] = id .. "=" .. value end
    player = {getUpgradeSelection = function(self, id) return id == "chosen" and "gold" or "" end}
    queue{class = "SetAppearanceTask", actor = a, appearanceId = "hat", appearanceValue = "red"}
    queue{class = "SetAppearanceTask", actor = a, appearanceId = "hat", appearanceValue = "red", selectionId = "none"}
    queue{class = "SetAppearanceTask", actor = a, appearanceId = "hat", appearanceValue = "red", selectionId = "chosen"}
  )");
  frames(1);
  EXPECT_EQ(str("table.concat(seen, ' ')"), "hat=red hat=red hat=gold");
}

TEST_F(ControlTasksTest, RestockingLastsUntilTheStockIsFull) {
  run(R"(
    shelf = character("shelf", {usesStock = true, stock = 5, maxStock = 5, workPos = {x = 3, y = 4}})
    helper = character("helper")
    queue{class = "RestockTask", actor = helper, obj = "shelf", duration = 0}
    markAfter(helper, "full")
  )");
  // The helper walks to the shelf before the task starts and finds nothing to do.
  frames(3);
  // With a stock of 5 out of 5 the task ends without ever touching restockActive, which is still
  // nil and not false.
  EXPECT_TRUE(truth("marks.full ~= nil and shelf.restockActive == nil"));
  run(R"(
    shelf.stock = 2
    task = queue{class = "RestockTask", actor = helper, obj = shelf, duration = 0}
    target = task:getWorkTarget()
    markAfter(helper, "refilled")
  )");
  // The target has the same coordinates but is a separate table, so changing it cannot move the
  // shelf's workPos.
  EXPECT_TRUE(truth("target.x == 3 and target.y == 4 and target ~= shelf.workPos"));
  frames(2);
  // The duration is 0, yet the task goes on: the stock of 2 out of 5 decides when it ends, not the
  // time.
  EXPECT_TRUE(truth("shelf.restockActive == true and marks.refilled == nil"));
  run("shelf.stock = 5");
  frames(1);
  EXPECT_TRUE(truth("shelf.restockActive == false and marks.refilled ~= nil"));
}

TEST_F(ControlTasksTest, TheWheelStopsWithAndWithoutWaiting) {
  // stopAtNearest is replaced by a flag and does not slow the wheel, so the test decides when it
  // stands still. The first task finishes while rSpeed is 3; the one with wait holds the queue
  // until rSpeed is 0.
  run(R"(
    wheel = character("ferris", {rSpeed = 3, r = 1.2, rTarget = 2})
    function wheel:stopAtNearest() self.braking = true end
    function wheel:updateCartPositions() self.cartsPlaced = true end
    op = character("op")
    queue{class = "StopFerrisTask", actor = op}
    markAfter(op, "noWait")
    queue{class = "StopFerrisTask", actor = op, wait = true}
    markAfter(op, "stood")
  )");
  frames(2);
  EXPECT_TRUE(truth("wheel.braking and marks.noWait ~= nil and marks.stood == nil"));
  run("wheel.rSpeed = 0");
  frames(1);
  EXPECT_TRUE(truth("marks.stood ~= nil"));
  // Once stopped, r goes from 1.2 to 0 and rTarget from 2 to 0, the state becomes blocked and the
  // carts are placed again.
  EXPECT_EQ(str("wheel.r .. wheel.rTarget .. wheel.wheelState .. tostring(wheel.cartsPlaced)"),
            "00blockedtrue");
}

TEST_F(ControlTasksTest, MissingChairWheelOrTypeIsReportedAndPlayGoesOn) {
  // None of the things these four tasks look for exists. The mark behind them must still be
  // reached in one frame, even though the wheel task was told to wait.
  run(R"(
    a = character("a")
    queue{class = "SitTask", actor = a, chair = "table-a:2_chair1"}
    queue{class = "StopFerrisTask", actor = a, wait = true}
    queue{class = "ResetAnimationWalkSpeedTask", actor = a, traits = "nobody"}
    queue{class = "PlaceCustomerTask", actor = a}
    markAfter(a, "on")
  )");
  frames(1);
  EXPECT_TRUE(truth("marks.on ~= nil"));
  // The output is fetched once and searched for all four names, so each task must have left its
  // own message.
  std::string out = printed();
  for (const char* what : {"table-a:2_chair1", "ferris", "nobody", "drop target"})
    EXPECT_NE(out.find(what), std::string::npos) << what;
}

TEST_F(ControlTasksTest, SeatsAndWalkSpeeds) {
  // The stubbed place() must store the chair as the actor's station, since StandUpTask is given
  // nothing but the actor.
  run(R"(
    chair = character("table-a:2_chair1")
    function chair:place(who) who.station = self; seated = who end
    function chair:standUp() stoodUp = true end
    levelDesc = {characterTypes = {guest = {animationWalkSpeed = 600}}}
    a = character("a", {traits = "guest", animationWalkSpeed = 100})
    b = character("b", {originalAnimationWalkSpeed = 450, animationWalkSpeed = 100})
    queue{class = "SitTask", actor = a, chair = "table-a:2_chair1"}
    queue{class = "StandUpTask", actor = a}
    queue{class = "ResetAnimationWalkSpeedTask", actor = a}
    queue{class = "ResetAnimationWalkSpeedTask", actor = b, traits = "guest"}
  )");
  frames(1);
  EXPECT_TRUE(truth("seated == a and stoodUp"));
  // The speed comes from the actor's own type, guest, and replaces 100 with 600.
  EXPECT_EQ(num("a.animationWalkSpeed"), 600);
  // A remembered original speed wins over the type: b gets 450, although its task names guest with
  // 600.
  EXPECT_EQ(num("b.animationWalkSpeed"), 450);
}

}  // namespace
}  // namespace mivella::test
