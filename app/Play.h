#pragma once
// `mivella play LEVEL` and `mivella play --slot E.S`: a level, or the levels of one map slot,
// played headless to the end of the road (the shift's end and the next-level rule), or for a
// given time, with input from a file and the engine's record written out.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/host/Host.h"

namespace mivella::app {

// --slot, --for, --input, --answer and --record: the options only `play` takes, each with a value.
bool isPlayOption(std::string_view option);
// --autoplay takes the word after it when it names a policy ("good" by default), or when it is
// neither a level id nor an option (and is then refused, naming the policies).
bool takesPolicy(std::string_view word);

// Writes the engine's record to file, one entry per line; false (with a message) when it cannot.
bool writeRecord(script::State& state, const std::string& file);

// words: the command and what follows it ("play", "room1_1"). Answers the exit status: 0 when
// the road was played (or the time given ran out), 1 when the run failed (a start-up error, a
// script error under --strict, no end within the time limit), 2 for bad input.
int play(const engine::HostOptions& options,
         const std::vector<std::pair<std::string, std::string>>& playOptions,
         const std::vector<std::string>& words);

}  // namespace mivella::app
