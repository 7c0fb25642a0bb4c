// The engine's half of the two seated rides of a fair: the roller coaster and the Ferris wheel.
// Their carts are places like tables (a group is seated in a cart's chairs); a seated group
// does not order but waits for the ride, its mood falling as at a table; a click on the ride's
// control sends the worker there, and her work starts the ride for every loaded cart. After
// the ride each group goes on as after a meal: to the register, where it pays its tip.
//
// The roller coaster runs launch, ride and stop, each a fixed time, and calls the hooks
// updateLaunch, onLaunched, updateRiding, updateStopping and onStopped with the phase's
// fraction. The Ferris wheel turns its carts round its centre for a number of revolutions
// and stops with a cart at the bottom; it can also be out of order, when it takes no group.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/objects/ObjectEngine.h"
#include "engine/objects/Stations.h"
#include "engine/tasks/TaskRuntime.h"
#include "script/Binding.h"

MIVELLA_ENGINE_CLASS("Rollercoaster", "Object");
MIVELLA_ENGINE_CLASS("RollercoasterCart", "Table");
MIVELLA_ENGINE_CLASS("FerrisWheel", "Object");
MIVELLA_ENGINE_CLASS("FerrisCart", "Table");

namespace mivella::engine {
namespace {

using script::Call;
using script::State;
using script::Value;

constexpr double kTwoPi = 6.28318530717958647692;
constexpr int kMaxCarts = 10;
constexpr const char* kWaiting = "WaitingForRide";
constexpr const char* kRiding = "Riding";

Value theLevel(State& s) { return s.global("level"); }

void setDefault(const Value& self, std::string_view key, double v) {
  if (!self.get(key).isNumber()) self.set(key, v);
}

bool alive(const Value& v) { return v.isTable() && !v.rawget("__deleted").toBool(); }

bool outOfPlay(const Value& self) {
  Value used = self.get("usedInGameplay");
  return used.isBoolean() && !used.toBool();
}

// A cart's chairs, looked up once when the ride is set up (the frames read them often).
std::vector<Value> chairsOf(const Value& cart) { return cart.get("rideChairs").items(); }

Value findChairs(State& s, const Value& cart) {
  Value n = cart.get("numChairs");
  int seats = int(n.isFunction() ? cart.callMethod("numChairs").number(0) : n.toNumber(0));
  Value list = s.newTable();
  for (int i = 1; i <= seats; ++i) {
    Value chair = cart.callMethod("getChair", {double(i)}).value();
    if (chair.isTable()) list.set(double(list.length() + 1), chair);
  }
  return list;
}

// The room a level plays in: its id up to the first underscore ("room3_challenge2").
std::string roomOf(State& s) {
  Value level = theLevel(s);
  std::string id = level.isTable() ? level.get("levelId").toString() : "";
  std::string room = id.substr(0, id.find('_'));
  return room.empty() ? "" : " in room '" + room + "'";
}

// The numbered cart keys cart1 .. cart10, resolved through the level; a name the room lacks is
// reported and takes the ride out of play.
Value resolveCarts(State& s, const Value& self) {
  Value carts = s.newTable();
  Value level = theLevel(s);
  self.set("roomText", roomOf(s));
  for (int i = 1; i <= kMaxCarts; ++i) {
    std::string key = "cart" + std::to_string(i);
    Value name = self.get(key);
    if (!name.isString()) continue;
    Value cart = level.isTable() ? level.callMethod("getObject", {name}).value() : Value();
    if (!cart.isTable()) {
      Stations::of(s).reportBadSetting(
          self, key,
          "no object is named '" + name.toString() + "'" + roomOf(s) + "; the ride is out of play");
      self.set("usedInGameplay", false);
      continue;
    }
    cart.set("ride", self);
    cart.set("rideChairs", findChairs(s, cart));
    cart.set("cartIndex", double(carts.length() + 1));
    carts.set(double(carts.length() + 1), cart);
  }
  if (carts.length() == 0) {
    Stations::of(s).reportBadSetting(self, "cart1",
                                     "the ride has no carts" + roomOf(s) + "; it is out of play");
    self.set("usedInGameplay", false);
  }
  return carts;
}

template <class Fn>
void eachCart(const Value& self, Fn fn) {
  for (const Value& cart : self.get("carts").items()) fn(cart);
}

// The riders sit in their chairs wherever the chairs go.
void ridersFollow(const Value& cart) {
  for (const Value& chair : chairsOf(cart)) {
    Value who = chair.get("occupant");
    if (!alive(who)) continue;
    who.set("x", chair.get<double>("x", 0));
    who.set("y", chair.get<double>("y", 0));
  }
}

Value groupIn(const Value& cart) {
  Value g = cart.get("group");
  return alive(g) ? g : Value();
}

void setPlate(const Value& cart, const char* plate) {
  if (cart.get("plateState").toString() != plate) cart.callMethod("setPlateState", {plate});
}

// A seated group waits for the ride; its mood falls one step per drop time of the ride's place
// and at the lowest it leaves without paying.
void tickWaiting(State& s, const Value& self, double ms) {
  Value level = theLevel(s);
  eachCart(self, [&](const Value& cart) {
    Value g = groupIn(cart);
    if (!g.isTable()) return;
    std::string st = g.get("state").toString();
    if (st == "Thinking") {
      g.callMethod("setState", {kWaiting});
      g.set("rideWaited", 0);
      g.set("rideDropTime", Value());
      return;
    }
    if (st != kWaiting || !level.isTable()) return;
    Value dropping = g.get("moodDropEnabled");
    if (dropping.isBoolean() && !dropping.toBool()) return;
    // The step's length is worked out when the wait begins and after each step.
    double drop = g.get<double>("rideDropTime", -1);
    if (drop < 0) {
      Value main = g.get("main");
      std::string place = g.get("tablePlace").toString("table");
      drop = level.callMethod("calcValue", {"moodDropTime", main}).number(10000) *
             level.callMethod("calcValue", {place + "MoodDurationMultiplier", 1}).number(1);
      g.set("rideDropTime", drop);
    }
    double waited = g.get<double>("rideWaited", 0) + ms;
    if (drop > 0 && waited >= drop) {
      waited -= drop;
      g.set("rideDropTime", Value());
      int mood = int(g.get<double>("mood", 3)) - 1;
      if (mood < 1) {
        g.callMethod("leaveWithoutPaying");
        return;
      }
      g.set("mood", mood);
    }
    g.set("rideWaited", waited);
  });
}

bool hasRiders(const Value& self) {
  bool any = false;
  eachCart(self, [&](const Value& cart) {
    Value g = groupIn(cart);
    std::string st = g.isTable() ? g.get("state").toString() : "";
    if (st == kWaiting) any = true;
  });
  return any;
}

// Every loaded cart's group rides; one still on its way is seated at once. Empty carts take no
// group until the ride is over.
void boardAll(State& s, const Value& self) {
  eachCart(self, [&](const Value& cart) {
    Value g = groupIn(cart);
    if (!g.isTable()) {
      setPlate(cart, "busy");
      return;
    }
    for (const Value& member : g.get("customers").items()) {
      Value chair = member.get("targetChair");
      if (chair.isTable() && !member.get("seated").toBool()) chair.callMethod("place", {member});
      if (auto* tasks = Engine::of(s).find<TaskRuntime>()) tasks->cancelAllTasksFor(member);
    }
    g.callMethod("setState", {kRiding});
  });
}

// The ride is over: a group that asked to be told hears it, every other goes on as after a
// meal. The carts are free again.
void releaseAll(State& s, const Value& self) {
  eachCart(self, [&](const Value& cart) {
    Value g = groupIn(cart);
    if (g.isTable() && g.get("state").toString() == kRiding) {
      Value told = g.get("onRollercoasterStopped");
      if (told.isFunction()) {
        s.protectedCall(told, {g, self});
        // A group that has left its cart (its table is another now) frees it.
        if (!s.rawEquals(g.get("table"), cart)) {
          for (const Value& chair : chairsOf(cart))
            if (alive(chair.get("occupant"))) chair.callMethod("standUp");
          cart.set("group", Value());
        }
      } else {
        g.set("state", "Eating");
        g.callMethod("setState", {"LookingForCounterPositionToPay"});
      }
    }
    if (!groupIn(cart).isTable()) {
      cart.set("dirtyImage", Value());
      if (!self.get("isOutOfOrder").toBool()) setPlate(cart, "empty");
    }
  });
}

// A group leaving mid-ride frees its cart; the cart still takes nobody until the stop.
void keepCartsClosed(const Value& self) {
  eachCart(self, [&](const Value& cart) {
    if (!groupIn(cart).isTable()) setPlate(cart, "busy");
  });
}

void hook(State& s, const Value& self, const char* name, std::initializer_list<script::Arg> args) {
  Value fn = self.get(name);
  if (!fn.isFunction()) return;
  if (args.size() == 0)
    s.protectedCall(fn, {self});
  else
    s.protectedCall(fn, {self, *args.begin()});
}

// --- the roller coaster --------------------------------------------------------------------------

int coasterInit(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("Rollercoaster", self, desc);
  setDefault(self, "launchTime", 1500);
  setDefault(self, "rideTime", 8000);
  setDefault(self, "stopTime", 1500);
  setDefault(self, "workDuration", 500);
  self.set("rideState", "stopped");
  self.set("isStopped", true);
  self.set("phaseTime", 0);
  return 0;
}

int coasterLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  self.set("carts", resolveCarts(s, self));
  if (outOfPlay(self)) {
    self.set("clickable", false);
    eachCart(self, [](const Value& cart) { cart.set("usedInGameplay", false); });
  }
  return 0;
}

bool coasterCanLaunch(const Value& self) {
  return !outOfPlay(self) && self.get("rideState").toString() == "stopped" && hasRiders(self);
}

int coasterLaunch(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (!coasterCanLaunch(self)) return c.push(false);
  boardAll(s, self);
  self.set("rideState", "launching");
  self.set("isStopped", false);
  self.set("phaseTime", 0);
  Engine::of(s).record("ride", Engine::of(s).indexOf(self), "launch");
  return c.push(true);
}

int coasterTick(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  double ms = c.number(2, 0);
  self.callMethod("tick", {ms});
  if (outOfPlay(self)) return 0;
  std::string phase = self.get("rideState").toString();
  // While the coaster runs every seated group rides: nobody waits.
  if (phase == "stopped") {
    tickWaiting(s, self, ms);
    return 0;
  }
  keepCartsClosed(self);
  double t = self.get<double>("phaseTime", 0) + ms;
  const char* timeKey = phase == "launching" ? "launchTime" : phase == "riding" ? "rideTime" : "stopTime";
  double length = self.get<double>(timeKey, 1000);
  double f = length > 0 ? std::min(1.0, t / length) : 1.0;
  self.set("phaseTime", t);
  const char* update = phase == "launching" ? "updateLaunch"
                       : phase == "riding"  ? "updateRiding"
                                            : "updateStopping";
  hook(s, self, update, {f});
  if (f >= 1) {
    self.set("phaseTime", 0);
    if (phase == "launching") {
      self.set("rideState", "riding");
      hook(s, self, "onLaunched", {});
    } else if (phase == "riding") {
      self.set("rideState", "stopping");
    } else {
      self.set("rideState", "stopped");
      self.set("isStopped", true);
      hook(s, self, "onStopped", {});
      eachCart(self, ridersFollow);
      releaseAll(s, self);
      Engine::of(s).record("ride", Engine::of(s).indexOf(self), "stopped");
      return 0;
    }
  }
  // The carts stand still while they are away on the track; they move at the launch and stop.
  if (phase != "riding") eachCart(self, ridersFollow);
  return 0;
}

// The worker at the control starts the ride when a cart is loaded.
int rideWorkStart(Call& c) {
  Value self = c.value(1), task = c.value(2);
  bool ok = self.callMethod("canLaunch").truthy();
  if (ok && task.isTable()) task.set("duration", self.get<double>("workDuration", 500));
  return c.push(ok);
}

int rideWorkFinish(Call& c) {
  c.value(1).callMethod("launch");
  return 0;
}

int coasterCanLaunchM(Call& c) { return c.push(coasterCanLaunch(c.value(1))); }

// --- the Ferris wheel -----------------------------------------------------------------------------

int wheelInit(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("FerrisWheel", self, desc);
  setDefault(self, "radius", 250);
  setDefault(self, "roundTime", 12000);
  setDefault(self, "rideRounds", 2);
  setDefault(self, "workDuration", 500);
  setDefault(self, "r", 0);
  setDefault(self, "rSpeed", 0);
  setDefault(self, "rTarget", 0);
  setDefault(self, "roundsTurned", 0);
  if (!self.get("wheelState").isString()) self.set("wheelState", "blocked");
  return 0;
}

// Cart i hangs at the angle r + (i - 1) of the full turn shared out; angle 0 is straight below
// the centre, and the angle grows towards the right.
int updateCartPositions(Call& c) {
  Value self = c.value(1);
  double r = self.get<double>("r", 0), radius = self.get<double>("radius", 250);
  double cx = self.get<double>("x", 0), cy = self.get<double>("y", 0);
  std::vector<Value> carts = self.get("carts").items();
  for (std::size_t i = 0; i < carts.size(); ++i) {
    const Value& cart = carts[i];
    double a = r + kTwoPi * double(i) / double(carts.size());
    double x = cx + radius * std::sin(a), y = cy + radius * std::cos(a);
    cart.set("x", x);
    cart.set("y", y);
    for (const Value& chair : chairsOf(cart)) {
      Value off = chair.get("cartOffset");
      chair.set("x", x + (off.isTable() ? off.get<double>("x", 0) : 0));
      chair.set("y", y + (off.isTable() ? off.get<double>("y", 0) : 0));
    }
    ridersFollow(cart);
  }
  return 0;
}

int wheelLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  // The object base's own set-up first (its linked clicks).
  Value base = s.classRecord("Object").rawget("onLevelInitialized");
  if (base.isFunction()) base.call({self});
  self.set("carts", resolveCarts(s, self));
  eachCart(self, [&](const Value& cart) {
    for (const Value& chair : chairsOf(cart)) {
      Value off = s.newTable();
      off.set("x", chair.get<double>("x", 0) - cart.get<double>("x", 0));
      off.set("y", chair.get<double>("y", 0) - cart.get<double>("y", 0));
      chair.set("cartOffset", off);
    }
  });
  if (outOfPlay(self)) {
    self.set("clickable", false);
    eachCart(self, [](const Value& cart) { cart.set("usedInGameplay", false); });
    return 0;
  }
  self.callMethod("updateCartPositions");
  return 0;
}

bool wheelCanLaunch(const Value& self) {
  return !outOfPlay(self) && self.get("wheelState").toString() == "blocked" && hasRiders(self);
}
int wheelCanLaunchM(Call& c) { return c.push(wheelCanLaunch(c.value(1))); }

int wheelLaunch(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (!wheelCanLaunch(self)) return c.push(false);
  boardAll(s, self);
  self.set("wheelState", "turning");
  self.set("rSpeed", kTwoPi / std::max(1.0, self.get<double>("roundTime", 12000)));
  self.set("roundsLeft", self.get<double>("rideRounds", 2));
  Engine::of(s).record("ride", Engine::of(s).indexOf(self), "launch");
  return c.push(true);
}

// Brakes to the next place where a cart hangs at the bottom.
int stopAtNearest(Call& c) {
  Value self = c.value(1);
  std::string st = self.get("wheelState").toString();
  if (st != "turning") return 0;
  double n = std::max<double>(1, double(self.get("carts").length()));
  double step = kTwoPi / n, r = self.get<double>("r", 0);
  self.set("rTarget", std::ceil(r / step + 1e-9) * step);
  self.set("wheelState", "stopping");
  return 0;
}

int wheelTick(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  double ms = c.number(2, 0);
  self.callMethod("tick", {ms});
  if (outOfPlay(self)) return 0;
  std::string st = self.get("wheelState").toString();
  if (st == "blocked") tickWaiting(s, self, ms);
  if (st != "turning" && st != "stopping") return 0;
  keepCartsClosed(self);
  double r = self.get<double>("r", 0) + self.get<double>("rSpeed", 0) * ms;
  bool stopped = false;
  if (st == "stopping" && r >= self.get<double>("rTarget", 0)) {
    r = self.get<double>("rTarget", 0);
    stopped = true;
  }
  if (r >= kTwoPi) {
    r -= kTwoPi;
    self.set("rTarget", self.get<double>("rTarget", 0) - kTwoPi);
    self.set("roundsTurned", self.get<double>("roundsTurned", 0) + 1);
    double left = self.get<double>("roundsLeft", 0) - 1;
    self.set("roundsLeft", left);
    // A ride is whole turns: it ends where it began, the first cart below the hub.
    if (left <= 0 && st == "turning") {
      r = 0;
      stopped = true;
    }
  }
  self.set("r", r);
  if (stopped) {
    self.set("rSpeed", 0);
    self.set("wheelState", "blocked");
  }
  self.callMethod("updateCartPositions");
  if (stopped) {
    releaseAll(s, self);
    Engine::of(s).record("ride", Engine::of(s).indexOf(self), "stopped");
  }
  return 0;
}

Value outOfOrderSign(State& s) {
  Value level = theLevel(s);
  Value sign = level.isTable() ? level.callMethod("getSpriteExt", {"out-of-order_ferris"}).value() : Value();
  return sign.isTable() ? sign : Value();
}

// Out of order the wheel stands and takes no group; its sign, when the room has one, shows.
int makeOutOfOrder(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  self.set("isOutOfOrder", true);
  self.set("wheelState", "outOfOrder");
  self.set("rSpeed", 0);
  self.set("clickable", false);
  eachCart(self, [](const Value& cart) {
    if (!groupIn(cart).isTable()) setPlate(cart, "busy");
  });
  if (Value sign = outOfOrderSign(s); sign.isTable()) sign.set("visible", true);
  return 0;
}

int makeInOrder(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  if (!self.get("isOutOfOrder").toBool()) return 0;
  self.set("isOutOfOrder", false);
  self.set("wheelState", "blocked");
  self.set("clickable", true);
  eachCart(self, [](const Value& cart) {
    if (!groupIn(cart).isTable()) setPlate(cart, "empty");
  });
  if (Value sign = outOfOrderSign(s); sign.isTable()) sign.set("visible", false);
  return 0;
}

int chairOccupant(Call& c) { return c.push(c.value(1).get("occupant")); }

const script::Method kCoaster[] = {
    {"init", coasterInit},           {"cpp_onLevelInitialized", coasterLevelInitialized},
    {"onTick", coasterTick},         {"canLaunch", coasterCanLaunchM},
    {"launch", coasterLaunch},       {"cpp_onWorkStart", rideWorkStart},
    {"onWorkFinish", rideWorkFinish}};
const script::Method kWheel[] = {{"init", wheelInit},
                                 {"cpp_onLevelInitialized", wheelLevelInitialized},
                                 {"onLevelInitialized", wheelLevelInitialized},
                                 {"onTick", wheelTick},
                                 {"canLaunch", wheelCanLaunchM},
                                 {"launch", wheelLaunch},
                                 {"stopAtNearest", stopAtNearest},
                                 {"updateCartPositions", updateCartPositions},
                                 {"makeOutOfOrder", makeOutOfOrder},
                                 {"makeInOrder", makeInOrder},
                                 {"cpp_onWorkStart", rideWorkStart},
                                 {"onWorkFinish", rideWorkFinish}};
const script::Method kChair[] = {{"getOccupant", chairOccupant}};

}  // namespace

void installRideCycles(State& s) {
  s.getClass("Rollercoaster").methods(kCoaster);
  s.getClass("FerrisWheel").methods(kWheel);
  s.getClass("Chair").methods(kChair);
}

}  // namespace mivella::engine
