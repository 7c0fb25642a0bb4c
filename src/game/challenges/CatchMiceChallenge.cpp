// The module "script/challenges/CatchMiceChallenge": the room's mice come on the challenge's
// rhythm (each stays up `show` ms; the pause before the next is `show` ms give or take up to
// `deviation` ms; none comes once `appear` percent of the shift has passed), and the player
// must catch at least `goal` percent of the mice that showed during the shift.
#include <algorithm>
#include <cmath>

#include "engine/shift/ShiftSystem.h"
#include "game/challenges/ChallengeKind.h"
#include "script/NativeModule.h"

namespace mivella::game::challenges {
namespace {

using script::Call;
using script::State;
using script::Value;

constexpr double kNever = 1e12;

std::vector<Value> mice(const Value& self) { return self.get("mice").items(); }

int setup(Call& c) {
  State& s = c.state();
  Value self = c.value(1), l = level(s), list = s.newTable();
  double n = 0;
  for (const Value& o : l.isTable() ? l.callMethod("getObjects").value().items() : std::vector<Value>{})
    if (o.get("className").toString() == "Mouse" || s.global("derivesFrom").call({o, "Mouse"}).truthy())
      list.set(++n, o);
  if (n == 0) {
    self.callMethod("reject", {"class", "the room has no mouse to catch"});
    return 0;
  }
  self.set("mice", list);
  double show = std::max(0.0, self.get<double>("show", 0)),
         deviation = std::max(0.0, self.get<double>("deviation", 0));
  for (const Value& m : mice(self)) {
    m.set("mouseShowTime", show);
    m.set("minShowDelay", std::max(0.0, show - deviation));
    m.set("maxShowDelay", show + deviation);
    m.callMethod("pickNewShowDelay");
  }
  self.callMethod("setGoal", {self.get<double>("goal", 0)});
  self.callMethod("setValue", {0});
  return 0;
}

void showShare(const Value& self) {
  double shown = self.get<double>("shown", 0), caught = self.get<double>("caught", 0);
  self.callMethod("setValue", {shown > 0 ? std::floor(100 * caught / shown) : 0});
}

// Mice count from the shift's start; before it they wait, after `appear` they stay away.
void tick(State& s, const Value& self) {
  bool playing = shiftPlaying(s);
  double fraction = self.callMethod("shiftFraction").number(0);
  bool over = fraction * 100 >= self.get<double>("appear", 100);
  for (const Value& m : mice(self)) {
    bool up = m.get("showing").toBool();
    if (up && !m.rawget("seenUp").toBool() && playing) {
      // A mouse caught before takes clicks again each time it comes back.
      m.set("clickable", true);
      bump(self, "shown");
      showShare(self);
    }
    m.set("seenUp", up);
    if (!up && (over || !playing))
      m.set("showDelay", over ? kNever : std::max(m.get<double>("showDelay", 0), 1.0));
  }
}

// The challenge takes the find: the player's own count of mice does not.
int found(Call& c) {
  Value self = c.value(1);
  bump(self, "caught");
  showShare(self);
  return c.push(true);
}

int shiftEnd(Call& c) {
  Value self = c.value(1);
  double shown = self.get<double>("shown", 0), caught = self.get<double>("caught", 0);
  return c.push(shown <= 0 || 100 * caught >= self.get<double>("goal", 0) * shown);
}

const script::Method kMethods[] = {
    {"onSetup", setup}, {"onTick", tickBinding<tick>}, {"onMouseFound", found}, {"onShiftEnd", shiftEnd}};

void install(State& s) {
  declareKind(s, "CatchMiceChallenge",
              {{"goal", "number"}, {"appear", "number"}, {"deviation", "number"}, {"show", "number"}}, false,
              kMethods);
  declareTick(s, "CatchMiceChallenge", tick);
}

}  // namespace
}  // namespace mivella::game::challenges

MIVELLA_NATIVE_MODULE("script/challenges/CatchMiceChallenge", mivella::game::challenges::install);
