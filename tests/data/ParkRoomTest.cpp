// The park's room (room3) as doRoomFiles leaves it: every name its defaults, its levels' set-up
// scenes and its stories look up stands in the layout, every product slot has its station,
// and the rides link only to what is there.

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"
#include "support/ScriptTest.h"

namespace mivella::test {
namespace {

class ParkRoomTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    load("script/Main");
    load("script/Values");
    run("doRoomFiles('room3')");
    run(R"lua(
      out = {}
      function note(fmt, ...) out[#out + 1] = string.format(fmt, ...) end
      function nodeNamed(name)
        for _, n in ipairs(levelDesc.nodes or {}) do if n.name == name then return n end end
      end
    )lua");
  }
  std::string findings() { return str("table.concat(out, '\\n')"); }
};

TEST_F(ParkRoomTest, EveryNameTheParksScenesAndStoriesUseStandsInTheRoom) {
  run(R"lua(
    local names = {
      -- the set-up scenes
      "ferris", "ferris-cart1", "worker", "room3_suit", "room3_trash",
      "roller-cart1", "roller-cart2", "roller-cart3",
      "roller-cart1_chair2", "roller-cart2_chair2", "roller-cart3_chair2",
      -- the stories' props, the owner and the heroine
      "out-of-order_roller", "out-of-order_ferris", "story-icecream", "story_plate1", "story_plate2",
      "toolbox", "spider", "skydancer", "skeleton", "fennick", "wrenna",
      -- the challenge's tables and their chairs, the counter and register, the slot's mouse
      "table-a:2", "table-b:2", "table-c:2", "table-a:2_chair1", "table-c:2_chair2", "counter", "register",
      "mouse1",
    }
    for _, name in ipairs(names) do
      if not nodeNamed(name) then note("%s is not in the room", name) end
    end
    local seen = {}
    for i, n in ipairs(levelDesc.nodes) do
      if seen[n.name] then note("%s stands twice", n.name) end
      seen[n.name] = true
      if not classes[n.class] then note("%s has the unknown class %s", n.name, tostring(n.class)) end
      -- every numbered link of a ride or a station names a node of the room
      for key, v in pairs(n) do
        if type(key) == "string" and (key:match("^cart%d+$") or key:match("^smallCart%d+$") or key:match("^button%d$")
            or key == "notifyObjectId" or key == "counter1") and not nodeNamed(v) then
          note("%s.%s names %s, which is not in the room", n.name, key, v)
        end
      end
      if n.numChairs then
        for k = 1, n.numChairs do
          if not nodeNamed(n.name .. "_chair" .. k) then note("%s lacks its chair %d", n.name, k) end
        end
      end
    end
    -- every slot of a product group is taken by a station
    for group, list in pairs(levelDesc.productGroups) do
      local slots = 0
      for _, choice in ipairs(list) do for slot in pairs(choice.images) do slots = math.max(slots, slot) end end
      for slot = 1, slots do
        local found = false
        for _, n in ipairs(levelDesc.nodes) do
          if n.productGroup == group and n.productSlot == slot then found = true end
        end
        if not found then note("no station fills slot %d of %s", slot, group) end
      end
    end
    -- the places groups are sent to: the weighted ones and the two rides
    local have = {}
    for _, n in ipairs(levelDesc.nodes) do
      if n.class == "Counter" then have.counter = true elseif n.numChairs then have[n.place or "table"] = true end
    end
    for _, p in ipairs({ "counter", "table", "roller", "ferris" }) do
      if not have[p] then note("no station is the place %s", p) end
    end
    for p in pairs(levelDesc.placeChances) do
      if not have[p] then note("the defaults weigh the place %s, which no station is", p) end
    end
  )lua");
  EXPECT_EQ(findings(), "");
}

// Every picture the room shows and every button of its product groups is in the catalogue, with
// the cart's broken animation beside its own picture.
TEST_F(ParkRoomTest, TheCatalogueHoldsEveryPictureOfTheRoom) {
  ASSERT_TRUE(engine::loadCatalogueFile(state(), "script/CompiledResources"));
  std::string missing;
  auto need = [&](const std::string& id, const std::string& section) {
    if (!engine::findResource(state(), id, section)) missing += " " + id + ":" + section;
  };
  for (const script::Value& n : state().global("levelDesc").get("nodes").items()) {
    script::Value image = n.get("baseAnimation");
    // A character's base animation names its graphics set, not one picture.
    if (image.isString() && n.get("class").toString() != "MivCharacter")
      need(image.toString(), n.get("defaultSection").toString("gamescene"));
  }
  script::Value groups = state().global("levelDesc").get("productGroups");
  for (const script::Value& key : groups.sortedKeys())
    for (const script::Value& choice : groups.get(key.toString()).items())
      for (const script::Value& image : choice.get("images").items()) need(image.toString(), "gamescene");
  need("broken", "roller-cart");
  need("take-picture", "wrenna");
  EXPECT_EQ(missing, "");
}

}  // namespace
}  // namespace mivella::test
