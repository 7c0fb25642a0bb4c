#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Scratch.h"
#include "support/ScriptTest.h"

namespace {

using mivella::test::ScriptTest;

// Draws come from math.Random; the tests queue the draws they want it to answer.
class PlayerTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    load("script/Player");
    run(R"(
      realRandom = math.Random
      function queueDraws(...)
        local draws = { ... }
        math.Random = function(...)
          lastRandomArgs = { n = select("#", ...), ... }
          return table.remove(draws, 1)
        end
      end
      pick = math.getRandomItemFromWeightedList
      function items(...)
        local list = {}
        for i, w in ipairs({ ... }) do list[i] = { weight = w, name = "item" .. i } end
        return list
      end
      function weights(list)
        local out = {}
        for i, item in ipairs(list) do out[i] = tostring(item.weight) end
        return table.concat(out, ",")
      end
    )");
  }
};

TEST_F(PlayerTest, PlayerClassesComeFromTheRegistryAndReinstallHarmlessly) {
  EXPECT_TRUE(truth("Player == classes.Player and MivPlayer == classes.MivPlayer"));
  run("classes.MivPlayer.extra = 1");
  load("script/Player");
  EXPECT_TRUE(truth("MivPlayer == classes.MivPlayer and MivPlayer.extra == 1"));
  EXPECT_TRUE(truth("MivPlayer.super == Player"));
}

// With whole weights the draw is a whole number from 1 to the total, and the items own
// consecutive runs of it in list order; a weight of 0 owns none.
TEST_F(PlayerTest, WholeWeightsSplitTheWholeDrawInListOrder) {
  struct Case {
    const char* weights;
    int draw;
    const char* chosen;
  };
  const Case cases[] = {
      {"1, 2, 3", 1, "item1"}, {"1, 2, 3", 2, "item2"}, {"1, 2, 3", 3, "item2"}, {"1, 2, 3", 4, "item3"},
      {"1, 2, 3", 6, "item3"}, {"0, 2", 1, "item2"},    {"3, 0, 1", 3, "item1"}, {"3, 0, 1", 4, "item3"},
  };
  for (const auto& c : cases) {
    run("queueDraws(" + std::to_string(c.draw) + ")");
    EXPECT_EQ(str("pick(items(" + std::string(c.weights) + ")).name"), c.chosen)
        << c.weights << " draw " << c.draw;
  }
  run("queueDraws(5); pick(items(1, 2, 3))");
  EXPECT_EQ(num("lastRandomArgs.n"), 1);
  EXPECT_EQ(num("lastRandomArgs[1]"), 6);
}

TEST_F(PlayerTest, AnswersTheChosenItemItselfAndLeavesWeightsAloneWithoutRedistribution) {
  run("list = items(1, 1); queueDraws(2); chosen = pick(list, false)");
  EXPECT_TRUE(truth("chosen == list[2]"));
  EXPECT_EQ(str("weights(list)"), "1,1");
}

// Spreading the drawn weight keeps the total and makes the others likelier next time.
TEST_F(PlayerTest, RedistributionSpreadsTheChosenWeightOverTheOthers) {
  run("list = items(1, 1, 1); queueDraws(2); chosen = pick(list, true)");
  EXPECT_TRUE(truth("chosen == list[2]"));
  EXPECT_EQ(str("weights(list)"), "1.5,0,1.5");
  run("list = items(2, 4, 0, 2); queueDraws(3); pick(list, 1)");
  EXPECT_EQ(str("weights(list)"), "3.3333333333333,0,1.3333333333333,3.3333333333333");
}

// A one-item list gives its item once; after that nothing is left to draw, and the pick
// says so instead of answering an item.
TEST_F(PlayerTest, AnExhaustedOrEmptyListRaises) {
  run("list = items(4); chosen = pick(list, true)");
  EXPECT_TRUE(truth("chosen == list[1]"));
  EXPECT_EQ(num("list[1].weight"), 0);
  std::string message = error("pick(list, true)");
  EXPECT_NE(message.find("selectedWeight = 0 totalWeight = 0"), std::string::npos) << message;
  message = error("pick({})");
  EXPECT_NE(message.find("selectedWeight = 0 totalWeight = 0"), std::string::npos) << message;
  message = error("pick({ { weight = 1 }, { name = 'no weight' } })");
  EXPECT_NE(message.find("item 2 has no numeric weight"), std::string::npos) << message;
  EXPECT_NE(error("pick(nil)").find("must be a list"), std::string::npos);
}

// Weights that are not whole draw a real below the total, so each item wins in proportion
// to its weight. The whole-number draw would give the first of {1.5, 0, 1.5} one draw in
// three and the third two in three.
TEST_F(PlayerTest, RealWeightsAreChosenInProportionToTheirWeight) {
  struct Case {
    const char* weights;
    double fraction;
    const char* chosen;
  };
  const Case cases[] = {
      {"1.5, 0, 1.5", 0.0, "item1"},   {"1.5, 0, 1.5", 0.49, "item1"}, {"1.5, 0, 1.5", 0.5, "item3"},
      {"1.5, 0, 1.5", 0.999, "item3"}, {"0.5, 0.5", 0.25, "item1"},    {"0.5, 0.5", 0.75, "item2"},
  };
  for (const auto& c : cases) {
    run("queueDraws(" + std::to_string(c.fraction) + ")");
    EXPECT_EQ(str("pick(items(" + std::string(c.weights) + ")).name"), c.chosen)
        << c.weights << " fraction " << c.fraction;
    EXPECT_EQ(num("lastRandomArgs.n"), 0) << "a real draw asks for a fraction";
  }
  run(R"(
    math.Random = realRandom
    counts = { item1 = 0, item3 = 0 }
    for i = 1, 6000 do
      local chosen = pick(items(1.5, 0, 1.5)).name
      counts[chosen] = counts[chosen] + 1
    end
  )");
  EXPECT_NEAR(num("counts.item1"), 3000, 250);
  EXPECT_NEAR(num("counts.item3"), 3000, 250);
}

// Weights are valid however small: a total below 1 still draws.
TEST_F(PlayerTest, ATotalBelowOneStillDraws) {
  run("queueDraws(0.4)");
  EXPECT_EQ(str("pick(items(0.3, 0.4)).name"), "item1");
  run("queueDraws(0.5)");
  EXPECT_EQ(str("pick(items(0.3, 0.4)).name"), "item2");
  run("math.Random = realRandom; list = items(0.25); chosen = pick(list, true)");
  EXPECT_TRUE(truth("chosen == list[1] and list[1].weight == 0"));
}

// Keys are walked in natural order (digit runs by value), never in the order the table
// happens to hash them, so one seed picks the same item in every process.
TEST_F(PlayerTest, KeysAreWalkedInNaturalOrder) {
  run("keyed = { item10 = { weight = 1 }, item9 = { weight = 1 }, item2 = { weight = 1 } }");
  const char* expected[] = {"item2", "item9", "item10"};
  for (int draw = 1; draw <= 3; ++draw) {
    run("queueDraws(" + std::to_string(draw) + ")");
    EXPECT_TRUE(truth("pick(keyed) == keyed." + std::string(expected[draw - 1]))) << "draw " << draw;
  }
}

TEST_F(PlayerTest, OneSeedGivesOneSequenceOfPicks) {
  const char* sequence = R"((function()
      math.Random = realRandom
      local list, out = items(1, 2.5, 3, 0.5), {}
      for i = 1, 40 do out[i] = pick(list, i % 3 == 0).name end
      return table.concat(out, " ")
    end)())";
  std::string first = str(sequence);
  SetUp();
  EXPECT_EQ(str(sequence), first);
}

// The string hashing, and so the order of pairs over these keys, changes from process to
// process; the picks must not.
TEST(PlayerProcesses, OneSeedPicksAlikeInEveryProcess) {
  namespace fs = std::filesystem;
  auto file = fs::path(mivella::test::scratchPath("mivella-weighted-pick-").string() + ".lua");
  std::ofstream(file) << R"(
    dofile("script/Player")
    local list = {}
    for i = 1, 30 do list["k" .. i] = { weight = i % 4 + 1, name = "k" .. i } end
    local out = {}
    for i = 1, 60 do out[i] = math.getRandomItemFromWeightedList(list, true).name end
    print(table.concat(out, " "))
  )";
  auto runOnce = [&] {
    std::string command = std::string(MIVELLA_BINARY) + " --seed 7 script " + file.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    if (!pipe) return out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0) << out;
    return out;
  };
  std::string first = runOnce();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(runOnce(), first);
  fs::remove(file);
  EXPECT_NE(first.find("k"), std::string::npos) << first;
}

}  // namespace
