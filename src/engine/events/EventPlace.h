#pragma once
// The special event's place in a level: built from the level description's eventDesc after the
// level's objects, set as `event` and `level.event` before the nodes learn their products, set
// up once the level knows what it makes, and ticked every frame (also before it starts).

#include <string>

#include "script/State.h"

namespace mivella::engine {

// The event base and every event kind, loaded before a room's nodes are built: the kinds bring
// the classes of their item objects, which a room may hold whatever its shift's event is.
void loadEventModules(script::State& state);
// Builds the event of the description and sets it on the level and as the global `event`; nil
// when the description has none or it cannot be built (reported, the shift plays without it).
script::Value buildEvent(script::State& state, const script::Value& level, const script::Value& desc,
                         const std::string& levelId);
// The event's set-up hooks once the level's nodes exist: onInitialized, then setupChallenge.
void setUpEvent(script::State& state, const script::Value& level);

}  // namespace mivella::engine
