// The module "script/challenges/EventChallenge": the shift's special event is the challenge.
// The event sets it up with its steps and reports its progress, its win and its loss; an
// event still unfinished when the shift ends fails it.
#include <algorithm>
#include <cmath>

#include "game/challenges/ChallengeKind.h"
#include "script/NativeModule.h"

namespace mivella::game::challenges {
namespace {

using script::Call;
using script::State;
using script::Value;

// The event's own set-up comes first; a shift without an event cannot carry this challenge.
int setup(Call& c) {
  Value self = c.value(1), l = level(c.state());
  if (!l.isTable() || !l.get("event").isTable()) {
    self.callMethod("reject", {"class", "the shift has no special event to follow", true});
    return 0;
  }
  if (!self.rawget("steps").isNumber()) self.callMethod("setGoal", {1});
  return 0;
}

int setupEvent(Call& c) {
  Value self = c.value(1);
  double steps = std::max(1.0, c.number(2, 1));
  self.set("steps", steps);
  self.set("wholeSteps", c.boolean(3));
  self.callMethod("setGoal", {steps});
  self.callMethod("setValue", {0});
  return 0;
}

// A fraction of the steps; counted in whole steps when the event said so.
int progress(Call& c) {
  Value self = c.value(1);
  double fraction = std::clamp(c.number(2, 0), 0.0, 1.0), steps = self.get<double>("steps", 1);
  double done = fraction * steps;
  self.callMethod("setValue", {self.get("wholeSteps").toBool() ? std::floor(done + 1e-9) : done});
  self.callMethod("setProgress", {fraction});
  return 0;
}

int completed(Call& c) {
  c.value(1).callMethod("win");
  return 0;
}

int failed(Call& c) {
  c.value(1).callMethod("lose");
  return 0;
}

const script::Method kMethods[] = {{"onSetup", setup},
                                   {"setupEventChallenge", setupEvent},
                                   {"onEventProgress", progress},
                                   {"onEventCompleted", completed},
                                   {"onEventFailed", failed}};

void install(State& s) { declareKind(s, "EventChallenge", {}, false, kMethods); }

}  // namespace
}  // namespace mivella::game::challenges

MIVELLA_NATIVE_MODULE("script/challenges/EventChallenge", mivella::game::challenges::install);
