// The module "script/scenes/EpisodeDialog": the episode title card as data, and its layout,
// which centres it on the screen's width again, its centre above the top edge.
#include "game/scenes/SceneModule.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;

constexpr double kAboveTop = -100;

int layout(Call& c) {
  c.value(1).set("x", unitWidth(c.state()) / 2);
  c.value(1).set("y", kAboveTop);
  return 0;
}

void install(State& s) {
  runDescriptors(s, "EpisodeDialog");
  descriptor(s, "dialogs", "episode").set("layout", s.function(layout));
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/scenes/EpisodeDialog", mivella::game::install);
