// Per-actor queues: each actor's tasks run one after another.
#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/tasks/TaskRuntime.h"

namespace mivella::engine {

using script::Value;

// --- queues -----------------------------------------------------------------------------------

std::uint32_t TaskRuntime::queueFor(const Value& actor) {
  // Tasks without an actor share one queue of their own.
  double key = 0;
  // The identity function numbers tables from 1 up, which leaves key 0 to tasks whose actor is no
  // table; an actor name that could not be resolved lands there too.
  if (actor.isTable()) key = identity_.call({actor}).number(0);
  auto it = queueByIdentity_.find(key);
  if (it != queueByIdentity_.end()) return it->second;
  // The new queue goes to the end, and its place there is what the map and Element::queue hold.
  // update advances the queues in this order.
  auto q = static_cast<std::uint32_t>(queues_.size());
  std::uint32_t node = engine_.indexOf(actor);
  // The handle lets advanceQueue see when an engine object is gone. An actor that is no engine
  // object gets -1 and is not checked that way.
  queues_.push_back(Queue{actor, node, node != kNoNode ? engine_.graph().handleOf(node) : -1, {}});
  queueByIdentity_[key] = q;
  return q;
}

std::optional<Value> TaskRuntime::addTask(const Value& descriptor, bool atFront) {
  std::uint32_t id;
  std::optional<Value> task = buildTask(descriptor, id);
  if (!task) return std::nullopt;
  Value actor = task->get("actor");
  // A name is turned into its sprite before the queue is chosen; otherwise the task would join the
  // shared queue instead of waiting behind the sprite's other tasks.
  if (actor.isString() && !actor.toString().empty()) {
    Value sprite = state_.global("scene").isTable()
                       ? state_.global("scene").callMethod("getSpriteExt", {actor}).value()

                       : Value();
    Value level = state_.global("level");
    // The level has the last word: its answer replaces the scene's even when it is no table, and
    // the task then keeps the bare name.
    if (level.isTable() && level.get("resolveSprite").isFunction())
      sprite = level.callMethod("resolveSprite", {actor}).value();
    if (sprite.isTable()) {
      task->set("actor", sprite);
      actor = sprite;
    }
  }
  std::uint32_t q = queueFor(actor);
  el(id).queue = q;
  // Taken after queueFor, which may grow queues_ and so move its entries. With 5 running and 7
  // waiting, a 9 put at the front gives 5, 9, 7.
  auto& list = queues_[q].tasks;
  // A task put at the front waits behind the one already running.
  if (atFront && !list.empty() && el(list.front()).phase == Phase::kRunning)
    list.insert(list.begin() + 1, id);
  else if (atFront)
    list.insert(list.begin(), id);
  else
    list.push_back(id);
  return task;
}

void TaskRuntime::cancel(std::uint32_t id, bool hooks) {
  Ref ref = refOf(id);
  // A task still waiting, or whose actor is still walking to its goal, has not had its start hook,
  // so it goes without a cancel hook.
  if (hooks && el(id).phase == Phase::kRunning && !el(id).approaching) {
    Value task = objectOf(id);
    hook(task, "cancel");
    if (valid(ref)) tellSystem("onTaskCancel", task);
  }
  // The hooks may have ended the task already, and its slot may serve another one by now; the
  // generation in ref tells.
  if (!valid(ref)) return;
  if (el(id).root != kNone && el(id).phase == Phase::kRunning) {
    end(id);  // a sequence goes on past a cancelled task
    return;
  }
  // Taken out of the queue before release frees the id: left in the list, it would name whatever
  // element gets the slot next.
  if (el(id).queue != kNone) {
    auto& list = queues_[el(id).queue].tasks;
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
  }
  release(id);
}

void TaskRuntime::cancelTask(const Value& task) {
  std::uint32_t id = elementOf(task);
  if (id != kNone && el(id).kind == Kind::kTask) cancel(id, true);
}

void TaskRuntime::cancelAllTasksFor(const Value& actor) {
  if (!actor.isTable()) return;
  auto it = queueByIdentity_.find(identity_.call({actor}).number(0));
  if (it == queueByIdentity_.end()) return;
  // Listed first, because cancel erases from the queue being read and its hooks may end other
  // tasks in it.
  std::vector<Ref> tasks;
  for (std::uint32_t id : queues_[it->second].tasks) tasks.push_back(refOf(id));
  for (Ref r : tasks)
    if (valid(r)) cancel(r.id, true);
}

void TaskRuntime::abortWorkTasksFor(const Value& actor, const Value& target) {
  if (!actor.isTable()) return;
  auto it = queueByIdentity_.find(identity_.call({actor}).number(0));
  if (it == queueByIdentity_.end()) return;
  Value derivesFrom = state_.global("derivesFrom");
  // Picked in full before the first cancel changes the list; running work counts as well as
  // waiting work.
  std::vector<Ref> work;
  for (std::uint32_t id : queues_[it->second].tasks) {
    Value task = objectOf(id);
    if (derivesFrom.call({task, "WorkTask"}).truthy() && state_.rawEquals(task.get("target"), target))
      work.push_back(refOf(id));
  }
  for (Ref r : work)
    if (valid(r)) cancel(r.id, true);
}

std::vector<Value> TaskRuntime::waitingTasksFor(const Value& actor) {
  std::vector<Value> out;
  if (!actor.isTable()) return out;
  auto it = queueByIdentity_.find(identity_.call({actor}).number(0));
  if (it == queueByIdentity_.end()) return out;
  // A waiting task whose object was removed has nothing to hand back, though it keeps its place
  // until its turn comes.
  for (std::uint32_t id : queues_[it->second].tasks)
    if (el(id).phase == Phase::kPending && el(id).object != kNone) out.push_back(objectOf(id));
  return out;
}

// A running task does not count: a queue that holds just that one answers false.
bool TaskRuntime::hasTaskFor(const Value& actor) {
  if (!actor.isTable()) return false;
  // Asked every frame of a walk that gives way, mostly while no queue has a task waiting: then
  // no actor has one, and its queue need not be found.
  auto anyWaiting = [this] {
    for (const Queue& q : queues_)
      for (std::uint32_t id : q.tasks)
        if (el(id).phase == Phase::kPending) return true;
    return false;
  };
  if (!anyWaiting()) return false;
  auto it = queueByIdentity_.find(identity_.call({actor}).number(0));
  if (it == queueByIdentity_.end()) return false;
  for (std::uint32_t id : queues_[it->second].tasks)
    if (el(id).phase == Phase::kPending) return true;
  return false;
}

}  // namespace mivella::engine
