#pragma once
// Walks over the nodes of a level, in the scene's order, that survive nodes being added or
// removed by the hooks they call.

#include <functional>
#include <string_view>

#include "script/State.h"

namespace mivella::game {

struct WalkOptions {
  bool skipRoot = true;
  bool skipObsolete = true;
};

// Visits root's subtree; visit answers true to stop.
void walkNodes(script::State& state, const script::Value& root, WalkOptions options,
               const std::function<bool(const script::Value&)>& visit);

// Calls hook (no arguments) on every node below root that has it.
void callOnNodes(script::State& state, const script::Value& root, std::string_view hook, WalkOptions options);

// The current level, or nil.
script::Value currentLevel(script::State& state);

}  // namespace mivella::game
