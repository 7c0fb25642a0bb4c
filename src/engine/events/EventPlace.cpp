// The event's place in the level: its class found (its module loaded on first use), built with
// the descriptor's keys as fields, ticked by a component of its own every frame.
#include "engine/events/EventPlace.h"

#include <memory>

#include "engine/host/Host.h"
#include "engine/host/ObjectFactory.h"
#include "engine/loop/Engine.h"
#include "script/NativeModule.h"

MIVELLA_ENGINE_CLASS("Event", "ScriptObject");
MIVELLA_ENGINE_CLASS("EventObject", "Object");

namespace mivella::engine {
namespace {

using script::Value;

// Ticks the current level's event: the kinds' timers run on it, also before the event starts.
// The hook is called the way the frame loop calls the nodes' own: looked up through the event
// each frame, with where it is defined kept while it stays the same function.
class EventTicker final : public Component {
 public:
  static constexpr ComponentId kId = ComponentId::kEventTicker;
  explicit EventTicker(script::State& state) : state_(state), holder_(state.newTable()) {
    state_.watchHookKey("onTick");
    state_.push("onTick");
    key_ = state_.pop();
  }
  void frame(double ms) override {
    Value level = state_.global("level");
    if (!level.isTable()) return;
    holder_.set(1, level.get("event"));
    state_.callHook(holder_, 1, key_, ms, site_);
  }

 private:
  script::State& state_;
  Value holder_;  // [1]: the event of this frame
  Value key_;
  script::State::HookSite site_;
};

void ensureTicker(script::State& state) {
  Engine& e = Engine::of(state);
  if (!e.find<EventTicker>()) e.add(std::make_unique<EventTicker>(state));
}

// The progress bars the events show over their items: a back, a clipped front and a label.
void ensureBlueprints(script::State& state) {
  if (!state.global("blueprints").isTable()) state.setGlobal("blueprints", state.newTable());
  state.run(R"(
    local function bar(name, width, height)
      if blueprints[name] then return end
      blueprints[name] = { class = "ProgressBar", name = name, horizontal = true, maxPercentage = 99,
        back = { class = "Sprite", name = "back", width = width, height = height, resource = name .. "_back:gamescene" },
        front = { class = "Sprite", name = "front", width = width, height = height, resource = name .. "_front:gamescene" },
        label = { class = "Label", name = "label", y = -height, text = "0%" } }
    end
    bar("progressbar_default", 80, 14)
    bar("progressbar_big", 140, 22)
  )",
            "=event blueprints");
}

}  // namespace

void loadEventModules(script::State& state) {
  if (script::findNativeModule("script/events/Event")) state.dofile("script/events/Event");
  for (const std::string& name : script::nativeModuleNames())
    if (name.starts_with("script/events/") && name != "script/events/Event") state.dofile(name);
}

Value buildEvent(script::State& state, const Value& level, const Value& desc, const std::string& levelId) {
  Value eventDesc = desc.get("eventDesc");
  if (!eventDesc.isTable()) return Value();
  ensureTicker(state);
  ensureBlueprints(state);
  std::string cls = eventDesc.get("class").toString("Event");
  auto fail = [&](const std::string& key, const std::string& problem) {
    Engine::of(state).reportError("Level '" + levelId + "', event '" + cls + "': " + key + ": " + problem +
                                  "; the shift plays without the event");
    return Value();
  };
  if (!eventDesc.get("class").isNil() && !eventDesc.get("class").isString())
    return fail("class", "a class name must be a text");
  if (state.classRecord(cls).isNil()) return fail("class", "no event class is named '" + cls + "'");
  Value event;
  std::string problem;
  try {
    event = buildObject(state, eventDesc, kNoNode, "Event");
  } catch (const script::ScriptError& e) {
    problem = e.what();
  }
  if (!problem.empty()) return fail("eventDesc", problem);
  level.set("event", event);
  state.setGlobal("event", event);
  return event;
}

void setUpEvent(script::State& state, const Value& level) {
  Value event = level.get("event");
  if (!event.isTable()) return;
  for (const char* step : {"onInitialized", "setupChallenge"})
    if (Value fn = event.get(step); fn.isFunction()) state.protectedCall(fn, {event});
}

}  // namespace mivella::engine
