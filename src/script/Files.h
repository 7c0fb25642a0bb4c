#pragma once
// Files of the saved-data folder. Saved data is outside input once it is on disk, so scripts
// name files relative to the save folder only, and every part of such a name is opened without
// following links: nothing in the folder can lead a write or a read out of it. Every write
// replaces the file in one step: a crash or a full disk leaves the previous version, never half
// of a new one, and no existing name is ever opened for writing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mivella::script {

class State;

// The longest last part of a saved file's name: its temporary name (".<name>.tmp-XXXXXX")
// must still fit the file system's 255 bytes.
constexpr std::size_t kMaxSaveNameBytes = 243;

// The folder that script-visible saving writes into; per state.
std::filesystem::path saveFolder(State& state);
void setSaveFolder(State& state, const std::filesystem::path& folder);
// Whether the state was given its folder (by the start-up, or a test); without one, data that
// would be saved stays in memory.
bool hasSaveFolder(State& state);

struct SaveFolderStatus {
  bool saving = true;     // false: another running instance holds the folder, or it cannot be used
  std::string offReason;  // why saving is off, in a few words
  int staleRemoved = 0;   // temporaries of killed saves removed
  std::string message;    // what start-up prints when saving is off
};

// The start-up's opening of the save folder: creates it, takes the one-instance lock in it
// (held until the state closes), removes stale temporaries, and hands the folder to the state.
// When another instance holds the lock, or the folder or its lock cannot be used, this one runs
// with saving off, and the status says why.
SaveFolderStatus openSaveFolder(State& state, const std::filesystem::path& folder);
// What the start-up said when it turned saving off; nothing while saving is on.
std::optional<std::string> savingOffMessage(State& state);

// A file name as scripts give it, checked: absolute names, "..", ".", empty parts,
// backslashes, NUL bytes and a last part longer than kMaxSaveNameBytes are refused.
std::optional<std::string> checkSaveName(std::string_view name);

// Writes text to the named file of the save folder, creating its missing folders, through a
// fresh temporary file that is synced and renamed into place; the file it replaces stays as
// "<name>.bak". Answers the reason when anything fails (nothing is changed then).
std::optional<std::string> saveFile(State& state, std::string_view name, std::string_view text);

// Creates the missing folders of the named file's path; answers the reason when it cannot.
std::optional<std::string> createSaveFolders(State& state, std::string_view name);

// The whole named file of the save folder, a regular file of at most maxBytes bytes; nullopt
// and the reason otherwise. A link or anything but a regular file is refused unread.
std::optional<std::string> readSaveFile(State& state, std::string_view name, std::size_t maxBytes,
                                        std::string* error);

// Moves the named file of the save folder aside as "<name>.corrupt" (".corrupt.2", ... when
// that is taken), so that the next save cannot overwrite an unreadable file and each one stays
// as evidence. Answers where it went, or nullopt with the reason in *error.
std::optional<std::filesystem::path> setSaveFileAside(State& state, std::string_view name,
                                                      std::string* error);

}  // namespace mivella::script
