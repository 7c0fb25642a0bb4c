/*
 * Plays the campaign one frame at a time, choosing a branch from what the flow and scenes show: a
 * running level goes to the shift autoplayer, the house scene to inHouse(), the idle map to
 * atMap(). The branches pass work on through members: shop() leaves a room in houseTarget_,
 * atMap() then presses the house button, and inHouse() uses the room up on a later frame. shopped_
 * holds the map to one round of buying until a level or a house visit clears it.
 */
#include "engine/campaign/CampaignPlayer.h"

#include <tuple>

#include "engine/input/Input.h"
#include "engine/player/PlayerData.h"
#include "engine/scenes/Scenes.h"
#include "engine/shift/Campaign.h"
#include "script/TextForms.h"

namespace mivella::engine {

CampaignPlayer::CampaignPlayer(script::State& state, AutoplayPolicy policy, int episode)
    : state_(state), flow_(CampaignFlow::of(state)), shift_(state, policy), episode_(episode) {
  // Rooms already open in the player's progress count as seen, so only one that opens during the
  // run calls for a visit.
  roomsSeen_ = openHouseRooms(state).size();
}

void CampaignPlayer::runFrame() {
  Scenes& scenes = Scenes::of(state_);
  // A keepsake found in a story is looked at and put away.
  if (scenes.isOpen("lovemoment_item")) scenes.press("BUTTON_CONTINUE");
  if (flow_.inLevel()) {
    shift_.runFrame();
    shopped_ = false;
    return;
  }
  if (scenes.currentId() == "house" && scenes.openDialogIds().empty())
    inHouse();
  else if (flow_.atMap())
    atMap();
  if (!done_) Input::of(state_).runFrame();
}

bool CampaignPlayer::shop() {
  PlayerData& p = PlayerData::of(state_);
  // (price, is a house item, id): the cheapest first, upgrades before house items.
  std::optional<std::tuple<double, int, std::string>> best;
  // Keeps the least tuple: by price, then upgrade (0) before house item (1), then id. At 300 each,
  // (300, 0, id) beats (300, 1, "4"). Ids compare as text, so item 10 comes before item 2 at the
  // same price.
  auto consider = [&](double price, int house, const std::string& id) {
    if (price > p.money()) return;
    auto candidate = std::make_tuple(price, house, id);
    if (!best || candidate < *best) best = candidate;
  };
  script::Value upgrades = campaignTable(state_, "upgrades", "script/Shop");
  script::Value prices = campaignTable(state_, "upgradePrices", "script/ShopPrices");
  for (const script::Value& key : upgrades.sortedKeys()) {
    if (!key.isString() || p.hasUpgrade(key.toString())) continue;
    script::Value price = prices.isTable() ? prices.get(key.toString()) : script::Value();
    if (price.isNumber()) consider(price.toNumber(), 0, key.toString());
  }
  script::Value items = campaignTable(state_, "houseDesc", "script/Shop");
  for (std::size_t i = 1; items.isTable() && i <= items.length(); ++i) {
    int index = static_cast<int>(i);
    script::Value price = items.get(static_cast<double>(i)).get("price");
    if (p.ownsHouseItem(index) || !price.isNumber() || !houseRoomOpen(state_, houseItemRoom(state_, index)))
      continue;
    consider(price.toNumber(), 1, std::to_string(index));
  }
  if (!best) return false;
  auto [price, house, id] = *best;
  // House items are bought in the house, upgrades at the map.
  if (house) {
    // Nothing is paid here: true only means there is an errand, and the room is kept, not the
    // item's index.
    houseTarget_ = houseItemRoom(state_, std::stoi(id));
    return true;
  }
  // A refusal ends the round, as another pass would pick the same upgrade again.
  if (!buyUpgrade(state_, id).empty()) return false;
  flow_.noteBought(id + " for " + script::plainNumber(price));
  return true;
}

void CampaignPlayer::inHouse() {
  Scenes& scenes = Scenes::of(state_);
  if (!houseTarget_.empty()) {
    std::string room = houseTarget_;
    houseTarget_.clear();
    if (scenes.press("room_" + room) && scenes.isOpen("yes_no")) scenes.press("BUTTON_YES");
    return;
  }
  scenes.press("button_back");
  shopped_ = false;  // back at the map, the purse may buy more
}

void CampaignPlayer::atMap() {
  Scenes& scenes = Scenes::of(state_);
  if (!flow_.stopped().empty()) {
    done_ = true;
    why_ = flow_.stopped();
    return;
  }
  if (!shopped_) {
    shopped_ = true;
    // shop() does not pay for a house item, so without the houseTarget_ test it would choose the
    // same one forever.
    while (shop() && houseTarget_.empty()) {
    }
  }
  std::size_t rooms = openHouseRooms(state_).size();
  if ((rooms > roomsSeen_ || !houseTarget_.empty()) && state_.global("scenes").get("house").isTable()) {
    roomsSeen_ = rooms;
    scenes.press("house");
    return;
  }
  roomsSeen_ = rooms;
  auto next = nextSlotToPlay(state_);
  if (!next || (episode_ > 0 && next->episode != episode_)) {
    done_ = true;
    why_ = episode_ > 0 ? "episode " + std::to_string(episode_) + " played to its end"
                        : "every open slot played";
    return;
  }
  if (next == stopBefore_) {
    done_ = true;
    why_ = "stopped before slot " + std::to_string(next->episode) + "." + std::to_string(next->slot);
    return;
  }
  // tries_ is 0 at a slot's first press, then 1 and 2 at the repeats; the fourth arrival makes it
  // 3 and ends the run, so a slot gets three presses.
  if (next == lastSlot_ && ++tries_ >= kTries) {
    done_ = true;
    why_ = "slot " + std::to_string(next->episode) + "." + std::to_string(next->slot) + " not won in " +
           std::to_string(kTries) + " tries";
    return;
  }
  if (next != lastSlot_) tries_ = 0;
  lastSlot_ = next;
  std::string button = "day_" + std::to_string(next->episode) + "_" + std::to_string(next->slot);
  if (scenes.press(button) && scenes.isOpen("levelStart")) scenes.press("playLevel");
}

}  // namespace mivella::engine
