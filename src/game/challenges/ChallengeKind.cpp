/*
 * Builds the script class of a challenge kind and gives the kinds' methods their shared readings
 * of the shift through ShiftSystem. declareKind fills the class and stores it as a global.
 * declareTick then ties a C++ tick to the onTick that class already holds, so it has to run
 * second.
 */
#include "game/challenges/ChallengeKind.h"

#include "engine/shift/ShiftSystem.h"

namespace mivella::game::challenges {

using script::State;
using script::Value;

script::ClassBuilder declareKind(State& s, const char* name, std::initializer_list<Parameter> parameters,
                                 bool winsAtEnd, std::span<const script::Method> methods) {
  script::ClassBuilder builder = s.deriveClass(name, "Challenge");
  builder.methods(methods);
  Value cls = builder.record();
  Value declared = s.newTable();
  for (const Parameter& p : parameters) declared.set(p.name, p.type);
  cls.set("parameters", declared);
  cls.set("winsAtEnd", winsAtEnd);
  s.setGlobal(name, cls);
  return builder;
}

void declareTick(State& s, const char* name, engine::ChallengeTick tick) {
  engine::declareChallengeTick(s, s.classRecord(name).rawget("onTick"), tick);
}

Value level(State& s) { return engine::ShiftSystem::of(s).level(); }

bool shiftPlaying(State& s) { return engine::ShiftSystem::of(s).isPlaying(); }

// A count that was never set starts from 0, so the first call with the default step stores and
// answers 1.
double bump(const Value& self, const char* key, double by) {
  double n = self.get<double>(key, 0) + by;
  self.set(key, n);
  return n;
}

std::string customerType(State&, const Value& group) {
  Value main = group.isTable() ? group.get("main") : Value();
  return main.isTable() ? main.get("traits").toString() : std::string();
}

}  // namespace mivella::game::challenges
