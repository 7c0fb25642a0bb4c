// The object base of Object (and the empty level walks of SpriteExt).
#include "game/objects/ObjectBase.h"

#include <string>

#include "engine/loop/Engine.h"
#include "engine/objects/Stations.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"

namespace mivella::game {

namespace objects {

using script::Value;

script::Answer callClass(script::State& s, std::string_view className, std::string_view method,
                         std::initializer_list<script::Arg> args) {
  // The lookup starts at the class record, so an override on self or on a subclass is bypassed.
  // Nothing is put in front of the arguments: the caller passes self as the first one, as
  // onLevelInitialized does.
  Value fn = s.classRecord(className).get(method);
  if (!fn.isFunction()) return script::Answer();
  return fn.call(args);
}

// The hook is looked up once: these calls run for every listener on every frame.
script::Answer callIf(const Value& self, std::string_view method, std::initializer_list<script::Arg> args) {
  // Anything that is not a table gets an empty answer, so callers hand over the result of a get or
  // a global, such as hints or the level, without testing it first.
  if (!self.isTable()) return script::Answer();
  Value fn = self.get(method);
  if (!fn.isFunction()) return script::Answer();
  const script::Arg* a = args.begin();
  // An initializer list has its length fixed in the source, so putting self in front takes one
  // case per argument count. Five or more arguments go through callMethod, which looks the method
  // up a second time.
  switch (args.size()) {
    case 0:
      return fn.call({self});
    case 1:
      return fn.call({self, a[0]});
    case 2:
      return fn.call({self, a[0], a[1]});
    case 3:
      return fn.call({self, a[0], a[1], a[2]});
    case 4:
      return fn.call({self, a[0], a[1], a[2], a[3]});
    default:
      return self.callMethod(method, args);
  }
}

bool nonEmptyText(const Value& v) { return v.isString() && !v.toString().empty(); }

Value flag(script::State& s, bool b) {
  // The bool becomes a script value by being stored in a table and read back, which costs one
  // table per call.
  Value holder = s.newTable();
  holder.set("v", b);
  return holder.get("v");
}

engine::Stations::Button* stationButton(script::State& s, const script::Value& self) {
  return stationButton(s, engine::Engine::of(s).indexOf(self));
}

engine::Stations::Button* stationButton(script::State& s, std::uint32_t node) {
  // The null answer must be tested before use; a valid node yields the address of the entry held
  // by Stations, which the caller does not own.
  return node == engine::kNoNode ? nullptr : &engine::Stations::of(s).button(node);
}

void appendNamedObjects(script::State& s, const Value& self, const Value& list, std::string_view prefix,
                        int count) {
  Value level = tasks::level(s);
  for (int i = 1; i <= count; ++i) {
    std::string key = std::string(prefix) + std::to_string(i);
    Value name = self.get(key);
    // A gap does not end the walk: with count 3 and only prefix1 and prefix3 set, both objects are
    // appended, next to each other and after whatever the list already held.
    if (name.isNil()) continue;
    // Without a level callIf answers nothing, so each name that is set ends up reported as
    // missing.
    Value object = callIf(level, "getObject", {name}).value();
    if (object.isTable())
      list.set(static_cast<double>(list.length() + 1), object);
    else
      engine::Stations::of(s).reportBadSetting(self, key, "no object is named '" + name.toString() + "'");
  }
}

}  // namespace objects

namespace {

using namespace objects;
using script::Call;
using script::State;
using script::Value;
using tasks::setDefault;

Value theLevel(State& s) { return tasks::level(s); }

// A fresh descriptor per call: a shared one would be bound to the first actor it was queued for.
Value taskDescriptor(State& s, const char* cls, const Value& target) {
  Value d = s.newTable();
  d.set("class", cls);
  d.set("target", target);
  return d;
}

// Returns no values. It stands in for both level hooks on SpriteExt, so a sprite with no version
// of its own still has something to call.
int emptyHook(Call&) { return 0; }

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("Object", self, desc);
  setDefault(self, "workSoundId", "");
  setDefault(self, "workSoundLooping", false);
  setDefault(self, "wrongDuration", 800);
  setDefault(self, "wrongAnimation", "shakeno");
  setDefault(self, "wrongCycles", 2);
  setDefault(self, "wrongWhenFinished", "default");
  setDefault(self, "wrongFrameTime", -1);
  setDefault(self, "wrongIsBlocking", false);
  // Only an object without idleAnimations gets the three entries, idle1 to idle3; a list that is
  // already there is kept whole. The tables are built anew for each object, so changing one
  // object's list leaves the others alone.
  if (self.get("idleAnimations").isNil()) {
    Value idle = s.newTable();
    for (int i = 1; i <= 3; ++i) {
      Value entry = s.newTable();
      entry.set("a", "idle" + std::to_string(i));
      entry.set("f", 150);
      entry.set("c", 1);
      idle.set(i, entry);
    }
    self.set("idleAnimations", idle);
  }
  // The test is for nil and not for truth, so an initialClickable of false does switch clickable
  // off. It comes last in order to override the value clickable has by then.
  Value initialClickable = self.get("initialClickable");
  if (!initialClickable.isNil()) self.set("clickable", initialClickable);
  return 0;
}

// Turns the names under additionalClick1 to additionalClick5 into the objects themselves, then
// gives each linked object this object's click state and hands it to addObjectToController.
int onLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callClass(s, "SpriteExt", "onLevelInitialized", {self});
  Value level = theLevel(s);
  for (int i = 1; i <= 5; ++i) {
    std::string key = "additionalClick" + std::to_string(i);
    Value name = self.get(key);
    // Once resolved, the key holds an object instead of text, so a second run passes over it.
    if (!name.isString()) continue;
    Value linked = callIf(level, "getObject", {name}).value();
    if (!linked.isTable()) {
      engine::Stations::of(s).reportBadSetting(self, key, "no object is named '" + name.toString() + "'");
      continue;
    }
    self.set(key, linked);
    // Worked out once, here: a clickable, visible object with alpha 0 gives false, and a missing
    // alpha counts as 1. The result replaces the linked object's own clickable.
    bool shown =
        self.get("clickable").toBool() && self.get("visible").toBool() && self.get<double>("alpha", 1) > 0;
    linked.set("clickable", shown);
    self.callMethod("addObjectToController", {linked});
  }
  return 0;
}

// cpp_onClick has the first say. A truthy answer ends the click there; otherwise the work chain
// runs, but the value returned is still that of cpp_onClick.
int onClick(Call& c) {
  Value self = c.value(1);
  auto taken = self.callMethod("cpp_onClick");
  if (!taken.truthy()) self.callMethod("onClickAddWorkTask");
  return c.push(taken.value());
}

// The steps run in the order worker, permission, task, sound, and each goes through a method on
// self so that a subclass can replace just one. Having no worker or being refused ends the click
// with neither a task nor a sound.
int onClickAddWorkTask(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value worker = self.callMethod("getWorkCharacter").value();
  if (!worker.isTable()) return 0;
  if (!self.callMethod("allowWork", {worker}).truthy()) return 0;
  Value level = theLevel(s);
  Value entertainer = level.isTable() ? level.get("entertainer") : Value();
  // The level's entertainer is given an EntertainTask directly and so skips addWorkTaskFor and the
  // level hook called there. Any other worker takes that route.
  if (entertainer.isTable() && s.rawEquals(entertainer, worker)) {
    worker.callMethod("addTask", {taskDescriptor(s, "EntertainTask", self)});
    Value hints = s.global("hints");
    // Two sequences are reported, a general one and one per character: a worker named "anna"
    // yields "entertainer" and "entertaineranna".
    callIf(hints, "successfulSequence", {"entertainer"});
    callIf(hints, "successfulSequence", {"entertainer" + worker.get("name").toString()});
  } else {
    self.callMethod("addWorkTaskFor", {worker});
  }
  // The result of addWorkTaskFor is not read, so the click sounds even when the level's hook took
  // the work over.
  self.callMethod("playSample", {"sound_object_clicked"});
  return 0;
}

int getWorkCharacter(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value character = self.get("workCharacter");
  // A name is resolved on first use and the character stored in its place. A name that resolves to
  // nothing clears the property, so later calls go straight to cpp_getWorkCharacter.
  if (character.isString()) {
    character = tasks::resolveSprite(s, character);
    if (!character.isTable()) character = Value();
    self.set("workCharacter", character);
  }
  if (character.isTable()) {
    // A blocked character answers nil at once, with no substitute chosen, whereas one that is
    // merely inactive falls through to cpp_getWorkCharacter below.
    if (character.get("blockWork").toBool()) return c.pushNil();
    Value active = character.get("isWorkActive");
    // isWorkActive may be a plain value or a function; a function is called with the character and
    // its answer is used instead.
    if (active.isFunction()) active = active.call({character}).value();
    if (tasks::unlessFalse(active)) return c.push(character);
  }
  auto chosen = self.callMethod("cpp_getWorkCharacter");
  return c.push(chosen.value());
}

// The default lets everyone work. An object replaces this to turn a worker away, and
// onClickAddWorkTask then queues nothing.
int allowWork(Call& c) { return c.push(true); }

int addWorkTaskFor(Call& c) {
  State& s = c.state();
  Value self = c.value(1), worker = c.value(2);
  auto before = callIf(theLevel(s), "beforeAddWorkTaskOnClick", {self, worker});
  // A truthy answer from the level means it has dealt with the click: it is passed back and no
  // WorkTask is queued. In the other case nil is returned even though a task was added.
  if (before.truthy()) return c.push(before.value());
  if (worker.isTable()) worker.callMethod("addTask", {taskDescriptor(s, "WorkTask", self)});
  return c.pushNil();
}

int onWorkStart(Call& c) {
  Value self = c.value(1), task = c.value(2);
  // This must precede cpp_onWorkStart; afterwards it would replace any work animation that the
  // hook had started on the actor.
  if (task.isTable()) callIf(task.get("actor"), "playDefaultAnimation");
  auto answer = self.callMethod("cpp_onWorkStart", {task});
  return c.push(answer.value());
}

int defaultOnWorkStart(Call& c) {
  Value self = c.value(1), task = c.value(2);
  Value statusObjects = self.get("statusObjects");
  // The list is read from 1 up to the first nil, so entries behind a gap are not told.
  for (double i = 1; statusObjects.isTable(); ++i) {
    Value listener = statusObjects.get(i);
    if (listener.isNil()) break;
    callIf(listener, "status_onWorkStart", {self});
  }
  std::string keyword = c.string(3, "work");
  Value actor = task.isTable() ? task.get("actor") : Value();
  // A duration given as the fourth argument is taken as it is; only a computed one goes through
  // getWorkDurationWith and so through the actor's multiplier.
  double duration =
      c.isNil(4) ? self.callMethod("getWorkDurationWith", {actor, keyword}).number(0) : c.number(4);
  // The task receives the duration even when it is 0, but then neither animation nor sound starts.
  if (task.isTable()) task.set("duration", duration);
  if (duration > 0) self.callMethod("playAnimationWithKeyword", {keyword, actor, duration});
  return 0;
}

// The keyword picks the setting: "work" reads workDuration. A base of 2000 with an actor
// multiplier of 0.5 gives 1000. A base that is not a number counts as 0, and an actor without
// calcValue keeps the multiplier 1.
int getWorkDurationWith(Call& c) {
  Value self = c.value(1), actor = c.value(2);
  std::string keyword = c.string(3, "work");
  double base = self.callMethod("calcValue", {keyword + "Duration"}).number(0);
  double multiplier = 1;
  if (actor.isTable() && actor.get("calcValue").isFunction())
    multiplier = actor.callMethod("calcValue", {"actorWorkDurationMultiplier", 1}).number(1);
  return c.push(base * multiplier);
}

// The settings come from self under keys built from the keyword, such as workAnimation and
// workFrameTime, while the animation plays on the actor, or on self if no actor is given. Sounds
// are played by self in either case.
int playAnimationWithKeyword(Call& c) {
  Value self = c.value(1);
  std::string keyword = c.string(2, "work");
  Value actor = c.isNil(3) ? self : c.value(3);
  Value direction = self.get(keyword + "Direction");
  if (!direction.isNil()) actor.set("direction", direction);
  Value animation = self.get(keyword + "Animation");
  if (!animation.isNil()) {
    Value frameTime = self.get(keyword + "FrameTime");
    actor.callMethod("playAnimation", {animation, self.get(keyword + "Cycles"), frameTime,
                                       self.get(keyword + "WhenFinished")});
    // The passed duration takes precedence over the setting, since it may already include the
    // actor's multiplier.
    Value duration = c.isNil(4) ? self.get(keyword + "Duration") : c.value(4);
    // The frame time is fitted to the duration only if none was set, meaning it is not a number or
    // is below 0. An explicit frame time of 0 or more stays.
    if (duration.isNumber() && (!frameTime.isNumber() || frameTime.toNumber() < 0))
      actor.callMethod("matchFrameTimeTo", {duration});
  }
  // At most one of the two plays: a loop is started only when there is no one-time sound.
  Value sound = self.get(keyword + "Sound"), loop = self.get(keyword + "Loop");
  if (nonEmptyText(sound))
    self.callMethod("playSample", {sound});
  else if (nonEmptyText(loop))
    self.callMethod("loopSample", {loop});
  return 0;
}

int doWrongAnimation(Call& c) {
  Value self = c.value(1), task = c.value(2);
  double wrongDuration = self.get<double>("wrongDuration", 0);
  // Setting wrongDuration to 0 switches the whole feedback off. Written as a negated comparison,
  // the test also rejects a value that is not a number.
  if (!(wrongDuration > 0) || !task.isTable()) return c.pushNil();
  task.set("duration", wrongDuration);
  Value worker = task.get("actor");
  if (worker.isTable()) {
    // An absent wrongDirection leaves the worker facing as it was.
    Value direction = self.get("wrongDirection");
    if (!direction.isNil()) worker.set("direction", direction);
    Value name = c.value(3);
    // The third argument comes first, then the object's wrongAnimation, and "shakeno" if both are
    // nil.
    if (name.isNil()) name = self.get("wrongAnimation");
    Value frameTime = self.get("wrongFrameTime");
    worker.callMethod("playAnimation", {name.isNil() ? script::Arg("shakeno") : script::Arg(name),
                                        self.get("wrongCycles"), frameTime, self.get("wrongWhenFinished")});
    // With the defaults from init, frame time -1 and duration 800, matchFrameTimeTo is called with
    // 800.
    if (frameTime.toNumber(-1) < 0) worker.callMethod("matchFrameTimeTo", {wrongDuration});
  }
  Value sound = self.get("wrongSoundId");
  if (nonEmptyText(sound)) self.callMethod("playSample", {sound});
  // Only blocking feedback raises isDoingWrongAnimation and answers true; the rest has been shown
  // by now and answers nil, as if nothing had happened.
  if (!self.get("wrongIsBlocking").toBool()) return c.pushNil();
  self.set("isDoingWrongAnimation", true);
  return c.push(true);
}

// Wraps the character in a throwaway task so that the feedback can be shown without a queued one.
// The answer is dropped, but a blocking object still gets its isDoingWrongAnimation flag.
int doWrongAnimationOnCharacter(Call& c) {
  Value self = c.value(1);
  Value task = c.state().newTable();
  task.set("actor", c.value(2));
  self.callMethod("doWrongAnimation", {task, c.value(3)});
  return 0;
}

// Here self is the worker and makes the sound, while the sound's id and whether it loops come from
// the task's workObject. Nothing plays unless the third argument is true.
int onActorWorkStart(Call& c) {
  Value self = c.value(1), task = c.value(2);
  if (!c.boolean(3) || !task.isTable()) return 0;
  Value object = task.get("workObject");
  Value sound = object.isTable() ? object.get("workSoundId") : Value();
  if (!nonEmptyText(sound)) return 0;
  self.callMethod(object.get("workSoundLooping").toBool() ? "loopSample" : "playSample", {sound});
  return 0;
}

int onActorWorkFinish(Call& c) {
  // Ends a loop that onActorWorkStart may have begun; whether one is running is not checked here.
  callIf(c.value(1), "stopLoopSample");
  return 0;
}

int characterOnWorkFinish(Call& c) {
  Value task = c.value(2);
  Value worker = task.isTable() ? task.get("actor") : Value();
  // While more work tasks are pending the worker keeps its pose and direction. A missing count is
  // taken as 0, so the worker returns to its default animation.
  if (!worker.isTable() || worker.get<double>("pendingWorkTaskWithCount", 0) != 0) return 0;
  callIf(worker, "playDefaultAnimation");
  worker.set("direction", "down");
  return 0;
}

int onDisplayStockChange(Call& c) {
  callIf(c.value(1), "updateAppearance");
  return 0;
}

int addTasks(Call& c) {
  State& s = c.state();
  Value self = c.value(1), t = c.value(2);
  Value taskSystem = s.global("taskSystem");
  // Without a task system the caller still gets a table, an empty one, so addTask can index the
  // result.
  if (!taskSystem.isTable()) return c.push(s.newTable());
  Value wrapped;
  if (taskSystem.get("wrapSingleTable").isFunction()) {
    // A table whose first entry is itself a table is already a list of descriptors; anything else
    // is a single descriptor and becomes a list of one.
    wrapped = taskSystem.callMethod("wrapSingleTable", {t}).value();
  } else if (t.isTable() && t.get(1.0).isTable()) {
    wrapped = t;
  } else {
    wrapped = s.newTable();
    wrapped.set(1, t);
  }
  Value list = s.newTable();
  for (double i = 1; wrapped.isTable(); ++i) {
    Value desc = wrapped.get(i);
    if (desc.isNil()) break;
    // The actor is written into the caller's own descriptor, not into a copy. One that already
    // names an actor keeps it, so an object can queue work for somebody else.
    if (desc.isTable() && desc.get("actor").isNil()) desc.set("actor", self);
    list.set(i, desc);
  }
  if (taskSystem.get("addTasks").isFunction()) {
    auto made = taskSystem.callMethod("addTasks", {list});
    return c.push(made.value().isTable() ? made.value() : s.newTable());
  }
  // The engine's own task system queues one descriptor at a time.
  Value made = s.newTable();
  double n = 0;
  for (double i = 1;; ++i) {
    Value desc = list.get(i);
    if (desc.isNil()) break;
    auto task = taskSystem.callMethod("addTask", {desc});
    // Only tasks that were really made are numbered, so if the second of three yields nil, the
    // third lands at position 2.
    if (!task.value().isNil()) made.set(++n, task.value());
  }
  return c.push(made);
}

int addTask(Call& c) {
  // Goes through the addTasks method of self, so an override of that applies here too. The answer
  // is the first task made, or nil if there was none.
  Value made = c.value(1).callMethod("addTasks", {c.value(2)}).value();
  return made.isTable() ? c.push(made.get(1.0)) : c.pushNil();
}

int addTaskAtFront(Call& c) {
  State& s = c.state();
  Value self = c.value(1), t = c.value(2);
  // Takes one descriptor, not a list, and fills in the actor on the caller's table as addTasks
  // does.
  if (t.isTable() && t.get("actor").isNil()) t.set("actor", self);
  Value taskSystem = s.global("taskSystem");
  // Unlike addTasks, which answers an empty list, this raises an error when there is no task
  // system.
  if (!taskSystem.isTable()) script::raise("addTaskAtFront needs the task system");
  taskSystem.callMethod("addTaskAtFront", {t});
  return 0;
}

const script::Method kSpriteMethods[] = {{"onLevelInitialized", emptyHook},
                                         {"onProductsInitialized", emptyHook}};
const script::Method kMethods[] = {{"init", init},
                                   {"onLevelInitialized", onLevelInitialized},
                                   {"onClick", onClick},
                                   {"onClickAddWorkTask", onClickAddWorkTask},
                                   {"getWorkCharacter", getWorkCharacter},
                                   {"allowWork", allowWork},
                                   {"addWorkTaskFor", addWorkTaskFor},
                                   {"onWorkStart", onWorkStart},
                                   {"defaultOnWorkStart", defaultOnWorkStart},
                                   {"getWorkDurationWith", getWorkDurationWith},
                                   {"playAnimationWithKeyword", playAnimationWithKeyword},
                                   {"doWrongAnimation", doWrongAnimation},
                                   {"doWrongAnimationOnCharacter", doWrongAnimationOnCharacter},
                                   {"onActorWorkStart", onActorWorkStart},
                                   {"onActorWorkFinish", onActorWorkFinish},
                                   {"characterOnWorkFinish", characterOnWorkFinish},
                                   {"onDisplayStockChange", onDisplayStockChange},
                                   {"addTasks", addTasks},
                                   {"addTask", addTask},
                                   {"addTaskAtFront", addTaskAtFront}};

}  // namespace

void installObjectBase(State& s, const Value& objectClass) {
  // SpriteExt is fetched by name and extended in place, while the Object methods go into the
  // record the caller passes in.
  s.getClass("SpriteExt").methods(kSpriteMethods);
  script::ClassBuilder(s, objectClass).methods(kMethods);
}

}  // namespace mivella::game
