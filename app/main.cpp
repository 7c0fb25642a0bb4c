// mivella: the game's command line.
//   mivella [options] start            start the game headless
//   mivella [options] script FILE      run a script file in a started state
//   mivella [options] script -e CODE   run a chunk of code
// options: --seed N  --lang CODE  --data DIR  --strict
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/startup/Startup.h"
#include "engine/tasks/SequenceFiles.h"
#include "engine/text/Text.h"

namespace {

using mivella::engine::HostOptions;

int usage() {
  std::cerr << "usage: mivella [--seed N] [--lang CODE] [--data DIR] [--strict] start\n"
               "       mivella [options] script FILE\n"
               "       mivella [options] script -e CODE\n";
  return 2;
}

// A chunk runs in a state started the way the game starts, start-up files included.
int runScript(const HostOptions& options, const std::string& code, const std::string& chunkName) {
  auto state = mivella::engine::createState(options);
  try {
    mivella::engine::startUp(*state);
  } catch (const mivella::engine::StartupError& e) {
    std::cerr << "mivella: " << e.what() << "\n";
    return 1;
  }
  mivella::engine::installSequenceHarness(*state);
  state->run(code, chunkName);
  return 0;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& name : names) out += (out.empty() ? "" : ", ") + name;
  return out.empty() ? "none" : out;
}

std::string milliseconds(double ms) {
  std::ostringstream out;
  out << ms << " ms";
  return out.str();
}

int start(const HostOptions& options) {
  auto state = mivella::engine::createState(options);
  mivella::engine::Startup startup;
  try {
    startup = mivella::engine::startUp(*state);
  } catch (const mivella::engine::StartupError& e) {
    std::cerr << "mivella: " << e.what() << "\n";
    return 1;
  }
  std::cout << "started " << startup.gameId << " " << startup.gameVersion << " (language "
            << options.script.language << ", seed " << options.script.seed << ", data "
            << options.script.dataRoot.string() << ")\n";
  std::cout << "components set up (" << startup.components.size() << "):\n";
  int i = 0;
  for (const auto& c : startup.components) {
    std::cout << std::setw(4) << ++i << " " << c.name;
    if (!c.settings.empty()) std::cout << ": " << c.settings;
    if (!c.done.empty()) std::cout << " -- " << c.done;
    std::cout << "\n";
  }
  std::vector<std::string> ran, skipped;
  for (const auto& f : startup.startFiles) (f.ran ? ran : skipped).push_back(f.file);
  std::cout << "start-up files run: " << joined(ran) << "\n";
  std::cout << "start-up files skipped (optional, not found): " << joined(skipped) << "\n";
  std::cout << "first scene: " << startup.firstScene << " (shown " << milliseconds(startup.build.splashDisplayTime)
            << ", fades of " << milliseconds(startup.build.splashFadeTime) << ")\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  HostOptions options;
  options.script.dataRoot = MIVELLA_SOURCE_DATA_DIR;
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "mivella: " << a << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seed") {
      try {
        options.script.seed = std::stoull(value());
      } catch (const std::exception&) {
        std::cerr << "mivella: --seed takes a whole number\n";
        return 2;
      }
    } else if (a == "--lang") {
      options.script.language = value();
    } else if (a == "--data") {
      options.script.dataRoot = value();
    } else if (a == "--strict") {
      options.script.strict = true;
    } else {
      rest.push_back(a);
    }
  }
  if (rest.empty()) return usage();
  try {
    mivella::engine::requireLanguageCode(options.script.language);
  } catch (const mivella::script::ScriptError& e) {
    std::cerr << "mivella: " << e.what() << "\n";
    return 2;
  }
  try {
    if (rest[0] == "start") return start(options);
    if (rest[0] == "script" && rest.size() == 3 && rest[1] == "-e") return runScript(options, rest[2], "=(command line)");
    if (rest[0] == "script" && rest.size() == 2) {
      std::ifstream in(rest[1], std::ios::binary);
      if (!in) {
        std::cerr << "mivella: cannot read " << rest[1] << "\n";
        return 1;
      }
      std::stringstream text;
      text << in.rdbuf();
      return runScript(options, text.str(), "@" + rest[1]);
    }
  } catch (const mivella::script::ScriptError& e) {
    std::cerr << e.what() << "\n";
    if (!e.traceback().empty()) std::cerr << e.traceback() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "mivella: " << e.what() << "\n";
    return 1;
  }
  return usage();
}
