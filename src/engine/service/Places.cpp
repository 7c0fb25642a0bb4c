// Places: the rooms' entrances and exits, stations (tables and rides with their chairs),
// counters with their queues, what a place can take now, seating and queueing, dirty places.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/host/Host.h"
#include "engine/objects/OrderingQueue.h"
#include "engine/service/Service.h"
#include "engine/service/Tray.h"
#include "engine/tasks/TaskRuntime.h"
#include "script/Binding.h"

// Finds room for customer groups at stations and queues, keeps track of who sits or stands where,
// and frees the place again when they go. placeGroup links a group to a station or a queue row and
// sends its members walking, queueToPay adds it to a counter's queue, and leavePlace undoes these
// links. The shared state lives in script fields: a station's group and plateState, a counter's
// queue, and the group's station and counter. Both sides of a link must change together, because
// isFree reads the station's side and leavePlace the group's. A separate per-frame check tells
// tables when they enter or leave play.
MIVELLA_ENGINE_CLASS("Station", "Object");
MIVELLA_ENGINE_CLASS("Table", "Station");
MIVELLA_ENGINE_CLASS("Counter", "Station");
MIVELLA_ENGINE_CLASS("Chair", "SpriteExt");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

// Used when a counter lists no queuePositions. A rowLimit can lower the number of rows but not
// raise it.
constexpr int kDefaultQueueRows = 4;
constexpr double kQueueSpacing = 110;  // units between rows when a counter gives no positions
constexpr double kBesideSpacing = 60;  // a group's members stand side by side in their row
constexpr int kCounterGroupSize = 2;   // the largest group one queue row takes

Places& service(Call& c) { return Places::of(c.state()); }

// Script lists count from 1, so items[0] goes to key 1.
Value list(script::State& s, const std::vector<Value>& items) {
  Value t = s.newTable();
  for (std::size_t i = 0; i < items.size(); ++i) t.set(double(i + 1), items[i]);
  return t;
}

bool isCounter(const Value& v) { return v.get("__isCounter").toBool(); }
// A counter or an ordering queue: a place whose groups stand in rows.
bool queues(const Value& v) { return isCounter(v) || isOrderingQueue(v); }
// Only an explicit false takes a station out of play; a missing field or a value of another type
// leaves it in.
bool inPlay(const Value& station) {
  Value used = station.get("usedInGameplay");
  return !(used.isBoolean() && !used.toBool());
}

// A table's seats: its own `numChairs`, else the number after the colon of its name.
int seatsOf(const Value& station) {
  // The number test matters because the Station class also registers a method called numChairs,
  // and a method is no seat count. The name then decides: "table:4" gives 4, and a name with no
  // colon, or with no digits after its last one, gives 0.
  Value n = station.get("numChairs");
  if (n.isNumber()) return std::max(0, int(n.toNumber()));
  std::string name = station.get("name").toString();
  auto colon = name.rfind(':');
  if (colon == std::string::npos) return 0;
  return std::max(0, std::atoi(name.c_str() + colon + 1));
}

// Chairs are tied to their station by name alone: seat 2 of "table:4" is the sprite
// "table:4_chair2". Seats count from 1. The result is nil without a level or when no such sprite
// exists, so callers test for a table.
Value chairOf(Places& s, const Value& station, int i) {
  Value l = s.level();
  if (l.isNil()) return Value();
  Value chair =
      l.callMethod("getSpriteExt", {station.get("name").toString() + "_chair" + std::to_string(i)}).value();
  return chair.isTable() ? chair : Value();
}

// With six positions, a rowLimit of 3 gives 3 rows and a rowLimit of 10 still gives 6. A negative
// limit counts as 0, which closes the queue to new groups.
int queueRows(const Value& counter) {
  Value positions = counter.get("queuePositions");
  int rows = positions.isTable() && positions.length() > 0 ? int(positions.length()) : kDefaultQueueRows;
  Value limit = counter.get("rowLimit");
  if (limit.isNumber()) rows = std::min(rows, std::max(0, int(limit.toNumber())));
  return rows;
}

// Creates the characters list when it is missing, so callers can count or append without a check
// of their own.
Value queueOf(script::State& s, const Value& counter) {
  Value q = counter.tableAt("queue");
  if (!q.get("characters").isTable()) q.set("characters", s.newTable());
  return q;
}

// A group that is marked deleted no longer holds the station, but the plate must still be empty:
// an occupied or dirty one keeps new groups away. A station without a plateState counts as empty.
bool isFree(const Value& station) {
  if (!inPlay(station)) return false;
  if (station.get("group").isTable() && !station.get("group").rawget("__deleted").toBool()) return false;
  std::string plate = station.get("plateState").toString("empty");
  return plate == "empty";
}

// The hook runs only on a real change and after the new state is stored. Callers therefore set
// whatever else the hook may read, such as the group or the dirty image, before they call this.
void setPlate(const Value& station, const char* plate) {
  if (station.get("plateState").toString() == plate) return;
  station.set("plateState", plate);
  if (!station.get("onTableStateChanged").isNil()) station.callMethod("onTableStateChanged");
}

}  // namespace

// --- activation --------------------------------------------------------------------------------

// A table is in play unless its `usedInGameplay` is false. It starts in play; one that enters the
// level out of play is told so on the first frame, and every change after that is told once.
void Places::watchActivation(const Value& table) {
  // The node index is how checkActivations finds an entry again after a hook has run, so an object
  // without a node cannot be watched.
  std::uint32_t node = engine_.indexOf(table);
  if (node == kNoNode) return;
  // One entry per node: a second one would tell the same change twice.
  for (const auto& w : activations_)
    if (w.node == node) return;
  activations_.push_back({node, engine_.objectOf(node), true});
}

// Only compares; w.active stays as it was until tellActivation flips it. version is filled on
// first need and shared by the calls of one walk. read is a field fetched earlier, or null to read
// it now.
bool Places::activationChanged(Activation& w, std::optional<double>& version, const script::RawField* read,
                               bool* readAhead) {
  // The table's own field is what any read of it gives; without one, its class answers, and it
  // gives the same answer until the object model changes.
  script::RawField own = read ? *read : script::rawField(w.table, usedKey_);
  bool active = !own.isFalse;
  if (own.nil) {
    if (!version) version = state().objectModelVersion();
    // noneFromClass holds the object model version at which the class last answered nil. While
    // that version stands, the slower read through the class is skipped and the table counts as
    // active.
    if (w.noneFromClass != *version) {
      // Cleared before the class read, because a getter may change the tables still to come; the
      // fields fetched for them are then no longer used.
      if (readAhead) *readAhead = false;
      Value used = w.table.get(usedKey_);
      // Only a nil answer is remembered. A class that gives a value is asked again on the next
      // check, since that value can change without a change of the model.
      w.noneFromClass = used.isNil() ? *version : -1;
      active = !(used.isBoolean() && !used.toBool());
    }
  }
  return active != w.active;
}

void Places::tellActivation(Activation& w) {
  // Flipped before the hook, so the change counts as told whatever the hook does to the list.
  w.active = !w.active;
  Value table = w.table;  // w may go while the hook runs
  Value hook = table.get(w.active ? "onActivate" : "onDeactivate");
  if (!hook.isNil()) state().protectedCall(hook, {table});
}

void Places::checkActivations() {
  if (activations_.empty()) return;
  std::optional<double> version;  // read when first needed
  // The tables' own fields in one trip. A read through a class may run a getter, so the
  // tables after one are read again in their turn.
  tables_.clear();
  // These pointers lead into activations_ and hold only while that list keeps its entries in
  // place, so the fields are fetched before any hook runs.
  for (const Activation& w : activations_) tables_.push_back(&w.table);
  fields_.resize(tables_.size());
  script::rawFields(tables_.data(), tables_.size(), usedKey_, fields_.data());
  bool readAhead = true;
  for (std::size_t i = 0; i < activations_.size(); ++i) {
    // Up to the first change the list is walked by position, and fields_[i] belongs to
    // activations_[i].
    if (!activationChanged(activations_[i], version, readAhead ? &fields_[i] : nullptr, &readAhead)) continue;
    // A hook may make or remove tables: the rest of the walk goes by node, not by position.
    std::vector<std::uint32_t> rest;
    // If the third of five tables has changed, this keeps the nodes of the fourth and fifth.
    // Tables that the hooks add are not among them and wait for the next check.
    for (std::size_t j = i + 1; j < activations_.size(); ++j) rest.push_back(activations_[j].node);
    tellActivation(activations_[i]);
    for (std::uint32_t node : rest) {
      // Searched anew for each node, since the hook before may have moved or removed entries. A
      // node that is gone is skipped.
      auto it = std::find_if(activations_.begin(), activations_.end(),
                             [&](const auto& w) { return w.node == node; });
      // Empty for each table, so that the version is read again: a hook may have changed the
      // object model.
      std::optional<double> now;
      if (it == activations_.end() || !activationChanged(*it, now)) continue;
      tellActivation(*it);
    }
    // The inner loop has already dealt with the rest of the list, and the outer positions may no
    // longer fit it.
    return;
  }
}

// --- rooms -----------------------------------------------------------------------------------

Value Places::room(double id) {
  Value l = level();
  Value rooms = l.isTable() ? l.get("rooms") : Value();
  Value r = rooms.isTable() ? rooms.get(id) : Value();
  if (!r.isTable()) return Value();
  // The first lookup stamps the room with its key; an areaId that is already set is kept.
  if (r.get("areaId").isNil()) r.set("areaId", id);
  return r;
}

void Places::checkRooms() {
  Value l = level();
  Value rooms = l.get("rooms");
  for (const Value& key : rooms.sortedKeys()) {
    if (!key.isNumber()) continue;
    Value r = rooms.get(key.toNumber());
    std::string name = "rooms[" + number(key.toNumber()) + "]";
    for (const char* side : {"entrances", "exits"}) {
      Value points = r.isTable() ? r.get(side) : Value();
      // The second letter tells the sides apart: 'n' in entrances, 'x' in exits.
      if (!points.isTable() || points.length() == 0)
        badInput(name + "." + side, std::string("the room has no ") + side +
                                        (side[1] == 'n' ? "; customers enter at (512, 300)"
                                                        : "; customers leave where they stand"));
    }
  }
}

// --- stations --------------------------------------------------------------------------------

std::vector<Value> Places::stations(std::string_view place) {
  // Without a level or a game layer in the graph the list is empty. The order is that of the graph
  // walk, which decides ties where callers choose between equal places.
  std::vector<Value> out;
  Value l = level();
  std::uint32_t layer = l.isTable() ? engine_.indexOf(l.get("gameLayer")) : kNoNode;
  if (layer == kNoNode) return out;
  engine_.graph().walk(layer, [&](std::uint32_t index) {
    Value node = engine_.objectOf(index);
    if (!node.isTable() || !node.get("__isStation").toBool()) return false;
    // A counter answers to "counter" whatever its place field says; any other station without a
    // place is a "table". An empty place argument matches them all.
    std::string own = isCounter(node) ? "counter" : node.get("place").toString("table");
    if (place.empty() || own == place) out.push_back(node);
    return false;
  });
  return out;
}

bool Places::knownPlace(std::string_view place) {
  if (!stations(place).empty()) return true;
  Value l = level();
  // A place that only the level's chance tables name is known too, so asking for it is no bad
  // input even while no station offers it.
  for (const char* table : {"groupSizeChances", "placeChances"}) {
    Value t = l.isTable() ? l.get(table) : Value();
    if (t.isTable() && !t.get(place).isNil()) return true;
  }
  return false;
}

// The largest group that could be given a place at this moment; 0 when everything is taken.
int Places::maxGroupSize(std::string_view place) {
  int best = 0;
  for (const Value& st : stations(place)) {
    if (queues(st)) {
      int used = int(queueOf(state(), st).get("characters").length());
      // A counter counts even when its usedInGameplay is false, while an ordering queue must be in
      // play. One free row is enough, because a group takes a single row whatever its size.
      if ((isCounter(st) || inPlay(st)) && queueRows(st) > used)
        best = std::max(best, int(st.get<double>("maxGroupSize", kCounterGroupSize)));
    } else if (isFree(st)) {
      best = std::max(best, seatsOf(st));
    }
  }
  return best;
}

// Rows count from 1. A listed position may carry x and y or simply two numbers, and it wins over
// the computed spacing. Rows beyond the listed positions fall back to that spacing.
Point Places::queuePoint(const Value& counter, std::size_t row) {
  Value positions = counter.get("queuePositions");
  Value p = positions.isTable() ? positions.get(double(row)) : Value();
  if (p.isTable())
    return {p.get<double>("x", p.get(1.0).toNumber()), p.get<double>("y", p.get(2.0).toNumber())};
  Value step = counter.get("queueStep");
  double dx = step.isTable() ? step.get<double>("x", 0) : 0;
  double dy = step.isTable() ? step.get<double>("y", kQueueSpacing) : kQueueSpacing;
  // A counter at (400, 300) with no positions and no queueStep puts row 1 at (400, 410) and row 3
  // at (400, 630).
  double x = counter.get<double>("x", 0), y = counter.get<double>("y", 0) + kQueueSpacing;
  return {x + dx * double(row - 1), y + dy * double(row - 1)};
}

namespace {

// A group takes one row at the end of a counter's queue; the queue lists its main customer,
// so that a row is a group wherever the queue is counted.
std::size_t joinQueue(Places& s, const Value& counter, const Value& group) {
  // The new length is also the group's row: with two groups waiting, the third gets row 3.
  Value chars = queueOf(s.state(), counter).get("characters");
  chars.set(double(chars.length() + 1), group.get("main"));
  for (const Value& customer : group.get("customers").items()) customer.set("queueCounter", counter);
  group.set("counter", counter);
  return chars.length();
}

// From a row at (400, 410), three customers are sent to x 400, 460 and 520, all at y 410.
void walkToRow(Places& s, const Value& counter, const Value& group, std::size_t row) {
  Point p = s.queuePoint(counter, row);
  double k = 0;
  for (const Value& customer : group.get("customers").items())
    s.walkTo(customer, {p.x + kBesideSpacing * k++, p.y});
}

// Picks the counter with the most free rows. With four rows each and queues of 3 and 1, the second
// wins by 3 free rows to 1. A tie keeps the one found first, and nil means that every counter is
// full.
Value counterWithRoom(Places& s) {
  Value best;
  int bestFree = 0;
  for (const Value& st : s.stations("counter")) {
    int free = queueRows(st) - int(queueOf(s.state(), st).get("characters").length());
    if (free > bestFree) {
      best = st;
      bestFree = free;
    }
  }
  return best;
}

}  // namespace

// Tries a counter, or else an ordering queue of the place and then its stations. On false nothing
// has been linked and the group is unchanged, so the call can be repeated later. A group without a
// place goes to the counter.
bool Places::placeGroup(const Value& group) {
  std::string place = group.get("place").toString("counter");
  std::vector<Value> customers = group.get("customers").items();
  int size = int(customers.size());
  if (place == "counter") {
    Value counter = counterWithRoom(*this);
    if (counter.isNil()) return false;
    group.set("tablePlace", "counter");
    // joinQueue runs first, as an argument, so the row is taken before anyone starts to walk to
    // it.
    walkToRow(*this, counter, group, joinQueue(*this, counter, group));
    return true;
  }
  for (const Value& st : stations(place)) {
    // Ordering queues go before stations, and the first one with a free row is taken rather than
    // the emptiest.
    if (!isOrderingQueue(st) || !inPlay(st) || size > int(st.get<double>("maxGroupSize", 1))) continue;
    if (queueRows(st) <= int(queueOf(state(), st).get("characters").length())) continue;
    group.set("tablePlace", place);
    walkToRow(*this, st, group, joinQueue(*this, st, group));
    return true;
  }
  Value chosen;
  int chosenSeats = -1;
  for (const Value& st : stations(place)) {
    if (queues(st) || !isFree(st)) continue;
    int seats = seatsOf(st);
    // The smallest station that seats everyone, else the largest there is.
    bool fits = seats >= size, chosenFits = chosenSeats >= size;
    // For a group of 3 and free stations with 2, 6 and 4 seats, the choice goes from 2 to 6, the
    // first that fits, and then to 4, the tighter fit. For a group of 8 it stops at 6.
    if (chosen.isNil() || (fits && (!chosenFits || seats < chosenSeats)) ||
        (!fits && !chosenFits && seats > chosenSeats)) {
      chosen = st;
      chosenSeats = seats;
    }
  }
  if (chosen.isNil()) return false;
  // The links are set before setPlate, so that a onTableStateChanged hook already finds the group
  // at its station.
  chosen.set("group", group);
  group.set("station", chosen);
  // The station's own tablePlace wins over the place asked for. Payment reads this field to choose
  // the tip multiplier.
  group.set("tablePlace", chosen.get("tablePlace").toString(place));
  setPlate(chosen, "occupied");
  for (std::size_t i = 0; i < customers.size(); ++i) {
    // When the group is larger than the station, the extra customers have no chair: their
    // targetChair is nil and they walk to the station itself.
    Value chair = chairOf(*this, chosen, int(i + 1));
    Value target = chair.isTable() ? chair : chosen;
    customers[i].set("targetChair", chair);
    walkTo(customers[i], {target.get<double>("x", 0), target.get<double>("y", 0)});
  }
  return true;
}

// The group keeps its station while it queues: group and plate stay as they are, so nobody else is
// seated there until leavePlace.
bool Places::queueToPay(const Value& group) {
  // The counter is found before anyone stands up, so a group that finds no room stays seated.
  Value counter = counterWithRoom(*this);
  if (counter.isNil()) return false;
  for (const Value& customer : group.get("customers").items()) {
    // A customer's station is the chair that chairPlace gave them; the group's station is the
    // whole table.
    Value station = customer.get("station");
    if (!station.get("standUp").isNil()) station.callMethod("standUp");
  }
  walkToRow(*this, counter, group, joinQueue(*this, counter, group));
  return true;
}

// Handles a group that queues, sits or does both. The queue is left first, then the chairs, then
// the station.
void Places::leavePlace(const Value& group, bool dirty) {
  Value counter = group.get("counter");
  if (counter.isTable()) {
    Value chars = queueOf(state(), counter).get("characters");
    // The queue is rebuilt without this group, and the order of the others stays. With A, B and C
    // waiting, B's leaving gives A and C, and C is sent to row 2.
    std::vector<Value> kept;
    for (const Value& c : chars.items())
      if (!c.get("group").isTable() || !state().rawEquals(c.get("group"), group)) kept.push_back(c);
    counter.set("queue", Value());
    Value q = queueOf(state(), counter);
    q.set("characters", list(state(), kept));
    // The rows behind move up.
    for (std::size_t i = 0; i < kept.size(); ++i) {
      Value behind = kept[i].get("group");
      std::string st = behind.get("state").toString();
      // A group on its way somewhere is not sent to a row, because walkTo would cancel the walk it
      // is on.
      if (st != "Leaving" && st.rfind("Walking", 0) != 0) walkToRow(*this, counter, behind, i + 1);
    }
    group.set("counter", Value());
  }
  for (const Value& c : group.get("customers").items()) {
    Value station = c.get("station");
    if (!station.get("standUp").isNil()) station.callMethod("standUp");
  }
  Value station = group.get("station");
  // A group that only queued at a counter has no station and is done here.
  if (!station.isTable()) return;
  station.set("group", Value());
  group.set("station", Value());
  if (!dirty) {
    setPlate(station, "empty");
    return;
  }
  Value l = level();
  // The first product delivered decides the look of the dirty place. If nothing was delivered, the
  // level's hook gets nil settings.
  Value delivered = group.get("order").get("allDeliveredProductNames");
  Value first = delivered.isTable() ? delivered.get(1.0) : Value();
  Value settings = first.isString() ? l.get("productSettings").get(first.toString()) : Value();
  Value image = l.get("getDirtyStateImage").isNil()
                    ? Value()
                    : l.callMethod("getDirtyStateImage", {group.get("main"), settings}).value();
  // The image is stored before the plate changes, so that the state hook can show it. The dirty
  // plate keeps isFree false until the place is cleaned.
  station.set("dirtyImage", image);
  setPlate(station, "dirty");
  record("dirty", station, image.toString("plate"));
}

// Without a task runtime the customer is moved there at once.
void Places::walkTo(const Value& who, Point to) {
  auto* tasks = engine_.find<TaskRuntime>();
  if (!tasks) {
    who.set("x", to.x);
    who.set("y", to.y);
    return;
  }
  // Earlier tasks go first, or an old walk could still pull the customer to its former target.
  tasks->cancelAllTasksFor(who);
  Value target = state().newTable();
  target.set("x", to.x);
  target.set("y", to.y);
  // walkTarget stays on the customer after the walk; arrived compares positions with it.
  who.set("walkTarget", target);
  Value task = state().newTable();
  task.set("class", "WalkToTask");
  task.set("actor", who);
  task.set("target", target);
  task.set("playDefaultOnFinish", true);
  tasks->addTask(task, false);
}

bool Places::arrived(const Value& group) {
  for (const Value& c : group.get("customers").items()) {
    Value t = c.get("walkTarget");
    if (!t.isTable()) continue;
    // The comparison is exact, so a walk has to end on the target's very coordinates. Customers
    // without a target count as arrived, and so does a group without customers.
    if (c.get<double>("x", 0) != t.get<double>("x", 0) || c.get<double>("y", 0) != t.get<double>("y", 0))
      return false;
  }
  return true;
}

// --- script surface --------------------------------------------------------------------------

namespace {

int getRoom(Call& c) { return c.push(service(c).room(c.number(2, 0))); }

int maxGroupSizeForHandler(Call& c) {
  Places& s = service(c);
  std::string place = c.string(2, "");
  // Both an unknown and a full place answer 0, but only the unknown one is reported as bad input.
  if (!s.knownPlace(place)) {
    s.badInput("place '" + place + "'", "no station of the room is that place; no group goes there");
    return c.push(0);
  }
  return c.push(s.maxGroupSize(place));
}

int getChair(Call& c) { return c.push(chairOf(service(c), c.value(1), int(c.number(2, 1)))); }
int numChairs(Call& c) { return c.push(seatsOf(c.value(1))); }
int getOccupant(Call& c) {
  Value chair = chairOf(service(c), c.value(1), int(c.number(2, 1)));
  return c.push(chair.isTable() ? chair.get("occupant") : Value());
}

// Empties the chairs only; the station keeps its group and its plate.
int standUpCustomers(Call& c) {
  Places& s = service(c);
  Value station = c.value(1);
  for (int i = 1; i <= seatsOf(station); ++i) {
    Value chair = chairOf(s, station, i);
    if (chair.isTable() && !chair.get("standUp").isNil()) chair.callMethod("standUp");
  }
  return 0;
}

int setPlateState(Call& c) {
  setPlate(c.value(1), c.string(2, "empty").c_str());
  return 0;
}

// The engine's work at a station: a dirty place is cleaned; an occupied one serves its group.
int stationWorkStart(Call& c) {
  // The dirty plate is tested first, so cleaning goes before serving. The result is true for
  // cleaning, the group's own answer when it has an onWorkStart, and false when there is nothing
  // to do.
  Places& s = service(c);
  Value station = c.value(1), task = c.value(2);
  if (station.get("plateState").toString() == "dirty") {
    Value worker = task.isTable() ? task.get("actor") : Value();
    // The worker is passed on so that their own multipliers and upgrades count: a base of 2000 and
    // a worker's multiplier of 0.5 give 1000.
    task.set("duration", s.payment().calcValue("cleanDuration", worker));
    return c.push(true);
  }
  Value group = station.get("group");
  if (group.isTable() && !group.get("onWorkStart").isNil())
    return c.push(group.callMethod("onWorkStart", {task}).value());
  return c.push(false);
}

int stationWorkFinish(Call& c) {
  Places& s = service(c);
  Value station = c.value(1), task = c.value(2);
  // The same test as at the start of the work. The empty plate lets isFree offer the station
  // again.
  if (station.get("plateState").toString() == "dirty") {
    station.set("dirtyImage", Value());
    setPlate(station, "empty");
    s.record("cleaned", station, station.get("name").toString());
    return 0;
  }
  Value group = station.get("group");
  if (group.isTable() && !group.get("onWorkFinish").isNil()) group.callMethod("onWorkFinish", {task});
  return 0;
}

int limitRowCount(Call& c) {
  // Groups already standing beyond the new limit keep their rows; only new ones are turned away
  // until the queue is shorter.
  c.value(1).set("rowLimit", c.number(2, kDefaultQueueRows));
  return 0;
}

// The bags of the paid groups no longer wait on the counter.
int setBagsInactive(Call& c) {
  Places::of(c.state()).record("bagsInactive", c.value(1), c.value(1).get("name").toString());
  return 0;
}

int chairPlace(Call& c) {
  Value chair = c.value(1), who = c.value(2);
  if (!who.isTable()) return 0;
  // Chair and customer point at each other, and chairStandUp clears both sides. The hook comes
  // last, when the customer is already seated and in position.
  chair.set("occupant", who);
  who.set("station", chair);
  who.set("x", chair.get<double>("x", 0));
  who.set("y", chair.get<double>("y", 0));
  who.set("seated", true);
  if (!who.get("onPlaceInChair").isNil()) who.callMethod("onPlaceInChair", {chair});
  return 0;
}

int chairStandUp(Call& c) {
  Value chair = c.value(1);
  // Read before the chair is cleared, or the customer's side of the link could not be undone. An
  // empty chair is fine. The customer's position is left alone, so the next walk starts at the
  // chair.
  Value who = chair.get("occupant");
  chair.set("occupant", Value());
  if (who.isTable()) {
    who.set("station", Value());
    who.set("seated", false);
  }
  return 0;
}

// The engine's own set-up of a place at level initialisation, reached by the game's classes
// before their own: a plate to start with, and a counter's queue.
int stationLevelInitialized(Call& c) {
  Value station = c.value(1);
  // A plate state that the level has already set is kept. Counters get a queue and are not watched
  // for activation; other stations are watched.
  if (station.get("plateState").isNil()) station.set("plateState", "empty");
  if (isCounter(station))
    queueOf(c.state(), station);
  else
    service(c).watchActivation(station);
  return 0;
}

// The work functions stand under two names, so a class that replaces onWorkStart or onWorkFinish
// can still reach the engine's version by its cpp_ name.
const script::Method kStationMethods[] = {{"cpp_onLevelInitialized", stationLevelInitialized},
                                          {"getChair", getChair},
                                          {"numChairs", numChairs},
                                          {"getOccupant", getOccupant},
                                          {"standUpCustomers", standUpCustomers},
                                          {"setPlateState", setPlateState},
                                          {"cpp_onWorkStart", stationWorkStart},
                                          {"cpp_onWorkFinish", stationWorkFinish},
                                          {"onWorkStart", stationWorkStart},
                                          {"onWorkFinish", stationWorkFinish}};
const script::Method kCounterMethods[] = {{"limitRowCount", limitRowCount},
                                          {"setBagsInactive", setBagsInactive}};
const script::Method kChairMethods[] = {{"place", chairPlace}, {"standUp", chairStandUp}};
const script::Method kLevelMethods[] = {{"getRoom", getRoom},
                                        {"maxGroupSizeForHandler", maxGroupSizeForHandler}};

}  // namespace

void installPlaces(script::State& s) {
  // The marks sit on the class records, where stations and isCounter read them through the object.
  // Counter is derived from Station and so carries both.
  s.getClass("Station").methods(kStationMethods).record().set("__isStation", true);
  s.getClass("Counter").methods(kCounterMethods).record().set("__isCounter", true);
  s.getClass("Chair").methods(kChairMethods);
  s.getClass("Level").methods(kLevelMethods);
}

void fillPossibleProducts(script::State& s, const Value& level) {
  ServicePart& service = Places::of(s);
  // Counters named by the level itself are kept. The queues are made for every counter found in
  // the graph, whether or not it is in that list.
  if (!level.get("counters").isTable()) level.set("counters", list(s, service.places().stations("counter")));
  for (const Value& counter : service.places().stations("counter")) queueOf(s, counter);
  Value possible = level.get("possibleProducts");
  // A list that the level has filled itself is final; an empty one is worked out below.
  if (possible.isTable() && possible.length() > 0) return;
  // What the level's stations make: every part of a product must come from one of them. A level
  // without stations (a story, a test room) can make whatever its settings name.
  std::set<std::string> made;
  Engine& engine = service.engine();
  std::uint32_t root = engine.indexOf(level);
  // Walks everything below the level, not just its stations. If the level is not in the graph the
  // loop does not run, made stays empty and every named product is possible.
  for (std::uint32_t n = root; n != kNoNode; n = engine.graph().nextInWalk(n, root)) {
    Value part = engine.objectOf(n).get("ingredientName");
    if (part.isString() && !part.toString().empty()) made.insert(part.toString());
  }
  Value settings = level.get("productSettings");
  std::vector<Value> names;
  // Sorted keys give the same product order on each run.
  for (const Value& key : settings.sortedKeys()) {
    if (!key.isString()) continue;
    std::vector<std::string> parts = productParts(key.toString());
    // With bun and ham made here, a product of those two parts is kept, while one that also needs
    // cheese is left out.
    if (made.empty() ||
        std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return made.count(p); }))
      names.push_back(key);
  }
  level.set("possibleProducts", list(s, names));
}

}  // namespace mivella::engine
