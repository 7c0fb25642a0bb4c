// mivella: the game's command line.
//   mivella [options] start            start the game headless
//   mivella [options] script FILE      run a script file in a started state
//   mivella [options] script -e CODE   run a chunk of code
//   mivella [options] play LEVEL       play a level headless (or: play --slot E.S); see Play.h
// options: --seed N  --lang CODE  --data DIR  --strict  --traceback  --max-memory MB  --watchdog S
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Campaign.h"
#include "Play.h"
#include "engine/harness/Headless.h"
#include "engine/host/Host.h"
#include "engine/startup/Startup.h"
#include "engine/tasks/SequenceFiles.h"
#include "engine/text/Text.h"
#include "script/Watchdog.h"

namespace {

using mivella::engine::HostOptions;

// The exit status for a faulty command line; a run that fails gives 1 instead.
constexpr int kUsageStatus = 2;
constexpr unsigned long long kMinMemoryMB = 16;  // what a started state needs, with room

// Hands back the status so that main() can print the help and return in one statement.
int usage() {
  std::cerr
      << "usage: mivella [--seed N] [--lang CODE] [--data DIR] [--strict] [--traceback] [--max-memory MB] "
         "[--watchdog S] start\n"
         "       mivella [options] script FILE\n"
         "       mivella [options] script -e CODE\n"
         "       mivella [options] play LEVEL | --slot E.S  [--for MS] [--input FILE] [--answer yes|no] "
         "[--record FILE] [--autoplay [good|careless]]\n";
  return kUsageStatus;
}

// Ends the process on the spot, without destroying the callers' local objects. Its calls all come
// before a script state is created, so no started game is cut off; keep to that when adding one.
[[noreturn]] void refuse(const std::string& message) {
  std::cerr << "mivella: " << message << "\n";
  std::exit(kUsageStatus);
}

// A whole number, all of the text: no sign, no fraction, no trailing characters.
unsigned long long wholeNumber(const std::string& option, const std::string& text) {
  // The digits are tested first because strtoull would skip leading spaces and accept a sign,
  // turning "-1" into a huge number.
  bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  // strtoull sets errno only on failure, so an old value has to be cleared for the ERANGE test to
  // mean this call.
  errno = 0;
  unsigned long long n = digits ? std::strtoull(text.c_str(), nullptr, 10) : 0;
  if (!digits || errno == ERANGE) refuse(option + " takes a whole number, not '" + text + "'");
  return n;
}

double seconds(const std::string& option, const std::string& text) {
  char* end = nullptr;
  errno = 0;
  // strtod would skip leading white space, so such text is not passed to it. end then stays null,
  // which the check below refuses, just as it refuses "1.5s" for its leftover "s" and "inf" for
  // not being finite.
  double s = text.empty() || std::isspace(static_cast<unsigned char>(text[0]))
                 ? -1
                 : std::strtod(text.c_str(), &end);
  if (!end || *end != '\0' || errno == ERANGE || !std::isfinite(s) || s < 0)
    refuse(option + " takes a number of seconds (0 for no limit), not '" + text + "'");
  return s;
}

// A chunk runs in a state started the way the game starts, start-up files included.
int runScript(const HostOptions& options, const std::string& code, const std::string& chunkName) {
  // A script error in the chunk is not caught here: it goes up to main(), which prints it and
  // returns 1.
  auto state = mivella::engine::createState(options);
  try {
    mivella::engine::startUp(*state);
  } catch (const mivella::engine::StartupError& e) {
    std::cerr << "mivella: " << e.what() << "\n";
    return 1;
  }
  // The comparison counts as 0 or 1, so a leading "@" or "=" is dropped from the label: "@a.lua"
  // is shown as "a.lua". Start-up is already over when this scope begins.
  mivella::script::Watchdog::Scope watch(*state,
                                         chunkName.substr(chunkName[0] == '@' || chunkName[0] == '='));
  mivella::engine::installSequenceHarness(*state);
  mivella::engine::installHeadless(*state);
  state->run(code, chunkName);
  return 0;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& name : names) out += (out.empty() ? "" : ", ") + name;
  return out.empty() ? "none" : out;
}

std::string milliseconds(double ms) {
  // A stream writes 2500 as "2500 ms", where std::to_string would give "2500.000000".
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
    // setw holds only for the next item written, so it lines up the number and leaves the name
    // alone.
    std::cout << std::setw(4) << ++i << " " << c.name;
    if (!c.settings.empty()) std::cout << ": " << c.settings;
    if (!c.done.empty()) std::cout << " -- " << c.done;
    std::cout << "\n";
  }
  std::vector<std::string> ran, skipped;
  // The condition picks which of the two lists to append to, keeping the files in start-up order
  // in both.
  for (const auto& f : startup.startFiles) (f.ran ? ran : skipped).push_back(f.file);
  std::cout << "start-up files run: " << joined(ran) << "\n";
  std::cout << "start-up files skipped (optional, not found): " << joined(skipped) << "\n";
  std::cout << "first scene: " << startup.firstScene << " (shown "
            << milliseconds(startup.build.splashDisplayTime) << ", fades of "
            << milliseconds(startup.build.splashFadeTime) << ")\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  HostOptions options;
  options.script.dataRoot = MIVELLA_SOURCE_DATA_DIR;
  // The command and the words after it. Options are taken out wherever they stand, so "play
  // room1_1 --seed 5" and "--seed 5 play room1_1" mean the same.
  std::vector<std::string> rest;
  std::vector<std::pair<std::string, std::string>> playOptions;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Only directly after "script" is -e known; elsewhere it falls through to the unknown options.
    // The flag and its code are added together, so a rest[1] of "-e" means that rest[2] exists.
    if (a == "-e" && rest.size() == 1 && rest[0] == "script") {
      // The code is taken as it stands, whatever it starts with.
      if (i + 1 >= argc) refuse("script -e needs the code to run");
      rest.push_back(a);
      rest.push_back(argv[++i]);
      continue;
    }
    // Moves i on by one, so the loop does not see the value again. The next argument is taken
    // whatever it looks like: in "--seed --strict" the second word becomes the seed's value and is
    // refused as no number.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) refuse(a + " needs a value");
      return argv[++i];
    };
    if (a == "--seed") {
      options.script.seed = wholeNumber(a, value());
    } else if (a == "--lang") {
      options.script.language = value();
    } else if (a == "--data") {
      options.script.dataRoot = value();
    } else if (a == "--strict") {
      options.script.strict = true;
    } else if (a == "--traceback") {
      options.script.tracebacks = true;
    } else if (a == "--max-memory") {
      std::string text = value();
      unsigned long long mb = wholeNumber(a, text);
      // The upper bound is the largest count that still fits in size_t after the shift by 20
      // below. 64 becomes 67108864 bytes.
      if (mb < kMinMemoryMB || mb > (std::size_t(-1) >> 20))
        refuse(a + " takes a number of megabytes from " + std::to_string(kMinMemoryMB) + ", not '" + text +
               "'");
      options.script.maxMemory = static_cast<std::size_t>(mb) << 20;
    } else if (a == "--watchdog") {
      options.script.watchdogSeconds = seconds(a, value());
    } else if (a == "--autoplay") {
      // The next word is only looked at here, and i moves on just when it is taken as the policy.
      // Otherwise the word is handled in the next pass, as a level for instance.
      bool named = i + 1 < argc && mivella::app::takesPolicy(argv[i + 1]);
      playOptions.emplace_back(a, named ? argv[++i] : "good");
    } else if (mivella::app::isPlayOption(a) || mivella::app::isCampaignOption(a)) {
      playOptions.emplace_back(a, value());
    } else if (a.size() > 1 && a[0] == '-') {
      std::cerr << "mivella: unknown option '" << a << "'\n";
      return usage();
    } else {
      rest.push_back(a);
    }
  }
  if (rest.empty()) return usage();
  try {
    // Checked after the loop, so it applies to the last --lang given, and before any state is
    // created with it.
    mivella::engine::requireLanguageCode(options.script.language);
  } catch (const mivella::script::ScriptError& e) {
    refuse(e.what());
  }
  const std::string& command = rest[0];
  if (command == "start" && rest.size() > 1) refuse("start takes no further words, not '" + rest[1] + "'");
  // From here on a script command has a rest[1], which the next check and the code that runs the
  // script rely on.
  if (command == "script" && rest.size() == 1) refuse("script needs a file, or -e and the code to run");
  if (command == "script" && rest[1] != "-e" && rest.size() > 2)
    refuse("script takes one file, not also '" + rest[2] + "'");
  // start --autoplay plays the campaign; play --episode does the same.
  auto given = [&](auto test) { return std::any_of(playOptions.begin(), playOptions.end(), test); };
  // play --episode without --autoplay also counts as a campaign; campaign() then refuses it with a
  // message of its own.
  bool campaign =
      (command == "start" && given([](const auto& o) { return o.first == "--autoplay"; })) ||
      (command == "play" && given([](const auto& o) { return mivella::app::isCampaignOption(o.first); }));
  // This also stops a plain start given --for or --record, since without --autoplay it is no
  // campaign.
  if (command != "play" && !campaign && !playOptions.empty())
    refuse(playOptions[0].first + " is an option of play");
  if (command != "start" && command != "script" && command != "play") {
    std::cerr << "mivella: unknown command '" << command << "'\n";
    return usage();
  }
  try {
    if (campaign) {
      if (command == "play" && rest.size() > 1)
        refuse("play --episode takes no level, not also '" + rest[1] + "'");
      return mivella::app::campaign(options, playOptions);
    }
    if (command == "start") return start(options);
    if (command == "play") return mivella::app::play(options, playOptions, rest);
    if (rest[1] == "-e") return runScript(options, rest[2], "=(command line)");
    std::error_code ec;
    if (std::filesystem::is_directory(rest[1], ec))
      refuse("script takes a file, and '" + rest[1] + "' is a folder");
    std::ifstream in(rest[1], std::ios::binary);
    if (!in) {
      std::cerr << "mivella: cannot read " << rest[1] << "\n";
      return 1;
    }
    std::stringstream text;
    // An empty file puts text into a failed state, but str() still gives the empty string, which
    // then runs as an empty chunk.
    text << in.rdbuf();
    return runScript(options, text.str(), "@" + rest[1]);
  } catch (const mivella::script::ScriptError& e) {
    std::cerr << e.what() << "\n";
    if (!e.traceback().empty()) std::cerr << e.traceback() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "mivella: " << e.what() << "\n";
    return 1;
  }
}
