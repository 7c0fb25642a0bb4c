// The module "script/objects/Object": the system's half of the engine's Object class.
#include "game/objects/ObjectBalloons.h"
#include "game/objects/ObjectBase.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

void install(script::State& s) {
  script::Value object = s.getClass("Object").record();
  s.setGlobal("Object", object);
  installObjectBalloons(s, object);
  installObjectBase(s, object);
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/Object", mivella::game::install);
