#pragma once
// The script surface of the saved-data folder: `saveStringToFile`, `KQ.create_file_path` and
// `KQ.readSavedData`, and the saving step the serialiser's file forms share.

#include <optional>
#include <string>
#include <string_view>

struct lua_State;

namespace mivella::script {
class State;
}

namespace mivella::script::core {

// Saves text under the file name at nameIndex: nothing for a name that is not a non-empty
// text, else the reason when it was not saved.
std::optional<std::string> saveText(lua_State* L, std::string_view text, int nameIndex);

void installSavedFiles(State& state);

}  // namespace mivella::script::core
