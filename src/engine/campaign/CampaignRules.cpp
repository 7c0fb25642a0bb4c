/*
 * Answers what the player may play, visit and buy, worked out on each call from the player's
 * progress and the script tables; nothing is cached here, so an answer follows a new star at once.
 * A slot opens on the star of the slot before it, the open slots give the highest shift reached,
 * and that shift decides the house rooms. Purchases make their checks, then pay, then add the item
 * and save, so a refusal leaves the purse and belongings as they were.
 */
#include "engine/campaign/CampaignRules.h"

#include <algorithm>
#include <cmath>

#include "engine/player/PlayerData.h"
#include "engine/shift/Campaign.h"
#include "script/TextForms.h"

namespace mivella::engine {
namespace {

using script::Value;

constexpr int kEpisodes = PlayerData::kEpisodes;
constexpr int kSlots = PlayerData::kSlots;
constexpr int kRegularShifts = 10;
constexpr int kStarsPerShift = 3;

Value shop(script::State& s, const char* global) { return campaignTable(s, global, "script/Shop"); }

std::optional<SlotId> previous(SlotId at) {
  if (at.slot > 1) return SlotId{at.episode, at.slot - 1};
  if (at.episode > 1) return SlotId{at.episode - 1, kSlots};
  return std::nullopt;
}

bool exists(script::State& s, SlotId at) { return !slotLevels(s, at.episode, at.slot).empty(); }

// Negative and non-finite numbers are turned down like missing ones: a negative cost would add
// money in pay(). Zero passes, so a thing can be free.
std::optional<double> price(script::State& s, const Value& v, const std::string& where) {
  if (v.isNumber() && std::isfinite(v.toNumber()) && v.toNumber() >= 0) return v.toNumber();
  s.print("Warning: " + where + " is " + (v.isNil() ? "missing" : "no price") + "; it cannot be bought");
  return std::nullopt;
}

// This must stay the last step that can refuse. It does not save, so the caller adds the item and
// saves after an empty answer. A cost equal to the purse is accepted.
std::string pay(script::State& s, double cost) {
  PlayerData& p = PlayerData::of(s);
  if (cost > p.money())
    return "it costs " + script::plainNumber(cost) + " and the purse holds " + script::plainNumber(p.money());
  p.setMoney(p.money() - cost);
  return "";
}

}  // namespace

bool isChallengeSlot(int episode, int slot) {
  // The search covers exactly five entries, so a list of another length needs that number changed
  // too.
  static const int first[] = {4, 6, 8, 11, 14}, others[] = {2, 5, 8, 11, 14};
  const int* list = episode == 1 ? first : others;
  return std::find(list, list + 5, slot) != list + 5;
}

int regularShiftOf(int episode, int slot) {
  if (isChallengeSlot(episode, slot)) return 0;
  int k = 0;
  // Episode 1, slot 7 counts slots 1, 2, 3, 5 and 7, so it is regular shift 5.
  for (int s = 1; s <= slot; ++s) k += !isChallengeSlot(episode, s);
  return k;
}

int cumulativeShift(int episode, int slot) {
  int k = 0;
  for (int s = 1; s <= slot; ++s) k += !isChallengeSlot(episode, s);
  // Episode 2, slot 5 is a challenge after regular slots 1, 3 and 4, giving 10 * 1 + 3 = 13.
  return kRegularShifts * (episode - 1) + std::max(k, 1);
}

bool slotOpen(script::State& s, SlotId at) {
  if (at.episode < 1 || at.episode > kEpisodes || at.slot < 1 || at.slot > kSlots || !exists(s, at))
    return false;
  auto before = previous(at);
  return !before || PlayerData::of(s).progress(before->episode, before->slot).stars >= 1;
}

std::optional<SlotId> nextSlotToPlay(script::State& s) {
  PlayerData& p = PlayerData::of(s);
  for (int e = 1; e <= kEpisodes; ++e)
    for (int n = 1; n <= kSlots; ++n)
      if (p.progress(e, n).stars < 1) {
        if (slotOpen(s, {e, n})) return SlotId{e, n};
        // The first slot without a star settles the answer: if it is shut, for instance because it
        // has no levels, later slots are not tried.
        return std::nullopt;
      }
  return std::nullopt;
}

int reachedShift(script::State& s) {
  int reached = 1;
  for (int e = 1; e <= kEpisodes; ++e)
    for (int n = 1; n <= kSlots; ++n)
      if (slotOpen(s, {e, n})) reached = std::max(reached, cumulativeShift(e, n));
  return reached;
}

bool houseRoomOpen(script::State& s, const std::string& room) {
  Value entry = campaignTable(s, "houseRoomUnlock", "script/Episodes").get(room);
  Value from = entry.isTable() ? entry.get("cumShiftId") : Value();
  // A room without a numeric cumShiftId stays shut.
  if (!from.isNumber()) return false;
  return reachedShift(s) >= from.toNumber();
}

std::vector<std::string> openHouseRooms(script::State& s) {
  std::vector<std::string> out;
  Value rooms = campaignTable(s, "houseRoomUnlock", "script/Episodes");
  if (!rooms.isTable()) return out;
  for (const Value& key : rooms.sortedKeys())
    if (key.isString() && houseRoomOpen(s, key.toString())) out.push_back(key.toString());
  return out;
}

bool customerTypeOpen(script::State& s, const std::string& type, SlotId at) {
  Value pair = campaignTable(s, "customerUnlockDays", "script/Episodes").get(type);
  if (!pair.isTable()) return true;  // a type the table does not hold is never held back
  double e = pair.get(1).toNumber(1);
  double k = pair.get(2).toNumber(1);
  int shift = regularShiftOf(at.episode, at.slot);
  // Takes the earlier episodes' shifts off again. For the pair {2, 4}, the challenge at episode 2,
  // slot 5 gives 13 - 10 = 3, too early; slot 6 is regular shift 4 and lets the type in.
  if (shift == 0) shift = cumulativeShift(at.episode, at.slot) - kRegularShifts * (at.episode - 1);
  return at.episode > e || (at.episode == e && shift >= k);
}

int unlockedChoices(script::State& s, int episode) {
  Value total = campaignTable(s, "numChoicesToUnlock", "script/Episodes").get(episode);
  if (!total.isNumber()) return 0;
  PlayerData& p = PlayerData::of(s);
  int stars = 0;
  for (int n = 1; n <= kSlots; ++n)
    if (regularShiftOf(episode, n) > 0) stars += std::clamp(p.progress(episode, n).stars, 0, kStarsPerShift);
  // The total is a double, so multiplying by it first avoids integer division. A total of 12 with
  // 7 stars gives 84 / 30 = 2.8, so 2 choices.
  return static_cast<int>(std::floor(total.toNumber() * stars / (kStarsPerShift * kRegularShifts)));
}

double coinsFor(double score) {
  // 1240 points pay 24 coins (24.8 rounded down); a zero, negative or non-finite score pays none.
  return std::isfinite(score) && score > 0 ? std::floor(score / kPointsPerCoin) : 0;
}

std::optional<double> upgradePrice(script::State& s, const std::string& id) {
  Value prices = campaignTable(s, "upgradePrices", "script/ShopPrices");
  return price(s, prices.isTable() ? prices.get(id) : Value(), "script/ShopPrices: key upgradePrices." + id);
}

std::optional<double> houseItemPrice(script::State& s, int index) {
  Value item = shop(s, "houseDesc").get(index);
  return price(s, item.isTable() ? item.get("price") : Value(),
               "script/Shop: key houseDesc[" + std::to_string(index) + "].price");
}

std::string houseItemRoom(script::State& s, int index) {
  Value group = shop(s, "houseDesc").get(index).get("upgradeGroup");
  std::string g = group.isString() ? group.toString() : "";
  // Without an underscore, find() gives npos and substr() keeps the whole group name as the room.
  return g.substr(0, g.find('_'));
}

std::string buyUpgrade(script::State& s, const std::string& id) {
  PlayerData& p = PlayerData::of(s);
  if (!shop(s, "upgrades").get(id).isTable()) return "the shop has no upgrade " + id;
  if (p.hasUpgrade(id)) return "it is owned already";
  auto cost = upgradePrice(s, id);
  if (!cost) return "it has no price";
  std::string refused = pay(s, *cost);
  if (!refused.empty()) return refused;
  p.addUpgrade(id);
  p.save();
  return "";
}

std::string buyHouseItem(script::State& s, int index) {
  PlayerData& p = PlayerData::of(s);
  if (!shop(s, "houseDesc").get(index).isTable()) return "the house has no item " + std::to_string(index);
  if (p.ownsHouseItem(index)) return "it is owned already";
  std::string room = houseItemRoom(s, index);
  if (!houseRoomOpen(s, room)) return "its room " + room + " is not open yet";
  auto cost = houseItemPrice(s, index);
  if (!cost) return "it has no price";
  std::string refused = pay(s, *cost);
  if (!refused.empty()) return refused;
  p.addHouseItem(index);
  p.save();
  return "";
}

void checkOwnedUpgrades(script::State& s) {
  PlayerData& p = PlayerData::of(s);
  Value known = shop(s, "upgrades");
  // Without the shop table every owned upgrade would look unknown and be removed, so nothing is
  // touched.
  if (!known.isTable()) return;
  std::vector<std::string> unknown;
  for (const std::string& id : p.upgrades())
    if (!known.get(id).isTable()) unknown.push_back(id);
  // Removal waits for a second loop so that the owned upgrades do not change while they are being
  // walked.
  for (const std::string& id : unknown) {
    p.removeUpgrade(id);
    s.print("Warning: " + p.file().string() + ": the upgrade '" + id + "' is not in the shop; set aside");
  }
}

}  // namespace mivella::engine
