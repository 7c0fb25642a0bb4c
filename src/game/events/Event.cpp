// The module "script/events/Event": the base of every special event of a shift. It gathers the
// event's items, shows them with their objects' handlers saved, counts steps and items done,
// reports progress to the challenge manager, places the hint arrow and the progress bars,
// grants score through floaters, and settles the win, the loss and the end of the shift.
#include "game/events/Event.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/objects/ObjectBase.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"
#include "script/TextForms.h"

namespace mivella::game {
namespace events {

using namespace objects;
using script::Arg;
using script::Nil;
using script::State;
using script::Value;

// A node carries the number __cpp, which tells it apart from a plain description table. Code here
// tests this before it treats a table as an object on the stage.
bool isNode(const Value& v) { return v.isTable() && v.rawNumber("__cpp").has_value(); }

Value workerOf(const Value& task) { return task.isTable() ? task.get("actor") : Value(); }

void playWorkAnimation(const Value& worker, const Value& target) {
  worker.callMethod(
      "playAnimation",
      {target.get("workAnimation").toString("work"), target.get("workCycles").toNumber(-1),
       target.get("workFrameTime").toNumber(150), target.get("workWhenFinished").toString("default")});
}

Value level(State& s) { return tasks::level(s); }

void tellChallenge(State& s, std::string_view hook, std::initializer_list<Arg> args) {
  // Without a level there is no manager to tell, and the call is dropped.
  Value l = level(s);
  callIf(l.isTable() ? l.get("challengeManager") : Value(), hook, args);
}

void setupStepsChallenge(State& s, double steps, bool counted) {
  // An event without steps is announced as having one.
  tellChallenge(s, "setupEventChallenge", {std::max(1.0, steps), counted});
}

Value sequence(State& s, const std::string& id, const Arg& params) {
  Value tasks = s.global("taskSystem");
  if (!tasks.isTable() || id.empty()) return Value();
  // An id without a description gives nothing, so callers can try another id or carry on without a
  // sequence.
  if (callIf(tasks, "getAnimationDesc", {id}).value().isNil()) return Value();
  return callIf(tasks, "createAnimation", {id, params}).value();
}

Value emptySequence(State& s) {
  // Can still come back empty when the script's animation maker is missing; atEnd copes with that.
  Value anim = s.global("KQ").get("anim");
  Value make = anim.isTable() ? anim.get("animation") : Value();
  return make.isFunction() ? make.call().value() : Value();
}

namespace {
int callNamedMethod(script::Call& c) {
  // The task is the second argument, and it carries all that is needed: the object, the method
  // name and the argument that callTask stored on it.
  Value task = c.value(2);
  Value object = task.isTable() ? task.get("object") : Value();
  std::string method = task.isTable() ? task.get("method").toString() : "";
  if (!method.empty()) callIf(object, method, {task.get("argument")});
  return 0;
}
}  // namespace

Value callTask(State& s, const Value& actor, const Value& object, const char* method,
               const script::Arg& argument) {
  // The call is kept as fields of the task, so the one function callNamedMethod serves every
  // object and method.
  Value t = s.newTable();
  t.set("class", "CallTask");
  t.set("actor", actor);
  t.set("object", object);
  t.set("method", method);
  t.set("argument", argument);
  t.set("func", s.function(callNamedMethod));
  return t;
}

void atEnd(State& s, const Value& root, const Value& object, const char* method,
           const script::Arg& argument) {
  // Without a sequence to wait for, the method is called at once and not lost. Callers must
  // therefore be ready for it to run before atEnd returns.
  if (!root.isTable() || root.get("atEnd").isNil()) {
    callIf(object, method, {argument});
    return;
  }
  root.callMethod("atEnd", {callTask(s, Value(), object, method, argument)});
}

Value task(State& s, const char* cls, const Value& actor) {
  Value t = s.newTable();
  t.set("class", cls);
  t.set("actor", actor);
  return t;
}

Value point(State& s, double x, double y) {
  Value p = s.newTable();
  p.set("x", x);
  p.set("y", y);
  return p;
}

script::Answer base(State& s, std::string_view method, const Value& self, std::initializer_list<Arg> args) {
  // Read from the Event class itself, past any override in a derived class. An override can so
  // call its base without calling itself again.
  Value fn = s.classRecord("Event").get(method);
  if (!fn.isFunction()) return script::Answer();
  const Arg* a = args.begin();
  switch (args.size()) {
    case 0:
      return fn.call({self});
    case 1:
      return fn.call({self, a[0]});
    case 2:
      return fn.call({self, a[0], a[1]});
    // Three arguments besides self are the most that are passed on; further ones would be dropped.
    default:
      return fn.call({self, a[0], a[1], a[2]});
  }
}

void scoreFloater(State& s, const char* style, const char* textId, double x, double y, double amount,
                  double delay) {
  Value l = level(s);
  // Without a level neither the floater nor the score comes.
  if (!l.isTable()) return;
  Value d = s.newTable();
  d.set("id", style);
  d.set("textId", textId);
  d.set("x", x);
  d.set("y", y);
  d.set("bonusScore", amount);
  Value bonus = s.newTable();
  // The text id gains a suffix for the bonus line: EVENT_SCORE_ALL_DONE becomes
  // EVENT_SCORE_ALL_DONE_FMT.
  bonus.set("textId", std::string(textId) + "_FMT");
  d.set("bonus", bonus);
  if (delay > 0) d.set("delayBeforeFloaterStarts", delay);
  // The score counts at once, even when the floater that shows it is delayed.
  l.set("score", l.get<double>("score", 0) + amount);
  callIf(l, "createFloater", {d});
  callIf(l, "BM_eventScore", {amount});
}

void badInput(State& s, const Value& event, const std::string& key, const std::string& problem) {
  Value l = level(s);
  // The level is named by its levelId, else by its name, else by "?".
  std::string id = l.isTable() ? l.get("levelId").toString(l.get("name").toString("?")) : "?";
  std::string cls = event.isTable() ? event.get("className").toString("Event") : "Event";
  // The script's error is raised inside a protected call, so the problem is reported while the
  // event carries on. Level 0 keeps Lua from putting a source position before the message.
  s.protectedCall(s.global("error"), {"Level '" + id + "', event '" + cls + "': " + key + ": " + problem, 0});
}

void keepItemsOf(State& s, const Value& event, std::initializer_list<const char*> classes) {
  Value items = event.get("items");
  Value derivesFrom = s.global("derivesFrom");
  Value kept = s.newTable();
  // i counts the items as listed and n those kept. If the third of four is dropped, the report
  // says items[3] and the fourth moves to place 3.
  double n = 0, i = 0;
  for (const Value& item : items.items()) {
    ++i;
    Value obj = item.isTable() ? item.get("obj") : Value();
    bool fits = false;
    // One fitting class is enough, and an item without a node fits none.
    for (const char* cls : classes) fits = fits || (isNode(obj) && derivesFrom.call({obj, cls}).truthy());
    if (fits) {
      kept.set(++n, item);
      continue;
    }
    std::string what =
        isNode(obj) ? "'" + obj.get("name").toString("?") + "' is a " + obj.get("className").toString("?")
                    : std::string("it has no object");
    // Only the first class is named in the report, so the list must not be empty and should begin
    // with the one the level's maker expects.
    badInput(s, event, "items[" + script::plainNumber(i) + "].obj",
             what + ", not a " + *classes.begin() + "; the event goes on without that item");
  }
  // The event gets a new list; the old table is not changed.
  event.set("items", kept);
}

}  // namespace events

namespace {

using namespace objects;
using namespace events;
using script::Call;
using script::Nil;
using script::State;
using script::Value;

// Anything but a table gives an empty value, so callers can test the result without testing the
// item first.
Value objOf(const Value& item) { return item.isTable() ? item.get("obj") : Value(); }

// A node of the level by name: its own child first, else anywhere in its play area.
Value findNode(State& s, const Value& name) {
  Value l = level(s);
  Value found = callIf(l, "getChild", {name}).value();
  if (!isNode(found)) found = callIf(l, "getSpriteExt", {name}).value();
  return isNode(found) ? found : Value();
}

bool same(State& s, const Value& a, const Value& b) {
  // Compares identity, without script-defined equality: two tables with the same content are
  // different items.
  return a.isTable() && b.isTable() && s.rawEquals(a, b);
}

void fade(State& s, const Value& node, double alpha, double ms, bool hideAfter) {
  Value step = s.newTable(), steps = s.newTable();
  step.set("alpha", alpha);
  step.set("duration", ms);
  steps.set(1, step);
  // The second step takes the node off the stage after the fade; at alpha 0 alone it would still
  // count as visible.
  if (hideAfter) {
    Value hide = s.newTable();
    hide.set("visible", false);
    steps.set(2, hide);
  }
  node.callMethod("animate", {steps});
}

void playNamed(const Value& obj, const Value& self, const std::string& prefix) {
  // The prefix yields all four keys: "startAnimation" also reads startAnimationCycles,
  // startAnimationFrameTime and startAnimationWhenFinished from the event.
  Value anim = self.get(prefix);
  if (!anim.isString() || !isNode(obj)) return;
  obj.callMethod("playAnimation", {anim, self.get(prefix + "Cycles"), self.get(prefix + "FrameTime"),
                                   self.get(prefix + "WhenFinished")});
}

void sample(State& s, const char* id) {
  Value sprite = s.classRecord("SpriteExt");
  Value fn = sprite.isTable() ? sprite.get("playSample") : Value();
  // Called on the class with no object as self, and protected, so a sound that fails does not stop
  // the event.
  if (fn.isFunction()) s.protectedCall(fn, {Nil{}, id});
}

// --- construction and set-up ---------------------------------------------------------------------

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("Event", self, desc);
  // All of these only fill gaps, so values that superInit has already set win.
  for (auto [key, v] : {std::pair{"autoStart", false},
                        {"initObjectsHidden", false},
                        {"showItemsOnStart", true},
                        {"showHintOnStart", true},
                        {"hideItemOnDone", false},
                        {"hideItemsOnWin", false},
                        {"hideItemsOnLose", false},
                        {"hideItemsAtEnd", false},
                        {"floatersFromHero", false}})
    tasks::setDefault(self, key, v);
  tasks::setDefault(self, "showFadeInDuration", 1000);
  tasks::setDefault(self, "foundFadeOutDuration", 200);
  tasks::setDefault(self, "barFadeDuration", 600);
  tasks::setDefault(self, "blinkStartFraction", 0.16);
  tasks::setDefault(self, "bar", "progressbar_default");
  if (self.get("barPos").isNil()) self.set("barPos", point(s, 0, 0));
  // The running state is set outright: a descriptor cannot make an event that is already started
  // or won.
  self.set("completed", false);
  self.set("started", false);
  self.set("won", false);
  self.set("itemsDone", 0);
  // Later code walks and extends this list without a test, so it must be a table from here on.
  if (!self.get("items").isTable()) self.set("items", s.newTable());
  return 0;
}

// The class search first, then names and character descriptions resolved. An object name the
// level lacks is reported and its item left out, so the rest of the event still plays.
int onInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1), l = level(s), items = self.get("items");
  Value type = self.get("matchingItemType");
  if (type.isString() && l.isTable()) {
    // A node that an item names is that item's already: taking it twice would leave one
    // object with two items, of which it can finish only one.
    auto named = [&](const Value& node) {
      // Only items that still hold a name are compared here; items that already hold the node are
      // found by getItemForObject.
      for (const Value& item : items.items())
        if (objOf(item).isString() && objOf(item).toString() == node.get("name").toString()) return true;
      return false;
    };
    for (const Value& node : l.callMethod("getSpritesByExactType", {type}).value().items()) {
      // Both tests are needed, as an item may hold its object as a node or still as a name.
      if (!self.callMethod("getItemForObject", {node}).value().isNil() || named(node)) continue;
      Value item = s.newTable();
      item.set("obj", node);
      items.set(double(items.length() + 1), item);
    }
  }
  // The kept list closes the gaps left by unknown names, while i still counts the original places
  // for the report.
  Value kept = s.newTable();
  double n = 0, i = 0;
  for (const Value& item : items.items()) {
    ++i;
    Value obj = objOf(item);
    if (obj.isString()) {
      Value found = findNode(s, obj);
      if (!isNode(found)) {
        badInput(s, self, "items[" + script::plainNumber(i) + "].obj",
                 "the level has no object '" + obj.toString() + "'; the event goes on without that item");
        continue;
      }
      item.set("obj", found);
    } else if (obj.isTable() && !isNode(obj) && obj.get("traits").isString()) {
      // A plain table with traits describes a character, which the level creates; the item then
      // holds what was created.
      item.set("obj", callIf(l, "createCharacter", {obj}).value());
    }
    // Hidden from the beginning, such objects are brought in by the fade in showItem.
    if (self.get("initObjectsHidden").toBool() && isNode(item.get("obj")))
      item.get("obj").set("visible", false);
    kept.set(++n, item);
  }
  self.set("items", kept);
  if (self.get("trackProgress").isNil()) {
    // Asked after the list is set, because the count is made from it. By default progress is
    // tracked only for an event of one step: one item gives true, three items give false.
    Value steps = self.callMethod("getNumStepsTodo").value();
    self.set("trackProgress", steps.toNumber(1) == 1);
  }
  return 0;
}

int setupChallenge(Call& c) {
  Value self = c.value(1);
  // The number of steps comes from a method, so a derived event can count in its own way.
  setupStepsChallenge(c.state(), self.callMethod("getNumStepsTodo").number(0));
  return 0;
}

int onShiftStart(Call& c) {
  Value self = c.value(1), l = level(c.state());
  // The start goes out as a "startEvent" trigger, the same name that handleTrigger answers.
  if (self.get("autoStart").toBool()) callIf(l, "fireTrigger", {"startEvent"});
  return 0;
}

// --- start ------------------------------------------------------------------------------------

// A second "startEvent" would show the items and make characters again: the event starts once.
void startEvent(State& s, const Value& self, const Value& data) {
  if (self.get("started").toBool() || self.get("startRequested").toBool()) return;
  // started turns true only in onStart, after the opening sequence; this flag covers the time
  // between, when a second trigger would otherwise begin again.
  self.set("startRequested", true);
  // Parameters set on the event win over the data that came with the trigger.
  Value params = self.get("eventStartParams");
  Value root = sequence(s, "eventStart", params.isNil() ? data : params);
  // Without an opening sequence an empty one is used, so that onStart still follows.
  if (root.isNil()) root = emptySequence(s);
  atEnd(s, root, self, "onStart");
}

int onStart(Call& c) {
  State& s = c.state();
  Value self = c.value(1), l = level(s);
  // Items that still hold a name get their object now. A name not found leaves the item without an
  // object, and showItems passes over it.
  for (const Value& item : self.get("items").items())
    if (objOf(item).isString()) item.set("obj", findNode(s, objOf(item)));
  // Set before the items are shown, so hooks called on the way find the event running.
  self.set("started", true);
  if (self.get("showItemsOnStart").toBool()) self.callMethod("showItems");
  if (self.get("showHintOnStart").toBool()) self.callMethod("showHint");
  if (self.get("playStartAnimation").toBool()) self.callMethod("doStartAnimation");
  callIf(l, "updateTableGroupSize");
  return 0;
}

int doStartAnimation(Call& c) {
  Value self = c.value(1);
  if (!self.get("startAnimation").isString()) return 0;
  for (const Value& item : self.get("items").items()) playNamed(objOf(item), self, "startAnimation");
  return 0;
}

// --- showing, preserving, hiding, restoring ------------------------------------------------------

int showItems(Call& c) {
  Value self = c.value(1);
  for (const Value& item : self.get("items").items())
    if (isNode(objOf(item))) self.callMethod("showItem", {item});
  return 0;
}

int showItem(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2), obj = objOf(item);
  // An item is shown once; the "showEventItem" trigger can clear this mark to show it again.
  if (!item.isTable() || item.get("shownForEvent").toBool()) return 0;
  item.set("shownForEvent", true);
  // Must run before clickable and doHighlight are set below, or the event's own values would be
  // saved as the old ones.
  self.callMethod("preserveItem", {item});
  if (!isNode(obj)) return 0;
  obj.set("clickable", true);
  obj.set("doHighlight", true);
  // The item's swap object wins over the object's. It is the node that stands in the object's
  // place while the event does not show it, so one is hidden as the other appears.
  if (item.get("swapObj").isNil()) item.set("swapObj", obj.get("swapObj"));
  Value swap = item.get("swapObj");
  // The name is resolved at each use and the item keeps the string.
  if (swap.isString()) swap = findNode(s, swap);
  if (isNode(swap)) {
    swap.set("visible", false);
    obj.set("visible", true);
  }
  // An invisible object starts at alpha 0 and the fade brings it in. One revealed by the swap is
  // already visible here, and at full alpha it appears without a fade.
  if (!obj.get("visible").toBool()) {
    obj.set("visible", true);
    obj.set("alpha", 0);
  }
  if (obj.get<double>("alpha", 1) < 1) fade(s, obj, 1, self.get<double>("showFadeInDuration", 1000), false);
  callIf(obj, "onEventShow");
  return 0;
}

void preserveBool(const Value& item, const Value& obj, const std::string& key) {
  Value v = obj.get(key);
  // A flag that was not a boolean is saved as nil, which tells restoreItem to leave it alone.
  item.set("old_" + key, v.isBoolean() ? Arg(v.toBool()) : Arg(Nil{}));
}

int preserveBoolMethod(Call& c) {
  Value item = c.value(2);
  if (item.isTable() && isNode(objOf(item))) preserveBool(item, objOf(item), c.string(3));
  return 0;
}

// Three groups, because each is saved by its own rule: a handler only if the item holds no old
// value yet, a setting always, and a flag only when it is a boolean.
constexpr const char* kHandlers[] = {"onWorkStart", "onWorkUpdate", "onWorkFinish", "onWorkCancel",
                                     "onClick"};
constexpr const char* kSettings[] = {"workAnimation", "workDuration", "workPos", "getWorkCharacter"};
constexpr const char* kFlags[] = {"clickable", "doHighlight", "stationaryActive"};

int preserveItem(Call& c) {
  State& s = c.state();
  Value item = c.value(2), obj = objOf(item);
  // Saved once only. A second run would store the event's handlers as the old ones, and the
  // originals would be lost.
  if (!item.isTable() || item.get("preserved").toBool() || !isNode(obj)) return 0;
  item.set("preserved", true);
  item.set("done", false);
  // A link back, so that code holding the object can reach its item.
  obj.set("item", item);
  // These defaults come before the item's fields are copied, so an item with numSteps 3 overwrites
  // the 1.
  tasks::setDefault(obj, "numSteps", 1);
  tasks::setDefault(obj, "stepsDone", 0);
  // An old value already on the item is kept, so an item can bring the handler that is to be put
  // back.
  for (const char* h : kHandlers)
    if (item.get(std::string("old_") + h).isNil()) item.set(std::string("old_") + h, obj.get(h));
  for (const char* k : kSettings) item.set(std::string("old_") + k, obj.get(k));
  for (const char* f : kFlags) preserveBool(item, obj, f);
  // The item's name is how triggers find the item; copied, it would rename the node itself.
  Value copy = s.global("table").get("copy");
  // The item's own fields now take over the object, which is how an item's onWorkFinish or workPos
  // comes into force. This has to follow the saving above. The fields just written, such as done
  // and those starting with old_, are copied as well.
  for (const Value& key : item.sortedKeys()) {
    if (!key.isString() || key.toString() == "obj" || key.toString() == "name") continue;
    Value v = item.get(key.toString());
    // Tables go through the script's table.copy, so the object does not share them with the item.
    // Nodes are passed as they are, since a node is the object itself and not data. If the copy
    // fails, the table is shared.
    if (v.isTable() && !isNode(v)) {
      Value copied = copy.call({v, true}).value();
      if (!copied.isNil()) v = copied;
    }
    obj.set(key.toString(), v);
  }
  return 0;
}

int hideItems(Call& c) {
  Value self = c.value(1);
  for (const Value& item : self.get("items").items())
    if (isNode(objOf(item))) self.callMethod("hideItem", {item});
  return 0;
}

int hideItem(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2), obj = objOf(item);
  if (!isNode(obj)) return 0;
  // Off at once, so the object takes no clicks while it fades.
  obj.set("clickable", false);
  Value swap = item.get("swapObj");
  if (swap.isString()) swap = findNode(s, swap);
  // The reverse of showItem: with a swap object the two change places without a fade; without one
  // the object fades and is then made invisible.
  if (isNode(swap)) {
    obj.set("visible", false);
    swap.set("visible", true);
    callIf(swap, "onEventItemHidden", {item});
  } else {
    fade(s, obj, 0, self.get<double>("foundFadeOutDuration", 200), true);
  }
  callIf(obj, "onEventHide");
  return 0;
}

int restoreItem(Call& c) {
  Value item = c.value(2), obj = objOf(item);
  if (!item.isTable()) return 0;
  Value restore = item.get("onRestoreItem");
  // The item's own hook goes first, and it runs even for an item without a node or one that was
  // never preserved.
  if (restore.isFunction()) restore.call({item});
  // Without saved values the loops below would overwrite the object's handlers with nil.
  if (!isNode(obj) || !item.get("preserved").toBool()) return 0;
  // A saved nil is written back as well, so a handler the event added disappears. The preserved
  // mark stays, so restoring again at the end of the event writes the same values once more.
  for (const char* h : kHandlers) obj.set(h, item.get(std::string("old_") + h));
  // An engine flag has no empty state: one that was never set keeps its present value.
  for (const char* f : kFlags)
    if (Value v = item.get(std::string("old_") + f); v.isBoolean()) obj.set(f, v);
  for (const char* k : kSettings) obj.set(k, item.get(std::string("old_") + k));
  return 0;
}

int restoreItems(Call& c) {
  Value self = c.value(1);
  for (const Value& item : self.get("items").items()) {
    // Each item is restored before its bar goes, and both calls pass over what an item does not
    // have.
    self.callMethod("restoreItem", {item});
    self.callMethod("removeDecals", {item});
  }
  return 0;
}

// --- steps and items done ------------------------------------------------------------------------

int stepDone(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2), obj = objOf(item);
  // Steps for a finished item are ignored, so a late call adds neither score nor progress.
  if (!item.isTable() || item.get("done").toBool()) return 0;
  // An item without an object is complete after one step.
  double done = 1, needed = 1;
  if (obj.isTable()) {
    done = obj.get<double>("stepsDone", 0) + 1;
    needed = obj.get<double>("numSteps", 1);
    obj.set("stepsDone", done);
  }
  // With numSteps 3 the first two calls go on below and the third becomes itemDone. itemDone
  // grants its own score, so scoreOneDone is given once for each step, three times in all.
  if (done >= needed) {
    auto answer = self.callMethod("itemDone", {item});
    return answer.value().isNil() ? 0 : c.push(answer.value());
  }
  self.callMethod("scoreItemDone", {item});
  self.callMethod("onProgress");
  sample(s, "sound_event_item_complete");
  auto answer = self.callMethod("onStepDone", {item});
  return answer.value().isNil() ? 0 : c.push(answer.value());
}

int itemDone(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2);
  // A call without an item still counts: a fresh table stands in for it and passes through the
  // whole procedure.
  if (!item.isTable()) item = s.newTable();
  if (item.get("done").toBool()) return 0;
  Value obj = objOf(item);
  // Remembered for getFloaterPosition, which later places the winning floater at this item.
  self.set("lastItemDone", item);
  // Marked before any hook is called, so a hook that reports the same item again changes nothing.
  item.set("done", true);
  self.callMethod("incItemDone", {item});
  if (self.get("hideItemOnDone").toBool()) self.callMethod("hideItem", {item});
  if (isNode(obj)) {
    if (!obj.get("useCustomCursor").isNil()) obj.set("useCustomCursor", false);
    callIf(obj, "onEventItemDone");
  }
  // The bar is finished here while the item still holds it; removeDecals below lets go of it.
  if (isNode(item.get("bar"))) callIf(item.get("bar"), "finish");
  self.callMethod("scoreItemDone", {item});
  callIf(self, "onEventStepDone", {item});
  callIf(level(s), "onEventStepDone", {self, item});
  if (self.get("playDoneAnimation").toBool() && isNode(obj)) playNamed(obj, self, "doneAnimation");
  self.callMethod("hideHintArrow");
  // Only now does the object get its own handlers back, so the hooks and the done animation above
  // still work with the event's settings.
  self.callMethod("restoreItem", {item});
  self.callMethod("removeDecals", {item});
  // Must follow incItemDone, as the progress may be taken from the number of items done.
  self.callMethod("onProgress");
  sample(s, "sound_event_item_complete");
  // Comes last because it may win the event, which restores all the items. A sequence it answers
  // is handed up to the caller.
  auto answer = self.callMethod("onItemDone", {item});
  return answer.value().isNil() ? 0 : c.push(answer.value());
}

int incItemDone(Call& c) {
  Value self = c.value(1);
  self.set("itemsDone", self.get<double>("itemsDone", 0) + 1);
  return 0;
}

int scoreItemDone(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2);
  double score = self.get<double>("scoreOneDone", 0);
  // Zero, a negative score and one that is not a number all grant nothing.
  if (!(score > 0)) return 0;
  Value p = self.callMethod("getFloaterPosition", {objOf(item)}).value();
  // The fallback point is the same one that getFloaterPosition picks when it finds no other.
  scoreFloater(s, "generic", "EVENT_SCORE_ONE_DONE", p.get<double>("x", 512), p.get<double>("y", 300), score);
  return 0;
}

int onItemDone(Call& c) {
  Value self = c.value(1), item = c.value(2);
  // The last item wins the event and any other plays the thanks. Both go by name through the
  // object, so a derived event can replace either one.
  auto answer = self.callMethod("areAllItemsDone").truthy() ? self.callMethod("eventWon")
                                                            : self.callMethod("onStepDone", {item});
  return answer.value().isNil() ? 0 : c.push(answer.value());
}

int onStepDone(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2), obj = objOf(item);
  // With two items done and the object at its first step the id is "eventThanks2_1". If there is
  // no such sequence, the plain "eventThanks" is tried directly, without a stop at "eventThanks2".
  std::string id = "eventThanks" + script::plainNumber(self.get<double>("itemsDone", 0));
  if (obj.isTable() && obj.get("stepsDone").isNumber())
    id += "_" + script::plainNumber(obj.get<double>("stepsDone", 0));
  Value params = self.get("sequenceThanksParams");
  Value root = sequence(s, id, params);
  if (root.isNil()) root = sequence(s, "eventThanks", params);
  return root.isNil() ? 0 : c.push(root);
}

int areAllItemsDone(Call& c) {
  Value self = c.value(1);
  double total = self.callMethod("getNumItemsTodoTotal").number(0);
  // More items done than asked for also counts as finished, and so does an event with nothing to
  // do.
  return c.push(self.get<double>("itemsDone", 0) >= total);
}

int getNumItemsTodoTotal(Call& c) { return c.push(double(c.value(1).get("items").length())); }

int getNumStepsTodo(Call& c) {
  Value self = c.value(1);
  // A number given as numItemsTodo settles the question. Otherwise the objects' numSteps are added
  // up, so objects with 3 and 1 make 4.
  if (self.get("numItemsTodo").isNumber()) return c.push(self.get("numItemsTodo"));
  double sum = 0;
  for (const Value& item : self.get("items").items()) {
    Value obj = objOf(item);
    if (obj.isTable() && obj.get("numSteps").isNumber()) sum += obj.get<double>("numSteps", 0);
  }
  // No object states its steps, for example before the items are shown, so every item counts as
  // one.
  if (sum == 0) return c.push(self.callMethod("getNumItemsTodoTotal").number(0));
  return c.push(sum);
}

int getProgress(Call& c) {
  Value self = c.value(1);
  double n = self.callMethod("getNumStepsTodo").number(0);
  double d = 0;
  for (const Value& item : self.get("items").items()) {
    Value obj = objOf(item);
    if (obj.isTable() && obj.get("stepsDone").isNumber()) d += obj.get<double>("stepsDone", 0);
  }
  // If no object has recorded a step, the finished items are counted. With 4 steps to do, one
  // recorded step gives 1 / 4 = 0.25.
  if (d == 0) d = self.get<double>("itemsDone", 0);
  // Nothing to do reads as complete and also avoids a division by zero.
  return c.push(n > 0 ? d / n : 1.0);
}

int onProgress(Call& c) {
  Value self = c.value(1);
  // The fraction comes from the object's own getProgress, so a derived event such as a delivery
  // reports by its own measure.
  tellChallenge(c.state(), "onEventProgress", {self.callMethod("getProgress").number(0)});
  return 0;
}

// --- win, loss, end ------------------------------------------------------------------------------

int eventWon(Call& c) {
  State& s = c.state();
  Value self = c.value(1), l = level(s);
  double all = self.get<double>("scoreAllDone", 0);
  if (all > 0) {
    // Asked without an object, so the answer comes from the event, the hero or the item finished
    // last.
    Value p = self.callMethod("getFloaterPosition").value();
    double x = p.get<double>("x", 512), y = p.get<double>("y", 300);
    // When the items scored too, the last item's floater may be at the same point, so this one is
    // set 60 further along y and starts 800 ms later.
    scoreFloater(s, "eventDone", "EVENT_SCORE_ALL_DONE", x, y + 60, all,
                 self.get<double>("scoreOneDone", 0) > 0 ? 800 : 0);
    Value top = l.isTable() ? l.get("topLayer") : Value();
    if (isNode(top)) {
      // The burst goes to the level's top layer at the floater's point, after a delay of 200 ms.
      Value wait = s.newTable(), burst = s.newTable();
      wait.set("delay", 200);
      burst.set("particle", "effects:particles");
      burst.set("emitter", "event_done_blast");
      burst.set("ex", x);
      burst.set("ey", y);
      top.callMethod("animate", {wait, burst});
    }
  }
  // Empty in this class: a derived event can clean up here while the items still have their event
  // settings.
  self.callMethod("eventEnd");
  self.callMethod("hideHintArrow");
  self.set("won", true);
  // Set before the items are restored and the challenge is told. onShiftFinishStart reads it and
  // does not settle the event a second time.
  self.set("completed", true);
  self.callMethod("restoreItems");
  tellChallenge(s, "onEventCompleted");
  // Hiding follows restoring, because the restored flags may make an object clickable again and
  // hideItem turns that off.
  if (self.get("hideItemsOnWin").toBool() || self.get("hideItemsAtEnd").toBool())
    self.callMethod("hideItems");
  sample(s, "sound_event_complete");
  callIf(l, "updateTableGroupSize");
  // The closing sequence is answered to the caller and not started here.
  Value root = sequence(s, "eventWon");
  return root.isNil() ? 0 : c.push(root);
}

int eventLost(Call& c) {
  State& s = c.state();
  Value self = c.value(1), l = level(s);
  // Runs in the same order as a win, for the same reasons, but grants no score and plays no sound.
  self.callMethod("eventEnd");
  self.callMethod("hideHintArrow");
  self.set("won", false);
  self.set("completed", true);
  self.callMethod("restoreItems");
  tellChallenge(s, "onEventFailed");
  if (self.get("hideItemsOnLose").toBool() || self.get("hideItemsAtEnd").toBool())
    self.callMethod("hideItems");
  callIf(l, "updateTableGroupSize");
  Value root = sequence(s, "eventLost");
  return root.isNil() ? 0 : c.push(root);
}

// An empty handler lets callers use these methods on any event without first testing for them.
int nothing(Call&) { return 0; }

int onShiftFinishStart(Call& c) {
  Value self = c.value(1);
  // An event still open when the shift ends is settled now. It is lost unless something has set
  // won without completing it, in which case the full win is carried out.
  if (!self.get("completed").toBool()) self.callMethod(self.get("won").toBool() ? "eventWon" : "eventLost");
  return 0;
}

int onShiftFinish(Call& c) {
  State& s = c.state();
  Value self = c.value(1), player = s.global("player");
  // The clean-up comes before the story test, so the objects are restored even when the story is
  // skipped.
  self.callMethod("hideHintArrow");
  self.callMethod("restoreItems");
  if (player.isTable() && player.get("skipAllStory").toBool()) return 0;
  std::string id = self.get("won").toBool() ? "eventWonAtEnd" : "eventLostAtEnd";
  Value root = sequence(s, id);
  if (root.isNil()) return 0;
  // Done only when there is a closing sequence to play, and with that sequence's id.
  callIf(level(s), "removeSpecialEmotions", {id});
  return c.push(root);
}

// --- progress bars -------------------------------------------------------------------------------

int createProgressBar(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2), obj = objOf(item), l = level(s);
  // item.bar has two uses: before creation it may hold the name of a blueprint, afterwards it
  // holds the node. A node here therefore means the bar exists, and a second call does nothing.
  if (!item.isTable() || isNode(item.get("bar")) || !isNode(obj) || item.get("noProgressBar").toBool())
    return 0;
  Value name = item.get("bar");
  // The item's name wins over the event's, and "progressbar_default" serves when neither is a
  // string.
  if (!name.isString()) name = self.get("bar");
  if (!name.isString()) name = Value();
  Value blueprint =
      s.global("blueprints").isTable()
          ? s.global("blueprints").get(name.isString() ? name.toString() : "progressbar_default")
          : Value();
  if (!blueprint.isTable()) {
    badInput(s, self, "bar",
             "no blueprint '" + name.toString("progressbar_default") + "'; the item shows no bar");
    // Remembered on the item, so the problem is reported once and not at each later call.
    item.set("noProgressBar", true);
    return 0;
  }
  // The blueprint is copied because many bars are made from the same one.
  Value desc = s.global("table").get("copy").call({blueprint, true}).value();
  Value bar = callIf(l, "add", {desc}).value();
  if (!isNode(bar)) return 0;
  // An absolute position on the object wins. Otherwise the bar is placed relative to the object,
  // by the first offset found on the item, the object or the event.
  Value abs = obj.get("absBarPos");
  if (abs.isTable()) {
    bar.set("location", abs);
  } else {
    Value off = item.get("barPos");
    if (!off.isTable()) off = obj.get("barPos");
    if (!off.isTable()) off = self.get("barPos");
    // The offset may be {x = 10, y = -40} or the list {10, -40}. With the object at x 300 the bar
    // stands at 310; a missing part counts as 0.
    double ox = off.isTable() ? off.get("x").toNumber(off.get(1.0).toNumber(0)) : 0;
    double oy = off.isTable() ? off.get("y").toNumber(off.get(2.0).toNumber(0)) : 0;
    bar.set("x", obj.get<double>("x", 0) + ox);
    bar.set("y", obj.get<double>("y", 0) + oy);
  }
  Value floor = obj.get("barFloor");
  // Needs the bar's position set first, as it reads worldY. Without a barFloor, an object with
  // worldFloor 400 and a bar at worldY 350 give 400 - 350 + 1 = 51.
  bar.set("floor", floor.isNumber() ? floor.toNumber()
                                    : obj.get<double>("worldFloor", 0) - bar.get<double>("worldY", 0) + 1);
  // The bar is created unseen, and showProgressBar fades it in.
  bar.set("alpha", 0);
  callIf(bar, "setProgress", {c.number(3, 0)});
  item.set("bar", bar);
  return 0;
}

int showProgressBar(Call& c) {
  Value self = c.value(1), bar = c.value(2).isTable() ? c.value(2).get("bar") : Value();
  if (isNode(bar)) fade(c.state(), bar, 1, self.get<double>("barFadeDuration", 600), false);
  return 0;
}

int hideProgressBar(Call& c) {
  Value self = c.value(1), bar = c.value(2).isTable() ? c.value(2).get("bar") : Value();
  // The bar only turns transparent and stays with the item, so it can be shown again; removeDecals
  // is what takes it away.
  if (isNode(bar)) fade(c.state(), bar, 0, self.get<double>("barFadeDuration", 600), false);
  return 0;
}

int stopBlinkBar(Call& c) {
  State& s = c.state();
  Value bar = c.value(2).isTable() ? c.value(2).get("bar") : Value();
  if (!isNode(bar) || bar.get("blink").isNil()) return 0;
  Value cancel = s.global("KQ").get("cancelAnimation");
  // blink holds what animate answered in blinkBar, which is what the cancel function needs.
  if (cancel.isFunction()) cancel.call({bar.get("blink")});
  bar.set("blink", Nil{});
  // The blink may have been stopped half faded, so the front is put back to full alpha.
  if (isNode(bar.get("front"))) bar.get("front").set("alpha", 1);
  return 0;
}

int blinkBar(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2);
  Value bar = item.isTable() ? item.get("bar") : Value();
  // A bar that already blinks is left alone, unless the fourth argument asks for a restart, for
  // instance at another speed.
  if (!isNode(bar) || (!bar.get("blink").isNil() && !c.boolean(4))) return 0;
  // The running blink must be cancelled before its handle is overwritten below, or nothing could
  // stop it afterwards.
  self.callMethod("stopBlinkBar", {item});
  Value front = bar.get("front");
  if (!isNode(front)) return 0;
  // The time for one direction: with the default of 200 a full blink between alpha 1 and 0.3 lasts
  // 400 ms.
  double ms = c.number(3, 200);
  Value step = s.newTable(), blink = s.newTable();
  blink.set("startAlpha", 1);
  blink.set("endAlpha", 0.3);
  blink.set("fadeIn", ms);
  blink.set("fadeOut", ms);
  step.set("blink", blink);
  step.set("loops", -1);
  bar.set("blink", front.callMethod("animate", {step}).value());
  return 0;
}

int removeDecals(Call& c) {
  State& s = c.state();
  Value self = c.value(1), item = c.value(2);
  Value bar = item.isTable() ? item.get("bar") : Value();
  if (!isNode(bar)) return 0;
  // Stopped while the item still holds the bar, since stopBlinkBar finds it through the item.
  self.callMethod("stopBlinkBar", {item});
  Value out = s.newTable(), gone = s.newTable(), steps = s.newTable();
  out.set("alpha", 0);
  out.set("duration", c.number(3, self.get<double>("barFadeDuration", 600)));
  // The node removes itself in the second step, after the fade.
  gone.set("remove", true);
  steps.set(1, out);
  steps.set(2, gone);
  bar.callMethod("animate", {steps});
  // The item lets go at once while the node is still fading, so later calls for this item no
  // longer touch the old bar.
  item.set("bar", Nil{});
  return 0;
}

// --- hint arrow ----------------------------------------------------------------------------------

int showHint(Call& c) {
  Value self = c.value(1), given = c.value(2);
  // A hint given here replaces the stored one, so that hideHintArrow later removes the arrow from
  // the right object. Any other kind of argument shows the stored hint.
  if (given.isTable() || given.isString()) self.set("hintObject", given);
  Value hint = self.get("hintObject");
  if (!hint.isNil()) callIf(level(c.state()), "placeHintArrow", {hint});
  return 0;
}

int hideHintArrow(Call& c) {
  Value hint = c.value(1).get("hintObject");
  if (!hint.isNil()) callIf(level(c.state()), "removeHintArrow", {hint});
  return 0;
}

int onInactivity(Call& c) {
  Value hint = c.value(1).get("inactivityHintObject");
  // This hint is kept apart from hintObject, so hideHintArrow does not look at it. The answer is
  // true with or without a hint.
  if (!hint.isNil()) callIf(level(c.state()), "placeHintArrow", {hint});
  return c.push(true);
}

// --- triggers and lookups ------------------------------------------------------------------------

int handleTrigger(Call& c) {
  State& s = c.state();
  Value self = c.value(1), data = c.value(3);
  // Names that match none of the branches are ignored.
  std::string name = c.string(2, "");
  if (name == "startEvent") {
    startEvent(s, self, data);
  } else if (name == "eventStep") {
    callIf(self, "onStep");
  } else if (name == "endEvent") {
    // Goes straight to the closing part, without the settlement that onShiftFinishStart makes.
    self.callMethod("onShiftFinish");
  } else if (name == "showEventItems") {
    self.callMethod("showItems");
  } else if (name == "showEventItem") {
    Value item = self.callMethod("determineItem", {data}).value();
    if (!item.isTable()) return 0;
    if (data.isTable() && data.get("resetShowForEvent").toBool()) {
      // All three marks must go: shownForEvent would stop showItem, preserved would stop the
      // item's fields from being copied again, and done would make later steps count for nothing.
      item.set("shownForEvent", false);
      item.set("preserved", false);
      item.set("done", false);
    }
    self.callMethod("showItem", {item});
    Value swap = item.get("swapObj");
    if (swap.isString()) swap = findNode(s, swap);
    // The swap object has just been hidden by showItem, so on request the hero's work at it is
    // called off.
    if (data.isTable() && data.get("cancelTasks").toBool() && isNode(swap))
      callIf(s.global("taskSystem"), "abortWorkTasksFor", {s.global("hero"), swap});
  } else if (name == "showHint") {
    self.callMethod("showHint", {data});
  }
  return 0;
}

int getItemForObject(Call& c) {
  State& s = c.state();
  Value self = c.value(1), obj = c.value(2);
  if (!obj.isTable()) return 0;
  // The objects are compared by identity. An item that still holds a name does not match, which is
  // why onInitialized looks for names separately.
  for (const Value& item : self.get("items").items())
    if (same(s, objOf(item), obj)) return c.push(item);
  return 0;
}

Value determine(State& s, const Value& self, const Value& v, int depth) {
  Value items = self.get("items");
  // A number is the place in the list, counted as the script does from 1.
  if (v.isNumber()) return items.get(v.toNumber());
  Value node = v;
  if (v.isString()) {
    for (const Value& item : items.items()) {
      Value obj = objOf(item);
      // An item is found by its own name or by its object's. If neither matches, the name is
      // looked up in the level and the node found is compared below.
      if (item.get("name").toString() == v.toString() ||
          (isNode(obj) && obj.get("name").toString() == v.toString()))
        return item;
    }
    node = callIf(level(s), "getSpriteExt", {v}).value();
  }
  if (!node.isTable()) return Value();
  // The table may be an item itself or the object of one.
  for (const Value& item : items.items())
    if (same(s, item, node) || same(s, objOf(item), node)) return item;
  // A node is not searched further. The depth limit ends the search in a table that contains
  // itself.
  if (depth > 4 || isNode(node)) return Value();
  // Trigger data may wrap the reference. {params = {name = "plant"}} matches nothing itself, so
  // params is tried, and in there the name "plant" finds the item.
  for (const char* key : {"params", "meta", "name"})
    if (Value found = determine(s, self, node.get(key), depth + 1); !found.isNil()) return found;
  return Value();
}

int determineItem(Call& c) { return c.push(determine(c.state(), c.value(1), c.value(2), 0)); }

int getFloaterPosition(Call& c) {
  State& s = c.state();
  Value self = c.value(1), obj = c.value(2);
  auto pointOf = [&](const Value& p) {
    // A new table is made, so a caller that changes the answer does not move the object's own
    // floater position.
    return p.isTable() ? point(s, p.get<double>("x", 0), p.get<double>("y", 0)) : Value();
  };
  // The order of choice is the given object, the event, the hero if floatersFromHero is set, and
  // the item finished last.
  if (obj.isTable() && obj.get("floaterPosition").isTable())
    return c.push(pointOf(obj.get("floaterPosition")));
  if (self.get("floaterPosition").isTable()) return c.push(pointOf(self.get("floaterPosition")));
  Value hero = s.global("hero");
  if (self.get("floatersFromHero").toBool() && hero.isTable())
    return c.push(pointOf(hero.get("floaterPosition")));
  Value last = self.get("lastItemDone");
  Value lastObj = objOf(last);
  if (isNode(lastObj)) {
    if (lastObj.get("floaterPosition").isTable()) return c.push(pointOf(lastObj.get("floaterPosition")));
    double left = lastObj.get<double>("left", lastObj.get<double>("x", 0));
    // The middle of the object's upper edge: left 200, width 80 and top 150 give 200 + 80 / 2 =
    // 240 and 150. An object without left or top uses its x or y.
    return c.push(point(s, left + lastObj.get<double>("width", 0) / 2,
                        lastObj.get<double>("top", lastObj.get<double>("y", 0))));
  }
  s.print("Could not figure out a floater position. Picking the middle of the screen...");
  return c.push(point(s, 512, 300));
}

int getProductNames(Call& c) { return c.push(c.state().newTable()); }

// The methods call one another by these names through the object, not as C++ functions, so an
// override in a derived event takes effect inside the base procedures too.
const script::Method kMethods[] = {{"init", init},
                                   {"onInitialized", onInitialized},
                                   {"setupChallenge", setupChallenge},
                                   {"onShiftStart", onShiftStart},
                                   {"handleTrigger", handleTrigger},
                                   {"onStart", onStart},
                                   {"doStartAnimation", doStartAnimation},
                                   {"onInactivity", onInactivity},
                                   {"onMouseDown", nothing},
                                   {"onMouseUp", nothing},
                                   {"onMouseMoved", nothing},
                                   {"onMessageClick", nothing},
                                   {"getProductNames", getProductNames},
                                   {"showItems", showItems},
                                   {"showItem", showItem},
                                   {"preserveItem", preserveItem},
                                   {"preserveBool", preserveBoolMethod},
                                   {"hideItems", hideItems},
                                   {"hideItem", hideItem},
                                   {"restoreItem", restoreItem},
                                   {"restoreItems", restoreItems},
                                   {"stepDone", stepDone},
                                   {"itemDone", itemDone},
                                   {"incItemDone", incItemDone},
                                   {"scoreItemDone", scoreItemDone},
                                   {"onItemDone", onItemDone},
                                   {"onStepDone", onStepDone},
                                   {"areAllItemsDone", areAllItemsDone},
                                   {"getNumItemsTodoTotal", getNumItemsTodoTotal},
                                   {"getNumStepsTodo", getNumStepsTodo},
                                   {"getProgress", getProgress},
                                   {"onProgress", onProgress},
                                   {"eventWon", eventWon},
                                   {"eventLost", eventLost},
                                   {"eventEnd", nothing},
                                   {"onShiftFinishStart", onShiftFinishStart},
                                   {"onShiftFinish", onShiftFinish},
                                   {"createProgressBar", createProgressBar},
                                   {"showProgressBar", showProgressBar},
                                   {"hideProgressBar", hideProgressBar},
                                   {"stopBlinkBar", stopBlinkBar},
                                   {"blinkBar", blinkBar},
                                   {"removeDecals", removeDecals},
                                   {"showHint", showHint},
                                   {"hideHintArrow", hideHintArrow},
                                   {"determineItem", determineItem},
                                   {"getItemForObject", getItemForObject},
                                   {"getFloaterPosition", getFloaterPosition}};

// The class is also made a global, under which scripts can reach it. DeliverEvent runs this module
// before it derives from the class.
void install(State& s) { s.setGlobal("Event", s.getClass("Event").methods(kMethods).record()); }

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/events/Event", mivella::game::install);
