// Customer groups and their customers: building the members from the group's descriptor, the
// states of a visit with their clocks, mood over time, delivery, eating, paying and leaving.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/feedback/Challenges.h"
#include "engine/host/Host.h"
#include "engine/host/ObjectFactory.h"
#include "engine/objects/OrderingQueue.h"
#include "engine/service/Orders.h"
#include "engine/service/Service.h"
#include "engine/tasks/TaskRuntime.h"
#include "script/Binding.h"

// Builds a customer group from its descriptor and drives its visit as a state machine. groupInit
// makes the members and hands the group to addGroup, which gives it a clock and a place; tickGroup
// then moves it on by arrival, by time or by mood, and deliver by what the tray brings. The state
// lives twice, in the group's script field and in its GroupClock: setState writes both, and
// tickGroup takes over a field that a script wrote itself. Hooks run inside these changes and may
// remove the group, so a clock must not be used after a call that can reach one.
MIVELLA_ENGINE_CLASS("Character", "Object");
MIVELLA_ENGINE_CLASS("MivCharacter", "Character");
MIVELLA_ENGINE_CLASS("StationaryCharacter", "MivCharacter");
MIVELLA_ENGINE_CLASS("Customer", "MivCharacter");
MIVELLA_ENGINE_CLASS("CustomerGroup", "GameNode");
MIVELLA_ENGINE_CLASS("OrderOverhead", "Object");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

Groups& service(Call& c) { return Groups::of(c.state()); }

// How far above its customer's feet a group's order balloon floats.
constexpr double kOverheadRise = -180;

// The members are copied out first, so a hook that changes `customers` during a loop does not
// disturb it. A group without that table gives an empty list.
std::vector<Value> members(const Value& group) {
  std::vector<Value> out;
  Value list = group.get("customers");
  for (std::size_t i = 1; list.isTable() && i <= list.length(); ++i) out.push_back(list.get(double(i)));
  return out;
}

// Raw comparison asks whether both are the same table, without running an equality metamethod of a
// script.
bool same(script::State& s, const Value& a, const Value& b) { return s.rawEquals(a, b); }

}  // namespace

// --- the states ------------------------------------------------------------------------------

void Groups::addGroup(const Value& group) {
  // The clock goes into groups_ before the group is placed, because setState finds it through
  // clockOf and does nothing for a group without one. Each clock has its own allocation, so a
  // GroupClock& held during a tick stays valid when a hook adds another group and groups_ grows.
  auto clock = std::make_unique<GroupClock>();
  clock->node = engine_.indexOf(group);
  // Without a node the clock gets no object, and tickGroup passes over it.
  if (clock->node != kNoNode) clock->object = engine_.objectOf(clock->node);
  groups_.push_back(std::move(clock));
  Value l = level();
  if (l.isTable()) {
    Value list = l.tableAt("customerGroups");
    list.set(double(list.length() + 1), group);
  }
  // A group that finds no place waits as Unplaced for the next tick, which makes it leave. leave()
  // knows that state and counts no lost customers for it.
  if (!places().placeGroup(group)) {
    warn("Customer group '" + group.get("name").toString() + "': no " +
         group.get("place").toString("counter") + " can take it now; it does not come");
    setState(group, "Unplaced", 0);
    return;
  }
  // Both names lead to the same phase, which ends on arrival and not by time, hence the duration
  // of -1.
  setState(group, group.get("tablePlace").toString() == "counter" ? "WalkingIn" : "WalkingToTable", -1);
}

// A duration of 0 or more falls due once stateTime reaches it; a negative one never does. Clock,
// field and timer are written before the hooks run, so a hook that reads the state or sets another
// one finds this change finished. g is not touched after that point, since a hook may remove the
// group.
void Groups::setState(const Value& group, const std::string& st, double duration) {
  GroupClock* g = clockOf(group);
  if (!g) return;
  g->stateTime = 0;
  g->stateDuration = duration;
  // -1 makes tickMood work out the step anew, as its length depends on the state. moodTime is not
  // reset: the part of a step already waited carries over into the next state in which the mood
  // falls.
  g->dropTime = -1;
  startClock(*g, st);
  group.set("state", st);
  Value timer = state().newTable();
  timer.set("duration", duration);
  timer.set("startTime", engine_.now());
  group.set("stateTimer", timer);
  record("groupState", group, group.get("name").toString() + " " + st);
  Value l = level();
  for (const Value& who : {group, l})
    if (who.isTable() && !who.get("onCustomerGroupStateEnter").isNil())
      state().protectedCall(who.get("onCustomerGroupStateEnter"), {who, group, st});
}

// Moods run from 1 to 5, so 0 becomes 1 and 7 becomes 5.
void Groups::setMood(const Value& group, int mood) {
  mood = std::clamp(mood, 1, 5);
  group.set("mood", mood);
  Value looks = state().global("moodAppearances");
  std::string look = looks.isTable() ? looks.get(double(mood)).toString() : "";
  for (const Value& c : members(group)) {
    if (c.get("setAppearance").isNil()) continue;
    // With no look for this mood the old one is taken off, so that a member does not keep the look
    // of its former mood.
    if (look.empty())
      c.callMethod("removeAppearance", {"mood"});
    else
      c.callMethod("setAppearance", {"mood", look});
  }
  record("mood", group, group.get("name").toString() + " " + std::to_string(mood));
}

// The chairs take their customers before the state changes, so the state's hooks find them seated.
// Members without a targetChair stay where they are.
void Groups::enterThinking(const Value& group) {
  Value main = group.get("main");
  for (const Value& c : members(group)) {
    Value chair = c.get("targetChair");
    if (chair.isTable() && !chair.get("place").isNil()) chair.callMethod("place", {c});
  }
  setState(group, "Thinking", main.get<double>("thinkTime", 4000));
}

// Ordering runs through in this one call: the group goes on to Waiting, or leaves when the order
// is empty. The hooks called in between see the state Ordering.
void Groups::startOrdering(const Value& group) {
  setState(group, "Ordering", 0);
  Value l = level();
  Value description;
  // Without generateOrderDescription the description stays nil. buildOrder then makes an order of
  // one empty step, and the size check below sends the group away unpaid.
  if (l.isTable() && !l.get("generateOrderDescription").isNil())
    description = state()
                      .protectedCall(l.get("generateOrderDescription"),
                                     {l, Value(), Value(), group, group.get("selfExclusive").toBool()})
                      .value();
  Value order = buildOrder(*this, group, description);
  group.set("order", order);
  group.set("orderTime", engine_.now());
  if (!l.get("onGroupOrdering").isNil()) state().protectedCall(l.get("onGroupOrdering"), {l, group});
  if (orderSize(order) == 0) {
    warn("Customer group '" + group.get("name").toString() + "' found nothing to order and leaves");
    leave(group, false);
    return;
  }
  setState(group, "Waiting", -1);
}

// Turns the state's name into a phase once, so that tickGroup can switch on it without comparing
// strings. A name that is not in the table, such as Ordering, becomes kOther: its time runs, but
// the tick does nothing else until another state is set.
void Groups::startClock(GroupClock& g, const std::string& st) {
  using Phase = GroupClock::Phase;
  static const std::pair<const char*, Phase> kPhases[] = {{"Unplaced", Phase::kUnplaced},
                                                          {"WalkingIn", Phase::kWalkingIn},
                                                          {"WalkingToTable", Phase::kWalkingIn},
                                                          {"Thinking", Phase::kThinking},
                                                          {"Waiting", Phase::kWaiting},
                                                          {"Eating", Phase::kEating},
                                                          {"LookingForCounterPositionToPay", Phase::kToPay},
                                                          {"WalkingToPay", Phase::kWalkingToPay},
                                                          {"Paying", Phase::kPaying},
                                                          {"Leaving", Phase::kLeaving}};
  g.state = st;
  g.stateText = state().string(st);
  // tickGroup compares this address with that of the field, which is cheaper than reading the text
  // on every tick.
  g.stateAddress = g.stateText.pointer();
  g.phase = Phase::kOther;
  for (const auto& [name, phase] : kPhases)
    if (st == name) g.phase = phase;
}

// Mood falls one step per drop time while the group waits for something. The step's length
// is worked out when a state begins and after each step, not every frame.
void Groups::tickMood(GroupClock& g, double ms) {
  // moodDropEnabled is read only here, so a change to it acts from the next calculation and not in
  // the middle of a step. Only an explicit false stops the drop; a missing field does not.
  if (g.dropTime < 0) {
    Value group = g.object;
    g.dropping = !(group.get("moodDropEnabled").isBoolean() && !group.get("moodDropEnabled").toBool());
    Value main = group.get("main");
    std::string st = group.get<std::string>("state", "");
    // A group that is paying counts as queued wherever it was placed: its step uses the queue's
    // multiplier, and the longer or shorter first step of a table does not apply.
    bool queued = st == "Paying" || st == "LookingForCounterPositionToPay";
    std::string place = queued ? "queue" : group.get("tablePlace").toString("counter");
    g.dropTime = payment().calcValue("moodDropTime", main) * payment().placeMultiplier(place, "MoodDuration");
    if (g.firstMoodStep && place == "table")
      g.dropTime *= payment().calcValue("tableStartMoodDropTimeMultiplier", main);
  }
  // A step of zero length would lower the mood on every tick; it means no drop instead.
  if (!g.dropping || !(g.dropTime > 0)) return;
  g.moodTime += ms;
  if (g.moodTime < g.dropTime) return;
  // The surplus is kept. With a step of 1000 ms and moodTime at 2500, the mood falls by one now
  // and 1500 remain, enough for another fall on the next tick if the new step is no longer than
  // that.
  g.moodTime -= g.dropTime;
  g.firstMoodStep = false;
  g.dropTime = -1;
  Value group = g.object;  // g may go with the group
  int mood = int(group.get<double>("mood", 3));
  // Mood 1 is the last one: from a start of 3, two steps lead to 1 and the third makes the group
  // leave unpaid.
  if (mood <= 1) {
    leave(group, false);
    return;
  }
  setMood(group, mood - 1);
}

void Groups::tickGroup(GroupClock& g, double ms) {
  using Phase = GroupClock::Phase;
  if (g.object.isNil()) return;
  g.stateTime += ms;
  // The group's field holds the clock's state unless a script set another one.
  if (script::rawField(g.object, stateKey_).address != g.stateAddress) {
    // Different addresses alone do not prove a new state, so the text decides; with equal text the
    // clock runs on.
    std::string st = g.object.get<std::string>("state", "");
    if (st != g.state) {
      // A script set the state itself (a ride ending its meal): the clock starts again.
      bool fromMeal = g.phase == Phase::kEating;
      // startClock replaces the phase, so whether the group was eating has to be read before it.
      startClock(g, st);
      g.stateTime = 0;
      g.stateDuration = -1;
      g.dropTime = -1;
      // doneEating frees the place at the usual end of a meal. A script that writes the field
      // directly goes past it, so the place is freed here.
      if (fromMeal && g.phase == Phase::kToPay) places().leavePlace(Value(g.object), true);
    }
  }
  bool due = g.stateDuration >= 0 && g.stateTime >= g.stateDuration;
  // What follows may call hooks, which may remove the group and its clock: each branch that
  // calls out holds the group itself.
  switch (g.phase) {
    case Phase::kUnplaced:
      leave(Value(g.object), false);
      break;
    case Phase::kWalkingIn: {
      Value group = g.object;
      if (places().arrived(group)) enterThinking(group);
      break;
    }
    case Phase::kThinking:
      if (due) startOrdering(Value(g.object));
      break;
    case Phase::kWaiting:
      tickMood(g, ms);
      break;
    case Phase::kEating:
      if (due) doneEating(Value(g.object));
      break;
    // The group tries for a spot in the queue on each tick. Its mood falls only while it gets
    // none, and rests during the walk there.
    case Phase::kToPay: {
      Value group = g.object;
      if (places().queueToPay(group))
        setState(group, "WalkingToPay", -1);
      else
        tickMood(g, ms);
      break;
    }
    case Phase::kWalkingToPay: {
      Value group = g.object;
      if (places().arrived(group)) setState(group, "Paying", -1);
      break;
    }
    // A payIn below 0 means that no payment is scheduled, and the mood goes on falling. Once
    // schedulePay has set it, the countdown runs in place of the mood, so a group about to pay
    // does not lose patience.
    case Phase::kPaying:
      if (g.payIn >= 0) {
        g.payIn -= ms;
        if (g.payIn <= 0) {
          g.payIn = -1;
          Value group = g.object;
          payment().payCheckout(group);
          leave(group, true);
        }
      } else {
        tickMood(g, ms);
      }
      break;
    case Phase::kLeaving: {
      Value group = g.object;
      if (!walkedOut(group)) break;
      Value l = level();
      Value list = l.isTable() ? l.get("customerGroups") : Value();
      if (list.isTable()) {
        // A new list takes the place of the old one, so the entries stay numbered from 1 without a
        // hole, and a script still going through the old table is not disturbed.
        std::vector<Value> kept;
        for (std::size_t i = 1; i <= list.length(); ++i)
          if (!same(state(), list.get(double(i)), group)) kept.push_back(list.get(double(i)));
        Value fresh = state().newTable();
        for (std::size_t i = 0; i < kept.size(); ++i) fresh.set(double(i + 1), kept[i]);
        l.set("customerGroups", fresh);
      }
      record("groupLeft", group, group.get("name").toString());
      // groupInit builds the members below the level's game layer and not below the group, so
      // removing the group's node alone would leave them standing.
      for (const Value& c : members(group)) engine_.removeNode(engine_.indexOf(c));
      engine_.removeNode(g.node);  // g is gone from here on
      break;
    }
    case Phase::kOther:
      break;
  }
}

// --- serving, eating, paying, leaving ------------------------------------------------------------

int Groups::deliver(const Value& group, const Value& worker) {
  // The answer is the number of products taken, measured by the growth of
  // allDeliveredProductNames: 2 names before and 5 after give 3. A group in another state takes
  // nothing and gives 0.
  if (group.get("state").toString() != "Waiting") return 0;
  Value order = group.get("order");
  Value carried = trays().tray(worker);
  if (!order.isTable() || carried.isNil()) return 0;
  std::size_t before = order.get("allDeliveredProductNames").length();
  bool empty = order.callMethod("deliver", {group, carried}).truthy();
  int taken = int(order.get("allDeliveredProductNames").length() - before);
  // The order's deliver calls hooks of the level, which may move the group on themselves, so the
  // state is checked again before the order is completed.
  if (empty && group.get("state").toString() == "Waiting") orderCompleted(group);
  return taken;
}

// Three ways lead on from here: an ordering queue handles its own groups, a group at the counter
// goes straight to Paying, and the others eat first.
void Groups::orderCompleted(const Value& group) {
  Value l = level();
  for (const Value& who : {group, l})
    if (who.isTable() && !who.get("onOrderCompleted").isNil())
      state().protectedCall(who.get("onOrderCompleted"), {who, group, group.get("order")});
  if (isOrderingQueue(group.get("counter"))) return servedAtQueue(*this, group.get("counter"), group);
  if (group.get("tablePlace").toString() == "counter") {
    setState(group, "Paying", -1);
    return;
  }
  Value station = group.get("station");
  Value main = group.get("main");
  if (station.isTable() && !station.get("onStartEating").isNil()) {
    // A ride runs the meal itself and ends it with onDoneEating.
    setState(group, "Eating", -1);
    // The state is set before this call because doneEating refuses a group that is not Eating; a
    // ride that ends the meal at once would otherwise go unheard.
    state().protectedCall(station.get("onStartEating"), {station, group});
  } else {
    setState(group, "Eating", main.get<double>("eatTime", 8000));
  }
  // Only a real change to busy is passed on, so a plate that is already busy causes no second
  // onTableStateChanged.
  if (station.isTable() && station.get("plateState").toString() != "busy") {
    station.set("plateState", "busy");
    if (!station.get("onTableStateChanged").isNil()) station.callMethod("onTableStateChanged");
  }
}

void Groups::doneEating(const Value& group) {
  // The meal ends once, whether the clock or a script's onDoneEating comes first: the later call
  // finds another state.
  if (group.get("state").toString() != "Eating") return;
  places().leavePlace(group, true);
  if (places().stations("counter").empty()) {
    // Without a counter to pay at, the group pays where it ate.
    setState(group, "Paying", -1);
    payment().payCheckout(group);
    leave(group, true);
    return;
  }
  setState(group, "LookingForCounterPositionToPay", -1);
}

// The first delay stands: further calls are ignored while a payment is pending, and so are calls
// outside Paying.
void Groups::schedulePay(const Value& group, double delay) {
  GroupClock* g = clockOf(group);
  if (!g || group.get("state").toString() != "Paying" || g->payIn >= 0) return;
  // A delay of -5 would read as "nothing scheduled" in tickGroup. Raised to a tiny positive
  // number, it falls due on the next tick instead.
  g->payIn = std::max(delay, 1e-9);
  record("payScheduled", group, group.get("name").toString() + " in " + number(delay));
}

void Groups::leave(const Value& group, bool paid) {
  std::string st = group.get<std::string>("state", "");
  // Mood, scripts and hooks may all ask a group to leave. Only the first call goes on, or its
  // customers would be counted twice.
  if (st == "Leaving") return;
  bool wasPlaced = st != "Unplaced";
  if (!paid && wasPlaced) record("leftUnpaid", group, group.get("name").toString());
  // The shift's end report counts customers, not groups: served when they paid, lost otherwise.
  if (wasPlaced) {
    Value level = state().global("level");
    if (level.isTable()) {
      const char* key = paid ? "customersServed" : "customersLost";
      // A group of three that paid adds 3 to customersServed.
      level.set(key, level.get<double>(key, 0) + static_cast<double>(members(group).size()));
    }
  }
  // The state changes before the challenge and the members' hooks are told, so one that calls
  // leave() again returns at the check above. wasPlaced was worked out earlier because the old
  // state is lost here.
  setState(group, "Leaving", -1);
  if (wasPlaced) tellChallenge(state(), "onGroupLeft", group, paid);
  Value delivered = group.get("order").get("allDeliveredProductNames");
  places().leavePlace(group, delivered.isTable() && delivered.length() > 0);
  auto* tasks = engine_.find<TaskRuntime>();
  int k = 0;
  for (const Value& c : members(group)) {
    c.set("walkTarget", Value());
    if (!wasPlaced) continue;
    // k is the member's index, counted from 0. A member without a leaveRoom hook gets an ExitTask,
    // after its other tasks are cancelled so that none of them comes before the way out.
    if (!c.get("leaveRoom").isNil()) {
      state().protectedCall(c.get("leaveRoom"), {c, k, Value(), paid});
    } else if (tasks) {
      tasks->cancelAllTasksFor(c);
      Value task = state().newTable();
      task.set("class", "ExitTask");
      task.set("actor", c);
      task.set("exitIdx", 0);
      tasks->addTask(task, false);
    }
    ++k;
  }
}

// A member counts as gone once it is deleted or has no task left. A leaveRoom hook therefore has
// to put its walk into a task; without one the member does not hold up the group's removal. With
// no TaskRuntime the answer is true at once.
bool Groups::walkedOut(const Value& group) {
  auto* tasks = engine_.find<TaskRuntime>();
  for (const Value& c : members(group))
    if (tasks && !c.rawget("__deleted").toBool() && tasks->hasTaskFor(c)) return false;
  return true;
}

// --- script surface --------------------------------------------------------------------------

namespace {

// The group's order balloon, above its main customer: a node of its own that scripts can point
// at (a hint arrow, say), and a click on it is a click on the group.
void addOverhead(script::State& s, const Value& group, const Value& main) {
  Value desc = s.newTable();
  desc.set("class", "OrderOverhead");
  desc.set("name", group.get("name").toString() + " overhead");
  desc.set("y", kOverheadRise);
  desc.set("visible", true);
  desc.set("clickable", true);
  Value overhead = buildObject(s, desc, Groups::of(s).engine().indexOf(main), "OrderOverhead");
  // The two refer to each other: overheadClick finds the group through the balloon, and scripts
  // find the balloon through the group.
  overhead.set("group", group);
  group.set("overheadObject", overhead);
}

// The group's members are built from its descriptor's customer list, into the game layer.
int groupInit(Call& c) {
  script::State& s = c.state();
  Groups& sv = service(c);
  Value self = c.value(1), desc = c.value(2);
  s.superInit("CustomerGroup", self, desc);
  Value l = sv.level();
  std::uint32_t layer = l.isTable() ? sv.engine().indexOf(l.get("gameLayer")) : kNoNode;
  Value built = s.newTable();
  Value given = desc.get("customers");
  for (std::size_t i = 1; given.isTable() && i <= given.length(); ++i) {
    Value customer = buildObject(s, given.get(double(i)), layer, "Customer");
    customer.set("group", self);
    built.set(double(i), customer);
  }
  self.set("customers", built);
  self.set("main", built.get(1.0));
  if (built.length() > 0) addOverhead(s, self, built.get(1.0));
  self.set("size", double(built.length()));
  self.set("bill", 0);
  self.set("extraTip", 0);
  // The descriptor's start mood (the spawner's, with the difficulty's adder), else the main
  // customer's own value or the level's.
  Value mood = desc.get("startMood");
  // Rounded first, then clamped: 3.6 starts at 4, while 6.2 becomes 6 and starts at 5.
  int start = int(
      std::lround(mood.isNumber() ? mood.toNumber() : sv.payment().calcValue("startMood", built.get(1.0))));
  self.set("mood", std::clamp(start, 1, 5));
  if (built.length() == 0) {
    sv.badInput("customer group '" + self.get("name").toString() + "'", "has no customers; it does not come");
    return 0;
  }
  // The group's fields must be complete by now, as addGroup sets the first state and so runs hooks
  // that may read them. A group without members has returned above: it gets no clock and no state.
  sv.addGroup(self);
  tellChallenge(s, "onGroupCreated", self);
  return 0;
}

// A click on a waiting group with something it ordered on the tray serves it.
int groupWorkStart(Call& c) {
  // This only asks whether the tray holds something the current step needs; the products change
  // hands in groupWorkFinish. A false answer refuses the work.
  Groups& sv = service(c);
  Value self = c.value(1), task = c.value(2);
  if (self.get("state").toString() != "Waiting") return c.push(false);
  Value worker = task.isTable() ? task.get("actor") : Value();
  Value carried = sv.trays().tray(worker);
  Value order = self.get("order");
  if (carried.isNil() || !order.isTable()) return c.push(false);
  double n = order.callMethod("countItemsToDeliver", {carried}).number(0);
  if (task.isTable()) task.set("duration", 0);
  return c.push(n > 0);
}

int groupWorkFinish(Call& c) {
  Value task = c.value(2);
  service(c).deliver(c.value(1), task.isTable() ? task.get("actor") : Value());
  return 0;
}

int deliverFrom(Call& c) { return c.push(service(c).deliver(c.value(1), c.value(2))); }
int onDoneEating(Call& c) {
  service(c).doneEating(c.value(1));
  return 0;
}
int handleCustomerPay(Call& c) {
  service(c).schedulePay(c.value(1), c.number(2, 0));
  return 0;
}
// Moving from Eating to the search for a counter goes through doneEating, which frees the place
// and lets the group pay on the spot in a room without counters. A missing duration becomes -1, a
// state without a time limit.
int setGroupState(Call& c) {
  Value group = c.value(1);
  std::string st = c.string(2);
  if (st == "LookingForCounterPositionToPay" && group.get("state").toString() == "Eating")
    service(c).doneEating(group);
  else
    service(c).setState(group, st, c.number(3, -1));
  return 0;
}
int leaveUnpaid(Call& c) {
  service(c).leave(c.value(1), false);
  return 0;
}

// A customer relays the work on it to its group.
int customerWorkStart(Call& c) {
  // A customer without a group refuses the work.
  Value group = c.value(1).get("group");
  if (!group.isTable()) return c.push(false);
  return c.push(group.callMethod("onWorkStart", {c.value(2)}).value());
}
int customerWorkFinish(Call& c) {
  Value group = c.value(1).get("group");
  if (group.isTable()) group.callMethod("onWorkFinish", {c.value(2)});
  return 0;
}

int overheadClick(Call& c) {
  Value main = c.value(1).get("group").get("main");
  return c.push(main.isTable() ? main.callMethod("onClick").value() : Value());
}

int resetStationaryTimer(Call& c) {
  c.value(1).set("stationaryTime", 0);
  return 0;
}

const script::Method kCharacterMethods[] = {{"resetStationaryTimer", resetStationaryTimer}};
const script::Method kGroupMethods[] = {{"init", groupInit},
                                        {"onWorkStart", groupWorkStart},
                                        {"onWorkFinish", groupWorkFinish},
                                        {"deliverFrom", deliverFrom},
                                        {"onDoneEating", onDoneEating},
                                        {"handleCustomerPay", handleCustomerPay},
                                        {"setState", setGroupState},
                                        {"leaveWithoutPaying", leaveUnpaid}};
const script::Method kCustomerMethods[] = {{"onWorkStart", customerWorkStart},
                                           {"onWorkFinish", customerWorkFinish}};
const script::Method kOverheadMethods[] = {{"onClick", overheadClick}};

}  // namespace

void installGroups(script::State& s) {
  s.getClass("Character").methods(kCharacterMethods);
  s.getClass("CustomerGroup").methods(kGroupMethods).record().set("__isGroup", true);
  s.getClass("Customer").methods(kCustomerMethods).record().set("isCustomerClass", true);
  s.getClass("OrderOverhead").methods(kOverheadMethods);
}

}  // namespace mivella::engine
