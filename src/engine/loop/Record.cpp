/*
 * Lists what the scene would draw by walking the tree from its root and leaving out hidden
 * subtrees.
 */
#include "engine/loop/Record.h"

#include "engine/scene/SceneGraph.h"

namespace mivella::engine {

std::vector<DrawnNode> Recorder::drawList(const SceneGraph& graph, std::uint32_t root) const {
  std::vector<DrawnNode> out;
  if (root == kNoNode) return out;
  std::uint32_t n = root;
  while (n != kNoNode) {
    const Node& node = graph.at(n);
    if (!node.visible) {  // nothing below a hidden node shows either
      n = graph.nextAfterSubtree(n, root);
      continue;
    }
    // A fully transparent node is left out alone: its children are still visited, unlike those of
    // a hidden one.
    if (node.alpha > 0)
      out.push_back(
          {graph.name(n), node.x, node.y, node.alpha, node.scaleX, node.scaleY, node.rotation, node.frame});
    n = graph.nextInWalk(n, root);
  }
  return out;
}

}  // namespace mivella::engine
