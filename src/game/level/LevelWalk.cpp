/*
 * Turns the engine graph's index walk into a walk over script nodes, which the hook caller then
 * uses to run a named hook on one node after another.
 */
#include "game/level/LevelWalk.h"

#include <string>

#include "engine/loop/Engine.h"

namespace mivella::game {

void walkNodes(script::State& state, const script::Value& root, WalkOptions options,
               const std::function<bool(const script::Value&)>& visit) {
  engine::Engine& engine = engine::Engine::of(state);
  std::uint32_t start = engine.indexOf(root);
  if (start == engine::kNoNode) return;
  engine.graph().walk(start, [&](std::uint32_t index) {
    if (options.skipRoot && index == start) return false;
    script::Value node = engine.objectOf(index);
    // An index whose object is not a table is passed over; false means go on, not stop.
    if (!node.isTable()) return false;
    if (options.skipObsolete && node.get("obsolete").toBool()) return false;
    return visit(node);
  });
}

void callOnNodes(script::State& state, const script::Value& root, std::string_view hook,
                 WalkOptions options) {
  walkNodes(state, root, options, [&](const script::Value& node) {
    script::Value fn = node.get(hook);
    // The node goes along as the hook's self.
    if (!fn.isNil()) state.protectedCall(fn, {node});
    return false;
  });
}

script::Value currentLevel(script::State& state) { return state.global("level"); }

}  // namespace mivella::game
