/*
 * Takes a level from entry to exit: it resolves an id or slot, leaves the level in play, runs the
 * new level's scripts, builds it, plays its opening and starts the shift, or falls back to the map
 * when loading or building fails. The state for this sits in run_, which is replaced on every
 * entry and on the return to the map. Scripts called on the way may change the level, so
 * run_.active or the run's number is checked after such calls. Changes asked for from within a
 * level go through defer, which runs them from a timer.
 */
#include "engine/shift/ShiftSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/host/ObjectFactory.h"
#include "engine/loop/Engine.h"
#include "engine/shift/Campaign.h"
#include "engine/tasks/SequenceFiles.h"
#include "engine/tasks/TaskRuntime.h"
#include "script/Compiler.h"
#include "script/Loader.h"
#include "script/NativeModule.h"

namespace mivella::engine {
namespace {

using script::Value;

// The game's half of the level classes; the engine's half is installed first.
constexpr const char* kLevelModules[] = {
    "script/level/Level", "script/level/MivLevel", "script/level/SequenceHooks",
    "script/level/CustomerSpawning", "script/Characters", "script/CleanerEntertainerRestocker",
    // Stations: the object base first, the kinds built on it after.
    "script/objects/Object", "script/objects/Station", "script/objects/IngredientButton",
    "script/objects/StatusObject", "script/objects/StatusTimers", "script/objects/Cooker",
    "script/objects/Grow", "script/objects/Tree", "script/objects/CashRegister", "script/objects/Mouse",
    "script/objects/TriggerObject", "script/objects/ProgressBar", "script/objects/Butterflies",
    // The venues' sources and rides.
    "script/objects/AttendIngredient", "script/objects/InstantIngredientButton", "script/objects/Shelf",
    "script/objects/Climbwall", "script/objects/Kayak", "script/objects/Speedboat", "script/objects/SkiRent",
    "script/objects/Rollercoaster"};
// What a level's sequences are built from, loaded when the first level is entered.
constexpr const char* kSequenceModules[] = {
    "script/TaskSystem",  "script/ControlTasks", "script/ActorTasks",  "script/PresentationTasks",
    "script/MotionTasks", "script/EffectTasks",  "script/ScreenTasks", "script/BirdFlyTask"};

int deferredTimer(script::Call& c) {
  ShiftSystem::of(c.state()).runDeferred();
  return c.push(false);
}

int openingTask(script::Call& c) {
  ShiftSystem::of(c.state()).openingDone();
  return 0;
}

}  // namespace

// Builds the component on first use. It is added to the engine before the level classes and
// modules run, so a call to of() from one of them finds it instead of building a second.
ShiftSystem& ShiftSystem::of(script::State& state) {
  Engine& engine = Engine::of(state);
  if (auto* shift = engine.find<ShiftSystem>()) return *shift;
  auto& shift = engine.add(std::make_unique<ShiftSystem>(state));
  installLevelClasses(state);
  for (const char* module : kLevelModules)
    if (script::findNativeModule(module)) state.dofile(module);
  return shift;
}

// Keeps the loaders as they are before the level modules run; loadDescription compares against
// them to tell whether a script has replaced one.
ShiftSystem::ShiftSystem(script::State& state)
    : state_(state),
      engine_(Engine::of(state)),
      engineDofile_(state.global("dofile")),
      engineLoadfile_(state.global("KQ").rawget("loadfile")) {}

ShiftSystem::~ShiftSystem() = default;

Value ShiftSystem::level() const { return run_.active ? run_.object : Value(); }

double ShiftSystem::shiftTime() const { return run_.started ? engine_.now() - run_.startTime : 0; }

// Shift time over the summed trigger delays: 2500 of 10000 gives 0.25. With no delays it is 1 from
// the start. It can pass 1 while the shift is closing, and a shift finished early reads as at
// least 1.
double ShiftSystem::elapsedTimeFraction() const {
  if (!run_.started) return 0;
  double fraction = run_.length > 0 ? shiftTime() / run_.length : 1;
  return run_.finished ? std::max(fraction, 1.0) : fraction;
}

bool ShiftSystem::report(const std::string& message) {
  engine_.reportError(message);
  return false;
}

void ShiftSystem::record(const std::string& kind, const std::string& ref) {
  engine_.record(kind, run_.active ? run_.node : kNoNode, ref);
}

// A hook the level lacks is skipped with an empty answer. The object is held locally because the
// hook may leave the level, which clears run_.object.
script::Answer ShiftSystem::hook(const char* name) {
  Value object = run_.object;
  Value fn = object.get(name);
  if (fn.isNil()) return script::Answer();
  return state_.protectedCall(fn, {object});
}

// --- entering and leaving ----------------------------------------------------------------------

bool ShiftSystem::enterLevel(std::string_view id) { return enterLevel(id, SlotRef{}); }

// A name that is no level id still takes the player out of the level in play. Without a valid
// slot, one is looked up from the id, so that the result can be recorded there.
bool ShiftSystem::enterLevel(std::string_view name, SlotRef slot) {
  auto id = levelIdOf(name);
  if (!id) {
    returnToMap();
    return report("Level '" + std::string(name) + "' is not a level id; back to the map");
  }
  if (!slot.valid()) slot = findSlot(state_, *id);
  return enter(*id, slot);
}

bool ShiftSystem::enterSlot(int episode, int slot) {
  std::vector<SlotLevel> levels = slotLevels(state_, episode, slot);
  if (levels.empty()) {
    returnToMap();
    return report("Slot " + std::to_string(episode) + "." + std::to_string(slot) + " plays no level");
  }
  // Copied out because the list is moved away in the same call that passes the id.
  std::string first = levels.front().id;
  return enter(first, {episode, slot, 1}, std::move(levels));
}

// The old level is gone before the new one is loaded, so a failure ends at the map, not back in
// the old level. id must not refer to run_.id, since run_ is replaced before id is last read.
bool ShiftSystem::enter(const std::string& id, SlotRef slot, std::optional<std::vector<SlotLevel>> levels) {
  const std::string left = run_.active ? run_.id : "";
  // Entering runs the level's files and builds its objects once; their loops need no traces.
  script::CompilerPause pause(state_);
  leaveLevel();
  if (!modulesLoaded_) {
    modulesLoaded_ = true;
    for (const char* module : kSequenceModules)
      if (script::findNativeModule(module)) state_.dofile(module);
  }
  // Failed entries use up a number too, so pending actions and interrupted hooks can tell their
  // own run from a later one.
  ++entries_;
  run_ = Run{};
  run_.number = entries_;
  run_.id = id;
  run_.slot = slot;
  run_.levels = std::move(levels);
  if (!loadDescription(id) || !buildLevel(id)) {
    backToMap(left);
    return false;
  }
  changed(left, id);
  setUpLevel();
  if (run_.active) startOpening();
  return run_.active;
}

// A level entered by name reads its slot's list the first time the list is needed.
const std::vector<SlotLevel>& ShiftSystem::slotLevelsOfRun() {
  // An empty list is stored too, so a run without a slot is not looked up again. The reference is
  // good only until run_ is replaced.
  if (!run_.levels)
    run_.levels =
        run_.slot.valid() ? slotLevels(state_, run_.slot.episode, run_.slot.slot) : std::vector<SlotLevel>{};
  return *run_.levels;
}

// Every entry starts from a fresh description: whatever the previous level's script stored
// in it (hooks, trigger lists, events) must not reach this one.
bool ShiftSystem::loadDescription(const std::string& id) {
  state_.setGlobal("levelDesc", script::Nil{});
  state_.setGlobal("animationsDesc", script::Nil{});
  state_.setGlobal("animationsList", script::Nil{});
  const std::string levelScript = "script/levels/" + id;
  // A level found as a native module needs no file. Otherwise one regular file is enough to clear
  // the list of places, so a list still filled means that none of them has the file.
  if (!script::findNativeModule(levelScript)) {
    std::string looked;
    std::error_code ec;
    for (const auto& place : script::dataFilePlaces(state_, levelScript)) {
      if (std::filesystem::is_regular_file(place, ec)) {
        looked.clear();
        break;
      }
      looked += (looked.empty() ? "" : ", ") + place.string();
    }
    if (!looked.empty())
      return report("Level '" + id + "' has no level file (looked for " + looked + "); back to the map");
  }
  try {
    state_.dofile("script/Values");
    state_.dofile(levelScript);
  } catch (const script::ScriptError& e) {
    return report("Level '" + id + "' (" + levelScript + "): " + e.what() + "; back to the map");
  }
  if (!state_.global("levelDesc").isTable())
    return report("Level '" + id + "' (" + levelScript + ") left no level description; back to the map");

  const std::string sequences = "script/animations/" + id + "_animations";
  try {
    Value loadfile = state_.global("KQ").get("loadfile");
    Value chunk = loadfile.call({sequences, false}).value();
    if (chunk.isNil())
      report("Level '" + id + "': no sequence file " + sequences + "; the level plays without sequences");
    // The chunk just loaded is the one dofile would load again: while both are the engine's own,
    // it is run as dofile would run it rather than compiled a second time.
    bool engineLoaders = state_.rawEquals(loadfile, engineLoadfile_) &&
                         state_.rawEquals(state_.global("dofile"), engineDofile_);
    loadSequenceFile(state_, id, engineLoaders ? &chunk : nullptr);
  } catch (const script::ScriptError& e) {
    // A sequence file that fails is not fatal, unlike a failing level script: both globals get one
    // shared empty table and loading still succeeds.
    report("Level '" + id + "' (" + sequences + "): " + e.what() + "; the level plays without sequences");
    state_.setGlobal("animationsDesc", state_.newTable());
    state_.setGlobal("animationsList", state_.global("animationsDesc"));
  }
  return true;
}

void ShiftSystem::leaveLevel() {
  if (!run_.active) return;
  // Cleared first, so that methods here called back while tasks and nodes are removed stop at
  // their check for an active run.
  run_.active = false;
  // Its sequences and queued tasks go with it, without telling it.
  if (auto* tasks = engine_.find<TaskRuntime>()) tasks->abortAll();
  for (std::uint32_t index : run_.ownedObjects) engine_.removeNode(index);
  engine_.removeNode(run_.node);
  for (const char* global : {"level", "event", "hero", "cleaner", "entertainer"})
    state_.setGlobal(global, script::Nil{});
  run_.object = Value();
  run_.entries.clear();
}

void ShiftSystem::returnToMap() { backToMap(run_.active ? run_.id : ""); }

void ShiftSystem::backToMap(const std::string& left) {
  leaveLevel();
  run_ = Run{};
  record("map", "");
  changed(left, "");
}

void ShiftSystem::changed(const std::string& left, const std::string& entered) {
  if (onChange_) onChange_(left, entered);
  for (std::size_t i = 0; i < moreChanges_.size(); ++i) moreChanges_[i](left, entered);
}

// --- the opening ---------------------------------------------------------------------------------

void ShiftSystem::startOpening() {
  run_.awaitingOpening = true;
  Value tasks = state_.global("taskSystem");
  Value create = tasks.isTable() ? tasks.get("createAnimation") : Value();
  if (!create.isFunction() && !create.isTable()) {
    openingDone();
    return;
  }
  state_.protectedCall(create, {tasks, "initScene"});
  Value root = state_.protectedCall(create, {tasks, "preShift"}).value();
  Value atEnd = root.isTable() ? root.get("atEnd") : Value();

  // Without a preShift sequence to wait for, the opening ends at once. Otherwise a task added to
  // its end calls openingDone.
  if (!run_.active || atEnd.isNil()) {
    openingDone();
    return;
  }
  Value task = state_.newTable();
  task.set("class", "CallTask");
  task.set("func", state_.function(openingTask));
  state_.protectedCall(atEnd, {root, task});
}

// Only the first call counts. A level without autoStartShift stays open until something else calls
// shiftStart.
void ShiftSystem::openingDone() {
  if (!run_.active || !run_.awaitingOpening) return;
  run_.awaitingOpening = false;
  if (run_.object.get("autoStartShift").toBool()) shiftStart();
}

// --- deferred level changes ----------------------------------------------------------------------

// A level is left from inside its own sequences and triggers; it goes at the start of the next
// frame, once whatever fired the change has returned.
void ShiftSystem::defer(std::function<void()> action) {
  deferred_.push_back(std::move(action));
  // One timer serves the whole queue. It stays armed when nextLevel clears the queue, and then
  // runs the action queued next.
  if (deferredScheduled_) return;
  deferredScheduled_ = true;
  engine_.startTimer(engine_.sceneRoot(), 0, state_.function(deferredTimer));
}

void ShiftSystem::runDeferred() {
  deferredScheduled_ = false;
  std::vector<std::function<void()>> actions;
  // The queue is swapped out because an action may call defer, and growing the vector during the
  // loop would invalidate its iterators. New actions get a timer of their own, since the flag is
  // already reset.
  actions.swap(deferred_);
  for (auto& action : actions) action();
}

}  // namespace mivella::engine

namespace {
void installShift(mivella::script::State& state) { mivella::engine::ShiftSystem::of(state); }
}  // namespace
MIVELLA_NATIVE_MODULE("engine/shift", installShift);
