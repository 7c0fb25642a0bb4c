#pragma once
// The script compiler's work, for code that runs once.

namespace mivella::script {

class State;

// While a pause lives the compiler starts no new traces: work that runs once, as entering a level
// does, would otherwise have its loops compiled for nothing. Traces made before keep running;
// the compiler is back as it was when the outermost pause ends.
class CompilerPause {
 public:
  explicit CompilerPause(State& state);
  ~CompilerPause();
  CompilerPause(const CompilerPause&) = delete;
  CompilerPause& operator=(const CompilerPause&) = delete;

 private:
  State& state_;
  bool resume_ = false;
};

}  // namespace mivella::script
