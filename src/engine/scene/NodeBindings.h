#pragma once
// The GameNode class's script surface: its properties (those of the transform read and written
// in place by script code, the rest through C++), the tree operations and walks.

#include <cstdint>
#include <string>

#include "script/NodeView.h"
#include "script/State.h"

namespace mivella::engine {

class SceneGraph;
struct Node;

void installNodeBindings(script::State& state);
void installSpriteBindings(script::State& state);  // the Sprite class, in SpriteBindings.cpp
void installAppearance(script::State& state);      // SpriteExt's appearance layers, in Appearance.cpp
void installPlacement(script::State& state);       // location, becomeChildOf, relocateAnchor

// For the node classes' other surfaces: the object a binding was called on.
Node* selfNode(script::Call& c);             // nullptr for a gone node or no node
std::uint32_t selfIndex(script::Call& c);    // kNoNode likewise
std::uint32_t requireNode(script::Call& c);  // raises for a gone node or no node

// GameNode's tick as scripts call it, so that a caller can tell an object's own tick from it.
script::Binding nodeTickBinding();

// The node records as the script-side views see them.
script::NodeLayout nodeLayout(const SceneGraph& graph, std::string typeName);

}  // namespace mivella::engine
