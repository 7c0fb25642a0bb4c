// The module "script/objects/Rollercoaster": the scenery of the roller coaster's ride. Up to five
// small carts travel the drawn track out and back while the ride runs, showing which big carts
// are full; the big carts with their chairs slide off to the left at the launch and come back
// at the stop.
#include <cmath>
#include <string>
#include <vector>

#include "engine/objects/Stations.h"
#include "game/objects/ObjectBase.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using namespace objects;
using script::Call;
using script::State;
using script::Value;

constexpr double kPi = 3.14159265358979323846;
constexpr double kCartSpacing = 32;  // small carts along the track
constexpr double kSlide = 700;       // the big carts' slide at the launch
constexpr int kSmallCarts = 5;

double atan2Of(const Value& from, const Value& to) {
  return std::atan2(to.get<double>("y", 0) - from.get<double>("y", 0),
                    to.get<double>("x", 0) - from.get<double>("x", 0));
}
double distanceOf(const Value& a, const Value& b) {
  return std::hypot(b.get<double>("x", 0) - a.get<double>("x", 0),
                    b.get<double>("y", 0) - a.get<double>("y", 0));
}
// b moved by a full turn towards a when the two headings lie more than half a turn apart.
double unwrapTowards(double b, double a) {
  if (std::abs(b - a) > kPi) return b < a ? b + 2 * kPi : b - 2 * kPi;
  return b;
}

// Every point's distance to the next and its heading: the mean of the incoming and outgoing
// headings, so a cart turns smoothly through a corner.
void prepareTrack(const Value& self) {
  std::vector<Value> path = self.get("ridePath").items();
  double length = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Value& p1 = path[i];
    if (i + 1 < path.size()) {
      const Value& p2 = path[i + 1];
      double r1 = atan2Of(p1, p2);
      double d = distanceOf(p1, p2);
      p1.set("distance", d);
      length += d;
      if (i > 0) {
        double r0 = atan2Of(path[i - 1], p1);
        p1.set("r", (r0 + unwrapTowards(r1, r0)) / 2);
      } else {
        p1.set("r", r1);
      }
    } else if (i > 0) {
      p1.set("r", atan2Of(path[i - 1], p1));
    } else {
      p1.set("r", 0);
    }
  }
  self.set("ridePathLength", length);
}

int onLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callClass(s, "Object", "onLevelInitialized", {self});
  self.callMethod("cpp_onLevelInitialized");
  engine::Stations& st = engine::Stations::of(s);
  Value level = tasks::level(s);
  std::string where = self.get("roomText").toString();  // " in room '...'", from the engine's set-up
  Value path = self.get("ridePath");
  if (!path.isTable() || path.length() == 0) {
    st.reportBadSetting(self, "ridePath",
                        "the track needs at least one point" + where + "; the ride is out of play");
    self.set("usedInGameplay", false);
    self.set("clickable", false);
    for (const Value& cart : self.get("carts").items()) cart.set("usedInGameplay", false);
    self.set("smallCarts", s.newTable());
    return 0;
  }
  // Small cart i shows whether big cart i is full: one past the carts has nothing to show.
  Value small = s.newTable();
  double carts = double(self.get("carts").length());
  for (int i = 1; i <= kSmallCarts; ++i) {
    std::string key = "smallCart" + std::to_string(i);
    Value name = self.get(key);
    if (!name.isString()) continue;
    Value sprite = callIf(level, "getSpriteExt", {name}).value();
    if (!sprite.isTable()) continue;
    if (double(small.length()) >= carts) {
      st.reportBadSetting(self, key,
                          "more small carts than the ride's " + std::to_string(int(carts)) + " carts" +
                              where + "; '" + name.toString() + "' stays where it is");
      continue;
    }
    small.set(double(small.length() + 1), sprite);
  }
  prepareTrack(self);
  // The small carts ride 32 apart: more than the track holds would run past its end.
  double length = self.get<double>("ridePathLength", 0);
  while (small.length() > 1 && double(small.length() - 1) * kCartSpacing > length) {
    st.reportBadSetting(self, "smallCart" + std::to_string(small.length()),
                        "the track is too short for " + std::to_string(small.length()) + " small carts" +
                            where + "; the last stays where it is");
    small.set(double(small.length()), Value());
  }
  self.set("smallCarts", small);
  return 0;
}

// Where a cart stands after d units along the track, and its heading.
void placeOnTrack(const std::vector<Value>& path, double d, double& x, double& y, double& r) {
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Value &a = path[i], &b = path[i + 1];
    double len = a.get("distance").isNumber() ? a.get<double>("distance", 0) : distanceOf(a, b);
    if (d <= len) {
      double f = len > 0 ? d / len : 0;
      double ax = a.get<double>("x", 0), ay = a.get<double>("y", 0);
      x = ax + (b.get<double>("x", 0) - ax) * f;
      y = ay + (b.get<double>("y", 0) - ay) * f;
      double rb = b.get<double>("r", 0);
      double ra = unwrapTowards(a.get<double>("r", 0), rb);
      r = ra + (rb - ra) * f;
      return;
    }
    d -= len;
  }
  const Value& last = path.back();
  x = last.get<double>("x", 0);
  y = last.get<double>("y", 0);
  r = last.get<double>("r", 0);
}

int updateRiding(Call& c) {
  Value self = c.value(1);
  double F = c.number(2, 0);
  std::vector<Value> path = self.get("ridePath").items();
  std::vector<Value> small = self.get("smallCarts").items();
  if (path.empty() || small.empty()) return 0;
  double g = F < 0.5 ? 2 * F : 2 - 2 * F;
  g = g * g * (3 - 2 * g);
  double travel = self.get<double>("ridePathLength", 0) - double(small.size() - 1) * kCartSpacing;
  for (std::size_t i = 0; i < small.size(); ++i) {
    double x = 0, y = 0, r = 0;
    placeOnTrack(path, g * travel + double(i) * kCartSpacing, x, y, r);
    small[i].set("x", x);
    small[i].set("y", y);
    small[i].set("rotation", r * 180 / kPi);
  }
  return 0;
}

// Every cart and chair slides from the x it had when first moved.
int setCartPositions(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  double f = c.number(2, 0);
  auto slide = [&](const Value& node) {
    if (!node.isTable()) return;
    Value original = node.get("original");
    if (!original.isTable()) {
      original = s.newTable();
      original.set("x", node.get<double>("x", 0));
      node.set("original", original);
    }
    node.set("x", original.get<double>("x", 0) - kSlide * f * f);
  };
  for (const Value& cart : self.get("carts").items()) {
    slide(cart);
    for (const Value& chair : cart.get("rideChairs").items())
      slide(chair);  // the engine's list of its chairs
  }
  return 0;
}

int updateLaunch(Call& c) {
  c.value(1).callMethod("setCartPositions", {c.number(2, 0)});
  return 0;
}

int onLaunched(Call& c) {
  Value self = c.value(1);
  std::vector<Value> carts = self.get("carts").items();
  std::vector<Value> small = self.get("smallCarts").items();
  for (std::size_t i = 0; i < small.size(); ++i) {
    Value group = i < carts.size() ? carts[i].get("group") : Value();
    small[i].set("frame", group.isTable() && !group.rawget("__deleted").toBool() ? 1 : 0);
  }
  self.callMethod("setCartPositions", {1});
  return 0;
}

int updateStopping(Call& c) {
  c.value(1).callMethod("setCartPositions", {1 - c.number(2, 0)});
  return 0;
}

int onStopped(Call& c) {
  c.value(1).callMethod("setCartPositions", {0});
  return 0;
}

const script::Method kMethods[] = {{"onLevelInitialized", onLevelInitialized},
                                   {"updateRiding", updateRiding},
                                   {"updateLaunch", updateLaunch},
                                   {"onLaunched", onLaunched},
                                   {"updateStopping", updateStopping},
                                   {"onStopped", onStopped},
                                   {"setCartPositions", setCartPositions}};

void install(State& s) {
  s.dofile("script/objects/Object");
  s.setGlobal("Rollercoaster", s.getClass("Rollercoaster").methods(kMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/Rollercoaster", mivella::game::install);
