#include "engine/shift/PlayerProgress.h"

#include <algorithm>
#include <cmath>

namespace mivella::engine {
namespace {

using script::Value;

double fraction(const Value& v, double fallback) {
  if (!v.isNumber() || std::isnan(v.toNumber())) return fallback;
  return std::clamp(v.toNumber(), 0.0, 1.0);
}

}  // namespace

Value player(script::State& state) {
  Value p = state.global("player");
  if (p.isTable()) return p;
  p = state.newTable();
  p.set("difficultyFrac", 0.5);
  p.set("metaDifficultyFrac", 1.0);
  p.set("skipAllStory", false);
  p.set("progress", state.newTable());
  state.setGlobal("player", p);
  return p;
}

double difficultyFrac(script::State& state) { return fraction(player(state).get("difficultyFrac"), 0.5); }
double metaDifficultyFrac(script::State& state) {
  return fraction(player(state).get("metaDifficultyFrac"), 1.0);
}

double recordProgress(script::State& state, SlotRef slot, double score, int stars) {
  if (!slot.valid()) return score;
  Value p = player(state);
  Value progress = p.get("progress");
  if (!progress.isTable()) {
    progress = state.newTable();
    p.set("progress", progress);
  }
  Value episode = progress.get(slot.episode);
  if (!episode.isTable()) {
    episode = state.newTable();
    progress.set(slot.episode, episode);
  }
  Value entry = episode.get(slot.slot);
  if (!entry.isTable()) {
    entry = state.newTable();
    episode.set(slot.slot, entry);
  }
  double best = std::max(score, entry.get<double>("bestScore", 0));
  entry.set("bestScore", best);
  entry.set("stars", std::max(stars, static_cast<int>(entry.get<double>("stars", 0))));
  return best;
}

}  // namespace mivella::engine
