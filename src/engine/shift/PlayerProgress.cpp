/*
 * Reads the player's difficulty settings for the shift and writes shift and challenge results back
 * to PlayerData, which holds the state these functions share. Results without a valid slot are not
 * stored. recordProgress takes its win and loss thresholds from the global level, so it has to run
 * while that level still stands.
 */
#include "engine/shift/PlayerProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/feedback/Challenges.h"
#include "engine/player/PlayerData.h"

namespace mivella::engine {
namespace {

using script::Value;

// Text, nil and NaN give the fallback; other numbers are clamped, so 1.7 reads as 1.0.
double fraction(const Value& v, double fallback) {
  if (!v.isNumber() || std::isnan(v.toNumber())) return fallback;
  return std::clamp(v.toNumber(), 0.0, 1.0);
}

}  // namespace

Value player(script::State& state) {
  PlayerData& p = PlayerData::of(state);
  p.publish();
  return p.object();
}

double difficultyFrac(script::State& state) { return fraction(player(state).get("difficultyFrac"), 0.5); }
double metaDifficultyFrac(script::State& state) {
  return fraction(player(state).get("metaDifficultyFrac"), 1.0);
}

// The level's own counts of the automatic difficulty adjustment apply.
double recordProgress(script::State& state, SlotRef slot, double score, int stars) {
  // Outside a slot nothing is kept, and the score itself counts as the best.
  if (!slot.valid()) return score;
  PlayerData& p = PlayerData::of(state);
  Value level = state.global("level");
  ShiftOutcome outcome{slot.episode, slot.slot, score, stars};
  if (level.isTable()) {
    outcome.lostForLowerDifficulty =
        script::toInt(level.get<double>("levelsLostForLowerDifficulty", 2)).value_or(2);
    outcome.wonForHigherDifficulty =
        script::toInt(level.get<double>("levelsWonForHigherDifficulty", 1)).value_or(1);
  }
  p.recordShift(outcome);
  return p.progress(slot.episode, slot.slot).bestScore;
}

void recordChallengeResult(script::State& state, SlotRef slot, const ChallengeOutcome& outcome) {
  if (!slot.valid() || (outcome.state != "won" && outcome.state != "failed")) return;
  PlayerData::of(state).recordChallenge(slot.episode, slot.slot, outcome.won());
}

}  // namespace mivella::engine
