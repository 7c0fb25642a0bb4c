#pragma once
// A script state started as the game starts one, over a data folder, with its saved progress
// in a folder of the benchmarks' own and no question answered by itself: ready to enter a level.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/player/PlayerData.h"
#include "engine/startup/Startup.h"

namespace mivella::bench {

inline std::unique_ptr<script::State> startedGame(const std::string& dataRoot = MIVELLA_SOURCE_DATA_DIR) {
  auto home = std::filesystem::temp_directory_path() / "mivella-bench-home";
  std::filesystem::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  engine::HostOptions options;
  options.script.dataRoot = dataRoot;
  options.script.seed = 1;
  auto state = engine::createState(options);
  engine::startUp(*state);
  engine::PlayerData::of(*state).publish();
  engine::Input::of(*state).setAutoAnswer(false);
  return state;
}

}  // namespace mivella::bench
