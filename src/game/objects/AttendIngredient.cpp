// The module "script/objects/AttendIngredient": a source that must be tended. While it is
// available its timer runs and, near the end, an alert shows above it; when the timer runs out
// it decays and waits for the worker to re-prime it. It can drive up to three dependent
// sources, which prepare and decay with it.
#include <algorithm>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/objects/Stations.h"
#include "game/objects/ObjectBase.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using namespace objects;
using script::Call;
using script::State;
using script::Value;

// Serves as the class name for superInit, for deriveClass and for the global that install sets, so
// the three cannot drift apart.
constexpr const char* kClass = "AttendIngredient";

// Yields nil when no task table was passed, and onWorkStart hands that on as the actor.
Value actorOf(const Value& task) { return task.isTable() ? task.get("actor") : Value(); }
// Compares the text form of v with both words, exactly and case-sensitively.
bool isOneOf(const Value& v, const char* a, const char* b) {
  std::string text = v.toString();
  return text == a || text == b;
}
// Spent means the source must be re-primed before it can serve. onWorkStart picks its path by
// this.
bool isSpent(const Value& self) { return isOneOf(self.get("state"), "inactive", "decay"); }

// Runs fn on every resolved dependent.
template <class Fn>
void eachDependent(const Value& self, Fn fn) {
  // The list counts from 1 and the walk ends at the first nil, so an entry behind a gap is not
  // reached. Without a list fn never runs.
  Value list = self.get("ingredientsToAttend");
  for (double i = 1; list.isTable(); ++i) {
    Value dependent = list.get(i);
    if (dependent.isNil()) break;
    fn(dependent);
  }
}
// An empty table counts as no dependents, because onProductsInitialized stores a table even when
// nothing was appended.
bool hasDependents(const Value& self) {
  Value list = self.get("ingredientsToAttend");
  return list.isTable() && list.length() > 0;
}

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit(kClass, self, desc);
  // Milliseconds left on the button's timer below which onTick raises the alert.
  tasks::setDefault(self, "attendAlertTime", 5000);
  tasks::setDefault(self, "actorPrepareAnimation", "work");
  tasks::setDefault(self, "actorPrepareCycles", -1);
  tasks::setDefault(self, "actorPrepareFrameTime", 100);
  tasks::setDefault(self, "actorPrepareDirection", "up");
  tasks::setDefault(self, "actorPrepareDuration", 1000);
  tasks::setDefault(self, "showInactiveButton", true);
  tasks::setDefault(self, "hintArrowImportance", 450);
  // The id contains the object's name, so superInit has to run first. onWorkFinish reports the
  // same id to the hints after a re-priming.
  tasks::setDefault(self, "hintArrowId", "AttendIngredient " + self.get("name").toString());
  // Latch of the alert: onTick sets it and cancelAttendAppearance clears it.
  tasks::setDefault(self, "attendAlertActive", false);
  // True from the start of a re-priming until onWorkFinish or onWorkCancel. It holds back the
  // alert and tells onWorkFinish which kind of work has ended.
  tasks::setDefault(self, "isPreparing", false);
  return 0;
}

// The dependents are resolved here, not at level start, so that every source of the room exists.
int onProductsInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callClass(s, "Object", "onProductsInitialized", {self});
  Value list = self.get("ingredientsToAttend");
  // A list that is already there is kept and appended to, otherwise a new one is made.
  if (!list.isTable()) list = s.newTable();
  appendNamedObjects(s, self, list, "ingredientToAttend", 3);
  self.set("ingredientsToAttend", list);
  self.set("state", "available");
  return 0;
}

// Takes the names of settings, not their values, so that the alert and the decay notice can share
// it.
void showOverhead(const Value& self, const char* image, const char* sound, const char* frameTime) {
  self.callMethod("createOverhead", {self.get(image), self.get(sound)});
  Value overhead = self.get("overhead"), ms = self.get(frameTime);
  // The frame time goes onto the overhead object itself, so it can only be applied after
  // createOverhead, and only if that left a table and the setting is a number.
  if (overhead.isTable() && ms.isNumber()) overhead.set("frameTime", ms);
}

// Removes whatever overhead is showing, be it the alert or the one from onDecay, and releases the
// latch so that a later tick may alert again.
int cancelAttendAppearance(Call& c) {
  Value self = c.value(1);
  self.callMethod("removeOverhead");
  self.set("attendAlertActive", false);
  if (!self.get("attendAlertLoop").isNil()) self.callMethod("stopLoopSample");
  return 0;
}

bool levelPlaying(State& s) { return callIf(tasks::level(s), "isPlaying").truthy(); }

int onTick(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  // The engine's tick comes before every early return, so it also runs while an alert is showing
  // or none is due.
  engine::Engine::of(s).callTick(self, c.value(2));
  // Without this latch the overhead and its sound would be created anew on each tick of the alert
  // period.
  if (self.get("attendAlertActive").toBool()) return 0;
  const engine::Stations::Button* b = stationButton(s, self);
  // No alert is raised while work is already assigned here, since the worker is on the way.
  if (!b || b->state != "available" || self.get<double>("workTaskCount", 0) > 0 ||
      self.get("isPreparing").toBool() || !levelPlaying(s))
    return 0;
  // With a duration of 20000 and the default 5000, an elapsed time of 15000 leaves exactly 5000
  // and stays quiet, while 15001 leaves 4999 and alerts. Overrun counts as 0 left, and an untimed
  // button never alerts.
  if (!b->timed || !(std::max(0.0, b->duration - b->elapsed) < self.get<double>("attendAlertTime", 5000)))
    return 0;
  if (!self.get("attendAlertOverhead").isNil())
    showOverhead(self, "attendAlertOverhead", "attendAlertSound", "attendAlertOverheadFrameTime");
  if (!self.get("attendAlertAnimation").isNil()) self.callMethod("playAnimationWithKeyword", {"attendAlert"});
  // Set even if neither an overhead nor an animation is configured, so the checks above are not
  // repeated.
  self.set("attendAlertActive", true);
  return 0;
}

int onWorkStart(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2);
  // Must be read before the state becomes "prepare" below, or the source would never count as
  // spent when the duration is chosen.
  bool spent = isSpent(self);
  if (!hasDependents(self) && !spent) {
    auto started = callClass(s, "IngredientButton", "onWorkStart", {self, task});
    // The alert goes away only if the base class accepted the work. A refused start leaves it
    // showing.
    if (started.truthy()) self.callMethod("cancelAttendAppearance");
    return c.push(started.value());
  }
  // A re-priming: a spent source takes the worker's own prepare time, a running one its
  // normal prepare time.
  self.callMethod("cancelAttendAppearance");
  self.set("state", "prepare");
  self.set("isPreparing", true);
  Value duration =
      self.callMethod("getWorkDurationWith", {actorOf(task), spent ? "actorPrepare" : "prepare"}).value();
  // The "actorPrepare" settings are used for both kinds of re-priming and only the duration
  // differs. A duration that is not a number becomes 0.
  callClass(s, "Object", "defaultOnWorkStart", {self, task, "actorPrepare", duration.toNumber(0)});
  return c.push(true);
}

int onWorkFinish(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2);
  // The flag from onWorkStart separates a finished re-priming, which makes the source available
  // again, from ordinary work, which falls through to the timer reset.
  if (self.get("isPreparing").toBool()) {
    self.set("isPreparing", false);
    self.set("state", "available");
    self.callMethod("defaultOnWorkFinish", {task, true});
    callIf(s.global("hints"), "successfulSequence", {self.get("hintArrowId")});
    return 0;
  }
  callIf(self.get("timer"), "reset");
  // A source with dependents ends here without an answer, so IngredientButton's handler runs only
  // for one that has none.
  if (hasDependents(self)) return 0;
  auto answer = callClass(s, "IngredientButton", "onWorkFinish", {self, task});
  return c.push(answer.value());
}

// A cancelled re-priming also ends the re-priming, or the alert would never show again.
int onWorkCancel(Call& c) {
  // The steps are unconditional, so cancelling ordinary work resets the timer and drops the alert
  // too.
  Value self = c.value(1);
  self.set("isPreparing", false);
  callIf(self.get("timer"), "reset");
  self.callMethod("cancelAttendAppearance");
  return 0;
}

int onStartPreparing(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callClass(s, "IngredientButton", "onStartPreparing", {self});
  self.callMethod("cancelAttendAppearance");
  eachDependent(self, [](const Value& dependent) {
    // Dependents already preparing or available are left alone, so their progress is not started
    // over.
    if (!isOneOf(dependent.get("state"), "prepare", "available")) dependent.set("state", "prepare");
  });
  return 0;
}

// Stands in for a dependent's onDeactivate, so value 1 is the dependent. It keeps it visible but,
// unlike onDeactivate below, does not make it clickable.
int showOnly(Call& c) {
  c.value(1).set("visible", true);
  return 0;
}

int onDecay(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callClass(s, "IngredientButton", "onDecay", {self});
  showOverhead(self, "attendOverhead", "attendSound", "attendOverheadFrameTime");
  // Follows the base call so that it has the last word: the player must be able to click the
  // decayed source to send the worker.
  self.set("clickable", true);
  bool keepShown = self.get("showInactiveButton").toBool();
  Value visibleOnly = keepShown ? s.function(showOnly) : Value();
  eachDependent(self, [&](const Value& dependent) {
    dependent.set("state", "decay");
    // The replacement stays on the dependent afterwards, as no method here takes it off again.
    if (keepShown) dependent.set("onDeactivate", visibleOnly);
  });
  return 0;
}

int onDeactivate(Call& c) {
  Value self = c.value(1);
  self.set("visible", true);
  self.set("clickable", true);
  return 0;
}

// Only "inactive" asks for the arrow, not "decay", and not once a work task is assigned.
int needsHintArrow(Call& c) {
  Value self = c.value(1);
  return c.push(self.get("state").toString() == "inactive" && self.get<double>("workTaskCount", 0) == 0);
}

int getIngredientNameForTrayIcon(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (self.get("ingredientsToAttend").isTable() || isSpent(self)) return c.push("");
  auto name = callClass(s, "IngredientButton", "getIngredientNameForTrayIcon", {self, c.value(2)});
  return c.push(name.value());
}

const script::Method kMethods[] = {{"init", init},
                                   {"onProductsInitialized", onProductsInitialized},
                                   {"cancelAttendAppearance", cancelAttendAppearance},
                                   {"onTick", onTick},
                                   {"onWorkStart", onWorkStart},
                                   {"onWorkFinish", onWorkFinish},
                                   {"onWorkCancel", onWorkCancel},
                                   {"onStartPreparing", onStartPreparing},
                                   {"onDecay", onDecay},
                                   {"onDeactivate", onDeactivate},
                                   {"needsHintArrow", needsHintArrow},
                                   {"getIngredientNameForTrayIcon", getIngredientNameForTrayIcon}};

void install(State& s) {
  // The base class has to be loaded before deriveClass can build on it.
  s.dofile("script/objects/IngredientButton");
  s.setGlobal(kClass, s.deriveClass(kClass, "IngredientButton").methods(kMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/AttendIngredient", mivella::game::install);
