// A path under the temp folder that no other test process uses, so that parallel runs (ctest -j,
// or several checkouts tested on one machine) never meet in one folder or file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

namespace mivella::test {

inline std::filesystem::path scratchPath(const std::string& prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = prefix + std::to_string(::getpid());
  if (info) name += std::string("-") + info->name();
  return std::filesystem::temp_directory_path() / name;
}

// A test whose programs save into a home folder of its own, made anew for each test.
class HomeFolderTest : public ::testing::Test {
 protected:
  explicit HomeFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}
  void SetUp() override {
    dir_ = scratchPath(prefix_);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ::setenv("HOME", dir_.c_str(), 1);
    ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;

 private:
  std::string prefix_;
};

}  // namespace mivella::test
