#pragma once
// The room's product groups as the level's stations take them: each station of a group fills
// one slot and, under the choice in use (its `productChoice`), takes that slot's image and
// settings, and the values of the choice's effect sets, before it is built.

#include "script/State.h"

namespace mivella::engine {

// Fills the descriptor from levelDesc.productGroups when it names a `productGroup` and a
// `productSlot`. Answers false when the choice in use leaves that slot empty: no object
// stands there under it.
bool takeProductSlot(const script::Value& levelDesc, const script::Value& descriptor);

}  // namespace mivella::engine
