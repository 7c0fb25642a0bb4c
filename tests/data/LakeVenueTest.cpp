// The lake venue's room as its levels read it: every name its defaults, its level scripts and
// the camp's stories look up stands in the layout, each ride has its seats and linked objects,
// and the places the stories seat and send people to lie where the layout has them.
// Each check collects its findings, so one run names them all.

#include <gtest/gtest.h>

#include <string>

#include "support/RoomWalk.h"

using mivella::test::RoomTest;

namespace {

// Runs Lua over the room descriptions that doRoomFiles leaves in levelDesc and compares them with
// the names and coordinates the scenes rely on. Each fixture loads its own room in SetUp, after
// the base set-up. The Lua checks add a note for each mismatch and the C++ side then expects
// findings() to be empty, while single measurements come back through num() and truth(). The last
// test goes further and builds sprites from the nodes to try the night look on them.
class LakeVenueTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    run("doRoomFiles('room2')");
  }
};

// want() keeps the first reason given for a name and passes over nil and empty strings, so
// optional fields can be handed in unchecked. animationsDesc is cleared before each level,
// otherwise a level whose file does not load could be judged by the previous level's sequences.
// Actors that start with a brace or name a character type are not expected as nodes.
TEST_F(LakeVenueTest, TheLayoutHoldsEveryNameItsDefaultsLevelsAndStoriesLookUp) {
  run(R"lua(
    local wanted = {}
    local function want(name, why) if type(name) == "string" and name ~= "" then wanted[name] = wanted[name] or why end end
    -- the defaults: the kettle's controller list and the scenery's sprites
    for _, list in ipairs(levelDesc.controllers or {}) do for _, n in ipairs(list) do want(n, "controllers") end end
    for _, n in ipairs({ "kettle_glow", "grower" }) do want(n, "scenery") end
    -- the first challenge's level script, and the heroine
    for _, n in ipairs({ "spray", "wrenna" }) do want(n, "level script") end
    -- the camp's stories: props, event objects and the chairs they seat people on
    for _, n in ipairs({ "backpack", "day2_filbag", "handbook", "guidebook", "table-a:2_chair1",
                         "table-a:2_chair2", "table-b:2_chair1" }) do
      want(n, "story")
    end
    for i = 1, 8 do
      want("event_obj (2-4) " .. i, "story")
      want("day6_object" .. i, "story")
    end
    -- the rides' linked objects
    for _, n in ipairs({ "rope", "kayak_small", "sign", "speedboat", "speedboat_small" }) do want(n, "ride") end
    -- whatever sequence files of the venue there are: actors, walk targets and chairs
    for _, level in ipairs({ "room2_1", "room2_2", "room2_3", "room2_4", "room2_5", "room2_6", "room2_7",
                             "room2_8", "room2_9", "room2_10", "room2_challenge1" }) do
      animationsDesc = nil
      if pcall(dofile, "script/animations/" .. level .. "_animations") then
        for _, d in pairs(animationsDesc or {}) do
          for _, a in ipairs(d.actors or {}) do
            if a:sub(1, 1) ~= "{" and not levelDesc.characterTypes[a] then want(a, level) end
          end
          for _, e in pairs(d.list or {}) do
            if not levelDesc.characterTypes[e.actor] then want(e.actor, level) end
            want(e.target, level)
            want(e.chair, level)
          end
        end
      end
    end
    noteAbsent(wanted)
    -- the stories' cast is either in the room or made from its character type
    noteAbsentCast({ "hesper", "ulric", "anselm", "scout1", "scout2", "scout3", "oriel", "odessa", "liesl",
                     "tobiah", "scout" })
    if nodeNamed("spray").productGroup ~= "aid" then note("spray does not offer the first-aid group") end

    noteEmptySlots()

    -- every place a group is sent to has a station: the defaults' places, the speedboat, and
    -- the places the first challenge spawns at
    local places = {}
    for _, n in ipairs(levelDesc.nodes) do
      if n.class == "Counter" then places.counter = true end
      if n.class == "Table" then places.table = true end
      if n.place then
        places[n.place] = n.class
        if not ({ Table = true, Climbwall = true, Kayak = true, Speedboat = true })[n.class] then
          note("%s is the place %s but no %s seats a group", n.name, n.place, n.class)
        end
      end
    end
    local sent = { "counter", "table", "kayak", "speedboat" }
    for p in pairs(levelDesc.placeChances) do sent[#sent + 1] = p end
    for _, p in ipairs(sent) do
      if not places[p] then note("no station is the place %s", p) end
    end
    local rides = { climb = "Climbwall", kayak = "Kayak", speedboat = "Speedboat" }
    for p, class in pairs(rides) do
      if places[p] ~= class then note("the place %s is not a %s", p, class) end
    end

    noteNodeFaults()
  )lua");
  // The place check above works in two steps. Counters and tables first mark their general place,
  // then a node's own place field records its class, so places.kayak becomes "Kayak" and can be
  // compared with the class the ride needs. Every key of placeChances is added to the places sent
  // to, so a newly weighted place needs a station as well.
  EXPECT_EQ(findings(), "");
}

// Where the stories seat people and send them, the room has its chairs, ways in and ways out.
TEST_F(LakeVenueTest, TheStoriesWalksAndSeatsFitTheLayout) {
  struct Spot {
    // An "s" is added to look this up as a list of the room, so "exit" reads exits. A chair has no
    // such list and is found as a node.
    const char* what;  // a chair, or "entrance" / "exit"
    double x, y;       // where a story puts or walks the person who sits or leaves there
  } spots[] = {
      {"table-a:2_chair1", 618, 707},  {"table-a:2_chair1", 612, 745}, {"table-a:2_chair2", 788, 709},
      {"table-b:2_chair1", 1067, 673}, {"exit", -123, 1183},           {"exit", -158, 1189},
      {"entrance", 2233, 845},         {"entrance", 2103, 835},
  };
  // nearest is global because the num() calls below run separately from this chunk. With nothing
  // to measure it returns the starting 1e9, which fails the limit.
  run(R"lua(
    function nearest(what, x, y)
      local list = levelDesc.rooms[0][what .. "s"] or { nodeNamed(what) }
      local best = 1e9
      for _, p in ipairs(list) do best = math.min(best, math.sqrt((p.x - x) ^ 2 + (p.y - y) ^ 2)) end
      return best
    end
  )lua");
  // The limit is a straight-line distance. The two exit spots lie about 35 apart and the two
  // entrance spots about 130, so one exit and one entrance can serve each pair.
  for (const Spot& s : spots)
    EXPECT_LT(num("nearest('" + std::string(s.what) + "', " + std::to_string(s.x) + ", " +
                  std::to_string(s.y) + ")"),
              160)
        << s.what << " is far from (" << s.x << ", " << s.y << ")";
  // The open ground the stories walk over and the newcomer's stone pose stay clear of furniture.
  run(R"lua(
    for _, p in ipairs({ { 1026, 949 }, { 921, 951 }, { 680, 550 }, { 1209, 1191 }, { 463, 963 }, { 531, 963 } }) do
      for _, n in ipairs(levelDesc.nodes) do
        if (n.class == "Table" or n.class == "Counter") and math.abs(n.x - p[1]) < 60 and math.abs(n.y - p[2]) < 40 then
          note("%s stands on the stories' spot (%d, %d)", n.name, p[1], p[2])
        end
      end
    end
  )lua");
  // A table or counter is noted only if its own point is less than 60 away in x and less than 40
  // in y. For the spot (1026, 949), a table at (1085, 949) is noted and one at (1086, 949) is not.
  // The size of its picture plays no part.
  EXPECT_EQ(findings(), "");
}

}  // namespace

namespace {

// The guest room of the family's story scenes.
class GuestRoomTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    // Fills levelDesc with this room, which the guest room tests read.
    run("doRoomFiles('odessaroom')");
  }
};

TEST_F(GuestRoomTest, TheRoomHoldsWhatTheScenesNameAndEverySpriteCanTurnToNight) {
  run(R"lua(
    local wanted = { wrenna = "the heroine", bed_sheets = "story" }
    for _, level in ipairs({ "odessaroom_story_2_5_1", "odessaroom_story_2_7_2", "odessaroom_story_2_9_1",
                             "odessaroom_story_3_4_2", "odessaroom_story_4_4_2", "odessaroom_story_4_8_2",
                             "odessaroom_story_5_4_2" }) do
      animationsDesc = nil
      if pcall(dofile, "script/animations/" .. level .. "_animations") then
        for _, d in pairs(animationsDesc or {}) do
          for _, a in ipairs(d.actors or {}) do
            if a:sub(1, 1) ~= "{" and not levelDesc.characterTypes[a] then wanted[a] = wanted[a] or level end
          end
          for _, e in pairs(d.list or {}) do
            for _, n in ipairs({ e.actor, e.target, e.chair }) do
              if type(n) == "string" and n ~= "" and not levelDesc.characterTypes[n] then wanted[n] = wanted[n] or level end
            end
          end
        end
      end
    end
    noteAbsent(wanted)
    noteAbsentCast({ "wrenna", "tobiah", "liesl", "lucan", "oriel", "odessa", "juniper", "pipkin" })
    for _, n in ipairs(levelDesc.nodes) do
      local layers = n.appearanceLayers
      if layers and not (layers.night and layers.night.night) then note("%s has layers but no night picture", n.name) end
    end
    if not nodeNamed("bed_sheets").appearanceLayers then note("the sheets do not turn to night") end
  )lua");
  // A node without appearanceLayers passes the night check unnoticed, which is why the bed sheets
  // are asked for their layers separately. A node with layers needs the entry night.night, that
  // is, a state "night" within the layer "night".
  EXPECT_EQ(findings(), "");
}

// The scenes put the family in the bed and bring people in by the door.
TEST_F(GuestRoomTest, TheScenesPlacementsLieOnTheBedAndTheWayInByTheDoor) {
  // The points span x 931 to 1123 and y 813 to 1093. With the tolerances below, the bed's own
  // point has to stay within x 923 to 1131 and y 913 to 993 for all of them to pass.
  const double inBed[][2] = {{1081, 927}, {973, 941}, {1095, 945},  {1040, 911}, {944, 969},  {1010, 850},
                             {1103, 961}, {931, 921}, {1025, 1071}, {1123, 927}, {1025, 813}, {1018, 1093}};
  for (const auto& p : inBed) {
    // Becomes the argument list of the Lua function below, which is defined and called in one
    // expression.
    std::string at = std::to_string(p[0]) + ", " + std::to_string(p[1]);
    EXPECT_TRUE(
        truth("(function(x, y) local b = nodeNamed('bed') return math.abs(x - b.x) <= 200 and "
              "math.abs(y - b.y) <= 180 end)(" +
              at + ")"))
        << "(" << at << ") is off the bed";
  }
  // The entrance has to match exactly, unlike the door, which only needs to be near.
  EXPECT_TRUE(
      truth("levelDesc.rooms[0].entrances[1].x == 589 and levelDesc.rooms[0].entrances[1].y == 1455"));
  // Adds the offsets in x and y instead of taking the straight line: 60 and 59 pass, 60 and 60 do
  // not. The point measured from shares the entrance's x and lies 55 less in y.
  EXPECT_LT(num("math.abs(nodeNamed('door').x - 589) + math.abs(nodeNamed('door').y - 1400)"), 120);
}

}  // namespace

namespace {

// The night look reaches every sprite of the room, its children and its characters included.
TEST_F(GuestRoomTest, NightTurnsEverySpriteOfTheRoom) {
  // Each node is copied before its class is changed, because levelDesc.nodes is walked again
  // afterwards and must keep its classes. The copy is shallow, so nested tables such as the layers
  // are still shared. All sprites, the fold included, are added before makeNight runs, and the
  // fold shows whether the change reaches a child of a child.
  run(R"lua(
    room = scene:addChild({ class = "Sprite", name = "guestroom" })
    for _, d in ipairs(levelDesc.nodes) do
      local copy = {}
      for k, v in pairs(d) do copy[k] = v end
      copy.class = "SpriteExt"
      room:addChild(copy)
    end
    -- the sheets carry a child of their own, a fold drawn on top
    room:getSpriteExt("bed_sheets"):addChild({ class = "SpriteExt", name = "fold" })
    levelDesc.makeNight(room)
    for _, n in ipairs(levelDesc.nodes) do
      local s = room:getSpriteExt(n.name)
      if not (s.appearances and s.appearances.night == "night") then note("%s stays as by day", n.name) end
    end
    local fold = room:getSpriteExt("fold")
    if not (fold.appearances and fold.appearances.night == "night") then note("the fold stays as by day") end
  )lua");
  EXPECT_EQ(findings(), "");
  // Turning the room to night must also leave no message about appearanceLayers, even for sprites
  // that have none, such as the fold.
  EXPECT_EQ(printed().find("appearanceLayers"), std::string::npos) << printed();
}

}  // namespace
