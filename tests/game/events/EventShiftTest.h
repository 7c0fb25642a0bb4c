#pragma once
// The event shifts of tests/fixtures/events: entering one, running it by itself or with the
// autoplayer at the controls, and reading the engine's record.

#include <functional>
#include <string>
#include <vector>

#include "engine/harness/Autoplayer.h"
#include "support/ScriptTest.h"

namespace mivella::test {

class EventShiftTest : public ScriptTest {
 protected:
  // prelude runs in the fresh state before the level is entered.
  void enter(const std::string& level, std::uint64_t seed = 1, bool strict = true,
             const std::string& prelude = "");
  // The same without entering: the level is entered by the caller.
  void prepare(std::uint64_t seed, bool strict, const std::string& prelude);
  bool runUntil(const std::string& expr, double ms = 30000);
  bool runFor(double ms);
  // The whole shift with the player at the controls; false when it did not end within an hour.
  bool playShift(engine::AutoplayPolicy policy);
  std::vector<std::string> recorded(const std::string& kind);
  bool played(const std::string& sequence);  // the level started the sequence of that id
  std::string recordText();
};

}  // namespace mivella::test
