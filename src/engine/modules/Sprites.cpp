// The module "engine/sprites": the engine's node classes in KQ, and the three helpers the game
// builds on: animate (the argument rules in front of the sequence builder), the repeating timer
// doEvery, and traverse.
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/loop/Engine.h"
#include "script/NativeModule.h"
#include "script/State.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

std::string plainNumber(double x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.14g", x);
  return buffer;
}

// Raises message against the line of the script that called the binding.
[[noreturn]] void raiseAtCaller(script::State& s, const std::string& message) {
  s.global("error").call({message, 2});
  script::raise(message);
}

// animate([name], steps and groups ...)
int animate(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  std::vector<Value> args;
  for (int i = 2; i <= c.count(); ++i) args.push_back(c.value(i));
  // A lone list of steps is a sequence, not a group: its items become the arguments.
  if (args.size() == 1 && args[0].isTable() && args[0].get(1.0).isTable()) {
    Value list = args[0];
    args.clear();
    for (double i = 1;; ++i) {
      Value item = list.get(i);
      if (item.isNil()) break;
      args.push_back(item);
    }
  }
  std::size_t first = 0;
  Value name;
  if (!args.empty() && args[0].isString()) {
    name = args[0];
    first = 1;
  }
  // The arguments end at the first absent one (a padded lone list ends there too).
  std::size_t end = first;
  for (; end < args.size() && !args[end].isNil(); ++end)
    if (!args[end].isTable()) raiseAtCaller(s, "Must specify each animation as a table");

  auto handle = self.callMethod("beginAnimation", {name});
  for (std::size_t i = first; i < end; ++i) {
    const Value& arg = args[i];
    if (arg.get(1.0).isNil()) {
      self.callMethod("addSequentialAnimation", {static_cast<double>(i + 1), arg});
      continue;
    }
    self.callMethod("beginSimultaneousAnimation");
    for (double k = 1;; ++k) {
      Value item = arg.get(k);
      if (item.isNil()) break;
      self.callMethod("addSequentialAnimation", {0, item});
    }
    self.callMethod("endSimultaneousAnimation");
  }
  return handle ? c.push(*handle) : c.pushNil();
}

// doEvery(interval, fn): a pause, then fn; its answer decides the next pass.
int doEvery(Call& c) {
  script::State& s = c.state();
  Engine& e = Engine::of(s);
  double interval = c.number(2);
  if (interval < 0) raiseAtCaller(s, "doEvery time can't be negative (" + plainNumber(interval) + ")");
  if (std::isnan(interval)) raiseAtCaller(s, "doEvery time must be a number of milliseconds");
  Value fn = c.value(3);
  if (!fn.isFunction()) raiseAtCaller(s, "doEvery needs a function to call");
  std::uint32_t node = e.indexOf(c.value(1));
  if (node == kNoNode) raiseAtCaller(s, "doEvery on a node that is gone");
  e.startTimer(node, interval, fn);
  return 0;
}

// traverse(fn): fn(root, node) for the root and every node below it in walk order, until fn
// answers something other than nothing or false. Nodes added or removed by fn are taken in
// their stride.
int traverse(Call& c) {
  Engine& e = Engine::of(c.state());
  Value root = c.value(1);
  Value fn = c.value(2);
  std::uint32_t index = e.indexOf(root);
  if (index == kNoNode) return 0;
  std::optional<Value> found;
  e.graph().walk(index, [&](std::uint32_t n) {
    auto answer = fn.call({root, e.objectOf(n)});
    if (answer && answer->toBool()) {
      found = std::move(answer);
      return true;
    }
    return false;
  });
  return found ? c.push(*found) : 0;
}

void install(script::State& s) {
  Engine::attach(s);
  Value kq = s.global("KQ");
  Value getClass = s.global("getClass");
  for (const char* name : {"ScriptObject", "GameNode", "Sprite", "Button", "Label", "Dialog", "ParticleEffect"})
    kq.set(name, *getClass.call({name}));
  s.bind(kq.get("Sprite"), "animate", animate);
  s.bind(kq.get("Sprite"), "doEvery", doEvery);
  s.bind(kq.get("GameNode"), "traverse", traverse);
}

}  // namespace
}  // namespace mivella::engine

MIVELLA_NATIVE_MODULE("engine/sprites", mivella::engine::install);
