#pragma once
// Runs the command-line program in a child process, so that a crash shows as a signal
// instead of ending the test run.

#include <cstddef>
#include <string>
#include <vector>

namespace mivella::test {

struct ProgramRun {
  int status = -1;     // the exit status, when the program exited
  int signal = 0;      // the signal that ended it, else 0
  std::string output;  // standard output and error, interleaved
};

// Runs build/mivella with args, no shell involved; with stackBytes, on a main-thread stack of
// that size (as `ulimit -s` would set it).
ProgramRun runProgram(const std::vector<std::string>& args, std::size_t stackBytes = 0);

// Runs the program and expects the refusal of bad input: status 2 and the message in the output.
void expectRefused(const std::vector<std::string>& args, const std::string& message);

}  // namespace mivella::test
