// The module "script/objects/Mouse": a hidden mouse that pops up now and then for a few
// seconds; clicking it while it is up gives a bonus shown by a floater, is reported to the
// challenge or counted for the player, and marks the level.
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

constexpr double kMouseScore = 100;  // when the game constants give none

// Builds only the description of a task, a table with the class name and the actor. The callers
// add the fields that class needs and hand it to addTasks.
Value task(State& s, const char* cls, const Value& mouse) {
  Value t = s.newTable();
  t.set("class", cls);
  t.set("actor", mouse);
  return t;
}

Value animationTask(State& s, const Value& mouse, const std::string& animation, double frameTime,
                    bool reversed) {
  Value t = task(s, "PlayAnimationTask", mouse);
  t.set("animation", animation);
  t.set("cycles", 1);
  t.set("frameTime", frameTime);
  t.set("whenFinished", "stay");
  t.set("wait", true);
  if (reversed) t.set("reversed", true);
  return t;
}

// The function is read from the mouse now, when the list is built, and object is set to the mouse
// so that hideMouse gets it as its first argument.
Value hideTask(State& s, const Value& mouse) {
  Value t = task(s, "CallTask", mouse);
  t.set("object", mouse);
  t.set("func", mouse.get("hideMouse"));
  return t;
}

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  // The section is written into the descriptor before superInit so that the base class finds it
  // there. The raw read looks only at the descriptor's own field.
  if (desc.isTable() && desc.rawget("defaultSection").isNil()) desc.set("defaultSection", "gamescene");
  s.superInit("Mouse", self, desc);
  tasks::setDefault(self, "baseAnimation", "mouse");
  tasks::setDefault(self, "moveType", "pop_up");
  tasks::setDefault(self, "hitType", "hit");
  tasks::setDefault(self, "mouseShowTime", 5000);
  tasks::setDefault(self, "minShowDelay", 25000);
  tasks::setDefault(self, "maxShowDelay", 60000);
  if (self.get("floaterPosition").isNil()) {
    Value at = s.newTable();
    at.set("x", 0);
    at.set("y", -30);
    self.set("floaterPosition", at);
  }
  // A score set on the mouse wins, then the global globalMouseScore, then 100.
  if (self.get("scoreWhenFound").isNil())
    self.set("scoreWhenFound", s.global("globalMouseScore").toNumber(kMouseScore));
  Value target = self.get("targetPos");
  if (target.isTable()) {
    self.set("x", target.get<double>("x", 0));
    self.set("y", target.get<double>("y", 0));
  }
  self.set("visible", false);
  self.set("clickable", true);
  self.set("showing", false);
  self.set("showTimes", 0);
  self.set("isInsidePriority", 99999);
  self.set("shadowResource", "");
  self.callMethod("pickNewShowDelay");
  Value miv = s.classRecord("MivLevel");
  // The tick function is borrowed from the MivLevel class and read once, here. If there is no such
  // class record at this point, onTick is nil.
  self.set("onTick", miv.isTable() ? miv.get("mouseTick") : Value());
  return 0;
}

int pickNewShowDelay(Call& c) {
  Value self = c.value(1);
  self.set("showDelay", c.state().randomBetween(self.get<double>("minShowDelay", 25000),
                                                self.get<double>("maxShowDelay", 60000)));
  return 0;
}

// showing is set at once, while visible waits for the first queued task. The list then runs in
// order: appear, squeak, pop up, wait, the same animation backwards, hide. The next delay is drawn
// already now.
int doShow(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  self.set("showing", true);
  self.callMethod("pickNewShowDelay");
  std::string move = self.get("moveType").toString();
  Value shown = task(s, "SetTask", self), squeak = task(s, "PlaySoundTask", self),
        wait = task(s, "Task", self);
  shown.set("visible", true);
  shown.set("showing", true);
  squeak.set("sound", "mouse_squeak:sound");
  wait.set("duration", self.callMethod("calcValue", {"mouseShowTime", 5000}).number(5000));
  Value list = s.newTable();
  list.set(1, shown);
  list.set(2, squeak);
  list.set(3, animationTask(s, self, move, 100, false));
  list.set(4, wait);
  list.set(5, animationTask(s, self, move, 100, true));
  list.set(6, hideTask(s, self));
  self.callMethod("addTasks", {list});
  self.set("showTimes", self.get<double>("showTimes", 0) + 1);
  return 0;
}

int hideMouse(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  self.set("showing", false);
  self.set("visible", false);
  Value level = tasks::level(s);
  // Only the end of the first appearance is reported. The list queued by onClick ends here too, so
  // a mouse clicked on its first appearance is reported both as found and as hidden.
  if (self.get<double>("showTimes", 0) == 1)
    callIf(level.isTable() ? level.get("challengeManager") : Value(), "onMouseHidden");
  return 0;
}

int onClick(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (!self.get("visible").toBool() || !self.get("clickable").toBool()) return c.push(true);
  // Nothing in this class sets clickable back to true after init, so a mouse pays its bonus once,
  // even if it is clicked again during the hit animation.
  self.set("clickable", false);
  callIf(s.global("hints"), "successfulSequence", {"mouse"});
  // The rest of the list from doShow must go before the new one is added; otherwise its wait and
  // hide would still be pending. Cancelling after addTasks would hit the new tasks as well.
  callIf(s.global("taskSystem"), "cancelAllTasksFor", {self});
  std::string move = self.get("moveType").toString();
  Value list = s.newTable();
  // The animation name joins both types: the defaults pop_up and hit give pop_up_hit. It runs at
  // 200 a frame, and the mouse then sinks back at 100.
  list.set(1, animationTask(s, self, move + "_" + self.get("hitType").toString(), 200, false));
  list.set(2, animationTask(s, self, move, 100, true));
  list.set(3, hideTask(s, self));
  self.callMethod("addTasks", {list});
  self.callMethod("playSample", {"sound_mouse_hit:sound"});
  Value level = tasks::level(s);
  double score = self.get<double>("scoreWhenFound", 0);
  Value floater = s.newTable();
  floater.set("id", "mouse");
  floater.set("textId", "MOUSE_FOUND");
  // The floater is centred over the mouse: with left 300 and width 80 it appears at x 340. Without
  // left or top, the mouse's x and y are used.
  double left = self.get<double>("left", self.get<double>("x", 0));
  floater.set("x", left + self.get<double>("width", 0) / 2);
  floater.set("y", self.get<double>("top", self.get<double>("y", 0)));
  // A score of 0 or less still shows the floater, but without the bonus fields.
  if (score > 0) {
    floater.set("bonusScore", score);
    floater.set("bonusTextId", "MOUSE_FOUND_FMT");
  }
  callIf(level, "createFloater", {floater});
  Value challenge = level.isTable() ? level.get("challengeManager") : Value();
  // The player's own count goes up only if the challenge does not take the find with a truthy
  // answer. The level is marked in both cases.
  if (!callIf(challenge, "onMouseFound", {self}).truthy()) callIf(s.global("player"), "foundMouse");
  if (level.isTable()) {
    level.set("foundMouse", true);
    callIf(level, "BM_mouseScore", {score});
  }
  return c.push(true);
}

const script::Method kMethods[] = {{"init", init},
                                   {"pickNewShowDelay", pickNewShowDelay},
                                   {"doShow", doShow},
                                   {"hideMouse", hideMouse},
                                   {"onClick", onClick}};

void install(State& s) { s.setGlobal("Mouse", s.deriveClass("Mouse", "Object").methods(kMethods).record()); }

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/Mouse", mivella::game::install);
