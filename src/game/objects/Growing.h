#pragma once
// What the growing sources share.

#include "script/State.h"

namespace mivella::game::growing {

// math.Random over low to high: a whole number when both ends are whole, else a real one.
script::Value randomBetween(script::State& s, double low, double high);

}  // namespace mivella::game::growing
