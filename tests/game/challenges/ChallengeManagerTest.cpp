// The challenge manager at the challenge stand of tests/fixtures/challenges: the entry of the
// slot, its bad input, the reports and when they stop counting, the one-star rule and the
// result kept with the player's progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/feedback/Challenges.h"
#include "engine/loop/Engine.h"
#include "engine/player/PlayerData.h"
#include "engine/shift/ShiftSystem.h"
#include "script/Files.h"
#include "support/Scratch.h"
#include "support/ScriptTest.h"

namespace mivella::test {
namespace {

namespace fs = std::filesystem;

class ChallengeManagerTest : public ScriptTest {
 protected:
  void start(const std::string& before = "", bool strict = true) {
    engine::HostOptions options = defaultOptions();
    options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/challenges";
    options.script.strict = strict;
    restart(options);
    for (const char* module :
         {"script/Main", "script/TaskSystem", "script/objects/Object", "script/objects/IngredientButton"})
      load(module);
    if (!before.empty()) run("dofile('script/Scores') " + before);
  }
  engine::ShiftSystem& shift() { return engine::ShiftSystem::of(state()); }
  void enterSlot(int slot) { ASSERT_TRUE(shift().enterSlot(1, slot)) << printed(); }
  void untilShift() {
    engine::Engine& e = engine::Engine::of(state());
    for (int i = 0; i < 100 && !shift().isPlaying(); ++i) e.runFrame();
    ASSERT_TRUE(shift().isPlaying());
  }
  std::string manager(const std::string& field) {
    return str("tostring(level.challengeManager." + field + ")");
  }
  int recorded(const std::string& kind) {
    int n = 0;
    for (const auto& e : engine::Engine::of(state()).record()) n += e.kind == kind;
    return n;
  }
};

// A level outside every slot has a manager without a challenge, which takes every report
// and answers nothing.
TEST_F(ChallengeManagerTest, ALevelWithoutASlotHasAManagerThatDoesNothing) {
  start();
  ASSERT_TRUE(shift().enterLevel("room2_1")) << printed();
  untilShift();
  EXPECT_EQ(manager("state"), "none");
  run(R"(
    local m = level.challengeManager
    answers = { m:onMouseFound({}), m:onRestock('cakes', 1), m:onDelivered({}, {}, true, true),
                m:onEventCompleted(), m:setupEventChallenge(3, true), m:onGroupLeft({}, false) }
  )");
  EXPECT_EQ(num("#answers"), 0);
  shift().finishShift();
  shift().nextLevel();
  EXPECT_EQ(recorded("challengeWon") + recorded("challengeFailed"), 0);
  EXPECT_TRUE(state().errors().empty()) << printed();
}

// A slot's challenge is its shift's: the story level after it has none, nor is its kind's class
// set up for it.
TEST_F(ChallengeManagerTest, AStoryLevelOfTheSlotHasNoChallenge) {
  start("challenges[1][15] = { class = 'MakeAllProductsChallenge', description = 'CHALLENGE1_15' }");
  ASSERT_TRUE(shift().enterLevel("room1_story_1_10_1")) << printed();
  EXPECT_EQ(shift().slot().slot, 15);
  EXPECT_EQ(manager("state"), "none");
  EXPECT_TRUE(truth("rawget(classes, 'MakeAllProductsChallenge') == nil"));
}

// One message naming the slot and the key; the slot plays without its challenge. Under
// --strict the message is the run's first script error, and stops it.
TEST_F(ChallengeManagerTest, ABadEntryIsNamedOnceAndTheSlotPlaysWithoutIt) {
  struct Case {
    const char* entry;
    const char* message;
  } cases[] = {
      {"{ class = 'JuggleChallenge', description = 'CHALLENGE1_3' }",
       "Slot 1.3: challenges[1][3] (JuggleChallenge).class: no challenge kind of that name"},
      {"{ class = 'QuickBonusesChallenge', description = 'CHALLENGE1_3' }",
       "Slot 1.3: challenges[1][3] (QuickBonusesChallenge).goal: is missing"},
      {"{ class = 'QuickBonusesChallenge', description = 'CHALLENGE1_3', goal = 'five' }",
       "Slot 1.3: challenges[1][3] (QuickBonusesChallenge).goal: is not a number"},
      {"{ class = 'OrderOnlyProductCategoriesChallenge', description = 'CHALLENGE1_3', categories = { 'hats' "
       "} }",
       "(OrderOnlyProductCategoriesChallenge).categories: no product of this level has the category 'hats'"},
  };
  for (const Case& c : cases) {
    start(std::string("challenges[1][3] = ") + c.entry, false);
    enterSlot(3);
    std::string out = printed();
    ASSERT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_EQ(out.find("Slot 1.3"), out.rfind("Slot 1.3")) << "one message: " << out;
    EXPECT_NE(out.find("the slot plays without its challenge"), std::string::npos);
    EXPECT_EQ(manager("state"), "none") << c.entry;
    EXPECT_TRUE(truth("level.challengeManager.challenge == nil"));
  }
  start("challenges[1][3] = { class = 'JuggleChallenge' }", true);
  EXPECT_ANY_THROW(shift().enterSlot(1, 3));
}

// The goal counts while the shift runs; reports after the result or after the shift's end
// change nothing, and the result is told once.
TEST_F(ChallengeManagerTest, TheGoalCountsUntilTheResultAndTheResultIsToldOnce) {
  start();
  enterSlot(3);  // five quick bonuses
  untilShift();
  run("for i = 1, 4 do level.challengeManager:onDelivered({}, {}, true, i % 2 == 0) end");
  EXPECT_EQ(manager("value"), "2");
  EXPECT_EQ(manager("progress"), "0.4");
  run("for i = 1, 3 do level.challengeManager:onDelivered({}, {}, true, true) end");
  EXPECT_EQ(manager("state"), "won");
  EXPECT_EQ(manager("value"), "5");  // the sixth and seventh came after the result
  EXPECT_EQ(recorded("challengeWon"), 1);
  EXPECT_EQ(recorded("floater"), 1);

  start();
  enterSlot(3);
  untilShift();
  run("for i = 1, 4 do level.challengeManager:onDelivered({}, {}, true, true) end");
  shift().finishShift();
  // The fifth in the shift's last moment still counts; after its end nothing does.
  run("level.challengeManager:onDelivered({}, {}, true, true)");
  shift().nextLevel();
  EXPECT_EQ(recorded("challengeWon"), 1);
  EXPECT_EQ(shift().results().back().level, "room1_3");
}

// Each frame of the shift ticks the running challenge through the manager's onTick, looked up
// anew every frame: a kind's tick replaced on the challenge, or a manager's tick replaced on the
// manager, is the one called from the next frame; after the result nothing ticks.
TEST_F(ChallengeManagerTest, TheClockTicksTheChallengeThroughHooksLookedUpEachFrame) {
  start();
  enterSlot(3);
  untilShift();
  engine::Engine& e = engine::Engine::of(state());
  run(R"(
    ticks, managerTicks = {}, 0
    local c = level.challengeManager.challenge
    function c:onTick(ms, ...) ticks[#ticks + 1] = { ms = ms, self = self == c, extra = select('#', ...) } end
  )");
  e.runFrames(2);
  EXPECT_EQ(num("#ticks"), 2);
  EXPECT_TRUE(truth("ticks[1].ms == 16 and ticks[1].self and ticks[1].extra == 3"));
  run(R"(
    local m = level.challengeManager
    m.onTick = function(self, ms) managerTicks = managerTicks + 1 end
  )");
  e.runFrame();
  EXPECT_EQ(num("managerTicks"), 1);
  EXPECT_EQ(num("#ticks"), 2);
  run("level.challengeManager.onTick = nil");
  e.runFrame();
  EXPECT_EQ(num("#ticks"), 3);
  run("level.challengeManager.challenge:win()");
  e.runFrames(2);
  EXPECT_EQ(num("#ticks"), 3);
}

TEST_F(ChallengeManagerTest, AShiftThatEndsShortOfTheGoalFailsIt) {
  start();
  enterSlot(3);
  untilShift();
  run("kept = level.challengeManager; kept:onDelivered({}, {}, true, true)");
  shift().finishShift();
  shift().nextLevel();
  EXPECT_EQ(str("kept.state"), "failed");
  run("kept:onDelivered({}, {}, true, true)");  // after the end
  EXPECT_EQ(num("kept.value"), 1);
  EXPECT_EQ(recorded("challengeFailed"), 1);
}

// The event challenge follows the event's steps (a stand-in event of three); a second report
// of the win is no second win.
TEST_F(ChallengeManagerTest, TheEventChallengeFollowsTheEvent) {
  start();
  enterSlot(14);
  EXPECT_EQ(manager("goal"), "3");
  untilShift();
  run("level.challengeManager:onEventProgress(0.34)");
  EXPECT_EQ(manager("value"), "1");
  run("level.challengeManager:onEventCompleted() level.challengeManager:onEventCompleted()");
  run("level.challengeManager:onEventFailed()");
  EXPECT_EQ(manager("state"), "won");
  EXPECT_EQ(recorded("challengeWon"), 1);
  EXPECT_EQ(recorded("challengeFailed"), 0);

  start();
  enterSlot(14);
  untilShift();
  run("level.challengeManager:onEventFailed()");
  EXPECT_EQ(manager("state"), "failed");
  EXPECT_EQ(manager("resultText"), "CHALLENGE_FAILED");
}

// A challenge slot's star: its target reached and its challenge won.
TEST_F(ChallengeManagerTest, AChallengeSlotsStarAsksForTheTargetAndTheChallenge) {
  struct Case {
    double score;
    bool won;
    int stars;
  } cases[] = {{299, true, 0}, {300, true, 1}, {300, false, 0}, {1000, false, 0}};
  for (const Case& c : cases) {
    start();
    enterSlot(4);  // target 300
    untilShift();
    run("level.score = " + std::to_string(c.score));
    run(std::string("level.challengeManager.challenge:") + (c.won ? "win" : "lose") + "()");
    shift().finishShift();
    shift().nextLevel();
    ASSERT_FALSE(shift().results().empty());
    EXPECT_EQ(shift().results().back().stars, c.stars) << c.score << (c.won ? " won" : " failed");
  }
  // A regular slot's stars follow the score alone.
  start();
  enterSlot(3);
  untilShift();
  run("level.score = 450 level.challengeManager.challenge:lose()");
  shift().finishShift();
  shift().nextLevel();
  EXPECT_EQ(shift().results().back().stars, 2);
}

// The result is kept per slot beside the progress and read back at the next start; a won
// challenge stays won when the slot is failed later.
TEST_F(ChallengeManagerTest, TheResultIsSavedWithTheProgressAndReadBack) {
  fs::path folder = mivella::test::scratchPath("mivella-challenge-result-");
  fs::remove_all(folder);
  start();
  script::setSaveFolder(state(), folder);
  enterSlot(3);
  untilShift();
  run("for i = 1, 5 do level.challengeManager:onDelivered({}, {}, true, true) end");
  shift().finishShift();
  shift().nextLevel();
  engine::PlayerData& p = engine::PlayerData::of(state());
  p.recordChallenge(1, 5, false);
  p.recordChallenge(1, 5, true);
  p.recordChallenge(1, 5, false);
  p.recordChallenge(1, 6, false);
  ASSERT_TRUE(p.save());

  start();
  script::setSaveFolder(state(), folder);
  engine::PlayerData& q = engine::PlayerData::of(state());
  q.reload();
  EXPECT_EQ(q.challengeWon(1, 3), std::optional<bool>(true));
  EXPECT_EQ(q.challengeWon(1, 5), std::optional<bool>(true));
  EXPECT_EQ(q.challengeWon(1, 6), std::optional<bool>(false));
  EXPECT_EQ(q.challengeWon(1, 7), std::nullopt);
  EXPECT_EQ(printed(), "");
  fs::remove_all(folder);
}

// What each kind changes in its shift, and the reports that decide it.
TEST_F(ChallengeManagerTest, EachKindSetsUpItsShift) {
  start();
  enterSlot(5);  // broken tray
  EXPECT_EQ(num("hero.maxTraySize"), 1);
  start();
  enterSlot(7);  // flowers and drinks only
  EXPECT_EQ(str("tostring(level.productSettings['#cake'].orderable) .. "
                "tostring(level.productSettings['#soda'].orderable) "
                ".. tostring(level.productSettings['#flowers'].orderable)"),
            "falsetruetrue");
  start();
  enterSlot(4);  // mice: up 3000 ms, 1000 to 5000 ms apart
  run("mouse = level:getObject('mouse1')");
  EXPECT_EQ(str("mouse.mouseShowTime .. ' ' .. mouse.minShowDelay .. ' ' .. mouse.maxShowDelay"),
            "3000 1000 5000");
  EXPECT_TRUE(truth(
      "level.challengeManager:onMouseFound(mouse) == true"));  // the player's own count does not take it
  start();
  enterSlot(11);  // everyone one step grumpier
  engine::Engine& e = engine::Engine::of(state());
  while (!truth("level.customerGroups and #level.customerGroups > 0") && e.time() < 20000) e.runFrame();
  EXPECT_EQ(num("level.customerGroups[1].mood"), 2);
}

TEST_F(ChallengeManagerTest, TheReportsThatDecideEachKind) {
  struct Case {
    int slot;
    const char* reports;
    const char* state;
  } cases[] = {
      {6, "m:onDelivered(g, {}, true, false) m:onDelivered(g, {}, true, true)", "running"},
      {6, "m:onDelivered(g, {}, true, true) m:onDelivered(g, {}, false, false)", "failed"},
      {5, "m:onGroupLeft(g, true)", "running"},
      {5, "m:onGroupLeft(g, false)", "failed"},
      {7, "m:onGroupLeft(g, false)", "failed"},
      {8, "level.score = 119", "running"},
      {8, "level.score = 120", "won"},
      // every product of the menu once; a second of the same counts once
      {12, "for _, p in ipairs({'#cake', '#cake', '#soda', '#bread#jam'}) do m:onProductMade(p) end",
       "running"},
      {12, "for _, p in ipairs({'#cake', '#soda', '#bread#jam', '#flowers'}) do m:onProductMade(p) end",
       "won"},
      // five ecstatic payers, but one type that came has none yet; then it has
      {10, "m:onGroupCreated(kid) for i = 1, 5 do m:onGroupPaid(g, 5) end", "running"},
      {10, "m:onGroupCreated(kid) for i = 1, 5 do m:onGroupPaid(g, 5) end m:onGroupPaid(kid, 5)", "won"},
      {10, "m:onGroupCreated(kid) for i = 1, 5 do m:onGroupPaid(g, 4) end m:onGroupPaid(kid, 5)", "running"},
  };
  for (const Case& c : cases) {
    start();
    enterSlot(c.slot);
    untilShift();
    run("m = level.challengeManager g = { name = 'g', mood = 3, main = { traits = 'regular' } } "
        "kid = { name = 'k', mood = 3, main = { traits = 'kid' } }");
    run(c.reports);
    engine::Engine::of(state()).runFrame();
    EXPECT_EQ(manager("state"), c.state) << c.slot << ": " << c.reports;
  }
}

// The walk counts what the heroine walks in the shift; a jump of the story does not.
TEST_F(ChallengeManagerTest, TheTravelChallengeCountsWalkedStrides) {
  start();
  enterSlot(1);  // 140 strides of 320 units
  untilShift();
  engine::Engine& e = engine::Engine::of(state());
  e.runFrame();
  for (int i = 0; i < 10; ++i) {
    run("hero.x = hero.x + 160");
    e.runFrame();
  }
  run("hero.x = hero.x - 5000");  // placed, not walked
  e.runFrame();
  EXPECT_EQ(manager("value"), "5");
  EXPECT_EQ(manager("state"), "running");
  for (int i = 0; i < 300; ++i) {
    run("hero.x = hero.x + (" + std::to_string(i % 2) + " == 0 and 200 or -200)");
    e.runFrame();
  }
  EXPECT_EQ(manager("state"), "failed");
  EXPECT_EQ(manager("value"), "140");
}

// The kind's tick is the one its class holds when the frame comes: replaced there in place, the
// replacement runs from the next frame, and the kind's own counts again once it is back. It
// finds the heroine each frame, and an error in what it calls is told while the shift goes on.
TEST_F(ChallengeManagerTest, TheTravelChallengesTickIsTheOneItsClassHoldsEachFrame) {
  start("", false);
  enterSlot(1);
  untilShift();
  engine::Engine& e = engine::Engine::of(state());
  e.runFrame();
  run("function step() local h = hero or kept h.x = h.x + 100 end");
  auto walk = [&](const std::string& before) {
    run(before + " step()");
    e.runFrame();
    return str("level.challengeManager.challenge.walked");
  };
  EXPECT_EQ(walk(""), "100");
  EXPECT_EQ(walk("own = TravelDistanceChallenge.onTick TravelDistanceChallenge.onTick = function() end"),
            "100");
  EXPECT_EQ(walk("TravelDistanceChallenge.onTick = own"), "300");  // from where she last was counted
  EXPECT_EQ(walk("kept, hero = hero, nil"), "300");
  EXPECT_EQ(walk("hero = kept"), "500");
  std::size_t errors = state().errors().size();
  // A second stride: the bar is set.
  EXPECT_EQ(walk("step() level.challengeManager.challenge.setValue = function() error('bar') end"), "700");
  ASSERT_EQ(state().errors().size(), errors + 1);
  EXPECT_NE(state().errors().back().find("bar"), std::string::npos) << state().errors().back();
  EXPECT_EQ(walk(""), "800");
}

// The guest of note comes once a share of the shift has passed; served in time and whole it
// leaves delighted, kept waiting it does not.
TEST_F(ChallengeManagerTest, TheGuestOfNoteMustLeaveDelighted) {
  for (bool cheered : {true, false}) {
    start();
    enterSlot(9);
    untilShift();
    engine::Engine& e = engine::Engine::of(state());
    double until = e.time() + 60000;
    while (!truth("level.challengeManager.challenge.vip ~= nil") && e.time() < until) e.runFrame();
    ASSERT_TRUE(truth("level.challengeManager.challenge.vip.isVIP == true"));
    EXPECT_GE(num("level.elapsedTimeFraction"), 0.15);
    run("m = level.challengeManager vip = m.challenge.vip vip.mood = 3");
    if (cheered) run("m:onDelivered(vip, {}, true, true)");
    run("m:onGroupPaid(vip, vip.mood)");
    EXPECT_EQ(manager("state"), cheered ? "won" : "failed");
    if (!cheered) {
      EXPECT_EQ(manager("resultText"), "VIP_FAILED");
    }
  }
}

// A level that spawns guests of the VIP type has them as its guest of note, early as they
// come; the groups after them are not watched in their place.
TEST_F(ChallengeManagerTest, AVipTypePartyIsTheGuestOfNoteWheneverItComes) {
  start();
  enterSlot(9);
  // The first group of the day becomes the party.
  run(R"(local first = level.trigger.triggers[1]
        first.place = 'table'
        first.customers = { { traits = 'varnet', name = 'vip1' }, { traits = 'varnet', name = 'vip2' } })");
  untilShift();
  engine::Engine& e = engine::Engine::of(state());
  double until = e.time() + 60000;
  while (!truth("level.challengeManager.challenge.vip ~= nil") && e.time() < until) e.runFrame();
  ASSERT_TRUE(truth("level.challengeManager.challenge.vip ~= nil")) << printed();
  EXPECT_LT(num("level.elapsedTimeFraction"), 0.15);
  EXPECT_EQ(str("level.challengeManager.challenge.vip.main.name"), "vip1");
  while (num("level.elapsedTimeFraction") < 0.5 && e.time() < until) e.runFrame();
  EXPECT_EQ(str("level.challengeManager.challenge.vip.main.name"), "vip1");
  EXPECT_EQ(recorded("vip"), 1);
}

// A level with a scene for the loss plays it when its challenge is lost during the shift, and
// not when the challenge is won or judged lost at the shift's end.
TEST_F(ChallengeManagerTest, ALossDuringTheShiftPlaysTheLevelsLostScene) {
  // The stand has no sequences: the task system answers as a level with that scene would.
  const char* kStage = R"(
    started = {}
    local knows = taskSystem.getAnimationDesc
    function taskSystem:getAnimationDesc(id)
      if id == 'challengeLost' then return { id = id } end
      return knows(self, id)
    end
    function taskSystem:createAnimation(id) started[#started + 1] = id end)";
  struct Case {
    int slot;
    const char* how;  // run during the shift, or "end" to judge it at the shift's end
    const char* started;
  };
  const Case cases[] = {
      {9, "m = level.challengeManager m:onGroupPaid(m.challenge.vip, 3)", "challengeLost"},
      {9,
       "m = level.challengeManager m:onDelivered(m.challenge.vip, {}, true, true) "
       "m:onGroupPaid(m.challenge.vip, 5)",
       ""},
      {3, "end", ""},  // a count not reached by the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    start();
    enterSlot(c.slot);
    untilShift();
    run(kStage);
    engine::Engine& e = engine::Engine::of(state());
    double until = e.time() + 60000;
    if (c.slot == 9)
      while (!truth("level.challengeManager.challenge.vip ~= nil") && e.time() < until) e.runFrame();
    if (std::string(c.how) == "end") {
      shift().finishShift();
      for (int i = 0; i < 300 && manager("state") == "running"; ++i) e.runFrame();
    } else
      run(c.how);
    EXPECT_EQ(manager("state"), std::string(c.started).empty() && c.slot == 9 ? "won" : "failed");
    EXPECT_EQ(str("table.concat(started, ',')"), c.started);
  }
}

// A data file's kind derived from one of the engine's plays as its base does.
TEST_F(ChallengeManagerTest, ADataFilesKindDerivesFromAnEngineKind) {
  start();
  enterSlot(13);
  EXPECT_EQ(manager("kind"), "WanderingWalkChallenge");
  EXPECT_EQ(manager("goal"), "140");
  EXPECT_EQ(manager("state"), "running");
}

// Every entry of the campaign's table names a kind the engine has, with the parameters the
// kind declares, of their types.
TEST_F(ChallengeManagerTest, EveryCampaignEntryNamesAKindWithItsParameters) {
  restart(defaultOptions());
  load("script/Scores");
  run(R"(
    problems = {}
    local function isChallenge(k)
      while type(k) == "table" do
        if rawget(k, "className") == "Challenge" then return true end
        k = rawget(k, "super")
      end
      return false
    end
    for e, room in ipairs(challenges) do
      for s, entry in ipairs(room) do
        local where = e .. "." .. s .. " " .. tostring(entry.class)
        if classes[entry.class] == nil then dofile("script/challenges/" .. entry.class) end
        local kind = classes[entry.class]
        if not isChallenge(kind) then
          problems[#problems + 1] = where .. ": no kind"
        else
          for key, wanted in pairs(kind.parameters) do
            local v = entry[key]
            local ok = (wanted == "number" and type(v) == "number") or (wanted == "text" and type(v) == "string")
                       or (wanted == "list" and type(v) == "table" and #v > 0)
            if not ok then problems[#problems + 1] = where .. ": " .. key end
          end
        end
      end
    end
  )");
  EXPECT_EQ(str("table.concat(problems, '; ')"), "");
  EXPECT_EQ(num("#challenges * #challenges[1]"), 90);
}

}  // namespace
}  // namespace mivella::test
