/*
 * Stores nodes in fixed pages, resolves handles to index slots, and keeps parent and sibling links
 * in step. create takes a freed slot before a new one, and free changes the slot's generation so
 * that old handles miss. attach and detach edit the links, and detach first calls beforeLeaving,
 * which moves running walks off the departing subtree. Changes to slots or links also raise
 * shape_, the counter walkListed compares.
 */
#include "engine/scene/SceneGraph.h"

#include <stdexcept>

namespace mivella::engine {

SceneGraph::SceneGraph(void** pageTable) : pages_(reinterpret_cast<Node**>(pageTable)) {}

SceneGraph::~SceneGraph() {
  for (std::uint32_t i = 0; i < kPageCount; ++i) {
    delete[] pages_[i];
    pages_[i] = nullptr;
  }
}

std::uint32_t SceneGraph::indexOf(double handle) const {
  // Generations stay below 2^28, so every handle given out is below 2^52; anything else
  // (negative, NaN, infinite, fractional or larger) names no node.
  if (!(handle >= 0 && handle < 4503599627370496.0)) return kNoNode;
  auto whole = static_cast<std::uint64_t>(handle);
  if (static_cast<double>(whole) != handle) return kNoNode;
  auto index = static_cast<std::uint32_t>(whole & 0xFFFFFFu);
  if (index >= size_) return kNoNode;
  const Node& n = at(index);
  // Slot 5 at generation 1 has handle 16777221. Once freed and taken again it has 33554437, so the
  // old handle still leads to slot 5 but fails this comparison.
  return n.alive && n.handle == handle ? index : kNoNode;
}

std::uint32_t SceneGraph::create(bool isNode) {
  std::uint32_t index;
  if (!freeList_.empty()) {
    index = freeList_.back();
    freeList_.pop_back();
  } else {
    if (size_ >= kPageSize * kPageCount) throw std::length_error("too many engine objects");
    index = size_++;
    Node*& page = pages_[index >> kPageBits];
    if (!page) page = new Node[kPageSize];
    names_.emplace_back();
  }
  ++shape_;
  Node& n = at(index);
  // Resetting the slot would put its generation back to 1 and let old handles match again, so it
  // is carried across.
  std::uint32_t generation = n.generation;
  n = Node{};
  n.generation = generation;
  n.handle = handleOf(index, generation);
  n.alive = true;
  n.isNode = isNode;
  return index;
}

void SceneGraph::free(std::uint32_t index) {
  Node& n = at(index);
  if (!n.alive) return;
  ++shape_;
  std::uint32_t generation = n.generation + 1;
  if (generation >= (1u << 28)) generation = 1;  // stays exact in a double handle
  // Resets this node's own links but not those of its neighbours or children, so it has to be out
  // of the tree before it is freed.
  n = Node{};
  n.generation = generation;
  names_[index].clear();
  freeList_.push_back(index);
}

void SceneGraph::attach(std::uint32_t child, std::uint32_t parent) {
  ++shape_;
  Node& c = at(child);
  Node& p = at(parent);
  c.parent = parent;
  c.prev = p.lastChild;
  c.next = kNoNode;
  if (p.lastChild != kNoNode)
    at(p.lastChild).next = child;
  else
    p.firstChild = child;
  p.lastChild = child;
}

void SceneGraph::detach(std::uint32_t child) {
  Node& c = at(child);
  if (c.parent == kNoNode) return;
  ++shape_;
  // Has to run while the links are intact: it finds a walk's next node through them.
  beforeLeaving(child);
  Node& p = at(c.parent);
  if (c.prev != kNoNode)
    at(c.prev).next = c.next;
  else
    p.firstChild = c.next;
  if (c.next != kNoNode)
    at(c.next).prev = c.prev;
  else
    p.lastChild = c.prev;
  c.parent = c.prev = c.next = kNoNode;
}

bool SceneGraph::isInSubtree(std::uint32_t node, std::uint32_t root) const {
  for (std::uint32_t n = node; n != kNoNode; n = at(n).parent)
    if (n == root) return true;
  return false;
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
      // moved tells step() that the cursor already stands on the next node; advancing again would
      // skip it.
      c->current = nextAfterSubtree(node, c->root);
      c->moved = true;
    }
  }
}

}  // namespace mivella::engine
