// No script ends the process: deep recursion through C++ fails with a script error, memory
// has a cap, and a load or a chunk that runs too long is stopped by the watchdog.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "script/Watchdog.h"
#include "support/Program.h"
#include "support/ScriptTest.h"

namespace fs = std::filesystem;
using mivella::test::ProgramRun;
using mivella::test::runProgram;
using mivella::test::ScriptTest;

namespace {

// Runs body in a forked child; answers the child's exit status, or 128 + the signal.
int inChild(const std::function<int()>& body) {
  pid_t pid = ::fork();
  // `_exit` ends the child without running exit handlers or the fixture's `TearDown`, which belong
  // to the parent.
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child that exits with 3 gives 3; one ended by signal 11 gives 128 + 11 = 139, so a crash
  // cannot pass for success.
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

std::string describe(const ProgramRun& run) {
  return "status " + std::to_string(run.status) + ", signal " + std::to_string(run.signal) + ":\n" +
         run.output;
}

// A copy of the game's data with an optional start-up file of the test's own.
class StartupFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("mivella-safety-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    // The data is copied because `start` writes Personal.lua into the folder; the source data
    // stays as it is.
    fs::copy(MIVELLA_SOURCE_DATA_DIR, root_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root_); }
  ProgramRun start(const std::string& personal, std::vector<std::string> options = {}) {
    std::ofstream(root_ / "Personal.lua") << "local x = 1\n" << personal << "\n";
    options.insert(options.end(), {"--data", root_.string(), "start"});
    return runProgram(options);
  }
  fs::path root_;
};

struct Recursion {
  const char* code;
  const char* error;
};
// Each `code` runs as a command-line script and `error` is a part of the output it must give. In
// the fourth entry `coroutine.resume` returns a failure instead of raising it, so `f()` comes back
// normally and the script raises the error itself; that case shows that the process survives the
// recursion.
const Recursion kRecursions[] = {
    {"local function f(s) return (s:gsub('.', f)) end f('ab')", "C stack overflow"},
    {"local function f(s) return (string.gsub(s, '.', function(c) return f(c) end)) end f('x')",
     "C stack overflow"},
    {"local function f() coroutine.wrap(f)() end f()", "C stack overflow"},
    {"local function f() coroutine.resume(coroutine.create(f)) end f() error('C stack overflow')",
     "C stack overflow"},
    {"tostring = function(v) return table.tostring({ v, function() end }) end table.tostring({ function() "
     "end })",
     "Tables nested too deep to write as text"},
    {"local m = {} m.__eq = function(a, b) return table.contains({ a }, b) end "
     "table.contains({ setmetatable({}, m) }, setmetatable({}, m))",
     "C stack overflow"},
};

}  // namespace

// On the usual stack and on a 1 MiB one, where 200 levels of gsub (each holding its 8 KiB
// buffer) would not fit.
TEST(Recursion, ThroughTheLibraryEndsWithAScriptError) {
  for (std::size_t stack : {std::size_t{0}, std::size_t{1} << 20})
    for (const auto& c : kRecursions) {
      SCOPED_TRACE(std::string(c.code) + (stack ? " on a 1 MiB stack" : ""));
      auto run = runProgram({"script", "-e", c.code}, stack);
      // No signal and status 1 together tell a reported script error from a crash or a quiet
      // success.
      EXPECT_EQ(run.signal, 0) << describe(run);
      EXPECT_EQ(run.status, 1) << describe(run);
      EXPECT_NE(run.output.find(c.error), std::string::npos) << describe(run);
      EXPECT_NE(run.output.find("stack traceback:"), std::string::npos) << describe(run);
    }
}

TEST_F(StartupFileTest, RecursionInAStartupFileNamesTheFile) {
  auto run = start(kRecursions[0].code);
  EXPECT_EQ(run.signal, 0) << describe(run);
  EXPECT_EQ(run.status, 1) << describe(run);
  EXPECT_NE(run.output.find((root_ / "Personal.lua").string() + ":2: C stack overflow"), std::string::npos)
      << describe(run);
}

namespace {
// Passes its argument to itself: with `f` as the argument, `f(f)` enters this function, which
// calls `f(f)` again, so each round adds both a script call and a C++ call to the native stack.
int callsItsArgument(mivella::script::Call& call) {
  call.value(1).call({call.value(1)});
  return 0;
}
}  // namespace

TEST_F(ScriptTest, RecursionThroughABoundFunctionEndsWithAScriptError) {
  // Runs in a child so that a real stack overflow would show up as a signal status instead of
  // ending the whole test program.
  int status = inChild([&] {
    state().setGlobal("callsItsArgument", state().function(callsItsArgument));
    std::string message = error("local function f(g) callsItsArgument(g) end f(f)");
    return message.find("C stack overflow") != std::string::npos ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  // Past the error the count is back where it was: a plain nested call still works.
  run("function twice(g) return g end");
  // The child set this global in its own copy of the state, so the parent has to set it for
  // itself.
  state().setGlobal("callsItsArgument", state().function(callsItsArgument));
  run("callsItsArgument(function() end)");
}

namespace {
// Has the signature `pthread_create` asks for. The state is created inside the thread, so all the
// script's work happens on the small stack; `out` points to a `bool` of the creator, which stays
// alive because the creator joins the thread before it reads the result.
void* copyDeepChain(void* out) {
  mivella::engine::HostOptions options;
  options.script.dataRoot = MIVELLA_SOURCE_DATA_DIR;
  auto state = mivella::engine::createState(options);
  // Builds a chain of 200000 tables below `t` with the value 5 in the last one, then follows the
  // copy with a plain loop. Reaching 5 after exactly 200000 steps shows that no level was lost,
  // and `table.contains` has to walk the same depth to find it.
  auto answer = state->run(R"(
    local t = {} local c = t
    for i = 1, 200000 do c.n = {} c = c.n end
    c.leaf = 5
    local copy, n = table.copy(t, true), 0
    c = copy while c.n do n = n + 1 c = c.n end
    return n == 200000 and c.leaf == 5 and table.contains(t, 5, true) and c ~= t
  )");
  *static_cast<bool*>(out) = answer.truthy();

  return nullptr;
}
}  // namespace

// The walks keep their own stack, so even a small C stack copies and searches any depth.
TEST(Recursion, DeepChainsUnderASmallStack) {
  // The child answers 0 when the script's checks hold, 1 when they do not and 2 when the thread
  // could not be created; an overflow gives 128 or more.
  int status = inChild([] {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t thread;
    bool ok = false;
    if (pthread_create(&thread, &attr, copyDeepChain, &ok) != 0) return 2;
    pthread_join(thread, nullptr);
    return ok ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
}

TEST_F(ScriptTest, MemoryCapGivesTheScriptErrorAndTheStateGoesOn) {
  auto options = defaultOptions();
  // 48 << 20 is 48 MiB, small enough for both loops below to reach it quickly.
  options.script.maxMemory = std::size_t{48} << 20;
  restart(options);
  // Compared whole, so the message must come without a position or a traceback. This loop fills
  // memory with many small tables; the next one doubles a single string, which fails at the latest
  // at the 25th doubling, when 16 MiB are held and 32 MiB more are wanted.
  EXPECT_EQ(error("local t = {} for i = 1, 1e9 do t[i] = { i } end"), "not enough memory");
  EXPECT_EQ(error("local s = 'x' while true do s = s .. s end"), "not enough memory");
  run("big = {} for i = 1, 1000 do big[i] = ('y'):rep(100) end");
  EXPECT_EQ(num("#big"), 1000);
}

TEST(Watchdog, StopsALongRunNamingWhatRan) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* named;
    // Stays empty for runs outside a frame, so adding it to the expected text changes nothing
    // there.
    const char* running = "";
  };
  const Case cases[] = {
      {"a compiled endless loop",
       {"--watchdog", "0.5", "script", "-e", "while true do end"},
       "(command line)"},
      {"a pattern that backtracks explosively",
       {"--watchdog", "0.5", "script", "-e", "local s = ('a'):rep(40) .. 'b' s:find(('a*'):rep(20) .. 'c')"},
       "(command line)"},
      {"a frame hook that never returns",
       {"--watchdog", "0.5", "script", "-e",
        "local s = scene:addChild({name = 'spin'}) function s:onTick() while true do end end "
        "headless.runFor(100)"},
       "(command line)",
       ", running frame 1, in the hook defined at (command line):1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = runProgram(c.args);
    // Status 3 is the watchdog's own; an ordinary script error gives 1.
    EXPECT_EQ(run.status, 3) << describe(run);
    EXPECT_NE(run.output.find(std::string("stopped by the watchdog: ") + c.named + " ran longer than 0.5 s" +
                              c.running),
              std::string::npos)
        << describe(run);
  }
}

// A frame's scope, as the frame loop opens one, names the hook it was running when it stops.
TEST_F(ScriptTest, WatchdogNamesTheFrameAndTheHook) {
  auto options = defaultOptions();
  options.script.watchdogSeconds = 0.3;
  restart(options);
  state().run("local x = 1\nfunction endless() while true do x = x + 1 end end", "@hooks.lua");
  // The child's error output goes into this pipe, so its text can be compared exactly.
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  int status = inChild([&] {
    ::dup2(out[1], 2);
    // The scope is open around the call below and names what is being timed. Getting past the call
    // would make the child answer 0 and fail the status check.
    mivella::script::Watchdog::Scope frame(state(), "frame 7");
    state().protectedCall(state().global("endless"));
    return 0;
  });
  ::close(out[1]);
  std::string message(256, '\0');
  // One read is enough: the child has already ended and its message is shorter than 256 bytes.
  // With the parent's write end closed, an empty pipe reads as its end instead of blocking, and a
  // failed read, -1, is raised to 0 and gives an empty message.
  message.resize(static_cast<size_t>(std::max<ssize_t>(0, ::read(out[0], message.data(), message.size()))));
  ::close(out[0]);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(message,
            "mivella: stopped by the watchdog: frame 7 ran longer than 0.3 s, in the hook defined at "
            "hooks.lua:2\n");
}

TEST_F(StartupFileTest, WatchdogNamesTheStartupFile) {
  auto run = start("while true do end", {"--watchdog", "0.5"});
  EXPECT_EQ(run.status, 3) << describe(run);
  EXPECT_NE(run.output.find("stopped by the watchdog: " + (root_ / "Personal.lua").string()),
            std::string::npos)
      << describe(run);
  // The same files load in time with the default watch.
  std::ofstream(root_ / "Personal.lua") << "local x = 1\n";
  EXPECT_EQ(runProgram({"--data", root_.string(), "start"}).status, 0);
}
