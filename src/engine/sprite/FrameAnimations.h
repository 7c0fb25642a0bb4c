#pragma once
// The sprites' named frame animations: which one runs on a node, its clock and its cycles.
// Kept beside the nodes, keyed by node index, and dropped when the node goes.

#include <cstdint>
#include <memory>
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

  const FrameRun* find(std::uint32_t node) const { return holds(node) ? runs_[node].get() : nullptr; }
  FrameRun& of(std::uint32_t node) {
    if (node >= runs_.size()) runs_.resize(node + 1);
    if (!runs_[node]) {
      runs_[node] = std::make_unique<FrameRun>();
      ++gained_;
    }
    return *runs_[node];
  }
  // Whether the node has a run at all: the frame asks this of every node it walks.
  bool holds(std::uint32_t node) const { return node < runs_.size() && runs_[node]; }
  // Moves whenever a node that held no run gains one.
  std::uint64_t runsGained() const { return gained_; }
  // Starts name on the node; answers the callback slot it replaced (-1 for none).
  int play(std::uint32_t node, const std::string& name, int cycles, double frameTime, int whenFinishedSlot);
  // Moves the node's animation on by ms; answers the callback slot to run when it finished.
  int advance(std::uint32_t node, double ms);
  // Answers the callback slot the node still held (-1 for none).
  int forget(std::uint32_t node);

 private:
  SceneGraph& graph_;
  // By node index, so that the frame's walk finds a node's run, or that it has none, at once.
  // Each run stays where it is while its node keeps it.
  std::vector<std::unique_ptr<FrameRun>> runs_;
  std::uint64_t gained_ = 0;
};

}  // namespace mivella::engine
