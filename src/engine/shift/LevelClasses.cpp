// The engine's half of the level classes: the shift operations the game's code and the
// sequences call, the base trigger handler and floaters (the challenge manager every level has
// is the feedback component's). Story mode, its prompt and the music are the feedback component's.
#include <string>

#include "engine/host/Host.h"
#include "engine/host/ObjectFactory.h"
#include "engine/loop/Engine.h"
#include "engine/shift/ShiftSystem.h"
#include "script/Binding.h"
#include "script/TextForms.h"

MIVELLA_ENGINE_CLASS("MivLevel", "Level");
MIVELLA_ENGINE_CLASS("HouseLevel", "MivLevel");
MIVELLA_ENGINE_CLASS("ChallengeManager", "ScriptObject");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

ShiftSystem& shift(Call& c) { return ShiftSystem::of(c.state()); }

// The shift operations act on the current level only: a level kept by a script after it was
// left changes nothing.
bool current(Call& c) {
  Value level = shift(c).level();
  return level.isTable() && c.value(1).isTable() && c.state().rawEquals(level, c.value(1));
}

int shiftStart(Call& c) {
  if (current(c)) shift(c).shiftStart();
  return 0;
}
int finishShift(Call& c) {
  if (current(c)) shift(c).finishShift();
  return 0;
}
int shiftPendingFinish(Call& c) {
  if (current(c)) shift(c).shiftPendingFinish();
  return 0;
}
int onShiftFinishEnd(Call& c) {
  if (current(c)) shift(c).onShiftFinishEnd();
  return 0;
}
int isPlaying(Call& c) { return c.push(current(c) && shift(c).isPlaying()); }
// Read as fields by the events: the shift's end and how much of its time has passed.
int hasShiftFinished(Call& c) { return c.push(current(c) && shift(c).shiftFinished()); }
int elapsedTimeFraction(Call& c) { return c.push(current(c) ? shift(c).elapsedTimeFraction() : 0.0); }
int shiftTime(Call& c) { return c.push(current(c) ? shift(c).shiftTime() : 0.0); }

// The engine's own step at the start of a shift: the event starts with it.
int engineShiftStartEnd(Call& c) {
  Value event = c.value(1).get("event");
  if (event.isTable()) event.callMethod("onShiftStart");
  return 0;
}

int engineStep(Call&) { return 0; }

// The names the engine answers itself; every other name is dropped here.
int baseHandleTrigger(Call& c) {
  std::string name = c.string(2, "");
  Value data = c.value(3);
  if (name == "nextLevel") {
    if (current(c)) shift(c).nextLevel();
  } else if (name == "animation") {
    Value tasks = c.state().global("taskSystem");
    Value id = data.isTable() ? data.get("name") : Value();
    if (tasks.isTable() && id.isString()) tasks.callMethod("createAnimation", {id});
  }
  return 0;
}

int add(Call& c) {
  Value level = c.value(1);
  std::uint32_t layer = Engine::of(c.state()).indexOf(level.get("gameLayer"));
  if (layer == kNoNode) layer = Engine::of(c.state()).indexOf(level);
  return c.push(buildObject(c.state(), c.value(2), layer, "SpriteExt"));
}

int getTray(Call&) { return 0; }  // trays come with the service component

// Every object of the level's play area (what derives from Object), in scene order.
int getObjects(Call& c) {
  Engine& e = Engine::of(c.state());
  Value level = c.value(1), out = c.state().newTable(), derivesFrom = c.state().global("derivesFrom");
  std::uint32_t layer = e.indexOf(level.get("gameLayer"));
  if (layer == kNoNode) layer = e.indexOf(level);
  for (std::uint32_t n = layer; n != kNoNode; n = e.graph().nextInWalk(n, layer)) {
    Value object = e.objectOf(n);
    if (n == layer || !object.isTable()) continue;
    if (derivesFrom.call({object, "Object"}).truthy()) out.set(double(out.length() + 1), object);
  }
  return c.push(out);
}

// A floater shows a text for a moment; headless, it is a node of the floater layer and a record.
int createFloater(Call& c) {
  Value level = c.value(1);
  Value desc = c.value(2);
  if (!desc.isTable()) script::raise("createFloater needs a descriptor table");
  Value node = c.state().newTable();
  for (const Value& key : desc.sortedKeys())
    if (key.isString() && key.toString() != "class") node.set(key.toString(), desc.get(key.toString()));
  node.set("class", "SpriteExt");
  std::uint32_t layer = Engine::of(c.state()).indexOf(level.get("floaterLayer"));
  Value floater = buildObject(c.state(), node, layer, "SpriteExt");
  shift(c).record("floater", desc.get("id").toString() + " " + desc.get("textId").toString() + " at " +
                                 script::plainNumber(desc.get<double>("x", 0)) + " " +
                                 script::plainNumber(desc.get<double>("y", 0)));
  return c.push(floater);
}

const script::Method kLevelMethods[] = {{"shiftStart", shiftStart},
                                        {"finishShift", finishShift},
                                        {"shiftPendingFinish", shiftPendingFinish},
                                        {"onShiftFinishEnd", onShiftFinishEnd},
                                        {"isPlaying", isPlaying},
                                        {"getShiftTime", shiftTime},
                                        {"OnShiftStartEnd", engineShiftStartEnd},
                                        {"onShiftStartEnd", engineShiftStartEnd},
                                        {"onShiftStartBegin", engineStep},
                                        {"onInitialized", engineStep},
                                        {"handleTrigger", baseHandleTrigger},
                                        {"add", add},
                                        {"getTray", getTray},
                                        {"getObjects", getObjects},
                                        {"createFloater", createFloater}};

const script::Property kLevelProperties[] = {{"hasShiftFinished", hasShiftFinished, script::kReadOnly},
                                             {"elapsedTimeFraction", elapsedTimeFraction, script::kReadOnly}};

}  // namespace

void installLevelClasses(script::State& s) {
  s.getClass("Level").methods(kLevelMethods).properties(kLevelProperties);
  // Level scripts and room files call the class's steps by these names.
  for (const char* name : {"Level", "MivLevel", "HouseLevel"}) s.setGlobal(name, s.getClass(name).record());
}

}  // namespace mivella::engine
