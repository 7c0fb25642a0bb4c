#include "engine/scene/NodeBindings.h"

#include "engine/host/Host.h"
#include "engine/host/ObjectFactory.h"
#include "engine/loop/Engine.h"

MIVELLA_ENGINE_CLASS("GameNode", "ScriptObject");
MIVELLA_ENGINE_CLASS("Scene", "GameNode");
MIVELLA_ENGINE_CLASS("Sprite", "GameNode");
MIVELLA_ENGINE_CLASS("SpriteExt", "Sprite");
MIVELLA_ENGINE_CLASS("Button", "SpriteExt");
MIVELLA_ENGINE_CLASS("Label", "Sprite");
MIVELLA_ENGINE_CLASS("Dialog", "Sprite");
MIVELLA_ENGINE_CLASS("ParticleEffect", "Sprite");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

Node* selfNode(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t index = e.indexOf(c.value(1));
  return index == kNoNode ? nullptr : &e.graph().at(index);
}

std::uint32_t selfIndex(Call& c) { return Engine::of(c.state()).indexOf(c.value(1)); }

// --- properties -------------------------------------------------------------------------------
// A gone node reads as nothing and ignores writes: its script object may outlive it.

template <double Node::*Field>
int getNumber(Call& c) {
  Node* n = selfNode(c);
  return n ? c.push(n->*Field) : c.pushNil();
}

template <double Node::*Field>
int setNumber(Call& c) {
  double v = c.number(2);
  if (Node* n = selfNode(c)) n->*Field = v;
  return 0;
}

int getName(Call& c) {
  Node* n = selfNode(c);
  return n && !n->name.empty() ? c.push(n->name) : c.pushNil();
}
int setName(Call& c) {
  std::string v = c.isNil(2) ? std::string() : c.string(2);
  if (Node* n = selfNode(c)) n->name = std::move(v);
  return 0;
}
int getVisible(Call& c) {
  Node* n = selfNode(c);
  return n ? c.push(n->visible) : c.pushNil();
}
int setVisible(Call& c) {
  if (Node* n = selfNode(c)) n->visible = c.boolean(2);
  return 0;
}
int getScale(Call& c) {
  Node* n = selfNode(c);
  return n ? c.push(n->scaleX) : c.pushNil();
}
int setScale(Call& c) {
  double v = c.number(2);
  if (Node* n = selfNode(c)) n->scaleX = n->scaleY = v;
  return 0;
}
int getParent(Call& c) {
  Node* n = selfNode(c);
  if (!n || n->parent == kNoNode) return c.pushNil();
  return c.push(Engine::of(c.state()).objectOf(n->parent));
}
int getFrameCount(Call& c) {
  Node* n = selfNode(c);
  return n ? c.push(n->frameCount) : c.pushNil();
}
int setFrameCount(Call& c) {
  double v = c.number(2);
  if (Node* n = selfNode(c)) n->frameCount = v < 1 ? 1 : static_cast<int>(v);
  return 0;
}
int getAnimation(Call& c) {
  Node* n = selfNode(c);
  return n && !n->animation.empty() ? c.push(n->animation) : c.pushNil();
}
int getCurrentFrameTime(Call& c) {
  Node* n = selfNode(c);
  if (!n) return c.pushNil();
  return c.push(n->animation.empty() ? n->frameTime : n->animationFrameTime);
}

// --- tree -------------------------------------------------------------------------------------

std::uint32_t requireNode(Call& c) {
  std::uint32_t index = selfIndex(c);
  if (index == kNoNode) script::raise("This node is gone or no node of the engine");
  return index;
}

int addChild(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t parent = requireNode(c);
  Value arg = c.value(2);
  std::uint32_t child = e.indexOf(arg);
  if (child != kNoNode && e.graph().at(child).isNode) {
    if (e.graph().isInSubtree(parent, child))
      script::raise("A node cannot become a child of its own subtree");
    e.graph().detach(child);
    e.graph().attach(child, parent);
    return c.push(arg);
  }
  return c.push(buildObject(c.state(), arg, parent, "Sprite"));
}

int newChild(Call& c) { return c.push(buildObject(c.state(), c.value(2), requireNode(c), "Sprite")); }

int getChild(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t self = selfIndex(c);
  if (self == kNoNode) return c.pushNil();
  std::string name = c.string(2);
  for (std::uint32_t n = e.graph().at(self).firstChild; n != kNoNode; n = e.graph().at(n).next)
    if (e.graph().at(n).name == name) return c.push(e.objectOf(n));
  return c.pushNil();
}

// The first node of that name below this one, in walk order; with a class, only objects of it.
int findBelow(Call& c, const char* className) {
  Engine& e = Engine::of(c.state());
  std::uint32_t self = selfIndex(c);
  if (self == kNoNode) return c.pushNil();
  std::string name = c.string(2);
  Value derives = className ? c.state().global("derivesFrom") : Value();
  SceneGraph& g = e.graph();
  for (std::uint32_t n = g.nextInWalk(self, self); n != kNoNode; n = g.nextInWalk(n, self)) {
    if (g.at(n).name != name) continue;
    Value object = e.objectOf(n);
    if (className) {
      auto is = derives.call({object, className});
      if (!is || !is->toBool()) continue;
    }
    return c.push(object);
  }
  return c.pushNil();
}

int getSpriteExt(Call& c) { return findBelow(c, nullptr); }
int getObject(Call& c) { return findBelow(c, "Object"); }

int removeNode(Call& c) {
  std::uint32_t self = selfIndex(c);
  if (self != kNoNode) Engine::of(c.state()).removeNode(self);
  return 0;
}

int getNext(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t self = selfIndex(c);
  std::uint32_t root = e.indexOf(c.value(2));
  if (self == kNoNode || root == kNoNode || !e.graph().isInSubtree(self, root)) return c.pushNil();
  std::uint32_t next = e.graph().nextInWalk(self, root);
  return next == kNoNode ? c.pushNil() : c.push(e.objectOf(next));
}

int tick(Call& c) {
  std::uint32_t self = selfIndex(c);
  if (self != kNoNode) Engine::of(c.state()).tickNode(self, c.number(2, 0));
  return 0;
}

// --- frame animations ---------------------------------------------------------------------------

// playAnimation(name, cycles, frameTime, whenFinished): cycles of 0 or less loop.
int playAnimation(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t self = requireNode(c);
  std::string name = c.string(2);
  int cycles = static_cast<int>(c.number(3, 1));
  double frameTime = c.number(4, 0);
  Value whenFinished = c.value(5);
  int slot = whenFinished.isFunction() ? e.keep(whenFinished) : -1;
  e.playAnimation(self, name, cycles, frameTime, slot);
  return 0;
}

int playDefaultAnimation(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t self = requireNode(c);
  Value object = c.value(1);
  std::string name = object.get<std::string>("baseAnimation", "default");
  int cycles = static_cast<int>(object.get<double>("defaultCycles", -1));
  e.playAnimation(self, name, cycles, 0, -1);
  return 0;
}

// Spreads the current animation's frames over ms: all its cycles when it has a count.
int matchFrameTimeTo(Call& c) {
  double ms = c.number(2);
  Node* n = selfNode(c);
  if (!n) return 0;
  int frames = n->animation.empty() ? n->frameCount : n->animationFrames;
  if (!n->animation.empty() && n->animationCycles > 0) frames *= n->animationCycles;
  double frameTime = ms / (frames > 0 ? frames : 1);
  if (n->animation.empty())
    n->frameTime = frameTime;
  else
    n->animationFrameTime = frameTime;
  return 0;
}

// Whether a counted animation is still going through its cycles (an endless one never holds).
int isCyclingAnimation(Call& c) {
  Node* n = selfNode(c);
  return c.push(n && n->animationPlaying && n->animationCycles > 0);
}

// Ends the running animation on the last frame of its current cycle.
int finishCycleAnimation(Call& c) {
  Node* n = selfNode(c);
  if (!n || !n->animationPlaying) return 0;
  n->frame = n->animationFrames > 0 ? n->animationFrames - 1 : 0;
  n->animationPlaying = false;
  return 0;
}

// --- the record -------------------------------------------------------------------------------

int engineRecord(Call& c) {
  Engine& e = Engine::of(c.state());
  script::State& s = c.state();
  Value out = s.newTable();
  out.set("frame", static_cast<double>(e.frame()));
  out.set("time", e.time());
  out.set("step", e.step());
  Value entries = s.newTable();
  int i = 0;
  for (const RecordEntry& r : e.record()) {
    Value entry = s.newTable();
    entry.set("frame", static_cast<double>(r.frame));
    entry.set("time", r.time);
    entry.set("kind", r.kind);
    entry.set("node", r.node);
    entry.set("ref", r.ref);
    if (r.kind == "sound") entry.set("pan", r.pan);
    if (r.kind == "particle") {
      entry.set("emitter", r.emitter);
      entry.set("x", r.x);
      entry.set("y", r.y);
    }
    entries.set(++i, entry);
  }
  out.set("entries", entries);
  Value drawn = s.newTable();
  i = 0;
  for (const DrawnNode& d : e.drawList()) {
    Value entry = s.newTable();
    entry.set("name", d.name);
    entry.set("x", d.x);
    entry.set("y", d.y);
    entry.set("alpha", d.alpha);
    entry.set("scaleX", d.scaleX);
    entry.set("scaleY", d.scaleY);
    entry.set("rotation", d.rotation);
    entry.set("frame", d.frame);
    drawn.set(++i, entry);
  }
  out.set("drawn", drawn);
  return c.push(out);
}

void accessors(script::State& s, const Value& record, const char* name, script::Binding getter,
               script::Binding setter) {
  Value set = setter ? s.function(setter) : s.global("KQ").get("errorFunction");
  record.get("setAccessors").call({name, s.function(getter), set});
}

}  // namespace

void installNodeBindings(script::State& s) {
  Value classes = s.global("classes");
  Value node = classes.rawget("GameNode");
  Value sprite = classes.rawget("Sprite");
  accessors(s, node, "name", getName, setName);
  accessors(s, node, "x", getNumber<&Node::x>, setNumber<&Node::x>);
  accessors(s, node, "y", getNumber<&Node::y>, setNumber<&Node::y>);
  accessors(s, node, "alpha", getNumber<&Node::alpha>, setNumber<&Node::alpha>);
  accessors(s, node, "scaleX", getNumber<&Node::scaleX>, setNumber<&Node::scaleX>);
  accessors(s, node, "scaleY", getNumber<&Node::scaleY>, setNumber<&Node::scaleY>);
  accessors(s, node, "scale", getScale, setScale);
  accessors(s, node, "rotation", getNumber<&Node::rotation>, setNumber<&Node::rotation>);
  accessors(s, node, "visible", getVisible, setVisible);
  accessors(s, node, "parent", getParent, nullptr);
  accessors(s, sprite, "frame", getNumber<&Node::frame>, setNumber<&Node::frame>);
  accessors(s, sprite, "frameTime", getNumber<&Node::frameTime>, setNumber<&Node::frameTime>);
  accessors(s, sprite, "frameCount", getFrameCount, setFrameCount);
  accessors(s, sprite, "animation", getAnimation, nullptr);
  accessors(s, sprite, "currentFrameTime", getCurrentFrameTime, nullptr);

  const std::pair<const char*, script::Binding> nodeMethods[] = {
      {"addChild", addChild},   {"newChild", newChild},
      {"getChild", getChild},   {"getSpriteExt", getSpriteExt},
      {"getObject", getObject}, {"remove", removeNode},
      {"getNext", getNext},     {"tick", tick}};
  for (const auto& [name, fn] : nodeMethods) s.bind(node, name, fn);
  const std::pair<const char*, script::Binding> spriteMethods[] = {
      {"playAnimation", playAnimation},
      {"playDefaultAnimation", playDefaultAnimation},
      {"matchFrameTimeTo", matchFrameTimeTo},
      {"isCyclingAnimation", isCyclingAnimation},
      {"finishCycleAnimation", finishCycleAnimation}};
  for (const auto& [name, fn] : spriteMethods) s.bind(sprite, name, fn);
  s.bind(s.global("KQ"), "engineRecord", engineRecord);
}

}  // namespace mivella::engine
