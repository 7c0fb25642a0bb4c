#pragma once
// The level's challenge manager (`level.challengeManager`, on every level): it holds the
// slot's challenge, built at level entry from the slot's entry of `challenges`, with its goal,
// its progress as a fraction, its state ("none", "running", "won", "failed") and its bar.
// The shift's reports reach the challenge through it; the result is told once and kept with
// the player's progress. docs/challenges.md is the rule book of the kinds.
//
// The kinds are script classes derived from `Challenge`. A kind declares its parameters in
// its class's `parameters` table (key -> "number", "text" or "list") and answers the reports
// it cares for; a module "script/challenges/<class>" is loaded on first use.

#include <optional>
#include <string>
#include <string_view>

#include "script/State.h"

namespace mivella::engine {

struct ChallengeOutcome {
  std::string kind;  // "" when the level has no challenge
  std::string description;
  std::string state;  // "none", "running", "won", "failed"
  double goal = 0;
  double value = 0;
  double progress = 0;
  bool won() const { return state == "won"; }
};

// Puts the slot's challenge into the manager; a slot of 0, or an entry that cannot be played,
// leaves the manager without one (the latter with one message naming the slot and the key).
// Answers the challenge object, nil without one.
script::Value buildChallenge(script::State& state, const script::Value& manager, int episode, int slot);
// Sets up the class of the slot's challenge kind when it is not there yet, as buildChallenge
// would; nothing else, and nothing said about a slot without a usable kind.
void loadChallengeKind(script::State& state, int episode, int slot);

// A report of the engine's own components to the current level's challenge (nothing when
// there is none, or when it is no longer running).
script::Answer tellChallenge(script::State& state, std::string_view report,
                             const script::Arg& a = script::Nil{}, const script::Arg& b = script::Nil{},
                             const script::Arg& c = script::Nil{}, const script::Arg& d = script::Nil{});

// A kind's onTick in C++ (the kinds read the shift's clock, not the frame's length): while a
// challenge's onTick is binding (the kind's own, as its class holds it), the challenge clock
// runs tick itself, guarded as a hook is, instead of calling the binding through the state. A
// data file that replaces the hook still wins.
using ChallengeTick = void (*)(script::State& state, const script::Value& challenge);
void declareChallengeTick(script::State& state, const script::Value& binding, ChallengeTick tick);

// Judges a challenge that still runs when its shift ends, then answers its outcome.
ChallengeOutcome endChallenge(script::State& state, const script::Value& manager);
ChallengeOutcome challengeOutcome(const script::Value& manager);

}  // namespace mivella::engine
