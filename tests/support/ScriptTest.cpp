/*
 * Runs Lua code in a state owned by the fixture and turns script errors into test failures. SetUp
 * and both restarts end in the restart that takes options, the one place where a state is made.
 * The typed readers go through eval, and printed text gathers in printed_ until a test takes it.
 */
#include "support/ScriptTest.h"

namespace mivella::test {

// The fixed seed gives each state the same starting point, so runs can be repeated.
engine::HostOptions ScriptTest::defaultOptions(const std::string& lang) const {
  engine::HostOptions options;
  options.script.dataRoot = MIVELLA_SOURCE_DATA_DIR;
  options.script.language = lang;
  options.script.seed = 12345;
  options.script.strict = true;
  return options;
}

void ScriptTest::SetUp() { restart(defaultOptions()); }

void ScriptTest::restart(const std::string& lang) { restart(defaultOptions(lang)); }

void ScriptTest::restart(const engine::HostOptions& options) {
  // The old state goes before the buffer is cleared and the new one is made, so its output cannot
  // leak into the next.
  state_.reset();
  printed_.clear();
  state_ = engine::createState(options);
  state_->setPrintSink([this](std::string_view text) {
    printed_.append(text);
    printed_ += '\n';
  });
}

void ScriptTest::run(const std::string& code) {
  try {
    state_->run(code, "=test");
  } catch (const script::ScriptError& e) {
    ADD_FAILURE() << e.what() << "\n" << e.traceback();
  }
}

// Here a script error is the expected result: its message is returned, and code that runs through
// fails the test and gives an empty text.
std::string ScriptTest::error(const std::string& code) {
  try {
    state_->run(code, "=test");
  } catch (const script::ScriptError& e) {
    return e.what();
  }
  ADD_FAILURE() << "expected an error from: " << code;
  return {};
}

// The code is put behind "return ", so it must be an expression, such as "starts[1] or -1", not a
// statement.
script::Answer ScriptTest::eval(const std::string& expr) {
  try {
    return state_->run("return " + expr, "=test");
  } catch (const script::ScriptError& e) {
    ADD_FAILURE() << e.what() << "\n" << e.traceback();
    return {};
  }
}

double ScriptTest::num(const std::string& expr) {
  script::Answer v = eval(expr);
  // Checked before converting, so that a nil result fails the test instead of passing as the
  // fallback 0.
  if (!v.value().isNumber()) {
    ADD_FAILURE() << "not a number: " << expr;
    return 0;
  }
  return v.number(0);
}

std::string ScriptTest::str(const std::string& expr) {
  script::Answer v = eval(expr);
  if (!(v.value().isString() || v.value().isNumber())) {
    ADD_FAILURE() << "not a text: " << expr;
    return {};
  }
  return v.text("");
}

bool ScriptTest::truth(const std::string& expr) { return eval(expr).truthy(); }

void ScriptTest::load(const std::string& module) {
  try {
    state_->dofile(module);
  } catch (const script::ScriptError& e) {
    ADD_FAILURE() << e.what() << "\n" << e.traceback();
  }
}

// The swap empties the buffer, so a call gives only what was printed since the last call or
// restart.
std::string ScriptTest::printed() {
  std::string out;
  out.swap(printed_);
  return out;
}

}  // namespace mivella::test
