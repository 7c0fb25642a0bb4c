// The module "script/events/FixEvent": broken objects the worker repairs by working at them
// until each has had its amount of work; the picture steps from broken to fixed and a bar
// fills meanwhile. Each repaired object is one item done.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/events/Event.h"
#include "game/objects/ObjectBase.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using namespace objects;
using events::isNode;
using events::workerOf;
using script::Arg;
using script::Call;
using script::Nil;
using script::State;
using script::Value;

// showItem copies each of these from the event to the object, with fixObject_ put before the name
// on the event's side: onClick comes from fixObject_onClick. A name added here therefore needs an
// entry in kMethods too.
constexpr const char* kHandlerNames[] = {"onClick",      "onWorkStart",           "onWorkUpdate",
                                         "onWorkFinish", "onWorkCancel",          "shouldTaskEnd",
                                         "onWorkEnd",    "onWorkEndRestoreActor", "updateFixAppearance"};

Value eventOf(State& s) { return s.global("event"); }
Value itemOf(const Value& obj) { return obj.isTable() ? obj.get("item") : Value(); }

// A level hook of the handler's role: any answer at all (false included) is the handler's.
script::Answer levelHook(State& s, const char* hook, std::initializer_list<Arg> args) {
  Value l = events::level(s);
  // The empty answer has a nil value, which the handlers take as leave to go on with their own
  // work.
  if (!l.isTable() || !l.get(hook).isFunction()) return script::Answer();
  return callIf(l, hook, args);
}

// These are the event's own values; several of them give way to a value on the item or its object,
// as resolved in onInitialized and showItem.
int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("FixEvent", self, desc);
  tasks::setDefault(self, "fixAmount", 10000);
  tasks::setDefault(self, "addExclamationMarks", false);
  tasks::setDefault(self, "resetProgressOnCancel", false);
  tasks::setDefault(self, "allowCancel", true);
  tasks::setDefault(self, "doProgressBars", true);
  tasks::setDefault(self, "workAnimation", "work");
  tasks::setDefault(self, "workAnimationFrameTime", 200);
  tasks::setDefault(self, "workDirection", "up");
  tasks::setDefault(self, "matchItemAppearance", true);
  self.set("matchingItemType", "FixableObject");
  return 0;
}

// Works out how much work each item needs and the sum for the event. setupChallenge reads that
// sum, so it has to run after this.
int onInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1), l = events::level(s);
  events::base(s, "onInitialized", self);
  // Comes before the loop, which reads fields of each item's object and needs it to be a real one.
  events::keepItemsOf(s, self, {"FixableObject", "ClickFixableObject"});
  Value linked = self.get("linkedObjectForFrameIncrease");
  if (linked.isString()) self.set("linkedObject", callIf(l, "getObject", {linked}).value());
  double total = 0;
  for (const Value& item : self.get("items").items()) {
    Value obj = item.get("obj");
    // The item's own amount goes first, then the object's, then the event's. The result is written
    // back to the item, so the work handlers need to look only there.
    double amount =
        item.get("fixAmount").toNumber(obj.get("fixAmount").toNumber(self.get<double>("fixAmount", 10000)));
    item.set("fixAmount", amount);
    // An object with numSteps needs the amount once for each step: 10000 with 3 steps makes 30000.
    double itemTotal = obj.get("numSteps").isNumber() ? amount * obj.get<double>("numSteps", 1) : amount;
    item.set("totalFixAmount", itemTotal);
    item.set("progress", 0);
    item.set("totalProgress", 0);
    total += itemTotal;
  }
  self.set("totalFixAmount", total);
  return 0;
}

// The challenge is measured in work, the sum of all amounts, and not in items. It is never less
// than 1, even when no item is left.
int setupChallenge(Call& c) {
  events::tellChallenge(c.state(), "setupEventChallenge",
                        {std::max(1.0, c.value(1).get<double>("totalFixAmount", 0)), false});
  return 0;
}

// Put on an item as onRestoreItem. It turns the worker back to her default pose and aborts her
// work tasks for this object; without an object or a worker there is nothing to do.
int abortWorkOnRestore(Call& c) {
  State& s = c.state();
  Value item = c.value(1), obj = item.isTable() ? item.get("obj") : Value();
  if (!isNode(obj)) return 0;
  Value worker = obj.callMethod("getWorkCharacter").value();
  if (!worker.isTable()) return 0;
  worker.set("direction", "down");
  callIf(worker, "playDefaultAnimation");
  callIf(s.global("taskSystem"), "abortWorkTasksFor", {worker, obj});
  return 0;
}

// The kind's half runs only when the base really shows the item: a repeated show request
// must not wipe the work done on it, nor make a repaired object look broken again.
int showItem(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2);
  if (!item.isTable()) return 0;
  // Read before the base runs, since the base's showItem may change the flag and a first showing
  // could then no longer be told from a repeated one.
  bool shownAlready = item.get("shownForEvent").toBool();
  events::base(s, "showItem", self, {item});
  Value obj = item.get("obj");
  if (shownAlready || item.get("done").toBool() || !isNode(obj)) return 0;
  Value bases = item.get("base_animations");
  if (bases.isTable() && bases.length() > 0) obj.set("baseAnimation", bases.get(1.0));
  // The object's own animation, frame time and direction win over the event's. They are settled on
  // the item here, where fixOnWorkStart picks them up.
  item.set("workAnimation", obj.get("workAnimation").toString(self.get("workAnimation").toString("work")));
  item.set("workAnimationFrameTime",
           obj.get("workFrameTime").toNumber(self.get("workAnimationFrameTime").toNumber(200)));
  item.set("workDirection", obj.get("workDirection").toString(self.get("workDirection").toString("up")));
  bool bars = self.get("doProgressBars").toBool();
  // A bar that is already a node is kept. Otherwise bar becomes the name of one: the item's, else
  // the event's, else progressbar_default. createProgressBar below needs this name.
  if (bars && !isNode(item.get("bar"))) {
    Value bar = item.get("bar");
    item.set("bar", bar.isString() ? bar : self.get("bar").isString() ? self.get("bar") : Value());
    if (!item.get("bar").isString()) item.set("bar", "progressbar_default");
  }
  item.set("progress", 0);
  item.set("totalProgress", 0);
  item.set("name", obj.get("name"));
  // Read through self, so a handler replaced in a derived event or on the event itself reaches the
  // objects too.
  for (const char* h : kHandlerNames) obj.set(h, self.get(std::string("fixObject_") + h));
  if (self.get("addExclamationMarks").toBool()) {
    Value overhead = events::task(s, "OverheadTask", obj);
    overhead.set("image", "exclamation:gamescene");
    obj.callMethod("addTask", {overhead});
  }
  if (self.get("onItemShowFloater").isString()) {
    Value p = self.callMethod("getFloaterPosition", {obj}).value();
    callIf(events::level(s), "createGenericFloater",
           {self.get("onItemShowFloater"), p.get<double>("x", 0), p.get<double>("y", 0)});
  }
  // An item that brings its own restore hook keeps it.
  if (item.get("onRestoreItem").isNil()) item.set("onRestoreItem", s.function(abortWorkOnRestore));
  if (bars) self.callMethod("createProgressBar", {item});
  if (!self.get("showHintOnStart").toBool()) self.callMethod("showHint", {obj});
  return 0;
}

// Only an object someone will work at stops taking clicks: without a worker it stays clickable.
int fixOnClick(Call& c) {
  State& s = c.state();
  Value obj = c.value(1), event = eventOf(s), item = itemOf(obj);
  // The level is asked first, here and in the other work handlers below. An answer that isn't nil
  // replaces everything that follows, the click sound included.
  if (script::Answer answer = levelHook(s, "event_onClick", {obj}); !answer.value().isNil())
    return c.push(answer.value());
  if (event.isTable() && event.get("clickSoundId").isString())
    obj.callMethod("playSample", {event.get("clickSoundId")});
  if (item.isTable() && !item.get("done").toBool()) {
    Value worker = obj.callMethod("getWorkCharacter").value();
    if (worker.isTable()) {
      // Taken away before the task is added, so the object doesn't accept another click while its
      // work is queued. workTaskCount then shows whether a task really came of it; if not, the
      // object becomes clickable again.
      obj.set("clickable", false);
      obj.callMethod("addWorkTaskFor", {worker});
      if (obj.get<double>("workTaskCount", 0) > 0)
        callIf(obj, "removeOverhead", {true});
      else
        obj.set("clickable", true);  // the level took the click and queued no work
    }
  }
  return c.push(true);
}

// Hides the hint, turns the worker to the object and starts her animation, the bar and the looping
// sound. The picture itself changes only in the updates.
int fixOnWorkStart(Call& c) {
  State& s = c.state();
  Value obj = c.value(1), task = c.value(2), event = eventOf(s), item = itemOf(obj), worker = workerOf(task);
  if (script::Answer answer = levelHook(s, "event_onWorkStart", {obj, task}); !answer.value().isNil())
    return c.push(answer.value());
  if (event.isTable()) event.callMethod("hideHintArrow");
  if (item.isTable() && !item.get("done").toBool()) {
    if (worker.isTable()) {
      worker.set("direction", item.get("workDirection"));
      worker.callMethod("playAnimation", {item.get("workAnimation"), -1, item.get("workAnimationFrameTime")});
    }
    // The task lasts for the work still missing, so broken-off work is resumed: 10000 with 4000
    // done leaves 6000.
    task.set("duration", item.get<double>("fixAmount", 0) - item.get<double>("progress", 0));
    if (event.isTable() && event.get("doProgressBars").toBool()) event.callMethod("showProgressBar", {item});
  }
  Value sound = obj.get("workSoundId");
  // The object's own sound goes first; the event's is used when the object has none or only an
  // empty text.
  if (!nonEmptyText(sound) && event.isTable()) sound = event.get("workSoundId");
  if (nonEmptyText(sound)) obj.callMethod("loopSample", {sound});
  return c.push(true);
}

// Time spent is the work done: each frame adds its ms to the item. The answer is that of
// shouldTaskEnd, and true ends the task.
int fixOnWorkUpdate(Call& c) {
  State& s = c.state();
  Value obj = c.value(1), task = c.value(2), event = eventOf(s), item = itemOf(obj);
  if (script::Answer answer = levelHook(s, "event_onWorkUpdate", {obj, task, c.value(3)});
      !answer.value().isNil())
    return c.push(answer.value());
  if (!item.isTable()) return c.push(true);
  double ms = c.number(3, 0);
  // progress is measured against fixAmount and drives the picture and the bar; totalProgress is
  // measured against totalFixAmount and decides in fixOnWorkEnd whether the object is repaired.
  item.set("progress", item.get<double>("progress", 0) + ms);
  item.set("totalProgress", item.get<double>("totalProgress", 0) + ms);
  obj.callMethod("updateFixAppearance");
  if (event.isTable()) event.callMethod("onProgress");
  // Asked after the time is added, so the frame that completes the amount also ends the task. The
  // call goes through the object, where a replaced handler would be found.
  return c.push(obj.callMethod("shouldTaskEnd", {task}).truthy());
}

// The work ends when the amount is reached, when another task waits for the worker and cancelling
// is allowed, when the event is completed, or when the shift has finished. Without an item or an
// event it ends at once.
int fixShouldTaskEnd(Call& c) {
  State& s = c.state();
  Value obj = c.value(1), task = c.value(2), event = eventOf(s), item = itemOf(obj), l = events::level(s);
  if (!item.isTable() || !event.isTable()) return c.push(true);
  if (item.get<double>("progress", 0) >= item.get<double>("fixAmount", 0)) return c.push(true);
  Value queued = callIf(s.global("taskSystem"), "hasTaskFor", {workerOf(task)}).value();
  // Only an explicit false forbids leaving early; a missing allowCancel counts as allowed.
  bool cancel = !(event.get("allowCancel").isBoolean() && !event.get("allowCancel").toBool());
  if (queued.toBool() && cancel) return c.push(true);
  return c.push(event.get("completed").toBool() || (l.isTable() && l.get("hasShiftFinished").toBool()));
}

// Finish and cancel both lead to onWorkEnd, which decides by the work done and not by which of the
// two came. A level hook that answers takes over the ending as well, and onWorkEnd is then not
// called from here.
int fixOnWorkFinish(Call& c) {
  State& s = c.state();
  Value obj = c.value(1), task = c.value(2);
  if (script::Answer answer = levelHook(s, "event_onWorkFinish", {obj, task}); !answer.value().isNil())
    return c.push(answer.value());
  obj.callMethod("onWorkEnd", {task});
  return 0;
}

int fixOnWorkCancel(Call& c) {
  State& s = c.state();
  Value obj = c.value(1), task = c.value(2);
  if (script::Answer answer = levelHook(s, "event_onWorkCancel", {obj, task}); !answer.value().isNil())
    return c.push(answer.value());
  obj.callMethod("onWorkEnd", {task});
  return 0;
}

// The common end of the work. A repaired object is reported through stepDone and stays
// unclickable; an unfinished one takes clicks again so that the work can be resumed.
int fixOnWorkEnd(Call& c) {
  State& s = c.state();
  Value obj = c.value(1), task = c.value(2), event = eventOf(s), item = itemOf(obj);
  if (!item.isTable() || !event.isTable()) return 0;
  // With the amount at 10000 and one step, 9990 leaves the object broken and 10000 repairs it.
  bool finished = item.get<double>("totalProgress", 0) >= item.get<double>("totalFixAmount", 0);
  obj.set("clickable", !finished);
  if (finished) {
    event.callMethod("stepDone", {item});
    callIf(obj, "stateChange");
    if (event.get("workFinishSound").isString()) {
      Value sound = events::task(s, "PlaySoundTask", obj);
      sound.set("sound", event.get("workFinishSound"));
      obj.callMethod("addTask", {sound});
    }
  } else if (event.get("resetProgressOnCancel").toBool()) {
    item.set("progress", 0);
  }
  // Comes after the possible reset, so the picture and the bar show the progress that was kept.
  obj.callMethod("updateFixAppearance");
  callIf(obj, "stopLoopSample");
  // Looked up as a field and skipped if it is no function, so an object can do without the
  // worker's return to her default pose.
  Value restore = obj.get("onWorkEndRestoreActor");
  if (restore.isFunction()) restore.call({obj, task});
  return 0;
}

int fixOnWorkEndRestoreActor(Call& c) {
  Value worker = workerOf(c.value(2));
  if (!worker.isTable()) return 0;
  worker.set("direction", "down");
  callIf(worker, "playDefaultAnimation");
  return 0;
}

// Turns progress into a fraction from 0 to 1, stores it on the object and shows it in two ways: by
// a picture, either a named base animation or a frame number, and by the bar. An amount of zero
// counts as fully repaired.
int fixUpdateAppearance(Call& c) {
  State& s = c.state();
  Value obj = c.value(1), event = eventOf(s), item = itemOf(obj);
  if (!item.isTable() || !event.isTable()) return 0;
  double amount = item.get<double>("fixAmount", 0);
  double fraction = amount > 0 ? std::min(1.0, item.get<double>("progress", 0) / amount) : 1.0;
  obj.set("fraction", fraction);
  // Pictures are on unless the item or the event says false outright. The bar further down is
  // updated either way.
  bool pictures =
      !(item.get("matchEventAppearance").isBoolean() && !item.get("matchEventAppearance").toBool()) &&
      !(event.get("matchItemAppearance").isBoolean() && !event.get("matchItemAppearance").toBool());
  Value bases = item.get("base_animations");
  if (pictures && bases.isTable() && bases.length() > 0) {
    double n = double(bases.length());
    // The animations run from broken to fixed, and the last one appears only at a fraction of 1.
    // With 5 of them, 0.5 gives floor(2) + 1 = 3, and 0.99 gives floor(3.96) + 1 = 4.
    Value name = bases.get(std::floor(std::min(fraction * (n - 1), n - 1)) + 1);
    // Changed only when the name differs, so stateChange isn't raised every frame of work.
    if (obj.get("baseAnimation").toString() != name.toString()) {
      obj.set("baseAnimation", name);
      callIf(obj, "stateChange");
    }
  } else if (pictures) {
    double frames = obj.get<double>("frameCount", 1);
    // Frames count from 0, so a strip of 5 normally ends at 4. With hideItemOnDone the scale runs
    // to 5 instead.
    double last = event.get("hideItemOnDone").toBool() ? frames : frames - 1;
    double frame = std::min(fraction * last, last);
    if (obj.get<double>("frame", 0) != frame) {
      Value linked = event.get("linkedObject");
      // The linked object gets the same frame as the item being worked on, and only in this
      // branch, where no base animations are used.
      if (isNode(linked)) linked.set("frame", frame);
      obj.set("frame", frame);
      callIf(obj, "stateChange");
    }
  }
  if (isNode(item.get("bar"))) callIf(item.get("bar"), "setProgress", {fraction});
  return 0;
}

// After the base has run, the object is put on its last picture directly, whatever the progress
// says, so an item completed in another way looks repaired too. The base's answer is kept and
// returned at the end.
int onItemDone(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2);
  auto answer = events::base(s, "onItemDone", self, {item});
  Value obj = item.isTable() ? item.get("obj") : Value();
  if (isNode(obj)) {
    Value bases = item.get("base_animations");
    if (bases.isTable() && bases.length() > 0)
      obj.set("baseAnimation", bases.get(double(bases.length())));
    else
      obj.set("frame", std::max(0.0, obj.get<double>("frameCount", 1) - 1));
    callIf(obj, "removeOverhead", {true});
  }
  return answer.value().isNil() ? 0 : c.push(answer.value());
}

// Without trackProgress the base's count applies. With it, unfinished work counts in part: of two
// items at 10000, one done and one at 2500, the sum is 1.25 and the progress 0.625.
int getProgress(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (!self.get("trackProgress").toBool()) {
    auto answer = events::base(s, "getProgress", self);
    return c.push(answer.number(0));
  }
  double n = self.callMethod("getNumStepsTodo").number(0);
  if (n <= 0) return c.push(1.0);
  double sum = 0, i = 0;
  for (const Value& item : self.get("items").items()) {
    // No more items than there are steps to do enter the sum, so with the clamp below the result
    // can't pass 1.
    if (i >= n) break;
    ++i;
    double amount = item.get<double>("fixAmount", 0);
    sum += amount <= 0 ? 1.0 : std::clamp(item.get<double>("progress", 0) / amount, 0.0, 1.0);
  }
  return c.push(i > 0 ? sum / n : 1.0);
}

// The fixObject_ entries are not called on the event itself: showItem hands them to the objects,
// so in them the first argument is the object.
const script::Method kMethods[] = {{"init", init},
                                   {"onInitialized", onInitialized},
                                   {"setupChallenge", setupChallenge},
                                   {"showItem", showItem},
                                   {"onItemDone", onItemDone},
                                   {"getProgress", getProgress},
                                   {"fixObject_onClick", fixOnClick},
                                   {"fixObject_onWorkStart", fixOnWorkStart},
                                   {"fixObject_onWorkUpdate", fixOnWorkUpdate},
                                   {"fixObject_onWorkFinish", fixOnWorkFinish},
                                   {"fixObject_onWorkCancel", fixOnWorkCancel},
                                   {"fixObject_shouldTaskEnd", fixShouldTaskEnd},
                                   {"fixObject_onWorkEnd", fixOnWorkEnd},
                                   {"fixObject_onWorkEndRestoreActor", fixOnWorkEndRestoreActor},
                                   {"fixObject_updateFixAppearance", fixUpdateAppearance}};

void install(State& s) {
  s.dofile("script/events/Event");
  s.setGlobal("FixEvent", s.deriveClass("FixEvent", "Event").methods(kMethods).record());
  // The two object classes add no methods of their own; what makes an object fixable is put on it
  // in showItem.
  s.deriveClass("FixableObject", "EventObject");
  s.deriveClass("ClickFixableObject", "EventObject");
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/events/FixEvent", mivella::game::install);
