#pragma once
// The engine's start: run "script/Application", then set up the components it lists, in list
// order. The script runner among them runs the start-up files. Components that have nothing
// to do headless (window, sound, downloads, uploads, cloud ...) record their settings and do
// nothing else: this build never opens a window, plays a sound or talks to a server.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/State.h"

namespace mivella::engine {

// The start cannot go on: a required start-up file is missing, a file fails, or the
// configuration names something the engine does not have. The message says which.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ComponentRecord {
  std::string name;
  std::string settings;  // one line, keys in natural order ("output=\"all\", priority=\"info\"")
  std::string done;      // what the set-up did; empty for a component that only records
};

struct StartFileRecord {
  std::string file;
  bool optional = false;
  bool ran = false;  // false: an optional file that does not exist, skipped
};

// GameWindow's settings: the window's size in pixels and the unit space laid out in it.
struct WindowSettings {
  double width = 1024;
  double height = 768;
  double unitWidth = 0;  // 0: follows the window's aspect ratio
  double unitHeight = 1536;
  double builtForWidth = 0;
  double builtForHeight = 1536;
  double minAspectRatio = 1.3333333333333;
  double maxAspectRatio = 1.8298848809315;
};

struct UnitSpace {
  double width = 0;
  double height = 0;
};

// The unit space of a window of the given pixel size: unitHeight high; a unitWidth of 0 gives
// the height times the window's aspect ratio held between the two bounds, rounded to a whole
// unit. Raises StartupError for sizes that are not positive or bounds out of order.
UnitSpace unitSpace(const WindowSettings& window, double windowWidth, double windowHeight);

// The globals of "branding/branding" the engine reads, with the values a build without that
// (optional) file starts with.
struct BuildSettings {
  double splashFadeTime = 1000;
  double splashDisplayTime = 2000;
  std::string buildIdentifier;
  double firstAvailableEpisodeInThisBuild = 1;
  std::string saveDataAppend = "<studio>/<game name>";
  bool saveDataLocalOnly = true;
};

struct Startup {
  std::vector<ComponentRecord> components;  // in set-up order
  std::vector<StartFileRecord> startFiles;  // in run order
  std::string gameId;
  std::string gameVersion;
  BuildSettings build;
  WindowSettings window;
  UnitSpace units;
  std::string windowTitle;
  std::filesystem::path saveFolder;
  bool saving = true;             // false: another running instance holds the save folder
  std::string playerDataVersion;  // PlayerManager's version, or its betaVersion in a beta build
  std::size_t resourceCount = 0;
  std::vector<std::string> missingCatalogues;
  std::string firstScene = "splash";
};

// Starts the engine in a state made by createState. Throws StartupError.
Startup startUp(script::State& state);

// The names of the components the engine can set up, in the shipped order.
const std::vector<std::string>& componentNames();

}  // namespace mivella::engine
