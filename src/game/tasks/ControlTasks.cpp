// The module "script/ControlTasks": calls, value changes, triggers, removal, sounds, emotion and
// visibility. Every one of them is complete in its start.
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game::tasks {
namespace {

Value actorOf(const Value& self) { return self.get("actor"); }

// --- CallTask ----------------------------------------------------------------------------------

// A statement text becomes the body of a function of (actor, task, ...); nothing when it does
// not compile.
Value compileStatement(script::State& s, const Value& text) {
  // The text "actor.x = 5" becomes a function with that one line as its body. The line break
  // before the closing word matters: without it, a comment at the end of the text would swallow
  // the word and the function would not compile.
  auto fn = s.global("tryParse").call({"function(actor, task, ...) " + text.toString() + "\nend"});
  return fn.value().isFunction() ? fn.value() : Value();
}

// Looks in the object, then the task, then the globals. A field of that name that holds no
// function is passed over, so it does not hide a function further on.
Value callableByName(script::State& s, const Value& object, const Value& self, const Value& name) {
  if (!name.isString()) return Value();
  std::string key = name.toString();
  for (const Value& holder : {object, self}) {
    if (!holder.isTable()) continue;
    Value member = holder.get(key);
    if (member.isFunction()) return member;
  }
  Value global = s.global(key);
  return global.isFunction() ? global : Value();
}

// Tries what it was given as a function, then as statement text, then as a name. A bare name such
// as "hide" is no complete statement, so it fails to compile and reaches the name lookup.
int callStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  Value object = self.get("object");
  // Without an object of its own, the call is made on the task's actor.
  if (object.isNil()) object = actorOf(self);
  Value given = self.get("func");
  if (given.isNil()) given = self.get("call");
  Value fn = given.isFunction() ? given : Value();
  if (fn.isNil() && given.isString()) fn = compileStatement(s, given);
  if (fn.isNil()) fn = callableByName(s, object, self, given);
  if (fn.isNil()) {
    anomaly(s, self, "nothing to call for '" + given.toString(given.typeName()) + "'");
    return c.push(false);
  }
  callWithList(s, fn, object, self, self.get("params"));
  return c.push(false);
}

// --- SetTask -----------------------------------------------------------------------------------

bool keptBack(const std::string& key, bool fromValues) {
  // The engine's own handle, flag and timer never travel: they belong to the task object itself.
  if (key == "class" || key == "actor" || key == "__cpp" || key == "__deleted" || key == "timer") return true;
  // On the task itself these two fields are instructions and stay behind; inside a values table
  // they are ordinary fields and are copied.
  return !fromValues && (key == "values" || key == "tgt");
}

// Keys that are not strings are skipped, so list items do not travel. The sorted keys give the
// assignments a fixed order.
void copyFields(const Value& from, const Value& to, bool fromValues) {
  for (const Value& key : from.sortedKeys()) {
    if (!key.isString() || keptBack(key.toString(), fromValues)) continue;
    to.set(key.toString(), from.get(key.toString()));
  }
}

int setStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  Value target;
  if (!self.get("tgt").isNil()) target = resolveSprite(s, self.get("tgt"));
  // A tgt that leads to no sprite falls back to the actor, just like a missing one.
  if (!target.isTable()) target = actorOf(self);
  if (!target.isTable()) {
    anomaly(s, self, "no target to set fields on");
    return c.push(false);
  }
  // The task's own fields go first and the values table second, so values wins when both name a
  // field: x = 1 on the task with x = 2 in values leaves 2.
  copyFields(self, target, false);
  Value values = self.get("values");
  if (values.isString()) {
    // The text is parsed with the target at hand, after the task's own fields have been set on it.
    // Text that gives no table adds nothing.
    auto parsed = s.global("tryParseAsTable").call({values, target});
    values = parsed.value().isTable() ? parsed.value() : Value();
  }
  if (values.isTable()) copyFields(values, target, true);
  return c.push(false);
}

// --- TriggerTask -------------------------------------------------------------------------------

int triggerStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  self.set("root", self);
  Value l = level(s);
  if (hasHook(l, "fireTrigger")) l.callMethod("fireTrigger", {self.get<std::string>("trigger", ""), self});
  // A positive duration keeps the task running after its trigger has fired, and it does so even
  // when there is no level to fire it in.
  return c.push(self.get<double>("duration", 0) > 0);
}

// --- removal, sounds, emotion, visibility ------------------------------------------------------

int removeStart(Call& c) {
  Value actor = actorOf(c.value(1));
  // An actor whose own __cpp field is a string is left where it is. Otherwise removeFromParent is
  // preferred, and remove is tried when that hook is absent.
  if (!actor.isTable() || actor.rawget("__cpp").isString()) return c.push(false);
  if (hasHook(actor, "removeFromParent"))
    actor.callMethod("removeFromParent");
  else if (hasHook(actor, "remove"))
    actor.callMethod("remove");
  return c.push(false);
}

Value spriteExt(script::State& s) { return s.classRecord("SpriteExt"); }

int playSoundStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  // While a sequence is being skipped, the sound is left out. The class's function is called
  // directly, with the task itself as the sound's description, so the actor needs no hook of its
  // own.
  if (!skipping(s)) spriteExt(s).get("playSample").call({actorOf(self), self});
  return c.push(false);
}

int loopSoundStart(Call& c) {
  Value self = c.value(1);
  Value actor = actorOf(self);
  if (hasHook(actor, "loopSample")) actor.callMethod("loopSample", {self.get("sound")});
  return c.push(false);
}

int stopLoopSoundStart(Call& c) {
  // Goes through the class like playing a sound does, whereas starting a loop needs the hook on
  // the actor.
  spriteExt(c.state()).get("stopLoopSample").call({actorOf(c.value(1))});
  return c.push(false);
}

int emotionStart(Call& c) {
  Value self = c.value(1);
  Value actor = actorOf(self);
  if (actor.isTable()) actor.set("emotion", self.get<std::string>("emotion", ""));
  return c.push(false);
}

int visibleStart(Call& c) {
  Value self = c.value(1);
  Value actor = actorOf(self);
  // Leaving the field out counts as false and hides the actor.
  if (actor.isTable()) actor.set("visible", self.get("visible").toBool());
  return c.push(false);
}

const script::Method kCall[] = {{"start", callStart}};
const script::Method kSet[] = {{"start", setStart}};
const script::Method kTrigger[] = {{"start", triggerStart}};
const script::Method kRemove[] = {{"start", removeStart}};
const script::Method kPlaySound[] = {{"start", playSoundStart}};
const script::Method kLoopSound[] = {{"start", loopSoundStart}};
const script::Method kStopLoopSound[] = {{"start", stopLoopSoundStart}};
const script::Method kEmotion[] = {{"start", emotionStart}};
const script::Method kVisible[] = {{"start", visibleStart}};

void install(script::State& s) {
  // CallTask is fetched, not derived: the class must already exist, and it merely gains its start
  // here. The others are made new from ScriptTask.
  s.getClass("CallTask").methods(kCall);
  s.deriveClass("SetTask", "ScriptTask").methods(kSet);
  s.deriveClass("TriggerTask", "ScriptTask").methods(kTrigger);
  s.deriveClass("RemoveTask", "ScriptTask").methods(kRemove);
  s.deriveClass("PlaySoundTask", "ScriptTask").methods(kPlaySound);
  s.deriveClass("LoopSoundTask", "ScriptTask").methods(kLoopSound);
  s.deriveClass("StopLoopSoundTask", "ScriptTask").methods(kStopLoopSound);
  s.deriveClass("EmotionTask", "ScriptTask").methods(kEmotion);
  s.deriveClass("VisibleTask", "ScriptTask").methods(kVisible);
}

}  // namespace
}  // namespace mivella::game::tasks

MIVELLA_NATIVE_MODULE("script/ControlTasks", mivella::game::tasks::install);
