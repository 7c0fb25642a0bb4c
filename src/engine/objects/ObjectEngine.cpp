// The module "engine/objects": the engine's own half of Object (the click controller, the
// engine's worker choice and work start, the appearance) and work tasks counted on their
// object.
#include "engine/objects/ObjectEngine.h"

#include <string>

#include "engine/host/Host.h"
#include "engine/objects/Stations.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

std::uint32_t indexOf(Call& c, int i) { return Engine::of(c.state()).indexOf(c.value(i)); }

// A click on an object joined to another object's clicks is that object's click.
int cppOnClick(Call& c) {
  Stations& st = Stations::of(c.state());
  std::uint32_t owner = st.controllerOf(indexOf(c, 1));
  Value ownerObject = owner == kNoNode ? Value() : st.engine().objectOf(owner);
  if (!ownerObject.isTable() || !ownerObject.get("onClick").isFunction()) return c.push(false);
  ownerObject.callMethod("onClick");
  return c.push(true);
}

// The heroine works every object unless the object names its own worker.
int cppGetWorkCharacter(Call& c) {
  Value hero = c.state().global("hero");
  if (Engine::of(c.state()).indexOf(hero) == kNoNode) return c.pushNil();
  return c.push(hero);
}

int cppOnWorkStart(Call& c) { return c.push(indexOf(c, 1) != kNoNode); }

// A plain object has no work logic: its work lasts the task's duration and ends quietly.
int onWorkUpdate(Call& c) { return c.pushNil(); }
int onWorkFinish(Call&) { return 0; }
int cppOnLevelInitialized(Call&) { return 0; }

int addObjectToController(Call& c) {
  std::uint32_t owner = indexOf(c, 1), member = indexOf(c, 2);
  if (owner != kNoNode && member != kNoNode) Stations::of(c.state()).join(owner, member);
  return 0;
}

// Headless, the look an object would take is recorded: its image and, for a stock holder,
// the stock the player sees.
int updateAppearance(Call& c) {
  Stations& st = Stations::of(c.state());
  std::uint32_t self = indexOf(c, 1);
  if (self == kNoNode) return 0;
  std::string ref = c.value(1).get("baseAnimation").toString();
  if (const Stations::Button* b = st.findButton(self); b && b->usesStock)
    ref += " " + std::to_string(static_cast<long long>(b->displayStock));
  st.engine().record("appearance", self, ref);
  return 0;
}

// The value calculation until the service component brings the full one: the object's own
// setting, else the level's tuning value, else the default. A value nobody defines, asked
// without a default, counts as 0 and is reported, so that arithmetic on it cannot fail.
int calcValue(Call& c) {
  Value self = c.value(1);
  std::string key = c.string(2, "");
  Value own = self.isTable() ? self.get(key) : Value();
  if (own.isNumber()) return c.push(own);
  Value level = c.state().global("level");
  Value values = level.isTable() ? level.get("values") : Value();
  Value tuned = values.isTable() ? values.get(key) : Value();
  if (tuned.isNumber()) return c.push(tuned);
  if (!c.isNil(3)) return c.push(c.value(3));
  Stations::of(c.state()).reportBadSetting(self, key, "no value and no default; 0 is used");
  return c.push(0);
}

// The mouse's frame: the pause before its next appearance runs down while it is hidden. It runs
// every frame as a handful of reads and one write on the mouse, so it is script code, compiled:
// its reads cost no crossing from C++ and no key text pushed.
const char kMouseTickKey = 0;
const Value& mouseTick(script::State& s) {
  return s.runOnce(&kMouseTickKey, R"lua(
    local type, tonumber, error = type, tonumber, error
    return function(mouse, ms)
      if ms == nil then
        ms = 0
      else
        ms = tonumber(ms) or error("bad argument #2 to 'mouseTick' (number expected, got " .. type(ms) .. ")", 2)
      end
      local tick = mouse.tick  -- read once: a method read has no effect of its own
      if type(tick) == "function" then tick(mouse, ms) end
      if mouse.visible or mouse.showing then return end
      local delay = mouse.showDelay
      local left = (type(delay) == "number" and delay or 0) - ms
      mouse.showDelay = left
      if left <= 0 and type(mouse.doShow) == "function" then mouse:doShow() end
    end
  )lua",
                   "=mouseTick");
}

int getWorkTaskCount(Call& c) { return c.push(Stations::of(c.state()).workTaskCount(indexOf(c, 1))); }

const script::Method kObjectMethods[] = {{"cpp_onClick", cppOnClick},
                                         {"cpp_getWorkCharacter", cppGetWorkCharacter},
                                         {"cpp_onWorkStart", cppOnWorkStart},
                                         {"onWorkUpdate", onWorkUpdate},
                                         {"onWorkFinish", onWorkFinish},
                                         {"cpp_onLevelInitialized", cppOnLevelInitialized},
                                         {"addObjectToController", addObjectToController},
                                         {"updateAppearance", updateAppearance}};
const script::Property kObjectProperties[] = {{"workTaskCount", getWorkTaskCount, script::kReadOnly}};
const script::Method kValueMethods[] = {{"calcValue", calcValue}};

void install(script::State& s) {
  Stations::of(s);
  script::ClassBuilder sprite = s.getClass("SpriteExt");
  if (sprite.record().rawget("calcValue").isNil()) sprite.methods(kValueMethods);
  s.getClass("Object").methods(kObjectMethods).properties(kObjectProperties);
  if (s.classRecord("MivLevel").isTable()) s.getClass("MivLevel").record().set("mouseTick", mouseTick(s));
  installWorkCycle(s);
  installButtonEngine(s);
  installRideCycles(s);
  installOrderingQueue(s);
}

}  // namespace
}  // namespace mivella::engine

MIVELLA_NATIVE_MODULE("engine/objects", mivella::engine::install);
