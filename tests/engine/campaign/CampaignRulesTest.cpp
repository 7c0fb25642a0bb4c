// The campaign's rules over saved progress: slots, house rooms, customer types and product
// choices open at their edges; purchases pay from the purse or are refused; saved data that
// names what cannot be is set aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/campaign/CampaignRules.h"
#include "engine/player/PlayerData.h"
#include "script/Files.h"
#include "support/Scratch.h"
#include "support/ScriptTest.h"

namespace {

namespace fs = std::filesystem;
using namespace mivella::engine;
using mivella::script::Value;

class CampaignRulesTest : public mivella::test::ScriptTest {
 protected:
  void SetUp() override {
    folder_ = mivella::test::scratchPath("mivella-rules-");
    fs::remove_all(folder_);
    fresh();
  }
  void TearDown() override { fs::remove_all(folder_); }
  // A new state over the same saved-data folder, as the next start of the game.
  PlayerData& fresh() {
    restart(defaultOptions());
    mivella::script::setSaveFolder(state(), folder_);
    PlayerData& p = PlayerData::of(state());
    p.publish();
    return p;
  }
  PlayerData& player() { return PlayerData::of(state()); }
  void star(int episode, int slot, int stars = 1) {
    player().recordShift(ShiftOutcome{episode, slot, 500, stars});
  }
  void starEpisode(int episode) {
    for (int s = 1; s <= 15; ++s) star(episode, s);
  }
  bool open(int e, int s) { return slotOpen(state(), {e, s}); }

  fs::path folder_;
};

TEST_F(CampaignRulesTest, ASlotOpensOnceTheOneBeforeItHasAStar) {
  EXPECT_TRUE(open(1, 1));
  EXPECT_FALSE(open(1, 2));
  star(1, 1, 0);  // played without a star: the next stays shut
  EXPECT_FALSE(open(1, 2));
  EXPECT_EQ(nextSlotToPlay(state()), (SlotId{1, 1}));
  star(1, 1);
  EXPECT_TRUE(open(1, 2));
  EXPECT_FALSE(open(1, 3));
  EXPECT_EQ(nextSlotToPlay(state()), (SlotId{1, 2}));
  // An episode's first slot waits for the previous episode's last.
  for (int s = 2; s <= 14; ++s) star(1, s);
  EXPECT_FALSE(open(2, 1));
  star(1, 15);
  EXPECT_TRUE(open(2, 1));
  EXPECT_EQ(nextSlotToPlay(state()), (SlotId{2, 1}));
  // Nothing past the campaign opens.
  EXPECT_FALSE(open(1, 16));
  EXPECT_FALSE(open(7, 1));
  EXPECT_FALSE(open(0, 1));
}

TEST_F(CampaignRulesTest, HouseRoomsOpenFromTheirCumulativeShift) {
  const std::string first = "garden lieslroom livingroom";
  auto rooms = [&] {
    std::string out;
    for (const auto& r : openHouseRooms(state())) out += (out.empty() ? "" : " ") + r;
    return out;
  };
  EXPECT_EQ(rooms(), first);
  EXPECT_EQ(cumulativeShift(1, 15), 10);
  EXPECT_EQ(cumulativeShift(2, 1), 11);
  EXPECT_EQ(cumulativeShift(2, 2), 11);  // a challenge counts as the shift before it
  EXPECT_EQ(cumulativeShift(5, 1), 41);
  for (int s = 1; s <= 14; ++s) star(1, s);
  EXPECT_EQ(rooms(), first);  // shift 10 is the last before the bathroom's 11
  star(1, 15);
  EXPECT_EQ(rooms(), "bathroom " + first);
  for (int e = 2; e <= 4; ++e) starEpisode(e);
  EXPECT_EQ(rooms(), "bathroom bedroom garden lieslroom livingroom");  // 41 reached: not yet the attic's 44
  for (int s = 1; s <= 5; ++s) star(5, s);  // slot 6 opens: shift 4 of episode 5, the 44th
  EXPECT_TRUE(houseRoomOpen(state(), "attic"));
  EXPECT_FALSE(houseRoomOpen(state(), "wrenna"));
  EXPECT_FALSE(houseRoomOpen(state(), "cellar"));
}

TEST_F(CampaignRulesTest, CustomerTypesAndProductChoicesComeWithTheShifts) {
  struct Case {
    const char* type;
    SlotId at;
    bool open;
  };
  const Case cases[] = {
      {"athlete", {1, 1}, true},   {"varnet", {1, 13}, false}, {"varnet", {1, 15}, true},
      {"varnet", {1, 14}, false},  // the challenge after shift 9
      {"regular", {1, 15}, false}, {"regular", {2, 1}, true},  {"yuppie", {2, 13}, true},
      {"yuppie", {2, 12}, false},  {"unlisted", {1, 1}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(customerTypeOpen(state(), c.type, c.at), c.open) << c.type;
  // The first venue's 18 choices come a thirtieth per star of its regular shifts, rounded down;
  // each step adds to the progress before it (a slot keeps its best stars).
  struct Step {
    const char* what;
    std::vector<int> slots;
    int stars, choices;
  };
  const Step steps[] = {
      {"nothing played", {}, 0, 0},
      {"four regular shifts and a challenge with one star", {1, 2, 3, 4, 5}, 1, 2},
      {"two of them with three", {1, 2}, 3, 4},
      {"a challenge's stars count for nothing", {4, 6}, 3, 4},
      {"every slot with one star at least", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 1, 8},
      {"every slot with three", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 3, 18},
  };
  for (const Step& step : steps) {
    for (int s : step.slots) star(1, s, step.stars);
    EXPECT_EQ(unlockedChoices(state(), 1), step.choices) << step.what;
  }
  EXPECT_EQ(unlockedChoices(state(), 2), 0);
}

// A level's customer weights as the slot lets it play: the venue's own types always, guests
// from their {episode, shift} on.
TEST_F(CampaignRulesTest, GuestsWaitForTheirShiftWhileTheVenuesOwnAlwaysCome) {
  struct Case {
    const char* level;
    SlotId at;
    const char* weights;  // Lua table fields
    const char* kept;     // the types left, sorted
  };
  const Case cases[] = {
      {"room1_1", {1, 1}, "regular = 50, yuppie = 20, kid = 30", "kid regular yuppie"},
      {"room1_1", {1, 1}, "regular = 50, varnet = 10", "regular"},
      {"room1_9", {1, 13}, "regular = 50, varnet = 10", "regular"},
      {"room1_10", {1, 15}, "regular = 50, varnet = 10", "regular varnet"},
      {"room1_challenge4", {1, 11}, "senior = 5, varnet = 1", "senior"},  // counts as shift 8
      {"room1_1", {1, 1}, "regular = 5, athlete = 5, ghost = 5", "athlete ghost regular"},
      {"room1_1", {1, 1}, "varnet = 1, teen = 1", "teen varnet"},  // nobody left: all stay
      {"room6_livingroom_intro", {1, 1}, "regular = 1, varnet = 1", "regular varnet"},
      {"room2_1", {1, 1}, "regular = 1, varnet = 1", "regular varnet"},  // not the slot's venue
  };
  for (const Case& c : cases) {
    run(std::string("d = { availableCustomerTypes = { 'regular', 'yuppie', 'kid', 'senior' }, "
                    "customerChances = { ") +
        c.weights + " } }");
    applyUnlocks(state(), state().global("d"), c.at, c.level);
    EXPECT_EQ(str("(function() local t = {} for k in pairs(d.customerChances) do t[#t + 1] = k end "
                  "table.sort(t) return table.concat(t, ' ') end)()"),
              c.kept)
        << c.level << " " << c.weights;
  }
  // A level with traits of its own is held back in those, and keeps its weights.
  run("d = { availableCustomerTypes = { 'regular' }, customerChances = { varnet = 1 }, "
      "availableCustomerTraits = { regular = 3, varnet = 1 } }");
  applyUnlocks(state(), state().global("d"), {1, 1}, "room1_1");
  EXPECT_EQ(
      str("tostring(d.availableCustomerTraits.varnet) .. ' ' .. d.availableCustomerTraits.regular .. ' ' .. "
          "d.customerChances.varnet"),
      "nil 3 1");
}

TEST_F(CampaignRulesTest, ProductChoicesUnlockInTheOrderOfTheirGoals) {
  run(R"(
    d = {
      productGroups = {
        b = { {}, { goal = 5 } },
        a = { {}, { goal = 5 }, { goal = 1 } },
        c = { {}, {} },
      },
      nodes = { { name = "a1", productGroup = "a", productChoice = 1 }, { name = "c1", productGroup = "c" },
                { name = "plain" } },
    }
  )");
  Value groups = state().global("d").get("productGroups");
  std::string order;
  for (const auto& [group, choice] : choicesInUnlockOrder(groups))
    order += group + std::to_string(choice) + " ";
  EXPECT_EQ(order, "a3 a2 b2 c2 ");  // a choice without a goal comes last
  auto chosen = [&] {
    std::string out;
    for (const auto& [group, choice] : unlockedChoiceByGroup(state(), groups, 1))
      out += group + std::to_string(choice) + " ";
    return out;
  };
  star(1, 1);  // one star: 18 / 30 choices, none yet
  EXPECT_EQ(chosen(), "");
  star(1, 1, 3);  // three stars: one choice
  EXPECT_EQ(chosen(), "a3 ");
  star(1, 2, 3);  // six: three choices, and a's second does not take the place of its third
  EXPECT_EQ(chosen(), "a3 b2 ");
  starEpisode(1);
  EXPECT_EQ(chosen(), "a3 b2 c2 ");
  // The stations stand under them, in the venue's own shifts only.
  applyUnlocks(state(), state().global("d"), {1, 3}, "room1_3");
  EXPECT_EQ(str("d.nodes[1].productChoice .. ' ' .. d.nodes[2].productChoice .. ' ' .. "
                "tostring(d.nodes[3].productChoice)"),
            "3 2 nil");
  run("d.nodes[1].productChoice = 1");
  applyUnlocks(state(), state().global("d"), {1, 5}, "room1_story_1_5_1");
  EXPECT_EQ(num("d.nodes[1].productChoice"), 1);
  // The first venue's own groups: every choice past the first has its goal, cheapest first.
  run("levelDesc = {} dofile('script/Values') dofile('script/rooms/defaults/room1_defaults')");
  auto room1 = choicesInUnlockOrder(state().global("levelDesc").get("productGroups"));
  ASSERT_EQ(room1.size(), 18u);
  EXPECT_EQ(room1.front(), (std::pair<std::string, int>{"pastries", 2}));
  EXPECT_EQ(room1.back(), (std::pair<std::string, int>{"pastries", 4}));
}

TEST_F(CampaignRulesTest, APurchasePaysFromThePurseOrIsRefused) {
  player().setMoney(40);
  EXPECT_EQ(buyUpgrade(state(), "upgrade_walkSpeed_hero"), "it costs 50 and the purse holds 40");
  EXPECT_FALSE(player().hasUpgrade("upgrade_walkSpeed_hero"));
  EXPECT_EQ(player().money(), 40);
  player().setMoney(60);
  EXPECT_EQ(buyUpgrade(state(), "upgrade_walkSpeed_hero"), "");
  EXPECT_EQ(player().money(), 10);
  EXPECT_EQ(buyUpgrade(state(), "upgrade_walkSpeed_hero"), "it is owned already");
  EXPECT_EQ(buyUpgrade(state(), "upgrade_nothing"), "the shop has no upgrade upgrade_nothing");
  // House items: only in an open room; the bathroom's first item waits for shift 11.
  EXPECT_EQ(houseItemRoom(state(), 18), "bathroom");
  player().setMoney(100);
  EXPECT_EQ(buyHouseItem(state(), 18), "its room bathroom is not open yet");
  EXPECT_EQ(buyHouseItem(state(), 1), "");
  EXPECT_EQ(buyHouseItem(state(), 99), "the house has no item 99");
  EXPECT_EQ(player().money(), 95);
  // A price that is no number: refused with one message naming the module and the key.
  run("houseDesc[2].price = 'ten' upgradePrices.upgrade_tip1 = nil");
  EXPECT_EQ(buyHouseItem(state(), 2), "it has no price");
  EXPECT_EQ(buyUpgrade(state(), "upgrade_tip1"), "it has no price");
  EXPECT_EQ(printed(),
            "Warning: script/Shop: key houseDesc[2].price is no price; it cannot be bought\n"
            "Warning: script/ShopPrices: key upgradePrices.upgrade_tip1 is missing; it cannot be bought\n");
  // What was bought is saved and read back.
  PlayerData& again = fresh();
  EXPECT_TRUE(again.hasUpgrade("upgrade_walkSpeed_hero"));
  EXPECT_TRUE(again.ownsHouseItem(1));
  EXPECT_FALSE(again.ownsHouseItem(2));
  EXPECT_EQ(again.money(), 95);
  EXPECT_EQ(coinsFor(1249), 24);
  EXPECT_EQ(coinsFor(-10), 0);
}

TEST_F(CampaignRulesTest, SavedDataThatNamesWhatCannotBeIsSetAside) {
  {
    fs::create_directories(folder_);
    std::ofstream out(folder_ / PlayerData::kFileName, std::ios::binary);
    out << "player = player or {}\n"
           "player.money = -5\n"
           "player.houseItems = { 1, 0, \"two\" }\n"
           "player.upgrades = { \"upgrade_tip1\", \"upgrade_free_lunch\" }\n"
           "player.progress = { { episode=1, slot=1, stars=1, bestScore=150 }, "
           "{ episode=1, slot=16, stars=3, bestScore=9000 } }\n";
  }
  PlayerData& p = fresh();
  EXPECT_EQ(p.money(), 0);
  EXPECT_TRUE(p.ownsHouseItem(1));
  EXPECT_EQ(p.progress(1, 1).stars, 1);
  EXPECT_FALSE(p.progress(1, 16).played);
  EXPECT_NE(printed().find("reset: houseItems, money, progress"), std::string::npos) << printed();
  checkOwnedUpgrades(state());
  EXPECT_TRUE(p.hasUpgrade("upgrade_tip1"));
  EXPECT_FALSE(p.hasUpgrade("upgrade_free_lunch"));
  EXPECT_NE(printed().find("the upgrade 'upgrade_free_lunch' is not in the shop; set aside"),
            std::string::npos);
}

}  // namespace
