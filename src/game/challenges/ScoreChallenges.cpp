// The modules "script/challenges/QuickBonusesChallenge" (`goal` quick bonuses in the shift)
// and "script/challenges/EarlyStarScoreChallenge" (the first star's score within the first
// `levelTimeFraction` of the shift's time).
#include "game/challenges/ChallengeKind.h"
#include "script/NativeModule.h"

namespace mivella::game::challenges {
namespace {

using script::Call;
using script::State;
using script::Value;

int quickSetup(Call& c) {
  Value self = c.value(1);
  self.callMethod("setGoal", {self.get<double>("goal", 0)});
  self.callMethod("setValue", {0});
  return 0;
}

// A delivery that completed its order in time has earned the quick bonus.
int quickDelivered(Call& c) {
  Value self = c.value(1);
  if (!c.boolean(5)) return 0;
  double n = bump(self, "quickBonuses");
  self.callMethod("setValue", {n});
  if (n >= self.get<double>("goal", 0)) self.callMethod("win");
  return 0;
}

int earlySetup(Call& c) {
  State& s = c.state();
  Value self = c.value(1), l = level(s);
  if (!l.isTable() || !l.get("star1Score").isNumber()) {
    self.callMethod("reject", {"levelTimeFraction", "the slot has no first star to reach"});
    return 0;
  }
  self.callMethod("setGoal", {l.get<double>("star1Score", 0)});
  self.callMethod("setValue", {l.get<double>("score", 0)});
  return 0;
}

// Judged every frame: the score is read as it stands, the time as the shift's share passed.
void earlyTick(State& s, const Value& self) {
  Value l = level(s);
  if (!l.isTable() || !shiftPlaying(s)) return;
  double score = l.get<double>("score", 0), star = self.get<double>("goal", 0);
  double fraction = self.callMethod("shiftFraction").number(0);
  self.callMethod("setValue", {score});
  if (score >= star)
    self.callMethod("win");
  else if (fraction > self.get<double>("levelTimeFraction", 0))
    self.callMethod("lose");
}

const script::Method kQuick[] = {{"onSetup", quickSetup}, {"onDelivered", quickDelivered}};
const script::Method kEarly[] = {{"onSetup", earlySetup}, {"onTick", tickBinding<earlyTick>}};

void installQuick(State& s) { declareKind(s, "QuickBonusesChallenge", {{"goal", "number"}}, false, kQuick); }
void installEarly(State& s) {
  declareKind(s, "EarlyStarScoreChallenge", {{"levelTimeFraction", "number"}}, false, kEarly);
  declareTick(s, "EarlyStarScoreChallenge", earlyTick);
}

}  // namespace
}  // namespace mivella::game::challenges

MIVELLA_NATIVE_MODULE("script/challenges/QuickBonusesChallenge", mivella::game::challenges::installQuick);
MIVELLA_NATIVE_MODULE("script/challenges/EarlyStarScoreChallenge", mivella::game::challenges::installEarly);
