/*
 * Loads script/Floaters and checks the global floaters table it leaves behind. Seven distinct
 * styles are compared with rows of expected text, and three more ids must be the generic style
 * itself. Further tests cover the coin jump preset shared by the styles, a second run of the
 * script over a changed table, and the agreement between the text ids in use and kFloaterTextIds.
 * Small Lua helpers turn colours, scales and lists into strings, so that the C++ side can compare
 * them directly.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "support/FloaterTextIds.h"
#include "support/ScriptTest.h"

namespace {

using mivella::test::ScriptTest;

class FloatersTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    load("script/Floaters");
    // Colour channels are stored as fractions of 1. Adding 0.5 before %d cuts the fraction off
    // rounds to the nearest whole: 138/255 becomes about 138.5 and prints as 138. This needs a Lua
    // whose %d accepts fractional numbers.
    run(R"(
      function hex(c) return string.format("%d,%d,%d", c[1] * 255 + 0.5, c[2] * 255 + 0.5, c[3] * 255 + 0.5) end
      function pair(p) return hex(p[1]) .. "/" .. hex(p[2]) end
    )");
  }
};

// Holds the three aliases of generic too, which have no row in kStyles; the last test checks that
// each id exists.
const char* const kStyleIds[] = {"generic",   "eventItemDone", "eventDone",  "mouse",
                                 "fullOrder", "deliverCombo",  "quickBonus", "checkoutChoiceTip",
                                 "checkout",  "register"};

// One expected style, with every field as text, so numbers, lists and missing values are all
// compared the same way.
struct Style {
  const char* id;
  const char* textId;  // "" for none
  // Either one number such as "70", or "10:60 80:120" for a style whose textScales table holds 60
  // at key 10 and 120 at key 80.
  const char* textScale;
  // "delivery" and "checkout" are the test's own labels for two sound lists, resolved through
  // soundsOf.
  const char* sounds;
  // Two colours as red,green,blue, split by a slash; bonusColor is written the same way.
  const char* fontColor;
  const char* bonusTextId;
  const char* bonusColor;
  const char* delay;  // "nil" for none
  const char* tail;   // tailEffect, or the tailEffects joined by ","
};

// clang-format off
const Style kStyles[] = {
    {"generic", "", "70", "delivery", "138,231,43/36,95,5", "EVENT_SCORE_ALL_DONE_FMT", "184,251,255/18,171,191",
     "nil", "deliver_full_order"},
    {"fullOrder", "DELIVER_FULL_ORDER", "60", "delivery", "193,249,132/57,161,4", "DELIVER_FULL_ORDER_FMT",
     "184,251,255/18,171,191", "0", "deliver_full_order"},
    {"deliverCombo", "DELIVER_COMBO", "70", "delivery", "184,251,255/18,171,191", "DELIVER_COMBO_FMT",
     "184,251,255/18,171,191", "0", "deliver_combo"},
    {"quickBonus", "QUICK_BONUS", "70", "delivery", "193,249,132/57,161,4", "QUICK_BONUS_FMT",
     "184,251,255/18,171,191", "0", "heart_trail"},
    {"checkout", "CHECKOUT_FMT", "10:60 80:120", "checkout", "255,249,123/205,87,0", "CHECKOUT_TIP_FMT",
     "129,248,177/23,187,131", "0",
     "deliver_full_order,deliver_full_order,deliver_full_order,deliver_full_order,deliver_full_order"},
    {"checkoutChoiceTip", "CHECKOUT_CHOICE_TIP", "40", "checkout", "255,255,255/205,87,0",
     "CHECKOUT_CHOICE_TIP_BONUS_FMT", "255,255,255/205,87,0", "0", "deliver_full_order"},
    {"register", "CHECKOUT_COMBO", "70", "checkout", "183,230,253/9,118,181", "CHECKOUT_COMBO_FMT",
     "183,230,253/9,118,181", "0", "deliver_full_order,deliver_full_order,deliver_full_order"},
};
// clang-format on

TEST_F(FloatersTest, EveryStyleHoldsItsTextsColoursSoundsAndCoin) {
  // soundsOf is keyed by the joined sound names: coin1 alone gives delivery, coin1 to coin9 in
  // order give checkout. The helpers are global because the expressions evaluated below call them
  // by name.
  run(R"(
    soundsOf = { [table.concat({ "coin1:sound" }, ",")] = "delivery" }
    local all = {}
    for i = 1, 9 do all[i] = "coin" .. i .. ":sound" end
    soundsOf[table.concat(all, ",")] = "checkout"
    function scale(s)
      if s.textScale then return tostring(s.textScale) end
      return "10:" .. s.textScales[10] .. " 80:" .. s.textScales[80]
    end
    function tail(jump)
      if jump.tailEffect then return jump.tailEffect end
      return table.concat(jump.tailEffects, ",")
    end
  )");
  for (const auto& s : kStyles) {
    std::string f = std::string("floaters.") + s.id;
    EXPECT_EQ(str(f + ".textId or ''"), s.textId) << s.id;
    EXPECT_EQ(str("scale(" + f + ")"), s.textScale) << s.id;
    // A list with a sound missing, added or moved matches neither key and reads as other.
    EXPECT_EQ(str("soundsOf[table.concat(" + f + ".sounds, ',')] or 'other'"), s.sounds) << s.id;
    EXPECT_EQ(str("pair(" + f + ".fontColor)"), s.fontColor) << s.id;
    EXPECT_EQ(str(f + ".bonus.textId"), s.bonusTextId) << s.id;
    EXPECT_EQ(str("pair(" + f + ".bonus.fontColor)"), s.bonusColor) << s.id;
    EXPECT_EQ(str("tostring(" + f + ".coinJump.delay)"), s.delay) << s.id;
    EXPECT_EQ(str("tail(" + f + ".coinJump)"), s.tail) << s.id;
  }
  // extraText is checked outside the loop because Style has no field for it.
  EXPECT_EQ(str("pair(floaters.deliverCombo.extraText.fontColor)"), "184,251,255/18,171,191");
  EXPECT_EQ(str("floaters.deliverCombo.extraText.textId"), "DELIVER_COMBO_EXTRA_FMT");
  EXPECT_EQ(num("floaters.deliverCombo.extraText.textScale"), 140);
  EXPECT_EQ(str("table.concat(floaters.deliverCombo.extraText.location, ',')"), "10,0");
  EXPECT_EQ(str("pair(floaters.zeroFloaterColor)"), "255,128,128/255,0,0");
  // zeroFloaterColor is a bare colour pair among the styles, so code that walks floaters must
  // expect entries without coinJump or textScale.
  EXPECT_TRUE(
      truth("floaters.zeroFloaterColor.textScale == nil and floaters.zeroFloaterColor.coinJump == nil"));
}

TEST_F(FloatersTest, EveryCoinJumpSharesTheOnePreset) {
  // Tables compare by identity here, so an equal copy of the preset fails too. The values are then
  // checked in both directions: the first loop finds missing or changed keys, the last finds extra
  // ones.
  run(R"(
    local preset = floaters.generic.coinJump.setup
    for id, style in pairs(floaters) do
      if style.coinJump and style.coinJump.setup ~= preset then error(id .. " has its own preset") end
    end
    local want = { image = "rotating_coin:gamescene", minHeight = 1200, maxHeight = 1600, duration = 1000,
                   scaleUpDuration = 120, scaleDownDuration = 400, startScale = 0.0, midScale = 3.0,
                   endScale = 0.6, theFrameTime = 10 }
    for key, value in pairs(want) do
      if preset[key] ~= value then error("preset." .. key .. " = " .. tostring(preset[key])) end
    end
    for key in pairs(preset) do if want[key] == nil then error("preset has " .. key) end end
  )");
}

// The mouse and event floaters look exactly like the generic one because they are it.
TEST_F(FloatersTest, AliasesAreTheGenericStyleItself) {
  EXPECT_TRUE(
      truth("floaters.mouse == floaters.generic and floaters.eventDone == floaters.generic and "
            "floaters.eventItemDone == floaters.generic"));
  // A write through one alias shows in the others, so changing mouse in place also changes generic
  // and both event styles.
  run("floaters.mouse.textScale = 99");
  EXPECT_EQ(num("floaters.generic.textScale"), 99);
  EXPECT_EQ(num("floaters.eventItemDone.textScale"), 99);
  EXPECT_FALSE(truth("floaters.reservationSuccess"));
}

// Entries another file put in the table stay; the game's own ids are set anew.
TEST_F(FloatersTest, RunningAgainKeepsForeignEntriesAndRestoresOwnIds) {
  // Sets up three cases for the rerun: a foreign entry, an own style overwritten and an alias
  // removed.
  run(R"(
    kept = floaters
    floaters.branded = { textScale = 1 }
    floaters.fullOrder = { textScale = 1 }
    floaters.mouse = nil
  )");
  load("script/Floaters");
  // The rerun must fill the existing table, or references taken earlier would point at stale
  // styles.
  EXPECT_TRUE(truth("floaters == kept"));
  EXPECT_EQ(num("floaters.branded.textScale"), 1);
  EXPECT_EQ(num("floaters.fullOrder.textScale"), 60);
  EXPECT_TRUE(truth("floaters.mouse == floaters.generic"));
  run(R"(
    local n = 0
    for id in pairs(floaters) do n = n + 1 end
    assert(n == 12, "ten styles, the colour and the foreign entry; got " .. n)
  )");
}

// The list the texts check holds against every language is exactly what the styles name.
TEST_F(FloatersTest, TheTextIdListMatchesTheIdsTheStylesName) {
  // The named set drops repeats: generic is visited four times through its aliases, yet its bonus
  // id is listed once. Sorting is needed because pairs has no fixed order.
  run(R"(
    named, namedList = {}, {}
    local function add(id) if id and not named[id] then named[id] = true; namedList[#namedList + 1] = id end end
    for _, style in pairs(floaters) do
      add(style.textId)
      if style.bonus then add(style.bonus.textId) end
      if style.extraText then add(style.extraText.textId) end
    end
    table.sort(namedList)
  )");
  std::vector<std::string> named;
  for (int i = 1; i <= static_cast<int>(num("#namedList")); ++i)
    named.push_back(str("namedList[" + std::to_string(i) + "]"));
  // Sorting a copy leaves the shared list free to keep its own order.
  std::vector<std::string> listed = kFloaterTextIds;
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, named);
  // Equal ids are neighbours once sorted, so this names a duplicate as the cause when the
  // comparison above fails.
  EXPECT_TRUE(std::adjacent_find(listed.begin(), listed.end()) == listed.end()) << "an id is listed twice";
  for (const char* id : kStyleIds) EXPECT_TRUE(truth(std::string("floaters.") + id)) << id;
}

}  // namespace
