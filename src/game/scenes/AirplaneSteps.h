#pragma once
// The airplane game's animation steps, written as the engine's `animate` reads them.

#include <initializer_list>
#include <utility>

#include "script/State.h"

namespace mivella::game {

inline script::Value step(script::State& s, std::initializer_list<std::pair<const char*, script::Arg>> keys) {
  script::Value t = s.newTable();
  for (const auto& [key, value] : keys) t.set(key, value);
  return t;
}

// One sequence of steps on the node (nothing when there is no node).
inline void animate(script::State& s, const script::Value& node, std::initializer_list<script::Value> steps) {
  if (!node.isTable()) return;
  script::Value list = s.newTable();
  double i = 0;
  for (const script::Value& v : steps) list.set(++i, v);
  node.callMethod("animate", {list});
}

}  // namespace mivella::game
