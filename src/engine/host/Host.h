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

// The engine's class names, in registration order (base before derived).
std::vector<std::string> engineClassNames();

std::unique_ptr<script::State> createState(const HostOptions& options);

}  // namespace mivella::engine
