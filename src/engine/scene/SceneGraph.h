#pragma once
// The engine's node store and scene tree. Nodes are addressed by index; a handle adds the
// slot's generation, so a handle kept by a script after its node is gone finds nothing
// instead of whatever node took the slot next.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace mivella::engine {

constexpr std::uint32_t kNoNode = UINT32_MAX;

// A named frame animation as the resource catalogue knows it.
struct FrameAnimationDef {
  int frameCount = 1;
  double frameTime = 100;
};

struct Node {
  std::uint32_t generation = 1;
  bool alive = false;
  bool isNode = false;  // false: an engine object outside the tree (modifiers, players ...)
  std::string nativeClass;
  std::string name;
  int objectSlot = -1;  // the script object in the engine's store

  std::uint32_t parent = kNoNode, firstChild = kNoNode, lastChild = kNoNode, prev = kNoNode, next = kNoNode;

  double x = 0, y = 0, alpha = 1, scaleX = 1, scaleY = 1, rotation = 0;
  bool visible = true;

  // Frames: the shown frame, the node's frame time and count, and the named animation
  // running on them.
  double frame = 0;
  double frameTime = 100;
  int frameCount = 1;
  std::unordered_map<std::string, FrameAnimationDef> animations;
  std::string animation;
  bool animationPlaying = false;
  int animationCycles = 0;  // <= 0: endless
  int animationCyclesDone = 0;
  int animationFrames = 1;
  double animationFrameTime = 100;
  double animationClock = 0;
  int whenFinishedSlot = -1;

  // The sequence the builder adds to, and whether a simultaneous group is open in it.
  std::uint64_t openSequence = 0;
  bool groupOpen = false;
};

class SceneGraph {
 public:
  // Handles as scripts hold them: index plus generation, exact in a double.
  static double handleOf(std::uint32_t index, std::uint32_t generation) {
    return static_cast<double>(generation) * 16777216.0 + index;
  }
  double handleOf(std::uint32_t index) const { return handleOf(index, nodes_[index].generation); }
  std::uint32_t indexOf(double handle) const;  // kNoNode when the handle is stale or no handle

  std::uint32_t create(std::string nativeClass, bool isNode);
  void free(std::uint32_t index);
  Node& at(std::uint32_t index) { return nodes_[index]; }
  const Node& at(std::uint32_t index) const { return nodes_[index]; }
  bool alive(std::uint32_t index) const { return index < nodes_.size() && nodes_[index].alive; }
  std::size_t liveCount() const { return nodes_.size() - freeList_.size(); }

  // Tree changes. attach appends as the last child; callers detach first.
  void attach(std::uint32_t child, std::uint32_t parent);
  void detach(std::uint32_t child);
  bool isInSubtree(std::uint32_t node, std::uint32_t root) const;  // node == root counts

  // Pre-order walk of root's subtree: the node after `node`, or kNoNode at the end.
  std::uint32_t nextInWalk(std::uint32_t node, std::uint32_t root) const;
  // The node after node's whole subtree in the walk of root, or kNoNode.
  std::uint32_t nextAfterSubtree(std::uint32_t node, std::uint32_t root) const;
  std::vector<std::uint32_t> subtree(std::uint32_t root) const;  // pre-order

  // A walk that survives changes made while it runs: when the node it stands on (or one of
  // that node's ancestors) leaves the walked subtree, the walk goes on with the node that
  // came after it. Nodes added ahead of the walk are visited.
  // visit answers true to stop.
  void walk(std::uint32_t root, const std::function<bool(std::uint32_t)>& visit);

  // Must be called before node leaves its place in the tree (removal or re-parenting).
  void beforeLeaving(std::uint32_t node);

 private:
  struct Cursor {
    std::uint32_t root;
    std::uint32_t current;
    bool moved;
  };
  std::vector<Node> nodes_;
  std::vector<std::uint32_t> freeList_;
  std::vector<Cursor*> cursors_;
};

}  // namespace mivella::engine
