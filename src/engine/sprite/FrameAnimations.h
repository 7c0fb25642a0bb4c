#pragma once
// The sprites' named frame animations: which one runs on a node, its clock and its cycles.
// Kept beside the nodes, keyed by node index, and dropped when the node goes.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace mivella::engine {

class SceneGraph;

// A named frame animation as the resource catalogue knows it.
struct FrameAnimationDef {
  int frameCount = 1;
  double frameTime = 100;
};

struct FrameRun {
  std::unordered_map<std::string, FrameAnimationDef> animations;
  std::string animation;
  bool playing = false;
  int cycles = 0;  // <= 0: endless
  int cyclesDone = 0;
  int frames = 1;
  double frameTime = 100;
  double clock = 0;
  int whenFinishedSlot = -1;
};

class FrameAnimations {
 public:
  explicit FrameAnimations(SceneGraph& graph) : graph_(graph) {}

  const FrameRun* find(std::uint32_t node) const;
  FrameRun& of(std::uint32_t node) {
    mark(node, true);
    return runs_[node];
  }
  // Starts name on the node; answers the callback slot it replaced (-1 for none).
  int play(std::uint32_t node, const std::string& name, int cycles, double frameTime, int whenFinishedSlot);
  // Moves the node's animation on by ms; answers the callback slot to run when it finished.
  int advance(std::uint32_t node, double ms);
  // Answers the callback slot the node still held (-1 for none).
  int forget(std::uint32_t node);

 private:
  void mark(std::uint32_t node, bool has) {
    if (node >= has_.size()) has_.resize(node + 1, false);
    has_[node] = has;
  }
  SceneGraph& graph_;
  std::unordered_map<std::uint32_t, FrameRun> runs_;
  // By node index: whether runs_ holds the node, so that the frame's walk over nodes without
  // a run asks no map.
  std::vector<bool> has_;
};

}  // namespace mivella::engine
