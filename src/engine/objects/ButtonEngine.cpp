// IngredientButton's engine half: the state property with its timers, the stock and the
// shown stock, the copy of the button that flies to a point, and frame times fitted to a
// duration value.
#include <algorithm>
#include <string>

#include "engine/campaign/StationChoices.h"
#include "engine/host/Host.h"
#include "engine/objects/ObjectEngine.h"
#include "engine/objects/Stations.h"
#include "engine/resources/Resources.h"
#include "script/Binding.h"

MIVELLA_ENGINE_CLASS("IngredientButton", "Object");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

constexpr double kFlightMs = 400;  // how long a thrown copy is in the air

std::uint32_t selfIndex(Call& c) { return Engine::of(c.state()).indexOf(c.value(1)); }

Stations::Button* selfButton(Call& c) {
  std::uint32_t self = selfIndex(c);
  return self == kNoNode ? nullptr : &Stations::of(c.state()).button(self);
}

bool isState(const std::string& s) {
  return s == "inactive" || s == "prepare" || s == "available" || s == "decay";
}

int getState(Call& c) {
  Stations::Button* b = selfButton(c);
  return b ? c.push(b->state) : c.pushNil();
}

int setState(Call& c) {
  std::uint32_t self = selfIndex(c);
  std::string state = c.string(2, "");
  if (self == kNoNode) return 0;
  Stations& st = Stations::of(c.state());
  if (!isState(state)) {
    st.reportBadSetting(c.value(1), "state", "'" + state + "' is no state of a button");
    return 0;
  }
  st.setState(self, state, false, false);
  return 0;
}

int setIngredientState(Call& c) { return setState(c); }

int getStock(Call& c) {
  Stations::Button* b = selfButton(c);
  return b ? c.push(b->stock) : c.pushNil();
}
int setStock(Call& c) {
  double v = c.number(2);
  if (Stations::Button* b = selfButton(c)) b->stock = std::max(0.0, v), b->displayStock = b->stock;
  return 0;
}

// timer:reset(): the state's timer counts again from the start.
int resetTimer(Call& c) {
  Value owner = c.value(1).isTable() ? c.value(1).get("owner") : Value();
  std::uint32_t self = Engine::of(c.state()).indexOf(owner);
  if (self != kNoNode) Stations::of(c.state()).button(self).elapsed = 0;
  return 0;
}

// The running state timer: how long the button has been in its state and how long it lasts.
int getTimer(Call& c) {
  Stations::Button* b = selfButton(c);
  if (!b) return c.pushNil();
  Value timer = c.state().newTable();
  timer.set("owner", c.value(1));
  timer.set("reset", c.state().function(resetTimer));
  timer.set("time", b->elapsed);
  timer.set("duration", b->timed ? b->duration : -1);
  timer.set("active", b->timed);
  timer.set("clampedTimeLeft", b->timed ? std::max(0.0, b->duration - b->elapsed) : 0);
  // How far through its state the button is, 0 to 1 (a growing source shows its crop by it).
  timer.set("clampedFraction",
            b->timed && b->duration > 0 ? std::clamp(b->elapsed / b->duration, 0.0, 1.0) : 0);
  return c.push(timer);
}

int checkStock(Call& c) {
  Stations::Button* b = selfButton(c);
  return c.push(b && (!b->usesStock || b->stock > 0));
}

// incStock / decStock (units, show now): one unit when none is given; the shown stock follows
// at once only when asked.
int changeStock(Call& c, double sign) {
  std::uint32_t self = selfIndex(c);
  if (self == kNoNode) return 0;
  double units = c.number(2, 1);
  bool showNow = c.boolean(3);
  Stations& st = Stations::of(c.state());
  Stations::Button& b = st.button(self);
  double before = b.stock;
  b.stock = std::max(0.0, b.stock + sign * units);
  double moved = b.stock - before;
  if (showNow) b.displayStock = std::max(0.0, b.displayStock + moved);
  if (moved != 0) st.stockChanged(self);
  if (showNow && moved != 0) st.displayChanged(self, false);
  return 0;
}
int incStock(Call& c) { return changeStock(c, 1); }
int decStock(Call& c) { return changeStock(c, -1); }

int incDisplayStock(Call& c) {
  std::uint32_t self = selfIndex(c);
  if (self == kNoNode) return 0;
  Stations& st = Stations::of(c.state());
  st.button(self).displayStock += 1;
  st.displayChanged(self, false);
  return 0;
}

// animateIncDisplayStock(units, flight): the shown stock rises when the flight has landed; a
// flight that is already over raises it at once.
int animateIncDisplayStock(Call& c) {
  std::uint32_t self = selfIndex(c);
  if (self == kNoNode) return 0;
  double units = c.number(2, 1);
  Stations& st = Stations::of(c.state());
  std::uint32_t flight = st.engine().indexOf(c.value(3));
  if (flight != kNoNode) {
    st.riseOnLanding(flight, self, units);
    return 0;
  }
  st.button(self).displayStock += units;
  st.displayChanged(self, false);
  return 0;
}

// throwCopy(x, y, layer, fromPoint): a copy of the button's image flies from the button to the
// point in the layer (from the point to the button with fromPoint) and goes when it lands; the
// answer's `mod` is the flight.
int throwCopy(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), layer = c.value(4);
  if (Engine::of(s).indexOf(layer) == kNoNode) layer = self.get("parent");
  if (Engine::of(s).indexOf(layer) == kNoNode) return c.pushNil();
  Value desc = s.newTable();
  desc.set("class", "Sprite");
  desc.set("name", self.get("name").toString() + " copy");
  desc.set("baseAnimation", self.get("baseAnimation"));
  double fromX = self.get<double>("x", 0), fromY = self.get<double>("y", 0);
  double toX = c.number(2, 0), toY = c.number(3, 0);
  if (c.boolean(5)) std::swap(fromX, toX), std::swap(fromY, toY);
  desc.set("x", fromX);
  desc.set("y", fromY);
  Value copy = layer.callMethod("newChild", {desc}).value();
  if (!copy.isTable()) return c.pushNil();
  Value fly = s.newTable(), gone = s.newTable(), steps = s.newTable();
  fly.set("x", toX);
  fly.set("y", toY);
  fly.set("duration", kFlightMs);
  gone.set("remove", true);
  steps.set(1, fly);
  steps.set(2, gone);
  copy.callMethod("animate", {steps});
  Value answer = s.newTable();
  answer.set("mod", copy);

  return c.push(answer);
}

// setupProductChoiceEffects(button): the values of the choice the button stands under.
int setupProductChoiceEffects(Call& c) {
  applyChoiceEffects(c.state(), c.value(2).isTable() ? c.value(2) : c.value(1));
  return 0;
}

int checkNextExtraTasty(Call& c) {
  startExtraTastyChain(c.state(), c.value(1));
  return 0;
}

// matchFrameTimeTo(ms or the name of a duration value): the frames of the button's image, as
// the catalogue counts them, spread over that duration.
int matchFrameTimeTo(Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), duration = c.value(2);
  if (duration.isString()) duration = self.callMethod("calcValue", {duration, 0}).value();
  std::string image = self.get("baseAnimation").toString();
  if (!image.empty() && image.find(':') == std::string::npos && hasResources(s)) {
    auto entry = findResource(s, image, self.get<std::string>("defaultSection", "gamescene"));
    if (entry && !entry->frames.empty()) self.set("frameCount", static_cast<double>(entry->frames.size()));
  }
  s.classRecord("SpriteExt").get("matchFrameTimeTo").call({self, duration.toNumber(0)});
  return 0;
}

const script::Method kMethods[] = {{"setIngredientState", setIngredientState},
                                   {"checkStock", checkStock},
                                   {"incStock", incStock},
                                   {"decStock", decStock},
                                   {"incDisplayStock", incDisplayStock},
                                   {"animateIncDisplayStock", animateIncDisplayStock},
                                   {"throwCopy", throwCopy},
                                   {"setupProductChoiceEffects", setupProductChoiceEffects},
                                   {"checkNextExtraTasty", checkNextExtraTasty},
                                   {"matchFrameTimeTo", matchFrameTimeTo}};
const script::Property kProperties[] = {
    {"state", getState, setState},
    {"stock", getStock, setStock},
    script::field<&selfButton, &Stations::Button::maxStock>("maxStock"),
    script::field<&selfButton, &Stations::Button::usesStock>("usesStock"),
    script::readOnlyField<&selfButton, &Stations::Button::displayStock>("displayStock"),

    {"timer", getTimer, script::kReadOnly}};

}  // namespace

void installButtonEngine(script::State& s) {
  s.getClass("IngredientButton").methods(kMethods).properties(kProperties);
  s.setGlobal("IngredientButton", s.getClass("IngredientButton").record());
}

}  // namespace mivella::engine
