// The module "script/Main": the indenting debug print helpers behind the switch DO_PR, and
// doRoomFiles, which every level script calls first to run its room's files.
//
// The print state lives in the globals pppp (pending line), pppn (depth) and DO_PR, not in
// C++, so that scripts may read and reset it, and so that running the module again resets it.
#include <algorithm>
#include <cmath>
#include <string>

#include "script/Binding.h"
#include "script/NativeModule.h"
#include "script/State.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

// Debug output must never stop play: a value whose __tostring fails still gets a text.
std::string textForm(State& state, const Value& value) {
  if (value.isString()) return value.toString();
  try {
    Value text = state.global("tostring").call({value}).value();
    if (text.isString() || text.isNumber()) return text.toString();

  } catch (const script::ScriptError&) {
  }
  return value.typeName();
}

bool printing(State& state) { return state.global("DO_PR").toBool(); }

double depth(State& state) {
  Value n = state.global("pppn");
  return n.isNumber() && std::isfinite(n.toNumber()) ? n.toNumber() : 0;
}

void setDepth(State& state, double n) { state.setGlobal("pppn", n); }

std::string pending(State& state) {
  Value line = state.global("pppp");
  return line.isString() || line.isNumber() ? line.toString() : std::string();
}

// The arguments end at the first absent one, so pr("a", nil, "b") appends only "a".
void append(Call& call) {
  State& state = call.state();
  if (!printing(state)) return;
  std::string line = pending(state);
  for (int i = 1; i <= call.count() && !call.isNil(i); ++i) {
    line += ' ';
    line += textForm(state, call.value(i));
  }
  state.setGlobal("pppp", line);
}

void flush(State& state) {
  if (!printing(state)) return;
  std::string line = pending(state);
  if (line.empty()) return;
  // A negative depth (more pd than pi) prints without tabs rather than failing.
  // A depth set by hand to something huge is held to a line a person can still read.
  double n = std::min(depth(state), 64.0);
  std::string tabs(n > 0 ? static_cast<std::size_t>(n) : 0, '\t');
  state.print(tabs + line);
  state.setGlobal("pppp", "");
}

int ts(Call& call) { return call.push(textForm(call.state(), call.value(1))); }

int pr(Call& call) {
  append(call);
  return call.push();
}

int pf(Call& call) {
  flush(call.state());
  return call.push();
}

int pi(Call& call) {
  flush(call.state());
  setDepth(call.state(), depth(call.state()) + 1);
  append(call);
  return call.push();
}

int pe(Call& call) {
  append(call);
  flush(call.state());
  return call.push();
}

int pd(Call& call) {
  append(call);
  flush(call.state());
  setDepth(call.state(), depth(call.state()) - 1);
  return call.push();
}

int pb(Call& call) {
  pi(call);
  flush(call.state());
  setDepth(call.state(), depth(call.state()) - 1);
  return call.push();
}

int pn(Call& call) {
  flush(call.state());
  append(call);
  return call.push();
}

int pl(Call& call) {
  flush(call.state());
  append(call);
  flush(call.state());
  return call.push();
}

// Both room files are required: a missing room layout fails the level instead of leaving an
// empty room behind.
int doRoomFiles(Call& call) {
  State& state = call.state();
  std::string room = call.string(1);
  Value dofile = state.global("dofile");
  dofile.call({"script/rooms/" + room});
  dofile.call({"script/rooms/defaults/" + room + "_defaults"});
  return call.push();
}

const script::Method kGlobals[] = {
    {"ts", ts}, {"pr", pr}, {"pf", pf}, {"pi", pi}, {"pe", pe},
    {"pd", pd}, {"pb", pb}, {"pn", pn}, {"pl", pl}, {"doRoomFiles", doRoomFiles}};

void install(State& state) {
  state.setGlobal("pppp", "");
  state.setGlobal("pppn", 0);
  state.setGlobal("DO_PR", false);
  script::addFunctions(state, state.global("_G"), kGlobals);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/Main", mivella::game::install);
