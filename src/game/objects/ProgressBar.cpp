// The module "script/objects/ProgressBar": a background, a fill clipped to the progress and a
// percentage label; the special events show their items' progress with it.
#include <algorithm>
#include <cmath>
#include <cstdio>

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

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  // Both are set before superInit, so whatever it writes to these keys stands.
  self.set("progress", 0);
  self.set("maxPercentage", 99);
  s.superInit("ProgressBar", self, desc);
  self.set("horizontal", tasks::unlessFalse(self.get("horizontal")));
  for (const char* part : {"back", "front", "label"}) {
    // Only the descriptor's own entry counts. The child built from it is stored under the same
    // key; a bar without a front or label still works, because update and setLabel skip a missing
    // part.
    Value child = desc.isTable() ? desc.rawget(part) : Value();
    if (child.isTable()) self.set(part, self.callMethod("newChild", {child}).value());
  }
  tasks::setDefault(self, "startClip", 0);
  tasks::setDefault(self, "endClip", 0);
  // Needs the front child and both clip margins in place, hence last.
  self.callMethod("update");
  return 0;
}

void setLabel(const Value& self, const char* text) {
  Value label = self.get("label");
  if (label.isTable()) label.set("text", text);
}

int setProgress(Call& c) {
  Value self = c.value(1);
  double p = c.number(2, 0);
  // Negative progress is stored as 0, while a value above 1 is kept and treated as full by update.
  self.set("progress", p <= 0 ? 0 : p);
  if (p >= 1) {
    setLabel(self, "100%");
  } else if (p <= 0) {
    setLabel(self, "0%");
  } else {
    Value most = self.get("maxPercentage");
    // The cap keeps an unfinished bar from reading 100%: 0.997 gives 99.7, which would round to
    // 100, but with maxPercentage 99 the label says 99%.
    double shown = most.isNumber() ? std::min(most.toNumber(), p * 100) : p * 100;
    char text[32];
    std::snprintf(text, sizeof text, "%.0f%%", shown);
    setLabel(self, text);
  }
  self.callMethod("update");
  return 0;
}

int update(Call& c) {
  State& s = c.state();
  Value self = c.value(1), front = self.get("front");
  if (!front.isTable()) return 0;
  double progress = self.get<double>("progress", 0);
  // A full bar drops its clip altogether, so the margins no longer hide anything.
  if (progress >= 1) {
    callIf(front, "removeClipShape");
    front.set("clipRect", Value());
    return 0;
  }
  Value anchor = front.get("anchor");
  // The clip starts at the fill's top left corner, which is its position less its anchor.
  double left = front.get<double>("x", 0) - (anchor.isTable() ? anchor.get<double>("x", 0) : 0);
  double top = front.get<double>("y", 0) - (anchor.isTable() ? anchor.get<double>("y", 0) : 0);
  double width = front.get<double>("width", 0), height = front.get<double>("height", 0);
  double start = self.get<double>("startClip", 0), end = self.get<double>("endClip", 0);
  Value clip = s.newTable();
  if (self.get("horizontal").toBool()) {
    clip.set("x", left);
    clip.set("y", top);
    // With width 200, both margins 10 and progress 0.5 this is 10 + 180 * 0.5 = 100. At progress 0
    // the start margin stays visible.
    clip.set("width", start + (width - start - end) * progress);
    clip.set("height", height);
  } else {
    // The vertical fill grows from the bottom, so the end margin is the part always shown: height
    // 100, margins 10 and progress 0.5 show 50, starting 50 below the top.
    double shown = (height - start - end) * progress + end;
    clip.set("x", left);
    clip.set("y", top + height - shown);
    clip.set("width", width);
    clip.set("height", shown);
  }
  front.set("clipRect", clip);
  return 0;
}

// Leaves the same state as setProgress with 1, without calling it.
int finish(Call& c) {
  Value self = c.value(1);
  self.set("progress", 1);
  setLabel(self, "100%");
  self.callMethod("update");
  return 0;
}

const script::Method kMethods[] = {
    {"init", init}, {"setProgress", setProgress}, {"update", update}, {"finish", finish}};

void install(State& s) {
  s.setGlobal("ProgressBar", s.deriveClass("ProgressBar", "SpriteExt").methods(kMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/ProgressBar", mivella::game::install);
