// An input file written from one run's record replays that run: the same clicks land on the
// same nodes at the same frames, and the record comes out the same, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "engine/harness/Headless.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/loop/RecordFields.h"

namespace {

using namespace mivella;

// A stove whose click hides the sink, so that a later click at the sink's place reaches the
// stove: a click replayed at the wrong moment shows in the record.
const char* kRoom = R"(
  local function clicked(self) if self.name == "stove" then sink.visible = false end end
  stove = scene:newChild({ class = "SpriteExt", name = "stove", x = 100, y = 100, width = 100, height = 100,
                           onClick = clicked })
  sink = scene:newChild({ class = "SpriteExt", name = "sink", x = 130, y = 130, width = 100, height = 100,
                          onClick = clicked })
)";

std::unique_ptr<script::State> room() {
  engine::HostOptions options;
  options.script.dataRoot = MIVELLA_SOURCE_DATA_DIR;
  options.script.strict = true;
  auto state = engine::createState(options);
  state->run(kRoom, "=room");
  return state;
}

std::string recordText(script::State& state) {
  std::string text;
  for (const auto& e : engine::Engine::of(state).record()) text += engine::recordLine(e) + "\n";
  return text;
}

// The input file a run's record stands for.
std::string inputFileOf(script::State& state) {
  std::string file;
  for (const auto& e : engine::Engine::of(state).record()) {
    std::string t = std::to_string(static_cast<long long>(e.time));
    if (e.kind == "click") file += t + " click " + e.node + "\n";
    if (e.kind == "clickAt") file += t + " clickAt " + std::to_string(e.x) + " " + std::to_string(e.y) + "\n";
    if (e.kind == "skip") file += t + " skip\n";
  }
  return file;
}

TEST(InputReplay, AnInputFileReplaysTheHarnesssRun) {
  auto first = room();
  engine::installHeadless(*first);
  first->run(R"(
    headless.clickAt(150, 150)
    headless.runFor(100)
    headless.click("stove")
    headless.runFor(50)
    headless.clickAt(150, 150)
    headless.skip()
    headless.runFor(30)
  )",
             "=harness");
  const std::string expected = recordText(*first);
  const std::string input = inputFileOf(*first);
  ASSERT_EQ(
      input,
      "0 clickAt 150.000000 150.000000\n112 click stove\n176 clickAt 150.000000 150.000000\n176 skip\n");
  EXPECT_NE(expected.find("0 clickAt node=sink ref=object x=150 y=150\n7 click node=stove ref=object\n"
                          "11 clickAt node=stove ref=object x=150 y=150\n"),
            std::string::npos)
      << expected;

  auto second = room();
  engine::Input& replay = engine::Input::of(*second);
  replay.schedule(engine::parseInputFile(input, "replay.txt"));
  replay.runFor(engine::Engine::of(*first).time());
  EXPECT_EQ(recordText(*second), expected);
}

}  // namespace
