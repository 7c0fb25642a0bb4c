#pragma once
// The module loader: KQ.loadfile resolves a module name to a native module's installer or
// to a data file, in the language folder first, then at the data folder's root.

struct lua_State;

namespace mivella::script {

// Sets KQ.loadfile in the state's globals (creating KQ when absent).
void installLoader(lua_State* L);

}  // namespace mivella::script
