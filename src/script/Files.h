#pragma once
// Writing files of the saved-data folder. Saved data is outside input once it is on disk, so
// scripts name files relative to the save folder only, and every write replaces the file in one
// step: a crash or a full disk leaves the previous version, never half of a new one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mivella::script {

class State;

// Writes text to path through a temporary file in the same folder (flushed and synced), keeps
// the file it replaces as "<name>.bak", then renames the temporary file over the target.
// Answers false with a message naming the file when any step of the write fails.
bool saveTextAtomically(const std::filesystem::path& path, std::string_view text, std::string* error);

// The folder that script-visible saving writes into; per state.
std::filesystem::path saveFolder(State& state);
void setSaveFolder(State& state, const std::filesystem::path& folder);

// A file name as scripts give it, resolved under the save folder. Absolute names, "..", ".",
// empty parts, backslashes and NUL bytes are refused with a message.
std::optional<std::filesystem::path> savePath(State& state, std::string_view name, std::string* error);

// Reads a whole file of at most maxBytes bytes; nullopt and a message otherwise.
std::optional<std::string> readTextFile(const std::filesystem::path& path, std::size_t maxBytes,
                                        std::string* error);

}  // namespace mivella::script
