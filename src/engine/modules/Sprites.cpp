// The module "engine/sprites": the engine's node classes in KQ. Their native surface is
// installed with the engine, each class's in its own file.
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::engine {
namespace {

void install(script::State& s) {
  script::Value kq = s.global("KQ");
  for (const char* name :
       {"ScriptObject", "GameNode", "Sprite", "Button", "Label", "Dialog", "ParticleEffect"})
    kq.set(name, s.getClass(name).record());
}

}  // namespace
}  // namespace mivella::engine

MIVELLA_NATIVE_MODULE("engine/sprites", mivella::engine::install);
