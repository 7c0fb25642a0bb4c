// The text serialiser of "engine/core" (being written).
#include "script/Lua.h"
#include "script/core/Classes.h"

namespace mivella::script::core {

void installSerialiser(lua_State*) {}

}  // namespace mivella::script::core
