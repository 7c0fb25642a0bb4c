#pragma once
// The campaign's rules over the player's progress: which map slots are open, which house
// rooms, customer types and product choices the player has reached, and what the purse buys.
//
// Rules the tables leave open, chosen here:
// - The first slot of the game is open; every other slot opens once the slot before it in
//   map order (the previous episode's last slot for an episode's first) has a star.
// - The cumulative shift of a slot counts the regular shifts from the game's first, 1-based;
//   a challenge slot counts as the regular shift before it. The player has reached the
//   highest cumulative shift among the open slots; a house room is open from its cumShiftId.
// - customerUnlockDays holds back guests, never a venue's own customers. A venue's own types
//   (availableCustomerTypes of its room defaults) always come to its shifts: the first
//   venue's levels draw on regular, yuppie, kid and senior from the first day, and no reading
//   of the pairs as days opens all four that early ({2, 9} for yuppie, {1, 9} for kid). A
//   type from outside the venue that a level names comes from regular shift K of episode E
//   on, for its pair {E, K}; a challenge counts as the regular shift before it. Types the
//   table does not hold are never held back, and a level whose every type would be held back
//   plays with them all.
// - Of a venue's numChoicesToUnlock product choices, a share in step with the stars of its
//   regular shifts is unlocked: a thirtieth per star (rounded down), all of them once the
//   ten shifts have three each. Counting stars rather than shifts with a star keeps the
//   choices from running ahead of the player: a shift scraped through with one star earns a
//   third of what a three-star shift does, and the third star is worth chasing. They unlock
//   in the order of their goal (then group name, then choice), and each station of a group
//   stands under the highest choice of its group unlocked; choice 1 while none is.
// - A finished shift pays one coin per kPointsPerCoin of its score into the purse.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "script/State.h"

namespace mivella::engine {

constexpr double kPointsPerCoin = 50;

struct SlotId {
  int episode = 0, slot = 0;
  bool operator==(const SlotId&) const = default;
};

bool isChallengeSlot(int episode, int slot);
// The regular shift number (1 to 10) of a slot, or 0 for a challenge slot.
int regularShiftOf(int episode, int slot);
int cumulativeShift(int episode, int slot);

bool slotOpen(script::State& state, SlotId slot);
// The first open slot without a star, in map order; nothing once every slot has one.
std::optional<SlotId> nextSlotToPlay(script::State& state);
int reachedShift(script::State& state);

bool houseRoomOpen(script::State& state, const std::string& room);
std::vector<std::string> openHouseRooms(script::State& state);  // by name
bool customerTypeOpen(script::State& state, const std::string& type, SlotId at);
int unlockedChoices(script::State& state, int episode);
// A room's product choices past each group's first, (group, choice), in the order they unlock.
std::vector<std::pair<std::string, int>> choicesInUnlockOrder(const script::Value& productGroups);
// The choice in use per group with an unlocked choice: the highest unlocked.
std::map<std::string, int> unlockedChoiceByGroup(script::State& state, const script::Value& productGroups,
                                                 int episode);
// Fits a shift level's description to the player's progress before it is built for slot `at`:
// the guests not yet come are taken out of its customer weights, and its stations stand under
// the unlocked choices. Levels other than the slot venue's own shifts are left alone.
void applyUnlocks(script::State& state, const script::Value& levelDesc, SlotId at,
                  const std::string& levelId);

// A shift's pay: whole coins for its score.
double coinsFor(double score);

// Purchases answer an empty text when done, else why they were refused (nothing changes).
std::string buyUpgrade(script::State& state, const std::string& id);
std::string buyHouseItem(script::State& state, int index);
// The price of an upgrade or house item; nothing (with a message naming module and key) when
// the tables give none that is a number.
std::optional<double> upgradePrice(script::State& state, const std::string& id);
std::optional<double> houseItemPrice(script::State& state, int index);
// The house room a house item furnishes: its upgradeGroup up to the first underscore.
std::string houseItemRoom(script::State& state, int index);

// Sets aside owned upgrades that the shop does not know, with a message: saved data is never
// trusted to name what exists.
void checkOwnedUpgrades(script::State& state);

}  // namespace mivella::engine
