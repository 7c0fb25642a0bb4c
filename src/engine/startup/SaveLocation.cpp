/*
 * Builds the save folder's path from a setting such as "<temp>/saves/<language>". The hook values
 * are gathered from the environment first; the setting is then split at its separators, its first
 * part may choose the base folder, and each further part is expanded and checked before it is
 * joined on. Any doubt ends in a StartupError that quotes the setting, so a caller gets either a
 * full path below an absolute base or no path.
 */
#include "engine/startup/SaveLocation.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/startup/Startup.h"
#include "script/Paths.h"

namespace mivella::engine {
namespace {

namespace fs = std::filesystem;

// Unset, empty and relative values all count as absent; a relative one would make the folder
// depend on the working directory.
std::optional<fs::path> absoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  fs::path p(value);
  if (!p.is_absolute()) return std::nullopt;
  return p;
}

fs::path home() { return absoluteEnv("HOME").value_or(fs::path()); }

[[noreturn]] void refuse(std::string_view setting, const std::string& why) {
  throw StartupError("saveDataAppend \"" + std::string(setting) + "\": " + why);
}

std::optional<fs::path> folderHook(std::string_view name, const SaveLocationHooks& hooks) {
  if (name == "shared app data") return hooks.sharedAppData;
  if (name == "local app data") return hooks.localAppData;
  if (name == "app dir") return hooks.appDir;
  if (name == "desktop") return hooks.desktop;
  if (name == "temp") return hooks.temp;
  return std::nullopt;
}

std::optional<std::string> nameHook(std::string_view name, const SaveLocationHooks& hooks) {
  if (name == "game name") return hooks.gameName;
  if (name == "studio") return hooks.studio;
  if (name == "language") return hooks.language;
  return std::nullopt;
}

// Applied to hook values alone; the setting's own text is checked in resolveSaveFolder, once the
// whole name is put together.
bool safeName(std::string_view value) {
  return !value.empty() && value.find('/') == std::string_view::npos &&
         value.find('\\') == std::string_view::npos && value.find("..") == std::string_view::npos &&
         value.find('\0') == std::string_view::npos;
}

// One folder name of the setting with its name hooks replaced.
std::string expandPart(std::string_view setting, std::string_view part, const SaveLocationHooks& hooks) {
  std::string out;
  std::size_t i = 0;
  while (i < part.size()) {
    std::size_t open = part.find('<', i);
    if (open == std::string_view::npos) {
      out.append(part.substr(i));
      break;
    }
    std::size_t close = part.find('>', open);
    if (close == std::string_view::npos) refuse(setting, "a '<' without its '>'");
    out.append(part.substr(i, open - i));
    std::string_view hook = part.substr(open + 1, close - open - 1);
    // A folder hook holds a whole path, so in the middle of a name it would bring in separators.
    if (folderHook(hook, hooks)) refuse(setting, "<" + std::string(hook) + "> can only start the path");
    auto value = nameHook(hook, hooks);
    if (!value) refuse(setting, "unknown hook <" + std::string(hook) + ">");
    if (!safeName(*value))
      refuse(setting, "<" + std::string(hook) + "> stands for \"" + *value +
                          "\", which is no plain folder name (empty, a separator or \"..\")");
    out += *value;
    // Scanning goes on behind the '>', so a value is not expanded again: "<language>-saves" with
    // "en" gives "en-saves".
    i = close + 1;
  }
  return out;
}

}  // namespace

SaveLocationHooks platformSaveHooks(std::string gameName, std::string language, fs::path appDir) {
  SaveLocationHooks hooks;
  fs::path h = home();
  hooks.localAppData = absoluteEnv("XDG_DATA_HOME").value_or(h.empty() ? fs::path() : h / ".local" / "share");
  hooks.sharedAppData = "/usr/local/share";
  if (const char* dirs = std::getenv("XDG_DATA_DIRS")) {
    std::string first(dirs, std::string_view(dirs).find(':') == std::string_view::npos
                                ? std::string_view(dirs).size()
                                : std::string_view(dirs).find(':'));
    // The first entry counts: "/opt/share:/usr/share" gives "/opt/share". An empty or relative one
    // leaves the default above.
    if (fs::path(first).is_absolute()) hooks.sharedAppData = first;
  }
  hooks.desktop = h.empty() ? fs::path() : h / "Desktop";
  std::error_code ec;
  // With an error code a failure gives an empty path instead of throwing, which matters later if
  // the setting asks for "<temp>".
  hooks.temp = fs::temp_directory_path(ec);
  hooks.appDir = std::move(appDir);
  hooks.gameName = std::move(gameName);
  hooks.language = std::move(language);
  return hooks;
}

fs::path resolveSaveFolder(std::string_view setting, bool localOnly, const SaveLocationHooks& hooks) {
  std::vector<std::string_view> parts = script::splitPath(setting);
  // A trailing "/" names no further folder.
  if (parts.size() > 1 && parts.back().empty()) parts.pop_back();

  fs::path base = localOnly ? hooks.localAppData : hooks.sharedAppData;
  std::size_t first = 0;
  // A folder hook must be the whole first part. "<language>" looks alike but is no folder, so it
  // stays a name below the default base.
  if (!parts.empty() && parts[0].size() > 2 && parts[0].front() == '<' && parts[0].back() == '>') {
    if (auto folder = folderHook(parts[0].substr(1, parts[0].size() - 2), hooks)) {
      base = *folder;
      first = 1;
    }
  }
  if (base.empty() || !base.is_absolute())
    refuse(setting, "the platform's data folder is unknown on this machine");

  fs::path below;
  for (std::size_t i = first; i < parts.size(); ++i) {
    std::string name = expandPart(setting, parts[i], hooks);
    if (name.empty()) refuse(setting, "an empty folder name (a leading or doubled '/')");
    // Checked after expansion because harmless pieces can join: a "." in the text before a hook
    // value of "." makes "..".
    if (!script::isInsidePart(name))
      refuse(setting, "the folder name \"" + name + "\" would leave the data folder");
    below /= name;
  }
  // The data folder itself is shared with other programs; saved data needs its own.
  if (below.empty()) refuse(setting, "no folder of the game's own below the data folder");
  return base / below;
}

}  // namespace mivella::engine
