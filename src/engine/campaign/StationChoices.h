#pragma once
// A station's product choice in play: the values its choice gives it, and the chain of
// extra-tasty buttons, each started when the one before has prepared far enough.

#include "script/State.h"

namespace mivella::engine {

// The effect sets of the button's choice in use (its productChoice in its productGroup)
// replace the button's own values for the keys they name. Read when the level has set up, so
// a level that moves a station to another choice before then gets that choice's values; the
// owned upgrades act later, on the values as they are calculated.
void applyChoiceEffects(script::State& state, const script::Value& button);

// Starts watching the button's `nextExtraTasty` (the name of the next button of its chain):
// each time the button's preparation passes fractionDoneBeforeNextExtraTasty of its time, the
// next button starts preparing when it is idle. A name that finds nothing is reported as a bad
// setting of the button.
void startExtraTastyChain(script::State& state, const script::Value& button);

}  // namespace mivella::engine
