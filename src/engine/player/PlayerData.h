#pragma once
// The player's saved data: difficulty and its automatic adjustment, the story setting, owned
// upgrades and chosen variants, keepsakes, statistics, script-saved properties and the
// progress of every map slot.
//
// The file lives in the saved-data folder, so it is outside input: it is read by the data-only
// reader and never run, and it is written atomically. A file that cannot be read is set aside
// as "<name>.corrupt" (the previous save is taken when it reads), so no progress is thrown away
// unseen and the next save does not overwrite the evidence.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/loop/Engine.h"
#include "script/State.h"

namespace mivella::engine {

struct SlotProgress {
  int stars = 0;
  double bestScore = 0;
  bool played = false;
};

// What a finished shift reports to the player.
struct ShiftOutcome {
  int episode = 0;  // 1-based; 0 when the level stands in no slot
  int slot = 0;
  double score = 0;
  int stars = 0;
  int lostForLowerDifficulty = 2;  // the level's levelsLostForLowerDifficulty
  int wonForHigherDifficulty = 1;  // the level's levelsWonForHigherDifficulty
};

class PlayerData final : public Component {
 public:
  static constexpr ComponentId kId = ComponentId::kPlayerData;
  static constexpr const char* kFileName = "player.dat";
  static constexpr int kEpisodes = 6;
  static constexpr int kSlots = 15;

  // The state's player, read from the saved-data folder on first use.
  static PlayerData& of(script::State& state);
  explicit PlayerData(script::State& state);

  // The script object (class MivPlayer) that the global `player` names; made on first use.
  script::Value object();
  // Sets the global `player` to the object.
  void publish();

  double difficultyFrac() const { return difficulty_; }
  void setDifficultyFrac(double fraction);  // held to 0..1
  double metaDifficultyFrac() const;
  void setMetaDifficultyFrac(double fraction);
  bool skipAllStory() const { return skipAllStory_; }
  void setSkipAllStory(bool skip) { skipAllStory_ = skip; }

  bool hasUpgrade(const std::string& name) const { return upgrades_.count(name) > 0; }
  void addUpgrade(const std::string& name) { upgrades_.insert(name); }
  std::string upgradeSelection(const std::string& id) const;  // "" without a choice
  void setUpgradeSelection(const std::string& id, const std::string& choice);
  bool hasLoveMoment(int id) const { return loveMoments_.count(id) > 0; }
  void addLoveMoment(int id) { loveMoments_.insert(id); }
  void removeNeverShowHint(const std::string& name) { neverShowHints_.erase(name); }
  void addNeverShowHint(const std::string& name) { neverShowHints_.insert(name); }
  bool neverShowsHint(const std::string& name) const { return neverShowHints_.count(name) > 0; }

  // Game statistics: named counters, and the hidden objects found by key.
  double stat(const std::string& name) const;
  void addToStat(const std::string& name, double amount) { stats_[name] += amount; }
  void setStat(const std::string& name, double value) { stats_[name] = value; }
  void hiddenObjectFound(const std::string& key) { hiddenObjects_.insert(key); }
  bool hasFoundHiddenObject(const std::string& key) const { return hiddenObjects_.count(key) > 0; }

  // The campaign's purse and the house items bought (by their place in houseDesc).
  double money() const { return money_; }
  void setMoney(double amount) { money_ = amount; }
  bool ownsHouseItem(int index) const { return houseItems_.count(index) > 0; }
  void addHouseItem(int index) { houseItems_.insert(index); }
  const std::set<std::string>& upgrades() const { return upgrades_; }
  void removeUpgrade(const std::string& name) { upgrades_.erase(name); }

  // The whole player as the file holds it, and a player read from such a text instead of the
  // file (false, with the reason, when the text is no player data; nothing changed then). Play
  // writes the first at the head of its record and can start from it, so that a record replays
  // in any save folder.
  std::string text() { return serialised(); }
  bool readText(const std::string& text, std::string* error);

  SlotProgress progress(int episode, int slot) const;
  // The slot's challenge: nothing before it was played, then won (once won, it stays won) or
  // failed. Kept as an entry of its own beside the slots' progress.
  std::optional<bool> challengeWon(int episode, int slot) const;
  void recordChallenge(int episode, int slot, bool won);
  // Keeps the slot's best score and stars, moves the automatic difficulty adjustment, saves.
  void recordShift(const ShiftOutcome& outcome);

  std::filesystem::path file() const;
  // Writes the file (when the state has a save folder); false, warned once, when it fails.
  bool save();
  // Why the last save failed, unless the run was told at its start that saving is off (another
  // instance, a folder it cannot use); empty once a save succeeds.
  const std::string& saveFailure() const { return saveFailure_; }
  // Forgets everything and reads the file again (as at start).
  void reload();

 private:
  void reset();
  void load();
  bool readFrom(const std::string& text, std::string* error);
  std::string serialised();

  script::State& state_;
  script::Value object_;
  double difficulty_ = 0.5;
  int easierSteps_ = 0;  // the automatic adjustment: 0 none, 1 one step easier, 2 two steps
  int lostInRow_ = 0, wonInRow_ = 0;
  bool skipAllStory_ = false;
  bool warnedSave_ = false;
  std::string saveFailure_;
  std::set<std::string> upgrades_;
  double money_ = 0;
  std::set<int> houseItems_;
  std::map<std::string, std::string> selections_;
  std::set<int> loveMoments_;
  std::set<std::string> neverShowHints_;
  std::map<std::string, double> stats_;
  std::set<std::string> hiddenObjects_;
  std::map<std::pair<int, int>, SlotProgress> progress_;
  std::map<std::pair<int, int>, bool> challenges_;  // slot -> won
  script::Value properties_;                        // the script's own saved values (player.properties)
};

}  // namespace mivella::engine
