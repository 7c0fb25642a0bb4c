// The challenges of the customers' moods: "script/challenges/VIPChallenge" (a guest of note
// must leave delighted), "script/challenges/ServeEcstaticEachTypeChallenge" (`goal` groups
// paying ecstatic, every customer type that came among them) and
// "script/challenges/StartMoodChallenge" (customers arrive `moodDelta` steps from their usual
// mood; at least half of the groups that come must pay in a normal mood or better).
//
// Under these challenges a customer can be cheered up: an order step served in one delivery
// raises the group's mood one step, and one more when it completed the order within the
// quick bonus's time.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/shift/ShiftSystem.h"
#include "game/challenges/ChallengeKind.h"
#include "script/NativeModule.h"

namespace mivella::game::challenges {
namespace {

using script::Call;
using script::State;
using script::Value;

constexpr int kDelighted = 4;  // happy
constexpr int kEcstatic = 5;
constexpr int kNormal = 3;
// The guests of note are customers of their own type. A level that spawns none of them has
// its guest of note chosen by time: the first group to come once this share of the shift has
// passed.
constexpr const char* kVipType = "varnet";
constexpr double kVipArrival = 0.15;

void cheerUp(State& s, const Value& group, bool whole, bool quick) {
  int steps = (whole ? 1 : 0) + (quick ? 1 : 0);
  if (steps == 0 || !group.isTable()) return;
  int mood = int(group.get<double>("mood", kNormal));
  int cheered = std::min(kEcstatic, mood + steps);
  if (cheered == mood) return;
  group.set("mood", cheered);
  engine::ShiftSystem::of(s).record("cheer", group.get("name").toString() + " " + std::to_string(cheered));
}

int cheerAll(Call& c) {
  cheerUp(c.state(), c.value(2), c.boolean(4), c.boolean(5));
  return 0;
}

bool isVip(const Value& self, const Value& group) {
  Value vip = self.rawget("vip");
  return vip.isTable() && group.isTable() &&
         vip.rawget("name").toString() == group.rawget("name").toString() && group.rawget("isVIP").toBool();
}

int vipSetup(Call& c) {
  Value self = c.value(1);
  self.callMethod("setGoal", {kDelighted});
  self.callMethod("setValue", {0});
  return 0;
}

bool spawnsVipType(const Value& level) {
  Value list = level.get("trigger");
  list = list.isTable() && list.get("triggers").isTable() ? list.get("triggers") : level.get("triggers");
  for (std::size_t i = 1; list.isTable() && i <= list.length(); ++i) {
    Value customers = list.get(double(i)).get("customers");
    for (std::size_t j = 1; customers.isTable() && j <= customers.length(); ++j)
      if (customers.get(double(j)).get("traits").toString() == kVipType) return true;
  }
  return false;
}

int vipCreated(Call& c) {
  State& s = c.state();
  Value self = c.value(1), group = c.value(2);
  if (self.rawget("vip").isTable() || !shiftPlaying(s)) return 0;
  if (spawnsVipType(level(s))) {
    // Another group taking the party's place would leave the party unwatched and its scene
    // without its speaker.
    if (customerType(s, group) != kVipType) return 0;
  } else if (self.callMethod("shiftFraction").number(0) < kVipArrival) {
    return 0;
  }
  group.set("isVIP", true);
  self.set("vip", group);
  self.callMethod("setValue", {group.get<double>("mood", kNormal)});
  engine::ShiftSystem::of(s).record("vip", group.get("name").toString());
  return 0;
}

int vipDelivered(Call& c) {
  Value self = c.value(1), group = c.value(2);
  if (!isVip(self, group)) return 0;
  cheerUp(c.state(), group, c.boolean(4), c.boolean(5));
  self.callMethod("setValue", {group.get<double>("mood", kNormal)});
  return 0;
}

int vipPaid(Call& c) {
  Value self = c.value(1), group = c.value(2);
  if (!isVip(self, group)) return 0;
  double mood = c.number(3, 0);
  self.callMethod("setValue", {mood});
  self.callMethod(mood >= kDelighted ? "win" : "lose");
  return 0;
}

int vipLeft(Call& c) {
  Value self = c.value(1);
  if (isVip(self, c.value(2)) && !c.boolean(3)) self.callMethod("lose");
  return 0;
}

// --- each type ecstatic ---------------------------------------------------------------------

void judgeEcstatic(State& s, const Value& self) {
  (void)s;
  double total = self.get<double>("ecstatic", 0);
  Value seen = self.tableAt("typesSeen"), done = self.tableAt("typesDelighted");
  bool everyType = true;
  for (const Value& k : seen.sortedKeys()) everyType = everyType && done.get(k.toString()).toBool();
  self.callMethod("setValue", {total});
  if (total >= self.get<double>("goal", 0) && everyType) self.callMethod("win");
}

int ecstaticSetup(Call& c) {
  Value self = c.value(1);
  self.callMethod("setGoal", {self.get<double>("goal", 0)});
  self.callMethod("setValue", {0});
  return 0;
}

int ecstaticCreated(Call& c) {
  std::string type = customerType(c.state(), c.value(2));
  if (!type.empty()) c.value(1).tableAt("typesSeen").set(type, true);
  return 0;
}

int ecstaticPaid(Call& c) {
  Value self = c.value(1);
  if (c.number(3, 0) < kEcstatic) return 0;
  bump(self, "ecstatic");
  std::string type = customerType(c.state(), c.value(2));
  if (!type.empty()) self.tableAt("typesDelighted").set(type, true);
  judgeEcstatic(c.state(), self);
  return 0;
}

// --- the start mood -------------------------------------------------------------------------

int moodSetup(Call& c) {
  Value self = c.value(1);
  self.callMethod("setGoal", {0});
  self.callMethod("setValue", {0});
  return 0;
}

int moodCreated(Call& c) {
  Value self = c.value(1), group = c.value(2);
  int mood = int(group.get<double>("mood", kNormal)) + int(std::lround(self.get<double>("moodDelta", 0)));
  group.set("mood", std::clamp(mood, 1, kEcstatic));
  return 0;
}

// The bar counts the groups cheered up against those who paid.
int moodPaid(Call& c) {
  Value self = c.value(1);
  double paid = bump(self, "paid");
  double cheered = c.number(3, 0) >= kNormal ? bump(self, "cheered") : self.get<double>("cheered", 0);
  self.callMethod("setGoal", {paid});
  self.callMethod("setValue", {cheered});
  return 0;
}

// A group that leaves unserved counts as one not cheered up.
int moodLeft(Call& c) {
  Value self = c.value(1);
  if (c.boolean(3)) return 0;
  self.callMethod("setGoal", {bump(self, "paid")});
  self.callMethod("setValue", {self.get<double>("cheered", 0)});
  return 0;
}

int moodEnd(Call& c) {
  Value self = c.value(1);
  return c.push(2 * self.get<double>("cheered", 0) >= self.get<double>("paid", 0));
}

const script::Method kVip[] = {{"onSetup", vipSetup},
                               {"onGroupCreated", vipCreated},
                               {"onDelivered", vipDelivered},
                               {"onGroupPaid", vipPaid},
                               {"onGroupLeft", vipLeft}};
const script::Method kEcstaticMethods[] = {{"onSetup", ecstaticSetup},
                                           {"onGroupCreated", ecstaticCreated},
                                           {"onDelivered", cheerAll},
                                           {"onGroupPaid", ecstaticPaid}};
const script::Method kMood[] = {{"onSetup", moodSetup},    {"onGroupCreated", moodCreated},
                                {"onDelivered", cheerAll}, {"onGroupPaid", moodPaid},
                                {"onGroupLeft", moodLeft}, {"onShiftEnd", moodEnd}};

void installVip(State& s) { declareKind(s, "VIPChallenge", {{"fail", "text"}}, false, kVip); }
void installEcstatic(State& s) {
  declareKind(s, "ServeEcstaticEachTypeChallenge", {{"goal", "number"}}, false, kEcstaticMethods);
}
void installMood(State& s) { declareKind(s, "StartMoodChallenge", {{"moodDelta", "number"}}, true, kMood); }

}  // namespace
}  // namespace mivella::game::challenges

MIVELLA_NATIVE_MODULE("script/challenges/VIPChallenge", mivella::game::challenges::installVip);
MIVELLA_NATIVE_MODULE("script/challenges/ServeEcstaticEachTypeChallenge",
                      mivella::game::challenges::installEcstatic);
MIVELLA_NATIVE_MODULE("script/challenges/StartMoodChallenge", mivella::game::challenges::installMood);
