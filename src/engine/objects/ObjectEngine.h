#pragma once
// The parts of the module "engine/objects" that live in files of their own.

namespace mivella::script {
class State;
}

namespace mivella::engine {

// WorkTask counted on its object.
void installWorkCycle(script::State& state);
// IngredientButton's engine half: its states and timers, its stock and the flying copy.
void installButtonEngine(script::State& state);
// The roller coaster's and the Ferris wheel's ride cycles.
void installRideCycles(script::State& state);
// The ordering queue's class (OrderingQueue.cpp).
void installOrderingQueue(script::State& state);

}  // namespace mivella::engine
