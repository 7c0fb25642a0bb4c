#include "script/Watchdog.h"

#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "script/State.h"

namespace mivella::script {
namespace {

// One watching thread for the process, started by the first scope that needs it. Scopes are
// few and short-lived, so a plain list under one lock serves.
struct Watcher {
  std::mutex mutex;
  std::condition_variable wake;
  std::vector<Watchdog::Scope*> scopes;
  bool started = false;
};

Watcher& watcher() {
  static Watcher* w = new Watcher;  // never destroyed: the thread outlives static destruction
  return *w;
}

thread_local Watchdog::Scope* innermost = nullptr;

}  // namespace

Watchdog::Scope::Scope(const State& state, std::string_view name)
    : seconds_(state.options().watchdogSeconds) {
  outer_ = innermost;
  innermost = this;
  if (seconds_ <= 0) return;
  name_ = name;
  deadline_ =
      std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(seconds_));
  add(this);
}

Watchdog::Scope::~Scope() {
  innermost = outer_;
  if (active_) remove(this);
}

void Watchdog::add(Scope* scope) {
  Watcher& w = watcher();
  std::lock_guard lock(w.mutex);
  scope->active_ = true;
  // The thread sleeps until the earliest deadline it knows: wake it only when that moves.
  bool earliest = true;
  for (const Scope* s : w.scopes)
    if (s->deadline_ <= scope->deadline_) earliest = false;
  w.scopes.push_back(scope);
  if (!w.started) {
    w.started = true;
    std::thread(watch).detach();
  } else if (earliest) {
    w.wake.notify_one();
  }
}

void Watchdog::remove(Scope* scope) {
  Watcher& w = watcher();
  std::lock_guard lock(w.mutex);
  std::erase(w.scopes, scope);
}

std::string Watchdog::describe(const Scope* due, const Scope* running) {
  std::ostringstream out;
  out << due->name_ << " ran longer than " << due->seconds_ << " s";
  if (running != due) out << " (running " << running->name_ << ")";
  for (const Scope* outer = due->outer_; outer; outer = outer->outer_)
    if (outer->active_) out << " (in " << outer->name_ << ")";
  return out.str();
}

void Watchdog::watch() {
  Watcher& w = watcher();
  std::unique_lock lock(w.mutex);
  for (;;) {
    if (w.scopes.empty()) {
      w.wake.wait(lock);
      continue;
    }
    Scope* due = w.scopes.front();
    for (Scope* s : w.scopes)
      if (s->deadline_ < due->deadline_) due = s;
    if (std::chrono::steady_clock::now() < due->deadline_) {
      w.wake.wait_until(lock, due->deadline_);
      continue;
    }
    std::string message = "mivella: stopped by the watchdog: " + describe(due, w.scopes.back()) + "\n";
    // Straight to the descriptor and out: the late thread may hold any lock, and running
    // destructors under it could hang or crash.
    [[maybe_unused]] auto written = ::write(2, message.data(), message.size());
    ::_exit(kExitStatus);
  }
}

}  // namespace mivella::script
