#pragma once
// The `headless` harness of `mivella script` states: enter a level, run frames, click,
// answer, skip and read the record from a script. Normal play never installs it.

#include "script/State.h"

namespace mivella::engine {

void installHeadless(script::State& state);

}  // namespace mivella::engine
