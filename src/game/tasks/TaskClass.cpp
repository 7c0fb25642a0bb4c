/*
 * Shared helpers for the task classes: calling script functions on a task, reaching a base class's
 * version of a step, and reading loosely typed task fields with defaults. What is needed every
 * frame is kept in one attachment per script state, made on first use, which holds the key strings
 * and a small cache of base classes. baseUpdate goes through that cache and calls the base's
 * update directly as C++ when it can, while baseStep looks the base up afresh each time. Most
 * helpers treat an absent level, timer or hook as a normal case and answer nil, an absent answer
 * or a default.
 */
#include "game/tasks/TaskClass.h"

#include <memory>
#include <utility>
#include <vector>

namespace mivella::game::tasks {

namespace {

// A chunk compiled once per state: the call of a function with a data list's items.
const char kCallWithListKey = 0;

// The address of kCallWithListKey identifies the chunk; its value is not used. A list that is not
// a table adds no arguments, so the call is just f(a, b).
Value callWithList(script::State& s) {
  return s.runOnce(
      &kCallWithListKey,
      "return function(f, a, b, list) if type(list) == 'table' then return f(a, b, unpack(list)) end "
      "return f(a, b) end",
      "=callWithList");
}

}  // namespace

// Making the strings once spares the per-frame reads from creating a script string out of C++ text
// at each lookup.
Keys::Keys(script::State& s)
    : actor(s.string("actor")),
      deleted(s.string("__deleted")),
      dlg(s.string("dlg")),
      textId(s.string("textId")),
      keepOpen(s.string("keepOpen")),
      needsClick(s.string("needsClick")),
      needsUserInput(s.string("needsUserInput")),
      wait(s.string("wait")),
      update(s.string("update")),
      super(s.string("super")),
      findMessageDialog(s.string("findMessageDialog")),
      hideMessageDialog(s.string("hideMessageDialog")),
      isCyclingAnimation(s.string("isCyclingAnimation")) {}

namespace {
const char kKeysKey = 0;
struct KeptKeys final : script::Attachment {
  explicit KeptKeys(script::State& s) : keys(s) {}
  Keys keys;
  // The bases of the classes whose update calls its base's every frame, found again whenever
  // the object model's version moves.
  struct Base {
    std::string className;
    Value record;
    // Starts at -1 so that a new entry differs from the object model's version and is looked up on
    // first use.
    double version = -1;
    script::State::KeptFunction update;  // where the record's update was found
  };
  // Adding a class can move the entries, so a Base reference must not be held across a call that
  // may reach baseOf with a new class name.
  std::vector<Base> bases;
};
KeptKeys& kept(script::State& s) {
  if (auto* a = s.attachment(&kKeysKey)) return static_cast<KeptKeys&>(*a);
  return static_cast<KeptKeys&>(s.attach(&kKeysKey, std::make_unique<KeptKeys>(s)));
}
KeptKeys::Base& baseOf(script::State& s, std::string_view className) {
  KeptKeys& kk = kept(s);
  KeptKeys::Base* base = nullptr;
  for (auto& b : kk.bases)
    if (b.className == className) base = &b;
  if (!base) base = &kk.bases.emplace_back(KeptKeys::Base{std::string(className), Value(), -1, {}});
  double version = s.objectModelVersion();
  // A moved version means classes may have changed, so the base record and the kept place of its
  // update are dropped together. Keeping either would go on calling a replaced function.
  if (base->version != version) {
    base->record = s.classRecord(className).rawget(kk.keys.super);
    base->version = version;
    base->update = {};
  }
  return *base;
}

// fn(self) or fn(self, first argument): the task hooks take one argument at most.
script::Answer callOnSelf(const Value& fn, const Value& self, std::initializer_list<Arg> args) {
  if (args.size() == 0) return fn.call({self});
  return fn.call({self, *args.begin()});
}
}  // namespace

const Keys& keys(script::State& s) { return kept(s).keys; }

// Unlike callHook, this still calls a value that is neither nil nor a function, and it expects
// self to be something fields can be read from.
script::Answer callMethod(const Value& self, const Value& key, std::initializer_list<Arg> args) {
  Value fn = self.get(key);
  if (fn.isNil()) return script::Answer();
  return callOnSelf(fn, self, args);
}

script::Answer callHook(const Value& self, const Value& key, std::initializer_list<Arg> args) {
  if (!self.isTable()) return script::Answer();
  Value fn = self.get(key);
  if (!fn.isFunction()) return script::Answer();
  return callOnSelf(fn, self, args);
}

// The base is found from className, not from self. For an instance of a further derived class, a
// search from self could lead back to the calling method and recurse.
script::Answer baseStep(script::State& s, std::string_view className, std::string_view step,
                        const Value& self, std::initializer_list<Arg> args) {
  Value base = s.classRecord(className).rawget("super");
  Value fn = base.isTable() ? base.get(step) : Value();
  if (!fn.isFunction()) return script::Answer();
  return callOnSelf(fn, self, args);
}

// Read every frame by most task kinds: the base's update is called as C++ while it is the
// runtime's own (the timer's), and through the state when a data file replaced it.
bool baseUpdate(script::State& s, std::string_view className, const Value& self, double ms) {
  const Keys& k = keys(s);
  KeptKeys::Base& entry = baseOf(s, className);
  const Value& base = entry.record;
  // Without a base there is no timer to run out, so the answer is false.
  if (!base.isTable()) return false;
  if (script::Binding binding = s.keptBinding(base, k.update, entry.update, entry.version))
    if (auto update = engine::TaskRuntime::of(s).nativeUpdate(binding)) return update(s, self, ms);
  // Reached when the base's update has no C++ function registered for it, as with one written in
  // script.
  Value fn = base.get(k.update);
  return fn.isFunction() && fn.call({self, ms}).truthy();
}

bool skipping(script::State& s) {
  Value ts = s.global("taskSystem");
  return ts.isTable() && ts.get("skipping").toBool();
}

Value level(script::State& s) {
  Value l = s.global("level");
  return l.isTable() ? l : Value();
}

// Only the boolean false gives false; nil and even 0 count as true.
bool unlessFalse(const Value& v) { return !(v.isBoolean() && !v.toBool()); }

bool hasHook(const Value& object, std::string_view name) {
  return object.isTable() && object.get(name).isFunction();
}

// A text is never handed back: without a level that can resolve it the answer is nil, so a caller
// can test for a table.
Value resolveSprite(script::State& s, const Value& v) {
  if (!v.isString()) return v;
  Value l = level(s);
  if (!hasHook(l, "resolveSprite")) return Value();
  auto found = l.callMethod("resolveSprite", {v});
  return found.value();
}

Value timer(const Value& self) { return self.get("timer"); }

// Without a timer the task counts as complete, so whatever it drives goes to its end value.
double clampedFraction(const Value& self) {
  Value t = timer(self);
  return t.isTable() ? t.get<double>("clampedFraction", 1) : 1;
}

// At f = 0.25, easeIn gives 0.0625, easeOut 0.4375 and easeInOut 0.15625. An unknown word is
// linear, and so is a function that answers no number.
double ease(const Value& curve, double f) {
  if (curve.isFunction()) {
    auto eased = curve.call({f});
    return eased.number(f);
  }
  std::string word = curve.isString() ? curve.toString() : "";
  if (word == "easeIn") return f * f;
  if (word == "easeOut") return 1 - (f - 1) * (f - 1);
  if (word == "easeInOut") return f * f * (3 - 2 * f);
  return f;
}

void callWithList(script::State& s, const Value& fn, const Arg& first, const Arg& second, const Value& list) {
  callWithList(s).call({fn, first, second, list});
}

void anomaly(script::State& s, const Value& self, const std::string& message) {
  std::string cls = self.isTable() ? self.get("className").toString("task") : "task";
  s.print(cls + ": " + message);
}

// A node already deleted is left alone. The mark is set before the removal, so code run by
// "remove" can already see it.
void discard(const Value& node) {
  if (!node.isTable() || node.rawget("__deleted").toBool()) return;
  node.set("obsolete", true);
  if (hasHook(node, "remove")) node.callMethod("remove");
}

// Only nil is replaced, so a false set by the data survives.
void setDefault(const Value& t, std::string_view key, const Arg& v) {
  if (t.get(key).isNil()) t.set(key, v);
}

// Each coordinate falls back on its own: {3, 4} gives x 3, y 4, and {x = 5, 7, 9} gives x 5, y 9.
// Anything but a table gives an empty point.
Value pointOf(script::State& s, const Value& v) {
  Value p = s.newTable();
  if (!v.isTable()) return p;
  Value x = v.get("x"), y = v.get("y");
  p.set("x", x.isNil() ? v.get(1.0) : x);
  p.set("y", y.isNil() ? v.get(2.0) : y);
  return p;
}

}  // namespace mivella::game::tasks
