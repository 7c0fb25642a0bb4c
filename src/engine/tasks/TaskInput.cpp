// What the player does to running tasks: skip a sequence, click, leave the level.
#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/tasks/TaskRuntime.h"

namespace mivella::engine {

using script::Value;

namespace {

// A skip that starts this many tasks is one that never ends.
constexpr int kMaxSkipSteps = 10000;

}  // namespace

// --- input --------------------------------------------------------------------------------------

bool TaskRuntime::skip(const Value& rootObject) {
  std::uint32_t root = elementOf(rootObject);
  if (root == kNone || el(root).kind != Kind::kRoot) return false;
  if (answeredFalse(rootObject.get("animSkippable"))) return false;
  Ref rootRef = refOf(root);
  bool wasSkipping = skipping_;
  skipping_ = true;
  bool any = false;
  for (int guard = 0; guard < kMaxSkipSteps && valid(rootRef); ++guard) {
    if (el(root).phase == Phase::kPending) {
      start(root);
      continue;
    }
    bool progressed = false;
    std::vector<Ref> running = el(root).running;
    for (Ref r : running) {
      if (!valid(r) || el(r.id).phase != Phase::kRunning) continue;
      Value task = objectOf(r.id);
      if (el(r.id).approaching) {  // the actor is there at once, and the task starts
        Value actor = task.get("actor");
        if (actor.isTable()) {
          actor.set("x", el(r.id).goalX);
          actor.set("y", el(r.id).goalY);
        }
        startTask(r.id);
        progressed = any = true;
        continue;
      }
      if (answeredFalse(task.get("skippable"))) continue;
      script::Answer answer = hook(task, "skip");
      if (!valid(r) || answer.isFalse()) continue;
      // A skipped task is finished as well: its end effect (a place reached, a loop stopped)
      // is a change of state like any other.
      complete(r.id, true);
      progressed = any = true;
    }
    if (!progressed) break;
  }
  skipping_ = wasSkipping;
  return any;
}

bool TaskRuntime::skipAll() {
  std::vector<Ref> roots;
  for (std::uint32_t id : roots_) roots.push_back(refOf(id));
  bool any = false;
  for (Ref r : roots)
    if (valid(r)) any = skip(objectOf(r.id)) || any;
  return any;
}

bool TaskRuntime::offerClick() {
  std::vector<Ref> running;
  for (std::uint32_t root : roots_)
    for (Ref r : el(root).running) running.push_back(r);
  for (const Queue& q : queues_)
    if (!q.tasks.empty() && el(q.tasks.front()).phase == Phase::kRunning)
      running.push_back(refOf(q.tasks.front()));
  for (Ref r : running) {
    if (!valid(r) || el(r.id).phase != Phase::kRunning || el(r.id).approaching) continue;
    if (hook(objectOf(r.id), "click").truthy()) return true;
  }
  return false;
}

void TaskRuntime::abortAll() {
  std::vector<Ref> running;
  for (std::uint32_t id = 0; id < elements_.size(); ++id)
    if (elements_[id].used && elements_[id].kind == Kind::kTask && elements_[id].phase == Phase::kRunning)
      running.push_back(refOf(id));
  for (Ref r : running) {
    if (!valid(r)) continue;
    Value task = objectOf(r.id);
    hook(task, "cancel");
    if (valid(r)) tellSystem("onTaskCancel", task);
  }
  for (std::uint32_t id = 0; id < elements_.size(); ++id)
    if (elements_[id].used) release(id);
  queues_.clear();
  queueByIdentity_.clear();
  roots_.clear();
}

}  // namespace mivella::engine
