// The module "script/CleanerEntertainerRestocker": the helper character of a venue, as the
// cleaner of dirty tables, the entertainer of waiting tables or the restocker of stations.
#include <string>
#include <vector>

#include "game/characters/CharacterTasks.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

constexpr const char* kClass = "CleanerEntertainerRestocker";

// Looked up at each call and not kept, so a hook that is replaced on the base class later is the
// one that runs.
Value base(State& s, const char* hook) { return s.classRecord("StationaryCharacter").get(hook); }

script::Answer callBase(State& s, const char* hook, std::initializer_list<script::Arg> args) {
  Value fn = base(s, hook);
  // A base without this hook gives an empty answer, which the callers tell apart by testing its
  // value for nil.
  return fn.isFunction() ? fn.call(args) : script::Answer();
}

// Only nil is filled in, so a false or a 0 that was given stays.
void setDefault(const Value& self, const char* key, const script::Arg& v) {
  if (self.get(key).isNil()) self.set(key, v);
}

// Declared ahead because updateHelperType installs it as onTick before its body appears.
int restockerTick(Call& c);

// --- type ----------------------------------------------------------------------------------------

int updateHelperType(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value level = s.global("level");
  // The level's claim is given up only where it is this helper's: another helper may hold it.
  if (level.isTable()) {
    // The flags still describe the previous type here. A cleaner turned entertainer therefore
    // gives up level.cleaner first and claims level.entertainer below; overwriting the flags
    // earlier would leave the old claim standing.
    if (self.get("isCleaner").toBool() && s.rawEquals(level.get("cleaner"), self))
      level.set("cleaner", Value());
    if (self.get("isEntertainer").toBool() && s.rawEquals(level.get("entertainer"), self))
      level.set("entertainer", Value());
  }
  std::string type = self.get("helperType").toString();
  // A type other than these three clears all the flags and claims nothing.
  self.set("isCleaner", type == "cleaner");
  self.set("isEntertainer", type == "entertainer");
  self.set("isRestocker", type == "restocker");
  if (type == "restocker") {
    // The defaults survive a second update of the type, while the walking and active fields set
    // outright below start afresh each time.
    setDefault(self, "objects", s.newTable());
    setDefault(self, "stockBelowRefill", 1);
    setDefault(self, "restockAnimation", "work");
    setDefault(self, "restockFrameTime", -1);
    setDefault(self, "restockWhenFinished", "default");
    setDefault(self, "isRestocking", false);
    // True means that no walk back is owed. The tick queues one only after a restocking pass has
    // turned this off.
    self.set("isWalkingToStartPosition", true);
    self.set("walkBackTask", Value());
    self.set("isActive", false);
    // rawget sees only the helper's own field, so an onTick inherited from a class does not keep
    // the restocker's tick out, while one set on the helper itself stays.
    if (self.rawget("onTick").isNil()) self.set("onTick", s.function(restockerTick));
  } else if (type == "entertainer") {
    self.set("clickable", true);
    if (level.isTable()) level.set("entertainer", self);
  } else if (type == "cleaner") {
    if (level.isTable()) level.set("cleaner", self);
  }
  return 0;
}

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit(kClass, self, desc);
  // Comes after superInit, so that only a type still missing becomes cleaner, and before
  // updateHelperType, which reads it.
  setDefault(self, "helperType", "cleaner");
  Value enter = desc.isTable() ? desc.get("enterFromEntrance") : Value();
  // Only an explicit false in the descriptor turns this off; a helper made without a descriptor
  // gets true.
  self.set("enterFromEntrance", !(enter.isBoolean() && !enter.toBool()));
  self.callMethod("updateHelperType");
  return 0;
}

// --- restocking ----------------------------------------------------------------------------------

void queue(State& s, const Value& self, const Value& desc) { queueTask(s, self, desc); }

// Queued behind other tasks, it changes its flag when its turn comes and not at once.
Value setTask(State& s, const char* key, bool value) {
  Value t = s.newTable();
  t.set("class", "SetTask");
  t.set(key, value);
  return t;
}

int restockerTick(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  double ms = c.number(2, 0);
  // The helper's own tick runs even while the level is not playing, since that test comes after
  // it.
  if (!self.get("tick").isNil()) self.callMethod("tick", {ms});
  Value level = s.global("level");
  if (!level.isTable() || !level.callMethod("isPlaying").truthy()) return 0;
  // Marks whether this tick queued any restocking; it is read and cleared again after the loop.
  self.set("doRestocking", false);
  Value objects = self.get("objects");
  std::vector<Value> watched;
  for (std::size_t i = 1; objects.isTable() && i <= objects.length(); ++i)
    if (alive(objects.get(double(i)))) watched.push_back(objects.get(double(i)));
  // Objects that have gone are no longer watched.
  if (objects.isTable() && watched.size() != objects.length()) {
    // The list is rebuilt without gaps: if the second of three objects has gone, the third moves
    // to index 2.
    Value kept = s.newTable();
    for (std::size_t i = 0; i < watched.size(); ++i) kept.set(double(i + 1), watched[i]);
    self.set("objects", kept);
  }
  bool force = self.get("doForceRestockAll").toBool();
  // Read once before the loop, so several objects can become due in the same tick.
  bool restocking = self.get("isRestocking").toBool();
  for (const Value& obj : watched) {
    double stock = obj.get<double>("stock", 0), most = obj.get<double>("maxStock", 0);
    // A forced pass takes every watched object, even a full one. Otherwise the stock must be at or
    // below stockBelowRefill and under its maximum: with a threshold of 1 and a maximum of 5, a
    // stock of 1 is due and 2 is not. forceRestockAll, or a pass still running, holds the
    // automatic refill back.
    bool due = force || (!self.get("forceRestockAll").toBool() && !restocking &&
                         stock <= self.get<double>("stockBelowRefill", 1) && stock < most);
    if (!due) continue;
    Value walkBack = self.get("walkBackTask");
    // New work replaces a walk back that is still under way.
    if (alive(walkBack)) {
      cancelTask(s, walkBack);
      // Its follower would clear isActive in the middle of the new pass.
      cancelTask(s, self.get("walkBackDoneTask"));
      self.set("walkBackTask", Value());
    }
    self.set("doRestocking", true);
    // Makes the block at the end queue a walk back once this pass is through.
    self.set("isWalkingToStartPosition", false);
    Value task = s.newTable();
    task.set("class", "RestockTask");
    task.set("obj", obj);
    task.set("restockPos", obj.get("restockPos").isNil() ? obj.get("workPos") : obj.get("restockPos"));
    task.set("duration", 0);
    queue(s, self, task);
  }
  // A force counts for one tick only.
  self.set("doForceRestockAll", Value());
  if (self.get("doRestocking").toBool()) {
    self.set("doRestocking", false);
    self.set("isRestocking", true);
    self.set("isActive", true);
    // Stands behind the restock tasks, so isRestocking stays true, and automatic passes stay off,
    // until they have had their turn.
    queue(s, self, setTask(s, "isRestocking", false));
  }
  // Reached on a tick after the pass has cleared isRestocking. Setting isWalkingToStartPosition
  // below keeps the following ticks from queueing the same walk again.
  if (!self.get("isRestocking").toBool() && !self.get("isWalkingToStartPosition").toBool()) {
    Value walk = s.newTable();
    walk.set("class", "WalkToTask");
    walk.set("target", copyPoint(s, self.get("waitPosition")));
    walk.set("playDefaultOnFinish", true);
    walk.set("directionOnFinish", "down");
    self.set("walkBackTask", queueTask(s, self, walk));
    // isActive falls only behind the walk, so the helper counts as active until it is back.
    self.set("walkBackDoneTask", queueTask(s, self, setTask(s, "isActive", false)));
    self.set("isWalkingToStartPosition", true);
  }
  return 0;
}

int statusDisplayStockChange(Call& c) {
  Value self = c.value(1), obj = c.value(2);
  if (!self.get("isRestocker").toBool() || !alive(obj)) return 0;
  // The first report of a stock change puts the object on the watched list. One already there is
  // not added again, or the tick would queue it twice.
  Value objects = self.get("objects");
  for (std::size_t i = 1; objects.isTable() && i <= objects.length(); ++i)
    if (c.state().rawEquals(objects.get(double(i)), obj)) return 0;
  if (objects.isTable()) objects.set(double(objects.length() + 1), obj);
  return 0;
}

// --- work and clicks -----------------------------------------------------------------------------

int allowWork(Call& c) {
  Value self = c.value(1);
  // An entertainer takes no work. For the others a false from the base is passed on, and only a
  // missing answer becomes true.
  if (self.get("isEntertainer").toBool()) return c.push(false);
  script::Answer answer = callBase(c.state(), "allowWork", {self, c.value(2)});
  if (!answer.value().isNil()) return c.push(answer.value());
  return c.push(true);
}

int onClick(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  // The base click runs for every type, but an entertainer's answer is always true.
  script::Answer answer = callBase(s, "onClick", {self});
  if (!self.get("isEntertainer").toBool()) return answer.value().isNil() ? 0 : c.push(answer.value());

  self.set("selected", !self.get("selected").toBool());
  Value walkBack = self.get("walkBackToStationaryPositionTask");
  // A click during the walk back stops it, and the cleared field keeps the finished task from
  // being looked at again.
  if (alive(walkBack)) {
    cancelTask(s, walkBack);
    self.set("walkBackToStationaryPositionTask", Value());
    if (!self.get("resetStationaryTimer").isNil()) self.callMethod("resetStationaryTimer");
  }
  return c.push(true);
}

int onTaskAssigned(Call& c) {
  // Any assigned task takes the stationary appearance off; the return to the post puts it on
  // again.
  c.value(1).callMethod("setStationaryAppearance", {false});
  return 0;
}

int onActorWorkStart(Call& c) {
  Value self = c.value(1);
  callBase(c.state(), "onActorWorkStart", {self, c.value(2), c.value(3)});
  self.callMethod("setStationaryAppearance", {false});
  return 0;
}

// Every helper type runs the base finish, so that a work sound looped at the start stops.
int onActorWorkFinish(Call& c) {
  callBase(c.state(), "onActorWorkFinish", {c.value(1), c.value(2)});
  return 0;
}

const script::Method kMethods[] = {{"init", init},
                                   {"updateHelperType", updateHelperType},
                                   {"allowWork", allowWork},
                                   {"onClick", onClick},
                                   {"onTaskAssigned", onTaskAssigned},
                                   {"onActorWorkStart", onActorWorkStart},
                                   {"onActorWorkFinish", onActorWorkFinish},
                                   {"status_onDisplayStockChange", statusDisplayStockChange}};

void install(State& s) { s.deriveClass(kClass, "StationaryCharacter").methods(kMethods); }

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/CleanerEntertainerRestocker", mivella::game::install);
