// The module "engine/modifiers": the engine's modifier classes in KQ, their state flags, and
// KQ.anim, the helpers that start task-group animations and make modifier descriptors.
#include "engine/host/Host.h"
#include "script/Binding.h"
#include "script/NativeModule.h"
#include "script/State.h"

MIVELLA_ENGINE_CLASS("Modifier", "ScriptObject");
MIVELLA_ENGINE_CLASS("ModifierRoot", "Modifier");
MIVELLA_ENGINE_CLASS("ModifierGroup", "Modifier");
MIVELLA_ENGINE_CLASS("ModifierFraction", "Modifier");
MIVELLA_ENGINE_CLASS("ModifierAlpha", "ModifierFraction");
MIVELLA_ENGINE_CLASS("ModifierDelay", "Modifier");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

// KQ.anim.run([client], [name], [scene]): each argument is looked at only when the one before
// it was taken, so an absent first argument hides the rest.
int animRun(Call& c) {
  script::State& s = c.state();
  Value client, scene = s.global("scene");
  std::string name;
  int i = 1;
  if (c.value(i).isTable()) client = c.value(i++);
  if (c.value(i).isString()) name = c.string(i++);
  if (c.value(i).isTable()) scene = c.value(i);
  Value group = s.global("KQ").get("anim").get("animation").call({scene, name}).value();
  if (group.isNil()) return c.pushNil();
  if (!client.isNil()) group.set("client", client);
  return c.push(group);
}

Value setupCopy(script::State& s, const Value& t, const std::string& className) {
  if (!t.isTable()) script::raise("KQ.anim.setup needs a table (got a " + t.typeName() + ")");
  Value copy = s.global("table").get("copy").call({t}).value();
  copy.set("class", className);
  return copy;
}

int animSetup(Call& c) { return c.push(setupCopy(c.state(), c.value(1), c.string(2))); }
int animAlpha(Call& c) { return c.push(setupCopy(c.state(), c.value(1), "ModifierAlpha")); }

const script::Method kAnimFunctions[] = {{"run", animRun}, {"setup", animSetup}, {"alpha", animAlpha}};

void install(script::State& s) {
  Value kq = s.global("KQ");
  for (const char* name :
       {"Modifier", "ModifierRoot", "ModifierGroup", "ModifierFraction", "ModifierAlpha", "ModifierDelay"})
    kq.set(name, s.getClass(name).record());
  Value modifier = kq.get("Modifier");
  modifier.set("kInitialized", kq.get("bit1"));
  modifier.set("kIsDone", kq.get("bit2"));

  Value anim = kq.tableAt("anim");
  script::addFunctions(s, anim, kAnimFunctions);
}

}  // namespace
}  // namespace mivella::engine

MIVELLA_NATIVE_MODULE("engine/modifiers", mivella::engine::install);
