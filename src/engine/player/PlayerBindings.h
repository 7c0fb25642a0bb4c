#pragma once
// The player's script surface: the global `player` (class MivPlayer), its `gameStats`, and
// KQ.savePlayer.

#include "script/State.h"

namespace mivella::engine {

// Gives MivPlayer and KQ their player functions, then builds the player object with the
// given table as its `properties`.
script::Value buildPlayerObject(script::State& state, const script::Value& properties);

}  // namespace mivella::engine
