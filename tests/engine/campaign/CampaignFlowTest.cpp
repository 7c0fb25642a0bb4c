// The campaign's scene flow as a player meets it, from the record: splash, map, the slot's
// pop-up, its levels, the end-of-shift sign, and the map again with the next slot open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/campaign/CampaignFlow.h"
#include "engine/campaign/CampaignPlayer.h"
#include "engine/input/Input.h"
#include "engine/player/PlayerData.h"
#include "engine/scenes/Scenes.h"
#include "script/Files.h"
#include "support/Scratch.h"
#include "support/ScriptTest.h"

namespace {

namespace fs = std::filesystem;
using namespace mivella::engine;

class CampaignFlowTest : public mivella::test::ScriptTest {
 protected:
  void SetUp() override {
    dir_ = mivella::test::scratchPath("mivella-flow-");
    fs::remove_all(dir_);
    // The game's scenes, shop and texts over the level tests' rooms and the campaign fixture.
    const fs::path source = MIVELLA_SOURCE_DATA_DIR, data = dir_ / "data";
    const auto copy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::create_directories(data / "script");
    fs::copy(source / "en.lproj", data / "en.lproj", copy);
    fs::copy(source / "script/scenes", data / "script/scenes", copy);
    for (const char* file : {"Shop.lua", "ShopPrices.lua"})
      fs::copy(source / "script" / file, data / "script");
    fs::copy(source / "../tests/fixtures/level/script", data / "script", copy);
    fs::copy(source / "../tests/fixtures/play/script", data / "script", copy);
    fs::copy(source / "../tests/fixtures/campaign/script", data / "script", copy);
    auto options = defaultOptions();
    options.script.dataRoot = data;
    restart(options);
    load("script/Main");
    load("script/Text");
    mivella::script::setSaveFolder(state(), dir_ / "save");
    PlayerData::of(state()).publish();
  }
  void TearDown() override { fs::remove_all(dir_); }

  CampaignFlow& flow() { return CampaignFlow::of(state()); }
  Scenes& scenes() { return Scenes::of(state()); }
  // Frames until the flow stands at the map with nothing opening, at most limit ms.
  bool untilMap(double limit = 120000) {
    return Input::of(state()).runUntil([&] { return flow().atMap(); }, limit);
  }
  // The record's scene flow: scenes, transitions, dialogs, presses, levels and shift ends.
  std::vector<std::string> steps() {
    std::vector<std::string> out;
    for (const auto& e : Engine::of(state()).record())
      if (e.kind == "scene" || e.kind == "transition" || e.kind == "dialog" || e.kind == "dialogClosed" ||
          e.kind == "press" || e.kind == "level")
        out.push_back(e.kind + " " + (e.kind == "press" ? e.node + "@" : "") + e.ref);
    return out;
  }
  fs::path dir_;
};

TEST_F(CampaignFlowTest, FromTheSplashThroughASlotAndBackToTheMap) {
  flow().start(1000, 200);
  ASSERT_TRUE(untilMap());
  EXPECT_FALSE(scenes().press("day_1_2") && scenes().isOpen("levelStart")) << "a locked slot opens nothing";
  ASSERT_TRUE(scenes().press("day_1_1"));
  ASSERT_TRUE(scenes().isOpen("levelStart"));
  state().setGlobal("pop", scenes().dialog("levelStart"));
  EXPECT_EQ(str("pop:getChild('header').text .. ' / ' .. pop:getChild('1star_value').text"), "Day 1 / 0");
  ASSERT_TRUE(scenes().press("playLevel"));
  EXPECT_TRUE(flow().inLevel());
  ASSERT_TRUE(untilMap());
  EXPECT_EQ(steps(),
            (std::vector<std::string>{"scene splash", "transition splashTransition", "scene map",
                                      "press day_1_2@map", "press day_1_1@map", "dialog levelStart",
                                      "press playLevel@levelStart", "dialogClosed levelStart",
                                      // the episode's first slot: its title card over the level
                                      "dialog episode", "level room1_2", "dialog shift_close",
                                      "dialogClosed episode", "dialogClosed shift_close", "scene map"}));
  // The sign stood its time over the finished shift before the map came back.
  double opened = 0, closed = 0;
  for (const auto& e : Engine::of(state()).record()) {
    if (e.kind == "dialog" && e.ref == "shift_close") opened = e.time;
    if (e.kind == "dialogClosed" && e.ref == "shift_close") closed = e.time;
  }
  EXPECT_GE(closed - opened, CampaignFlow::kSignMs);
  // The slot's star opened the next one, and the slot was saved.
  EXPECT_TRUE(
      truth("scene:getSpriteExt('day_1_2').locked == false and scene:getSpriteExt('day_1_1').stars == 1"));
  EXPECT_TRUE(truth("scene:getSpriteExt('day_1_3').locked"));
  ASSERT_EQ(flow().slotsPlayed().size(), 1u);
  EXPECT_EQ(flow().slotsPlayed()[0].stars, 1);
  EXPECT_EQ(flow().slotsPlayed()[0].challenge, "EventChallenge");
  // The run's own challenge result, not the saved one, which keeps a win of an earlier run:
  // this fixture's level runs no challenge, so its run has none to show.
  PlayerData::of(state()).recordChallenge(1, 1, true);
  EXPECT_FALSE(flow().slotsPlayed()[0].challengeWon.has_value());
  EXPECT_TRUE(fs::exists(dir_ / "save" / PlayerData::kFileName));

  // A slot with a story level after its shift plays both before the map.
  Engine::of(state()).clearRecord();
  scenes().press("day_1_2");
  scenes().press("playLevel");
  ASSERT_TRUE(untilMap());
  std::vector<std::string> levels;
  for (const auto& s : steps())
    if (s.rfind("level ", 0) == 0) levels.push_back(s);
  EXPECT_EQ(levels, (std::vector<std::string>{"level room1_9", "level room1_story_1_1_2"}));

  // A slot whose level is not built is a clear message, and the player stays at the map.
  scenes().press("day_1_3");
  scenes().press("playLevel");
  EXPECT_FALSE(flow().inLevel());
  EXPECT_EQ(flow().stopped(),
            "slot 1.3 cannot be played: its level room1_8 is not built (no script/levels/room1_8)");
  EXPECT_TRUE(flow().atMap());
}

TEST_F(CampaignFlowTest, APlayerAtTheControlsPlaysTheOpenSlotsAndShopsBetweenThem) {
  PlayerData::of(state()).setMoney(17);
  CampaignPlayer player(state(), AutoplayPolicy::kGood, 1);
  flow().start(1000, 200);
  for (int frame = 0; frame < 40000 && !player.done(); ++frame) player.runFrame();
  ASSERT_TRUE(player.done());
  EXPECT_EQ(player.why(),
            "slot 1.3 cannot be played: its level room1_8 is not built (no script/levels/room1_8)");
  ASSERT_EQ(flow().slotsPlayed().size(), 2u);
  EXPECT_EQ(flow().slotsPlayed()[0].slot, (SlotId{1, 1}));
  EXPECT_EQ(flow().slotsPlayed()[1].slot, (SlotId{1, 2}));
  // Before the first slot nothing is noted; the 17 coins bought the couch (5), the rug (8) and
  // nothing dearer than the 4 left, all in the house.
  EXPECT_TRUE(PlayerData::of(state()).ownsHouseItem(1));
  EXPECT_TRUE(PlayerData::of(state()).ownsHouseItem(3));
  int purchases = 0;
  for (const auto& e : Engine::of(state()).record()) purchases += e.kind == "purchase";
  EXPECT_EQ(purchases, 2);
}

TEST_F(CampaignFlowTest, TheHouseSellsTheItemsOfItsOpenRooms) {
  flow().showMap();
  PlayerData::of(state()).setMoney(12);
  ASSERT_TRUE(scenes().press("house"));
  ASSERT_EQ(scenes().currentId(), "house");
  // The fixture opens the living room from shift 1 and the bathroom from shift 3.
  EXPECT_TRUE(
      truth("scene:getChild('room_livingroom') and scene:getChild('lock_bathroom') and "
            "scene:getChild('lock_attic') and not scene:getChild('room_bathroom') and true"));
  EXPECT_EQ(str("scene:getChild('percent_livingroom').text"), "0%");
  EXPECT_EQ(str("scene:getChild('house_mode'):getChild('house_money').text"), "12");
  EXPECT_EQ(num("scene.viewScale"), 0.325);
  ASSERT_TRUE(scenes().press("room_livingroom"));
  EXPECT_EQ(num("scene.viewScale"), 1);
  state().setGlobal("ask", scenes().dialog("yes_no"));
  EXPECT_EQ(str("ask:getChild('HEADER').text .. ' / ' .. ask:getChild('MESSAGE').text"),
            "Buy / Buy this for 5 coins?");
  ASSERT_TRUE(scenes().press("BUTTON_YES"));
  EXPECT_TRUE(PlayerData::of(state()).ownsHouseItem(1));
  EXPECT_EQ(PlayerData::of(state()).money(), 7);
  EXPECT_EQ(str("scene:getChild('percent_livingroom').text .. ' ' .. "
                "scene:getChild('house_mode'):getChild('house_money').text"),
            "10% 7");
  // The next cheapest, the rug, costs 8: more than the purse holds, so it is refused and nothing changes.
  scenes().press("room_livingroom");
  scenes().press("BUTTON_YES");
  EXPECT_FALSE(PlayerData::of(state()).ownsHouseItem(3));
  EXPECT_EQ(PlayerData::of(state()).money(), 7);
  std::vector<std::string> refused;
  for (const auto& e : Engine::of(state()).record())
    if (e.kind == "purchaseRefused") refused.push_back(e.ref);
  EXPECT_EQ(refused, std::vector<std::string>{"house item 3: it costs 8 and the purse holds 7"});
  scenes().press("button_zoomOut");
  EXPECT_EQ(num("scene.viewScale"), 0.325);
  scenes().press("button_back");
  EXPECT_TRUE(flow().atMap());
}

TEST_F(CampaignFlowTest, AKeepsakeIsFoundOnceSavedAndReadBack) {
  load("script/LoveMoment");
  flow().showMap();
  const char* moment =
      "scene:newChild({class = 'LoveMoment', loveMomentId = 7, startDuration = 100, "
      "loveMomentDuration = 100, endDuration = 100})";
  run(moment);
  Engine::of(state()).runFor(400);
  EXPECT_TRUE(scenes().isOpen("lovemoment_item"));
  scenes().press("BUTTON_CONTINUE");
  EXPECT_FALSE(scenes().isOpen("lovemoment_item"));
  run(moment);
  Engine::of(state()).runFor(400);
  int found = 0;
  for (const auto& e : Engine::of(state()).record()) found += e.kind == "keepsake";
  EXPECT_EQ(found, 1);
  // The next start of the game reads it back.
  auto options = state().options();
  mivella::engine::HostOptions host;
  host.script = options;
  restart(host);
  mivella::script::setSaveFolder(state(), dir_ / "save");
  EXPECT_TRUE(PlayerData::of(state()).hasLoveMoment(7));
  EXPECT_FALSE(PlayerData::of(state()).hasLoveMoment(8));
}

}  // namespace
