#pragma once
// Stops a run whose data-file load or frame takes too long. A compiled script loop checks no
// instruction hook, so the watch is kept by a thread of its own: when a scope outlives its
// time, that thread prints what was running and ends the process with status 3.
//
//   script::Watchdog::Scope scope(state, "frame 12");

#include <chrono>
#include <string>
#include <string_view>

namespace mivella::script {

class State;

class Watchdog {
 public:
  static constexpr int kExitStatus = 3;

  class Scope {
   public:
    // Watches for the state's watchdog time (Options::watchdogSeconds; 0 watches nothing).
    Scope(const State& state, std::string_view name);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    friend class Watchdog;
    std::string name_;
    std::chrono::steady_clock::time_point deadline_;
    double seconds_ = 0;
    Scope* outer_ = nullptr;
    bool active_ = false;
  };

 private:
  static void watch();
  static void add(Scope* scope);
  static void remove(Scope* scope);
  static std::string describe(const Scope* due, const Scope* running);
};

}  // namespace mivella::script
