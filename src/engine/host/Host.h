#pragma once
// Creating a script state the way the engine does: its class records in the registry, the
// platform flags, the empty texts, then "engine/core" and the engine's own modules.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "script/State.h"

namespace mivella::engine {

struct HostOptions {
  script::Options script;
  // Platform flags to set true (or false) over the desktop defaults, for tests.
  std::vector<std::pair<std::string, bool>> flags;
};

// The platform flags the engine sets before any start-up file runs.
const std::vector<std::string>& platformFlagNames();

// The engine's class names, bases before derived classes.
std::vector<std::string> engineClassNames();

// Engine components add their native classes to the registry every state starts with:
//   MIVELLA_ENGINE_CLASS("Sprite", "GameNode");   (an empty base makes a root class)
struct EngineClassRegistration {
  EngineClassRegistration(const char* name, const char* base);
};

std::unique_ptr<script::State> createState(const HostOptions& options);

}  // namespace mivella::engine

#define MIVELLA_ENGINE_CLASS_CONCAT_INNER(a, b) a##b
#define MIVELLA_ENGINE_CLASS_CONCAT(a, b) MIVELLA_ENGINE_CLASS_CONCAT_INNER(a, b)
#define MIVELLA_ENGINE_CLASS(name, base)                                                            \
  static const ::mivella::engine::EngineClassRegistration MIVELLA_ENGINE_CLASS_CONCAT(engineClass_, \
                                                                                      __LINE__) {   \
    name, base                                                                                      \
  }
