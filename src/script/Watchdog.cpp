#include "script/Watchdog.h"

#include <pthread.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "script/Lua.h"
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
  // When the thread wakes next. With nothing to watch it polls at a quarter of the shortest
  // watch time, so that opening a scope (every frame, every hook) never has to wake it.
  std::chrono::steady_clock::time_point wakeAt;
  std::chrono::steady_clock::duration poll = std::chrono::hours(1);
};

// Never destroyed: the thread outlives static destruction.
Watcher* current = new Watcher;

Watcher& watcher() { return *current; }

// A forked child has no watching thread, and the lock may have been held by a thread that is
// gone: it starts over with a fresh watcher, which the next scope starts. Only the forking
// thread's scopes live on in the child.
void afterForkInChild() {
  auto* fresh = new Watcher;
  fresh->scopes = current->scopes;
  fresh->poll = current->poll;
  current = fresh;
}

}  // namespace

Watchdog::Scope::Scope(const State& state, std::string_view name)
    : seconds_(state.options().watchdogSeconds) {
  outer_ = Scope::innermost_;
  Scope::innermost_ = this;
  if (seconds_ <= 0) return;
  name_ = name;
  deadline_ =
      std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(seconds_));
  add(this);
}

void Watchdog::whereDefined(lua_State* L, int index, const char*& source, int& line) {
  lua_pushvalue(L, index);
  lua_Debug ar;
  if (lua_isfunction(L, -1) && lua_getinfo(L, ">S", &ar)) {
    source = ar.source;
    line = ar.linedefined;
  } else {
    lua_pop(L, 1);
  }
}

Watchdog::Scope::Scope(const State& state, const Value& hook) : seconds_(state.options().watchdogSeconds) {
  outer_ = Scope::innermost_;
  Scope::innermost_ = this;
  if (seconds_ <= 0) return;
  // Only the chunk name's address and the line are taken here; the text is made if the
  // watchdog ever fires, so that a hook call costs no string and, inside a frame, no lock.
  lua_State* L = state.L();
  hook.pushOnto(L);
  whereDefined(L, -1, source_, line_);
  lua_pop(L, 1);
  watchHook();
}

void Watchdog::Scope::watchHook() {
  Scope* watched = outer_;
  while (watched && !watched->active_) watched = watched->outer_;
  if (watched) {
    labelled_ = watched;
    previousLabel_ = watched->label_.load(std::memory_order_relaxed);
    watched->label_.store(this, std::memory_order_release);
    return;
  }
  deadline_ =
      std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(seconds_));
  add(this);
}

void Watchdog::add(Scope* scope) {
  Watcher& w = watcher();
  std::lock_guard lock(w.mutex);
  scope->active_ = true;
  w.scopes.push_back(scope);
  auto quarter = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(scope->seconds_ / 4));
  if (quarter < w.poll) w.poll = quarter;
  if (!w.started) {
    static const bool forkHandled = (::pthread_atfork(nullptr, nullptr, afterForkInChild), true);
    (void)forkHandled;
    w.started = true;
    std::thread(watch).detach();
  } else if (scope->deadline_ < w.wakeAt) {
    w.wake.notify_one();
  }
}

void Watchdog::remove(Scope* scope) {
  Watcher& w = watcher();
  std::lock_guard lock(w.mutex);
  std::erase(w.scopes, scope);
}

std::string Watchdog::nameOf(const Scope* scope) {
  if (!scope->source_) return scope->name_;
  if (scope->line_ < 0) return "a hook of the engine's own";
  std::string_view source = scope->source_;
  if (!source.empty() && (source[0] == '@' || source[0] == '=')) source.remove_prefix(1);
  return "the hook defined at " + std::string(source) + ":" + std::to_string(scope->line_);
}

std::string Watchdog::describe(const Scope* due, const Scope* running) {
  std::ostringstream out;
  out << nameOf(due) << " ran longer than " << due->seconds_ << " s";
  if (running != due) out << ", running " << nameOf(running);
  if (const Scope* hook = running->label_.load(std::memory_order_acquire)) out << ", in " << nameOf(hook);
  for (const Scope* outer = due->outer_; outer; outer = outer->outer_)
    if (outer->active_) out << " (within " << nameOf(outer) << ")";
  return out.str();
}

void Watchdog::watch() {
  Watcher& w = watcher();
  std::unique_lock lock(w.mutex);
  for (;;) {
    auto now = std::chrono::steady_clock::now();
    if (w.scopes.empty()) {
      w.wakeAt = now + w.poll;
      w.wake.wait_until(lock, w.wakeAt);
      continue;
    }
    Scope* due = w.scopes.front();
    for (Scope* s : w.scopes)
      if (s->deadline_ < due->deadline_) due = s;
    if (now < due->deadline_) {
      w.wakeAt = due->deadline_;
      w.wake.wait_until(lock, w.wakeAt);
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
