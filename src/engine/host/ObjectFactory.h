#pragma once
// The object factory: how the engine builds a game object from a descriptor.
//   the descriptor's class (or the caller's default) -> getTopMostCppClassName -> a native
//   object -> the script class as its class -> the `setup` preset -> init, whose chain ends in
//   ScriptObject's init: copySetupTable

#include <cstdint>
#include <string_view>

#include "engine/scene/SceneGraph.h"
#include "script/State.h"

namespace mivella::engine {

// Builds the object; a node object becomes the last child of parent first (kNoNode: none), so
// that its init already finds it in the tree. An error in copySetupTable or init removes the
// half-built object again and is raised on.
// Gives ScriptObject its init.
void installObjectFactory(script::State& state);

script::Value buildObject(script::State& state, const script::Value& descriptor, std::uint32_t parent,
                          std::string_view defaultClass);

}  // namespace mivella::engine
