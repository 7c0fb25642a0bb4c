// Appearance layers of every sprite (and so of every object and character): a layer shows one
// value at a time. A descriptor's `appearanceLayers` (layer -> value -> image) says which image a
// value shows; a sprite without one (a character, whose graphics carry their layers) shows the
// value by name. Headless, the layers are the sprite's `appearances` table and each change is
// recorded.
#include <string>

#include "engine/loop/Engine.h"
#include "engine/scene/NodeBindings.h"
#include "script/Binding.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

std::string spriteName(const Value& self) {
  std::string name = self.get("name").toString();
  return name.empty() ? self.get("className").toString("sprite") : name;
}

void recordLayer(Call& c, const Value& self, const std::string& ref) {
  Engine& e = Engine::of(c.state());
  e.record("appearanceLayer", e.indexOf(self), ref);
}

int removeLayer(Call& c, const Value& self, const std::string& layer) {
  Value layers = self.get("appearances");
  if (!layers.isTable() || layers.get(layer).isNil()) return 0;  // never set: nothing changes
  layers.set(layer, Value());
  recordLayer(c, self, layer + " off");
  return 0;
}

// setAppearance(layer, value [, worth]). A value without a layer goes on the layer of its own
// name, as most layers are named after the value they show; no value takes the layer off.
int setAppearance(Call& c) {
  Value self = c.value(1), value = c.value(3);
  if (!value.isString() && !value.isNumber()) return removeLayer(c, self, c.value(2).toString());
  const std::string shown = value.toString();
  std::string layer = c.value(2).toString();
  if (layer.empty()) layer = shown;

  std::string ref = layer + " " + shown;
  Value described = self.get("appearanceLayers");
  if (described.isTable()) {
    Value images = described.get(layer);
    Value image = images.isTable() ? images.get(shown) : Value();
    if (image.isString()) {
      ref += " " + image.toString();
    } else {
      std::string key = "appearanceLayers." + layer;
      Engine::of(c.state()).reportError(
          "Sprite '" + spriteName(self) +
          "': " + (images.isTable() ? key + " has no value '" + shown + "'" : "it has no " + key) +
          "; the layer shows nothing");
    }
  }
  self.tableAt("appearances").set(layer, shown);
  recordLayer(c, self, ref);
  return 0;
}

int removeAppearance(Call& c) { return removeLayer(c, c.value(1), c.value(2).toString()); }

const script::Method kMethods[] = {{"setAppearance", setAppearance}, {"removeAppearance", removeAppearance}};

}  // namespace

void installAppearance(script::State& s) { s.getClass("SpriteExt").methods(kMethods); }

}  // namespace mivella::engine
