#include "engine/host/ObjectFactory.h"

#include <string>

#include "engine/loop/Engine.h"
#include "script/Binding.h"

namespace mivella::engine {
namespace {

std::string classNameOf(const script::Value& descriptor, std::string_view defaultClass) {
  script::Value cls = descriptor.get("class");
  if (cls.isNil()) return std::string(defaultClass);
  if (cls.isString()) return cls.toString();
  if (cls.isTable() && cls.rawget("className").isString()) return cls.rawget("className").toString();
  script::raise("A descriptor's class must be a class name (got a " + cls.typeName() + ")");
}

// A descriptor with a `setup` key: the preset's keys, then the descriptor's own over them, in a
// new table, so that neither the preset nor a descriptor used again is changed.
script::Value withPreset(script::State& state, const script::Value& descriptor) {
  script::Value setup = descriptor.get("setup");
  if (setup.isNil()) return descriptor;
  script::Value preset = setup;
  if (setup.isString()) {
    preset = state.global("setups").get(setup.toString());
    if (!preset.isTable()) script::raise("Unknown setup preset '" + setup.toString() + "'");
  } else if (!setup.isTable()) {
    script::raise("A descriptor's setup must name a preset of setups (got a " + setup.typeName() + ")");
  }
  script::Value merged = state.newTable();
  const script::Value* sources[] = {&preset, &descriptor};
  for (const script::Value* from : sources)
    for (const script::Value& key : from->sortedKeys()) {
      script::Value value = key.isNumber() ? from->get(key.toNumber()) : from->get(key.toString());
      if (key.isNumber())
        merged.set(key.toNumber(), value);
      else if (key.isString())
        merged.set(key.toString(), value);
    }
  return merged;
}

// The engine's own init, which every init reaches through its superInit. Copying the
// descriptor here rather than before init lets an init change the descriptor, or give the
// object defaults, before that call, and the descriptor's keys still end up on the object.
int scriptObjectInit(script::Call& c) {
  c.value(1).callMethod("copySetupTable", {c.value(2)});
  return 0;
}

const script::Method kMethods[] = {{"init", scriptObjectInit}};

}  // namespace

void installObjectFactory(script::State& state) { state.getClass("ScriptObject").methods(kMethods); }

script::Value buildObject(script::State& state, const script::Value& descriptor, std::uint32_t parent,
                          std::string_view defaultClass) {
  if (!descriptor.isTable())
    script::raise("A descriptor must be a table (got a " + descriptor.typeName() + ")");
  Engine& engine = Engine::of(state);
  std::string className = classNameOf(descriptor, defaultClass);
  script::Value record = state.classRecord(className);
  if (!record.isTable()) script::raise("Unknown class '" + className + "'");
  std::string nativeClass = state.global("getTopMostCppClassName").call({className}).text("");

  script::Value object;
  std::uint32_t index = engine.createObject(nativeClass, object);
  state.setMetatable(object, record);

  if (parent != kNoNode && engine.graph().at(index).isNode && engine.graph().alive(parent))
    engine.graph().attach(index, parent);
  try {
    script::Value settings = withPreset(state, descriptor);
    // The copy itself is ScriptObject's init, reached through superInit (see below).
    script::Value init = object.get("init");
    if (init.isFunction() || init.isTable())
      init.call({object, settings});
    else
      object.callMethod("copySetupTable", {settings});
  } catch (...) {
    engine.removeNode(index);
    throw;
  }
  return object;
}

}  // namespace mivella::engine
