// The module "script/objects/SkiRent": the ski rental, an ordering queue whose customers rent
// gear from the rack. A served customer walks off towards the slope; a skier figure then slides
// down the slope, turns into the rented item, rides the conveyor and drops onto the rack, whose
// stock grows by one. The rack is what the player takes the gear from, so stock that is out on
// the slope cannot be rented again until it is back.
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
using rides::callOn;
using rides::point;
using rides::task;
using script::Call;
using script::State;
using script::Value;

constexpr const char* kClass = "SkiRent";
// The same stagger as any customer's leaving: 300 ms, then 500 ms per place in the group.
constexpr double kLeaveFirst = 300, kLeaveStep = 500;
const char* const kReturnSound = "sfx_q52_return_skis";

void pointDefault(State& s, const Value& self, const char* key) {
  if (!self.get(key).isTable()) self.set(key, point(s, 0, 0));
}

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit(kClass, self, desc);
  for (const char* key :
       {"offScreenWalkToPosition", "skiSlopeStart", "skiSlopeEnd", "conveyorStart", "conveyorEnd"})
    pointDefault(s, self, key);
  tasks::setDefault(self, "skiSlopeDuration", 2000);
  tasks::setDefault(self, "conveyorDuration", 2000);
  tasks::setDefault(self, "conveyorDropDuration", 300);
  if (!self.get("productChoiceAnimations").isTable()) {
    Value looks = s.newTable();
    looks.set(1, "ski");
    looks.set(2, "snowboard");
    self.set("productChoiceAnimations", looks);
  }
  return 0;
}

// Without its rack the rental is out of play: no group queues there, the shift goes on.
int onLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1), level = tasks::level(s);
  callClass(s, "OrderingQueue", "onLevelInitialized", {self});
  engine::Stations& st = engine::Stations::of(s);
  Value name = self.get("restockerObjectName");
  Value rack = name.isString() ? callIf(level, "resolveSprite", {name}).value() : Value();
  self.set("restockerObject", rack.isTable() ? rack : Value());
  std::string where = "level '" + (level.isTable() ? level.get("levelId").toString("?") : "?") + "'";
  if (!rack.isTable()) {
    self.set("usedInGameplay", false);
    st.reportBadSetting(
        self, "restockerObjectName",
        where + " has no gear rack named '" + name.toString("") + "'; the ski rent takes no customers");
    return 0;
  }
  if (!self.get("conveyorHalfway").isTable()) {
    // The item would otherwise fly to an arbitrary point: it takes the conveyor's middle.
    Value from = self.get("conveyorStart"), to = self.get("conveyorEnd");
    self.set("conveyorHalfway", point(s, (from.get<double>("x", 0) + to.get<double>("x", 0)) / 2,
                                      (from.get<double>("y", 0) + to.get<double>("y", 0)) / 2));
    st.reportBadSetting(self, "conveyorHalfway", where + " gives no point; the conveyor's middle is used");
  }
  return 0;
}

Value move(State& s, const Value& to, double ms, bool easeIn) {
  Value t = task(s, "PositionTask");
  t.set("position", point(s, to.get<double>("x", 0), to.get<double>("y", 0)));
  t.set("duration", ms);
  if (easeIn) t.set("ease", "easeIn");
  return t;
}

Value rackOf(const Value& figure) {
  Value rent = figure.get("skiRent");
  return rent.isTable() ? rent.get("restockerObject") : Value();
}

// At the foot of the slope the skier becomes the item it rented.
int becomeItem(Call& c) {
  Value figure = c.value(1), rack = rackOf(figure);
  callIf(figure, "removeAppearance", {"ski"});
  if (rack.isTable()) {
    figure.set("baseAnimation", rack.get("baseAnimation"));
    figure.set("defaultSection", rack.get("defaultSection"));
  }
  figure.set("anchor", "topLeft");
  callIf(figure, "playDefaultAnimation");
  return 0;
}

int itemLands(Call& c) {
  Value rack = rackOf(c.value(1));
  if (rack.isTable()) callIf(rack, "playSample", {kReturnSound});
  return 0;
}

int itemOnRack(Call& c) {
  Value figure = c.value(1), rack = rackOf(figure);
  if (rack.isTable() && !rack.rawget("__deleted").toBool()) {
    rack.callMethod("incStock", {1, true});
    rack.set("visible", true);
  }
  callIf(figure, "remove");
  return 0;
}

// The customer has walked off: its skier comes down the slope and its gear goes back.
int sendSkier(Call& c) {
  State& s = c.state();
  Value customer = c.value(1), self = customer.get("skiRent");
  Value level = tasks::level(s);
  if (!self.isTable() || !level.isTable()) return 0;
  Value rack = self.get("restockerObject");
  Value start = self.get("skiSlopeStart");
  Value d = s.newTable();
  d.set("class", "Object");
  d.set("name", customer.get("name").toString("skier") + " skier");
  d.set("defaultSection", customer.get("defaultSection"));
  d.set("baseAnimation", customer.get("baseAnimation").toString() + "_" + customer.get("gender").toString());
  d.set("x", start.get<double>("x", 0));
  d.set("y", start.get<double>("y", 0));
  d.set("worldFloor", self.get("worldFloor"));
  d.set("fixedFloor", true);
  d.set("anchor", "bottom");
  Value figure = level.callMethod("add", {d}).value();
  if (!figure.isTable()) return 0;
  figure.set("skiRent", self);
  double choice = rack.isTable() ? rack.get<double>("productChoice", 1) : 1;
  Value look = self.get("productChoiceAnimations").get(choice);
  callIf(figure, "setAppearance", {"ski", look});
  double conveyor = self.get<double>("conveyorDuration", 2000);
  Value steps[] = {move(s, self.get("skiSlopeEnd"), self.get<double>("skiSlopeDuration", 2000), true),
                   callOn(s, figure, becomeItem),
                   move(s, self.get("conveyorStart"), 0, false),
                   move(s, self.get("conveyorHalfway"), conveyor / 4 * 3, false),
                   move(s, self.get("conveyorEnd"), conveyor / 4, false),
                   callOn(s, figure, itemLands),
                   move(s, rack.isTable() ? rack.get("location") : self.get("conveyorEnd"),
                        self.get<double>("conveyorDropDuration", 300), true),
                   callOn(s, figure, itemOnRack)};
  for (const Value& t : steps) figure.callMethod("addTask", {t});
  return 0;
}

// The replaced leaveRoom of a served customer: off towards the slope, one after another.
int customerLeaveRoom(Call& c) {
  State& s = c.state();
  Value customer = c.value(2);
  double idx = c.number(3, 0);
  Value runtime = s.global("taskSystem");
  callIf(runtime, "cancelAllTasksFor", {customer});
  Value exit = task(s, "ExitTask");
  exit.set("exit", customer.get("skiSlopeExit"));
  for (const Value& t : {task(s, "PlayDefaultAnimationTask"), rides::pause(s, idx * kLeaveStep + kLeaveFirst),
                         exit, callOn(s, customer, sendSkier)})
    customer.callMethod("addTask", {t});
  return 0;
}

const char kLeaveKey = 0;
Value leaveRoomOf(State& s, const Value& self) {
  Value make = s.runOnce(&kLeaveKey,
                         "return function(rent) return function(customer, idx, exit, didPay) "
                         "  return rent:customer_leaveRoom(customer, idx, exit, didPay) end end",
                         "=SkiRent");
  return make.call({self}).value();
}

int onDeliveryCompleted(Call& c) {
  State& s = c.state();
  Value self = c.value(1), group = c.value(3);
  Value leaveRoom = leaveRoomOf(s, self);
  rides::eachMember(group, [&](const Value& member, double) {
    member.set("skiSlopeExit", self.get("offScreenWalkToPosition"));
    member.set("skiRent", self);
    member.set("leaveRoom", leaveRoom);
  });
  return c.push(true);
}

const script::Method kMethods[] = {{"init", init},
                                   {"onLevelInitialized", onLevelInitialized},
                                   {"onDeliveryCompleted", onDeliveryCompleted},
                                   {"customer_leaveRoom", customerLeaveRoom}};

void install(State& s) {
  s.dofile("script/objects/Station");
  script::ClassBuilder rent = s.deriveClass(kClass, "OrderingQueue").methods(kMethods);
  // The place its groups are spawned for.
  rent.record().set("place", "skirenting");
  s.setGlobal(kClass, rent.record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/SkiRent", mivella::game::install);
