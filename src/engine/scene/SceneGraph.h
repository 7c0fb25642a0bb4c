#pragma once
// The engine's node store and scene tree. Nodes are addressed by index; a handle adds the
// slot's generation, so a handle kept by a script after its node is gone finds nothing
// instead of whatever node took the slot next.

#include <cstdint>
#include <string>
#include <vector>

namespace mivella::engine {

constexpr std::uint32_t kNoNode = UINT32_MAX;

// Plain data only: nodes live in pages that never move, and script code reads the leading
// fields in place (see NodeView), so their order is part of that view.
struct Node {
  double handle = -1;  // the handle scripts hold while the slot is taken; -1 while it is free
  double x = 0, y = 0, alpha = 1, scaleX = 1, scaleY = 1, rotation = 0;
  double frame = 0;  // the shown frame
  bool visible = true;
  bool alive = false;
  bool isNode = false;  // false: an engine object outside the tree (modifiers, players ...)
  std::uint32_t generation = 1;
  int objectSlot = -1;  // the script object in the engine's store

  std::uint32_t parent = kNoNode, firstChild = kNoNode, lastChild = kNoNode, prev = kNoNode, next = kNoNode;

  double frameTime = 100;  // the node's own frame time and count, used by frame steps
  int frameCount = 1;
};

class SceneGraph {
 public:
  // Handles as scripts hold them: index plus generation, exact in a double.
  static double handleOf(std::uint32_t index, std::uint32_t generation) {
    return static_cast<double>(generation) * 16777216.0 + index;
  }
  double handleOf(std::uint32_t index) const { return at(index).handle; }
  std::uint32_t indexOf(double handle) const;  // kNoNode when the handle is stale or no handle

  // Pages of nodes: a node stays at its address for the graph's life, whatever is added.
  static constexpr std::uint32_t kPageBits = 10;
  static constexpr std::uint32_t kPageSize = 1u << kPageBits;
  static constexpr std::uint32_t kPageCount = (1u << 24) / kPageSize;  // indices fit a handle's 24 bits
  Node* const* pages() const { return pages_; }

  // pageTable: kPageCount zeroed entries that stay readable after the graph is gone (script
  // code may still read through them; the graph empties them when it goes).
  explicit SceneGraph(void** pageTable);
  ~SceneGraph();
  SceneGraph(const SceneGraph&) = delete;
  SceneGraph& operator=(const SceneGraph&) = delete;

  std::uint32_t create(bool isNode);
  void free(std::uint32_t index);
  Node& at(std::uint32_t index) { return pages_[index >> kPageBits][index & (kPageSize - 1)]; }
  const Node& at(std::uint32_t index) const { return pages_[index >> kPageBits][index & (kPageSize - 1)]; }
  bool alive(std::uint32_t index) const { return index < size_ && at(index).alive; }
  std::size_t liveCount() const { return size_ - freeList_.size(); }
  const std::string& name(std::uint32_t index) const { return names_[index]; }
  void setName(std::uint32_t index, std::string name) { names_[index] = std::move(name); }

  // Tree changes. attach appends as the last child; callers detach first.
  void attach(std::uint32_t child, std::uint32_t parent);
  void detach(std::uint32_t child);
  bool isInSubtree(std::uint32_t node, std::uint32_t root) const;  // node == root counts
  // Moves on whenever a node is made or freed, or the tree changes: what a walk found stays
  // true while it stands still.
  std::uint64_t shape() const { return shape_; }

  // Pre-order walk of root's subtree: the node after `node`, or kNoNode at the end.
  std::uint32_t nextInWalk(std::uint32_t node, std::uint32_t root) const {
    if (at(node).firstChild != kNoNode) return at(node).firstChild;
    return nextAfterSubtree(node, root);
  }
  // The node after node's whole subtree in the walk of root, or kNoNode.
  std::uint32_t nextAfterSubtree(std::uint32_t node, std::uint32_t root) const {
    for (std::uint32_t n = node; n != kNoNode && n != root; n = at(n).parent)
      if (at(n).next != kNoNode) return at(n).next;
    return kNoNode;
  }
  std::vector<std::uint32_t> subtree(std::uint32_t root) const;  // pre-order

  // A walk that survives changes made while it runs: when the node it stands on (or one of
  // that node's ancestors) leaves the walked subtree, the walk goes on with the node that
  // came after it. Nodes added ahead of the walk are visited.
  // visit answers true to stop. A template, so that the frame's walk over every node of the
  // scene calls its visitor inline.
  template <class Visit>
  void walk(std::uint32_t root, Visit&& visit);

  // walk(root, visit) for a caller whose visit does nothing on most nodes: only the nodes of
  // listed (in walk order, taken from root's subtree while the tree had its current shape) are
  // visited, the others skipped. After each visit, once the tree's shape has moved or same()
  // answers false (what picked the list changed), the walk goes on as walk() would from there.
  template <class Visit, class Same>
  void walkListed(std::uint32_t root, const std::vector<std::uint32_t>& listed, Visit&& visit, Same&& same);

  // Must be called before node leaves its place in the tree (removal or re-parenting).
  void beforeLeaving(std::uint32_t node);

 private:
  struct Cursor {
    std::uint32_t root;
    std::uint32_t current;
    bool moved;
  };
  struct CursorScope;  // a cursor registered while a walk runs
  // Visits the cursor's node, then moves the cursor on; false when the walk stops.
  template <class Visit>
  bool step(Cursor& cursor, Visit& visit);
  Node** pages_;
  std::uint32_t size_ = 0;
  std::uint64_t shape_ = 0;
  std::vector<std::string> names_;  // by index; kept apart so that Node stays plain data
  std::vector<std::uint32_t> freeList_;
  std::vector<Cursor*> cursors_;
};

struct SceneGraph::CursorScope {
  SceneGraph& graph;
  Cursor cursor;
  CursorScope(SceneGraph& g, std::uint32_t root) : graph(g), cursor{root, root, false} {
    graph.cursors_.push_back(&cursor);
  }
  ~CursorScope() {
    // Walks nest: the cursor is nearly always the last one.
    auto& list = graph.cursors_;
    for (auto it = list.end(); it != list.begin();)
      if (*--it == &cursor) {
        list.erase(it);
        return;
      }
  }
  CursorScope(const CursorScope&) = delete;
  CursorScope& operator=(const CursorScope&) = delete;
};

template <class Visit>
bool SceneGraph::step(Cursor& cursor, Visit& visit) {
  std::uint32_t current = cursor.current;
  cursor.moved = false;
  if (visit(current)) return false;
  if (cursor.moved) return true;
  if (!alive(current)) return false;
  cursor.current = nextInWalk(current, cursor.root);
  return true;
}

template <class Visit>
void SceneGraph::walk(std::uint32_t root, Visit&& visit) {
  CursorScope scope(*this, root);
  while (scope.cursor.current != kNoNode)
    if (!step(scope.cursor, visit)) return;
}

template <class Visit, class Same>
void SceneGraph::walkListed(std::uint32_t root, const std::vector<std::uint32_t>& listed, Visit&& visit,
                            Same&& same) {
  CursorScope scope(*this, root);
  Cursor& cursor = scope.cursor;
  const std::uint64_t shape = shape_;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const std::uint32_t current = listed[i];
    cursor.current = current;
    cursor.moved = false;
    if (visit(current)) return;
    // A tree that kept its shape kept the node where it was: the list still tells what comes next.
    if (shape_ == shape && same()) continue;
    if (!cursor.moved) {
      if (!alive(current)) return;
      cursor.current = nextInWalk(current, root);
    }
    while (cursor.current != kNoNode)
      if (!step(cursor, visit)) return;
    return;
  }
}

}  // namespace mivella::engine
