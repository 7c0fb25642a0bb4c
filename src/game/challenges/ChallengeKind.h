#pragma once
// What the challenge kinds share: how a kind's class is made, with the parameters its entry
// must carry, and the few readings of the shift they all take.

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "engine/feedback/Challenges.h"
#include "script/Binding.h"
#include "script/State.h"

namespace mivella::game::challenges {

struct Parameter {
  const char* name;
  const char* type;  // "number", "text" or "list"
};

// Derives the kind from Challenge (kept when it exists), with its methods, its parameters and
// whether a shift that ends with the challenge still running wins it.
script::ClassBuilder declareKind(script::State& s, const char* name,
                                 std::initializer_list<Parameter> parameters, bool winsAtEnd,
                                 std::span<const script::Method> methods);

// The kind's onTick as a C++ function: the binding the kind's class holds calls it, and the
// challenge clock calls it straight while a challenge finds that binding.
void declareTick(script::State& s, const char* name, engine::ChallengeTick tick);
template <engine::ChallengeTick Tick>
int tickBinding(script::Call& c) {
  Tick(c.state(), c.value(1));
  return 0;
}

script::Value level(script::State& s);
bool shiftPlaying(script::State& s);
// A count kept on the challenge, raised by one; answers the new count.
double bump(const script::Value& self, const char* key, double by = 1);
// The group's type: its main customer's `customerType`, else the first type flag it carries.
std::string customerType(script::State& s, const script::Value& group);

}  // namespace mivella::game::challenges
