// The Sprite class's script surface: its frames and named frame animations, the value-animation
// builder (beginAnimation and its groups, animate in front of it), cancelling, and doEvery.
#include <cmath>
#include <vector>

#include "engine/animation/Builder.h"
#include "engine/loop/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/NodeBindings.h"
#include "script/Binding.h"
#include "script/NodeView.h"
#include "script/TextForms.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

// --- frames -------------------------------------------------------------------------------------

// The named animation the sprite has run, if any.
FrameRun* running(Call& c) {
  std::uint32_t self = selfIndex(c);
  if (self == kNoNode) return nullptr;
  FrameRun* r = const_cast<FrameRun*>(Engine::of(c.state()).frames().find(self));
  return r && !r->animation.empty() ? r : nullptr;
}

int getFrameTime(Call& c) {
  Node* n = selfNode(c);
  return n ? c.push(n->frameTime) : c.pushNil();
}
int setFrameTime(Call& c) {
  double v = c.number(2);
  if (Node* n = selfNode(c)) n->frameTime = v;
  return 0;
}
int setFrame(Call& c) {
  double v = c.number(2);
  if (Node* n = selfNode(c)) n->frame = v;
  return 0;
}
int getFrameCount(Call& c) {
  Node* n = selfNode(c);
  return n ? c.push(n->frameCount) : c.pushNil();
}
int setFrameCount(Call& c) {
  int v = c.integer(2);
  if (Node* n = selfNode(c)) n->frameCount = v < 1 ? 1 : v;
  return 0;
}
int getAnimation(Call& c) {
  FrameRun* r = running(c);
  return r ? c.push(r->animation) : c.pushNil();
}
int getCurrentFrameTime(Call& c) {
  Node* n = selfNode(c);
  if (!n) return c.pushNil();
  FrameRun* r = running(c);
  return c.push(r ? r->frameTime : n->frameTime);
}

// --- frame animations ---------------------------------------------------------------------------

// The catalogue's frame count of the animation about to play, when it knows the animation.
void takeFrameCount(Call& c, std::uint32_t node, const std::string& name) {
  if (auto frames = catalogueFrameCount(c.state(), c.value(1), name))
    Engine::of(c.state()).graph().at(node).frameCount = *frames;
}

// playAnimation(name, cycles, frameTime, whenFinished): cycles of 0 or less loop. Without a
// name the sprite plays its own image's animation.
int playAnimation(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t self = requireNode(c);
  std::string name = c.string(2, c.value(1).get<std::string>("baseAnimation", "default"));
  takeFrameCount(c, self, name);
  int cycles = c.integer(3, 1);
  double frameTime = c.number(4, 0);
  Value whenFinished = c.value(5);
  int slot = whenFinished.isFunction() ? e.keep(whenFinished) : -1;
  e.releaseSlot(e.frames().play(self, name, cycles, frameTime, slot));
  return 0;
}

int playDefaultAnimation(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t self = requireNode(c);
  Value object = c.value(1);
  std::string name = object.get<std::string>("baseAnimation", "default");
  int cycles = script::toInt(object.get<double>("defaultCycles", -1)).value_or(-1);
  takeFrameCount(c, self, name);
  e.releaseSlot(e.frames().play(self, name, cycles, 0, -1));
  return 0;
}

// Spreads the current animation's frames over ms: all its cycles when it has a count.
int matchFrameTimeTo(Call& c) {
  double ms = c.number(2);
  Node* n = selfNode(c);
  if (!n) return 0;
  FrameRun* r = running(c);
  int frames = r ? r->frames : n->frameCount;
  if (r && r->cycles > 0) frames *= r->cycles;
  double frameTime = ms / (frames > 0 ? frames : 1);
  if (r)
    r->frameTime = frameTime;
  else
    n->frameTime = frameTime;
  return 0;
}

// Whether a counted animation is still going through its cycles (an endless one never holds).
int isCyclingAnimation(Call& c) {
  FrameRun* r = running(c);
  return c.push(r && r->playing && r->cycles > 0);
}

// Ends the running animation on the last frame of its current cycle.
int finishCycleAnimation(Call& c) {
  FrameRun* r = running(c);
  Node* n = selfNode(c);
  if (!r || !n || !r->playing) return 0;
  n->frame = r->frames > 0 ? r->frames - 1 : 0;
  r->playing = false;
  return 0;
}

// --- value animations ---------------------------------------------------------------------------

Sequence& openSequence(Engine& e, std::uint32_t node) {
  Sequence* s = e.animator().find(e.animator().building(node).openSequence);
  if (!s) script::raise("No open animation on this node: call beginAnimation first");
  return *s;
}

int beginAnimation(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t node = requireNode(c);
  std::string name = c.value(2).isString() ? c.string(2) : "";
  Sequence& s = e.animator().begin(node, name, e.now());
  e.animator().building(node) = {s.id, false};
  return c.push(static_cast<double>(s.id));
}

int addSequentialAnimation(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t node = requireNode(c);
  Sequence& s = openSequence(e, node);
  Value action = c.value(3);
  if (!action.isTable()) return 0;  // group items come unchecked; anything else is no step
  Step step = parseStep(e, action);
  if (e.animator().building(node).groupOpen && !s.items.empty())
    s.items.back().push_back(std::move(step));
  else
    s.items.push_back({std::move(step)});
  return 0;
}

int beginSimultaneousAnimation(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t node = requireNode(c);
  Sequence& s = openSequence(e, node);
  s.items.emplace_back();
  e.animator().building(node).groupOpen = true;
  return 0;
}

int endSimultaneousAnimation(Call& c) {
  Engine& e = Engine::of(c.state());
  e.animator().building(requireNode(c)).groupOpen = false;
  return 0;
}

int cancelAnimations(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t node = e.indexOf(c.value(1));
  if (node != kNoNode) e.animator().cancelAllOf(node);
  return 0;
}

int kqCancelAnimation(Call& c) {
  Value handle = c.value(1);
  if (handle.isNumber())
    Engine::of(c.state()).animator().cancel(static_cast<std::uint64_t>(handle.toNumber()));
  return 0;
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

  script::Answer handle = self.callMethod("beginAnimation", {name});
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
  return c.push(handle.value());
}

// doEvery(interval, fn): a pause, then fn; its answer decides the next pass.
int doEvery(Call& c) {
  script::State& s = c.state();
  Engine& e = Engine::of(s);
  double interval = c.number(2);
  if (interval < 0)
    raiseAtCaller(s, "doEvery time can't be negative (" + script::plainNumber(interval) + ")");
  if (std::isnan(interval)) raiseAtCaller(s, "doEvery time must be a number of milliseconds");
  Value fn = c.value(3);
  if (!fn.isFunction()) raiseAtCaller(s, "doEvery needs a function to call");
  std::uint32_t node = e.indexOf(c.value(1));
  if (node == kNoNode) raiseAtCaller(s, "doEvery on a node that is gone");
  e.startTimer(node, interval, fn);
  return 0;
}

const std::vector<script::ViewField> kViewFields = {{"frame", "frame", nullptr, false, setFrame}};

const script::Property kProperties[] = {{"frameTime", getFrameTime, setFrameTime},
                                        {"frameCount", getFrameCount, setFrameCount},
                                        {"animation", getAnimation, script::kReadOnly},
                                        {"currentFrameTime", getCurrentFrameTime, script::kReadOnly}};

const script::Method kMethods[] = {{"playAnimation", playAnimation},
                                   {"playDefaultAnimation", playDefaultAnimation},
                                   {"matchFrameTimeTo", matchFrameTimeTo},
                                   {"isCyclingAnimation", isCyclingAnimation},
                                   {"finishCycleAnimation", finishCycleAnimation},
                                   {"beginAnimation", beginAnimation},
                                   {"addSequentialAnimation", addSequentialAnimation},
                                   {"beginSimultaneousAnimation", beginSimultaneousAnimation},
                                   {"endSimultaneousAnimation", endSimultaneousAnimation},
                                   {"cancelAnimations", cancelAnimations},
                                   {"animate", animate},
                                   {"doEvery", doEvery}};

const script::Method kKqFunctions[] = {{"cancelAnimation", kqCancelAnimation}};

}  // namespace

void installSpriteBindings(script::State& s) {
  script::ClassBuilder sprite = s.getClass("Sprite");
  sprite.methods(kMethods).properties(kProperties);
  auto view = script::makeNodeView(s, nodeLayout(Engine::of(s).graph(), "mivella_sprite_view"), kViewFields);
  sprite.accessor("frame", view[0].get, view[0].set);
  script::addFunctions(s, s.global("KQ"), kKqFunctions);
}

}  // namespace mivella::engine
