// The module "script/scenes/HouseScene": the house scene with its seven rooms as data, its
// layout, which keeps the three buttons at the right edge, and the husband's character in the
// house, HouseTobiah.
#include "game/scenes/SceneModule.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

int layout(Call& c) {
  Value self = c.value(1);
  double w = unitWidth(c.state());
  for (const char* name : {"button_zoomOut", "button_back"})
    if (auto b = self.callMethod("getChild", {name}); b.value().isTable()) b.value().set("x", w - 200);
  if (auto b = self.callMethod("getChild", {"gamecenter"}); b.value().isTable()) b.value().set("x", w - 100);
  return 0;
}

int tobiahInit(Call& c) {
  Value base = c.state().classRecord("MivCharacter").get("init");
  if (!base.isFunction()) base = c.state().classRecord("HouseTobiah").get("superInit");

  base.call({c.value(1), c.value(2)});
  return 0;
}

const script::Method kTobiah[] = {{"init", tobiahInit}};

void install(State& s) {
  runDescriptors(s, "HouseScene");
  descriptor(s, "scenes", "house").set("layout", s.function(layout));
  s.setGlobal("HouseTobiah", s.deriveClass("HouseTobiah", "MivCharacter").methods(kTobiah).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/scenes/HouseScene", mivella::game::install);
