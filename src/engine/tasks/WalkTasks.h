#pragma once
// The engine's walking tasks (WalkToTask, ExitTask, WorkTask, EntertainTask) and DirectionTask.

namespace mivella::script {
class State;
}

namespace mivella::engine {

void installWalkTasks(script::State& state);

}  // namespace mivella::engine
