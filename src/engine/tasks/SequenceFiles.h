#pragma once
// A level's story sequences: its sequence file run into a fresh `animationsDesc`, which then
// becomes the `animationsList` the task system looks sequences up in.

#include <string>

namespace mivella::script {
class State;
class Value;
}  // namespace mivella::script

namespace mivella::engine {

// Runs "script/animations/<levelId>_animations" when there is one (a level without a file has
// an empty list) and answers the number of descriptions. The id becomes part of a path, so
// only ids of lower-case letters, digits and underscores are taken; any other raises.
// With chunk (the file's chunk as KQ.loadfile answered it, nil for no file), that chunk is run as
// dofile would run it, for a caller that has just loaded it and need not have it compiled twice.
int loadSequenceFile(script::State& state, const std::string& levelId, const script::Value* chunk = nullptr);

// For `mivella script`: the global `headless` with loadSequences(levelId),
// playSequence(id [, params [, maxMs]]) (true when it ended within maxMs, 600000 by default),
// runFor(ms) and skip() (skips every running sequence).
void installSequenceHarness(script::State& state);

}  // namespace mivella::engine
