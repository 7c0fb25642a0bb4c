#pragma once
// Where saved data goes: `saveDataAppend` of the build settings, with its hooks replaced, below
// the platform's data folder that `saveDataLocalOnly` chooses.
//
// Files in that folder are read back, so nothing in the setting may lead out of it: a name
// hook's value ("<game name>", "<studio>", "<language>") may hold no folder separator and no
// "..", a folder hook ("<local app data>" ...) may only start the path, and no part of the
// path may be empty, "." or "..".
//
// The start-up opens the folder for the state (script::openSaveFolder in script/Files.h); the
// saving code asks the state for it (script::saveFolder).

#include <filesystem>
#include <string>
#include <string_view>

namespace mivella::engine {

struct SaveLocationHooks {
  std::filesystem::path sharedAppData;  // a folder all users of the machine share
  std::filesystem::path localAppData;   // the current user's own data folder
  std::filesystem::path appDir;         // the game's installation folder
  std::filesystem::path desktop;
  std::filesystem::path temp;
  std::string gameName;
  std::string studio = "Kestrune";
  std::string language;
};

// The hook values of this machine (XDG data folders, $HOME, the temporary folder).
SaveLocationHooks platformSaveHooks(std::string gameName, std::string language, std::filesystem::path appDir);

// The saved-data folder the setting names. Throws StartupError with the reason when the
// setting would leave the base folder or names an unknown hook.
std::filesystem::path resolveSaveFolder(std::string_view saveDataAppend, bool saveDataLocalOnly,
                                        const SaveLocationHooks& hooks);

}  // namespace mivella::engine
