/*
 * Runs a level's sequence file, makes its result the list that sequences are looked up in, and
 * gives scripts a `headless` table to load, play and skip them. Loading replaces both description
 * globals and gives TaskRuntime the level name, so it has to come before playing. Playing gets a
 * root from the script's createAnimation and drives Engine frames until TaskRuntime no longer runs
 * it.
 */
#include "engine/tasks/SequenceFiles.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/tasks/TaskRuntime.h"
#include "script/Binding.h"
#include "script/State.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

bool safeId(const std::string& id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_';
  });
}

// The script half of the task system, which builds sequences, loaded when not yet there.
void needTaskSystem(script::State& s) {
  // Looks for the method and not just the table: the engine's own `taskSystem` methods do not
  // include createAnimation.
  if (!s.global("taskSystem").get("createAnimation").isFunction()) s.dofile("script/TaskSystem");
}

int loadSequences(Call& c) {
  needTaskSystem(c.state());
  return c.push(loadSequenceFile(c.state(), c.string(1)));
}

int runFor(Call& c) {
  Engine::of(c.state()).refuseInFrame("headless.runFor");
  Engine::of(c.state()).runFor(c.number(1));
  return 0;
}

int playSequence(Call& c) {
  script::State& s = c.state();
  Engine::of(s).refuseInFrame("headless.playSequence");
  needTaskSystem(s);
  Value system = s.global("taskSystem");
  Value root = system.callMethod("createAnimation", {c.value(1), c.value(2)}).value();
  if (!root.isTable()) return c.push(false);
  Engine& e = Engine::of(s);
  TaskRuntime& tasks = TaskRuntime::of(s);
  // Engine time, tested between frames, so the last frame may end past the limit. A sequence still
  // going then is left running and the answer is false.
  double until = e.time() + c.number(3, 600000);
  while (tasks.isRunning(root) && e.time() < until) e.runFrame();
  return c.push(!tasks.isRunning(root));
}

int skipAll(Call& c) { return c.push(TaskRuntime::of(c.state()).skipAll()); }

const script::Method kHarness[] = {
    {"loadSequences", loadSequences}, {"playSequence", playSequence}, {"runFor", runFor}, {"skip", skipAll}};

}  // namespace

int loadSequenceFile(script::State& state, const std::string& levelId, const script::Value* chunk) {
  if (!safeId(levelId)) script::raise("Not a level id: '" + levelId + "'");
  // Description numbers recur from file to file: what the last level left must not merge in.
  state.setGlobal("animationsDesc", state.newTable());
  if (!chunk)
    state.global("dofile").call({"script/animations/" + levelId + "_animations", false});
  else if (chunk->isFunction())
    chunk->call();
  // Read again, since the file may assign a new table to the global instead of filling the one it
  // was given.
  Value list = state.global("animationsDesc");
  if (!list.isTable()) list = state.newTable();
  state.setGlobal("animationsList", list);
  TaskRuntime::of(state).setLevelName(levelId);
  int count = 0;
  // Only entries that are tables count: two descriptions and a stray string give 2.
  for (const Value& key : list.sortedKeys())
    if ((key.isNumber() ? list.get(key.toNumber()) : list.get(key.toString())).isTable()) ++count;
  return count;
}

void installSequenceHarness(script::State& state) {
  Value harness = state.global("headless");
  if (!harness.isTable()) {
    harness = state.newTable();
    state.setGlobal("headless", harness);
  }
  script::addFunctions(state, harness, kHarness);
}

}  // namespace mivella::engine
