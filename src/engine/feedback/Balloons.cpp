// The engine's speech balloon: shown, closed over a time (after which it leaves its owner's
// registry and the scene), or removed at once; and the presets of its buttons.
#include "engine/feedback/Feedback.h"
#include "engine/feedback/FeedbackBindings.h"
#include "engine/host/Host.h"
#include "script/Binding.h"

MIVELLA_ENGINE_CLASS("Object", "SpriteExt");
MIVELLA_ENGINE_CLASS("BalloonDialog", "Dialog");
MIVELLA_ENGINE_CLASS("TypeLabel", "Label");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

std::uint32_t selfIndex(Call& c) { return Engine::of(c.state()).indexOf(c.value(1)); }

// Builds a descriptor's `children` below node, and theirs below them.
void buildChildren(const Value& node, const Value& desc, int depth) {
  Value children = desc.isTable() ? desc.get("children") : Value();
  if (!children.isTable() || depth > 32) return;
  for (double i = 1;; ++i) {
    Value item = children.get(i);
    if (!item.isTable()) break;
    script::Answer child = node.callMethod("newChild", {item});
    if (!child.value().isNil()) buildChildren(child.value(), item, depth + 1);
  }
}

// The balloon's settings, then its label and its content as nodes of its own.
int init(Call& c) {
  Value self = c.value(1), desc = c.value(2);
  c.state().superInit("BalloonDialog", self, desc);
  buildChildren(self, desc, 0);
  Value content = desc.isTable() ? desc.get("content") : Value();
  if (content.isTable())
    if (script::Answer node = self.callMethod("newChild", {content}); !node.value().isNil())
      buildChildren(node.value(), content, 1);

  return 0;
}

int onShow(Call& c) {
  Engine& e = Engine::of(c.state());
  std::uint32_t self = selfIndex(c);
  if (self == kNoNode) return 0;
  e.graph().at(self).visible = true;
  Feedback::of(c.state()).recordBalloon("balloon", self);
  return 0;
}

int onHide(Call& c) {
  std::uint32_t self = selfIndex(c);
  if (self != kNoNode) Feedback::of(c.state()).hideBalloon(self, c.number(2, 0));
  return 0;
}

int removeFromParent(Call& c) {
  std::uint32_t self = selfIndex(c);
  if (self == kNoNode) return 0;
  Feedback& f = Feedback::of(c.state());
  f.recordBalloon("balloonRemoved", self);
  f.engine().removeNode(self);
  return 0;
}

// The engine half of an object's click on one of its balloons: nothing is handled here, so
// the balloon's routing goes on to the level and the event.
int objectOnMessageClick(Call& c) { return c.push(false); }

const script::Method kBalloonMethods[] = {
    {"init", init}, {"onShow", onShow}, {"onHide", onHide}, {"removeFromParent", removeFromParent}};
const script::Method kObjectMethods[] = {{"onMessageClick", objectOnMessageClick}};

// The balloon buttons' presets, for any preset table that lacks them: clickable buttons, the
// yes/no pair without the click sound (the answer has its own).
void addButtonPresets(script::State& s) {
  Value setups = s.global("setups");
  if (!setups.isTable()) {
    setups = s.newTable();
    s.setGlobal("setups", setups);
  }
  if (setups.rawget("btn").isNil()) {
    Value btn = s.newTable();
    btn.set("clickable", true);
    btn.set("clickSound", "sound_button_click:sound");
    setups.set("btn", btn);
  }
  if (setups.rawget("silent_btn").isNil()) {
    Value silent = s.newTable();
    silent.set("clickable", true);
    silent.set("clickSound", "");
    setups.set("silent_btn", silent);
  }
}

}  // namespace

void installBalloonDialog(script::State& s) {
  s.getClass("BalloonDialog").methods(kBalloonMethods);
  s.getClass("Object").methods(kObjectMethods);
  addButtonPresets(s);
}

}  // namespace mivella::engine
