// The running shift: its start, the timed trigger list, the close after the last trigger and
// the last customer group, the shift's end with its result, and "nextLevel".
#include <cmath>
#include <set>
#include <string>

#include "engine/feedback/Challenges.h"
#include "engine/loop/Engine.h"
#include "engine/shift/Campaign.h"
#include "engine/shift/PlayerProgress.h"
#include "engine/shift/ShiftSystem.h"
#include "script/TextForms.h"

namespace mivella::engine {
namespace {

using script::Value;

// Names some handler of the dispatch answers; anything else in a trigger list is a typo
// unless the level script brings a handler of its own.
const std::set<std::string> kKnownTriggers = {
    "spawn",    "call",           "object",        "startShift", "finishShift",     "showTray",
    "hideTray", "animation",      "nextLevel",     "dummy",      "startEvent",      "eventStep",
    "endEvent", "showEventItems", "showEventItem", "showHint",   "checkUpComplete", "walkOutComplete"};

int triggerTimer(script::Call& c) {
  ShiftSystem::of(c.state()).fireDueTrigger();
  return c.push(false);
}
int closingTimer(script::Call& c) {
  ShiftSystem::of(c.state()).closingWatch();
  return c.push(false);
}
int closeDelayTimer(script::Call& c) {
  ShiftSystem::of(c.state()).closeDelayDone();
  return c.push(false);
}

// The level's customer groups that are still there. The watch asks every frame while the shift
// closes; the count needs no order, so it is made in the script state in one call.
std::size_t liveGroups(script::State& s, const Value& level) {
  static const char kCount = 0;
  const Value& count = s.runOnce(&kCount, R"lua(
    local next, rawget, type = next, rawget, type
    return function(level)
      local groups = type(level) == "table" and level.customerGroups or nil
      if type(groups) ~= "table" then return 0 end
      local n = 0
      for k, g in next, groups do
        -- A key that is neither a number nor a text is read as the empty text.
        local kind = type(k)
        if kind ~= "number" and kind ~= "string" then g = groups[""] end
        if type(g) == "table" and not rawget(g, "__deleted") then n = n + 1 end
      end
      return n
    end)lua",
                                 "=live groups");
  return static_cast<std::size_t>(count.call({level}).number(0));
}

}  // namespace

// Works once per entry into a level. The hook runs level script, which may leave or change the
// level, so the run's number is compared afterwards; otherwise the old start would carry on in the
// new run. The trigger list is read after onShiftStartBegin, so entries added by that hook still
// count.
void ShiftSystem::shiftStart() {
  if (!run_.active || run_.started) return;
  run_.started = true;
  run_.startTime = engine_.now();
  const std::uint64_t number = run_.number;
  hook("onShiftStartBegin");
  if (run_.number != number || !run_.active) return;
  readTriggerList();
  record("shiftStart", "");
  scheduleNextTrigger();
  hook("onShiftStartEnd");
}

// Copies the trigger list into run_.entries and works out the delay factor and the planned length.
// The list in level.trigger.triggers wins over level.triggers; with neither, the shift has no
// entries and goes straight to closing.
void ShiftSystem::readTriggerList() {
  Value level = run_.object;
  Value list = level.get("trigger");
  list = list.isTable() && list.get("triggers").isTable() ? list.get("triggers") : level.get("triggers");
  run_.entries.clear();
  for (std::size_t i = 1; list.isTable() && i <= list.length(); ++i)
    run_.entries.push_back(list.get(double(i)));
  run_.nextEntry = 0;
  Value spawnDelay = level.get("valueMultipliers").get("spawnDelay");
  run_.delayFactor = 1;
  if (!spawnDelay.isNil()) {
    Value factor = state_.protectedCall(level.get("getDifficultyValue"), {level, spawnDelay}).value();
    if (factor.isNumber() && std::isfinite(factor.toNumber()) && factor.toNumber() >= 0)
      run_.delayFactor = factor.toNumber();
    else
      report("Level '" + run_.id + "': valueMultipliers.spawnDelay gives no factor; delays stay as written");
  }
  // Delays count from one entry to the next, so they add up: 2000 and 3000 with a factor of 0.5
  // give a length of 2500. Unusable delays add nothing, matching scheduleNextTrigger, which fires
  // those entries at once.
  run_.length = 0;
  for (const Value& entry : run_.entries) {
    double delay = entry.isTable() ? entry.get<double>("delay", 0) : 0;
    if (std::isfinite(delay) && delay > 0) run_.length += delay * run_.delayFactor;
  }
}

// Arms a timer for the next entry only. fireDueTrigger comes back here afterwards, so an entry's
// delay starts when the one before it has been handled.
void ShiftSystem::scheduleNextTrigger() {
  if (run_.nextEntry >= run_.entries.size()) {
    startClosing();
    return;
  }
  const Value& entry = run_.entries[run_.nextEntry];
  Value delay = entry.isTable() ? entry.get("delay") : Value();
  double ms = delay.isNumber() ? delay.toNumber() : 0;
  if (!delay.isNil() && !(delay.isNumber() && std::isfinite(ms) && ms >= 0)) {
    report("Level '" + run_.id + "': trigger entry " + std::to_string(run_.nextEntry + 1) +
           " has no usable delay (" + delay.toString(delay.typeName()) + "); it fires at once");
    ms = 0;
  }
  engine_.startTimer(run_.node, ms * run_.delayFactor, state_.function(triggerTimer));
}

void ShiftSystem::fireDueTrigger() {
  if (!run_.active || run_.finished || run_.nextEntry >= run_.entries.size()) return;
  const std::uint64_t number = run_.number;
  // Moved on before any script runs, so a nested call cannot fire the same entry twice. The entry
  // is taken out as a value of its own because leaving the level clears run_.entries.
  const std::size_t position = run_.nextEntry++;
  Value entry = run_.entries[position];
  Value name = entry.isTable() ? entry.get("trigger") : Value();
  Value level = run_.object;
  const std::string where = "Level '" + run_.id + "': trigger entry " + std::to_string(position + 1);
  if (!name.isString()) {
    report(where + " names no trigger");
  } else {
    // Only a false answer holds the trigger back; its delay has still been spent and the list goes
    // on.
    if (!state_.protectedCall(level.get("shouldCreateTrigger"), {level, name, entry}).isFalse()) {
      if (!kKnownTriggers.count(name.toString()) && level.rawget("handleTrigger").isNil())
        report(where + " has the unknown trigger '" + name.toString() + "'");
      state_.protectedCall(level.get("fireTrigger"), {level, name, entry});
    }
  }
  // The trigger may have ended the shift or entered another level, whose own timers must not be
  // joined by one from here.
  if (run_.number == number && run_.active && !run_.finished) scheduleNextTrigger();
}

// The shift closes once the last entry has fired and the last customer group has left.
void ShiftSystem::startClosing() {
  if (run_.closing) return;
  run_.closing = true;
  closingWatch();
}

// Looks again after each engine step while groups remain, then waits closeDelay, or 4000 when the
// level gives no usable value, before closeDelayDone makes the last check.
void ShiftSystem::closingWatch() {
  if (!run_.active || run_.finished) return;
  if (liveGroups(state_, run_.object) > 0) {
    if (closingTimer_.isNil()) closingTimer_ = state_.function(closingTimer);
    engine_.startTimer(run_.node, engine_.step(), closingTimer_);
    return;
  }
  Value delay = run_.object.get("closeDelay");
  double ms =
      delay.isNumber() && std::isfinite(delay.toNumber()) && delay.toNumber() >= 0 ? delay.toNumber() : 4000;
  engine_.startTimer(run_.node, ms, state_.function(closeDelayTimer));
}

void ShiftSystem::closeDelayDone() {
  if (!run_.active || run_.finished) return;
  if (liveGroups(state_, run_.object) > 0) {  // a group came while the shift was closing
    // The full closeDelay starts over once that group has gone.
    closingWatch();
    return;
  }
  finishShift();
}

// --- the end -------------------------------------------------------------------------------------

void ShiftSystem::finishShift() {
  if (!run_.active || !run_.started || run_.finished) return;
  // Set before script is called, so pending trigger and closing timers stop at their own checks.
  // If the post-shift animation gives a root, the end waits for onShiftFinishEnd or nextLevel; a
  // nil root ends the shift here.
  run_.finished = true;
  record("shiftFinish", "");
  const std::uint64_t number = run_.number;
  Value level = run_.object;
  Value create = level.get("createPostShiftAnimation");
  Value root = create.isNil() ? Value() : state_.protectedCall(create, {level}).value();
  // Without a post-shift flow of its own, the shift still ends.
  if (run_.number == number && run_.active && root.isNil() && !run_.completed) shiftPendingFinish();
}

// Scores the shift, then queues the return to the map. run_.leaving keeps a second call from
// queuing another return, and the number check drops the action if a different run is active by
// then.
void ShiftSystem::shiftPendingFinish() {
  if (!run_.active || !run_.started) return;
  completeShiftEnd();
  if (run_.leaving) return;  // "nextLevel" has already chosen where the player goes
  run_.leaving = true;
  defer([this, number = run_.number] {
    if (run_.active && run_.number == number) returnToMap();
  });
}

void ShiftSystem::onShiftFinishEnd() { shiftPendingFinish(); }

// Takes effect once per run, whether the post-shift flow or nextLevel gets here first. It sets
// finished as well, because nextLevel can come while triggers are still due.
void ShiftSystem::completeShiftEnd() {
  if (!run_.active || !run_.started || run_.completed) return;
  run_.completed = true;
  run_.finished = true;
  Value level = run_.object;
  ShiftResult result;
  result.level = run_.id;
  result.slot = run_.slot;
  result.score = level.get<double>("score", 0);
  if (!std::isfinite(result.score)) result.score = 0;
  ChallengeOutcome challenge = endChallenge(state_, level.rawget("challengeManager"));
  // Each threshold is tested by itself: with 100, 200 and 300, a score of 250 earns 2 stars. A
  // threshold that is no number earns none.
  for (const char* key : {"star1Score", "star2Score", "star3Score"}) {
    Value star = level.get(key);
    if (star.isNumber() && result.score >= star.toNumber()) ++result.stars;
  }
  // A challenge slot's one star asks for its score and its challenge won.
  if (starScores(state_, run_.slot).size() == 1 && !challenge.won()) result.stars = 0;
  recordChallengeResult(state_, run_.slot, challenge);
  if (!challenge.kind.empty()) result.challengeWon = challenge.won();
  result.bestScore = recordProgress(state_, run_.slot, result.score, result.stars);
  record("shiftEnd", "score " + script::plainNumber(result.score) + " stars " + std::to_string(result.stars) +
                         " best " + script::plainNumber(result.bestScore));
  results_.push_back(result);
  if (onResult_) onResult_(result);
  for (std::size_t i = 0; i < moreResults_.size(); ++i) moreResults_[i](result);
}

// Ends the shift if it has started, then queues the slot's next level, or the map after the last
// one. A repeated call does nothing.
void ShiftSystem::nextLevel() {
  if (!run_.active || run_.nextLevelFired) return;
  run_.nextLevelFired = true;
  completeShiftEnd();
  std::optional<SlotLevel> next;
  std::vector<SlotLevel> levels = slotLevelsOfRun();
  // position counts from 1 and the list from 0, so position 1 of 3 picks levels[1], the second
  // level. Position 3 finds nothing and leads to the map.
  if (run_.slot.position >= 1 && static_cast<std::size_t>(run_.slot.position) < levels.size())
    next = levels[run_.slot.position];
  SlotRef slot = run_.slot;
  ++slot.position;
  deferred_.clear();  // a pending return to the map gives way
  run_.leaving = true;
  const std::uint64_t number = run_.number;
  // An opening still playing must no longer start the shift when its last task calls openingDone.
  run_.awaitingOpening = false;
  // The slot and list are captured by value, because enter replaces run_, which holds the
  // originals.
  defer([this, next, slot, number, levels = std::move(levels)] {
    if (!run_.active || run_.number != number) return;
    if (next)
      enter(next->id, slot, levels);
    else
      returnToMap();
  });
}

}  // namespace mivella::engine
