/*
 * Runs the tuning script script/Values and checks the Lua globals it leaves behind, chiefly
 * levelDesc with its values, difficulty tables and character types. The fixture loads the script
 * once before each test; the later tests then edit or preset globals and load it again, to see
 * what a further run rebuilds, keeps or rejects. Single values are read through Lua expressions
 * passed as strings, while checks that span whole tables run as Lua chunks that raise an error
 * naming the entry at fault. Globals are what carries data from one chunk to the next.
 */
#include <string>
#include <vector>

#include "support/ScriptTest.h"

namespace {

using mivella::test::ScriptTest;

class ValuesTest : public ScriptTest {
 protected:
  // gtest makes a new fixture object for each test and runs this first. The override replaces the
  // base version, which therefore has to be called explicitly.
  void SetUp() override {
    ScriptTest::SetUp();
    load("script/Values");
  }
};

// One check: a Lua expression and the number it must give. It need not be a path, so a row can
// measure a list as well, as "#levelDesc.groupSizeChances.table" does with 4.
struct Expected {
  const char* expr;
  double value;
};

// A sample of every table and every key of the small ones: the slips a transcription makes
// (a swapped pair, a row shifted by one, a dropped digit).
// clang-format off
const Expected kNumbers[] = {
    {"levelDesc.defaultPoductSettings.chance", 100}, {"levelDesc.defaultPoductSettings.granola_ski", 100},
    {"levelDesc.defaultPoductSettings.female", 100},
    {"levelDesc.counterOrderSize", 2}, {"levelDesc.tableOrderSize", 10}, {"levelDesc.orderSteps", 1},
    {"levelDesc.levelsLostForLowerDifficulty", 2}, {"levelDesc.levelsWonForHigherDifficulty", 1},
    {"levelDesc.maxHearts", 10}, {"levelDesc.initPos.x", -9999}, {"levelDesc.initPos.y", -9999},
    {"shoppingMoney1Star", 100}, {"shoppingMoney2Star", 100}, {"shoppingMoney3Star", 100},
    {"levelDesc.animationDescs.order.holdCycleDuration[2]", 1200},
    {"levelDesc.animationDescs.read.holdCycleDuration[1]", 0},
    {"levelDesc.productEffects.default.workDuration", 400}, {"levelDesc.productEffects.default.tip", 0},
    {"levelDesc.productEffects.slowWork.workDuration", 600},
    {"levelDesc.productEffects.compoundWorkDuration.workDuration", 300},
    {"levelDesc.productEffects.fastWork_tip.workDuration", 200}, {"levelDesc.productEffects.fastWork_tip.tip", 6},
    {"levelDesc.productEffects.noDecay.decayDelay", 99999999},
    {"levelDesc.productEffects.slowDecay_tip.decayDelay", 14000},
    {"levelDesc.productEffects.quickFry_tip.prepareDuration", 800},
    {"levelDesc.productEffects.spillProof.decayDelay", 8000},
    {"levelDesc.productEffects.spillProof.workDuration", 600},
    {"levelDesc.productEffects.noSpill.decayDelay", 8000},
    {"levelDesc.productEffects.bigStock.initialMaxStock", 8},
    {"levelDesc.values.moneyPerProductAnnoyed", 10}, {"levelDesc.values.moneyPerProductEcstatic", 10},
    {"levelDesc.values.tipNormal", 10}, {"levelDesc.values.tipHappy", 20}, {"levelDesc.values.tipEcstatic", 30},
    {"levelDesc.values.tip", 0}, {"levelDesc.values.moneyFullOrderAtOncePerProduct", 5},
    {"levelDesc.values.moneyCustomerChain2", 11}, {"levelDesc.values.moneyCustomerChain3", 16},
    {"levelDesc.values.moneyCustomerChain4", 21}, {"levelDesc.values.moneyCustomerChain5", 26},
    {"levelDesc.values.comboCheckout2", 10}, {"levelDesc.values.comboCheckout3", 20},
    {"levelDesc.values.comboCheckout4", 30}, {"levelDesc.values.quickBonusDuration", 6000},
    {"levelDesc.values.quickBonus", 10}, {"levelDesc.values.moneyFloaterDelay", 1000},
    {"levelDesc.values.startMood", 3}, {"levelDesc.values.moodDropTime", 10000},
    {"levelDesc.values.tableStartMoodDropTimeMultiplier", 2}, {"levelDesc.values.entertainerMoodIncrease", 1},
    {"levelDesc.values.cleanDuration", 2000}, {"levelDesc.values.entertainDuration", 4000},
    {"levelDesc.values.closeDelay", 4000}, {"levelDesc.values.idleAnimTimeoutMin", 8000},
    {"levelDesc.values.idleAnimTimeoutMax", 20000}, {"levelDesc.values.thinkIconFrameTime", 200},
    {"levelDesc.values.readFrameTime", 200}, {"levelDesc.values.maxBalloonSize", 6},
    {"levelDesc.values.maxTraySize", 3}, {"levelDesc.values.fractionDoneBeforeNextExtraTasty", 0.8},
    {"levelDesc.values.heroWalkSpeed", 1200}, {"levelDesc.values.additionalCustomerAppearWeight", 10},
    {"levelDesc.valueMultipliers.queueMoodDurationMultiplier", 1.5},
    {"levelDesc.valueMultipliers.tableMoodDurationMultiplier", 1.0},
    {"levelDesc.valueMultipliers.counterMoodDurationMultiplier", 1.0},
    {"levelDesc.valueMultipliers.rollerMoodDurationMultiplier", 1.3},
    {"levelDesc.valueMultipliers.ferrisMoodDurationMultiplier", 1.3},
    {"levelDesc.valueMultipliers.tableTipMultiplier", 1.2},
    {"levelDesc.valueMultipliers.counterTipMultiplier", 1.0},
    {"levelDesc.valueMultipliers.rollerTipMultiplier", 1.0},
    {"levelDesc.complexityChances[1].hard", 5}, {"levelDesc.complexityChances[2].medium", 20},
    {"levelDesc.complexityChances[4].easy", 32}, {"levelDesc.complexityChances[4].medium", 38},
    {"levelDesc.complexityChances[5].medium", 45},
    {"levelDesc.complexityLimits[2].medium", 3}, {"levelDesc.complexityLimits[3].easy", 2},
    {"levelDesc.complexityLimits[4].medium", 3}, {"levelDesc.complexityLimits[5].easy", 1},
    {"levelDesc.patienceClasses[1].moodDropTime", 14000}, {"levelDesc.patienceClasses[2].moodDropTime", 12000},
    {"levelDesc.patienceClasses[4].moodDropTime", 8000}, {"levelDesc.patienceClasses[5].moodDropTime", 7000},
    {"levelDesc.tipClasses[2].tipHappy", 15}, {"levelDesc.tipClasses[4].tipEcstatic", 35},
    {"levelDesc.tipClasses[5].tipNormal", 20},
    {"#levelDesc.groupSizeChances.counter", 1}, {"#levelDesc.groupSizeChances.table", 4},
    {"#levelDesc.groupSizeChances.painter", 1}, {"#levelDesc.groupSizeChances.ferris", 2},
    {"levelDesc.groupSizeChances.roller[2]", 100}, {"levelDesc.groupSizeChances.climb[1]", 0},
    {"levelDesc.groupSizeChances.kayak[2]", 100}, {"levelDesc.groupSizeChances.skirent[1]", 0},
    {"levelDesc.characterTypes.default.walkSpeed", 600},
    {"levelDesc.characterTypes.default.animationWalkSpeed", 600},
    {"levelDesc.characterTypes.default.verticalWalkMultiplier", 0.666},
    {"levelDesc.characterTypes.default.walkFrameDistanceVer", 24},
    {"levelDesc.characterTypes.default.maxAge", 30}, {"levelDesc.characterTypes.default.floor", -48},
    {"levelDesc.characterTypes.default.moodPosSit[2]", -220}, {"levelDesc.characterTypes.default.tipPos[2]", -240},
    {"levelDesc.characterTypes.default.tipPosSit[1]", -100},
    {"levelDesc.characterTypes.default.moodHeartPos[2]", -380},
    {"levelDesc.characterTypes.default.tableClipHeight", 125},
    {"levelDesc.characterTypes.default.lookoutDuration", 11000},
    {"levelDesc.characterTypes.default.waitAtDirtyTableTime", 10000},
    {"levelDesc.characterTypes.default.idleAnimations[3].f", 150},
    {"levelDesc.characterTypes.default.thinkTime", 4000}, {"levelDesc.characterTypes.default.eatTime", 8000},
    {"levelDesc.characterTypes.default.x", -9999},
    {"levelDesc.characterTypes.entertainer2.floor", 486}, {"levelDesc.characterTypes.hesper.tableClipHeight", 135},
    {"levelDesc.characterTypes.kid.tableClipHeight", 115}, {"levelDesc.characterTypes.kid.thinkTime", 10000},
    {"levelDesc.characterTypes.kid.eatTime", 18000}, {"levelDesc.characterTypes.senior.tableClipHeight", 131},
    {"levelDesc.characterTypes.senior.walkSpeed", 460}, {"levelDesc.characterTypes.senior.eatTime", 25000},
    {"levelDesc.characterTypes.business.thinkTime", 6000}, {"levelDesc.characterTypes.granola.tableClipHeight", 140},
    {"levelDesc.characterTypes.scout.complexityClass", 5}, {"levelDesc.characterTypes.athlete_ski.patienceClass", 1},
    {"levelDesc.characterTypes.farmer.tipClass", 1}, {"levelDesc.characterTypes.socialite_ski.patienceClass", 5},
};
// clang-format on

TEST_F(ValuesTest, TablesHoldTheirDefaults) {
  // A nonfatal check labelled with its expression, so one run lists every wrong number.
  // EXPECT_DOUBLE_EQ allows a few units in the last place, which matters for values such as 0.666.
  for (const auto& c : kNumbers) EXPECT_DOUBLE_EQ(num(c.expr), c.value) << c.expr;
  EXPECT_EQ(str("levelDesc.defaultConsumeAnimation"), "eat");
  EXPECT_EQ(str("levelDesc.characterTypes.default.class"), "MivCharacter");
  EXPECT_EQ(str("levelDesc.characterTypes.default.anchor"), "bottom");
  EXPECT_EQ(str("levelDesc.characterTypes.default.idleAnimations[2].a"), "idle2");
  EXPECT_EQ(str("levelDesc.characterTypes.ashcombe.shadowResource"), "small_shadow:characters");
  EXPECT_EQ(str("levelDesc.characterTypes.wrenna.shadowResource or 'none'"), "none");
  EXPECT_EQ(str("table.concat(moodAppearances, ',')"), "angry,angry,,happy,happy");
  // Comparing with false and true directly tells a flag set to false from an absent one: nil ~=
  // false holds, so a missing shouldPlayInStoryMode ends in error(name) too. next(t) == nil is the
  // test for an empty table.
  run(R"(
    for name, d in pairs(levelDesc.animationDescs) do
      if d.shouldPlayInStoryMode ~= false or d.noShadow ~= true then error(name) end
    end
    local ld = levelDesc
    assert(ld.defaultPoductSettings.orderable == true and ld.defaultPoductSettings.edible == true)
    assert(ld.overrideUninitializedCharacterPositions == false)
    assert(ld.valueAdders.spawnBonusCharacters == nil)
    assert(ld.characterTypes.default.isCustomer == false and ld.characterTypes.default.playIdleAnimations == true)
    assert(next(ld.characterTypes.default.valueMultipliers) == nil and next(ld.characterTypes.default.valueAdders) == nil)
  )");
}

// The difficulty tables read through the level's interpolation: a list is spread over the
// fraction's range 0..1, so the first entry is fraction 0 and the last fraction 1. The
// inner lists run from "two steps easier" (meta 0) to "no adjustment" (meta 1).
TEST_F(ValuesTest, DifficultyTablesReadRightAtBothEndsOfTheMetaDifficulty) {
  // read is global because the num calls below are chunks of their own and see no locals of this
  // one. It is the interpolation function where that is loaded, otherwise a simple reader of list
  // positions. There, three entries and f = 0.5 give position 1 + 2 * 0.5 = 2; four entries give
  // 2.5, and the assert stops instead of rounding. A plain number is returned whatever the
  // fractions are.
  run(R"(
    read = getInterpolatedEmbedValue or function(v, f, g)
      if type(v) == "number" then return v end
      local i = 1 + (#v - 1) * f
      assert(i == math.floor(i), "the test reader takes only exact positions")
      local inner = v[i]
      if type(inner) == "table" then
        local j = 1 + (#inner - 1) * (g or 0)
        assert(j == math.floor(j), "the test reader takes only exact positions")
        return inner[j]
      end
      return inner
    end
  )");
  struct Case {
    const char* table;
    double difficulty, meta, value;
  };
  // clang-format off
  const Case cases[] = {
      {"valueMultipliers.moodDropTime", 0, 0, 1.6}, {"valueMultipliers.moodDropTime", 0, 1, 1.2},
      {"valueMultipliers.moodDropTime", 0.5, 0, 1.4}, {"valueMultipliers.moodDropTime", 0.5, 0.5, 1.1},
      {"valueMultipliers.moodDropTime", 0.5, 1, 1.0}, {"valueMultipliers.moodDropTime", 1, 0, 1.0},
      {"valueMultipliers.moodDropTime", 1, 1, 0.8},
      {"valueMultipliers.spawnDelay", 1, 0, 1.0}, {"valueMultipliers.spawnDelay", 1, 1, 0.9},
      {"valueMultipliers.spawnDelay", 0, 1, 1.0},
      {"valueMultipliers.entertainDuration", 0, 0, 0.8}, {"valueMultipliers.entertainDuration", 0.5, 1, 1},
      {"valueMultipliers.entertainDuration", 1, 1, 1.2},
      {"valueMultipliers.star1ChallengeScore", 0, 1, 0.75}, {"valueMultipliers.star1ChallengeScore", 1, 0, 1.0},
      {"valueAdders.startMood", 0, 0, 1}, {"valueAdders.startMood", 0, 1, 1},
      {"valueAdders.startMood", 0.5, 0, 1}, {"valueAdders.startMood", 0.5, 1, 0},
      {"valueAdders.startMood", 1, 0, 0}, {"valueAdders.startMood", 1, 1, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    // std::to_string prints six decimals, giving for instance
    // read(levelDesc.valueAdders.startMood, 0.500000, 1.000000). That is exact for the 0, 0.5 and
    // 1 used here; a fraction such as 1/3 would arrive cut off.
    std::string expr = "read(levelDesc." + std::string(c.table) + ", " + std::to_string(c.difficulty) + ", " +
                       std::to_string(c.meta) + ")";
    EXPECT_NEAR(num(expr), c.value, 1e-12) << expr;
  }
}

// Keys of levelDesc.characterTypes. The completion test walks this list, so a customer type left
// out of it gets only the check of its section and the total count.
const std::vector<std::string> kCustomerTypes = {
    "regular",     "tourist",  "kid",     "teen",        "teen_ski", "scout",     "athlete",
    "athlete_ski", "senior",   "yuppie",  "farmer",      "hipster",  "socialite", "socialite_ski",
    "foodie",      "business", "granola", "granola_ski", "varnet"};

// Builds a Lua table constructor such as {'regular','tourist',}; Lua accepts the comma before the
// closing brace. Names go in unescaped, so they must hold no single quote or backslash.
std::string luaList(const std::vector<std::string>& names) {
  std::string out = "{";
  for (const auto& n : names) out += "'" + n + "',";
  return out + "}";
}

// Every customer type ends the completion pass with its tip and patience rows copied on,
// its own flag, its section, and a product-settings percentage of its own (the VIP has
// none by design).
TEST_F(ValuesTest, CustomerTypesAreCompleteAfterTheCompletionPass) {
  run("customers = " + luaList(kCustomerTypes));
  // The class rows are looked up before any value is compared, so a bad class number fails with
  // the type's name and not with an error about indexing nil. Reading a table at a nil key gives
  // nil, so a type without a class lands there too. The product-settings test compares two truths:
  // it fails for varnet with a percentage and for any other listed name without one. The closing
  // loop covers every type, customer or not.
  run(R"(
    local ld = levelDesc
    for _, name in ipairs(customers) do
      local t = ld.characterTypes[name]
      if t == nil then error("missing type " .. name) end
      local tips, patience = ld.tipClasses[t.tipClass], ld.patienceClasses[t.patienceClass]
      if tips == nil or patience == nil or ld.complexityChances[t.complexityClass] == nil then
        error(name .. " names a missing class row")
      end
      for _, key in ipairs({"tipNormal", "tipHappy", "tipEcstatic"}) do
        if t[key] ~= tips[key] then error(name .. "." .. key) end
      end
      if t.moodDropTime ~= patience.moodDropTime then error(name .. ".moodDropTime") end
      if t[name] ~= true then error(name .. " lacks its own flag") end
      if t.defaultSection ~= t.baseAnimation then error(name .. ".defaultSection") end
      local expected = name == "varnet" and "vip" or "customer-" .. name
      if t.baseAnimation ~= expected then error(name .. ".baseAnimation") end
      if t.floor ~= -48 or t.walkFrameDistanceHor ~= 40 or t.walkFrameDistanceVer ~= 24 then error(name .. " walk keys") end
      local pct = ld.defaultPoductSettings[name]
      if (name == "varnet") ~= (pct == nil) then error(name .. " product-settings key") end
    end
    for name, t in pairs(ld.characterTypes) do
      if t.defaultSection ~= t.baseAnimation then error(name .. " has no section") end
    end
  )");
  struct Row {
    const char* type;
    double normal, happy, ecstatic, moodDrop;
  };
  // The chunk above proves only that types and class rows agree; these rows fix the amounts
  // themselves. For business, 20 equals tipNormal of tip row 5 and 14000 the moodDropTime of
  // patience row 1 in kNumbers.
  const Row rows[] = {{"regular", 10, 20, 30, 10000},
                      {"kid", 5, 10, 20, 10000},
                      {"business", 20, 30, 40, 14000},
                      {"socialite", 5, 15, 25, 7000}};
  for (const auto& r : rows) {
    std::string t = std::string("levelDesc.characterTypes.") + r.type;
    EXPECT_EQ(num(t + ".tipNormal"), r.normal) << r.type;
    EXPECT_EQ(num(t + ".tipHappy"), r.happy) << r.type;
    EXPECT_EQ(num(t + ".tipEcstatic"), r.ecstatic) << r.type;
    EXPECT_EQ(num(t + ".moodDropTime"), r.moodDrop) << r.type;
  }
  // In Lua 0 counts as true, so the chain is false only if none of the four keys holds a number,
  // not even zero. The completion pass has to leave the default type without tips and patience.
  EXPECT_FALSE(
      truth("levelDesc.characterTypes.default.tipNormal or levelDesc.characterTypes.default.tipHappy or "
            "levelDesc.characterTypes.default.tipEcstatic or levelDesc.characterTypes.default.moodDropTime"));
  EXPECT_EQ(str("levelDesc.characterTypes.bram.defaultSection"), "deliveryman");
  EXPECT_EQ(str("levelDesc.characterTypes.varnet.defaultSection"), "vip");
  EXPECT_EQ(str("levelDesc.characterTypes.default.defaultSection"), "error-default");
  EXPECT_EQ(str("levelDesc.characterTypes.mayor.defaultSection"), "mayor");
  // The senior walks slower but keeps the speed its walk animation is made for.
  EXPECT_EQ(num("levelDesc.characterTypes.senior.animationWalkSpeed or "
                "levelDesc.characterTypes.default.animationWalkSpeed"),
            600);
  // The length operator does not count string keys, so the entries are counted with pairs, inside
  // a function called on the spot to make it one expression. The expected total is 64, of which 19
  // is the length of kCustomerTypes; adding or removing a type changes this sum.
  EXPECT_EQ(num("(function() local n = 0 for _ in pairs(levelDesc.characterTypes) do n = n + 1 end return n "
                "end)()"),
            1 + 44 + 19);
}

// Compares two values deeply and names the first path where they differ.
const char* kDeepEqual = R"(
  function deepEqual(a, b, path)
    if type(a) ~= type(b) then error(path .. ": " .. type(a) .. " against " .. type(b)) end
    if type(a) ~= "table" then
      if a ~= b then error(path .. ": " .. tostring(a) .. " against " .. tostring(b)) end
      return
    end
    for k, v in pairs(a) do deepEqual(v, b[k], path .. "." .. tostring(k)) end
    for k in pairs(b) do if a[k] == nil then error(path .. "." .. tostring(k) .. ": only in the second") end end
  end
)";

// A second run, as at every level entry, undoes what the previous level's files changed in
// place and gives the same tables, freshly made.
TEST_F(ValuesTest, RunningTwiceGivesTheSameResultInFreshTables) {
  // Leaves deepEqual behind as a global for the chunk after the reload. Its first loop meets
  // changed keys and those missing from b, the second those found only in b. It keeps no record of
  // visited tables, so the data must hold no cycles.
  run(kDeepEqual);
  // first must share no inner table with levelDesc, or the edits would change the snapshot as
  // well. oldValues and oldTypes are the opposite, plain references that allow the identity test
  // later. The edits touch numbers, a string, a whole row and a global outside levelDesc.
  run(R"(
    first = table.copy(levelDesc, true)
    firstMoney, firstMoods = shoppingMoney2Star, table.copy(moodAppearances)
    oldValues, oldTypes = levelDesc.values, levelDesc.characterTypes
    levelDesc.values.maxTraySize = 6
    levelDesc.characterTypes.regular.shadowResource = "other:characters"
    levelDesc.complexityLimits[1] = { hard = 9 }
    levelDesc.tipClasses[3].tipNormal = 99
    shoppingMoney2Star = 1
  )");
  load("script/Values");
  // The snapshot goes first, so "only in the second" names something the reload left over or
  // added. For tables ~= compares identity: equal contents are not enough, values and
  // characterTypes have to be new objects.
  run(R"(
    deepEqual(first, levelDesc, "levelDesc")
    deepEqual(firstMoods, moodAppearances, "moodAppearances")
    assert(shoppingMoney2Star == firstMoney)
    assert(levelDesc.values ~= oldValues and levelDesc.characterTypes ~= oldTypes, "tables are reused")
  )");
}

// A level's own keys of `levelDesc` are not the tuning defaults' to touch: the file fills an
// existing description instead of replacing it.
TEST_F(ValuesTest, ForeignKeysOfAnExistingDescriptionSurvive) {
  // Throws away the description SetUp filled and puts a sparse one in its place, with two keys the
  // file does not own and one, values, that it does. kept is a second reference for the identity
  // check.
  run(R"(
    levelDesc = { eventDesc = { class = "FixEvent" }, autoStartShift = true, values = { stale = 1 } }
    kept = levelDesc
  )");
  load("script/Values");
  EXPECT_TRUE(truth("levelDesc == kept"));
  EXPECT_EQ(str("levelDesc.eventDesc.class"), "FixEvent");
  EXPECT_TRUE(truth("levelDesc.autoStartShift"));
  // values belongs to the defaults and is replaced whole, not merged: stale is gone and
  // maxTraySize is back at 3, while the foreign keys beside it stay.
  EXPECT_FALSE(truth("levelDesc.values.stale"));
  EXPECT_EQ(num("levelDesc.values.maxTraySize"), 3);
}

// Extra types a build hands in join as they are, are completed like the game's own, and
// never displace a type of the same name.
TEST_F(ValuesTest, ExtraTypesJoinWithoutDisplacingOwnTypes) {
  // tmpCharacterTypes is picked up while the file runs, so it has to be set before the load. pilot
  // is a new name; kid collides with one of the file's own types.
  run(R"(
    extra = { baseAnimation = "customer-pilot", tipClass = 5, patienceClass = 2 }
    tmpCharacterTypes = { pilot = extra, kid = { baseAnimation = "intruder" } }
  )");
  load("script/Values");
  // The very table handed in becomes the entry, not a copy. The completion pass therefore writes
  // into extra itself, which is why the next checks can read the results there.
  EXPECT_TRUE(truth("levelDesc.characterTypes.pilot == extra"));
  EXPECT_EQ(str("extra.defaultSection"), "customer-pilot");
  EXPECT_EQ(num("extra.tipEcstatic"), 40);
  EXPECT_EQ(num("extra.moodDropTime"), 12000);
  EXPECT_EQ(str("levelDesc.characterTypes.kid.baseAnimation"), "customer-kid");
  EXPECT_EQ(num("levelDesc.characterTypes.kid.tipNormal"), 5);
}

TEST_F(ValuesTest, ATypeNamingAMissingClassRowFailsTheLoadByName) {
  run("tmpCharacterTypes = { pilot = { baseAnimation = 'customer-pilot', tipClass = 7 } }");
  // The load goes through dofile inside Lua so that its failure comes back as text to search. The
  // message has to carry both the type's name and the class number it asked for.
  std::string message = error("dofile('script/Values')");
  EXPECT_NE(message.find("pilot"), std::string::npos) << message;
  EXPECT_NE(message.find("tip class: 7"), std::string::npos) << message;
}

}  // namespace
