// The rooms of the fair (room4), the ski lodge (room5) and the house as a restaurant (room6) as
// doRoomFiles leaves them: every name their defaults, the venues' levels and the fair's stories
// look up stands in the layout, every place the defaults weigh has a station, and the spots the
// stories walk to agree with the furniture. Each check collects its findings, so one run names
// them all.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/shift/Levels.h"
#include "support/RoomWalk.h"

using mivella::test::RoomTest;

namespace {

struct RoomNames {
  const char* room;
  const char* names;  // what the levels and stories name, space-separated
  const char* places;
};

class LaterVenuesTest : public RoomTest {
 protected:
  void enterRoom(const std::string& room) {
    RoomTest::enterRoom(room);
    run(R"lua(
      function near(name, x, y, within)
        local n = nodeNamed(name)
        if not n then return note("%s is not in the room", name) end
        if math.abs(n.x - x) > within or math.abs(n.y - y) > within then
          note("%s stands at (%d, %d), not within %d of (%d, %d)", name, n.x, n.y, within, x, y)
        end
      end
    )lua");
  }
};

TEST_F(LaterVenuesTest, EveryNameTheVenuesLevelsAndStoriesUseStandsInTheRoom) {
  const RoomNames cases[] = {
      // room4_8's event table and its diners' seats; the stories' tent, fence, artist and props
      {"room4",
       "wrenna counter register table-a:4 table-a:4_chair1 table-a:4_chair2 tent day2_tent_buildup "
       "fence_broken day6_fence artist story-artist story_bird suncatcher",
       "counter table painter"},
      // room5_6's event table and the rental's rack
      {"room5", "wrenna counter register table-a:4 skirent skirack", "counter table skirenting"},
      // room6_6's event table, room6_challenge5's counter, and the house's own scenery
      {"room6",
       "wrenna lucan counter register table-c:4 livingroom_door wrenna_fish_1 wrenna_fish_2 "
       "study_lightswitch study_lamp",
       "counter table"},
  };
  for (const RoomNames& c : cases) {
    SCOPED_TRACE(c.room);
    enterRoom(c.room);
    run(std::string("room, names, places = '") + c.room + "', [[" + c.names + "]], [[" + c.places + "]]");
    run(R"lua(
      for name in names:gmatch("%S+") do
        if not nodeNamed(name) then note("%s is not in the room", name) end
      end
      -- the venue's sequence files that exist: their actors, walk targets and chairs
      for _, day in ipairs({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }) do
        animationsDesc = {}
        local file = "script/animations/" .. room .. "_" .. day .. "_animations"
        if KQ.loadfile(file, false) then
          dofile(file)
          for _, d in pairs(animationsDesc) do
            for _, a in ipairs(d.actors or {}) do
              if not levelDesc.characterTypes[a] and not nodeNamed(a) then note("%s (actor of %s) is not in the room", a, file) end
            end
            for _, e in pairs(d.list or {}) do
              local a = e.actor
              if type(a) == "string" and a ~= "" and not levelDesc.characterTypes[a] and not nodeNamed(a) then
                note("%s (named by %s) is not in the room", a, file)
              end
              for _, key in ipairs({ "target", "chair" }) do
                if type(e[key]) == "string" and not nodeNamed(e[key]) then note("%s (named by %s) is not in the room", e[key], file) end
              end
            end
          end
        end
      end
      -- every place a group is sent to has a station of that place, and only those
      local function placeOf(n)
        if n.class == "Counter" then return "counter" end
        if n.class == "Table" or n.class == "SkiRent" then return n.place or classes[n.class].place or "table" end
      end
      local have = {}
      for _, n in ipairs(levelDesc.nodes) do
        local p = placeOf(n)
        if p then have[p] = true end
      end
      for p in places:gmatch("%S+") do
        if not have[p] then note("no station is the place %s", p) end
        if not levelDesc.placeChances[p] then note("the defaults do not weigh the place %s", p) end
      end
      for p in pairs(levelDesc.placeChances) do
        if not have[p] then note("the defaults weigh the place %s, which no station is", p) end
      end
      noteEmptySlots()
      noteNodeFaults()
    )lua");
    EXPECT_EQ(findings(), "");
  }
}

// The fair's stories walk to fixed spots: the tent's opening, the fence, the easel, the big
// table's seats. The room is laid out around them.
TEST_F(LaterVenuesTest, TheFairIsLaidOutWhereItsStoriesWalk) {
  enterRoom("room4");
  run(R"lua(
    near("tent", 655, 405, 60)             -- the little one hides inside at (655, 405)
    near("day2_tent_buildup", 655, 405, 60)
    near("day6_fence", 1062, 400, 80)      -- worked at from (1062, 459), facing up
    if nodeNamed("day6_fence").y >= 459 then note("the fence is not above where it is worked at") end
    near("artist", 888, 559, 0)            -- where the story figure hands over
    near("story-artist", 888, 559, 0)
    near("table-a:4_chair1", 1247, 841, 150) -- the diners stand up towards (1247, 841) and (1443, 845)
    near("table-a:4_chair2", 1443, 845, 150)
    near("wrenna", 1314, 1275, 0)
    if nodeNamed("story-artist").visible ~= false or nodeNamed("day2_tent_buildup").visible ~= false
      or nodeNamed("fence_broken").visible ~= false then
      note("the story figures and the later days' props start hidden")
    end
    if nodeNamed("tent").appearanceLayers.state.closed == nil then note("the tent has no closed state") end
    if nodeNamed("painter").place ~= "painter" or nodeNamed("painter").numChairs ~= 1 then
      note("the painter's stool seats one guest")
    end
  )lua");
  EXPECT_EQ(findings(), "");
}

// The lodge's rental: the rack it names is a stock button of the gear group, the way from the
// slope over the conveyor to the rack is given point by point, and renters walk off to the right.
TEST_F(LaterVenuesTest, TheSkiRentReachesItsRackOverTheSlopeAndTheConveyor) {
  enterRoom("room5");
  run(R"lua(
    local rent, rack = nodeNamed("skirent"), nodeNamed("skirack")
    if not (rack.usesStock and rack.stock > 0 and rack.productGroup == "gear") then note("the rack holds no gear") end
    for _, key in ipairs({ "skiSlopeStart", "skiSlopeEnd", "conveyorStart", "conveyorHalfway", "conveyorEnd",
                           "offScreenWalkToPosition" }) do
      if not (rent[key] and rent[key].x) then note("the rent gives no %s", key) end
    end
    if rent.offScreenWalkToPosition.x <= 2048 then note("renters do not walk off the screen") end
    if rent.skiSlopeStart.y >= rent.skiSlopeEnd.y then note("the slope does not run downhill") end
    if #rent.queuePositions < 2 then note("the rent has no queue") end
  )lua");
  EXPECT_EQ(findings(), "");
}

// The catalogue shows what the three venues show: every button under every choice of their
// product groups with the picture it puts on the tray, the cooking steps of what is cooked,
// the furniture's looks, and the props and animations of their stories with their frames.
TEST_F(LaterVenuesTest, TheCatalogueHoldsEveryImageOfTheVenues) {
  for (const char* room : {"room4", "room5", "room6"}) {
    SCOPED_TRACE(room);
    enterRoom(room);
    ASSERT_TRUE(mivella::engine::loadCatalogueFile(state(), "script/CompiledResources"));
    run("room = '" + std::string(room) + "' wanted = {}");
    run(R"lua(
      for group, list in pairs(levelDesc.productGroups) do
        for _, choice in ipairs(list) do
          for _, image in pairs(choice.images) do
            if image:sub(1, 7) == "button#" then
              wanted[#wanted + 1] = image .. ":gamescene"
              wanted[#wanted + 1] = "product#" .. image:sub(8) .. ":gamescene"
              if image:sub(-6) == ".ready" then wanted[#wanted + 1] = image:sub(1, -7) .. "_prepare:gamescene" end
            else
              wanted[#wanted + 1] = image .. ":" .. room
            end
          end
        end
      end
      for _, n in ipairs(levelDesc.nodes) do
        -- the house's own scenery is the house's; the restaurant's is the venue's
        if n.class == "SpriteExt" and not n.productGroup and n.baseAnimation and (room ~= "room6" or n.restaurant) then
          wanted[#wanted + 1] = n.baseAnimation .. ":" .. (n.defaultSection or "gamescene")
        end
      end
    )lua");
    for (double i = 1; i <= num("#wanted"); ++i) {
      std::string ref = str("wanted[" + std::to_string(int(i)) + "]");
      EXPECT_TRUE(mivella::engine::findResource(state(), ref, "")) << ref;
    }
  }
  struct Case {
    const char* reference;
    std::size_t frames;
  } cases[] = {{"day6_fence:room4", 8}, {"closed:room4", 5},      {"care:wrenna", 8},
               {"dance:ashcombe", 8},   {"griddle:gamescene", 6}, {"customer-teen_ski_female:room5", 4},
               {"snowboard:room5", 4},  {"worried:room4", 1}};
  for (const Case& c : cases) {
    auto entry = mivella::engine::findResource(state(), c.reference, "");
    ASSERT_TRUE(entry) << c.reference;
    EXPECT_EQ(entry->frames.size(), c.frames) << c.reference;
  }
}

// In the house's stories the restaurant's furniture stands hidden and out of play (the shifts
// of the house play it: LaterVenuesPlayTest).
TEST_F(LaterVenuesTest, TheRestaurantIsThereOnlyInTheHousesShifts) {
  restart(defaultOptions());
  for (const char* module :
       {"script/Main", "script/TaskSystem", "script/objects/Object", "script/objects/IngredientButton"})
    load(module);
  ASSERT_TRUE(mivella::engine::enterLevel(state(), "room6_livingroom_intro")) << printed();
  EXPECT_TRUE(
      truth("level:getSpriteExt('counter').visible == false and "
            "level:getSpriteExt('table-c:4').usedInGameplay == false and "
            "level:getSpriteExt('lucan').visible ~= false"));
}

}  // namespace
