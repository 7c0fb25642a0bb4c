// The module "script/MotionTasks": placing and moving actors and the view, interpolating a
// field, shaking, sliding the game layer and playing sprite animations.
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game::tasks {
namespace {

// Drives values over time for script tasks: start records where something stands, update blends
// from there to the end value by the eased fraction of the duration, and finish writes the exact
// end. Position, view and interpolation tasks without a duration skip the blending and call finish
// from start. The shake scatters a sprite around a recorded origin instead, while the screen slide
// and the sprite animation hand the movement to the layer or actor and mainly decide when the task
// is over. What start works out is kept in fields of the task, which the later steps read back.
constexpr double kScreenWidth = 2048, kScreenHeight = 1536;

Value actorOf(const Value& self) { return self.get("actor"); }
// The table test has to come first, because the key is taken from the node's own script state.
bool gone(const Value& node) { return !node.isTable() || node.rawget(keys(*node.state()).deleted).toBool(); }
// Gives a at f = 0 and b at f = 1; from 100 to 300 at 0.25 it is 75 + 75 = 150.
double lerp(double a, double b, double f) { return a * (1 - f) + b * f; }

// The target, else the position, else the middle of the default view.
Value targetOf(script::State& s, const Value& self) {
  Value t = self.get("target");
  if (t.isNil()) t = self.get("position");
  if (t.isNil()) {
    t = s.newTable();
    t.set("x", 500);
    t.set("y", 500);
  }
  return t;
}

// A place can only be eased to before the task finishes: the fraction stops at 1.
double easedFraction(const Value& self) { return ease(self.get("ease"), clampedFraction(self)); }

// A missing duration reads as 0, so it counts as no time, as does a negative one.
bool noTime(const Value& self) { return self.get<double>("duration", 0) <= 0; }

// Finishes at once: a task without time sets its end value in its start.
int finishNow(Call& c) {
  // Called by name on the task, since the tasks that share this helper each have a finish of their
  // own. The false tells the caller of start that nothing is left to run.
  c.value(1).callMethod("finish");
  return c.push(false);
}

// --- PositionTask ------------------------------------------------------------------------------

Value worldPos(script::State& s, const Value& target) {
  // The level's own conversion is preferred; if there is no such hook or it gives no table, the
  // target is read directly as a point.
  Value l = level(s);
  if (hasHook(l, "targetToWorldPos")) {
    auto p = l.callMethod("targetToWorldPos", {target});
    if (p.value().isTable()) return pointOf(s, p.value());
  }
  return pointOf(s, target);
}

int positionStart(Call& c) {
  Value self = c.value(1), actor = actorOf(self);
  if (!actor.isTable()) return c.push(false);
  // Can come before fromX and fromY are recorded, because positionFinish needs only the target.
  if (noTime(self)) return finishNow(c);
  self.set("fromX", actor.get<double>("x", 0));
  self.set("fromY", actor.get<double>("y", 0));
  return c.push(true);
}

bool positionUpdate(script::State& s, const Value& self, double ms) {
  Value actor = actorOf(self);
  // The base step runs before the actor is checked, so it is not left out on the tick where the
  // actor turns out to be gone.
  bool done = baseUpdate(s, "PositionTask", self, ms);
  if (gone(actor)) return true;
  double f = easedFraction(self);
  // The target is worked out again at each update, so one that moves is followed, while the
  // starting point stays as recorded.
  Value to = worldPos(s, targetOf(s, self));
  // a target that names nothing leaves the actor where it stands, not at the origin
  if (!to.get("x").isNumber() || !to.get("y").isNumber()) return done;
  actor.set("x", lerp(self.get<double>("fromX", 0), to.get<double>("x", 0), f));
  actor.set("y", lerp(self.get<double>("fromY", 0), to.get<double>("y", 0), f));
  return done;
}

int positionFinish(Call& c) {
  Value self = c.value(1), actor = actorOf(self);
  // Hands over the target itself instead of x and y, so the actor does the final placing. The raw
  // target is passed, not the point worldPos made of it.
  if (!gone(actor)) actor.set("locationByTarget", targetOf(c.state(), self));
  return 0;
}

// --- ViewPositionTask --------------------------------------------------------------------------

void setView(script::State& s, double x, double y) {
  // Without a level that has the hook the call does nothing, so the view tasks still run their
  // time and end normally.
  Value l = level(s);
  if (hasHook(l, "setViewPosition")) l.callMethod("setViewPosition", {x, y});
}

int viewStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  if (noTime(self)) return finishNow(c);
  Value l = level(s);
  // Without a level an empty value goes to pointOf, and any coordinate missing from the result
  // counts as 0.
  Value from = pointOf(s, l.isTable() ? l.get("viewPosition") : Value());
  self.set("fromX", from.get<double>("x", 0));
  self.set("fromY", from.get<double>("y", 0));
  return c.push(true);
}

bool viewUpdate(script::State& s, const Value& self, double ms) {
  bool done = baseUpdate(s, "ViewPositionTask", self, ms);
  double f = easedFraction(self);
  // Uses pointOf alone, not worldPos as the actor's move does, and looks the target up again each
  // time.
  Value to = pointOf(s, targetOf(s, self));
  setView(s, lerp(self.get<double>("fromX", 0), to.get<double>("x", 0), f),
          lerp(self.get<double>("fromY", 0), to.get<double>("y", 0), f));
  return done;
}

int viewFinish(Call& c) {
  script::State& s = c.state();
  // Sets the end point outright, so the view arrives there also when no update has run, as with a
  // task without time.
  Value to = pointOf(s, targetOf(s, c.value(1)));
  setView(s, to.get<double>("x", 0), to.get<double>("y", 0));
  return 0;
}

// --- InterpolateTask ---------------------------------------------------------------------------

std::string fieldOf(const Value& self) { return self.get<std::string>("interpolate", "alpha"); }

// Reduces a value to one number: a table gives its x, or its first element if it has no x, so {x =
// 3} gives 3 and {5, 9} gives 5. What is not a number counts as 0.
double scalarOf(const Value& v) {
  if (!v.isTable()) return v.toNumber(0);
  Value x = v.get("x");
  return (x.isNil() ? v.get(1.0) : x).toNumber(0);
}

int interpolateStart(Call& c) {
  Value self = c.value(1), actor = actorOf(self);
  if (!actor.isTable()) return c.push(false);
  if (noTime(self)) return finishNow(c);
  std::string field = fieldOf(self);
  Value from = self.get("startValue");
  // Either the actor is put at the given start value at once, before the first update, or the
  // blend begins from what the field holds now. In the first case a missing `startValue` counts as
  // 0.
  if (unlessFalse(self.get("useStartValue"))) {
    actor.set(field, scalarOf(from));
  } else {
    from = actor.get(field);
  }
  // Written back as a plain number, because interpolateUpdate reads it as a double and could not
  // use a table.
  self.set("startValue", scalarOf(from));
  return c.push(true);
}

bool interpolateUpdate(script::State& s, const Value& self, double ms) {
  Value actor = actorOf(self);
  bool done = baseUpdate(s, "InterpolateTask", self, ms);
  // Tested before the write, so a deleted actor ends the task and its field is left alone.
  if (gone(actor)) return true;
  actor.set(fieldOf(self),
            lerp(self.get<double>("startValue", 0), self.get<double>("endValue", 1), easedFraction(self)));
  return done;
}

int interpolateFinish(Call& c) {
  Value self = c.value(1), actor = actorOf(self);
  // Puts the field at exactly `endValue`, 1 if none is given, also when finishNow calls this
  // without any update.
  if (!gone(actor)) actor.set(fieldOf(self), self.get<double>("endValue", 1));
  return 0;
}

// --- ScreenShakeTask ---------------------------------------------------------------------------

double course(const Value& shape, double f) {
  if (shape.isFunction()) {
    auto v = shape.call({f});
    return v.number(1);
  }
  std::string word = shape.isString() ? shape.toString() : "";
  if (word == "increase") return f;
  if (word == "decrease") return 1 - f;
  if (word == "increaseDecrease") return f <= 0.5 ? 2 * f : 2 - 2 * f;
  return 1;
}

// Picks what to shake in order: the named or given sprite, then the actor, then the level itself.
int shakeStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  Value sprite = self.get("sprite");
  if (sprite.isString()) sprite = resolveSprite(s, sprite);
  if (sprite.isNil()) sprite = actorOf(self);
  if (sprite.isNil()) sprite = level(s);
  if (!sprite.isTable()) {
    anomaly(s, self, "no sprite to shake");
    return c.push(false);
  }
  // The resolved sprite replaces a name or a missing value, so update and finish work on the same
  // node as start.
  self.set("sprite", sprite);
  // A copy of the coordinates, since the sprite's own x and y change with the shaking. Each offset
  // is added to this origin, so the offsets do not add up and the sprite does not drift away.
  Value origin = s.newTable();
  origin.set("x", sprite.get<double>("x", 0));
  origin.set("y", sprite.get<double>("y", 0));
  self.set("origin", origin);
  return c.push(true);
}

double randomWithin(script::State& s, double reach) { return s.randomBetween(-reach, reach); }

bool shakeUpdate(script::State& s, const Value& self, double ms) {
  Value sprite = self.get("sprite"), origin = self.get("origin");
  bool done = baseUpdate(s, "ScreenShakeTask", self, ms);
  if (gone(sprite)) return true;
  // The course is applied before the ease, and the result scales the reach: at 0.5 with the
  // default strength of 20 the offset lies between -10 and 10.
  double f = ease(self.get("ease"), course(self.get("course"), clampedFraction(self)));
  sprite.set("x", origin.get<double>("x", 0) + randomWithin(s, f * self.get<double>("strengthX", 20)));
  sprite.set("y", origin.get<double>("y", 0) + randomWithin(s, f * self.get<double>("strengthY", 20)));
  // The sprite can end the shake early through its own field. The offset has been written by then;
  // it is shakeFinish that returns the sprite to its origin.
  return sprite.get("stopScreenShake").toBool() || done;
}

int shakeFinish(Call& c) {
  Value self = c.value(1), sprite = self.get("sprite"), origin = self.get("origin");
  // The origin is missing if start found no sprite, and then there is nothing to restore.
  if (gone(sprite) || !origin.isTable()) return 0;
  sprite.set("x", origin.get("x"));
  sprite.set("y", origin.get("y"));
  return 0;
}

// --- MoveScreenTask ----------------------------------------------------------------------------

int moveScreenStart(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), l = level(s);
  std::string side = self.get<std::string>("side", "left");
  std::string direction = self.get<std::string>("direction", "in");
  // The defaults are written back because finish and skip compare `direction` with "in" and read a
  // missing one as empty; without this a task relying on the default would not be recognised
  // there.
  self.set("side", side);
  self.set("direction", direction);
  const char* axis = side == "top" || side == "bottom" ? "y" : "x";
  bool far = side == "right" || side == "bottom";
  Value layer = l.isTable() ? l.get("gameLayer") : Value();
  if (!layer.isTable()) {
    anomaly(s, self, "no game layer to move");
    return c.push(false);
  }
  Value image = self.get("image");
  if (!image.isNil() && hasHook(l, "add")) {
    Value desc = s.newTable();
    desc.set("class", "SpriteExt");
    desc.set("baseAnimation", image);
    desc.set("floor", self.get("floor"));
    auto sprite = l.callMethod("add", {desc});
    if (sprite.value().isTable()) {
      // The size along the axis of movement. An image 800 wide on the left is placed at x = -800,
      // one on the right at 2048.
      double size = sprite.value().get<double>(axis[0] == 'x' ? "width" : "height", 0);
      // Placed just beyond the side it comes from.
      sprite.value().set(axis, far ? (axis[0] == 'x' ? kScreenWidth : kScreenHeight) : -size);
      // The layer travels the image's own size unless the task names a distance. With neither
      // image nor distance it is 0 and the layer stays in place.
      setDefault(self, "distance", size);
      self.set("imageSprite", sprite.value());
    }
  }
  double distance = self.get<double>("distance", 0);
  // From the far sides the layer moves the other way.
  double from = far ? -distance : distance, to = 0;
  // With a distance of 800 on the left, "in" runs from 800 to 0 and "out" from 0 to 800; on the
  // right the 800 becomes -800.
  if (direction == "out") std::swap(from, to);
  self.set("axis", axis);
  self.set("endValue", to);
  self.set("layer", layer);
  double delay = self.get<double>("delay", 0);
  self.set("delay", delay);
  double duration = self.get<double>("duration", 0);
  // The layer jumps to its starting place at once, before the delay, so that the pause is spent
  // there and not at its old place.
  layer.set(axis, from);
  Value pause = s.newTable(), slide = s.newTable();
  pause.set("delay", delay);
  slide.set(axis, to);
  slide.set("duration", duration);
  slide.set("style", self.get("ease"));
  layer.callMethod("animate", {pause, slide});
  Value sprite = self.get("imageSprite");
  if (direction == "in" && sprite.isTable()) {
    Value wait = s.newTable(), remove = s.newTable();
    // The image has its own animation, so its wait must cover both the layer's pause and its
    // slide: a delay of 200 and a duration of 1000 make 1200. Only "in" removes it this way.
    wait.set("delay", duration + delay);
    remove.set("remove", true);
    sprite.callMethod("animate", {wait, remove});
  }
  return c.push(self.get("wait"));
}

bool moveScreenUpdate(script::State& s, const Value& self, double ms) {
  if (!self.get("wait").toBool()) return true;
  // The delay is counted down here and the base step is held back until it is used up, so the
  // duration is not spent on the pause. Time beyond the delay is not carried over: 10 left and a
  // step of 30 gives -20, and the base step starts at the next update.
  double delay = self.get<double>("delay", 0);
  if (delay > 0) {
    self.set("delay", delay - ms);
    return false;
  }
  return baseUpdate(s, "MoveScreenTask", self, ms);
}

// Brings the slide to its end state without waiting for the animations: the image goes and the
// layer stands at `endValue`. Either node may already be gone.
void slideToEnd(const Value& self) {
  Value sprite = self.get("imageSprite");
  if (!gone(sprite)) sprite.callMethod("remove");
  Value layer = self.get("layer");
  if (!gone(layer)) layer.set(self.get<std::string>("axis", "x"), self.get<double>("endValue", 0));
}

int moveScreenFinish(Call& c) {
  Value self = c.value(1);
  // A task that does not wait ends while its slide may still be running, so the layer is left to
  // its animation.
  if (self.get("wait").toBool() && self.get<std::string>("direction", "") == "in") slideToEnd(self);
  return 0;
}

int moveScreenSkip(Call& c) {
  Value self = c.value(1);
  // Skipping must show the end state at once, so here `wait` does not matter.
  if (self.get<std::string>("direction", "") == "in") slideToEnd(self);
  return 0;
}

// --- PlayAnimationTask -------------------------------------------------------------------------

int playAnimationInit(Call& c) {
  Value self = c.value(1);
  c.state().superInit("PlayAnimationTask", self, c.value(2));
  setDefault(self, "cycles", 0);
  setDefault(self, "whenFinished", "stay");
  setDefault(self, "frameTime", 150);
  setDefault(self, "wait", false);
  // Three results are possible: "default" becomes nil, which leaves the choice open to the actor,
  // and other values end up as a plain yes or no.
  Value during = self.get("playDuringStory");
  if (during.isString() && during.toString() == "default")
    self.set("playDuringStory", Value());
  else
    self.set("playDuringStory", unlessFalse(during));
  return 0;
}

int playAnimationStart(Call& c) {
  Value self = c.value(1), actor = actorOf(self);
  if (!hasHook(actor, "playAnimation")) return c.push(false);
  double cycles = self.get<double>("cycles", 0), frameTime = self.get<double>("frameTime", 150);
  actor.callMethod("playAnimation", {self.get("animation"), cycles, frameTime, self.get("whenFinished"),
                                     self.get("reversed"), self.get("playDuringStory")});
  double duration = self.get<double>("duration", 0);
  // A negative frame time asks for one that fits the duration, which needs both a positive
  // duration and a positive number of cycles. It comes after playAnimation, since it adjusts the
  // animation just started.
  if (frameTime < 0 && duration > 0 && cycles > 0) actor.callMethod("matchFrameTimeTo", {duration});
  Value sound = self.get("loopSound");
  if (!sound.isNil())
    actor.callMethod("loopSample", {sound, self.get("volume"), self.get("pan"), self.get("pitch")});
  return c.push(true);
}

bool playAnimationUpdate(script::State& s, const Value& self, double ms) {
  const Keys& k = keys(s);
  Value actor = self.get(k.actor);
  // The result is not used: the timer below tells an infinite duration from one still running,
  // which a plain done or not done cannot.
  baseUpdate(s, "PlayAnimationTask", self, ms);
  // The timer the task's `timer` shows, read as the runtime keeps it.
  const engine::TaskRuntime::Timer* t = engine::TaskRuntime::of(s).timerOf(self);
  // A finite timer that has not run out holds the task. With no timer, an infinite one or an
  // expired one, the animation itself decides.
  if (t && !t->infinite() && !t->expired()) return false;
  if (!self.get(k.wait).toBool() || gone(actor)) return true;
  // A waiting task goes on until the actor reports that it is no longer cycling.
  return !callMethod(actor, k.isCyclingAnimation).truthy();
}

int playAnimationSkip(Call& c) {
  Value actor = actorOf(c.value(1));
  if (hasHook(actor, "finishCycleAnimation")) actor.callMethod("finishCycleAnimation");
  return 0;
}

int playAnimationFinish(Call& c) {
  Value self = c.value(1), actor = actorOf(self);
  // Stops the loop only if this task asked for one, so a sound another task started on the actor
  // is not cut off.
  if (!self.get("loopSound").isNil() && hasHook(actor, "stopLoopSample")) actor.callMethod("stopLoopSample");
  return 0;
}

// The update functions take the state, the task and the milliseconds and return a bool, so
// updateBinding wraps them into the form a script method has. The other steps are script methods
// already.
const script::Method kPosition[] = {
    {"start", positionStart}, {"update", engine::updateBinding<positionUpdate>}, {"finish", positionFinish}};
const script::Method kView[] = {
    {"start", viewStart}, {"update", engine::updateBinding<viewUpdate>}, {"finish", viewFinish}};
const script::Method kInterpolate[] = {{"start", interpolateStart},
                                       {"update", engine::updateBinding<interpolateUpdate>},
                                       {"finish", interpolateFinish}};
const script::Method kShake[] = {
    {"start", shakeStart}, {"update", engine::updateBinding<shakeUpdate>}, {"finish", shakeFinish}};
const script::Method kMoveScreen[] = {{"start", moveScreenStart},
                                      {"update", engine::updateBinding<moveScreenUpdate>},
                                      {"finish", moveScreenFinish},
                                      {"skip", moveScreenSkip}};
const script::Method kPlayAnimation[] = {{"init", playAnimationInit},
                                         {"start", playAnimationStart},
                                         {"update", engine::updateBinding<playAnimationUpdate>},
                                         {"skip", playAnimationSkip},
                                         {"finish", playAnimationFinish}};

void install(script::State& s) {
  // The same functions as in the method tables are registered here natively; an update added to a
  // table needs its line here too to be treated like the others.
  nativeUpdate<positionUpdate>(s);
  nativeUpdate<viewUpdate>(s);
  nativeUpdate<interpolateUpdate>(s);
  nativeUpdate<shakeUpdate>(s);
  nativeUpdate<moveScreenUpdate>(s);
  nativeUpdate<playAnimationUpdate>(s);
  s.deriveClass("PositionTask", "ScriptTask").methods(kPosition);
  s.deriveClass("ViewPositionTask", "ScriptTask").methods(kView);
  s.deriveClass("InterpolateTask", "ScriptTask").methods(kInterpolate);
  s.deriveClass("ScreenShakeTask", "ScriptTask").methods(kShake);
  s.deriveClass("MoveScreenTask", "ScriptTask").methods(kMoveScreen);
  // This class is fetched by name and given its methods, not derived here like the ones above.
  s.getClass("PlayAnimationTask").methods(kPlayAnimation);
}

}  // namespace
}  // namespace mivella::game::tasks

MIVELLA_NATIVE_MODULE("script/MotionTasks", mivella::game::tasks::install);
