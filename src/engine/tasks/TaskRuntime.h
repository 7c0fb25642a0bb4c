#pragma once
// The engine's task runtime: a queue of tasks per actor, and running sequence trees whose
// tasks start one after another or side by side. It owns every task, group and root (their
// script objects are engine objects, deleted when they end) and is advanced once per frame.
//
// Every hook (start, update, finish, skip, click, cancel, and the task system's own
// onTaskStart ...) is looked up through the object each time it is called, because data
// files replace hooks per object.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/loop/Engine.h"
#include "script/State.h"

namespace mivella::engine {

class TaskRuntime final : public Component {
 public:
  static constexpr ComponentId kId = ComponentId::kTaskRuntime;
  static constexpr std::uint32_t kNone = UINT32_MAX;

  explicit TaskRuntime(Engine& engine);
  ~TaskRuntime() override;
  static TaskRuntime& of(script::State& state);  // raises when the state has no task system
  TaskRuntime(const TaskRuntime&) = delete;
  TaskRuntime& operator=(const TaskRuntime&) = delete;

  // The global `taskSystem` and the classes' native methods; called once per state.
  void install();
  const script::Value& taskSystem() const { return taskSystem_; }

  // The frame: queues first (in the order their actors first queued), then the sequences
  // in the order they were made; a sequence made during a frame starts in the next one.
  void update(double ms);
  void frame(double ms) override { update(ms); }
  void nodeRemoved(std::uint32_t index) override;

  // Queues. addTask answers the task, or nothing when none was made.
  std::optional<script::Value> addTask(const script::Value& descriptor, bool atFront);
  void cancelTask(const script::Value& task);
  void cancelAllTasksFor(const script::Value& actor);
  void abortWorkTasksFor(const script::Value& actor, const script::Value& target);
  bool hasTaskFor(const script::Value& actor);
  std::vector<script::Value> waitingTasksFor(const script::Value& actor);  // queued, not yet started

  // Sequences. The root carries the description's keys and keeps values as its actors.
  script::Value newAnimation(const script::Value& description, const script::Value& values);
  // add / addGroup (into a root or group) and also / alsoGroup / atEnd / atEndGroup (on any
  // element); a null descriptor makes a group. Answers the new element, or nothing.
  enum class Link { kAdd, kAlso, kAtEnd };
  std::optional<script::Value> link(const script::Value& anchor, Link how, const script::Value* descriptor);
  script::Value actorsOf(const script::Value& root);
  bool isRunning(const script::Value& root);  // made and not yet ended

  // The player's skip: the sequence's running tasks are skipped and finished, the tasks that
  // follow start (with `skipping` set) and are skipped in turn, until the sequence has ended
  // or a task does not let itself be skipped. Answers whether anything was skipped.
  bool skip(const script::Value& root);
  bool skipAll();  // every running sequence that is skippable
  bool skipping() const { return skipping_; }

  // A click goes to the running tasks first: sequences in the order made, their tasks in the
  // order started, then the running task of each queue. Answers whether one took it.
  bool offerClick();

  // Leaving a level: every running task is cancelled, every waiting one dropped, every
  // sequence ended without telling the level.
  void abortAll();

  // A bad sequence entry: one message naming the level, the sequence and the entry; play
  // goes on, except under strict, where it fails the run.
  void reportBadEntry(const std::string& sequenceId, const std::string& entry, const std::string& problem);
  bool isTaskClass(const std::string& className);
  // Where a sequence's task came from, for the messages about it.
  void noteOrigin(const script::Value& task, std::string sequenceId, std::string entry);
  void setLevelName(std::string name) { levelName_ = std::move(name); }
  const std::string& levelName() const { return levelName_; }

  // The timer of a task object (nullptr for anything else or a gone task).
  struct Timer {
    double duration = 0;
    double time = 0;
    bool infinite() const { return duration < 0; }
    bool expired() const { return !infinite() && time >= duration; }
    double fraction() const { return duration > 0 ? time / duration : (infinite() ? 0 : 1); }
  };
  Timer* timerOf(const script::Value& taskOrTimer);
  // The graph index of a task object, as Engine::indexOf answers it; the task whose C++ update
  // runs now, passed on as that update got it, is known without asking the state.
  std::uint32_t indexOfTask(const script::Value& task) const {
    if (&task == updatingTask_ && valid(updatingRef_) && elements_[updatingRef_.id].object != kNone)
      return elements_[updatingRef_.id].object;
    return engine_.indexOf(task);
  }
  // The script view of a task's timer (`task.timer`), made when first asked for; nothing for
  // anything but a running or waiting task.
  script::Value timerView(const script::Value& task);

  // A task kind's update as C++: the runtime calls it as it stands, not through the script
  // state, while the update a task answers is the kind's binding (updateBinding<F>); a class or
  // object whose own update replaces it is called as a hook.
  using NativeUpdate = bool (*)(script::State& state, const script::Value& task, double ms);
  // An update that cannot raise (it only counts the timer) is called as it stands, outside the
  // protection a script error needs.
  void setNativeUpdate(script::Binding binding, NativeUpdate update, bool mayRaise = true);
  NativeUpdate nativeUpdate(script::Binding binding) const;

  // object's hook name (a text that lives as long as the runtime: its key is kept), looked up
  // through the object and called protected, as the runtime calls a task's hooks.
  script::Answer hook(const script::Value& object, const char* name,
                      std::initializer_list<script::Arg> args = {});

  std::size_t runningSequences() const;
  std::size_t liveElements() const { return elements_.size() - freeElements_.size(); }

 private:
  enum class Kind : std::uint8_t { kTask, kGroup, kRoot };
  enum class Phase : std::uint8_t { kPending, kRunning, kEnded };
  struct Ref {
    std::uint32_t id = kNone;
    std::uint32_t gen = 0;
  };
  struct Element {
    std::uint32_t gen = 0;
    bool used = false;
    Kind kind = Kind::kTask;
    Phase phase = Phase::kPending;
    std::uint32_t object = kNone;  // graph index of the script object
    std::uint32_t parent = kNone;  // the group or root it is a member of
    std::uint32_t root = kNone;    // the sequence it belongs to (kNone: a queued task)
    std::uint32_t queue = kNone;
    std::vector<std::uint32_t> starters;  // add / addGroup: start when this group starts
    std::vector<std::uint32_t> with;      // also / alsoGroup: start together with this
    std::vector<std::uint32_t> after;     // atEnd / atEndGroup: start when this ends
    int active = 0;                       // members started and not ended (groups, roots)
    Timer timer;
    // A task with a work target: the actor first goes there, then the task starts.
    bool approached = false, approaching = false;
    double goalX = 0, goalY = 0;
    std::uint64_t pass = 0;  // the frame pass that last updated or started it
    // Sequences: the actors, the running tasks in start order, the tasks after the tree.
    int valuesSlot = -1;
    int timerSlot = -1;
    std::vector<Ref> running;
    int tailActive = 0;
    bool treeEnded = false;
    bool tail = false;  // hung on a root's end: counted in its tail, not its tree
    // Where a task came from, for messages.
    std::string sequenceId, entry;
    // Its object for the C++ updates, which keep it while they run, whatever they end, with
    // where its update was last found.
    struct Kept {
      script::Value task;
      script::State::KeptFunction update;
    };
    std::shared_ptr<Kept> task;
    // The update binding it answered last, and that binding's C++ form.
    script::Binding updateBinding = nullptr;
    NativeUpdate updateNative = nullptr;
    bool updateMayRaise = true;
  };
  struct Queue {
    script::Value actor;
    std::uint32_t actorNode = kNone;  // kNone: the actor is no engine object
    double actorHandle = -1;          // its handle, to see each frame whether it is still there
    std::vector<std::uint32_t> tasks;
  };

  static bool answeredFalse(const script::Value& v);  // false, not nil
  std::uint32_t newElement(Kind kind);
  Element& el(std::uint32_t id) { return elements_[id]; }
  Ref refOf(std::uint32_t id) const { return {id, elements_[id].gen}; }
  bool valid(Ref r) const {
    return r.id < elements_.size() && elements_[r.id].used && elements_[r.id].gen == r.gen;
  }
  std::uint32_t elementOf(const script::Value& object) const;
  script::Value objectOf(std::uint32_t id);
  std::optional<script::Value> buildTask(const script::Value& descriptor, std::uint32_t& id);
  script::Value buildContainer(Kind kind, const script::Value& descriptor);
  std::uint32_t queueFor(const script::Value& actor);

  std::vector<Ref> refsOf(const std::vector<std::uint32_t>& ids) const;
  void startIfValid(Ref r);
  void start(std::uint32_t id);
  void startTask(std::uint32_t id);
  void updateTask(std::uint32_t id, double ms);
  bool approach(std::uint32_t id, const script::Value& task);
  void complete(std::uint32_t id, bool withFinish);
  void end(std::uint32_t id);
  void memberEnded(std::uint32_t parent, bool tail);
  void treeEnded(std::uint32_t root);
  void rootDone(std::uint32_t root);
  void cancel(std::uint32_t id, bool hooks);
  void release(std::uint32_t id);
  void advanceQueue(std::uint32_t q, double ms);
  void advanceRoot(std::uint32_t root, double ms);
  void tellSystem(const char* name, const script::Value& arg);
  bool resolveActorOf(std::uint32_t id, const script::Value& task);

  Engine& engine_;
  script::State& state_;
  script::Value taskSystem_;
  script::Value identity_;  // a script function answering a number per table
  script::Value timerClass_;
  script::Value updateKey_;  // "update", read for every running task every frame
  script::Value taskKey_;    // "__task", a timer view's task
  script::State::HookSite updateSite_;
  struct Native {
    script::Binding binding;
    NativeUpdate update;
    bool mayRaise;
  };
  std::vector<Native> nativeUpdates_;
  // The task whose C++ update runs now: the kind reads its timer, often twice a frame.
  const script::Value* updatingTask_ = nullptr;
  Ref updatingRef_;
  bool callUpdate(std::uint32_t id, double ms, bool& done);
  // The other hooks' keys, kept as they are first called, with where each was last found.
  struct HookKey {
    const char* name;
    script::Value key;
    script::State::HookSite site;
  };
  std::deque<HookKey> hookKeys_;  // stays in place while a hook calls another
  HookKey& hookKey(const char* name);

  std::vector<Element> elements_;
  std::vector<std::uint32_t> freeElements_;
  std::unordered_map<std::uint32_t, std::uint32_t> byObject_;  // graph index -> element
  std::vector<Queue> queues_;
  std::unordered_map<double, std::uint32_t> queueByIdentity_;
  std::vector<std::uint32_t> roots_;        // in the order made
  std::vector<Ref> rootsNow_, runningNow_;  // update's lists of what to advance, kept between frames
  std::unordered_map<std::string, bool> taskClasses_;
  std::uint64_t pass_ = 0;
  bool updating_ = false;
  bool skipping_ = false;
  std::string levelName_;
};

// The binding of a task kind's update F, for the class's methods and setNativeUpdate.
template <TaskRuntime::NativeUpdate F>
int updateBinding(script::Call& c) {
  return c.push(F(c.state(), c.value(1), c.number(2, 0)));
}
// The same for an update that takes no time: what a caller passes after the task is not read.
template <TaskRuntime::NativeUpdate F>
int untimedUpdateBinding(script::Call& c) {
  return c.push(F(c.state(), c.value(1), 0));
}

}  // namespace mivella::engine
