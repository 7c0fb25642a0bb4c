// The park's room (room3) as doRoomFiles leaves it: every name its defaults, its levels' set-up
// scenes and its stories look up stands in the layout, every product slot has its station,
// and the rides link only to what is there.

#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"
#include "support/RoomWalk.h"

namespace mivella::test {
namespace {

class ParkRoomTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    run("doRoomFiles('room3')");
  }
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
    noteNodeFaults()
    noteEmptySlots()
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
