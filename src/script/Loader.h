#pragma once
// The module loader: KQ.loadfile resolves a module name to a native module's installer or
// to a data file, in the language folder first, then at the data folder's root.

#include <filesystem>
#include <string_view>
#include <vector>

struct lua_State;

namespace mivella::script {

class State;

// Where a data file of that module is looked for, in order (language folder, then the root).
std::vector<std::filesystem::path> dataFilePlaces(const State& state, std::string_view module);

// Sets KQ.loadfile in the state's globals (creating KQ when absent).
void installLoader(lua_State* L);

}  // namespace mivella::script
