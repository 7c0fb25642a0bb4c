// Script code that re-enters the engine: bindings called from a coroutine, and frame-running
// calls made from inside a frame. Each runs the program in a child process, so that a crash
// shows as a signal.
#include <gtest/gtest.h>

#include <string>

#include "support/Program.h"

namespace {

using mivella::test::ProgramRun;
using mivella::test::runProgram;

std::string describe(const ProgramRun& run) {
  return "status " + std::to_string(run.status) + ", signal " + std::to_string(run.signal) + ":\n" +
         run.output;
}

// Each binding answers the same inside a coroutine as outside it: its arguments come from, and
// its results go to, the thread it was called on.
TEST(Reentry, BindingsAnswerTheSameInsideACoroutine) {
  const char* cases[] = {
      "headless.click('x')",
      "headless.clickAt(1, 2)",
      "player:getStars(1, 1)",
      "KQ.toNumberString(1234567, true)",
      "string.naturalCompare('a2', 'a10')",
      "table.copy({ 1, { 2 } }, true)[2][1]",
      "scene:addChild({ name = 'probe' }).name",
      "pcall(headless.answer, 'maybe')",
      "(function() local s = scene:addChild({ name = 'p' }) s.x = 7 return s.x, s.parent == scene end)()",
      "scene:getChild('probe') ~= nil, player:hasLoveMoment(1), player:getBestScore(1, 1)",
  };
  std::string code = R"(
    local function show(...)
      local parts = { tostring(select('#', ...)) }
      for i = 1, select('#', ...) do
        local v = select(i, ...)
        parts[#parts + 1] = type(v) == 'table' and 'table' or type(v) .. ':' .. tostring(v)
      end
      return table.concat(parts, ' ')
    end
    local function compare(name, f)
      local outside, inside = show(f()), show(coroutine.wrap(f)())
      print(outside == inside and 'same' or 'differs: ' .. name .. ': ' .. outside .. ' / ' .. inside)
    end
  )";
  for (const char* c : cases)
    code += std::string("compare([=[") + c + "]=], function() return " + c + " end)\n";
  auto run = runProgram({"script", "-e", code});
  ASSERT_EQ(run.signal, 0) << describe(run);
  EXPECT_EQ(run.status, 0) << describe(run);
  EXPECT_EQ(run.output.find("differs"), std::string::npos) << describe(run);
  std::size_t same = 0;
  for (auto at = run.output.find("same"); at != std::string::npos; at = run.output.find("same", at + 1))
    ++same;
  EXPECT_EQ(same, std::size(cases)) << describe(run);
}

// A hook, a timer or an animation call that runs frames is a script error naming the call; the
// running frame and the run go on. Under --strict the error fails the run, still without a crash.
TEST(Reentry, AFrameInsideAFrameIsAScriptError) {
  struct Case {
    const char* what;
    const char* code;
    const char* named;
  };
  const Case cases[] = {
      {"a level object's timer",
       "headless.enterLevel('room1_1') local s level.gameLayer:traverse(function(r, n) if not s and "
       "n.doEvery "
       "then s = n end end) s:doEvery(10, function() headless.runFor(100) end)",
       "headless.runFor"},
      {"an animation call",
       "local s = scene:addChild({ name = 's' }) s:animate({ delay = 5 }, { call = function() "
       "headless.runUntil(function() return false end, 100) end })",
       "headless.runUntil"},
      {"a tick hook",
       "local s = scene:addChild({ name = 's' }) function s:onTick() self.onTick = nil "
       "headless.playSequence('anything') end",
       "headless.playSequence"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string code = std::string(c.code) + " headless.runFor(200) print('after the run')";
    auto run = runProgram({"script", "-e", code});
    ASSERT_EQ(run.signal, 0) << describe(run);
    EXPECT_EQ(run.status, 0) << describe(run);
    EXPECT_NE(run.output.find(std::string(c.named) + " can't run frames from inside a frame"),
              std::string::npos)
        << describe(run);
    EXPECT_NE(run.output.find("after the run"), std::string::npos) << describe(run);
    auto strict = runProgram({"--strict", "script", "-e", code});
    EXPECT_EQ(strict.signal, 0) << describe(strict);
    EXPECT_EQ(strict.status, 1) << describe(strict);
  }
}

// What hooks change while the frame walks its sequences and timers: their own node gone, the whole
// scene replaced by another level's, from a timer, an animation call and a tick hook alike.
TEST(Reentry, FrameWalksSurviveWhatTheirHooksChange) {
  auto run = runProgram({"script", "-e", R"(
    local s = scene:addChild({ name = 'probe' })
    s:doEvery(10, function() headless.enterLevel('room1_1') return false end)
    s:animate({ delay = 5 }, { call = function() s:remove() end }, { x = 3, duration = 50 })
    function s:onTick() self.onTick = nil headless.enterLevel('room1_2') end
    headless.runFor(200)
    headless.enterLevel('room1_1')
    local n level.gameLayer:traverse(function(r, m) if not n and m.doEvery then n = m end end)
    n:doEvery(10, function() n:remove() headless.enterLevel('room1_2') end)
    n:animate({ call = function() headless.enterLevel('room1_1') end }, { x = 5, duration = 100 })
    headless.runFor(300)
    print('after the run')
  )"});
  ASSERT_EQ(run.signal, 0) << describe(run);
  EXPECT_EQ(run.status, 0) << describe(run);
  EXPECT_NE(run.output.find("after the run"), std::string::npos) << describe(run);
}

}  // namespace
