#pragma once
// What the long fuzz runs share: their two arguments and how a failure ends the run.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "support/RandomData.h"

namespace mivella::fuzz {

// [inputs] [seed]: a million inputs from seed 1 unless given.
struct Run {
  long inputs = 1000000;
  unsigned long seed = 1;
};

inline Run runOf(int argc, char** argv) {
  Run run;
  if (argc > 1) run.inputs = std::strtol(argv[1], nullptr, 10);
  if (argc > 2) run.seed = std::strtoul(argv[2], nullptr, 10);
  return run;
}

// A started state over the game's data, with the random tables' helpers seeded.
inline std::unique_ptr<script::State> randomDataState(unsigned long seed) {
  engine::HostOptions options;
  options.script.dataRoot = MIVELLA_SOURCE_DATA_DIR;
  options.script.seed = seed;
  auto state = engine::createState(options);
  state->run(test::kRandomDataCode);
  state->run("randomSeed(" + std::to_string(seed) + ")");
  return state;
}

// Ends the run with the fault found and the input that shows it.
[[noreturn]] inline void report(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s:\n%s\n", what, text.c_str());
  std::exit(1);
}

}  // namespace mivella::fuzz
