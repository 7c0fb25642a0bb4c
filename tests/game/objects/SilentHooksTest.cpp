#include <string>

#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

// A data file may replace any hook the objects ask with one that answers nothing. The object
// then takes its fallback and play goes on; reading the missing answer was undefined, and a
// build with library assertions aborted there.
class SilentHooksTest : public StationTest {};

TEST_F(SilentHooksTest, EachHookAnsweringNothingPlaysOn) {
  struct Case {
    const char* level;
    const char* play;   // silences a hook, then plays through the code that asks it
    const char* after;  // true once play went on past the hook
  };
  const Case cases[] = {
      // The work duration: the object's own calcValue, its getWorkDurationWith, the actor's multiplier.
      {"room1_3", "function raw.calcValue() end raw:onClick()", "raw.workTaskCount == 0"},
      {"room1_3", "function raw.getWorkDurationWith() end raw:onClick()", "raw.workTaskCount == 0"},
      {"room1_3", "function hero.calcValue() end raw:onClick()", "slot1.state ~= 'inactive'"},
      // The tray's count of ingredients, asked when a cooked one is committed and when a button
      // starting a compound is clicked.
      {"room1_3", "function heroTray.getCurrentIngredientCount() end raw:onClick()",
       "slot1.state ~= 'inactive'"},
      {"room1_3", "function heroTray.getCurrentIngredientCount() end tap:onClick()", "true"},
      // How long a mouse shows, the screen's unit width for butterflies, a tree's next fruit place.
      {"room1_1",
       "mouse = level.gameLayer:newChild{class = 'Mouse', name = 'mouse', minShowDelay = 100, "
       "maxShowDelay = 100} function mouse.calcValue() end",
       "mouse.showTimes == 1"},
      {"room1_1",
       "function KQ.getUnitWidth() end flock = level.gameLayer:newChild{class = 'Butterflies', "
       "name = 'flock', secondsToFastForward = 0} flock:onPreInitializeLevel()",
       "#flock.butterflies == 4"},
      {"room1_4", "tree.doRepositionFruits = true function tree.getNewFruitPosIdx() end a1:onClick()",
       "crate.stock >= 1"},
      // The register's combo bonus.
      {"room1_1",
       "register = level.gameLayer:newChild{class = 'CashRegister', name = 'register'} "
       "function register.calcValue() end local g = {state = 'Paying', handleCustomerPay = function() end} "
       "register.counters = {{queue = {characters = {{group = g}, {group = g}}}}} register:onWorkFinish({})",
       "true"},
  };
  for (const Case& c : cases) {
    fresh(false);
    enter(c.level);
    run("raw, tap, slot1 = level:getObject('raw'), level:getObject('tap'), level:getObject('slot1') "
        "tree, crate, a1 = level:getObject('tree'), level:getObject('crate'), level:getObject('apple1')");
    run(c.play);
    frames(60);
    EXPECT_TRUE(truth(c.after)) << c.play;
  }
}

}  // namespace
}  // namespace mivella::test
