/*
 * Gives tests a script state to run Lua in, read values from and collect printed text from. A
 * restart replaces the state, so globals set earlier are gone. Script errors are reported as
 * non-fatal failures, and the test goes on after them.
 */
#pragma once
// A fresh script state per test, started the way the engine starts one.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "script/State.h"

namespace mivella::test {

class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void restart(const std::string& lang);
  void restart(const engine::HostOptions& options);
  engine::HostOptions defaultOptions(const std::string& lang = "en") const;

  void run(const std::string& code);
  std::string error(const std::string& code);
  double num(const std::string& expr);
  std::string str(const std::string& expr);
  bool truth(const std::string& expr);
  void load(const std::string& module);
  std::string printed();

  // The reference is good only until the next restart, which destroys the state behind it.
  script::State& state() { return *state_; }

 private:
  script::Answer eval(const std::string& expr);

  std::unique_ptr<script::State> state_;
  std::string printed_;
};

}  // namespace mivella::test
