// The module "script/objects/StatusObject": a display of the room that shows the state of the
// objects it listens to. Each relay of the listener protocol becomes one of thirteen states;
// the room layout sets per state its visibility, alpha, frame, animation and sound.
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

// Drives a display from named states. Initialization completes the settings of every state,
// collects in statusTable the states this display reacts to, and applies the start state. After
// that each status hook maps to a state name and calls statusUpdate, which asks shouldShowState,
// records curStatus and then applies the settings whose keys begin with that name, such as
// readyAlpha or readySound. The hooks go through script method calls, so a derived class that
// replaces statusUpdate takes part in them.
struct Group {
  const char* key;
  std::initializer_list<const char*> states;
};
// This list is the one source of valid states: init, isStatus and the class's statusTables are all
// built from it. The key of a group is the setting that switches the whole group on, and a state
// name doubles as the prefix of its settings.
const Group kGroups[] = {
    {"reactToProductState", {"prepare", "ready", "decay", "inactive"}},
    {"reactToStockState", {"stockEmpty", "stocked", "maxStock"}},
    {"reactToWorkState", {"workstart", "workfinish"}},
    {"reactToTableState", {"tableEmpty", "tableOccupied", "tableBusy", "tableDirty"}},
};

bool isStatus(const std::string& state) {
  for (const Group& g : kGroups)
    for (const char* s : g.states)
      if (state == s) return true;
  return false;
}

Value setting(const Value& self, const std::string& state, const char* suffix) {
  return self.get(state + suffix);
}

int statusInit(Call& c) {
  Value self = c.value(1);
  std::string state = c.string(2);
  Value visible = setting(self, state, "Visible");
  // Only an explicit false hides the state; an unset value or one that is not a boolean counts as
  // visible.
  self.set(state + "Visible", !(visible.isBoolean() && !visible.toBool()));
  tasks::setDefault(self, state + "Alpha", 1);
  tasks::setDefault(self, state + "FadeTime", 120);
  tasks::setDefault(self, state + "Animation", "");
  tasks::setDefault(self, state + "BaseFromIngredient", false);
  return 0;
}

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("StatusObject", self, desc);
  tasks::setDefault(self, "startState", "inactive");
  std::string start = self.get("startState").toString();
  // An unknown start state would have no settings to apply and would match no group, so it is
  // reported and replaced before anything uses it.
  if (!isStatus(start)) {
    engine::Stations::of(s).reportBadSetting(self, "startState", "'" + start + "' is no state of a display");
    start = "inactive";
    self.set("startState", start);
  }
  // The original animation has to be saved before the first statusUpdate, which overwrites
  // baseAnimation and later restores it from here.
  self.set("start_baseAnimation", self.get("baseAnimation"));
  Value table = s.newTable();
  for (const Group& g : kGroups) {
    // A group is on if its flag is set or if it contains the start state. With startState
    // "stocked" and no flags, stockEmpty, stocked and maxStock are all accepted; the default
    // "inactive" switches on the product group in the same way.
    bool reacts = self.get(g.key).toBool();
    for (const char* state : g.states) {
      self.callMethod("statusInit", {state});
      reacts = reacts || start == state;
    }
    if (reacts)
      for (const char* state : g.states) table.set(state, true);
  }
  self.set("statusTable", table);
  // The true marks the initial update, which skips the shouldShowState check, sets alpha without a
  // fade and plays no sound.
  self.callMethod("statusUpdate", {start, true});
  return 0;
}

int shouldShowState(Call& c) {
  Value table = c.value(1).get("statusTable");
  return table.isTable() && table.get(c.string(2, "")).toBool() ? c.push(true) : c.pushNil();
}

// The sound belongs to the source if there is one, otherwise to the display. A state without a
// looping sound also stops a loop left by an earlier state on that node.
void showSound(const Value& self, const std::string& state, const Value& source) {
  Value node = source.isTable() ? source : self;
  Value sound = setting(self, state, "Sound");
  bool looped = false;
  if (!sound.isNil()) {
    looped = setting(self, state, "LoopSound").toBool();
    node.callMethod(looped ? "loopSample" : "playSample", {sound});
  }
  if (!looped) callIf(node, "stopLoopSample");
}

// Script arguments after self are the state, the initial flag, the source and an optional
// duration. A state that is filtered out returns before curStatus or anything else changes.
int statusUpdate(Call& c) {
  State& s = c.state();
  Value self = c.value(1), source = c.value(4);
  std::string state = c.string(2, "");
  bool init = c.boolean(3);
  if (!init && !self.callMethod("shouldShowState", {state}).truthy()) return 0;
  self.set("curStatus", state);
  // Animations of the previous state end first, so that a fade still running cannot compete with
  // the new alpha.
  callIf(self, "cancelAnimations");
  self.set("visible", setting(self, state, "Visible").toBool());
  double alpha = setting(self, state, "Alpha").toNumber(1);
  if (init) {
    self.set("alpha", alpha);
  } else {
    Value step = s.newTable(), steps = s.newTable();
    step.set("alpha", alpha);
    step.set("duration", setting(self, state, "FadeTime").toNumber(120));
    steps.set(1, step);
    self.callMethod("animate", {steps});
  }
  Value ingredient = source.isTable() ? source.get("ingredientName") : Value();
  // With the prefix "bowl_" and a source whose ingredientName is "soup" the animation becomes
  // "bowl_soup". Without a usable name the saved start animation is used, and this is reported
  // only if a source was given.
  if (setting(self, state, "BaseFromIngredient").toBool() && ingredient.isString()) {
    self.set("baseAnimation", self.get("baseAnimationPrefix").toString() + ingredient.toString());
  } else {
    if (setting(self, state, "BaseFromIngredient").toBool() && source.isTable())
      engine::Stations::of(s).reportBadSetting(self, state + "BaseFromIngredient",
                                               "the source has no ingredientName");
    self.set("baseAnimation", self.get("start_baseAnimation"));
  }
  Value frame = setting(self, state, "Frame");
  // An unset or negative frame leaves the current one as it is.
  if (frame.isNumber() && frame.toNumber() >= 0) self.set("frame", frame);
  if (setting(self, state, "DoAnimation").toBool()) {
    self.callMethod("playAnimation",
                    {setting(self, state, "Animation"), setting(self, state, "Cycles"),
                     setting(self, state, "FrameTime"), setting(self, state, "WhenFinished")});
    double duration = c.number(5, 0);
    if (duration > 0) self.callMethod("matchFrameTimeTo", {duration});
  }
  if (!init) showSound(self, state, source);
  if (!source.isTable()) return 0;
  // A source that lists this very display among its additional click areas also decides whether it
  // can be clicked: the source must be clickable, visible and not fully transparent, where a
  // missing alpha counts as 1.
  for (int i = 1; i <= 5; ++i) {
    if (!s.rawEquals(source.get("additionalClick" + std::to_string(i)), self)) continue;
    self.set("clickable", source.get("clickable").toBool() && source.get("visible").toBool() &&
                              source.get<double>("alpha", 1) > 0);
    break;
  }
  return 0;
}

// The hook's source is its second argument and becomes the fourth of statusUpdate; the duration is
// passed on only for the busy table.
int show(Call& c, const char* state, bool withDuration = false) {
  Value self = c.value(1);
  if (withDuration)
    self.callMethod("statusUpdate", {state, false, c.value(2), c.value(3)});
  else
    self.callMethod("statusUpdate", {state, false, c.value(2)});
  return c.pushNil();
}

int onStartPreparing(Call& c) { return show(c, "prepare"); }
int onBecomeAvailable(Call& c) { return show(c, "ready"); }
int onDecay(Call& c) { return show(c, "decay"); }
int onDeactivate(Call& c) { return show(c, "inactive"); }
int onWorkStart(Call& c) { return show(c, "workstart"); }
int onWorkFinish(Call& c) { return show(c, "workfinish"); }
int onTableEmpty(Call& c) { return show(c, "tableEmpty"); }
int onTableOccupied(Call& c) { return show(c, "tableOccupied"); }
int onTableBusy(Call& c) { return show(c, "tableBusy", true); }
int onTableDirty(Call& c) { return show(c, "tableDirty"); }

int onDisplayStockChange(Call& c) {
  Value self = c.value(1), object = c.value(2);
  if (!object.isTable() || !object.get("usesStock").toBool()) return c.pushNil();
  const char* state = "stocked";
  // The empty check comes first, so it wins even when stock and maxStock are equal. Otherwise 3 of
  // 3 gives maxStock and 2 of 3 gives stocked.
  if (!object.callMethod("checkStock").truthy())
    state = "stockEmpty";
  else if (object.get<double>("stock", 0) == object.get<double>("maxStock", 0))
    state = "maxStock";
  self.callMethod("statusUpdate", {state, false, c.value(3)});
  return c.pushNil();
}

const script::Method kMethods[] = {{"init", init},
                                   {"shouldShowState", shouldShowState},
                                   {"statusInit", statusInit},
                                   {"statusUpdate", statusUpdate},
                                   {"status_onStartPreparing", onStartPreparing},
                                   {"status_onBecomeAvailable", onBecomeAvailable},
                                   {"status_onDecay", onDecay},
                                   {"status_onDeactivate", onDeactivate},
                                   {"status_onDisplayStockChange", onDisplayStockChange},
                                   {"status_onWorkStart", onWorkStart},
                                   {"status_onWorkFinish", onWorkFinish},
                                   {"status_onTableEmpty", onTableEmpty},
                                   {"status_onTableOccupied", onTableOccupied},
                                   {"status_onTableBusy", onTableBusy},
                                   {"status_onTableDirty", onTableDirty}};

void install(State& s) {
  script::ClassBuilder status = s.deriveClass("StatusObject", "Object");
  status.methods(kMethods);
  Value tables = s.newTable();
  for (const Group& g : kGroups) {
    Value states = s.newTable();
    // The counter is raised before use, so that the script lists start at 1.
    double i = 0;
    for (const char* state : g.states) states.set(++i, state);
    tables.set(g.key, states);
  }
  status.record().set("statusTables", tables);
  s.setGlobal("StatusObject", status.record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/StatusObject", mivella::game::install);
