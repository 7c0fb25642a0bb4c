#pragma once
// The engine's walking tasks (WalkToTask, ExitTask, WorkTask, EntertainTask) and DirectionTask.

namespace mivella::script {
class State;
class Value;
}  // namespace mivella::script

namespace mivella::engine {

void installWalkTasks(script::State& state);

// One frame's walk of actor toward (x, y) at its walk speed; true once it stands there.
bool walkToward(const script::Value& actor, double x, double y, double ms);
// The point a value names: {x, y}, a two-item list, a node, or a node's name.
bool pointOf(script::State& state, const script::Value& target, double& x, double& y);

}  // namespace mivella::engine
