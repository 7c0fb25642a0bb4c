// The module "script/PresentationTasks": story mode, speech balloons and their removal,
// overhead icons and the dialog of choices.
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game::tasks {
namespace {

// Puts story bars, speech balloons, overhead icons and a choice dialog on screen by calling hooks
// on the level, the actor or the scene, and ends each task by what those nodes report. Init
// settles the defaults the later steps rely on, start opens or hides something, and update asks
// whether it is still there. The click prompt belongs to the level and is shared by balloons and
// the choice dialog, so whatever shows it must also hide it. Skip takes the quicker way out,
// removing things where the normal course hides or animates them.
constexpr double kClickPromptDelay = 1500;

Value actorOf(const Value& self) { return self.get("actor"); }

void showClickPrompt(script::State& s) {
  Value l = level(s);
  // The delay is passed on to the level, which is left to time the prompt itself.
  if (hasHook(l, "showClickToContinue")) l.callMethod("showClickToContinue", {kClickPromptDelay});
}

void hideClickPrompt(script::State& s) {
  Value l = level(s);
  if (hasHook(l, "hideClickToContinue")) l.callMethod("hideClickToContinue");
}

// --- story mode --------------------------------------------------------------------------------

void storyInit(Call& c, const char* className) {
  script::State& s = c.state();
  Value self = c.value(1);
  s.superInit(className, self, c.value(2));
  self.set("barsAnimated", unlessFalse(self.get("barsAnimated")));
  self.set("showBars", unlessFalse(self.get("showBars")));
  // A task without a duration takes the global `storyBarsDuration`, or 900 if that is not a
  // number.
  if (self.get("duration").isNil()) self.set("duration", s.global("storyBarsDuration").toNumber(900));
}
int startStoryInit(Call& c) {
  storyInit(c, "StartStoryTask");
  return 0;
}
int endStoryInit(Call& c) {
  storyInit(c, "EndStoryTask");
  return 0;
}

int startStoryStart(Call& c) {
  Value self = c.value(1), l = level(c.state());
  if (hasHook(l, "startStory")) l.callMethod("startStory", {self.get("barsAnimated"), self.get("showBars")});
  // The answer depends on `wait` alone, so a waiting task runs its time even if the level has no
  // story hook.
  return c.push(self.get("wait"));
}

int endStoryStart(Call& c) {
  Value self = c.value(1), l = level(c.state());
  if (hasHook(l, "endStory")) l.callMethod("endStory", {self.get("barsAnimated")});
  return c.push(self.get("wait"));
}

// --- MessageTask -------------------------------------------------------------------------------

bool needsInput(const std::string& type) {
  return type == "ok" || type == "yesno" || type == "optionList" || type == "option" || type == "input";
}

int messageInit(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  s.superInit("MessageTask", self, c.value(2));
  setDefault(self, "msgType", "message");
  setDefault(self, "tipType", "point");
  setDefault(self, "tipSide", "center");
  setDefault(self, "maxLineCount", 4);
  setDefault(self, "keepOpen", false);
  self.set("needsClick", unlessFalse(self.get("needsClick")));
  setDefault(self, "labelWidth", s.global("defaultMessageBalloonWidth").toNumber(550));
  setDefault(self, "duration", 0);
  // messageStart hands the whole task to the actor as the balloon's description, so this field
  // gives the receiver a way back to the task.
  setDefault(self, "task", self);
  self.set("needsUserInput", false);
  // These settings override what the script gave: a question must not be skipped or time out
  // before it is answered.
  if (needsInput(self.get<std::string>("msgType", ""))) {
    self.set("needsUserInput", true);
    self.set("skippable", false);
    self.set("duration", -1);
  }
  // Comes after the input rule and so wins over it: a balloon that stays open can be skipped even
  // if it asks for an answer, because skipping leaves it standing.
  if (self.get("keepOpen").toBool()) self.set("skippable", true);
  return 0;
}

// The task's balloon: the node it opened, else its text id.
Value balloonKey(const Keys& k, const Value& self) {
  Value dlg = self.get(k.dlg);
  return dlg.isTable() ? dlg : self.get(k.textId);
}
Value balloonKey(const Value& self) { return balloonKey(keys(*self.state()), self); }

// A line that needs an answer is closed by its buttons only, never by a click beside them.
bool takesClicks(const Value& self) {
  return self.get("needsClick").toBool() && !self.get("needsUserInput").toBool();
}

int messageStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), actor = actorOf(self);
  if (!actor.isTable()) return c.push(false);
  bool keepOpen = self.get("keepOpen").toBool();
  // While skipping, a line that would only run out its time is not opened at all. One that stays
  // open or needs a click still is.
  if (!keepOpen && !self.get("needsClick").toBool() && unlessFalse(self.get("skippable")) && skipping(s))
    return c.push(false);
  std::string type = self.get<std::string>("msgType", "message");
  // Other types, "optionList" and "option" among them, go to the general method.
  const char* show = type == "ok"      ? "showOkMessage"
                     : type == "yesno" ? "showYesNoMessage"
                     : type == "input" ? "showInputMessage"
                                       : "showMessageDialog";
  // Without a node `dlg` is nil, and balloonKey then falls back to the text id.
  self.set("dlg", hasHook(actor, show) ? actor.callMethod(show, {self}).value() : Value());
  if (takesClicks(self)) showClickPrompt(s);
  return keepOpen ? c.push(true) : 0;
}

bool messageUpdate(script::State& s, const Value& self, double ms) {
  const Keys& k = keys(s);
  Value actor = self.get(k.actor);
  bool due = baseUpdate(s, "MessageTask", self, ms);
  // Looked up before anything is hidden, so `open` describes the balloon as this update found it.
  // On the tick that hides an open balloon the task is not yet done; a later update sees it gone.
  Value found = callHook(actor, k.findMessageDialog, {balloonKey(k, self)}).value();
  bool open = found.isTable() && !found.rawget(k.deleted).toBool();
  // The timer has no say over a line that waits for a click or an answer; such a line ends when
  // its balloon is gone.
  if (self.get(k.needsUserInput).toBool() || self.get(k.needsClick).toBool()) due = false;
  bool keepOpen = self.get(k.keepOpen).toBool();
  if (due && !keepOpen) callHook(actor, k.hideMessageDialog, {balloonKey(k, self)});
  // A balloon kept open does not hold the task; the script goes on with the balloon still on
  // screen.
  bool done = !open || keepOpen;
  if (done || due) hideClickPrompt(s);
  return done;
}

// Does not end the task itself: it hides the balloon, and messageUpdate notices when it has gone.
// The pushed value tells whether the click was taken.
int messageClick(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), actor = actorOf(self);
  if (!takesClicks(self)) return c.push(false);
  Value l = level(s);
  // The level hears of the click before the balloon is hidden, so it is given a dialog that is
  // still open.
  if (hasHook(l, "BM_onMessageDialogClicked")) l.callMethod("BM_onMessageDialogClicked", {self.get("dlg")});
  if (hasHook(actor, "hideMessageDialog")) actor.callMethod("hideMessageDialog", {balloonKey(self)});
  return c.push(true);
}

int messageSkip(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), actor = actorOf(self);
  // Nothing is removed here, since the balloon is meant to outlast the task.
  if (self.get("keepOpen").toBool()) return c.push(true);
  if (!actor.isTable()) return 0;
  bool refused = false;
  // Has to be found before it is removed below, or its onTaskSkip could no longer be called.
  Value balloon = hasHook(actor, "findMessageDialog")
                      ? actor.callMethod("findMessageDialog", {balloonKey(self)}).value()
                      : Value();
  if (hasHook(balloon, "onTaskSkip")) {
    // Only an explicit false counts as a refusal; a hook that returns nothing does not.
    refused = balloon.callMethod("onTaskSkip").isFalse();
  }
  if (hasHook(actor, "removeMessageDialog")) actor.callMethod("removeMessageDialog", {balloonKey(self)});
  hideClickPrompt(s);
  return refused ? c.push(false) : 0;
}

// --- RemoveMessageTask -------------------------------------------------------------------------

void hideText(const Value& self) {
  Value actor = actorOf(self);
  if (hasHook(actor, "hideMessageDialog")) actor.callMethod("hideMessageDialog", {self.get("textId")});
}

int removeMessageStart(Call& c) {
  Value self = c.value(1);
  hideText(self);
  return c.push(!self.get("wait").isNil());
}

// Asks again at each update for the balloon to be hidden and ends once the actor no longer finds
// it. Without a text id, or an actor that can search, there is nothing to wait for. The time
// passed is not used.
bool removeMessageUpdate(script::State&, const Value& self, double) {
  Value actor = actorOf(self);
  Value id = self.get("textId");
  if (id.isNil()) return true;
  hideText(self);
  if (!hasHook(actor, "findMessageDialog")) return true;
  return actor.callMethod("findMessageDialog", {id}).value().isNil();
}

int removeMessageSkip(Call& c) {
  Value self = c.value(1), actor = actorOf(self);
  // Uses the remove call where hideText uses the hide call, as messageSkip does, so a skipped task
  // does not wait for the balloon to close.
  if (hasHook(actor, "removeMessageDialog")) actor.callMethod("removeMessageDialog", {self.get("textId")});
  return 0;
}

// --- overhead icons ----------------------------------------------------------------------------

std::string imageRef(const Value& self) {
  std::string ref = self.get<std::string>("image", "");
  Value section = self.get("section");
  if (section.isString() && !section.toString().empty()) ref += ":" + section.toString();
  return ref;
}

int overheadStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), actor = actorOf(self);
  bool removeAtEnd = self.get("removeAtEnd").toBool();
  // An icon that would be removed at the end is not created while skipping. One that is meant to
  // stay is created, so the scene looks the same afterwards.
  if (!hasHook(actor, "createOverhead") || (removeAtEnd && skipping(s))) return c.push(false);
  Value showDuringStory = self.get("showDuringStory");
  actor.callMethod("createOverhead",
                   {imageRef(self), self.get("soundId"), self.get("doPop"), showDuringStory});
  Value frameTime = self.get("frameTime");
  // Applied after createOverhead, because the icon exists only from then on. An icon not shown
  // during the story gets its frame time through a field of the actor, the other kind through an
  // animation step of its own.
  if (!frameTime.isNil()) {
    Value icon = actor.get("overhead");
    if (!showDuringStory.toBool()) {
      actor.set("overheadFrameTime", frameTime);
    } else if (hasHook(icon, "animate")) {
      Value step = s.newTable();
      step.set("frameTime", frameTime);
      icon.callMethod("animate", {step});
    }
  }
  // Kept on the task so that a skip can discard this icon directly.
  self.set("overhead", actor.get("overhead"));
  setDefault(self, "duration", 0);
  // The task lasts only if it has an icon to take away again or a time to run; otherwise the icon
  // stays and the script goes on.
  return c.push(removeAtEnd || self.get<double>("duration", 0) > 0);
}

// An animated removal is asked for only when nothing is being skipped.
void removeOverheadOf(script::State& s, const Value& self, bool animated) {
  Value actor = actorOf(self);
  if (hasHook(actor, "removeOverhead")) actor.callMethod("removeOverhead", {animated && !skipping(s)});
}

int overheadFinish(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  // The base finish is called by name, since this method takes its place in the class.
  baseStep(s, "OverheadTask", "finish", self);
  if (self.get("removeAtEnd").toBool()) removeOverheadOf(s, self, unlessFalse(self.get("animated")));
  return 0;
}

// Goes both ways: the actor is told to drop its icon without animation, and the node the task
// remembers is discarded, which also covers an actor without the hook.
void dropOverhead(script::State& s, const Value& self) {
  removeOverheadOf(s, self, false);
  discard(self.get("overhead"));
}

int overheadSkip(Call& c) {
  // An icon that is not to be removed at the end survives the skip as it would a normal finish.
  if (c.value(1).get("removeAtEnd").toBool()) dropOverhead(c.state(), c.value(1));
  return 0;
}

int removeOverheadSkip(Call& c) {
  dropOverhead(c.state(), c.value(1));
  return 0;
}

int removeOverheadStart(Call& c) {
  Value self = c.value(1), actor = actorOf(self);
  // The icon is noted before its removal begins, so that dropOverhead can still reach it if the
  // task is skipped.
  if (actor.isTable()) self.set("overhead", actor.get("overhead"));
  removeOverheadOf(c.state(), self, unlessFalse(self.get("animated")));
  return c.push(false);
}

// --- the dialog of choices ---------------------------------------------------------------------

int optionChooseInit(Call& c) {
  Value self = c.value(1);
  c.state().superInit("OptionChooseTask", self, c.value(2));
  // Set after superInit, so it holds whatever the script passed in.
  self.set("skippable", false);
  return 0;
}

int optionChooseStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  // Shown before the dialog is made and taken back below if none comes of it; otherwise it would
  // stay with nothing to close it.
  showClickPrompt(s);
  Value desc = s.newTable();
  // The dialog gets a copy of the task's named fields, so scripts can set dialog options on the
  // task. Number keys are left out, and so is `__deleted`, which on the new dialog would read as
  // already gone.
  for (const Value& key : self.sortedKeys()) {
    if (!key.isString()) continue;
    std::string k = key.toString();
    if (k != "__cpp" && k != "__deleted") desc.set(k, self.get(k));
  }
  // Set after the copying, so a `class` field taken from the task cannot replace it.
  desc.set("class", "OptionChooseDialog");
  Value scene = s.global("scene");
  Value dialog = hasHook(scene, "newChild") ? scene.callMethod("newChild", {desc}).value() : Value();
  self.set("dialog", dialog);
  if (!dialog.isTable()) hideClickPrompt(s);
  return c.push(dialog.isTable());
}

// The prompt shown with the dialog goes with it.
bool optionChooseUpdate(script::State& s, const Value& self, double) {
  Value dialog = self.get("dialog");
  // Counts a missing dialog as gone too, so the task cannot wait for a dialog that was never made.
  bool gone = !dialog.isTable() || dialog.rawget("__deleted").toBool();
  if (gone) hideClickPrompt(s);
  return gone;
}

const script::Method kStartStory[] = {{"init", startStoryInit}, {"start", startStoryStart}};
const script::Method kEndStory[] = {{"init", endStoryInit}, {"start", endStoryStart}};
const script::Method kMessage[] = {{"init", messageInit},
                                   {"start", messageStart},
                                   {"update", engine::updateBinding<messageUpdate>},
                                   {"click", messageClick},
                                   {"skip", messageSkip}};
// This update and the one of the choice dialog ignore the milliseconds and do not call baseUpdate,
// so they use the untimed binding; their tasks end by what is on screen, not by a duration.
const script::Method kRemoveMessage[] = {{"start", removeMessageStart},
                                         {"update", engine::untimedUpdateBinding<removeMessageUpdate>},
                                         {"skip", removeMessageSkip}};
const script::Method kOverhead[] = {
    {"start", overheadStart}, {"finish", overheadFinish}, {"skip", overheadSkip}};
const script::Method kRemoveOverhead[] = {{"start", removeOverheadStart}, {"skip", removeOverheadSkip}};
const script::Method kOptionChoose[] = {{"init", optionChooseInit},
                                        {"start", optionChooseStart},
                                        {"update", engine::untimedUpdateBinding<optionChooseUpdate>}};

void install(script::State& s) {
  // The native registration has to match the binding in the tables: timed for messages, untimed
  // for the other two.
  nativeUpdate<messageUpdate>(s);
  untimedNativeUpdate<removeMessageUpdate>(s);
  untimedNativeUpdate<optionChooseUpdate>(s);
  s.deriveClass("StartStoryTask", "ScriptTask").methods(kStartStory);
  s.deriveClass("EndStoryTask", "ScriptTask").methods(kEndStory);
  s.deriveClass("MessageTask", "ScriptTask").methods(kMessage);
  s.deriveClass("RemoveMessageTask", "ScriptTask").methods(kRemoveMessage);
  s.deriveClass("OverheadTask", "ScriptTask").methods(kOverhead);
  s.deriveClass("RemoveOverheadTask", "ScriptTask").methods(kRemoveOverhead);
  s.deriveClass("OptionChooseTask", "ScriptTask").methods(kOptionChoose);
}

}  // namespace
}  // namespace mivella::game::tasks

MIVELLA_NATIVE_MODULE("script/PresentationTasks", mivella::game::tasks::install);
