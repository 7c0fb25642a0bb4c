/*
 * Turns elapsed milliseconds into frames and cycles for one node at a time. A callback slot leaves
 * a run once, handed back by play, advance or forget, and the caller then has to run or release
 * it.
 */
#include "engine/sprite/FrameAnimations.h"

#include "engine/scene/SceneGraph.h"

namespace mivella::engine {

int FrameAnimations::play(std::uint32_t node, const std::string& name, int cycles, double frameTime,
                          int whenFinishedSlot) {
  Node& n = graph_.at(node);
  FrameRun& r = of(node);
  int replaced = r.whenFinishedSlot;
  auto def = r.animations.find(name);
  r.animation = name;
  // An unknown name still plays, with the node's own frame count and frame time.
  r.frames = def != r.animations.end() ? def->second.frameCount : n.frameCount;
  r.frameTime = frameTime > 0 ? frameTime : (def != r.animations.end() ? def->second.frameTime : n.frameTime);
  r.cycles = cycles;
  r.cyclesDone = 0;
  r.clock = 0;
  r.playing = true;
  r.whenFinishedSlot = whenFinishedSlot;
  n.frame = 0;
  return replaced;
}

int FrameAnimations::advance(std::uint32_t node, double ms) {
  if (!holds(node) || !graph_.alive(node)) return -1;
  FrameRun& r = *runs_[node];
  Node& n = graph_.at(node);
  if (!r.playing || r.frameTime <= 0) return -1;
  r.clock += ms;
  bool finished = false;
  // One step may cross several frames: at 100 ms a frame, 250 ms moves two on and keeps 50.
  while (r.clock >= r.frameTime) {
    r.clock -= r.frameTime;
    if (n.frame + 1 < r.frames) {
      n.frame += 1;
      continue;
    }
    ++r.cyclesDone;
    if (r.cycles > 0 && r.cyclesDone >= r.cycles) {
      r.playing = false;
      finished = true;
      // Leaving here keeps the last frame showing.
      break;
    }
    n.frame = 0;
  }
  if (!finished) return -1;
  int slot = r.whenFinishedSlot;
  r.whenFinishedSlot = -1;
  return slot;
}

int FrameAnimations::forget(std::uint32_t node) {
  if (!holds(node)) return -1;
  int slot = runs_[node]->whenFinishedSlot;
  runs_[node].reset();
  return slot;
}

}  // namespace mivella::engine
