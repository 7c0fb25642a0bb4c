#pragma once
// What the task classes' methods share: the base class's protocol steps, the task system's
// skip flag, the current level, easing words and the "true unless false" flags.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/TaskRuntime.h"
#include "script/State.h"

namespace mivella::game::tasks {

using script::Arg;
using script::Call;
using script::Value;

// The keys the task classes read every frame, made once per state.
struct Keys {
  explicit Keys(script::State& s);
  Value actor, deleted, dlg, textId, keepOpen, needsClick, needsUserInput, wait, update, super,
      findMessageDialog, hideMessageDialog, isCyclingAnimation;
};
const Keys& keys(script::State& s);

// self:key(args) with a kept key, as Value::callMethod: absent when the key holds nil.
script::Answer callMethod(const Value& self, const Value& key, std::initializer_list<Arg> args = {});
// The same only when self is a table whose key is a function (hasHook), absent otherwise.
script::Answer callHook(const Value& self, const Value& key, std::initializer_list<Arg> args = {});

// The task kind's update F as the runtime calls it: as C++ while it is the task's update.
template <engine::TaskRuntime::NativeUpdate F>
void nativeUpdate(script::State& s) {
  engine::TaskRuntime::of(s).setNativeUpdate(engine::updateBinding<F>, F);
}
template <engine::TaskRuntime::NativeUpdate F>
void untimedNativeUpdate(script::State& s) {
  engine::TaskRuntime::of(s).setNativeUpdate(engine::untimedUpdateBinding<F>, F);
}

// A protocol step of className's base (update answers whether the timer has run out).
script::Answer baseStep(script::State& s, std::string_view className, std::string_view step,
                        const Value& self, std::initializer_list<Arg> args = {});

bool baseUpdate(script::State& s, std::string_view className, const Value& self, double ms);

bool skipping(script::State& s);  // the player is skipping a sequence
Value level(script::State& s);    // the current level, nil without one

bool unlessFalse(const Value& v);  // true for anything but false (absent included)
bool hasHook(const Value& object, std::string_view name);
// A sprite named by a text, through the level; a node is answered unchanged.
Value resolveSprite(script::State& s, const Value& v);
// The task's timer: duration, time, fraction, clampedFraction, infinite, expired.
Value timer(const Value& self);
double clampedFraction(const Value& self);

// The easing words "easeIn", "easeOut" and "easeInOut", a function, or linear.
double ease(const Value& curve, double f);

// fn(first, second, items of list ...), for calls whose arguments come from a data list.
void callWithList(script::State& s, const Value& fn, const Arg& first, const Arg& second, const Value& list);

// An anomaly of play: printed with the task's class, and play goes on.
void anomaly(script::State& s, const Value& self, const std::string& message);

// A node marked obsolete and taken out of the scene now.
void discard(const Value& node);

// Sets key to v when the field is absent.
void setDefault(const Value& t, std::string_view key, const Arg& v);
// A new point {x, y} from a table's x / y, else its first two items.
Value pointOf(script::State& s, const Value& v);

}  // namespace mivella::game::tasks
