// The module "script/scenes/SplashScene": the splash, its transition and the fail scene as
// data, and the splash's layout, which fits the 2048 x 1536 picture to the screen's width.
#include "game/scenes/SceneModule.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

constexpr double kPictureWidth = 2048;

int layout(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  double w = unitWidth(s), h = unitHeight(s), scale = w / kPictureWidth;
  self.set("scale", scale);
  self.set("x", w / 2);
  self.set("y", h / 2);
  auto sub = self.callMethod("getChild", {"sub"});
  if (sub.value().isTable()) {
    sub.value().set("x", (w / 2) / scale);
    sub.value().set("y", (h / 2) / scale);
  }
  return 0;
}

void install(State& s) {
  runDescriptors(s, "SplashScene");
  descriptor(s, "scenes", "splash").set("layout", s.function(layout));
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/scenes/SplashScene", mivella::game::install);
