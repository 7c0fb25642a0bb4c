// The long run of the player file's fuzzing, outside the test suite: saved players with random
// progress and script values, and mutations of their files. A text the reader takes must give a
// player whose file is within the size limit and reads back to the same file; any other text is
// refused with a reason. Usage: mivella_fuzz_player [inputs] [seed]
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "FuzzRun.h"
#include "engine/host/Host.h"
#include "engine/player/PlayerData.h"
#include "script/TextForms.h"
#include "support/RandomData.h"

namespace {

using mivella::engine::PlayerData;
using mivella::engine::ShiftOutcome;
using mivella::fuzz::report;

}  // namespace

int main(int argc, char** argv) {
  const auto [inputs, seed] = mivella::fuzz::runOf(argc, argv);
  auto state = mivella::fuzz::randomDataState(seed);
  state->setPrintSink([](std::string_view) {});  // the reset entries' warnings
  PlayerData& player = PlayerData::of(*state);
  player.publish();
  std::mt19937_64 random(seed);
  const mivella::script::DataLimits limits;
  long accepted = 0, refused = 0;
  std::string base;
  for (long i = 0; i < inputs; ++i) {
    if (i % 10 == 0) {
      std::string none;
      player.readText("player = {}\n", &none);
      for (int n = static_cast<int>(random() % 4); n > 0; --n)
        player.recordShift(
            ShiftOutcome{1 + static_cast<int>(random() % 6), 1 + static_cast<int>(random() % 15),
                         static_cast<double>(random() % 5000), static_cast<int>(random() % 4)});
      if (random() % 2) player.addLoveMoment(static_cast<int>(random() % 20));
      if (random() % 2) player.addUpgrade("upgrade_" + std::to_string(random() % 9));
      state->run(
          "player.properties.t = randomTable() player.properties.shared = { a = player.properties.t }");
      base = player.text();
      continue;
    }
    std::string text = base;
    mivella::test::mutate(text, random);
    std::string error;
    if (!player.readText(text, &error)) {
      if (error.empty()) report("a refused text has no reason", text);
      ++refused;
      continue;
    }
    ++accepted;
    const std::string written = player.text();
    if (written.size() > limits.maxBytes) report("an accepted player writes a file past the limit", text);
    if (!player.readText(written, &error))
      report("the written file of an accepted player is refused", written);
    if (player.text() != written)
      report("the written file of an accepted player reads back otherwise", written);
  }
  std::printf("%ld player files: %ld accepted and written back alike, %ld refused\n", inputs, accepted,
              refused);
  return 0;
}
