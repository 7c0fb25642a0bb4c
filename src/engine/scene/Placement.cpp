// Where a node stands: its `location` in its parent, moving it under another node without
// moving it on screen (`becomeChildOf`), and changing a sprite's anchor without moving what it
// shows (`relocateAnchor`). Positions pass through the parents' positions and scales; rotation
// is not taken into account.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/NodeBindings.h"
#include "script/Binding.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

struct Place {
  double x = 0, y = 0, scaleX = 1, scaleY = 1;
};

// A node's place in the tree's root, with the scale its parents give it.
Place worldOf(const SceneGraph& g, std::uint32_t index) {
  std::vector<std::uint32_t> chain;
  for (std::uint32_t n = index; n != kNoNode; n = g.at(n).parent) chain.push_back(n);
  Place p;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Node& n = g.at(*it);
    p.x += p.scaleX * n.x;
    p.y += p.scaleY * n.y;
    p.scaleX *= n.scaleX;
    p.scaleY *= n.scaleY;
  }
  return p;
}

// A point as data gives it: {x = .., y = ..} or {x, y}.
bool pointOf(const Value& v, double& x, double& y) {
  if (!v.isTable()) return false;
  Value px = v.get("x").isNil() ? v.get(1.0) : v.get("x");
  Value py = v.get("y").isNil() ? v.get(2.0) : v.get("y");
  if (!px.isNumber() || !py.isNumber()) return false;
  x = px.toNumber();
  y = py.toNumber();
  return true;
}

int getLocation(Call& c) {
  Node* n = selfNode(c);
  if (!n) return c.pushNil();
  Value p = c.state().newTable();
  p.set("x", n->x);
  p.set("y", n->y);
  return c.push(p);
}

int setLocation(Call& c) {
  Node* n = selfNode(c);
  double x = 0, y = 0;
  if (!pointOf(c.value(2), x, y)) script::raise("location takes a point {x, y}");
  if (n) {
    n->x = x;
    n->y = y;
  }
  return 0;
}

// becomeChildOf(parent): the node moves under parent and stays where it is on screen. Answers
// true when it moved.
int becomeChildOf(Call& c) {
  Engine& e = Engine::of(c.state());
  SceneGraph& g = e.graph();
  std::uint32_t self = requireNode(c);
  std::uint32_t parent = e.indexOf(c.value(2));
  if (parent == kNoNode || !g.at(parent).isNode) script::raise("becomeChildOf takes a node of the engine");
  if (g.isInSubtree(parent, self)) script::raise("A node cannot become a child of its own subtree");
  const Place was = worldOf(g, self), into = worldOf(g, parent);
  g.detach(self);
  g.attach(self, parent);
  Node& n = g.at(self);
  if (into.scaleX != 0) n.x = (was.x - into.x) / into.scaleX;
  if (into.scaleY != 0) n.y = (was.y - into.y) / into.scaleY;
  return c.push(true);
}

// The anchor's point inside a box of w x h from its top-left corner: a name ("center",
// "topLeft", "bottom" ...; the centre unless it says left, right, top or bottom), or an
// offset {x, y}.
bool anchorPoint(const Value& anchor, double w, double h, double& ax, double& ay) {
  if (anchor.isTable()) return pointOf(anchor, ax, ay);
  std::string name = anchor.toString("center");
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
  ax = name.find("left") != std::string::npos ? 0 : name.find("right") != std::string::npos ? w : w / 2;
  ay = name.find("top") != std::string::npos ? 0 : name.find("bottom") != std::string::npos ? h : h / 2;
  return true;
}

// The sprite's size: its own width and height, else its image's in the catalogue.
void sizeOf(script::State& s, const Value& self, double& w, double& h) {
  w = self.get<double>("width", 0);
  h = self.get<double>("height", 0);
  if (w > 0 && h > 0) return;
  w = h = 0;
  std::string image = self.get("baseAnimation").toString();
  if (image.empty()) return;
  try {
    if (auto entry = findResource(s, nodeResourceRef(self, image))) {
      w = entry->w;
      h = entry->h;
    }
  } catch (const script::ScriptError&) {
    // An image name that is no reference has no size: the anchor changes in place.
  }
}

// relocateAnchor(anchor): the sprite takes that anchor, its position moved so that what it
// shows stays where it was.
int relocateAnchor(Call& c) {
  Value self = c.value(1), anchor = c.value(2);
  Node* n = selfNode(c);
  if (!n) return 0;
  double w = 0, h = 0;
  sizeOf(c.state(), self, w, h);
  double fromX = 0, fromY = 0, toX = 0, toY = 0;
  if (!anchorPoint(self.get("anchor"), w, h, fromX, fromY) || !anchorPoint(anchor, w, h, toX, toY))
    script::raise("relocateAnchor takes an anchor name or an offset {x, y}");
  self.set("anchor", anchor);  // a setter of the object's may have removed it: look again
  n = selfNode(c);
  if (!n) return 0;
  n->x += (toX - fromX) * n->scaleX;
  n->y += (toY - fromY) * n->scaleY;
  return 0;
}

// Placing at a target: a point, a node's place or a name, as the level turns it into a place
// in the game (`targetToWorldPos`), so that an instant placement lands where a timed move to
// the same target ends. A target that names nothing leaves the node where it is.
int setLocationByTarget(Call& c) {
  Value target = c.value(2);
  Value level = c.state().global("level");
  if (level.isTable() && level.get("targetToWorldPos").isFunction())
    target = level.callMethod("targetToWorldPos", {target}).value();
  double x = 0, y = 0;
  if (!pointOf(target, x, y)) return 0;
  if (Node* n = selfNode(c)) {
    n->x = x;
    n->y = y;
  }
  return 0;
}

const script::Property kNodeProperties[] = {{"location", getLocation, setLocation},
                                            {"locationByTarget", getLocation, setLocationByTarget}};
const script::Method kNodeMethods[] = {{"becomeChildOf", becomeChildOf}};
const script::Method kSpriteMethods[] = {{"relocateAnchor", relocateAnchor}};

}  // namespace

void installPlacement(script::State& s) {
  s.getClass("GameNode").methods(kNodeMethods).properties(kNodeProperties);
  s.getClass("Sprite").methods(kSpriteMethods);
}

}  // namespace mivella::engine
