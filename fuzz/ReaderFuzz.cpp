// The long run of the reader's fuzzing, outside the test suite: random tables saved and read
// back through the data-only reader and the runtime, and mutated texts, which the reader must
// refuse or read exactly as the runtime does. Usage: mivella_fuzz [inputs] [seed]
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "FuzzRun.h"
#include "engine/host/Host.h"
#include "script/DataReader.h"
#include "support/RandomData.h"

namespace {

using mivella::fuzz::report;
using mivella::script::ScriptError;
using mivella::script::State;

bool runtimeTakes(State& state, const std::string& text) {
  state.setGlobal("t", mivella::script::Nil{});
  try {
    state.run(text, "=saved");
  } catch (const ScriptError&) {
    return false;
  }
  state.setGlobal("ran", state.global("t"));
  return true;
}

bool readerTakes(State& state, const std::string& text) {
  std::string error;
  auto value = mivella::script::readSerialisedData(state, text, "t", &error);
  if (!value) return false;
  state.setGlobal("read", *value);
  return true;
}

bool truth(State& state, const char* expr) { return state.run(std::string("return ") + expr).truthy(); }

}  // namespace

int main(int argc, char** argv) {
  const auto [inputs, seed] = mivella::fuzz::runOf(argc, argv);
  auto state = mivella::fuzz::randomDataState(seed);
  // A table met again inside a compact text is left out, and serialize says so.
  bool leftOut = false;
  state->setPrintSink(
      [&](std::string_view text) { leftOut |= text.find("illegal") != std::string_view::npos; });
  std::mt19937_64 random(seed);
  long roundTrips = 0, accepted = 0;
  std::string base;
  for (long i = 0; i < inputs; ++i) {
    if (i % 10 == 0) {
      static const char* const levels[] = {"nil", "1", "2", "3"};
      leftOut = false;
      state->run(std::string("original = randomTable() text = serialize('t', original, ") +
                 levels[(i / 10) % 4] + ")");
      base = state->global("text").toString();
      if (!leftOut) {
        if (!readerTakes(*state, base)) report("the reader refuses what was saved", base);
        if (!truth(*state, "sameData(original, read)")) report("the reader reads back other data", base);
        if (!runtimeTakes(*state, base) || !truth(*state, "sameData(original, ran)"))
          report("the runtime reads back other data", base);
        ++roundTrips;
      }
      continue;
    }
    std::string text = base;
    mivella::test::mutate(text, random);
    if (!readerTakes(*state, text)) continue;
    ++accepted;
    if (!runtimeTakes(*state, text) || !truth(*state, "sameData(read, ran)"))
      report("the reader and the runtime read this text differently", text);
  }
  std::printf("%ld inputs: %ld round trips, %ld mutated texts accepted and read alike\n", inputs, roundTrips,
              accepted);
  return 0;
}
