#pragma once
// The parts of the module "engine/objects" that live in files of their own.

namespace mivella::script {
class State;
}

namespace mivella::engine {

// WorkTask's work phase: after the walk, the object's work start, updates and finish.
void installWorkCycle(script::State& state);
// IngredientButton's engine half: its states and timers, its stock and the flying copy.
void installButtonEngine(script::State& state);

}  // namespace mivella::engine
