/*
 * Gives script code its GameNode surface: the bindings find the called object's node through the
 * Engine, then read or change its SceneGraph. On a gone node, lookups of a single node give nil,
 * setters do nothing, and addChild and newChild raise. nodeLayout describes the Node records so
 * that scripts reach the transform fields in place, with setNumber as the C++ fallback.
 * installNodeBindings joins these parts and needs the Engine and its graph to exist first.
 */
#include "engine/scene/NodeBindings.h"

#include <cstddef>

#include "engine/host/Host.h"
#include "engine/host/ObjectFactory.h"
#include "engine/loop/Engine.h"
#include "script/Binding.h"
#include "script/NodeView.h"

MIVELLA_ENGINE_CLASS("GameNode", "ScriptObject");
MIVELLA_ENGINE_CLASS("Scene", "GameNode");
MIVELLA_ENGINE_CLASS("Sprite", "GameNode");
MIVELLA_ENGINE_CLASS("SpriteExt", "Sprite");
MIVELLA_ENGINE_CLASS("Button", "SpriteExt");
MIVELLA_ENGINE_CLASS("Label", "Sprite");
MIVELLA_ENGINE_CLASS("Dialog", "Sprite");
MIVELLA_ENGINE_CLASS("ParticleEffect", "Sprite");

namespace mivella::engine {

using script::Call;
using script::Value;

// Node pages stay put, but the slot behind the pointer may be freed and given to another node.
// After a call that can run script code, look the node up again instead of keeping the pointer.
Node* selfNode(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t index = e.indexOf(c, 1);
  return index == kNoNode ? nullptr : &e.graph().at(index);
}

std::uint32_t selfIndex(Call& c) { return Engine::of(c.state()).indexOf(c, 1); }

std::uint32_t requireNode(Call& c) {
  std::uint32_t index = selfIndex(c);
  if (index == kNoNode) script::raise("This node is gone or no node of the engine");
  return index;
}

namespace {

// --- properties -------------------------------------------------------------------------------
// A gone node reads as nothing and ignores writes: its script object may outlive it.

// What the in-place writes leave to C++: values that are no number (a text that reads as one
// is taken, anything else raises the argument error).
template <double Node::*Field, double Node::*Also = Field>
int setNumber(Call& c) {
  // The value is converted before the node is looked up, so a bad value raises even on a gone
  // node. With Also left at its default the second write repeats the first; `scale` passes scaleX
  // and scaleY, so a text "2" sets both to 2.
  double v = c.number(2);
  if (Node* n = selfNode(c)) {
    n->*Field = v;
    n->*Also = v;
  }
  return 0;
}

int getName(Call& c) {
  std::uint32_t self = selfIndex(c);
  if (self == kNoNode) return c.pushNil();
  const std::string& name = Engine::of(c.state()).graph().name(self);
  // Names are stored as plain strings, so an empty one stands for no name: setName turns nil into
  // it, and nil comes back here.
  return name.empty() ? c.pushNil() : c.push(name);
}
int setName(Call& c) {
  std::string v = c.isNil(2) ? std::string() : c.string(2);
  std::uint32_t self = selfIndex(c);
  if (self != kNoNode) Engine::of(c.state()).graph().setName(self, std::move(v));
  return 0;
}
int getParent(Call& c) {
  Node* n = selfNode(c);
  if (!n || n->parent == kNoNode) return c.pushNil();
  return c.push(Engine::of(c.state()).objectOf(n->parent));
}
// --- tree -------------------------------------------------------------------------------------

int addChild(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t parent = requireNode(c);
  Value arg = c.value(2);
  std::uint32_t child = e.indexOf(arg);
  // An argument that is already a tree node moves here; everything else, including an engine
  // object whose isNode is false, goes to buildObject to be built under parent.
  if (child != kNoNode && e.graph().at(child).isNode) {
    // Checked before detach, so a refused call leaves the tree as it was. The test climbs from
    // parent and counts parent itself, so adding a node to itself raises too; a cycle of parents
    // would keep such climbs from ending.
    if (e.graph().isInSubtree(parent, child))
      script::raise("A node cannot become a child of its own subtree");
    // attach overwrites the child's links without unhooking its old siblings, so detach has to
    // come first. A child added again to the same parent ends up last. Its x and y are not
    // converted and now count from the new parent.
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
    if (e.graph().name(n) == name) return c.push(e.objectOf(n));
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
  // Starting from self's successor leaves self out, and passing self as root ends the walk at its
  // subtree. For self with children A (holding A1) and B the order is A, A1, B.
  for (std::uint32_t n = g.nextInWalk(self, self); n != kNoNode; n = g.nextInWalk(n, self)) {
    // The name test goes first because it stays in C++, while the class test calls a script
    // function.
    if (g.name(n) != name) continue;
    Value object = e.objectOf(n);
    if (className) {
      if (!derives.call({object, className}).truthy()) continue;
    }
    return c.push(object);
  }
  return c.pushNil();
}

int getSpriteExt(Call& c) { return findBelow(c, nullptr); }

// Every sprite below this node, in walk order (a night look, a fade, walks over all of them).
int getSpriteExts(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t self = selfIndex(c);
  Value out = c.state().newTable();
  // A gone node gives an empty table, so a caller can loop over the result without testing for
  // nil.
  if (self == kNoNode) return c.push(out);
  Value derives = c.state().global("derivesFrom");
  SceneGraph& g = e.graph();
  double i = 0;
  for (std::uint32_t n = g.nextInWalk(self, self); n != kNoNode; n = g.nextInWalk(n, self)) {
    Value object = e.objectOf(n);
    if (object.isTable() && derives.call({object, "SpriteExt"}).truthy()) out.set(++i, object);
  }
  return c.push(out);
}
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
  // The walk ends where its climb meets root. From a node outside root's subtree it would miss
  // root and run on through the rest of the tree, so that case answers nil. With root R and
  // children A and B, A gives B and B gives nil.
  if (self == kNoNode || root == kNoNode || !e.graph().isInSubtree(self, root)) return c.pushNil();
  std::uint32_t next = e.graph().nextInWalk(self, root);
  return next == kNoNode ? c.pushNil() : c.push(e.objectOf(next));
}

int tick(Call& c) {
  std::uint32_t self = selfIndex(c);
  if (self != kNoNode) Engine::of(c.state()).tickNode(self, c.number(2, 0));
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

// traverse(fn): fn(root, node) for the root and every node below it in walk order, until fn
// answers something other than nothing or false. Nodes added or removed by fn are taken in
// their stride.
int traverse(Call& c) {
  Engine& e = Engine::of(c.state());
  Value root = c.value(1);
  Value fn = c.value(2);
  std::uint32_t index = e.indexOf(root);
  if (index == kNoNode) return 0;
  Value found;
  // walk() registers a cursor that detach moves on before it unlinks a node, which a plain
  // nextInWalk loop lacks. Returning true from the visitor ends the walk, so the first truthy
  // answer is the one handed back.
  e.graph().walk(index, [&](std::uint32_t n) {
    script::Answer answer = fn.call({root, e.objectOf(n)});
    if (!answer.truthy()) return false;
    found = std::move(answer).value();
    return true;
  });
  return found.isNil() ? 0 : c.push(found);
}

// Each row gives the script property, the view field behind it, a second field that goes with it,
// a flag set for the boolean field, and the C++ setter. The field names must match those in
// nodeLayout.
const std::vector<script::ViewField> kViewFields = {
    {"x", "x", nullptr, false, setNumber<&Node::x>},
    {"y", "y", nullptr, false, setNumber<&Node::y>},
    {"alpha", "alpha", nullptr, false, setNumber<&Node::alpha>},
    {"scaleX", "scaleX", nullptr, false, setNumber<&Node::scaleX>},
    {"scaleY", "scaleY", nullptr, false, setNumber<&Node::scaleY>},
    {"scale", "scaleX", "scaleY", false, setNumber<&Node::scaleX, &Node::scaleY>},
    {"rotation", "rotation", nullptr, false, setNumber<&Node::rotation>},
    {"visible", "visible", nullptr, true, nullptr}};

const script::Property kProperties[] = {{"name", getName, setName}, {"parent", getParent, script::kReadOnly}};

const script::Method kMethods[] = {{"addChild", addChild},
                                   {"newChild", newChild},
                                   {"getChild", getChild},
                                   {"getSpriteExt", getSpriteExt},
                                   {"getSpriteExts", getSpriteExts},
                                   {"getObject", getObject},
                                   {"remove", removeNode},
                                   {"getNext", getNext},
                                   {"tick", tick},
                                   {"traverse", traverse}};

const script::Method kKqFunctions[] = {{"engineRecord", engineRecord}};

}  // namespace

script::Binding nodeTickBinding() { return tick; }

script::NodeLayout nodeLayout(const SceneGraph& graph, std::string typeName) {
  script::NodeLayout l;
  l.typeName = std::move(typeName);
  // The view gets the page table, not single pages: a page allocated later shows up in the same
  // table, so the layout need not be made again as the graph grows. Entries of pages not yet
  // allocated are null.
  l.pages = reinterpret_cast<const void* const*>(graph.pages());
  l.pageBits = SceneGraph::kPageBits;
  l.pageCount = SceneGraph::kPageCount;
  l.stride = sizeof(Node);
  // Bytes after visible, declared as filler so that the script-side struct is as long as Node.
  // With 8-byte doubles the eight before visible take 64 bytes and visible one more, leaving
  // sizeof(Node) - 65. A field added or moved ahead of visible must change Node, the declaration
  // and the offsets together.
  constexpr std::size_t tail = sizeof(Node) - offsetof(Node, visible) - sizeof(bool);
  l.declaration = "double handle, x, y, alpha, scaleX, scaleY, rotation, frame; bool visible; uint8_t rest[" +
                  std::to_string(tail) + "];";
  l.offsets = {{"handle", offsetof(Node, handle)},
               {"x", offsetof(Node, x)},
               {"y", offsetof(Node, y)},
               {"alpha", offsetof(Node, alpha)},
               {"scaleX", offsetof(Node, scaleX)},
               {"scaleY", offsetof(Node, scaleY)},
               {"rotation", offsetof(Node, rotation)},
               {"frame", offsetof(Node, frame)},
               {"visible", offsetof(Node, visible)}};
  return l;
}

void installNodeBindings(script::State& s) {
  Engine& e = Engine::of(s);
  script::ClassBuilder node = s.getClass("GameNode");
  node.methods(kMethods).properties(kProperties);
  auto view = script::makeNodeView(s, nodeLayout(e.graph(), "mivella_node_view"), kViewFields);
  for (std::size_t i = 0; i < kViewFields.size(); ++i)
    node.accessor(kViewFields[i].property, view[i].get, view[i].set);
  script::addFunctions(s, s.global("KQ"), kKqFunctions);
}

}  // namespace mivella::engine
