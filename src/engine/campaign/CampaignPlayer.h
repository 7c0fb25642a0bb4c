#pragma once
// A player at the controls of the whole campaign: at the map it buys what it can afford,
// visits the house when a room has opened, and presses the next open slot and its play
// button; in a level the shift's autoplayer plays. It acts only through the presses and
// clicks a player makes.
//
// Buying rule: at the map, the cheapest thing the purse can pay (upgrades and the house items
// of open rooms; on a tie an upgrade first, then by id), again and again while it can pay one:
// an upgrade there, a house item in the house, through the room's button and the confirmation.

#include <optional>
#include <string>

#include "engine/campaign/CampaignFlow.h"
#include "engine/harness/Autoplayer.h"

namespace mivella::engine {

class CampaignPlayer {
 public:
  // episode: play only that episode's slots (0: the campaign as far as it goes).
  CampaignPlayer(script::State& state, AutoplayPolicy policy, int episode);

  void runFrame();
  // True once there is nothing left to play: the episode (or campaign) done, or a slot that
  // cannot be played.
  bool done() const { return done_; }
  const std::string& why() const { return why_; }
  // Ends the run at the map when `slot` is the next to press, after the shopping and the house
  // visit before it: the saved player is then the one that reaches that slot.
  void stopBefore(SlotId slot) { stopBefore_ = slot; }

 private:
  void atMap();
  void inHouse();
  bool shop();

  script::State& state_;
  CampaignFlow& flow_;
  Autoplayer shift_;
  int episode_;
  static constexpr int kTries = 3;  // a slot lost this often in a row ends the run
  std::optional<SlotId> lastSlot_, stopBefore_;
  int tries_ = 0;
  std::size_t roomsSeen_ = 0;
  std::string houseTarget_;  // the room whose house item it goes to buy
  bool shopped_ = false;
  bool done_ = false;
  std::string why_;
};

}  // namespace mivella::engine
