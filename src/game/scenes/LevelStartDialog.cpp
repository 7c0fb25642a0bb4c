// The module "script/scenes/LevelStartDialog": the level-start pop-up as data, and its layout,
// which puts the pop-up beside the slot button that opened it, with its arrow pointing at it.
#include <algorithm>

#include "game/scenes/SceneModule.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using script::Call;
using script::State;
using script::Value;

constexpr double kGap = 90;        // from the button to the pop-up's near edge
constexpr double kEdgeRoom = 104;  // the least room between the button and the top or bottom edge
constexpr double kArrowLeftX = 20, kArrowRightInset = 27;

// lo when v <= lo, else hi when v >= hi, else v: with crossed bounds lo wins up to lo.
double clampLowFirst(double v, double lo, double hi) {
  if (v <= lo) return lo;
  if (v >= hi) return hi;
  return v;
}

int layout(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value source = self.get("source");
  if (!source.isTable()) return 0;
  double uw = unitWidth(s), uh = unitHeight(s);
  double sx = source.get<double>("screenX", 0), sy = source.get<double>("screenY", 0);
  double width = self.get<double>("width", 0), height = self.get<double>("height", 0);
  auto found = self.callMethod("getChild", {"arrow"});
  Value arrow = found.value();
  double x;
  if (sx < uw / 2) {
    x = sx + kGap;
    if (arrow.isTable()) {
      arrow.set("flipX", false);
      arrow.set("x", kArrowLeftX);
      arrow.set("anchor", "right");
    }
  } else {
    x = sx - width - kGap;
    if (arrow.isTable()) {
      arrow.set("flipX", true);
      arrow.set("x", width - kArrowRightInset);
      arrow.set("anchor", "left");
    }
  }
  double y = clampLowFirst((uh - height) / 2, sy + kEdgeRoom - height, sy - kEdgeRoom);
  self.set("x", x);
  self.set("y", y);
  if (arrow.isTable()) {
    arrow.set("y", sy - y);
    Value pivot = s.newTable();
    pivot.set("x", arrow.get<double>("x", 0));
    pivot.set("y", arrow.get<double>("y", 0));
    self.set("pivot", pivot);
  }
  return 0;
}

void install(State& s) {
  runDescriptors(s, "LevelStartDialog");
  descriptor(s, "dialogs", "levelStart").set("layout", s.function(layout));
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/scenes/LevelStartDialog", mivella::game::install);
