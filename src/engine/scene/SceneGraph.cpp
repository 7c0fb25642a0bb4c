#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <cmath>

namespace mivella::engine {

std::uint32_t SceneGraph::indexOf(double handle) const {
  if (!(handle >= 0) || handle != std::floor(handle)) return kNoNode;
  double generation = std::floor(handle / 16777216.0);
  double index = handle - generation * 16777216.0;
  if (index >= static_cast<double>(nodes_.size())) return kNoNode;
  auto i = static_cast<std::uint32_t>(index);
  const Node& n = nodes_[i];
  return n.alive && n.generation == static_cast<std::uint32_t>(generation) ? i : kNoNode;
}

std::uint32_t SceneGraph::create(std::string nativeClass, bool isNode) {
  std::uint32_t index;
  if (!freeList_.empty()) {
    index = freeList_.back();
    freeList_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(nodes_.size());
    nodes_.emplace_back();
  }
  std::uint32_t generation = nodes_[index].generation;
  nodes_[index] = Node{};
  Node& n = nodes_[index];
  n.generation = generation;
  n.alive = true;
  n.isNode = isNode;
  n.nativeClass = std::move(nativeClass);
  return index;
}

void SceneGraph::free(std::uint32_t index) {
  Node& n = nodes_[index];
  if (!n.alive) return;
  std::uint32_t generation = n.generation + 1;
  if (generation >= (1u << 28)) generation = 1;  // stays exact in a double handle
  n = Node{};
  n.generation = generation;
  freeList_.push_back(index);
}

void SceneGraph::attach(std::uint32_t child, std::uint32_t parent) {
  Node& c = nodes_[child];
  Node& p = nodes_[parent];
  c.parent = parent;
  c.prev = p.lastChild;
  c.next = kNoNode;
  if (p.lastChild != kNoNode)
    nodes_[p.lastChild].next = child;
  else
    p.firstChild = child;
  p.lastChild = child;
}

void SceneGraph::detach(std::uint32_t child) {
  Node& c = nodes_[child];
  if (c.parent == kNoNode) return;
  beforeLeaving(child);
  Node& p = nodes_[c.parent];
  if (c.prev != kNoNode)
    nodes_[c.prev].next = c.next;
  else
    p.firstChild = c.next;
  if (c.next != kNoNode)
    nodes_[c.next].prev = c.prev;
  else
    p.lastChild = c.prev;
  c.parent = c.prev = c.next = kNoNode;
}

bool SceneGraph::isInSubtree(std::uint32_t node, std::uint32_t root) const {
  for (std::uint32_t n = node; n != kNoNode; n = nodes_[n].parent)
    if (n == root) return true;
  return false;
}

std::uint32_t SceneGraph::nextAfterSubtree(std::uint32_t node, std::uint32_t root) const {
  for (std::uint32_t n = node; n != kNoNode && n != root; n = nodes_[n].parent)
    if (nodes_[n].next != kNoNode) return nodes_[n].next;
  return kNoNode;
}

std::uint32_t SceneGraph::nextInWalk(std::uint32_t node, std::uint32_t root) const {
  if (nodes_[node].firstChild != kNoNode) return nodes_[node].firstChild;
  return nextAfterSubtree(node, root);
}

std::vector<std::uint32_t> SceneGraph::subtree(std::uint32_t root) const {
  std::vector<std::uint32_t> out;
  for (std::uint32_t n = root; n != kNoNode; n = nextInWalk(n, root)) out.push_back(n);
  return out;
}

void SceneGraph::beforeLeaving(std::uint32_t node) {
  for (Cursor* c : cursors_) {
    if (c->current == kNoNode) continue;
    if (isInSubtree(c->root, node)) {
      c->current = kNoNode;  // the walked subtree itself goes
      c->moved = true;
    } else if (isInSubtree(c->current, node)) {
      c->current = nextAfterSubtree(node, c->root);
      c->moved = true;
    }
  }
}

void SceneGraph::walk(std::uint32_t root, const std::function<bool(std::uint32_t)>& visit) {
  Cursor cursor{root, root, false};
  cursors_.push_back(&cursor);
  struct Unregister {
    std::vector<Cursor*>& list;
    Cursor* c;
    ~Unregister() { list.erase(std::find(list.begin(), list.end(), c)); }
  } unregister{cursors_, &cursor};
  while (cursor.current != kNoNode) {
    std::uint32_t current = cursor.current;
    cursor.moved = false;
    if (visit(current)) return;
    if (cursor.moved) continue;
    if (!alive(current)) return;
    cursor.current = nextInWalk(current, root);
  }
}

}  // namespace mivella::engine
