#pragma once
// A script state started the way the engine starts one, with a set-up chunk run in it.

#include <memory>
#include <string>

#include "engine/host/Host.h"

namespace mivella::bench {

inline std::unique_ptr<script::State> startedState(const std::string& setup) {
  engine::HostOptions options;
  options.script.dataRoot = MIVELLA_SOURCE_DATA_DIR;
  auto state = engine::createState(options);
  state->run(setup, "=bench");
  return state;
}

}  // namespace mivella::bench
