// The module "script/scenes/MapScene": the world map and its slot buttons' preset as data, and
// the map's decoration hook animateEpisode: the fire of the second region, and the turning
// Ferris wheel with its carts and the airplane's map icon in the third.
#include <cmath>
#include <numbers>

#include "game/scenes/SceneModule.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

constexpr int kCarts = 8;
constexpr double kWheelX = 1230, kWheelY = 860, kWheelRadius = 240;
constexpr double kTurnMs = 30000;

Value sprite(State& s, const Value& parent, const char* image, double x, double y, const char* anchor) {
  Value d = s.newTable();
  d.set("class", "Sprite");
  d.set("image", image);
  d.set("x", x);
  d.set("y", y);
  if (anchor) d.set("anchor", anchor);
  auto made = parent.callMethod("newChild", {d});
  return made.value();
}

void turn(State& s, const Value& wheel) {
  Value step = s.newTable(), steps = s.newTable();
  step.set("rotation", "ccw");
  step.set("duration", kTurnMs);
  steps.set(1, step);
  wheel.callMethod("animate", {steps});
}

// The back wheel's tick: the carts ride its circle, 45 degrees apart, moved only when it turned.
int placeCarts(Call& c) {
  Value wheel = c.value(1);
  double r = wheel.get<double>("rotation", 0) * 2 * std::numbers::pi / 360;
  Value last = wheel.get("lastCartAngle");
  if (last.isNumber() && last.toNumber() == r) return 0;
  wheel.set("lastCartAngle", r);
  Value carts = wheel.get("carts");
  for (int i = 1; i <= kCarts && carts.isTable(); ++i) {
    Value cart = carts.get(i);
    if (!cart.isTable()) continue;
    double a = r + i * (2 * std::numbers::pi / kCarts);
    cart.set("x", kWheelX + std::cos(a) * kWheelRadius);
    cart.set("y", kWheelY + std::sin(a) * kWheelRadius);
  }
  return 0;
}

void ferrisWheel(State& s, const Value& parent, const Value& world) {
  Value back = sprite(s, parent, "ferris-wheel:room3_map", 1236, 870, "center");
  Value carts = s.newTable();
  for (int i = 1; i <= kCarts; ++i) carts.set(i, sprite(s, parent, "ferris-cart:room3_map", 0, 0, "top"));
  Value front = sprite(s, parent, "ferris-wheel:room3_map", 1222, 907, "center");
  sprite(s, parent, "ferris-front:room3_map", 1227, 860, "top");
  if (back.isTable()) turn(s, back);
  if (front.isTable()) turn(s, front);
  if (back.isTable()) {
    back.set("carts", carts);
    back.set("onTick", s.function(placeCarts));
  }
  Value airplane = s.global("AirplaneGame");
  Value icon = airplane.isTable() ? airplane.get("createClickableMapIcon") : Value();
  if (icon.isFunction()) icon.call({parent, world});
}

int animateEpisode(Call& c) {
  State& s = c.state();
  Value parent = c.value(2), world = c.value(4);
  double episode = c.number(3, 0);
  if (!parent.isTable()) return 0;
  if (episode == 2) {
    Value fire = sprite(s, parent, "fire:room2", 0, 0, nullptr);
    if (fire.isTable()) {
      fire.set("scale", 0.5);
      fire.set("frameTime", 94);
    }
  } else if (episode == 3) {
    ferrisWheel(s, parent, world);
  }
  return 0;
}

void install(State& s) {
  runDescriptors(s, "MapScene");
  descriptor(s, "scenes", "map").set("animateEpisode", s.function(animateEpisode));
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/scenes/MapScene", mivella::game::install);
