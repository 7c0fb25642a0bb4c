// Every picture a venue's data asks for stands in the shared catalogue: the buttons under every
// choice of its product groups and the products they make (cooked ones with their cooking
// steps), the sprites of its room, what its rides play, and each character's standing picture.
// The findings of a venue are collected, so one run names every name it misses.

#include <gtest/gtest.h>

#include <string>

#include "support/ScriptTest.h"

using mivella::test::ScriptTest;

namespace {

class VenueCatalogueDataTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    load("script/Main");
    run(R"lua(
      held = {}
      resourceList = nil
      dofile("script/CompiledResources")
      for _, e in ipairs(resourceList) do
        for section in tostring(e.sections):gmatch("[^,]+") do held[e.id .. ":" .. section] = e end
      end
      missing = {}
      function want(ref, why) if not held[ref] then missing[#missing + 1] = ref .. " (" .. why .. ")" end end
      function findings() table.sort(missing) local s = table.concat(missing, "\n") missing = {} return s end
    )lua");
  }
  // What the room's layout and defaults ask for.
  void walkRoom(const std::string& room) {
    run("levelDesc = nil");
    load("script/Values");
    run("doRoomFiles('" + room + "')");
    run(R"lua(
      for group, list in pairs(levelDesc.productGroups or {}) do
        for _, choice in ipairs(list) do
          for _, image in pairs(choice.images or {}) do
            want(image .. ":gamescene", group)
            local part = image:match("^button(#.+)$")
            if part then
              want("product" .. part .. ":gamescene", group)
              if part:match("%.ready$") then want("button" .. part:gsub("%.ready$", "") .. "_prepare:gamescene", group) end
            end
          end
        end
      end
      local kinds = {}
      for _, n in ipairs(levelDesc.nodes or {}) do
        kinds[n.class] = n
        if n.baseAnimation and not n.productGroup then
          if n.class == "MivCharacter" then
            want("default:" .. n.baseAnimation, n.name)
          else
            want(n.baseAnimation .. ":" .. (n.defaultSection or "gamescene"), n.name)
          end
        end
      end
      -- what the rides play: the riders' climb, abseil and strokes, their pictures on the small
      -- boat, the boats' and the sign's moves
      local riders = {}
      for _, t in ipairs(levelDesc.availableCustomerTypes or {}) do riders[#riders + 1] = levelDesc.characterTypes[t].baseAnimation end
      if kinds.Climbwall then
        for _, r in ipairs(riders) do want("climb:" .. r, "climbing wall") want("climbdown:" .. r, "climbing wall") end
      end
      if kinds.Kayak then
        for _, r in ipairs(riders) do want("row:" .. r, "kayak") end
      end
      if kinds.Speedboat then
        local function section(name)
          for _, n in ipairs(levelDesc.nodes) do if n.name == name then return n.defaultSection end end
        end
        for _, a in ipairs({ "rest", "lookback", "forward" }) do want(a .. ":" .. section("speedboat"), "speedboat") end
        want("busy:" .. section("sign"), "speedboat")
        for _, a in ipairs({ "banana", "skis" }) do want(a .. ":" .. section("speedboat_small"), "speedboat") end
        want("speedboat_lines:beach", "speedboat")
        for _, r in ipairs(riders) do
          for _, g in ipairs({ "male", "female" }) do
            for _, p in ipairs({ "#vest", "#skis" }) do want(r .. "_" .. g .. p .. ":beach", "speedboat") end
          end
        end
      end
    )lua");
  }
};

TEST_F(VenueCatalogueDataTest, HoldsWhatTheFirstVenueTheLakeAndTheGuestRoomAskFor) {
  for (const char* room : {"room1", "room2", "odessaroom"}) {
    SCOPED_TRACE(room);
    walkRoom(room);
    EXPECT_EQ(str("findings()"), "");
  }
}

// Every character's standing picture; the ski slope's own cast is the ski venue's to add.
TEST_F(VenueCatalogueDataTest, HoldsEveryCharactersStandingPicture) {
  load("script/Values");
  run(R"lua(
    for name, t in pairs(levelDesc.characterTypes) do
      if type(t) == "table" and t.baseAnimation and not name:match("_ski$") then want("default:" .. t.baseAnimation, name) end
    end
  )lua");
  EXPECT_EQ(str("findings()"), "");
}

// The rides step through their pictures by frame: the rope's three states, the five strokes
// of a paddle, the tow lines for one to four skiers.
TEST_F(VenueCatalogueDataTest, TheRidesPicturesHaveTheFramesTheRidesStepThrough) {
  struct Case {
    const char* ref;
    double frames;
  } cases[] = {{"rope:room2", 3},
               {"row:customer-scout", 5},
               {"row:customer-kid", 5},
               {"speedboat_lines:beach", 4},
               {"kettle:gamescene", 1}};
  for (const Case& c : cases)
    EXPECT_EQ(num("held['" + std::string(c.ref) + "'] and #held['" + std::string(c.ref) + "'].f or -1"),
              c.frames)
        << c.ref;
}

}  // namespace
