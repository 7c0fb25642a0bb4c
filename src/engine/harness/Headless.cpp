/*
 * Lets a script drive the engine through a global table of functions. The bindings check what the
 * script passes, raise an error naming the function when it does not fit, and hand most of the
 * work to the Input of the calling state. They keep nothing between calls. The two that run frames
 * go through frameRunner, which refuses them while a frame is already running.
 */
#include "engine/harness/Headless.h"

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/loop/RecordFields.h"
#include "engine/shift/Levels.h"
#include "script/Binding.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

Input& input(Call& c) { return Input::of(c.state()); }

// The harness's frame-running calls, refused from inside a frame with their name.
Input& frameRunner(Call& c, const char* function) {
  Engine::of(c.state()).refuseInFrame(std::string("headless.") + function);
  return input(c);
}

double milliseconds(Call& c, int i, const char* function) {
  double ms = c.number(i);
  // NaN compares false with everything, so the sign test alone would let it through. Infinity is
  // refused too, while 0 passes.
  if (!std::isfinite(ms) || ms < 0)
    script::raise(std::string("headless.") + function + " takes a number of milliseconds, 0 or more");
  return ms;
}

// The suffix is needed: a binding named enterLevel would hide the engine function it calls.
int enterLevelFn(Call& c) { return c.push(enterLevel(c.state(), c.string(1))); }

int runFor(Call& c) {
  frameRunner(c, "runFor").runFor(milliseconds(c, 1, "runFor"));
  return 0;
}

int runUntil(Call& c) {
  Value done = c.value(1);
  if (!done.isFunction()) script::raise("headless.runUntil takes a function and a number of milliseconds");
  double maxMs = milliseconds(c, 2, "runUntil");
  // The condition calls back into the script while frames run. It refers to `done` in this stack
  // frame, so it must not be kept after the call returns.
  return c.push(frameRunner(c, "runUntil").runUntil([&] { return done.call().truthy(); }, maxMs));
}

int click(Call& c) {
  Value target = c.value(1);
  ClickResult r;
  if (target.isString())
    r = input(c).click(target.toString());
  else if (target.isTable())
    r = input(c).click(target);
  else
    script::raise("headless.click takes a node's name or a node (got a " + target.typeName() + ")");
  return c.push(takerName(r.taker));
}

int clickAt(Call& c) {
  double x = c.number(1), y = c.number(2);
  if (!std::isfinite(x) || !std::isfinite(y)) script::raise("headless.clickAt takes two finite numbers");
  return c.push(takerName(input(c).clickAt(x, y).taker));
}

int answer(Call& c) {
  std::string word = c.string(1);
  // The match is exact, so "Yes" is an error. Without this test every word but "yes" would count
  // as a no.
  if (word != "yes" && word != "no")
    script::raise("headless.answer takes \"yes\" or \"no\", not \"" + word + "\"");
  return c.push(input(c).answer(word == "yes"));
}

int skip(Call& c) { return c.push(input(c).skip()); }

int press(Call& c) { return c.push(input(c).pressButton()); }
int release(Call& c) { return c.push(input(c).releaseButton()); }

// A keyboard key by its character, "space" and "backspace" by name.
int key(Call& c) {
  Value k = c.value(1);
  // A value that is no string becomes the empty name and ends in the error below. "space" shrinks
  // to one blank before the length test, which only "backspace" may exceed.
  std::string name = k.isString() ? k.toString() : "";
  if (name == "space") name = " ";
  if (name.empty() || (name.size() > 1 && name != "backspace"))
    script::raise("headless.key takes one character, \"space\" or \"backspace\"");
  return c.push(takerName(input(c).typeKey(name).taker));
}

int record(Call& c) {
  script::State& s = c.state();
  Value list = s.newTable();
  // Raised before each use, so the first entry lands at index 1; an empty record gives an empty
  // table.
  double i = 0;
  for (const RecordEntry& e : Engine::of(s).record()) {
    Value entry = s.newTable();
    entry.set("frame", static_cast<double>(e.frame));
    entry.set("time", e.time);
    entry.set("kind", e.kind);
    // These share the entry's table with the three keys above, so a field named frame, time or
    // kind would replace that key.
    for (const RecordField& f : recordFields(e)) {
      if (f.isText)
        entry.set(f.name, f.text);
      else
        entry.set(f.name, f.number);
    }
    list.set(++i, entry);
  }
  return c.push(list);
}

const script::Method kFunctions[] = {{"enterLevel", enterLevelFn},
                                     {"runFor", runFor},
                                     {"runUntil", runUntil},
                                     {"click", click},
                                     {"clickAt", clickAt},
                                     {"answer", answer},
                                     {"skip", skip},
                                     {"record", record},
                                     {"press", press},
                                     {"release", release},
                                     {"key", key}};

}  // namespace

// Added to the harness the task system may already have given the state (its sequence
// functions stay; runFor and skip become the input's, which do what they did and more).
void installHeadless(script::State& state) {
  Value harness = state.global("headless");
  if (!harness.isTable()) {
    harness = state.newTable();
    state.setGlobal("headless", harness);
  }
  script::addFunctions(state, harness, kFunctions);
}

}  // namespace mivella::engine
