// The first venue's data as the level entry reads it: the room defaults, the two levels of the
// first slot with their room layouts, and the names their scripts, sequences and upgrades
// look up in those layouts. Each check collects its findings, so one run names them all.

#include <gtest/gtest.h>

#include <string>

#include "support/RoomWalk.h"

using mivella::test::RoomTest;

namespace {

// Tests here load the game's own scripts and then read the globals those leave behind, mainly
// levelDesc. Small facts are asserted from C++ through num, str and truth. Whole tables are walked
// by a Lua chunk that reports each mismatch with note, and the test then expects findings() to be
// empty.
class VenueTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    // Counts with pairs because the tables it serves are keyed by product name, for which # would
    // give 0. A nil table counts as 0 instead of raising an error.
    run("function count(t) local n = 0 for _ in pairs(t or {}) do n = n + 1 end return n end");
  }

  // A level's description as its script leaves it.
  void describe(const std::string& level) { load("script/levels/" + level); }
};

struct RoomCase {
  const char* room;
  // Used as a 1-based index into the Lua tables totalNumChoices and numChoicesToUnlock. With 0
  // both comparisons are skipped, but the group and row counts are still checked.
  int episode;  // the venue's row of the campaign's choice counts; 0: none
  int groups;
  int rows;
};

TEST_F(VenueTest, TheRoomDefaultsHoldTheVenuesTablesAndChoiceCounts) {
  const RoomCase cases[] = {{"room1", 1, 9, 38},    {"room2", 2, 9, 49}, {"room3", 3, 7, 25},
                            {"room4", 4, 12, 16},   {"room5", 5, 9, 19}, {"room6", 6, 7, 29},
                            {"odessaroom", 0, 0, 0}};
  load("script/Episodes");
  for (const RoomCase& c : cases) {
    SCOPED_TRACE(c.room);
    // Each room starts from a fresh script state, so the tables of the room before cannot add to
    // this one's counts. Everything the defaults build on has to be loaded again after it.
    restart("en");
    load("script/Main");
    load("script/Episodes");
    load("script/Values");
    load("script/rooms/defaults/" + std::string(c.room) + "_defaults");
    addWalk();
    // The counters are globals so that num can read them afterwards. The goal test notes a first
    // choice that has a goal as well as a later one that lacks it. Effects may be a single name or
    // a list, so a single one is wrapped before the loop. A row without an orderable field counts
    // as orderable, since nil differs from false, and so needs a complexity.
    run(R"lua(
      choices, firsts, groups = 0, 0, 0
      for name, list in pairs(levelDesc.productGroups) do
        groups = groups + 1
        for i, choice in ipairs(list) do
          choices = choices + 1
          if i == 1 then firsts = firsts + 1 end
          if (i == 1) == (choice.goal ~= nil) then note("%s choice %d: a goal belongs to the upgrades only", name, i) end
          local effects = type(choice.effects) == "table" and choice.effects or { choice.effects }
          for _, e in ipairs(effects) do
            if not levelDesc.productEffects[e] then note("%s choice %d: no effect set %s", name, i, e) end
          end
          for slot, image in pairs(choice.images) do
            if type(slot) ~= "number" or type(image) ~= "string" then note("%s choice %d: bad image slot", name, i) end
          end
        end
      end
      rows = 0
      for product, row in pairs(levelDesc.productSettings) do
        rows = rows + 1
        if product:sub(1, 1) ~= "#" then note("%s is no product name", product) end
        if row.orderable ~= false and not row.complexity then note("%s can be ordered but has no complexity", product) end
      end
    )lua");
    EXPECT_EQ(findings(), "");
    EXPECT_EQ(num("groups"), c.groups);
    EXPECT_EQ(num("rows"), c.rows);
    if (c.episode > 0) {
      std::string e = std::to_string(c.episode);
      // The first choice of a group is what the venue starts with, the later ones are upgrades. A
      // group of three adds 3 to choices and 1 to firsts, leaving 2 to unlock.
      EXPECT_EQ(num("choices"), num("totalNumChoices[" + e + "]"));
      EXPECT_EQ(num("choices - firsts"), num("numChoicesToUnlock[" + e + "]"));
    }
  }
  // Runs on the state of the loop's last room, odessaroom. next raises an error on nil, so both
  // tables must exist and be empty.
  EXPECT_TRUE(truth("next(levelDesc.placeChances) == nil and next(levelDesc.dirtyStateImages) == nil"));
  EXPECT_TRUE(truth("type(levelDesc.makeNight) == 'function'"));
}

TEST_F(VenueTest, TheEditorTakesOnlyTheTablesOfTheFirstTwoVenues) {
  for (bool editor : {true, false}) {
    SCOPED_TRACE(editor ? "fromEditor" : "play");
    // The play pass expects hooks that the editor pass must not have, so fromEditor and the tables
    // of the first pass have to be gone here.
    restart("en");
    load("script/Main");
    load("script/Values");
    // The flag has to be set before the defaults load, because what they define depends on it.
    if (editor) run("fromEditor = true");
    load("script/rooms/defaults/room1_defaults");
    EXPECT_EQ(truth("levelDesc.onLevelInitialized ~= nil and levelDesc.onShiftStartBegin ~= nil"), !editor);
    EXPECT_EQ(truth("classes.BirdFlyTask ~= nil"), !editor);
    // Loaded on top of room1 without a restart, so in the editor pass neither script may have set
    // controllers.
    load("script/rooms/defaults/room2_defaults");
    EXPECT_EQ(truth("levelDesc.controllers ~= nil"), !editor);
    load("script/rooms/defaults/room6_defaults");
    // From here on the expectations are the same for both passes: room6 keeps its functions in the
    // editor too.
    EXPECT_TRUE(
        truth("type(levelDesc.defaultOnInitialized) == 'function' and type(levelDesc.onInitialized) == "
              "'function'"));
    EXPECT_TRUE(truth("levelDesc.productGroups.pancake ~= nil"));
  }
}

TEST_F(VenueTest, TheFirstShiftWaitsForItsTutorialAndSharesOutSevenGroups) {
  describe("room1_1");
  EXPECT_FALSE(truth("levelDesc.autoStartShift or levelDesc.hasStoryFadeOut"));
  EXPECT_EQ(num("levelDesc.values.maxTraySize"), 3);
  // rawequal compares identity: the level keeps the base class's own function under this name,
  // next to the handleTrigger it defines itself.
  EXPECT_TRUE(truth("rawequal(levelDesc.old_handleTrigger, MivLevel.handleTrigger)"));
  EXPECT_EQ(num("#levelDesc.trigger.triggers"), 7);
  // num takes one expression, so the loop is wrapped in a function called on the spot. Only the
  // sum is fixed, an average of 12000 for each of the seven; how it is split stays open.
  EXPECT_EQ(
      num("(function() local s = 0 for _, e in ipairs(levelDesc.trigger.triggers) do s = s + e.delay end "
          "return s end)()"),
      84000);
  // The room's table, changed in two places.
  EXPECT_EQ(num("count(levelDesc.productSettings)"), 38);
  // The 38 rows are the same number as in room1's case above, so the level changes fields of
  // existing rows and adds none. The next key is one string with three product names joined, and
  // so a single row.
  EXPECT_TRUE(truth("levelDesc.productSettings['#drinks-a.ready'].senior == nil"));
  EXPECT_EQ(num("levelDesc.productSettings['#sandwich1-a#sandwich2-a#sandwich3-a'].chance"), 30);
  for (const char* hook : {"startTutorial", "endTutorial", "disableAllObjects", "restoreAllObjects",
                           "handleTrigger", "onMessageClick", "onCustomerGroupStateEnter", "onOrderCompleted",
                           "onLevelInitialized", "onShiftStartBegin"})
    EXPECT_TRUE(truth("type(levelDesc." + std::string(hook) + ") == 'function'")) << hook;
  // These three are globals, not fields of levelDesc like the hooks above.
  EXPECT_TRUE(truth("doHintArrow and onArrowObjectClick and arrowObject_onWorkFinish"));
}

TEST_F(VenueTest, TheOpeningStoryLevelOnlyPlacesTheView) {
  describe("room6_livingroom_intro");
  EXPECT_EQ(str("levelDesc.musicMood"), "-");
  // One expectation covers both fields: the expression is false only if each is false or nil.
  EXPECT_FALSE(truth("levelDesc.isGamePlayLevel or levelDesc.autoStartShift"));
  EXPECT_EQ(num("levelDesc.viewPos.x"), 3087);
  EXPECT_EQ(num("levelDesc.viewPos.y"), 3630);
  EXPECT_TRUE(truth("levelDesc.trigger == nil and levelDesc.eventDesc == nil"));
  EXPECT_TRUE(
      truth("nodeNamed('wrenna') and nodeNamed('lucan') and nodeNamed('wrenna_fish_1') and "
            "nodeNamed('study_lightswitch')"));
}

// Every name the first shift looks up stands in the layout, under exactly that name.
TEST_F(VenueTest, TheFirstVenuesLayoutHoldsEveryNameItsDataLooksUp) {
  describe("room1_1");
  // The chunk below reads upgrades and animationsDesc besides levelDesc, so both scripts load
  // before it.
  load("script/Shop");
  load("script/animations/room1_1_animations");
  // want keeps the first reason given for a name and drops anything but strings, so a missing
  // target or one given as a table passes through. Character types, tutorialCharacter and
  // tutorialCustomer are left out, as they are not names of the layout. Hint arrows name their
  // objects in one text: "mouse1, register" loses its blank and splits into mouse1 and register.
  // An upgrade's object may be one name or a list of them.
  run(R"lua(
    local wanted = {}
    local function want(name, why) if type(name) == "string" then wanted[name] = wanted[name] or why end end
    -- the level script and the scenery
    for _, n in ipairs({ "table-a:2", "table-b:2", "table-b:2_chair1", "table-b:2_chair2", "mouse1", "wrenna",
                         "p2", "p5", "register", "sunlight", "cloudy", "barbecue_glow", "mill1", "mill2",
                         "birdhouse" }) do
      want(n, "level script")
    end
    -- other days' stories and events of the venue
    for _, n in ipairs({ "door", "accidentfree", "table-a:4", "table-a:4_chair1", "table-a:4_chair4",
                         "table-a:2_chair1", "table-a:2_chair2", "rabbithousedoor", "story_baseballbat",
                         "bulldozer", "papers" }) do
      want(n, "story")
    end
    -- the tutorial's hint arrows and the sequences' actors, walk targets and object entries
    for idx, d in pairs(animationsDesc) do
      for _, a in ipairs(d.actors) do
        if not levelDesc.characterTypes[a] and a ~= "tutorialCharacter" then want(a, d.id) end
      end
      for _, e in pairs(d.list) do
        if not levelDesc.characterTypes[e.actor] then want(e.actor, d.id) end
        want(e.target, d.id)
        if e.trigger == "doHintArrow" then
          for name in e.params:gsub("%s", ""):gmatch("[^,]+") do
            if name ~= "tutorialCustomer" then want(name, d.id) end
          end
        end
      end
    end
    -- the venue's upgrades of named objects
    for _, id in ipairs({ "upgrade_room1_bbq", "upgrade_room1_garden", "upgrade_tapUpgrade" }) do
      for _, change in ipairs(upgrades[id]) do
        for _, n in ipairs(type(change.object) == "table" and change.object or { change.object }) do want(n, id) end
      end
    end
    noteAbsent(wanted)

    noteEmptySlots()
    noteNodeFaults()
  )lua");
  EXPECT_EQ(findings(), "");

  // Where the stories walk, the room agrees.
  EXPECT_TRUE(truth("nodeNamed('wrenna').x == 1011 and nodeNamed('wrenna').y == 952"));
  EXPECT_EQ(str("nodeNamed('table-b:2').workDirection"), "up");
  // y grows downwards, so the work position lies below the table, which fits the direction "up".
  EXPECT_TRUE(truth("nodeNamed('table-b:2').workPos.y > nodeNamed('table-b:2').y"));
  // The register refers to its counter by name, so the name is checked together with the node it
  // leads to.
  EXPECT_TRUE(
      truth("nodeNamed('register').counter1 == 'counter' and nodeNamed('counter').class == 'Counter'"));
  EXPECT_TRUE(truth("#nodeNamed('counter').queuePositions > 1"));
  // The key is the text '1', not a number. AppearanceTest expects this same image when the level
  // is played.
  EXPECT_TRUE(truth("nodeNamed('accidentfree').appearanceLayers.days['1'] == 'accidentfree_1'"));
  EXPECT_TRUE(truth("nodeNamed('mouse1').class == 'Mouse' and nodeNamed('table-a:2').class == 'Table'"));
  // Coordinates are compared exactly, so moving an entrance or exit in the layout means changing
  // these numbers as well. has returns nil when nothing matches, which is enough for the not.
  run(R"lua(
    local room = levelDesc.rooms[levelDesc.areaId]
    local function has(list, x, y)
      for _, p in ipairs(list) do if p.x == x and p.y == y then return true end end
    end
    if not has(room.entrances, 2090, 333) then note("guests do not enter at (2090, 333)") end
    if not has(room.exits, -221, 715) then note("guests do not leave at (-221, 715)") end
  )lua");
  EXPECT_EQ(findings(), "");
}

}  // namespace
