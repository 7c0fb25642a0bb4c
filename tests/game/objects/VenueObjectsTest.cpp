/*
 * Plays the venues fixture level by level and checks the attended source, the instant pot, the
 * restocking shelf and the three rides against times, stocks and positions. The set-ups enter a
 * level, bind its objects to Lua globals and wrap or replace some methods so that calls leave a
 * trace, such as fired, order or samples. Those globals and wrappers live in the script state, so
 * a test that restarts it has to redo them. The ride tests spawn a group, wait until it is
 * Waiting, serve it from the hero's tray and run frames until its state changes.
 */
#include <string>

#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

// The lake venue's objects in tests/fixtures/venues: a tended kettle with two teapots and a
// plain urn (first shift), a herb pot picked at a click and a shelf over two jars (second), the
// climbing wall (third), the kayak (fourth) and the speedboat (fifth on water skis, sixth as a
// banana boat).
class VenueTest : public StationTest {
 protected:
  std::string fixture() const override { return "venues"; }
  // The level is entered first, as the stub goes onto the level now running. isPlaying reads the
  // global playing, so a test can halt the shift with one assignment; hinted collects the ids
  // given to successfulSequence.
  void open(const std::string& level) {
    enter(level);
    run(R"(
      playing = true
      level.isPlaying = function() return playing end
      hinted = {}
      hints = {successfulSequence = function(self, id) hinted[#hinted + 1] = id end}
    )");
  }
};

class AttendTest : public VenueTest {
 protected:
  void SetUp() override {
    VenueTest::SetUp();
    open("room2_1");
    // The original onWorkStart is kept before the kettle gets its own, so it still runs. The
    // duration is read after that call, when the start of the work has settled it, and the result
    // is handed on.
    run(R"(
      kettle, pot1, pot2, urn = level:getObject("kettle"), level:getObject("pot1"), level:getObject("pot2"),
        level:getObject("urn")
      local start = kettle.onWorkStart
      function kettle:onWorkStart(task)
        local ok = start(self, task)
        workDuration = task.duration
        return ok
      end
      function states() return kettle.state .. " " .. pot1.state .. " " .. pot2.state end
      function overheadOf(o) return o.overhead and o.overhead.image or "none" end
    )");
  }
};

// At 1900 ms there is no alert, at 2100 there is. Together with the decay seen at 3050 ms in a
// later test, this fits an available time of 3000 ms.
TEST_F(AttendTest, StartsAvailableWithItsDependentsAndAlertsNearTheEnd) {
  EXPECT_EQ(str("kettle.state .. ' ' .. #kettle.ingredientsToAttend"), "available 2");
  EXPECT_EQ(str("kettle:getIngredientNameForTrayIcon()"), "");
  play(1900);
  EXPECT_EQ(str("overheadOf(kettle) .. ' ' .. tostring(kettle.attendAlertActive)"), "none false");
  play(200);  // under 1000 ms left
  EXPECT_EQ(str("overheadOf(kettle) .. ' ' .. tostring(kettle.attendAlertActive)"), "icon#alert true");
}

// Only an idle source in a running shift alerts; using a source without dependents restarts
// its available time.
TEST_F(AttendTest, NoAlertWhileWorkedOnOrOutsideTheShift) {
  run("playing = false");
  play(2100);
  EXPECT_FALSE(truth("kettle.attendAlertActive"));
  // The available time ran on while the shift was halted and just the alert was held back, so it
  // shows within 20 ms.
  run("playing = true");
  play(20);
  EXPECT_TRUE(truth("kettle.attendAlertActive"));

  // A work on the urn just before its alert keeps the alert away and restarts its time.
  fresh();
  SetUp();
  play(1900);
  // The click comes at 1900 ms, so the alert would fall due during the work. Finishing the work
  // sets the clock back: at 3750 ms there is still no alert, though the first available time would
  // have run out at 3000, and 700 ms later there is one.
  run("urn:onClick()");
  play(200);
  EXPECT_TRUE(truth("urn.workTaskCount > 0 and not urn.attendAlertActive"));
  play(150);
  EXPECT_EQ(str("urn.state .. ' ' .. tostring(urn.attendAlertActive) .. ' ' .. urn.workTaskCount"),
            "available false 0");
  EXPECT_EQ(num("#heroTray.products + #heroTray.compound"), 1);
  play(1500);
  EXPECT_FALSE(truth("urn.attendAlertActive"));
  play(700);
  EXPECT_TRUE(truth("urn.attendAlertActive"));
}

// Left untended, the source decays with its teapots and waits, shown and clickable, for good.
TEST_F(AttendTest, LeftUntendedItDecaysAndWaitsForTheWorker) {
  play(3050);
  EXPECT_EQ(str("states() .. ' ' .. overheadOf(kettle)"), "decay decay decay icon#attend");
  play(10000);
  EXPECT_EQ(str("states()"), "inactive inactive inactive");
  EXPECT_TRUE(truth("kettle.visible and kettle.clickable and kettle:needsHintArrow()"));
  EXPECT_TRUE(truth("pot1.visible and pot2.visible"));  // dependents stay in sight
  run("pot1.state = 'prepare' pot1.state = 'inactive'");
  EXPECT_TRUE(truth("pot1.visible"));
}

// An available kettle is primed in 500 ms. A spent one, in decay or inactive, takes the worker's
// 1000 ms, and the actor's multiplier scales that: 1000 * 2 = 2000.
TEST_F(AttendTest, ReprimingTakesTheWorkersTimeWhenSpentAndThePrepareTimeOtherwise) {
  struct Case {
    const char* setup;
    double duration;
  } cases[] = {{"", 500},
               {"kettle.state = 'decay'", 1000},
               {"kettle.state = 'inactive'", 1000},
               {"kettle.state = 'inactive' hero.actorWorkDurationMultiplier = 2", 2000}};
  for (const Case& k : cases) {
    fresh();
    SetUp();
    run(k.setup);
    run("kettle:onClick()");
    play(50);
    EXPECT_EQ(num("workDuration"), k.duration) << k.setup;
    EXPECT_EQ(str("states()"), "prepare prepare prepare") << k.setup;
    EXPECT_TRUE(truth("kettle.isPreparing and not kettle.attendAlertActive")) << k.setup;
    EXPECT_TRUE(truth("kettle:needsHintArrow() == false")) << k.setup;
    play(k.duration);
    // hinted holds one entry, the class and the name joined by a space; a second hint would show
    // up after a comma.
    EXPECT_EQ(str("kettle.state .. ' ' .. tostring(kettle.isPreparing) .. ' ' .. table.concat(hinted, ',')"),
              "available false AttendIngredient kettle")
        << k.setup;
    EXPECT_EQ(num("#heroTray.products + #heroTray.compound"), 0) << k.setup;  // nothing committed
  }
}

TEST_F(AttendTest, PreparingPrimesOnlySpentDependents) {
  struct Case {
    const char* state;
    const char* after;
  } cases[] = {
      {"inactive", "prepare"}, {"decay", "prepare"}, {"prepare", "prepare"}, {"available", "available"}};
  for (const Case& k : cases) {
    run(std::string("pot1.state = '") + k.state + "' pot1.marker = true kettle.state = 'prepare'");
    EXPECT_EQ(str("pot1.state"), k.after) << k.state;
    // Back to available, so that prepare is a change of state again in the next round.
    run("kettle.state = 'available'");
  }
  // An alert showing goes when the source prepares.
  play(2100);
  ASSERT_TRUE(truth("kettle.attendAlertActive"));
  run("kettle.state = 'prepare'");
  EXPECT_EQ(str("overheadOf(kettle) .. ' ' .. tostring(kettle.attendAlertActive)"), "none false");
}

// A cancelled re-priming leaves the source able to alert again.
TEST_F(AttendTest, ACancelledWorkRestartsTheTimer) {
  run("kettle.state = 'decay' kettle:onClick()");
  play(50);
  // The cancel is called by hand once the work has started. The timer must be back near 0, or the
  // kettle would not get its full time again.
  run("kettle:onWorkCancel({actor = hero})");
  EXPECT_FALSE(truth("kettle.isPreparing or kettle.attendAlertActive"));
  EXPECT_LT(num("kettle.timer.time"), 1);
}

TEST_F(AttendTest, ADependentThatIsNotThereIsNamed) {
  // SetUp would restart in strict mode, where the missing teapot fails the run instead of being
  // printed. The node is added after the level has started, so onProductsInitialized is called by
  // hand; it keeps the one dependent it finds.
  fresh(false);
  open("room2_1");
  run("x = level.gameLayer:newChild{class = 'AttendIngredient', name = 'x', baseAnimation = 'button#x', "
      "ingredientToAttend1 = 'pot1', ingredientToAttend2 = 'nothing'} x:onProductsInitialized()");
  EXPECT_NE(printed().find("Object 'x', key 'ingredientToAttend2'"), std::string::npos);
  EXPECT_EQ(str("#x.ingredientsToAttend .. ' ' .. x.state"), "1 available");
}

class InstantTest : public VenueTest {
 protected:
  void SetUp() override {
    VenueTest::SetUp();
    open("room2_2");
    // Triggers, floaters and the upgrade count go into lists instead of the game. A fired entry
    // reads name, data.name, data.trigger, a and b joined, and whether the herbs are the trigger
    // object.
    run(R"(
      herbs, basket = level:getObject("herbs"), level:getObject("basket")
      fired, floaters = {}, {}
      level.fireTrigger = function(self, name, data)
        fired[#fired + 1] = name .. ":" .. tostring(data.name) .. ":" .. data.trigger .. ":" .. data.a .. data.b ..
          ":" .. tostring(data.triggerObject == herbs)
      end
      level.createGenericFloater = function(self, id, x, y) floaters[#floaters + 1] = id end
      consumed = {}
      player = {decUpgradeConsumableCount = function(self, group) consumed[#consumed + 1] = group end}
      herbs.upgradeGroup = "garden"
    )");
  }
};

// One click puts two units into the basket's stock at once, while displayStock waits for the
// flying copy. The trigger under its own name comes first, without a data.name, then one called
// object for each of jar1, jar2 and basket, all with the same data.
TEST_F(InstantTest, AClickThrowsIntoTheNotifyStockAndFiresEveryTrigger) {
  EXPECT_TRUE(truth("herbs:onClick() == true"));
  EXPECT_EQ(str("basket.stock .. ' ' .. basket.displayStock .. ' ' .. herbs.state"), "2 0 inactive");
  EXPECT_EQ(str("herbs.stock .. ' ' .. herbs.displayStock"), "2 2");
  EXPECT_EQ(str("table.concat(fired, ' ')"),
            "herbsPicked:nil:herbsPicked:12:true object:jar1:herbsPicked:12:true "
            "object:jar2:herbsPicked:12:true object:basket:herbsPicked:12:true");
  EXPECT_EQ(str("table.concat(floaters, ',') .. ' ' .. table.concat(consumed, ',')"), "picked garden");
  EXPECT_TRUE(truth(
      "level:traverse(function(_, n) return n.library == 'leaves' and n.emitter == 'burst' and n.x == 205 "
      "and n.y == -10 and n.className == 'ParticleEffect' end)"));
  EXPECT_EQ(num("heroTray and #heroTray.products"), 0);  // no work, no tray
  play(600);
  EXPECT_EQ(num("basket.displayStock"), 2);  // the copy has landed
}

// An empty pot still answers the click with true but changes nothing. Without a notifyObject no
// floater rises and the pot stays available, yet the click costs one unit (3 to 2), fires the four
// triggers and uses up one consumable.
TEST_F(InstantTest, WithoutStockNothingHappensWithoutANotifyObjectTheRestDoes) {
  run("herbs.stock = 0");
  EXPECT_TRUE(truth("herbs:onClick() == true"));
  EXPECT_EQ(str("#fired .. ' ' .. #consumed .. ' ' .. basket.stock .. ' ' .. herbs.state"),
            "0 0 0 available");

  run("herbs.stock = 3 herbs.notifyObject = nil herbs:onClick()");
  EXPECT_EQ(str("basket.stock .. ' ' .. herbs.state .. ' ' .. herbs.stock"), "0 available 2");
  EXPECT_EQ(str("#fired .. ' ' .. #consumed .. ' ' .. #floaters"), "4 1 0");
}

class ShelfTest : public VenueTest {
 protected:
  void SetUp() override {
    VenueTest::SetUp();
    open("room2_2");
    run(R"(
      shelf, jar1, jar2 = level:getObject("shelf"), level:getObject("jar1"), level:getObject("jar2")
      order = {}
      local inc = shelf.doIncStockOf
      function shelf:doIncStockOf(item) order[#order + 1] = item.name return inc(self, item) end
      function stocks() return jar1.stock .. "/" .. jar2.stock end
    )");
  }
};

// The jars start at 1 and 3 of 5, which leaves 4 + 2 = 6 levels. A unit goes to the lower jar, and
// a tie to jar1: 2/3, 3/3, 4/3, 4/4, 5/4, 5/5. The stock rises before displayStock does, which
// waits for the copies to land.
TEST_F(ShelfTest, OneUnitALevelToTheEmptiestItem) {
  EXPECT_EQ(num("shelf:getLevelsToRestock()"), 6);
  EXPECT_TRUE(truth("shelf:hasWorkTodo() and not shelf:isStockEmpty()"));
  EXPECT_EQ(str("shelf:getIngredientNameForLogic()"), "");
  run("shelf:onClick()");
  play(90);
  EXPECT_EQ(str("stocks()"), "1/3");
  play(30);  // one level duration into the work
  EXPECT_EQ(str("stocks() .. ' ' .. jar1.displayStock"), "2/3 1");
  play(600);
  EXPECT_EQ(str("stocks() .. ' ' .. table.concat(order, ' ')"), "5/5 jar1 jar1 jar1 jar2 jar1 jar2");
  play(500);
  EXPECT_EQ(str("jar1.displayStock .. ' ' .. jar2.displayStock"), "5 5");  // every copy landed
  EXPECT_FALSE(truth("shelf:hasWorkTodo()"));
}

// At 1/3 no jar is empty, so there are no levels and the work refuses to start. With jar1 at 0 its
// 5 missing units count and jar2's do not; given to the lower jar one by one they make 1/3, 2/3,
// 3/3, 4/3 and 4/4.
TEST_F(ShelfTest, OnlyWhenEmptyCountsEmptyItemsButFillsTheSmallest) {
  run("shelf.onlyWhenEmpty = true");
  EXPECT_EQ(num("shelf:getLevelsToRestock()"), 0);
  EXPECT_TRUE(truth("shelf:onWorkStart({actor = hero}) == false"));
  run("jar1.stock = 0 shelf:onClick()");
  play(700);
  EXPECT_EQ(str("stocks()"), "4/4");
}

TEST_F(ShelfTest, RestockingAllAtOnceGivesOneUnitToEachItemAPass) {
  // A pass gives two units and so uses up two of the six levels: 2/4 at 120 ms, the same at 280,
  // 3/5 at 320. By then jar2 is full and the rest goes to jar1.
  run("shelf.restockAllSimultaneously = true shelf:onClick()");
  play(120);
  EXPECT_EQ(str("stocks()"), "2/4");
  play(160);  // the next pass is due two levels later
  EXPECT_EQ(str("stocks()"), "2/4");
  play(40);
  EXPECT_EQ(str("stocks()"), "3/5");
  play(400);  // the last level is due at the very end of the work
  EXPECT_EQ(str("stocks() .. ' ' .. shelf.workTaskCount"), "5/5 0");
}

// hasTaskFor is made to say that something else waits for the worker. With alwaysCompleteOne one
// unit still reaches jar1 before the work ends; without it none does.
TEST_F(ShelfTest, ABusyWorkerBreaksOffAfterTheFirstUnitUnlessToldOtherwise) {
  struct Case {
    const char* completeOne;
    const char* stocks;
  } cases[] = {{"true", "2/3"}, {"false", "1/3"}};
  for (const Case& k : cases) {
    fresh();
    SetUp();
    run(std::string("shelf.alwaysCompleteOne = ") + k.completeOne +
        " taskSystem.hasTaskFor = function() return true end shelf:onClick()");
    play(700);
    EXPECT_EQ(str("stocks() .. ' ' .. shelf.workTaskCount"), std::string(k.stocks) + " 0") << k.completeOne;
  }
}

// The shelf's own 2 units pay for two of the six levels, both for jar1 (1 to 3). At 0 it turns new
// work down, though both jars still have room.
TEST_F(ShelfTest, TheShelfsOwnStockEndsTheWork) {
  run("shelf.usesStock = true shelf.stock = 2 shelf:onClick()");
  play(700);
  EXPECT_EQ(str("stocks() .. ' ' .. shelf.stock"), "3/3 0");
  EXPECT_TRUE(truth("shelf:onWorkStart({actor = hero}) == false"));
}

// A group spawned for a ride place and served its gear by hand.
class RideTest : public VenueTest {
 protected:
  // serve() lives in the script state, so ride() has to be called again after a restart. The tray
  // is filled with what the current order step names before deliverFrom hands it over.
  void ride(const std::string& level) {
    open(level);
    run(R"(
      function serve(g)
        local tray = level:getTray(hero)
        for _, name in ipairs(g.order.currentStep.productNames) do tray:commitProduct(hero, name, nil, nil) end
        g:deliverFrom(hero)
      end
    )");
  }
  void spawnAndServe(const std::string& place, const std::string& types) {
    // The types are pasted into the Lua list as they stand, so they bring their own quotes.
    // ASSERT_TRUE returns on failure, which keeps serve from running on a group that is not
    // waiting.
    run("g = level:spawnCustomerGroup{place = '" + place + "', customers = {" + types + "}}");
    ASSERT_TRUE(runUntil("g.state == 'Waiting'", 20000)) << str("g.state");
    run("serve(g)");
  }
};

class ClimbwallTest : public RideTest {
 protected:
  void SetUp() override {
    RideTest::SetUp();
    ride("room2_3");
    run(R"(wall, rope = level:getObject("wall"), level:getObject("rope"))");
  }
  void spawnAndServe(const std::string& types) { RideTest::spawnAndServe("climb", types); }
};

// The rope's frame tells the phase: 1 on the way up, 2 on the way down and 0 once the climb is
// over. hasArrived is 2 straight away here because nobody has to swap seats.
TEST_F(ClimbwallTest, TheMainCustomerClimbsWhenTheSettingsSaySoAndThePairLeavesAsAfterAMeal) {
  spawnAndServe("'athlete', 'regular'");
  EXPECT_TRUE(truth("wall.climber == g.main and wall.puller == g.customers[2] and not wall.didSwitch"));
  EXPECT_EQ(str("g.state .. ' ' .. rope.frame .. ' ' .. wall.hasArrived"), "Eating 1 2");
  // Five frames make the count wrap within the twelve steps, so 0 and 4 must turn up and 5 must
  // not. The condition of the wait below collects the climber's frame each time it is checked.
  run("startY = wall.climberOriginalY wall.climber.frameCount = 5 frames = {}");
  play(200);
  EXPECT_TRUE(truth("wall.climber.fixedFloor and not wall.climber.shadowVisible"));
  // 12 steps of 50 units, the frame one on at each.
  ASSERT_TRUE(
      runUntil("(function() frames[#frames + 1] = wall.climber.frame return rope.frame == 2 end)()", 3000));
  EXPECT_EQ(num("startY - wall.climber.y"), 600);
  EXPECT_TRUE(
      truth("(function() local seen = {} for _, f in ipairs(frames) do seen[f] = true end "
            "return seen[0] and seen[4] and not seen[5] end)()"));
  play(64);  // the way down starts at the height reached
  EXPECT_GT(num("startY - wall.climber.y"), 450);
  EXPECT_LE(num("startY - wall.climber.y"), 600);
  ASSERT_TRUE(runUntil("g.state ~= 'Eating'", 3000));
  EXPECT_EQ(str("rope.frame .. ' ' .. tostring(wall.climber.fixedFloor) .. ' ' .. "
                "tostring(wall.climber.shadowVisible)"),
            "0 false true");
  EXPECT_EQ(num("wall.climber.y"), num("startY"));
}

// The pair swaps seats when the main customer is not the one to climb (also when its type has
// no setting), and the climb waits for both to sit down again.
TEST_F(ClimbwallTest, ThePairSwapsSeatsFirstWhenThePartnerClimbs) {
  for (const char* types : {"'scout', 'athlete'", "'regular', 'athlete'"}) {
    fresh();
    VenueTest::SetUp();
    SetUp();
    spawnAndServe(types);
    EXPECT_TRUE(truth("wall.climber == g.customers[2] and wall.puller == g.main and wall.didSwitch"))
        << types;
    // The two are still changing seats, so the rope must not show the climb yet; it reads 1 once
    // both have arrived.
    EXPECT_TRUE(truth("wall.hasArrived < 2 and rope.frame ~= 1")) << types;
    ASSERT_TRUE(runUntil("wall.hasArrived == 2", 10000)) << types;
    EXPECT_EQ(num("rope.frame"), 1) << types;
    EXPECT_TRUE(runUntil("g.state ~= 'Eating'", 10000)) << types;
  }
}

class KayakTest : public RideTest {
 protected:
  void SetUp() override {
    RideTest::SetUp();
    ride("room2_4");
    // The sample is taken after the task has moved things, so its time and positions belong
    // together, and the result of update is passed on to the caller. g is tested first because one
    // test runs the task without a group.
    run(R"(
      kayak, small = level:getObject("kayak"), level:getObject("kayak_small")
      seat1, seat2 = level:getSpriteExt("kayak_chair1"), level:getSpriteExt("kayak_chair2")
      samples, finished = {}, 0
      local update, finish = KayakTask.update, KayakTask.finish
      function KayakTask.update(task, ms)
        local done = update(task, ms)
        samples[#samples + 1] = { t = task.timer.time, x = kayak.x, big = kayak.visible, small = small.visible,
          sx = small.x, seat = seat1.x, frame = g and g.main.frame }
        return done
      end
      function KayakTask.finish(task) finished = finished + 1 return finish(task) end
    )");
  }
};

// Seats stand mirrored through the kayak's place and follow it; the seated are clipped.
TEST_F(KayakTest, TheGroupPaddlesOffCrossesTheBackgroundAndComesBack) {
  // The kayak stands at 900,700, so the seats lie at +40,+10 and -40,-10 from it.
  EXPECT_EQ(str("seat1.x .. ',' .. seat1.y .. ' ' .. seat2.x .. ',' .. seat2.y .. ' ' .. seat1.frame"),
            "940,710 860,690 1");
  EXPECT_TRUE(truth("kayak.visible and not small.visible"));
  RideTest::spawnAndServe("kayak", "'regular', 'regular'");
  EXPECT_TRUE(truth("g.main.clipRect == kayak.seatClip and g.customers[2].clipRect == kayak.seatClip"));
  double start = engine().time();
  ASSERT_TRUE(runUntil("#samples > 0", 500));
  EXPECT_TRUE(truth("g.main.appearances.paddle == 'paddle-a' and g.main.clipRect == nil"));
  EXPECT_TRUE(truth("g.customers[2].shadowVisible == false"));
  ASSERT_TRUE(runUntil("g.state ~= 'Eating'", 5000));
  EXPECT_LT(engine().time() - start, 1300);  // the stages end the ride, not the task's duration
  // Every frame: which kayak shows, and where the moving one is.
  EXPECT_EQ(str(R"((function()
    local bad = {}
    for _, s in ipairs(samples) do
      local t, ok = s.t, true
      if t <= 200 then
        local f = t / 200
        ok = s.big and not s.small and math.abs(s.x - (900 + f * 1100 + math.abs(math.sin(f * 2 * math.pi)) * 80)) < 1e-6
          and s.seat == s.x + 40
      elseif t <= 300 or (t > 700 and t <= 800) then ok = not s.big and not s.small
      elseif t <= 700 then
        local f = (t - 300) / 400
        ok = s.small and not s.big and math.abs(s.sx - (2000 - f * 2200 + math.abs(math.sin(f * 16 * math.pi)) * 24)) < 1e-6
      elseif t <= 1100 then ok = s.big and not s.small
      end
      if not ok then bad[#bad + 1] = tostring(t) end
    end
    return #samples > 20 and table.concat(bad, ",") or "few samples"
  end)())"),
            "");
  EXPECT_EQ(
      str("kayak.x .. ',' .. kayak.y .. ' ' .. seat1.x .. ' ' .. tostring(small.visible) .. ' ' .. finished"),
      "900,700 940 false 1");
  EXPECT_TRUE(
      truth("g.customers[2].clipRect == kayak.seatClip and g.main.clipRect == nil and g.main.shadowVisible"));
}

TEST_F(KayakTest, ARideWithoutAGroupEndsAtOnce) {
  // x is moved off its place to show that it is put back to 900. No sample and no finish are
  // counted, so the task ends before either method is reached.
  run("kayak.group = nil kayak.x = 5 kayak:addTask{class = 'KayakTask', kayak = kayak, stageTimes = {100, "
      "100, 100, "
      "100, 100}}");
  play(200);
  EXPECT_EQ(str("kayak.x .. ' ' .. #samples .. ' ' .. finished"), "900 0 0");
}

class SpeedboatTest : public RideTest {
 protected:
  void trip(const char* level) {
    ride(level);
    run(R"(
      dock, boat, small, sign = level:getObject("boatdock"), level:getObject("speedboat"),
        level:getObject("speedboat_small"), level:getObject("sign")
    )");
  }
  int sounds(const std::string& ref) {
    int n = 0;
    for (const auto& e : engine().record())
      if (e.kind == "sound" && e.ref.find(ref) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(SpeedboatTest, TheBoatBobsAtRestWithItsGuestsAboardHidden) {
  trip("room2_5");
  EXPECT_EQ(str("boat.animation .. ' ' .. tostring(boat.fixedFloor) .. ' ' .. #dock.guests"), "rest true 4");
  EXPECT_TRUE(truth("dock.lines.parent == small and not dock.lines.visible and not dock.guests[4].visible"));
  // The bounds start reversed, so the first frame replaces all four. Over 150 frames y has to stay
  // within 2 of 500 and the tilt within 1.5, while hi > lo shows that the boat moves at all. If
  // that fails, the text gives the four values instead.
  run("lo, hi, tiltLo, tiltHi = 1e9, -1e9, 1e9, -1e9");
  for (int i = 0; i < 150; ++i) {
    frames(1);
    run("lo, hi = math.min(lo, boat.y), math.max(hi, boat.y) "
        "tiltLo, tiltHi = math.min(tiltLo, boat.rotation), math.max(tiltHi, boat.rotation)");
  }
  std::string moves =
      str("(lo >= 498 and hi <= 502 and hi > lo and tiltLo >= -1.5 and tiltHi <= 1.5 and tiltHi > tiltLo) "
          "and 'bobs' "
          "or (lo .. ' ' .. hi .. ' ' .. tiltLo .. ' ' .. tiltHi)");
  EXPECT_EQ(moves, "bobs");
}

// A group of three goes out: one product each, guests 1 to 3 aboard, the tow lines only on
// skis; at 15800 ms the group is handed to paying, and the boat and sign are back at 18000 ms.
TEST_F(SpeedboatTest, AGroupGoesOutOnTheSmallBoatAndIsHandedToPaying) {
  struct Case {
    const char* level;
    const char* product;
    const char* boat;
    const char* sound;
    bool lines;
  } cases[] = {{"room2_5", "#skis", "skis", "waterski", true},
               {"room2_6", "#vest", "banana", "banana_boat", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    // The restart also has to begin a new record, since the sound counts below are per round:
    // boat_leave is 1 in both.
    fresh();
    trip(k.level);
    run("g = level:spawnCustomerGroup{place = 'speedboat', customers = {'regular', 'athlete', 'scout'}}");
    ASSERT_TRUE(runUntil("g.state == 'Waiting'", 20000)) << str("g.state");
    EXPECT_EQ(str("table.concat(g.order.currentStep.originalProductNames, ' ') .. ' ' .. "
                  "g.orderMaxHorizontalSlotCount"),
              std::string(k.product) + " " + k.product + " " + k.product + " 4");
    run("serve(g)");
    double start = engine().time();
    EXPECT_EQ(str("g.state .. ' ' .. tostring(g.moodDropEnabled) .. ' ' .. sign.animation"),
              "Speedboat false busy");
    EXPECT_EQ(str("small.animation .. ' ' .. tostring(dock.lines.visible) .. ' ' .. dock.lines.frame"),
              std::string(k.boat) + " " + (k.lines ? "true" : "false") + " 2");
    EXPECT_TRUE(truth("dock.guests[3].visible and not dock.guests[4].visible"));
    // A guest's look is built from the customer's base animation, an underscore, the gender and
    // the product; its place depends on the boat.
    EXPECT_EQ(str("dock.guests[1].baseAnimation .. ' ' .. dock.guests[1].x"),
              str("g.customers[1].baseAnimation .. '_' .. g.customers[1].gender") + k.product + " " +
                  (k.lines ? "-338" : "-306"));
    ASSERT_TRUE(runUntil("g.state ~= 'Speedboat'", 20000));
    EXPECT_NEAR(engine().time() - start, 15800, 100);
    EXPECT_NE(str("g.state"), "Eating");
    ASSERT_TRUE(runUntil("sign.animation ~= 'busy'", 3000));
    EXPECT_NEAR(engine().time() - start, 18000, 100);
    EXPECT_EQ(str("boat.animation .. ' ' .. boat.x .. ' ' .. tostring(small.visible)"), "rest 1200 false");
    EXPECT_EQ(sounds(k.sound), 2);
    EXPECT_EQ(sounds("boat_leave"), 1);
  }
}

// A ride whose linked objects are missing is named with the key once; the level goes on.
TEST_F(RideTest, MissingLinksOfARideAreNamed) {
  struct Case {
    const char* node;
    const char* message;
  } cases[] = {
      {"{class = 'Climbwall', name = 'w', ropeObjectID = 'nothing'}", "Object 'w', key 'ropeObjectID'"},
      {"{class = 'Kayak', name = 'k', numChairs = 0}", "Object 'k', key 'smallKayak'"},
      {"{class = 'Speedboat', name = 'b'}", "Object 'b', key 'sign'"},
  };
  // Without strict mode a missing link is printed and the test can go on. The nodes join the level
  // after its start, so onLevelInitialized is called by hand to make them look for their links.
  fresh(false);
  ride("room2_1");
  for (const Case& k : cases) {
    run(std::string("n = level.gameLayer:newChild") + k.node + " n:onLevelInitialized()");
    EXPECT_NE(printed().find(k.message), std::string::npos) << k.node;
  }
  // The speedboat without its boats sends a seated group on as after a meal.
  run("done = 0 n:onStartEating({onDoneEating = function() done = done + 1 end})");
  // n is still the Speedboat, the last of the cases, so that row has to stay last. onDoneEating
  // must be called exactly once for the group to move on.
  EXPECT_EQ(num("done"), 1);
}

}  // namespace
}  // namespace mivella::test
