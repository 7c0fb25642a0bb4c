#pragma once
// Levels and their shifts. Entering a level builds it from a fresh level description (the
// tuning defaults, the level script with its room files), loads its sequence file, runs its
// set-up hooks and opening sequences; the shift then fires the level's trigger list, ends
// once with a score and stars, and the slot moves on to its next level or back to the map.
//
// Everything a command line or a test needs to drive a level is here; the level's script
// surface (shiftStart, finishShift ...) calls the same functions.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/Engine.h"
#include "script/State.h"

namespace mivella::engine {

// A place in the campaign's slot table; 1-based, 0 when the level stands in no slot.
struct SlotRef {
  int episode = 0;
  int slot = 0;
  int position = 0;  // the level's place in the slot's list of levels
  bool valid() const { return episode > 0 && slot > 0; }
};

// One level of a slot's list, in play order.
struct SlotLevel {
  std::string id;
  bool story = false;
};

struct ShiftResult {
  std::string level;
  SlotRef slot;
  double score = 0;
  int stars = 0;                     // how many of the slot's star scores the score reached
  double bestScore = 0;              // the slot's best score after this shift
  std::optional<bool> challengeWon;  // this shift's own challenge result, none without one
};

class ShiftSystem final : public Component {
 public:
  static constexpr ComponentId kId = ComponentId::kShiftSystem;
  static ShiftSystem& of(script::State& state);
  explicit ShiftSystem(script::State& state);
  ~ShiftSystem() override;

  // Enters a level by id (".lua" is stripped). The id must pass the level-id grammar before
  // it names a file. Without a slot, the first slot that lists the id is taken. A level that
  // cannot be entered is reported (naming level and file) and leaves the player on the map.
  bool enterLevel(std::string_view id);
  bool enterLevel(std::string_view id, SlotRef slot);
  // The slot's first level.
  bool enterSlot(int episode, int slot);
  // Leaves the current level for the map (recorded).
  void returnToMap();

  script::Value level() const;  // the current level object, or nil
  const std::string& levelId() const { return run_.id; }
  SlotRef slot() const { return run_.slot; }
  bool atMap() const { return !run_.active; }
  std::uint64_t levelsEntered() const { return entries_; }

  // The shift: started, running (started and not finished), finished, and its result in.
  bool shiftStarted() const { return run_.started; }
  bool isPlaying() const { return run_.started && !run_.finished; }
  bool shiftFinished() const { return run_.finished; }
  bool shiftCompleted() const { return run_.completed; }
  double shiftTime() const;  // ms since the shift started
  // The share of the shift's time that has passed: the trigger list's length is the shift's
  // time; 1 or more once the last entry is due, and once the shift has finished.
  double elapsedTimeFraction() const;
  const std::vector<ShiftResult>& results() const { return results_; }
  void setShiftEndListener(std::function<void(const ShiftResult&)> listener) {
    onResult_ = std::move(listener);
  }
  // Further listeners, told after the one set above (the campaign's scene flow).
  void addShiftEndListener(std::function<void(const ShiftResult&)> listener) {
    moreResults_.push_back(std::move(listener));
  }
  void addLevelChangeListener(std::function<void(const std::string&, const std::string&)> listener) {
    moreChanges_.push_back(std::move(listener));
  }
  // Told of every change of level: the level left ("" from the map) and the one entered ("" for
  // the map), so a caller sees where the next-level rule took the player.
  void setLevelChangeListener(std::function<void(const std::string&, const std::string&)> listener) {
    onChange_ = std::move(listener);
  }

  // The engine's halves of the level's operations.
  void shiftStart();          // onShiftStartBegin, the shift clock and trigger list, onShiftStartEnd
  void finishShift();         // once: createPostShiftAnimation and the post-shift flow
  void shiftPendingFinish();  // the shift end without a post-shift story
  void onShiftFinishEnd();    // the shift end after the post-shift story
  void nextLevel();           // completes the shift end, then the slot's next level or the map
  void openingDone();         // the opening sequence has ended

  // Appends to the engine's record under the level's node (named after its id).
  void record(const std::string& kind, const std::string& ref);

  // Internal, for the timers of the trigger list.
  void fireDueTrigger();
  void closingWatch();
  void closeDelayDone();
  void runDeferred();

 private:
  struct Run {
    bool active = false;
    std::uint64_t number = 0;  // distinguishes one entry into a level from the next
    std::string id;
    SlotRef slot;
    // The slot's levels, read from the tables once per slot and handed on from level to level.
    std::optional<std::vector<SlotLevel>> levels;
    script::Value object;
    std::uint32_t node = UINT32_MAX;
    std::vector<std::uint32_t> ownedObjects;  // engine objects outside the tree (event, challenge manager)
    bool awaitingOpening = false;
    bool started = false, finished = false, completed = false;
    double startTime = 0;
    std::vector<script::Value> entries;
    std::size_t nextEntry = 0;
    double delayFactor = 1;
    double length = 0;  // ms from the start to the last entry's time
    bool closing = false;
    bool leaving = false;         // a change of level is on its way
    bool nextLevelFired = false;  // "nextLevel" counts once per level
  };

  bool enter(const std::string& id, SlotRef slot,
             std::optional<std::vector<SlotLevel>> levels = std::nullopt);
  const std::vector<SlotLevel>& slotLevelsOfRun();
  bool loadDescription(const std::string& id);
  bool buildLevel(const std::string& id);
  void setUpLevel();
  void startOpening();
  void leaveLevel();
  void backToMap(const std::string& left);
  void completeShiftEnd();
  void readTriggerList();
  void scheduleNextTrigger();
  void startClosing();
  void defer(std::function<void()> action);
  bool report(const std::string& message);  // one message naming level or file; false
  script::Answer hook(const char* name);

  script::State& state_;
  Engine& engine_;
  // dofile and KQ.loadfile as the engine put them in place, before any data file could replace them.
  script::Value engineDofile_, engineLoadfile_;
  Run run_;
  std::uint64_t entries_ = 0;
  std::vector<ShiftResult> results_;
  std::function<void(const ShiftResult&)> onResult_;
  std::function<void(const std::string&, const std::string&)> onChange_;
  std::vector<std::function<void(const ShiftResult&)>> moreResults_;
  std::vector<std::function<void(const std::string&, const std::string&)>> moreChanges_;
  void changed(const std::string& left, const std::string& entered);
  std::vector<std::function<void()>> deferred_;
  script::Value closingTimer_;  // made once: the closing watch sets it again every frame
  bool deferredScheduled_ = false;
  bool modulesLoaded_ = false;
};

// The engine's Level, MivLevel and HouseLevel classes: their native half.
void installLevelClasses(script::State& state);

}  // namespace mivella::engine
