#include "engine/sprite/FrameAnimations.h"

#include "engine/scene/SceneGraph.h"

namespace mivella::engine {

const FrameRun* FrameAnimations::find(std::uint32_t node) const {
  auto it = runs_.find(node);
  return it == runs_.end() ? nullptr : &it->second;
}

int FrameAnimations::play(std::uint32_t node, const std::string& name, int cycles, double frameTime,
                          int whenFinishedSlot) {
  Node& n = graph_.at(node);
  FrameRun& r = of(node);
  int replaced = r.whenFinishedSlot;
  auto def = r.animations.find(name);
  r.animation = name;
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
  if (node >= has_.size() || !has_[node]) return -1;
  auto it = runs_.find(node);
  if (it == runs_.end() || !graph_.alive(node)) return -1;
  FrameRun& r = it->second;
  Node& n = graph_.at(node);
  if (!r.playing || r.frameTime <= 0) return -1;
  r.clock += ms;
  bool finished = false;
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
  auto it = runs_.find(node);
  if (it == runs_.end()) return -1;
  int slot = it->second.whenFinishedSlot;
  runs_.erase(it);
  mark(node, false);
  return slot;
}

}  // namespace mivella::engine
