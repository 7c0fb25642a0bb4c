#pragma once
// The record of what would have been drawn or heard: sounds and particles as they start, and
// the scene's nodes as they would be drawn now.

#include <cstdint>
#include <string>
#include <vector>

namespace mivella::engine {

class SceneGraph;

struct RecordEntry {
  std::uint64_t frame = 0;
  double time = 0;
  std::string kind;  // "sound", "particle"
  std::string node;  // the name of the node it came from
  std::string ref;   // the resource reference
  std::string emitter;
  double pan = 0, x = 0, y = 0;
  double width = 0, height = 0;  // a label's text as its font measures it
};

// A node as it would be drawn now.
struct DrawnNode {
  std::string name;
  double x, y, alpha, scaleX, scaleY, rotation, frame;
};

class Recorder {
 public:
  const std::vector<RecordEntry>& entries() const { return entries_; }
  void add(RecordEntry entry) { entries_.push_back(std::move(entry)); }
  void clear() { entries_.clear(); }
  // The nodes below root that would be drawn, in drawing order: shown, with every parent
  // shown, and not fully transparent.
  std::vector<DrawnNode> drawList(const SceneGraph& graph, std::uint32_t root) const;

 private:
  std::vector<RecordEntry> entries_;
};

}  // namespace mivella::engine
