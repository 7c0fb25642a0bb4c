#pragma once
// The engine's walking tasks (WalkToTask, ExitTask, WorkTask, EntertainTask) and DirectionTask.

namespace mivella::script {
class State;
class Value;
}  // namespace mivella::script

namespace mivella::engine {

void installWalkTasks(script::State& state);

// One frame's walk of actor toward (x, y), around the room's blocking areas, for a task that
// must be done at a place of its own (the runtime walks its actor there first); true once it
// stands there, or when the place cannot be reached (after one message), so that the task
// starts where the actor stopped.
bool walkToward(const script::Value& actor, double x, double y, double ms);
// The point a value names: {x, y} or a two-item list as it stands; a node (or a name of one)
// by its place in the scene, which is the walker's own coordinates while its parents stand at
// the origin, as the game layer does.
bool pointOf(script::State& state, const script::Value& target, double& x, double& y);

namespace walk {
// Work and entertainment (WorkTasks.cpp).
void installWorkTasks(script::State& state);
// After a character's work: a walk back to its lock position, when it has one and nothing
// else waits for it.
void walkBackToLock(script::State& state, const script::Value& actor);
}  // namespace walk

}  // namespace mivella::engine
