// The module "script/objects/StatusTimers": status displays that also follow the running timer
// of their source. CookerTimer turns a pointer once over preparing, ready time and decay;
// ChangerTimer turns it over the source's stages; ChangerWheel steps through its frames.
#include <algorithm>
#include <string>

#include "game/objects/ObjectBase.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using namespace objects;
using script::Call;
using script::State;
using script::Value;

// The base state update without an animation duration, then the reset of an "inactive" dial.
int resetOnInactive(Call& c, const char* field) {
  Value self = c.value(1);
  std::string state = c.string(2, "");
  callClass(c.state(), "StatusObject", "statusUpdate", {self, state, c.value(3), c.value(4)});
  if (state == "inactive") self.set(field, 0);
  return 0;
}
int cookerStatusUpdate(Call& c) { return resetOnInactive(c, "rotation"); }
int wheelStatusUpdate(Call& c) { return resetOnInactive(c, "frame"); }

int cookerFraction(Call& c) {
  Value self = c.value(1);
  double f = c.number(3, 0);
  std::string shown = self.get("curStatus").toString();
  double total = 0;
  if (shown == "prepare")
    total = f / 3;
  else if (shown == "ready")
    total = 1.0 / 3 + f / 3;
  else if (shown == "decay")
    total = 2.0 / 3 + f / 3;
  self.set("rotation", 360 * total);
  return c.pushNil();
}

// How far along the source's stages the timer is, one share per stage and one for decay.
double stageFraction(const Value& self, const Value& source, double f) {
  std::string shown = self.get("curStatus").toString();
  Value stages = source.isTable() ? source.get("stages") : Value();
  double n = stages.isTable() ? static_cast<double>(stages.length()) : 0;
  bool decayStage = source.isTable() && source.get("decayStage").toBool();
  if (shown == "prepare") return 0;
  if (shown == "ready") return decayStage ? n * f / (n + 1) : f;
  if (shown == "decay") return decayStage ? (n + f) / (n + 1) : 1;
  return f;
}

int changerFraction(Call& c) {
  Value self = c.value(1);
  self.set("rotation", 360 * stageFraction(self, c.value(2), c.number(3, 0)));
  return c.pushNil();
}

int wheelFraction(Call& c) {
  Value self = c.value(1);
  double frames = self.get<double>("frameCount", 1);
  self.set("frame", std::min(frames - 1, frames * stageFraction(self, c.value(2), c.number(3, 0))));
  return c.pushNil();
}

const script::Method kCooker[] = {{"statusUpdate", cookerStatusUpdate},
                                  {"status_onUpdateStatusFraction", cookerFraction}};
const script::Method kChanger[] = {{"status_onUpdateStatusFraction", changerFraction}};
const script::Method kWheel[] = {{"statusUpdate", wheelStatusUpdate},
                                 {"status_onUpdateStatusFraction", wheelFraction}};

void install(State& s) {
  s.dofile("script/objects/StatusObject");
  for (auto [name, base, methods] :
       {std::tuple{"CookerTimer", "StatusObject", std::span<const script::Method>(kCooker)},
        std::tuple{"ChangerTimer", "CookerTimer", std::span<const script::Method>(kChanger)},
        std::tuple{"ChangerWheel", "StatusObject", std::span<const script::Method>(kWheel)}})
    s.setGlobal(name, s.deriveClass(name, base).methods(methods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/StatusTimers", mivella::game::install);
