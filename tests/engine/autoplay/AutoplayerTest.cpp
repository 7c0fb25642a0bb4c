// The autoplayer at the small stand of tests/fixtures/autoplay: what it clicks for what it
// sees, and a whole shift played by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/harness/Autoplayer.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/shift/Levels.h"
#include "engine/shift/ShiftSystem.h"
#include "engine/tasks/TaskRuntime.h"
#include "support/ScriptTest.h"

namespace mivella::test {
namespace {

using engine::Autoplayer;
using engine::AutoplayPolicy;

class AutoplayerTest : public ScriptTest {
 protected:
  void enter(const std::string& level, std::uint64_t seed = 1) {
    engine::HostOptions options = defaultOptions();
    options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/autoplay";
    options.script.strict = true;
    options.script.seed = seed;
    restart(options);
    for (const char* module :
         {"script/Main", "script/TaskSystem", "script/objects/Object", "script/objects/IngredientButton"})
      load(module);
    ASSERT_TRUE(engine::ShiftSystem::of(state()).enterLevel(level)) << printed();
  }
  engine::Engine& engine() { return engine::Engine::of(state()); }

  // Frames with the player at the controls until cond holds; false when ms ran out first.
  bool playUntil(Autoplayer& player, const std::function<bool()>& cond, double ms) {
    double until = engine().time() + ms;
    while (!cond() && engine().time() < until) player.runFrame();
    return cond();
  }
  bool playUntil(Autoplayer& player, const std::string& expr, double ms = 30000) {
    return playUntil(
        player, [&] { return truth(expr); }, ms);
  }
  bool runUntil(const std::string& expr, double ms = 30000) {
    double until = engine().time() + ms;
    while (!truth(expr) && engine().time() < until) engine().runFrame();
    return truth(expr);
  }
  // The intents of the clicks made while cond did not yet hold.
  std::vector<std::string> intentsUntil(Autoplayer& player, const std::string& expr, double ms = 30000) {
    std::vector<std::string> seen;
    int clicks = player.clicks();
    playUntil(
        player,
        [&] {
          if (player.clicks() != clicks) seen.push_back(player.lastIntent()), clicks = player.clicks();
          return truth(expr);
        },
        ms);
    return seen;
  }
  std::vector<std::string> recorded(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& e : engine().record())
      if (e.kind == kind) out.push_back(e.node + " " + e.ref);
    return out;
  }
};

constexpr const char* kTwoGroups = R"(
  early = level:spawnCustomerGroup{ place = 'counter', customers = { 'regular' },
                                    customOrder = { steps = { { '#soda' } } } }
  late = level:spawnCustomerGroup{ place = 'table', customers = { 'regular', 'regular' },
                                   customOrder = { steps = { { '#bread#jam', '#cake' } } } }
)";

// The good player serves the group that has waited longest first, and builds a sandwich in
// the order its parts go together.
TEST_F(AutoplayerTest, TheGoodPlayerServesTheLongestWaitingOrderPartByPart) {
  enter("room1_2");
  run(kTwoGroups);
  ASSERT_TRUE(runUntil("early.state == 'Waiting' and late.state == 'Waiting'"));
  // The table group, spawned second, has waited longer: it comes first, not the first in the list.
  run("early.orderTime, late.orderTime = 2000, 1000");
  Autoplayer player(state(), AutoplayPolicy::kGood);
  std::vector<std::string> intents = intentsUntil(player, "early.state ~= 'Waiting'");
  std::vector<std::string> expected = {"collect #bread for #bread#jam", "collect #jam for #bread#jam",
                                       "collect #cake for #cake",       "deliver CustomerGroup 2",
                                       "collect #soda for #soda",       "deliver CustomerGroup 1"};
  ASSERT_GE(intents.size(), expected.size()) << printed();
  intents.resize(expected.size());
  EXPECT_EQ(intents, expected);
}

// Groups that pay are checked out at the register; the table they leave dirty is cleaned.
TEST_F(AutoplayerTest, ChecksOutAtTheRegisterAndCleansTheTable) {
  enter("room1_2");
  run(kTwoGroups);
  Autoplayer player(state(), AutoplayPolicy::kGood);
  ASSERT_TRUE(playUntil(player, "early.__deleted and late.__deleted", 60000)) << printed();
  EXPECT_TRUE(truth("level:getObject('table-a:2').plateState ~= 'dirty'"));
  std::vector<std::string> clicks = recorded("click");
  auto has = [&](const std::string& what) {
    return std::find(clicks.begin(), clicks.end(), what) != clicks.end();
  };
  EXPECT_TRUE(has("register object"));
  EXPECT_TRUE(has("table-a:2 object"));
  EXPECT_GT(num("level.score"), 0);
}

// The tutorial locks every object of the play area: the level lists them in scene order.
TEST_F(AutoplayerTest, TheLevelListsTheObjectsOfItsPlayArea) {
  enter("room1_2");
  EXPECT_EQ(str("(function() local t = {} for _, o in ipairs(level:getObjects()) do t[#t + 1] = o.name end "
                "return table.concat(t, ' ') end)()"),
            "wrenna table-a:2 counter1 register cakes soda bread jam");  // chairs are no objects
}

// A sandwich half built whose order has gone holds the tray against every other part: the
// player finishes it first rather than click the cakes in vain, whether a group or the
// challenge asks for the cake.
TEST_F(AutoplayerTest, FinishesAHalfBuiltProductBeforeAPartTheTrayWouldRefuse) {
  const char* askers[] = {
      R"(asker = level:spawnCustomerGroup{ place = 'counter', customers = { 'regular' },
                                         customOrder = { steps = { { '#cake' } } } })",
      R"(asker = { state = 'Waiting' }
         level.challengeManager = { state = 'running', kind = 'MakeAllProductsChallenge',
                                    challenge = { made = { ['#cake'] = false } } })",
  };
  for (const char* asker : askers) {
    SCOPED_TRACE(asker);
    enter("room1_2");
    run(asker);
    ASSERT_TRUE(runUntil("asker.state == 'Waiting'")) << printed();
    run("level:getTray(hero):commitIngredient(hero, level:getObject('bread'))");
    ASSERT_EQ(str("level:getTray(hero).compoundName"), "#bread");
    Autoplayer player(state(), AutoplayPolicy::kGood);
    std::vector<std::string> intents = intentsUntil(player, "level:getTray(hero).compoundName == ''", 10000);
    ASSERT_FALSE(intents.empty()) << printed();
    EXPECT_EQ(intents.back(), "finish #bread with #jam");
    EXPECT_EQ(std::count(intents.begin(), intents.end(), "collect #cake for #cake"), 0);
  }
}

// What changes on objects of a scene whose tree stands still is seen by the next look: a plate
// gone dirty after a look is cleaned, an arrow placed later is followed.
TEST_F(AutoplayerTest, LaterLooksSeeWhatChangedOnTheSameScene) {
  enter("room1_2");
  Autoplayer player(state(), AutoplayPolicy::kGood);
  auto playFor = [&](double ms) {
    playUntil(
        player, [] { return false; }, ms);
  };
  playFor(1000);
  run("level:getObject('table-a:2').plateState = 'dirty'");
  std::vector<std::string> intents =
      intentsUntil(player, "level:getObject('table-a:2').plateState ~= 'dirty'", 10000);
  EXPECT_NE(std::find(intents.begin(), intents.end(), "clean table-a:2"), intents.end()) << printed();
  playFor(1000);
  run("level:placeHintArrow(level:getObject('soda'))");
  playFor(1000);
  EXPECT_EQ(player.lastIntent(), "arrow soda");
}

// A mark that the class of an object gains after looks that found none there is seen by the
// next look, whether the class record holds it, a getter answers it or the record's own
// function is replaced in place by one that answers it.
TEST_F(AutoplayerTest, LaterLooksSeeAMarkTheClassGained) {
  struct Case {
    const char* before;
    const char* gain;
  };
  for (const Case& c : {
           Case{"", "class.needsHintArrow = function(o) return o == soda end"},
           Case{"", "class.setGetter('needsHintArrow', function(o) if o == soda then return true end end)"},
           Case{"class.needsHintArrow = function() return false end",
                "rawset(class, 'needsHintArrow', function(o) return o == soda end)"},
       }) {
    SCOPED_TRACE(c.gain);
    enter("room1_2");
    run(std::string("soda = level:getObject('soda') class = getmetatable(soda) ") + c.before);
    Autoplayer player(state(), AutoplayPolicy::kGood);
    playUntil(
        player, [] { return false; }, 1000);
    EXPECT_EQ(player.lastIntent(), "");
    run(c.gain);
    playUntil(
        player, [] { return false; }, 1000);
    EXPECT_EQ(player.lastIntent(), "arrow soda") << printed();
  }
}

// An arrow is followed before anything else, even with orders waiting.
TEST_F(AutoplayerTest, FollowsTheHintArrowFirst) {
  enter("room1_2");
  run(kTwoGroups);
  run("level:placeHintArrow(level:getObject('jam'))");
  Autoplayer player(state(), AutoplayPolicy::kGood);
  player.look();
  EXPECT_EQ(player.lastIntent(), "arrow jam");
}

// The careless player serves the waiting groups in an order drawn from the seeded source,
// so two seeds can differ and one seed always plays the same.
TEST_F(AutoplayerTest, TheCarelessPlayerPicksAtRandomFromTheSeed) {
  auto firstPick = [&](std::uint64_t seed) {
    enter("room1_2", seed);
    run(R"(
      for i = 1, 3 do
        level:spawnCustomerGroup{ place = 'counter', customers = { 'regular' },
                                  customOrder = { steps = { { i == 1 and '#soda' or (i == 2 and '#cake' or '#bread#jam') } } } }
      end
    )");
    Autoplayer player(state(), AutoplayPolicy::kCareless);
    playUntil(
        player, [&] { return player.lastIntent().starts_with("collect"); }, 60000);
    return player.lastIntent();
  };
  std::vector<std::string> picks;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) picks.push_back(firstPick(seed));
  EXPECT_EQ(firstPick(3), picks[2]);
  std::sort(picks.begin(), picks.end());
  EXPECT_GT(std::unique(picks.begin(), picks.end()) - picks.begin(), 1) << "six seeds, one pick";
}

// A whole shift: every group gone, the score above zero, stars given and the progress saved.
TEST_F(AutoplayerTest, PlaysAWholeShiftToItsEnd) {
  enter("room1_1");
  Autoplayer player(state(), AutoplayPolicy::kGood);
  ASSERT_TRUE(playUntil(
      player, [&] { return !engine::shiftEnds(state()).empty(); }, 10 * 60000))
      << printed();
  engine::ShiftEndReport end = engine::shiftEnds(state()).front();
  EXPECT_GT(end.score, 0);
  EXPECT_EQ(end.lost, 0);
  EXPECT_GT(end.served, 0);
  EXPECT_EQ(end.stars, end.score >= 300 ? 3 : end.score >= 200 ? 2 : end.score >= 100 ? 1 : 0);
  EXPECT_EQ(num("#(level.customerGroups or {})"), 0);
  EXPECT_TRUE(recorded("leftUnpaid").empty());
  EXPECT_EQ(num("player:getBestScore(1, 1)"), end.score) << "the progress keeps the shift's score";
  EXPECT_EQ(num("player:getStars(1, 1)"), end.stars);
}

// Over ten seeds the stars tell the two players apart: the good one reaches two stars in most
// shifts and three in some, the careless one stays below one star in most.
TEST_F(AutoplayerTest, StarsTellTheGoodPlayerFromTheCarelessOne) {
  auto starsOf = [&](AutoplayPolicy policy) {
    std::vector<int> stars;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      enter("room1_1", seed);
      Autoplayer player(state(), policy);
      playUntil(
          player, [&] { return !engine::shiftEnds(state()).empty(); }, 10 * 60000);
      stars.push_back(engine::shiftEnds(state()).empty() ? -1 : engine::shiftEnds(state()).front().stars);
    }
    return stars;
  };
  auto count = [](const std::vector<int>& stars, auto pred) {
    return std::count_if(stars.begin(), stars.end(), pred);
  };
  std::vector<int> good = starsOf(AutoplayPolicy::kGood), careless = starsOf(AutoplayPolicy::kCareless);
  EXPECT_GT(count(good, [](int s) { return s >= 2; }), 5);
  EXPECT_GT(count(good, [](int s) { return s == 3; }), 0);
  EXPECT_GT(count(careless, [](int s) { return s == 0; }), 5);
}

}  // namespace
}  // namespace mivella::test
