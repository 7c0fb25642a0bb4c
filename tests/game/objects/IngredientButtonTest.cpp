/*
 * Follows ingredient buttons through a whole work: the click, the commit to the hero's tray or to
 * a stock button, and the state changes driven by timers. SetUp publishes the room's buttons as
 * script globals and adds a watcher to their status objects, whose log gives the order of events.
 * Most tests change a few fields, have the hero work a button and compare tray, compound, stock
 * and log. Frames last 16 ms, and the other buttons' timers run on during a work, so their events
 * can appear in the log as well. The last two tests load a faulty room and compare the messages it
 * prints.
 */
#include <string>

#include "engine/resources/Resources.h"
#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

// The buttons of the second fixture shift, with a status display that logs what it hears and
// a helper that has the heroine work a button to its end.
class IngredientButtonTest : public StationTest {
 protected:
  void SetUp() override {
    StationTest::SetUp();
    enter("room1_2");
    // hook:sub(10) cuts off "status_on", so status_onDecay is logged as "Decay". The extra
    // argument is tested against nil and not for truth, because a false result of a work must show
    // up in the log.
    run(R"(
      heard = {}
      watcher = {}
      for _, hook in ipairs({"status_onStartPreparing", "status_onBecomeAvailable", "status_onDecay",
                             "status_onDeactivate", "status_onWorkStart", "status_onWorkFinish"}) do
        watcher[hook] = function(self, source, extra)
          heard[#heard + 1] = source.name .. " " .. hook:sub(10) .. (extra ~= nil and (" " .. tostring(extra)) or "")
        end
      end
      function watcher:status_onUpdateStatusFraction(source, f) self.fraction = f end
      for _, name in ipairs({"drinks", "bun", "patty", "pies", "oven", "single"}) do
        _G[name] = level:getObject(name)
        table.insert(_G[name].statusObjects, watcher)
      end
      function work(button) button:onClick() end
    )");
  }
  // Runs 15 frames, 240 ms, which leaves room for the 100 ms works of most buttons and the walk
  // before them. A longer work needs more frames from the caller.
  void work(const std::string& button) {
    run("work(" + button + ")");
    frames(15);
  }
  std::string heardLog() { return str("table.concat(heard, ', ')"); }
  // Joins the names in tray order; an empty tray gives an empty string.
  std::string trayProducts() {
    return str(
        "(function() local t = {} for _, p in ipairs(heroTray.products) do t[#t + 1] = p.name end "
        "return table.concat(t, ' ') end)()");
  }
};

TEST_F(IngredientButtonTest, NamesComeFromTheImage) {
  // The prefixes button, product and icon are dropped, while an unknown one such as plate stays.
  // The endings are tried once each, _prepare before _decay: "cake_decay_prepare" loses both, but
  // "cake_prepare_decay" does not end in _prepare when that is tried and loses only _decay. The
  // ending ".ready" belongs to the name.
  struct Case {
    const char* image;
    const char* name;
  } cases[] = {{"button#drinks-a", "#drinks-a"},
               {"button#drinks-a.ready", "#drinks-a.ready"},
               {"product#drinks-a", "#drinks-a"},
               {"icon#drinks-a", "#drinks-a"},
               {"button#cake_decay_prepare", "#cake"},
               {"button#cake_prepare_decay", "#cake_prepare"},
               {"plate#cake", "plate#cake"}};
  for (const Case& k : cases)
    EXPECT_EQ(str(std::string("bun:getIngredientNameFromResource('") + k.image + "')"), k.name) << k.image;
  // A name given in the description wins over the one from the image.
  EXPECT_EQ(str("level.gameLayer:newChild{class = 'IngredientButton', baseAnimation = 'button#x', "
                "ingredientName = '#own'}.ingredientName"),
            "#own");
}

TEST_F(IngredientButtonTest, AButtonGoesThroughItsStatesOnItsTimers) {
  // prepare 300 ms, then available for a decay delay of 500 ms, then decay for 200 ms.
  struct Step {
    // States change on the first frame at or past the limit. 300 ms is reached in frame 19 (304
    // ms), 500 ms more in frame 51 (816 ms), and another 200 ms in frame 64 (1024 ms). The steps
    // stop just before and on these frames.
    int frames;
    const char* state;
  } steps[] = {{18, "prepare"}, {1, "available"}, {31, "available"},
               {1, "decay"},    {12, "decay"},    {1, "inactive"}};
  for (const Step& k : steps) {
    frames(k.frames);
    EXPECT_EQ(str("drinks.state"), k.state) << "at frame " << engine().frame();
  }
  EXPECT_EQ(heardLog(), "drinks BecomeAvailable, drinks Decay, drinks Deactivate");
  EXPECT_DOUBLE_EQ(num("watcher.fraction"), 1);
  // Becoming inactive does not change the animation, so the one from the decay remains.
  EXPECT_EQ(str("drinks.animation"), "decay");
  // Coming from its timer, the button blinked as it became available.
  EXPECT_TRUE(truth("drinks.visible"));
}

TEST_F(IngredientButtonTest, StockAndShownStock) {
  // stock is what the button really has, and displayStock is what the player sees, which may lag
  // behind while a product is still flying.
  run(R"(
    shown = {}
    function level:onDisplayStockChange(name, stock) shown[#shown + 1] = name .. "=" .. stock end
    pies:incStock(2)
  )");
  EXPECT_EQ(str("pies.stock .. ' ' .. pies.displayStock"), "2 0");
  run("pies:incDisplayStock()");
  EXPECT_EQ(num("pies.displayStock"), 1);
  run("pies:animateIncDisplayStock(1)");  // no flight: at once
  EXPECT_EQ(num("pies.displayStock"), 2);
  // The second argument takes the amount from the shown stock too.
  run("pies:decStock(1, true)");
  EXPECT_EQ(str("pies.stock .. ' ' .. pies.displayStock"), "1 1");
  // Taking 5 from a stock of 1 stops at 0 for both numbers.
  run("pies:decStock(5, true)");
  EXPECT_EQ(str("pies.stock .. ' ' .. pies.displayStock .. ' ' .. tostring(pies:checkStock())"), "0 0 false");
  // The hook is given the real stock, not the shown one: both raises report 2 although the shown
  // stock went to 1 and then 2. incStock itself reports nothing.
  EXPECT_EQ(str("table.concat(shown, ' ')"), "pies=2 pies=2 pies=1 pies=0");
  EXPECT_TRUE(truth("bun:checkStock()"));  // a button without stock always has some
}

TEST_F(IngredientButtonTest, TwoIngredientsMakeOneProduct) {
  work("bun");
  EXPECT_EQ(trayProducts(), "");  // only the start of a product: the compound waits
  EXPECT_EQ(num("#heroTray.compound"), 1);
  work("patty");
  EXPECT_EQ(trayProducts(), "#bun#patty");
  EXPECT_EQ(num("#heroTray.compound"), 0);
  // The drinks become available at 304 ms, during the second work, which explains their entry in
  // the middle. The bun's finish carries no result since it completed no product; the patty's
  // carries true.
  EXPECT_EQ(heardLog(),
            "bun WorkStart, bun WorkFinish, patty WorkStart, drinks BecomeAvailable, patty WorkFinish true");
  EXPECT_EQ(str("table.concat(heroTray.log, ', ')"), "start bun 100, start patty 100");
}

TEST_F(IngredientButtonTest, AFullTrayRefusesOnlyWhatWouldCompleteAProduct) {
  run("heroTray.full = true; level.timesClickedWithFullTray = 4");
  // A decayDelay of -1 keeps the button available, so the refusal can only come from the full
  // tray.
  run("drinks.decayDelay = -1; drinks.state = 'available'");
  work("drinks");  // would complete "#drinks-a"
  frames(50);      // the refusal's feedback
  EXPECT_TRUE(truth("heroTray.blinked == true and level.timesClickedWithFullTray == 4"));
  EXPECT_EQ(heardLog(), "drinks BecomeAvailable");
  work("bun");  // completes nothing: the work starts
  // A work that starts sets the count of clicks on a full tray back to 0.
  EXPECT_EQ(num("level.timesClickedWithFullTray"), 0);
  EXPECT_EQ(num("#heroTray.compound"), 1);
}

TEST_F(IngredientButtonTest, TheStartOfACompoundClearsWhatWasThere) {
  work("bun");
  run("patty.mustBeStartOfCompound = true; patty.state = 'prepare'");
  work("patty");  // refused, not available: the compound is gone all the same
  EXPECT_EQ(num("#heroTray.compound"), 0);
  EXPECT_EQ(trayProducts(), "");
}

TEST_F(IngredientButtonTest, ANotifyObjectTakesTheClickOrTheCommit) {
  // A false answer ends the click before a task is queued, yet onClick still returns true because
  // the click was handled.
  run("bun.notifyObject = {notify_onClick = function() return false end}");
  EXPECT_TRUE(truth("bun:onClick() == true and bun.workTaskCount == 0"));

  // Here the refusal comes at the commit, after the work itself. Both ingredients stay in the
  // compound, and the finish is reported as false.
  run("bun.notifyObject = nil; patty.notifyObject = {notify_onCommit = function() return false end}");
  work("bun");
  work("patty");
  EXPECT_EQ(trayProducts(), "");
  EXPECT_EQ(num("#heroTray.compound"), 2);  // the compound stays
  EXPECT_EQ(heardLog(),
            "bun WorkStart, bun WorkFinish, patty WorkStart, drinks BecomeAvailable, patty WorkFinish false");
}

TEST_F(IngredientButtonTest, ASingleFireSourceWorksOnceAtATime) {
  run("single:onClick()");
  // The first click's task is still pending, and that alone makes the source refuse another.
  EXPECT_TRUE(truth("single:allowWork(hero) == false"));
  frames(15);
  EXPECT_EQ(trayProducts(), "#drinks-a");
  // Inactive after the commit, then available again on the stock that is left.
  EXPECT_EQ(heardLog(),
            "single WorkStart, single Deactivate, single BecomeAvailable, single WorkFinish true");
  EXPECT_EQ(str("single.state .. ' ' .. single.stock"), "available 1");
  work("single");
  EXPECT_EQ(str("single.state .. ' ' .. single.stock"), "inactive 0");
}

TEST_F(IngredientButtonTest, SourcesRestockTheirStockButton) {
  // One work takes 1 from the oven's own stock, 2 to 1, but adds its worth of 3 to the pies. The
  // shown stock stays at 0 until the flying copy arrives.
  run("oven.worth = 3; oven.usesStock = true; oven.stock = 2");
  EXPECT_TRUE(truth("oven.notifyObject == pies"));
  work("oven");
  EXPECT_EQ(str("pies.stock .. ' ' .. pies.displayStock .. ' ' .. oven.stock"), "3 0 1");
  EXPECT_EQ(trayProducts(), "");  // the product went to the stock button, not onto the tray
  frames(30);                     // the copy lands
  EXPECT_EQ(num("pies.displayStock"), 3);
  // Past the maximum only while overload is allowed.
  run("pies.allowRestockOverload = false");
  // Another 3 pies would pass the maximum, so the work is refused: the stock stays at 3 and the
  // hero shakes her head.
  work("oven");
  EXPECT_EQ(str("pies.stock .. ' ' .. hero.animation"), "3 shakeno");
}

TEST_F(IngredientButtonTest, NamesThroughAStockButton) {
  // What the oven makes goes to the pies and not onto the tray, so there is no tray icon, while
  // logic and hints still need the name.
  EXPECT_EQ(str("oven:getIngredientNameForTrayIcon()"), "");
  EXPECT_EQ(str("oven:getIngredientNameForLogic() .. oven:getIngredientNameForHints()"), "#pie#pie");
  EXPECT_EQ(str("bun:getIngredientNameForTrayIcon()"), "#bun");
  // The oven's product is valid because its stock button takes it; the bun has no such target, and
  // "#bun" alone is not a complete product.
  EXPECT_TRUE(truth("oven:isValidProductForCommit({}, '#pie') == true"));
  EXPECT_TRUE(truth("bun:isValidProductForCommit({}, '#bun') == false"));
  EXPECT_TRUE(truth("oven:notify_allowWork(single, hero) == true"));  // before the single-fire rule
}

TEST_F(IngredientButtonTest, TheUseChainLeadsToTheSourceToClick) {
  // Builds the chain farm to oven to pies through notifyObject. The search walks it backwards,
  // from the button that needs stock to a source that can be clicked now.
  run("farm = level.gameLayer:newChild{class = 'IngredientButton', name = 'farm', baseAnimation = "
      "'button#pie', "
      "clickable = true, notifyObject = oven}; farm.state = 'available'");
  EXPECT_TRUE(truth("pies:getObjectThatCanMakeIngredient('#pie') == pies"));
  EXPECT_TRUE(truth("pies:getObjectThatCanMakeIngredient('#pie-a') == nil"));
  EXPECT_TRUE(truth("pies:getFirstObjectInUseChain('#pie') == oven"));  // the stock is empty
  // An oven that uses stock and has none cannot be clicked to any effect, so the search moves on
  // to the farm that supplies it.
  run("oven.usesStock = true; oven.stock = 0");
  EXPECT_TRUE(truth("pies:getFirstObjectInUseChain('#pie') == farm"));  // two links away
  run("farm.clickable = false; farm.state = 'prepare'");
  EXPECT_TRUE(truth("pies:getFirstObjectInUseChain('#pie') == nil"));  // a preparing source ends its branch
  // A false answer from the notify object overrules the button's own matching name.
  run("pies.notifyObject = {notify_getObjectThatCanMakeIngredient = function() return false end}");
  EXPECT_TRUE(truth("pies:getObjectThatCanMakeIngredient('#pie') == nil"));
}

TEST_F(IngredientButtonTest, ANotifyLoopEndsWithOneMessage) {
  fresh(false);
  enter("room1_2");
  // pies and oven are fetched again because the globals from SetUp belong to the level entered
  // before. Linking pies back to oven closes a loop, and the empty oven stock forces the search to
  // follow it.
  run(R"(
    pies, oven = level:getObject("pies"), level:getObject("oven")
    oven.usesStock = true; oven.stock = 0
    pies.notifyObject = oven
    first = pies:getFirstObjectInUseChain('#pie')
    second = pies:getFirstObjectInUseChain('#pie')
  )");
  EXPECT_TRUE(truth("first == nil and second == nil"));
  std::string out = printed();
  std::string message = "Object 'pies', key 'notifyObjectId': the notify links lead back to this object";
  ASSERT_NE(out.find(message), std::string::npos) << out;
  // Searching from one character past the first hit finds a second copy of the message, so this
  // proves that two searches reported the loop once.
  EXPECT_EQ(out.find(message, out.find(message) + 1), std::string::npos) << out;
}

TEST_F(IngredientButtonTest, AnUnknownNotifyObjectIsReportedAndTheButtonStillWorks) {
  fresh(false);
  enter("room1_2");
  // The button is added after the level was entered, so the test calls onLevelInitialized itself;
  // the names in notifyObjectId and statusObject2 are looked up there.
  run(R"(
    b = level.gameLayer:newChild{class = 'IngredientButton', name = 'lost', baseAnimation = 'button#drinks-a',
      clickable = true, workDuration = 100, notifyObjectId = 'nowhere', statusObject2 = 'ghost'}
    b:onLevelInitialized()
    b.state = 'available'
    b:onClick()
  )");
  std::string out = printed();
  EXPECT_NE(out.find("Object 'lost', key 'notifyObjectId': no object is named 'nowhere'"), std::string::npos)
      << out;
  EXPECT_NE(out.find("Object 'lost', key 'statusObject2': no object is named 'ghost'"), std::string::npos)
      << out;
  frames(15);
  EXPECT_EQ(trayProducts(), "#drinks-a");
}

TEST_F(IngredientButtonTest, AnAutoProcessedSourceStocksItsNotifyObjectAndStaysInactive) {
  run(R"(
    told = 0
    function pies:notify_onBecomeAvailable() told = told + 1 end
    drinks.notifyObject = pies
    drinks.autoProcessOnBecomeAvailable = true
    drinks.throwDuration = 100
    drinks.decayDelay = -1
    drinks.state = "available"
  )");
  // Assigning "available" does all of this at once: the pies gain 1 and the drinks end up inactive
  // before the assignment returns. Only the shown stock waits for the 100 ms throw, which 8 frames
  // (128 ms) cover.
  EXPECT_EQ(str("pies.stock .. ' ' .. pies.displayStock .. ' ' .. drinks.state"), "1 0 inactive");
  frames(8);
  EXPECT_EQ(num("pies.displayStock"), 1);
  // Inactive from the start: its notify object never hears that it became available.
  EXPECT_EQ(num("told"), 0);
  // The status objects do hear of the short availability, unlike the notify object.
  EXPECT_EQ(heardLog(), "drinks BecomeAvailable, drinks Deactivate");
}

TEST_F(IngredientButtonTest, ListenersDecideByTheirAnswers) {
  // The extra listener is put in first place so that it is asked before the watcher. Its false
  // answer to the decay stops the burned count, the notify object and the animation.
  run(R"(
    burned, notified = 0, 0
    player = {gameStats = {incNrProductsBurned = function() burned = burned + 1 end},
              trophyManager = {checkTrophyGoalReached = function() end}}
    drinks.isOvenProduct = true
    drinks.notifyObject = {notify_onDecay = function() notified = notified + 1 end}
    table.insert(drinks.statusObjects, 1, {status_onDecay = function() return false end,
                                           status_onDisplayStockChange = function() return false end})
    drinks.state = "decay"
  )");
  EXPECT_TRUE(truth("burned == 0 and notified == 0 and drinks.animation ~= 'decay'"));
  // With the veto gone, assigning 'decay' once more runs the whole reaction, even though the same
  // value was assigned before.
  run("drinks.statusObjects[1].status_onDecay = nil; drinks.state = 'decay'");
  EXPECT_TRUE(truth("burned == 1 and notified == 1 and drinks.animation == 'decay'"));
  // A false answer to the shown stock stops nothing: the appearance is still updated.
  run("drinks:onDisplayStockChange()");
  EXPECT_EQ(recorded("appearance").back(), "button#drinks-a");
}

TEST_F(IngredientButtonTest, AValidProductIsNeededBeforeTheNotifyObjectIsAsked) {
  // The notify object would agree to the work, so the refusal must come from the product check,
  // and asked shows that it came first.
  run(R"(
    asked = false
    patty.needsToBeValidProduct = true
    patty.notifyObject = {notify_onWorkStart = function() asked = true return true end}
  )");
  work("patty");  // "#patty" alone is neither a product nor the start of one
  EXPECT_FALSE(truth("asked"));
  EXPECT_EQ(str("hero.animation"), "shakeno");
}

TEST_F(IngredientButtonTest, DummyProductsCommitTheButtonAlone) {
  // The wrapper on drinks logs the commit and passes it on, so the product still reaches the tray.
  // The one on bun only logs, which would expose a commit of the bun.
  run(R"(
    commits = {}
    drinks.state = "available"
    drinks.decayDelay = -1
    drinks.dummyProducts = true
    local own = drinks.onCommit
    function drinks:onCommit(task, name, x, y, last)
      commits[#commits + 1] = self.name .. " " .. name .. " " .. tostring(last)
      return own(self, task, name, x, y, last)
    end
    function bun:onCommit(task, name) commits[#commits + 1] = "bun " .. name end
  )");
  run("drinks:onClick()");
  frames(3);
  // Added once the work is under way, so the bun is in the compound when the commit comes. With
  // dummyProducts the commit must leave it out and still treat the drinks as the last ingredient.
  run("table.insert(heroTray.compound, 1, bun)");  // whatever the compound holds
  frames(30);                                      // a work of 400 ms
  EXPECT_EQ(str("table.concat(commits, ', ')"), "drinks #drinks-a true");
  EXPECT_EQ(trayProducts(), "#drinks-a");
}

TEST_F(IngredientButtonTest, AProductLeavingTheTrayGoesBackToItsHandler) {
  // The tray's removal is replaced by one that only notes its target. With the handler "self" the
  // product goes back to the pies, whose stock rises to 1 and which start preparing again; the bun
  // has no handler and answers false twice.
  run(R"(
    classes.Tray.removeProductsToTarget = function(tray, products, target) sentTo = target end
    pies.removeTrayHandler = "self"
    pies.state = "inactive"
    a, b = pies:onRemoveProductFromTray(heroTray, {source = oven})
    c, d = bun:onRemoveProductFromTray(heroTray, {source = bun})
  )");
  EXPECT_TRUE(truth("a == true and b == false and c == false and d == false and sentTo == pies"));
  EXPECT_EQ(str("pies.stock .. ' ' .. pies.state"), "1 prepare");
}

}  // namespace
}  // namespace mivella::test

namespace mivella::test {
namespace {

// A room with a station of an unknown class and a button whose product the level does not know.
using StationBadInputTest = StationTest;

TEST_F(StationBadInputTest, OneMessagePerFaultAndTheShiftGoesOn) {
  fresh(false);
  enter("room1_5");
  std::string out = printed();
  EXPECT_NE(out.find("Griddle"), std::string::npos) << out;
  EXPECT_NE(out.find("Object 'ghost', key 'ingredientName': no product of the level is made of '#ghost'"),
            std::string::npos)
      << out;
  run("level:getObject('ghost'):onClick()");  // refused, with the wrong-action feedback
  // Both clicks are made before a frame runs, so the refused one must not hold up the work on the
  // drinks.
  run("level:getObject('drinks'):onClick()");
  frames(70);
  EXPECT_EQ(str("(function() local t = {} for _, p in ipairs(heroTray.products) do t[#t + 1] = p.name end "
                "return table.concat(t, ' ') end)()"),
            "#drinks-a");
}

TEST_F(StationBadInputTest, AnImageTheCatalogueLacksIsReported) {
  fresh(false);
  enter("room1_5");
  // Takes away what the room printed while loading; otherwise those messages would spoil the exact
  // comparison at the end.
  printed();
  run("catalogue = {{id = 'button#drinks-a', sections = 'gamescene'}}");
  engine::addResourceList(state(), state().global("catalogue"), "test catalogue");
  // The buttons join after the products were set up, so the check is called by hand. "#drinks-a"
  // is both a known product and in the catalogue, while "#nothing" is neither and gives two
  // messages, the product first.
  run(R"(
    for _, image in ipairs({"button#drinks-a", "button#nothing"}) do
      level.gameLayer:newChild{class = "IngredientButton", name = image, baseAnimation = image}:onProductsInitialized()
    end
  )");
  // One message per fault of the button that has two; none for the one the catalogue has.
  EXPECT_EQ(printed(),
            "Object 'button#nothing', key 'ingredientName': no product of the level is made of '#nothing'\n"
            "Object 'button#nothing', key 'baseAnimation': no image 'button#nothing'\n");
}

}  // namespace
}  // namespace mivella::test
