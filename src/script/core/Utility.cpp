// The utility library of "engine/core": random, numbers, lists and maps, texts, value kinds,
// evaluation of data strings and file loading, one file each.
#include "script/State.h"
#include "script/core/Classes.h"
#include "script/core/Library.h"

namespace mivella::script::core {

// Every function is counted by the depth limit, being behind the one boundary: most call back
// into scripts somewhere (metamethods of the tables they read, comparisons, text forms, loading).
void installUtilities(lua_State* L) {
  State& state = State::from(L);
  installRandom(state);
  installNumbers(state);
  installLists(state);
  installTexts(state);
  installValueKinds(state);
  installEvaluation(state);
}

}  // namespace mivella::script::core
