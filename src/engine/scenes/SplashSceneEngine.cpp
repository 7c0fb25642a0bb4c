// The engine's half of the splash: at the picture's centre a line that says the game is
// loading, the child "sub" that the splash's layout keeps in place on every screen.
#include "engine/scenes/SceneClasses.h"
#include "engine/scenes/Scenes.h"
#include "script/Binding.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

int onSceneBuilt(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1);
  if (self.callMethod("getChild", {"sub"}).value().isTable()) return 0;
  Value d = s.newTable();
  d.set("class", "Label");
  d.set("name", "sub");
  d.set("setup", "txt");
  d.set("textId", "LOADING");
  d.set("textScale", 48);
  d.set("anchor", "center");
  Scenes::of(s).build(d, Engine::of(s).indexOf(self), "scenes.splash sub", "Label");
  return 0;
}

const script::Method kMethods[] = {{"onSceneBuilt", onSceneBuilt}};

}  // namespace

void installSplashScene(script::State& s) { s.getClass("SplashScene").methods(kMethods); }

}  // namespace mivella::engine
