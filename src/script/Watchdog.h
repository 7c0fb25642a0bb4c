#pragma once
// Stops a run whose data-file load or frame takes too long. A compiled script loop checks no
// instruction hook, so the watch is kept by a thread of its own: when a scope outlives its
// time, that thread prints what was running and ends the process with status 3.
//
//   script::Watchdog::Scope scope(state, "frame 12");

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>

struct lua_State;

namespace mivella::script {

class State;
class Value;

class Watchdog {
 public:
  static constexpr int kExitStatus = 3;

  // The chunk name (kept alive by the function) and the line where the function at index is
  // defined; nothing for a value that is no function.
  static void whereDefined(lua_State* L, int index, const char*& source, int& line);

  class Scope {
   public:
    // Watches for the state's watchdog time (Options::watchdogSeconds; 0 watches nothing).
    Scope(const State& state, std::string_view name);
    // A hook called from the frame loop, named by where the function is defined. Inside a
    // watched scope it only names what that scope is running; alone it is watched itself.
    Scope(const State& state, const Value& hook);
    // The same for a hook whose place of definition is known (see whereDefined), with the
    // state's watchdog time. Inline: the frame loop opens one for every hook it calls.
    Scope(double seconds, const char* source, int line) : source_(source), line_(line), seconds_(seconds) {
      outer_ = innermost_;
      innermost_ = this;
      if (seconds_ <= 0) return;
      if (outer_ && outer_->active_) {
        labelled_ = outer_;
        previousLabel_ = outer_->label_.load(std::memory_order_relaxed);
        outer_->label_.store(this, std::memory_order_release);
        return;
      }
      watchHook();
    }
    ~Scope() {
      innermost_ = outer_;
      if (labelled_) labelled_->label_.store(previousLabel_, std::memory_order_release);
      if (active_) remove(this);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    friend class Watchdog;
    void watchHook();
    std::string name_;
    const char* source_ = nullptr;  // a hook's chunk name, kept alive by the hook itself
    int line_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    double seconds_ = 0;
    Scope* outer_ = nullptr;
    bool active_ = false;
    std::atomic<const Scope*> label_{nullptr};  // the hook this scope runs now, for the message
    Scope* labelled_ = nullptr;                 // the watched scope whose label this one is
    const Scope* previousLabel_ = nullptr;
    static inline constinit thread_local Scope* innermost_ = nullptr;
  };

 private:
  static void watch();
  static void add(Scope* scope);
  static void remove(Scope* scope);
  static std::string describe(const Scope* due, const Scope* running);
  static std::string nameOf(const Scope* scope);
};

}  // namespace mivella::script
