#pragma once
// The script surface of a state started as the engine starts one, with every native module
// installed (but the test suite's own, named test/...): the text docs/script-surface.md holds.

#include <string>

#include "engine/host/Host.h"

namespace mivella::engine {

std::string scriptSurface(const HostOptions& options);

}  // namespace mivella::engine
