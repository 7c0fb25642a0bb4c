// The module "script/Characters": every character's work-active test, the stationary
// character that walks back to its post between jobs, customers leaving one after another,
// and whether a group takes a special treat.
#include <string>

#include "game/characters/CharacterTasks.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

// --- Character ---------------------------------------------------------------------------------

int isWorkActive(Call& c) {
  // Only an explicit false makes a character inactive: a missing workActive, or one that is not a
  // boolean, answers true.
  Value active = c.value(1).get("workActive");
  return c.push(!(active.isBoolean() && !active.toBool()));
}

// --- StationaryCharacter -----------------------------------------------------------------------

bool atWaitPosition(const Value& self) {
  // A character without a post is never at it. The coordinates are compared exactly, so with a
  // post at x 100 a character at x 100.5 counts as away.
  Value wp = self.get("waitPosition");
  if (!wp.isTable()) return false;
  Point p = pointOf(wp);
  return self.get<double>("x", 0) == p.x && self.get<double>("y", 0) == p.y;
}

// Both appearance methods are optional, and a character that lacks the one needed here is left as
// it is.
void setStationary(const Value& self, bool stationary) {
  if (stationary) {
    if (!self.get("setAppearance").isNil()) self.callMethod("setAppearance", {"stationary", "stationary"});
  } else if (!self.get("removeAppearance").isNil()) {
    self.callMethod("removeAppearance", {"stationary"});
  }
}

int setStationaryAppearance(Call& c) {
  setStationary(c.value(1), c.boolean(2));
  return 0;
}

int evaluateAtStationaryPosition(Call& c) {
  Value self = c.value(1);
  // The position is tested once, and the appearance and the answer both follow from that one
  // result.
  bool at = atWaitPosition(self);
  setStationary(self, at);
  return c.push(at);
}

int stationaryLevelInitialized(Call& c) {
  Value self = c.value(1);
  // The base hook is read from the class record and given self by hand, so it runs for this
  // character even though its own hook has the same name.
  Value base = c.state().classRecord("MivCharacter").get("onLevelInitialized");
  if (base.isFunction()) base.call({self, c.value(2)});
  // The appearance is only put on here; a character that begins away from its post is not touched.
  if (atWaitPosition(self)) setStationary(self, true);
  return 0;
}

// The end of a walk back: the post is looked at again and the character told.
int arrivedBack(Call& c) {
  Value self = c.value(1);
  // "wp" is the post this walk was queued for. It is read before the callback and cleared after
  // it, so arriveAtWaitPos gets the post together with whether the character really stands there.
  Value wp = self.get("wp");
  bool at = atWaitPosition(self);
  setStationary(self, at);
  if (!self.get("arriveAtWaitPos").isNil()) self.callMethod("arriveAtWaitPos", {wp, at});
  self.set("wp", Value());
  return 0;
}

int backToWaitPosition(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value wp = self.get("waitPosition");
  if (!wp.isTable()) return 0;
  Value pending = self.get("wp");
  // A walk to the same post is already pending, so nothing is queued twice. With pending {100,
  // 200} and a post still at {100, 200} the call ends here; a post moved to {150, 200} falls
  // through and gets a new walk.
  if (pending.isTable()) {
    Point a = pointOf(pending), b = pointOf(wp);
    if (a.x == b.x && a.y == b.y) {
      setStationary(self, true);
      return 0;
    }
  }
  if (atWaitPosition(self)) {
    setStationary(self, true);
    return 0;
  }
  // Set before the tasks are queued, because both arrivedBack and a repeated call read it.
  self.set("wp", wp);
  Value walk = s.newTable();
  walk.set("class", "WalkToTask");
  walk.set("target", copyPoint(s, wp));
  walk.set("playDefaultOnFinish", true);
  self.set("walkBackToStationaryPositionTask", queueTask(s, self, walk));
  // Queued behind the walk on the same queue, so arrivedBack has its turn after the walk.
  Value call = s.newTable();
  call.set("class", "CallTask");
  call.set("func", s.function(arrivedBack));
  queueTask(s, self, call);
  Value level = s.global("level");
  if (level.isTable() && !level.get("onStationaryWalkBack").isNil())
    level.callMethod("onStationaryWalkBack", {self, wp});
  return 0;
}

// Absent stays absent: the object base counts it as active.
int stationaryIsWorkActive(Call& c) {
  Value self = c.value(1);
  Value active = self.get("stationaryActive");
  // Any other value passes on to the general test, so stationaryActive true with workActive false
  // still answers false.
  if (active.isNil() || (active.isBoolean() && !active.toBool())) return c.push(active);
  return isWorkActive(c);
}

// --- Customer and CustomerGroup ----------------------------------------------------------------

// The members of a group leave 500 ms apart, the first after 300 ms.
int leaveRoom(Call& c) {
  State& s = c.state();
  Value self = c.value(1), exit = c.value(3);
  double idx = c.number(2, 0);
  // The queue is emptied first, so no earlier job stands between the customer and the exit.
  cancelAllTasks(s, self);
  Value play = s.newTable();
  play.set("class", "PlayDefaultAnimationTask");
  queueTask(s, self, play);
  Value wait = s.newTable();
  wait.set("class", "Task");
  // Index 0 waits 300 ms and index 2 waits 2 * 500 + 300 = 1300 ms.
  wait.set("duration", idx * 500 + 300);
  queueTask(s, self, wait);
  Value out = s.newTable();
  out.set("class", "ExitTask");
  // A table is taken as the exit itself and a number as its index; with anything else an exit of
  // room 0 is drawn.
  if (exit.isTable()) {
    out.set("exit", exit);
  } else if (exit.isNumber()) {
    out.set("exitIdx", exit);
  } else {
    Value level = s.global("level");
    Value room = level.isTable() ? level.callMethod("getRoom", {0}).value() : Value();
    // The count stays 0 when the level, the room or its list of exits is missing, which ends the
    // call below.
    double n = room.isTable() && room.get("exits").isTable() ? double(room.get("exits").length()) : 0;
    // A room without exits (told when the level began): the customer leaves where it stands.
    if (n <= 0) return 0;
    // The draw is stored one lower: a drawn 1 becomes exitIdx 0.
    out.set("exitIdx", s.randomUpTo(n) - 1);
  }
  queueTask(s, self, out);
  return 0;
}

// A group without a mood counts as 3 and accepts; 3.9 still accepts, 4 does not.
int acceptsSpecialTreat(Call& c) { return c.push(c.value(1).get<double>("mood", 3) < 4); }

const script::Method kCharacter[] = {{"isWorkActive", isWorkActive}};
const script::Method kStationary[] = {{"onLevelInitialized", stationaryLevelInitialized},
                                      {"setStationaryAppearance", setStationaryAppearance},
                                      {"evaluateAtStationaryPosition", evaluateAtStationaryPosition},
                                      {"backToWaitPosition", backToWaitPosition},
                                      {"isWorkActive", stationaryIsWorkActive}};
const script::Method kCustomer[] = {{"leaveRoom", leaveRoom}};
const script::Method kGroup[] = {{"acceptsSpecialTreat", acceptsSpecialTreat}};

void install(State& s) {
  s.getClass("Character").methods(kCharacter);
  // No methods are added here, but stationaryLevelInitialized reads its base hook from this class.
  s.getClass("MivCharacter");
  s.getClass("StationaryCharacter").methods(kStationary);
  s.getClass("Customer").methods(kCustomer);
  s.getClass("CustomerGroup").methods(kGroup);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/Characters", mivella::game::install);
