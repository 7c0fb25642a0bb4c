// The module "script/objects/Speedboat": a ride place whose group goes out on the small boat,
// on a banana boat ("#vest") or on water skis ("#skis"), while the big boat backs out and
// waits; the group is then handed to the paying step.
#include <string>

#include "engine/objects/Stations.h"
#include "game/objects/ObjectBase.h"
#include "game/objects/Rides.h"
#include "game/tasks/TaskClass.h"
#include "script/Binding.h"
#include "script/NativeModule.h"

namespace mivella::game {
namespace {

using namespace objects;
using rides::eachMember;
using rides::missingLink;
using rides::point;
using script::Call;
using script::State;
using script::Value;

// Plays a group's boat trip as timed animation lists on two boats, while sprites on the small boat
// ride in place of the real customers. onLevelInitialized links the boats, creates the hidden
// guest sprites, notes the home positions and starts the bobbing. onGroupOrdering makes the order
// uniform, one product for each member, and onStartEating reads that product to dress the guests
// and start the lists. A call step in the big boat's list then reaches boatBack, which finds the
// group in tripGroup and sends it to pay.
constexpr const char* kClass = "Speedboat";
// Sizes the offset tables and the set of guest sprites; a larger value needs more offset rows too.
constexpr int kGuests = 4;
// The guests' offsets on the small boat per product.
constexpr double kVest[kGuests][2] = {{-306, 7}, {-340, 6}, {-374, 8}, {-403, 8}};
constexpr double kSkis[kGuests][2] = {{-338, 7}, {-433, 7}, {-528, 7}, {-619, 7}};
constexpr double kScreenWidth = 2048;

Value step(State& s) { return s.newTable(); }
// Draws from the script's own generator and falls back to the lower bound a if the result is no
// number.
double random(State& s, double a, double b) {
  return s.global("math").get("Random").call({a, b}).value().toNumber(a);
}

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit(kClass, self, desc);
  Value lookup = s.newTable();
  // The product strings, with their "#", also key the guests' offsets and end the guests'
  // animation names, so all these places must agree.
  lookup.set("#vest", "banana");
  lookup.set("#skis", "skis");
  self.set("boatLookup", lookup);
  return 0;
}

// The call step of an animation: fn(self) when the step is reached.
const char kBindKey = 0;
// Animation steps call their function without arguments, so a script closure carries fn and self
// along.
Value bound(State& s, script::Binding fn, const Value& self) {
  Value bind =
      s.runOnce(&kBindKey, "return function(fn, a) return function() return fn(a) end end", "=Speedboat");
  return bind.call({s.function(fn), self}).value();
}
Value callStep(State& s, script::Binding fn, const Value& self) {
  Value st = step(s);
  st.set("call", bound(s, fn, self));
  return st;
}

// One endless bobbing loop each for the boat's height and its tilt: each step eases to a new
// random value in 1100 to 1200 ms and then starts the next.
void bob(State& s, const Value& self, const char* field, double target, script::Binding again) {
  // The list holds one move and one call to again, which builds the next list with fresh random
  // values. Height and tilt thus run as two independent chains on the same boat.
  Value move = step(s);
  move.set(field, target);
  move.set("duration", random(s, 1100, 1200));
  move.set("style", "easeInOut");
  Value steps = s.newTable();
  steps.set(1, move);
  steps.set(2, callStep(s, again, self));
  self.get("boat").callMethod("animate", {steps});
}
int bobHeight(Call& c) {
  State& s = c.state();
  // The target is taken from the stored boatY and not from the current height, so the boat can't
  // drift: with boatY 300 it stays between 298 and 302.
  Value self = c.value(1);
  bob(s, self, "y", self.get<double>("boatY", 0) + random(s, -2, 2), bobHeight);
  return 0;
}
int bobTilt(Call& c) {
  State& s = c.state();
  bob(s, c.value(1), "rotation", random(s, -1.5, 1.5), bobTilt);
  return 0;
}

// The table hears its group order: the level's own hook runs first.
const char kRelayKey = 0;
void relayGroupOrdering(State& s, const Value& level) {
  // The mark on the level keeps a second speedboat from wrapping the hook again, which would call
  // the station twice per order. rawget looks at the level itself and not at its class.
  if (!level.isTable() || level.rawget("stationsHearOrdering").toBool()) return;
  level.set("stationsHearOrdering", true);
  s.runOnce(&kRelayKey,
            "return function(level) "
            "  local own = level.onGroupOrdering "
            "  level.onGroupOrdering = function(self, group) "
            "    if own then own(self, group) end "
            "    local station = group.station "
            "    if station and station.onGroupOrdering then station:onGroupOrdering(group) end "
            "  end "
            "end",
            "=Speedboat")
      .call({level});
}

int onLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1), level = tasks::level(s);
  callClass(s, "Table", "onLevelInitialized", {self});
  const char* names[][2] = {{"sign", "sign"}, {"boat", "speedboat"}, {"smallBoat", "speedboat_small"}};
  for (const auto& [field, name] : names) {
    Value object = callIf(level, "getObject", {name}).value();
    if (!object.isTable()) missingLink(s, self, field, name);
    // A missing object is reported and its field cleared, so later code can test for nil.
    self.set(field, object.isTable() ? object : Value());
  }
  self.set("boatTable", self);
  Value boat = self.get("boat"), small = self.get("smallBoat");
  // onStartEating makes the same test and lets the group pass through without a trip.
  if (!boat.isTable() || !small.isTable()) return 0;  // out of play: the trip needs both boats
  Value lines = s.newTable();
  lines.set("class", "Sprite");
  lines.set("name", "speedboat_lines");
  lines.set("baseAnimation", "speedboat_lines:beach");
  lines.set("anchor", small.get("anchor"));
  lines.set("visible", false);
  // The lines and guests are children of the small boat, so they travel with it and their
  // positions are relative to it.
  self.set("lines", small.callMethod("newChild", {lines}).value());
  Value guests = s.newTable();
  for (int k = 0; k < kGuests; ++k) {
    Value desc = s.newTable();
    desc.set("class", "Sprite");
    desc.set("name", "speedboat_guest" + std::to_string(k + 1));
    desc.set("visible", false);
    Value guest = small.callMethod("newChild", {desc}).value();
    // Both sets of offsets are kept on the guest, since the product is known only when a trip
    // starts.
    Value offsets = s.newTable();
    offsets.set("#vest", point(s, kVest[k][0], kVest[k][1]));
    offsets.set("#skis", point(s, kSkis[k][0], kSkis[k][1]));
    guest.set("offsets", offsets);
    guests.set(double(k + 1), guest);
  }
  self.set("guests", guests);
  // Home positions are read before any animation moves the boats. bobHeight needs boatY, and each
  // trip starts or ends at the stored x values.
  self.set("boatX", boat.get("x"));
  self.set("boatY", boat.get("y"));
  self.set("smallBoatX", small.get("x"));
  const std::pair<const char*, double> timings[] = {
      {"delayBeforeBackup", 600},        {"boatBackupDuration", 2000}, {"delayBeforeLeave", 1000},
      {"smallBoatTravelDuration", 6000}, {"stayAtRightDuration", 200}, {"delayBeforeArrive", 1000},
      {"boatReturnDuration", 1000},      {"extraWidth", 500}};
  // These are set whatever the object held before. All are milliseconds except extraWidth, a
  // distance beyond the screen's edge.
  for (const auto& [key, ms] : timings) self.set(key, ms);
  boat.set("fixedFloor", true);
  self.callMethod("bobHeight");
  self.callMethod("bobTilt");
  boat.callMethod("playAnimation", {"rest"});
  relayGroupOrdering(s, level);
  return 0;
}

// Gives the first original product of the current step, or an empty string without an order or
// names.
std::string tripProduct(const Value& group) {
  Value order = group.get("order");
  Value names = order.isTable() ? order.get("currentStep").get("originalProductNames") : Value();
  return names.isTable() ? names.get(1.0).toString() : "";
}

// One product per member, in one step of the group's order.
int onGroupOrdering(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value group = c.isNil(2) ? self.get("group") : c.value(2);
  Value order = group.get("order");
  // Read before the steps are replaced below, because it comes from the order's current step.
  std::string p = tripProduct(group);
  if (!order.isTable() || p.empty()) return 0;
  Value list = s.newTable();
  // Three members wanting "#skis" give a list of three "#skis" and, further down, numProductsLeft
  // 3.
  eachMember(group, [&](const Value& member, double i) {
    callIf(member, "playDefaultAnimation");
    list.set(i, p);
  });
  Value steps = s.newTable();
  steps.set(1, list);
  order.set("steps", steps);
  order.set("stepIndex", 1);
  Value current = order.get("currentStep");
  for (const char* key : {"productNames", "originalProductNames"}) {
    // Each field gets its own table, so taking a product out of one leaves the other and the step
    // list whole.
    Value copy = s.newTable();
    for (double i = 1; i <= double(list.length()); ++i) copy.set(i, p);
    current.set(key, copy);
  }
  current.set("numProductsLeft", double(list.length()));
  group.set("orderMaxHorizontalSlotCount", 4);
  Value overhead = group.get("overheadObject");
  // The overhead is removed and built anew to show the changed order.
  callIf(overhead, "removeOverhead");
  callIf(group, "createOrderOverhead", {false});
  return 0;
}

// Back at the shore: the members return to their seats one after another and the group goes to
// pay.
int boatBack(Call& c) {
  State& s = c.state();
  Value self = c.value(1), group = self.get("tripGroup");
  self.get("boat").callMethod("playAnimation", {"forward"});
  Value main = group.get("main");
  eachMember(group, [&](const Value& member, double k) {
    // The main member gets no pause or walk here; the return only skips to the next member.
    if (s.rawEquals(member, main)) return;
    // Members count from 1, so the second sets off after 500 ms and the third after 750.
    member.callMethod("addTask", {rides::pause(s, k * 250)});
    Value walk = rides::task(s, "WalkToTask");
    // The seat is looked up by the name that onStartEating stored; if it isn't found, the walk has
    // no target.
    Value station = callIf(tasks::level(s), "getSpriteExt", {member.get("stationToGoBackTo")}).value();
    walk.set("target", station.isTable() ? point(s, station.get<double>("x", 0), station.get<double>("y", 0))
                                         : Value());
    walk.set("directionOnFinish", "down");
    walk.set("playDefaultOnFinish", true);
    member.callMethod("addTask", {walk});
  });
  // The service still holds the group as eating: that is the state it leaves for paying.
  group.set("state", "Eating");
  group.set("moodDropEnabled", true);
  group.callMethod("setState", {"LookingForCounterPositionToPay"});
  return 0;
}
int boatRest(Call& c) {
  c.value(1).get("boat").callMethod("playAnimation", {"rest"});
  return 0;
}
int signFree(Call& c) {
  callIf(c.value(1).get("sign"), "playDefaultAnimation");
  return 0;
}

// The helpers from here on build single steps, and run numbers them from 1 and starts them as one
// list on a node.
Value wait(State& s, double ms) {
  Value st = step(s);
  st.set("delay", ms);
  return st;
}
Value moveX(State& s, double x, double ms, const char* style) {
  Value st = step(s);
  st.set("x", x);
  st.set("duration", ms);
  if (style) st.set("style", style);
  return st;
}
Value sound(State& s, const std::string& ref, double pan) {
  Value st = step(s);
  st.set("play", ref);
  // A centred sound leaves pan unset.
  if (pan != 0) st.set("pan", pan);
  return st;
}
void run(State& s, const Value& node, std::initializer_list<Value> steps) {
  Value list = s.newTable();
  double i = 0;
  for (const Value& st : steps) list.set(++i, st);
  node.callMethod("animate", {list});
}

int onStartEating(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value group = c.isNil(2) ? self.get("group") : c.value(2);
  Value boat = self.get("boat"), small = self.get("smallBoat"), sign = self.get("sign");
  if (!boat.isTable() || !small.isTable()) {
    callIf(group, "onDoneEating");  // no boat: the group goes on as after a meal
    return 0;
  }
  // The call steps receive only self, so boatBack finds its group through this field.
  self.set("tripGroup", group);
  group.set("state", "Speedboat");
  group.set("moodDropEnabled", false);
  Value main = group.get("main");
  callIf(main, "stopLoopSample");
  eachMember(group, [&](const Value& member, double) {
    Value station = member.get("station");
    // Noted before standUpCustomers, while the members still have their seats.
    member.set("stationToGoBackTo", station.isTable() ? station.get("name") : Value());
  });
  self.callMethod("standUpCustomers");
  callIf(sign, "playAnimation", {"busy"});
  Value guests = self.get("guests");
  // Hides the guests of the previous trip, which would otherwise stay visible when a smaller group
  // follows.
  for (double k = 1; k <= kGuests; ++k) guests.get(k).set("visible", false);
  std::string p = tripProduct(group);
  Value walkTo = self.get("customerWalkPosition");
  eachMember(group, [&](const Value& member, double k) {
    Value guest = guests.get(k);
    if (!guest.isTable()) return;  // the boat takes four at the most
    guest.set("visible", true);
    guest.set("defaultSection", "beach");
    guest.set("baseAnimation",
              member.get("baseAnimation").toString() + "_" + member.get("gender").toString() + p);
    guest.set("defaultCycles", -1);
    guest.set("defaultFrameTime", 150);
    callIf(guest, "playDefaultAnimation");
    // An unknown product has no offsets and puts the guest at 0, 0.
    Value at = guest.get("offsets").get(p);
    guest.set("x", at.isTable() ? at.get<double>("x", 0) : 0);
    guest.set("y", at.isTable() ? at.get<double>("y", 0) : 0);
    callIf(member, "playDefaultAnimation");
    Value walk = rides::task(s, "WalkToTask");
    walk.set("target", walkTo);
    member.callMethod("addTask", {walk});
  });
  double backup = self.get<double>("boatBackupDuration", 2000),
         leave = self.get<double>("delayBeforeLeave", 1000);
  double travel = self.get<double>("smallBoatTravelDuration", 6000),
         stay = self.get<double>("stayAtRightDuration", 200);
  double extra = self.get<double>("extraWidth", 500);
  boat.callMethod("playAnimation", {"lookback"});
  // With the default timings the big boat starts backing out at 600 ms and is gone at 2600.
  // boatBack runs at 15800, 600 ms after the small boat has been hidden; the boat is home at 17800
  // and the sign is free at 18000.
  run(s, boat,
      {wait(s, self.get<double>("delayBeforeBackup", 600)),
       moveX(s, -boat.get<double>("width", 0) - 10, backup, "easeIn"),
       wait(s, leave + travel + stay + travel), callStep(s, boatBack, self),
       wait(s, self.get<double>("delayBeforeArrive", 1000)),
       moveX(s, self.get<double>("boatX", 0), self.get<double>("boatReturnDuration", 1000), "easeOut"),
       callStep(s, boatRest, self), wait(s, 200), callStep(s, signFree, self)});
  bool skis = p == "#skis";
  std::string rideSound = skis ? "waterski:sound" : "banana_boat:sound";
  Value lines = self.get("lines");
  if (lines.isTable()) {
    lines.set("visible", skis);
    // Frames count from 0, so three customers show frame 2.
    lines.set("frame", double(group.get("customers").length()) - 1);
  }
  small.callMethod("playAnimation", {self.get("boatLookup").get(p), -1});
  // Undoes the end of the last trip, which left the boat off the left side, mirrored and hidden.
  small.set("x", self.get("smallBoatX"));
  small.set("scaleX", 1);
  small.set("visible", true);
  Value turn = step(s), hide = step(s);
  turn.set("scaleX", -1);
  hide.set("visible", false);
  // Leaves at 3000 ms, reaches x = 2048 + 500 at 9000, turns at 9200 by mirroring and is hidden at
  // 15200. A change to these waits must be matched in the big boat's list above.
  run(s, small,
      {wait(s, backup + leave), moveX(s, kScreenWidth + extra, travel, nullptr), wait(s, stay), turn,
       moveX(s, -extra - 10, travel, nullptr), hide});
  // A second list on the same boat, running beside the movement. The ride sound starts at 600 +
  // 2600 = 3200 ms and again at 9400, each time 200 ms after the boat sets off.
  run(s, small,
      {wait(s, 600), sound(s, "boat_leave:sound", -0.3), wait(s, backup + leave - 400),
       sound(s, rideSound, 0), wait(s, travel + stay), sound(s, rideSound, 0)});
  return 0;
}

// boatBack, boatRest and signFree are not listed, as they are reached only through call steps.
const script::Method kMethods[] = {
    {"init", init},       {"onLevelInitialized", onLevelInitialized}, {"bobHeight", bobHeight},
    {"bobTilt", bobTilt}, {"onGroupOrdering", onGroupOrdering},       {"onStartEating", onStartEating}};

void install(State& s) {
  // Loaded first, so that the station classes are there when the class is derived from Table.
  s.dofile("script/objects/Station");
  s.setGlobal(kClass, s.deriveClass(kClass, "Table").methods(kMethods).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/Speedboat", mivella::game::install);
