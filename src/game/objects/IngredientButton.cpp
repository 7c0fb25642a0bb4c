// The module "script/objects/IngredientButton": the system's half of the engine's
// IngredientButton: defaults and listeners, the state hooks, the work from click to commit,
// the stock hooks and the taking back of products that leave the tray.
#include "game/objects/IngredientButton.h"

#include <string>
#include <vector>

#include "engine/objects/Stations.h"
#include "game/objects/ObjectBase.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {

namespace {

// notifyOf compares a button's binding with this very function and then reads the field itself, so
// the two must stay alike: a change to what is answered here has to be made there too.
int getNotifyObject(script::Call& c) { return c.push(c.value(1).get("notifyObject")); }

const char kNotifyKey = 0;

}  // namespace

namespace buttons {

using script::Value;

// Asked on every frame of every work. A button that keeps the class's getNotifyObject gets the
// field it answers read here, without the trip through the state that the call costs; an
// object's own or a script's version is called as before.
Value notifyOf(const Value& self, const Value& actor) {
  // The method's name is kept as a script value made once per state, so the lookup on this busy
  // path need not build it again. Comparing the binding is what notices an override; without that
  // test an object's own getNotifyObject would be passed over.
  if (script::State* s = self.state()) {
    const Value& key = s->runOnce(&kNotifyKey, "return 'getNotifyObject'", "=IngredientButton");
    if (s->bindingAt(self, key) == getNotifyObject) return self.get("notifyObject");
  }
  return objects::callIf(self, "getNotifyObject", {actor}).value();
}

// Gives an empty answer when there is no notify object or it lacks the hook, which looks the same
// to callers as a hook that returned nil. They all read nil as "go on with the default", so a hook
// must return a value, false included, to take over.
script::Answer askNotify(const Value& self, const Value& actor, std::string_view hook,
                         std::initializer_list<script::Arg> args) {
  Value notify = notifyOf(self, actor);
  if (!notify.isTable() || !notify.get(hook).isFunction()) return script::Answer();
  return notify.callMethod(hook, args);
}

Value trayOf(script::State& s, const Value& actor) {
  return objects::callIf(tasks::level(s), "getTray", {actor}).value();
}

bool levelAccepts(script::State& s, const Value& name, bool flag) {
  return objects::callIf(tasks::level(s), "isValidProduct", {name, flag}).truthy();
}

// Each status object in order; the first answer that is not absent ends the walk and is kept.
script::Answer askStatus(const Value& self, std::string_view hook, std::initializer_list<script::Arg> args) {
  Value list = self.get("statusObjects");
  for (double i = 1; list.isTable(); ++i) {
    Value listener = list.get(i);
    if (listener.isNil()) break;
    script::Answer answer = objects::callIf(listener, hook, args);
    // Only nil passes the question on. A listener that answers false ends the walk too, and those
    // after it are not asked.
    if (!answer.value().isNil()) return answer;
  }
  return script::Answer();
}

// Unlike askStatus this ignores the answers, so no listener can keep the news from the next. The
// list ends at its first nil.
void tellStatus(const Value& self, std::string_view hook, std::initializer_list<script::Arg> args) {
  Value list = self.get("statusObjects");
  for (double i = 1; list.isTable(); ++i) {
    Value listener = list.get(i);
    if (listener.isNil()) break;
    objects::callIf(listener, hook, args);
  }
}

}  // namespace buttons

namespace {

using namespace objects;
using namespace buttons;
using script::Call;
using script::State;
using script::Value;

constexpr const char* kClass = "IngredientButton";

Value actorOf(const Value& task) { return task.isTable() ? task.get("actor") : Value(); }

// A script helper made once per state: a pause of ms on a node, then its shown stock rises.
const char kRiseKey = 0;
Value delayedDisplayRise(State& s) {
  return s.runOnce(
      &kRiseKey,
      "return function(o, ms) o:animate({{duration = ms}, {call = function() o:incDisplayStock() end}}) end",
      "=IngredientButton");
}

// Looks only at what the description itself holds: with { decayDuration = 500 } the 500 stands,
// without it 1000 is written, even over a value that came from a class. Without a description
// table the fallback is written in each case.
void fillDefault(const Value& self, const Value& desc, const char* key, const script::Arg& fallback) {
  if (!desc.isTable() || desc.rawget(key).isNil()) self.set(key, fallback);
}
// Writes a plain boolean each time: true unless the description says false outright, so a missing
// flag counts as on.
void fillFlag(const Value& self, const Value& desc, const char* key) {
  Value v = desc.isTable() ? desc.rawget(key) : Value();
  self.set(key, !(v.isBoolean() && !v.toBool()));
}

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  // Must come before the defaults: these leave out the keys the description has and so rely on the
  // parent's init for them.
  s.superInit(kClass, self, desc);
  if (!self.get("statusObjects").isTable()) self.set("statusObjects", s.newTable());
  fillDefault(self, desc, "workAnimation", "work");
  fillDefault(self, desc, "workDirection", "up");
  fillDefault(self, desc, "workCycles", -1);
  fillDefault(self, desc, "workWhenFinished", "default");
  fillDefault(self, desc, "workFrameTime", 100);
  fillDefault(self, desc, "prepareAnimation", "prepare");
  fillFlag(self, desc, "prepareVisible");
  fillDefault(self, desc, "prepareFrameTime", -1);
  fillDefault(self, desc, "prepareDuration", 0);
  fillDefault(self, desc, "prepareCycles", -1);
  fillDefault(self, desc, "decayAnimation", "decay");
  fillDefault(self, desc, "decayDuration", 1000);
  fillDefault(self, desc, "decayDelay", -1);
  fillFlag(self, desc, "decayVisible");
  fillDefault(self, desc, "decayFrameTime", -1);
  fillDefault(self, desc, "decayCycles", 1);
  fillDefault(self, desc, "inactiveFrameTime", 100);
  fillDefault(self, desc, "worth", 1);
  // Taken from the position at this moment and stored as numbers of its own, so moving the button
  // later does not move the place its ingredient takes in the compound.
  if (self.get("compoundPosition").isNil()) {
    Value at = s.newTable();
    at.set("x", self.get<double>("x", 0));
    at.set("y", self.get<double>("y", 0));
    self.set("compoundPosition", at);
  }
  fillFlag(self, desc, "blinkWhenAvailable");
  fillFlag(self, desc, "allowRestockOverload");
  fillDefault(self, desc, "mustBeStartOfCompound", false);
  fillDefault(self, desc, "needsToBeValidProduct", false);
  // Without a name the ingredient is named after the button's base animation, by a method a script
  // may override.
  if (self.get("ingredientName").isNil())
    self.set("ingredientName",
             self.callMethod("getIngredientNameFromResource", {self.get("baseAnimation")}).value());
  self.callMethod("onDisplayStockChange");
  return 0;
}

// Resolves the names in the settings, which needs the level's objects to exist. An unknown name is
// reported and left out, and the level goes on loading.
int onLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callClass(s, "Object", "onLevelInitialized", {self});
  self.callMethod("setupProductChoiceEffects", {self});
  Value level = tasks::level(s);
  engine::Stations& st = engine::Stations::of(s);
  Value id = self.get("notifyObjectId");
  // Without an id, a notifyObject that was set directly stays; an id that finds nothing clears it.
  if (id.isString()) {
    Value notify = callIf(level, "getSpriteExt", {id}).value();
    self.set("notifyObject", notify.isTable() ? notify : Value());
    if (!notify.isTable())
      st.reportBadSetting(self, "notifyObjectId", "no object is named '" + id.toString() + "'");
  }
  // Named listeners go behind those already in the list, and this order decides who is asked first
  // in askStatus. Gaps in the numbering are allowed, but the list gets none: statusObject1 and
  // statusObject4 become entries 1 and 2 of an empty list, as the walks stop at the first nil.
  Value list = self.get("statusObjects");
  for (int i = 1; i <= 10; ++i) {
    std::string key = "statusObject" + std::to_string(i);
    Value name = self.get(key);
    if (!name.isString()) continue;
    Value node = callIf(level, "getSpriteExt", {name}).value();
    if (node.isTable())
      list.set(static_cast<double>(list.length() + 1), node);
    else
      st.reportBadSetting(self, key, "no object is named '" + name.toString() + "'");
  }
  return 0;
}

int onProductsInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callClass(s, "Object", "onProductsInitialized", {self});
  checkProductAndImage(s, self);
  // The product check precedes the initial state, so the hooks that the state change may run find
  // the button already checked.
  Value initial = self.get("initialState");
  if (!initial.isNil()) self.callMethod("setIngredientState", {initial, false});
  callIf(self, "checkNextExtraTasty");
  return 0;
}

// playAnimation(name, cycles, frame time, when finished) with the two further arguments
// nothing and false; a frame time that is absent or negative is fitted to the duration value.
void playStateAnimation(const Value& self, const Value& name, const Value& cycles, const Value& frameTime,
                        const script::Arg& whenFinished, const char* durationValue) {
  self.callMethod("playAnimation", {name, cycles, frameTime, whenFinished, script::Nil{}, false});
  // Comes after playAnimation because it fits the animation just started. The defaults for
  // preparing and decaying are -1, so both are fitted unless a frame time of 0 or more is set.
  if (!frameTime.isNumber() || frameTime.toNumber() < 0) self.callMethod("matchFrameTimeTo", {durationValue});
}

int onStartPreparing(Call& c) {
  Value self = c.value(1);
  // A listener's answer other than nil replaces the whole look, the visibility included.
  if (!askStatus(self, "status_onStartPreparing", {self}).value().isNil()) return 0;
  if (tasks::unlessFalse(self.get("doPrepareAnimation")))
    playStateAnimation(self, self.get("prepareAnimation"), self.get("prepareCycles"),
                       self.get("prepareFrameTime"), script::Nil{}, "prepareDuration");
  self.set("visible", self.get("prepareVisible"));
  return 0;
}

// The status objects may take over first; then a button that processes itself hands its product
// on; only then comes the ordinary ready look. A listener's answer is passed back to the caller.
int onBecomeAvailable(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  bool fromTimer = c.boolean(2);
  auto handled = askStatus(self, "status_onBecomeAvailable", {self});
  if (!handled.value().isNil()) return c.push(handled.value());
  self.set("visible", true);
  Value notify = notifyOf(self, Value());
  if (self.get("autoProcessOnBecomeAvailable").toBool() && notify.isTable()) {
    // The notify object's real stock rises now, but the stock it shows rises only after
    // throwDuration, or without delay when none is set.
    notify.callMethod("incStock");
    delayedDisplayRise(s).call({notify, self.get<double>("throwDuration", 0)});
    // The button is inactive from here on: it shows no ready look and nobody hears that it
    // became available.
    self.set("state", "inactive");
    return 0;
  }
  Value look = self.get("defaultAnimation");
  self.callMethod("playAnimation", {look.isNil() ? script::Arg("default") : script::Arg(look), 0,
                                    self.get("productFrameTime")});
  // Blinks only when the preparation timer made it available, so a state set directly, as at the
  // start of a level, stays quiet.
  if (self.get("blinkWhenAvailable").toBool() && fromTimer) self.callMethod("doAvailableBlink");
  // Told last, when the button already shows its ready look.
  callIf(notify, "notify_onBecomeAvailable");
  return 0;
}

int onDecay(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  auto handled = askStatus(self, "status_onDecay", {self});
  if (!handled.value().isNil()) return c.push(handled.value());
  if (tasks::unlessFalse(self.get("doDecayAnimation")))
    playStateAnimation(self, self.get("decayAnimation"), self.get("decayCycles"), self.get("decayFrameTime"),
                       "stay", "decayDuration");
  self.set("visible", self.get("decayVisible"));
  Value player = s.global("player");
  Value trophies = player.isTable() ? player.get("trophyManager") : Value();
  // Only oven products count as burned. The cooker marks its slots with isOvenProduct when a
  // product is committed to them, so a plain ingredient that decays is left out. Without a trophy
  // manager the statistics are not raised either.
  if (trophies.isTable() && self.get("isOvenProduct").toBool()) {
    callIf(player.get("gameStats"), "incNrProductsBurned");
    callIf(trophies, "checkTrophyGoalReached", {17});
  }
  callIf(notifyOf(self, Value()), "notify_onDecay");
  return 0;
}

int onDeactivate(Call& c) {
  Value self = c.value(1);
  auto handled = askStatus(self, "status_onDeactivate", {self});
  if (!handled.value().isNil()) return c.push(handled.value());
  // The notify object hears of it even when no inactive animation is set.
  callIf(notifyOf(self, Value()), "notify_onDeactivate");
  // Without this setting neither animation nor visibility is touched here, and the button keeps
  // the look it had.
  if (self.get("doInactiveAnimation").toBool()) {
    self.callMethod("playAnimation", {"inactive", 0, self.get("inactiveFrameTime")});
    self.set("visible", true);
  }
  return 0;
}

// Called for every working button on every frame, mostly with no listener: the fraction is
// taken off the stack only when one is there.
int updateStatusObjects(Call& c) {
  Value self = c.value(1);
  Value list = self.get("statusObjects");
  // One look at the first entry is enough, because the list is kept without gaps.
  if (script::fieldKind(list, 1.0).nil) return 0;
  Value fraction = c.value(2);
  for (double i = 1;; ++i) {
    Value listener = list.get(i);
    if (listener.isNil()) break;
    callIf(listener, "status_onUpdateStatusFraction", {self, fraction});
  }
  return 0;
}

// An answer from the notify object, whatever its value, replaces the class's click; the caller
// gets true either way.
int onClick(Call& c) {
  Value self = c.value(1);
  if (askNotify(self, Value(), "notify_onClick", {self}).value().isNil())
    callClass(c.state(), "Object", "onClick", {self});
  return c.push(true);
}

// The notify object has the first word. After that, a button that deactivates when a work is done
// takes no second work while one is counted, as that one would find it inactive.
int allowWork(Call& c) {
  Value self = c.value(1), actor = c.value(2);
  auto answer = askNotify(self, actor, "notify_allowWork", {self, actor});
  if (!answer.value().isNil()) return c.push(answer.value());
  if (self.get("deactivateOnWorkFinish").toBool() && self.get<double>("workTaskCount", 0) > 0)
    return c.push(false);
  return c.push(true);
}

// More than a question: it can empty the tray, so calling it twice for one work, or just to look,
// would have an effect.
int allowIngredientWork(Call& c) {
  State& s = c.state();
  Value self = c.value(1), actor = c.value(2);
  Value used = self.get("usedInGameplay");
  if (used.isBoolean() && !used.toBool()) return c.push(false);
  Value tray = trayOf(s, actor);
  // An ingredient that must start a compound throws out what is on the tray and is then allowed
  // without a check of its name. On an empty tray it goes through the ordinary checks below.
  if (tray.isTable() && self.get("mustBeStartOfCompound").toBool() &&
      tray.callMethod("getCurrentIngredientCount", {actor}).number(0) > 0) {
    tray.callMethod("clearCurrentIngredients", {actor});
    return c.push(true);
  }
  Value name = self.get("ingredientName");
  if (name.isNil()) return c.push(false);
  // Without a tray there is nothing to fit into, so a named ingredient is allowed.
  if (tray.isTable() && !tray.callMethod("makesValidProductOrStart", {actor, name}).truthy())
    return c.push(false);
  return c.push(true);
}

// The order of the checks matters: stock, then room on the tray, then the notify object, then the
// button's own state and the fit of its ingredient. The first that fails ends the work with false,
// and the ingredient reaches the tray only at the very end.
int onWorkStart(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2);
  Value actor = actorOf(task);
  callClass(s, "Object", "onWorkStart", {self, task});
  // Must be cleared for each new work: onWorkFinish returns at once while it is set, so a leftover
  // from a refused work would swallow this one's commit.
  self.set("isDoingWrongAnimation", false);
  self.callMethod("stopLoopSample");
  if (!self.callMethod("checkStock").truthy()) {
    self.callMethod("playSample", {"sound_no_stock:sound"});
    self.callMethod("doWrongAnimation", {task});
    return c.push(false);
  }
  if (!self.callMethod("checkTrayAvailable", {task}).truthy()) {
    self.callMethod("doWrongAnimation", {task, "trayfull"});
    callIf(trayOf(s, actor), "doBlink", {true});
    return c.push(false);
  }
  if (Value level = tasks::level(s); level.isTable()) level.set("timesClickedWithFullTray", 0);
  // Asked once and kept, since the call may clear the tray and the answer is needed twice.
  bool allowed = self.callMethod("allowIngredientWork", {actor}).truthy();
  // The notify object is normally asked even if the tray refuses the ingredient, because a cooker
  // may take "beef" raw when only "beef.ready" fits the tray. needsToBeValidProduct demands the
  // fit first.
  if (!self.get("needsToBeValidProduct").toBool() || allowed) {
    auto decided = self.callMethod("onWorkStart_doNotify", {task});
    if (!decided.value().isNil()) return c.push(decided.value());
  }
  // Tested after the notify object, which may therefore accept work on a button that is not
  // available. This refusal shows no wrong animation.
  if (self.get("state").toString() != "available") return c.push(false);
  if (!allowed) {
    self.callMethod("doWrongAnimation", {task});
    return c.push(false);
  }
  self.callMethod("defaultOnWorkStart", {task});
  self.callMethod("startIngredient", {task});
  return c.push(true);
}

// The notify object may decide. Otherwise a tray that is not full has room, and a full one turns
// away just the ingredient that would complete a valid product; for others the answer is true and
// allowIngredientWork judges them.
int checkTrayAvailable(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2);
  Value actor = actorOf(task);
  auto answer = askNotify(self, actor, "notify_checkTrayAvailable", {self, task});
  if (!answer.value().isNil()) return c.push(answer.value());
  Value tray = trayOf(s, actor);
  if (!tray.isTable() || !tray.get("full").toBool()) return c.push(true);
  return c.push(!tray.callMethod("makesValidProduct", {actor, self.get("ingredientName")}).truthy());
}

int startIngredient(Call& c) {
  Value self = c.value(1), task = c.value(2);
  Value actor = actorOf(task);
  Value tray = trayOf(c.state(), actor);
  // The false tells the tray that the button starts this for itself; a cooker passes true at the
  // same place.
  if (tray.isTable())
    tray.callMethod("startIngredient", {actor, task.get("duration"), self.get("compoundPosition"),
                                        self.get("compoundTipType"), false, self});
  return 0;
}

// A method of its own, called through the object, so that a script can override the asking without
// replacing the whole of onWorkStart. The nil of an absent hook is passed on and means "not
// decided".
int onWorkStartDoNotify(Call& c) {
  Value self = c.value(1), task = c.value(2);
  return c.push(askNotify(self, actorOf(task), "notify_onWorkStart", {self, task}).value());
}
int onWorkFinishDoNotify(Call& c) {
  Value self = c.value(1), task = c.value(2);
  return c.push(askNotify(self, actorOf(task), "notify_onWorkFinish", {self, task}).value());
}

// Every frame of a work: the notify object is asked for first, as askNotify does, and the
// progress taken off the stack only for a notify object that has the hook.
int onWorkUpdate(Call& c) {
  Value self = c.value(1), task = c.value(2);
  Value notify = notifyOf(self, actorOf(task));
  if (!notify.isTable() || !notify.get("notify_onWorkUpdate").isFunction())
    return c.push(script::Answer().value());
  return c.push(notify.callMethod("notify_onWorkUpdate", {self, task, c.value(3)}).value());
}

// The compound's name, after every source that offers getProductToCommit had its say.
Value productName(const Value& tray, const Value& actor, const Value& list) {
  // The sources are asked in tray order and each gets the name as the earlier ones left it, so a
  // later replacement builds on a former one.
  Value name = tray.callMethod("getCurrentIngredients", {actor}).value();
  for (double i = 1; list.isTable(); ++i) {
    Value source = list.get(i);
    if (source.isNil()) break;
    auto replaced = callIf(source, "getProductToCommit", {name});
    if (!replaced.value().isNil()) name = replaced.value();
  }
  return name;
}

// Ends a work: the ingredient is committed to the tray, the sources on it are offered the
// compound, and what nobody claims is given to the tray as a product if the level accepts it. The
// result then goes to defaultOnWorkFinish.
int onWorkFinish(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2);
  // A work refused at its start still comes to its end here; nothing of it may be committed.
  if (self.get("isDoingWrongAnimation").toBool()) return 0;
  callClass(s, "Object", "onWorkFinish", {self, task});
  self.callMethod("stopLoopSample");
  auto finished = self.callMethod("onWorkFinish_doNotify", {task});
  // An answer from the notify object ends it here: no commit, and defaultOnWorkFinish is not run
  // either.
  if (!finished.value().isNil()) return c.push(finished.value());
  Value actor = actorOf(task);
  // A task without an actor is credited to the hero.
  if (actor.isNil()) actor = s.global("hero");
  Value tray = trayOf(s, actor);
  Value result = flag(s, false);
  if (tray.isTable()) {
    result = tray.callMethod("commitIngredient", {actor, self}).value();
    // When the tray does not take the ingredient, its answer goes straight on as the result.
    if (result.toBool()) {
      Value name, list;
      // Dummy products stand alone: the name is the button's own and it is the only source,
      // whatever else is on the tray.
      if (self.get("dummyProducts").toBool()) {
        name = self.get("ingredientName");
        list = s.newTable();
        list.set(1, self);
      } else {
        list = tray.callMethod("getCurrentIngredientList", {actor}).value();
        name = productName(tray, actor, list);
      }
      Value at = tray.callMethod("getProductScreenPos", {actor, self}).value();
      Value x = at.isTable() ? at.get("x") : Value(), y = at.isTable() ? at.get("y") : Value();
      // Only the last source gets true as the last argument, which lets its onCommit ask the
      // notify object, so the product is offered once: for three sources the flags are false,
      // false, true. The result is overwritten each time, so the last source that has the hook
      // decides.
      std::size_t n = list.isTable() ? list.length() : 0;
      for (std::size_t i = 1; i <= n; ++i) {
        Value source = list.get(static_cast<double>(i));
        if (source.isTable() && source.get("onCommit").isFunction())
          result = source.callMethod("onCommit", {task, name, x, y, i == n}).value();
      }
      // Nil means that nobody took the product. A name accepted with true goes to the tray as a
      // product; one accepted only with false counts as a success without a product. If neither
      // holds, the result stays nil and the ingredients remain on the tray for more to be added.
      if (result.isNil()) {
        if (levelAccepts(s, name, true)) {
          tray.callMethod("commitProduct", {actor, name, at, self});
          result = flag(s, true);
        } else if (levelAccepts(s, name, false)) {
          result = flag(s, true);
        }
      }
      // Cleared only on success, and after the sources and the product's position have been read
      // from the tray.
      if (result.toBool()) tray.callMethod("clearCurrentIngredients", {actor});
    }
  }
  self.callMethod("defaultOnWorkFinish", {task, result});

  return 0;
}

// Arguments are the task, the product's name, the commit point and whether this is the last
// source. A notify object's answer is returned and skips the button's own defaultOnCommit; nil
// tells onWorkFinish that the product is still to be placed.
int onCommit(Call& c) {
  State& s = c.state();
  Value self = c.value(1), task = c.value(2), name = c.value(3);
  Value notify = notifyOf(self, actorOf(task));
  bool valid = levelAccepts(s, name, true);
  // needsToBeValidProduct keeps a name the level does not accept from the notify object; without
  // it a cooker may be offered one that becomes valid only when cooked.
  if (notify.isTable() && (!self.get("needsToBeValidProduct").toBool() || valid) && c.boolean(6) &&
      notify.get("notify_onCommit").isFunction()) {
    auto answer = notify.callMethod("notify_onCommit", {task, self, name, c.value(4), c.value(5)});
    if (!answer.value().isNil()) return c.push(answer.value());
  }
  if (valid) self.callMethod("defaultOnCommit", {name, c.value(4), c.value(5)});
  return c.pushNil();
}

// The listeners hear the result before the character reacts to it; success may be nil as well as
// false when nothing was committed.
int defaultOnWorkFinish(Call& c) {
  Value self = c.value(1), task = c.value(2), success = c.value(3);
  tellStatus(self, "status_onWorkFinish", {self, success});
  self.callMethod("stopLoopSample");
  self.callMethod("characterOnWorkFinish", {task, success});
  return 0;
}

int doAvailableBlink(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value blink = self.get("availableBlink");
  // An object can switch its blink off by setting availableBlink to something that is no table.
  if (!blink.isTable()) return 0;
  Value step = s.newTable(), steps = s.newTable();
  step.set("blink", blink);
  steps.set(1, step);
  self.callMethod("animate", {steps});
  return 0;
}

// The engine and the scripts call these by the quoted names, and many calls above go through the
// object by name, so a subclass such as Grow can replace a single step.
const script::Method kMethods[] = {{"init", init},
                                   {"onLevelInitialized", onLevelInitialized},
                                   {"onProductsInitialized", onProductsInitialized},
                                   {"getNotifyObject", getNotifyObject},
                                   {"onStartPreparing", onStartPreparing},
                                   {"onBecomeAvailable", onBecomeAvailable},
                                   {"onDecay", onDecay},
                                   {"onDeactivate", onDeactivate},
                                   {"updateStatusObjects", updateStatusObjects},
                                   {"onClick", onClick},
                                   {"allowWork", allowWork},
                                   {"allowIngredientWork", allowIngredientWork},
                                   {"onWorkStart", onWorkStart},
                                   {"checkTrayAvailable", checkTrayAvailable},
                                   {"startIngredient", startIngredient},
                                   {"onWorkStart_doNotify", onWorkStartDoNotify},
                                   {"onWorkFinish_doNotify", onWorkFinishDoNotify},
                                   {"onWorkUpdate", onWorkUpdate},
                                   {"onWorkFinish", onWorkFinish},
                                   {"onCommit", onCommit},
                                   {"defaultOnWorkFinish", defaultOnWorkFinish},
                                   {"doAvailableBlink", doAvailableBlink}};

void install(State& s) {
  // Adds to the class the engine already has instead of deriving a new one, so the methods work
  // for the engine's own buttons too.
  script::ClassBuilder button = s.getClass(kClass);
  button.methods(kMethods);
  const Value& record = button.record();
  Value blink = s.newTable();
  blink.set("startAlpha", 1);
  blink.set("endAlpha", 0);
  blink.set("fadeIn", 75);
  blink.set("fadeOut", 75);
  blink.set("loops", 4);
  // Stored on the class, so buttons without a blink of their own share this one table; a change
  // made to it in place shows on all of them.
  record.set("availableBlink", blink);
  installIngredientChain(s);
  installIngredientStock(s);
  s.setGlobal("IngredientButton", record);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/IngredientButton", mivella::game::install);
