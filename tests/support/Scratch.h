// A path under the temp folder that no other test process uses, so that parallel runs (ctest -j,
// or several checkouts tested on one machine) never meet in one folder or file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace mivella::test {

inline std::filesystem::path scratchPath(const std::string& prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = prefix + std::to_string(::getpid());
  if (info) name += std::string("-") + info->name();
  return std::filesystem::temp_directory_path() / name;
}

}  // namespace mivella::test
