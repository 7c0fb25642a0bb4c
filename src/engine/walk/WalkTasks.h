#pragma once
// The engine's walking tasks (WalkToTask, ExitTask, WorkTask, EntertainTask) and DirectionTask.

namespace mivella::script {
class State;
class Value;
}  // namespace mivella::script

namespace mivella::engine {

void installWalkTasks(script::State& state);

namespace walk {
// Work and entertainment (WorkTasks.cpp).
void installWorkTasks(script::State& state);
// After a character's work: a walk back to its lock position, when it has one and nothing
// else waits for it.
void walkBackToLock(script::State& state, const script::Value& actor);
}  // namespace walk

}  // namespace mivella::engine
