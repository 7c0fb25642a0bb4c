// The module "script/objects/Kayak": a ride place whose seats are a kayak. The seated group's
// meal is replaced by a ride in five stages: paddling off screen, away, a small kayak crossing
// the background, away again, and back to the dock; then the group goes on as after a meal.
#include <cmath>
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

constexpr double kPi = 3.14159265358979323846;
constexpr double kTaskSlackMs = 1000;  // the task outlasts its stages; the stages end it
constexpr double kDockAmplitude = 80, kBackgroundAmplitude = 24;
constexpr double kPhaseShift = 0.65;
constexpr int kStages = 5;
const char* const kSound = "sfx_q52_canoeing:sound";

// Anything that is not a table counts as missing, so a plain number or text given for a position
// is replaced by the default point.
void setPointDefault(State& s, const Value& self, const char* key, double x, double y) {
  if (!self.get(key).isTable()) self.set(key, point(s, x, y));
}
// A value that is not a table reads as 0, so the motion code can use positions and offsets without
// testing them first.
double xOf(const Value& p) { return p.isTable() ? p.get<double>("x", 0) : 0; }
double yOf(const Value& p) { return p.isTable() ? p.get<double>("y", 0) : 0; }

int init(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("Kayak", self, desc);
  tasks::setDefault(self, "durationDockToOffscreen", 2000);
  tasks::setDefault(self, "durationOffscreen", 1000);
  tasks::setDefault(self, "durationSideToSideBackground", 8000);
  tasks::setDefault(self, "durationOffscreenToDock", 5000);
  setPointDefault(s, self, "dockPosition", 900, 0);
  setPointDefault(s, self, "offscreenDockPosition1", 2000, 0);
  setPointDefault(s, self, "offscreenDockPosition2", -200, 0);
  setPointDefault(s, self, "backgroundSidePosition1", 2000, 0);
  setPointDefault(s, self, "backgroundSidePosition2", -200, 0);
  tasks::setDefault(self, "strokesDockToOffscreen", 2);
  tasks::setDefault(self, "strokesSideToSide", 16);
  tasks::setDefault(self, "strokesOffscreenToDock", 5);
  tasks::setDefault(self, "customerRowAnimationName", "row");
  // These are the shares of one stroke that each animation frame fills. They add up to 1, so
  // rowFrame finds a frame for any phase; with a smaller sum, the rest of the stroke would show
  // frame 0.
  if (!self.get("customerRowAnimationFrameTimes").isTable()) {
    Value shares = s.newTable();
    const double kShares[] = {0.05, 0.2, 0.2, 0.5, 0.05};
    for (int i = 0; i < 5; ++i) shares.set(double(i + 1), kShares[i]);
    self.set("customerRowAnimationFrameTimes", shares);
  }
  return 0;
}

// A seat's placing also tells the kayak, which clips the seated customer to the water line.
const char kSeatKey = 0;
// The chunk yields a function that wraps one seat's place. The earlier place runs first and
// onPlaceInChair after it, so the clip set there comes last.
Value seatPlacer(State& s) {
  return s.runOnce(
      &kSeatKey,
      "return function(kayak, seat) "
      "  local place = seat.place "
      "  seat.place = function(chair, who) place(chair, who) kayak:onPlaceInChair(who, chair) end "
      "end",
      "=Kayak");
}

// The seat list and the small kayak must be stored before the closing reset, which moves the seats
// through that list and puts the small kayak at its starting side.
int onLevelInitialized(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  callClass(s, "Table", "onLevelInitialized", {self});
  Value seats = s.newTable();
  // The descriptor's seat count stands in the place of the table's own count.
  Value count = self.get("numChairs");
  double n = count.isFunction() ? self.callMethod("numChairs").value().toNumber(0) : count.toNumber(0);
  for (double i = 1; i <= n; ++i) {
    Value seat = self.callMethod("getChair", {i}).value();
    if (!seat.isTable()) continue;
    // The offset is taken once, from the positions at this moment. setChairPositions later works
    // from the stored value alone.
    seat.set("kayakSeatOffset", point(s, self.get<double>("x", 0) - seat.get<double>("x", 0),
                                      self.get<double>("y", 0) - seat.get<double>("y", 0)));
    seat.set("frame", 1);
    seatPlacer(s).call({self, seat});
    // Appending at length plus one leaves no gap when a chair is missing: with only chairs 1 and
    // 3, chair 3 becomes entry 2. eachSeat stops at the first nil and would not reach a seat
    // behind a gap.
    seats.set(static_cast<double>(seats.length() + 1), seat);
  }
  self.set("seats", seats);
  // The rectangle spans x from -999 to 999 and y from -999 to -67 (-999 + 932). Its bottom edge is
  // the one that matters, as the other three lie far out.
  Value clip = s.newTable();
  clip.set("x", -999);
  clip.set("y", -999);
  clip.set("width", 1998);
  clip.set("height", 932);
  self.set("seatClip", clip);
  Value small = callIf(tasks::level(s), "getObject", {"kayak_small"}).value();
  if (!small.isTable()) missingLink(s, self, "smallKayak", "kayak_small");
  // Without a small kayak the field becomes nil. The users of the field test for a table, so the
  // ride still runs through all its stages, just with nothing crossing the background.
  self.set("smallKayak", small.isTable() ? small : Value());
  self.callMethod("reset");
  return 0;
}

// Walks the list from 1 up to the first nil. Until onLevelInitialized has stored a list, the loop
// ends without calling fn.
template <class Fn>
void eachSeat(const Value& self, Fn fn) {
  Value seats = self.get("seats");
  for (double i = 1; seats.isTable(); ++i) {
    Value seat = seats.get(i);
    if (seat.isNil()) break;
    fn(seat);
  }
}

// The seats do not follow the kayak by themselves, so this must run after each change of its
// position. It also hands the kayak's visible flag to the seats, which is why taskUpdate sets that
// flag before it calls paddle.
int setChairPositions(Call& c) {
  Value self = c.value(1);
  double x = self.get<double>("x", 0), y = self.get<double>("y", 0);
  Value visible = self.get("visible");
  eachSeat(self, [&](const Value& seat) {
    Value offset = seat.get("kayakSeatOffset");
    seat.set("x", x + xOf(offset));
    seat.set("y", y + yOf(offset));
    seat.set("visible", visible);
  });
  return 0;
}

// Puts both kayaks at the start of a ride. It runs at level start, before a ride and after one, so
// no ride depends on where the last one left them.
int reset(Call& c) {
  Value self = c.value(1), small = self.get("smallKayak");
  self.set("direction", "right");
  Value dock = self.get("dockPosition");
  self.set("x", xOf(dock));
  self.set("y", yOf(dock));
  if (small.isTable()) {
    Value side = self.get("backgroundSidePosition1");
    small.set("direction", "left");
    small.set("x", xOf(side));
    small.set("y", yOf(side));
  }
  self.callMethod("setChairPositions");
  self.set("visible", true);
  if (small.isTable()) small.set("visible", false);
  return 0;
}

int onPlaceInChair(Call& c) {
  Value self = c.value(1), customer = c.value(2);
  if (customer.isTable()) customer.set("clipRect", self.get("seatClip"));
  return 0;
}

// The group's state timer is stretched to 999999 so that it does not run out during the ride. The
// end of the meal comes from taskFinish instead, through onDoneEating.
int onStartEating(Call& c) {
  State& s = c.state();
  Value self = c.value(1);
  Value group = c.isNil(2) ? self.get("group") : c.value(2);
  Value timer = group.isTable() ? group.get("stateTimer") : Value();
  if (timer.isTable()) timer.set("duration", 999999);
  Value times = s.newTable();
  const char* keys[kStages] = {"durationDockToOffscreen", "durationOffscreen", "durationSideToSideBackground",
                               "durationOffscreen", "durationOffscreenToDock"};
  // The times are read when the ride is ordered, so later changes to the kayak's durations do not
  // touch a ride under way. Their order must match the stage numbers in taskUpdate;
  // durationOffscreen serves both waits, stages 2 and 4.
  for (int i = 0; i < kStages; ++i) times.set(double(i + 1), self.get(keys[i]));
  Value ride = rides::task(s, "KayakTask");
  ride.set("kayak", self);
  ride.set("stageTimes", times);
  self.callMethod("addTask", {ride});
  return 0;
}

// --- KayakTask ---------------------------------------------------------------------------------

Value kayakOf(const Value& task) {
  Value kayak = task.get("kayak");
  return kayak.isTable() ? kayak : task.get("actor");
}
// The group is looked up through the kayak on each call and not kept in the task, so callers have
// to cope with nil.
Value groupOf(const Value& task) {
  Value kayak = kayakOf(task);
  return kayak.isTable() ? kayak.get("group") : Value();
}

int taskInit(Call& c) {
  State& s = c.state();
  Value self = c.value(1), desc = c.value(2);
  s.superInit("KayakTask", self, desc);
  Value times = self.get("stageTimes");
  // With the default times the sum is 2000 + 1000 + 8000 + 1000 + 5000 = 17000, which gives a
  // duration of 18000.
  double total = 0;
  for (double i = 1; times.isTable() && i <= kStages; ++i) total += times.get(i).toNumber(0);
  self.set("duration", total + kTaskSlackMs);
  eachSeat(kayakOf(self), [](const Value& seat) {
    Value occupant = seat.callMethod("getOccupant", {0}).value();
    if (occupant.isTable()) occupant.set("roundPos", false);
  });
  return 0;
}

int taskStart(Call& c) {
  Value self = c.value(1), kayak = kayakOf(self);
  kayak.callMethod("reset");
  kayak.callMethod("playSample", {kSound});
  self.set("soundState", false);
  Value group = groupOf(self);
  if (!group.isTable()) return c.push(false);
  Value delivered = group.get("order").get("allDeliveredProductNames");
  std::string paddle = delivered.isTable() ? delivered.get(1.0).toString() : "";
  // The paddle's look is the first delivered product's name without its first character. The test
  // for an empty name is needed because substr(1) on an empty string throws.
  if (!paddle.empty()) paddle = paddle.substr(1);
  Value row = kayak.get("customerRowAnimationName");
  eachMember(group, [&](const Value& member, double) {
    callIf(member, "setAppearance", {"paddle", paddle});
    callIf(member, "playAnimation", {row});
    member.set("shadowVisible", false);
    // The clip from onPlaceInChair has to go before the customers move with the kayak. Members
    // with a removeClipShape method drop it that way, the others by clearing clipRect.
    if (member.get("removeClipShape").isFunction())
      member.callMethod("removeClipShape");
    else
      member.set("clipRect", script::Nil{});
  });
  return c.pushNil();
}

double lerp(double f, double a, double b) { return a * (1 - f) + b * f; }

// The rowing frame of the stroke phase, by the frames' shares of one stroke.
double rowFrame(const Value& shares, double phase) {
  // Takes each share off the phase until the rest fits. With the default shares, phase 0.3 leaves
  // 0.25 after the first and 0.05 after the second, which fits the third, so the result is frame
  // 2, counted from 0.
  for (double i = 1; shares.isTable(); ++i) {
    Value share = shares.get(i);
    if (share.isNil()) break;
    if (phase <= share.toNumber(0)) return i - 1;
    phase -= share.toNumber(0);
  }
  return 0;
}

void paddle(const Value& kayak, const Value& mover, const Value& from, const Value& to, double strokes,
            double amplitude, double f) {
  // The shift is added before multiplying, so the starting phase depends on the stroke count: 2
  // strokes start at 1.3, so phase 0.3, and 5 strokes at 3.25, so phase 0.25.
  double phase = std::fmod((f + kPhaseShift) * strokes, 1.0);
  double frame = rowFrame(kayak.get("customerRowAnimationFrameTimes"), phase);
  eachMember(kayak.get("group"), [&](const Value& member, double) { member.set("frame", frame); });
  // Each stroke adds one forward bulge to the even motion. It is zero at f = 0 and, for a whole
  // number of strokes, at f = 1, so the leg ends on its point. Leaving the default dock with 2
  // strokes, f = 0.25 gives 1175 + 80 = 1255.
  mover.set("x", lerp(f, xOf(from), xOf(to)) + std::fabs(std::sin(f * strokes * kPi)) * amplitude);
  mover.set("y", lerp(f, yOf(from), yOf(to)));
  kayak.callMethod("setChairPositions");
}

int taskUpdate(Call& c) {
  State& s = c.state();
  Value self = c.value(1), kayak = kayakOf(self), small = kayak.get("smallKayak");
  bool done = tasks::baseUpdate(s, "KayakTask", self, c.number(2, 0));
  double t = tasks::timer(self).get<double>("time", 0);
  Value times = self.get("stageTimes");
  int stage = 0;
  double length = 0;
  // Finds the stage by taking the finished stages' times off the clock. At 3500 with the default
  // times, 500 is left in stage 3, so f is 500 / 8000 = 0.0625.
  for (int i = 1; i <= kStages; ++i) {
    length = times.isTable() ? times.get(double(i)).toNumber(0) : 0;
    if (t <= length) {
      stage = i;
      break;
    }
    t -= length;
  }
  // Past the last stage the task reports that it is done, ahead of its longer duration.
  if (stage == 0) return c.push(true);
  double f = length > 0 ? t / length : 1;
  kayak.set("visible", stage == 1 || stage == 5);
  if (small.isTable()) small.set("visible", stage == 3);
  if (stage == 1)
    paddle(kayak, kayak, kayak.get("dockPosition"), kayak.get("offscreenDockPosition1"),
           kayak.get<double>("strokesDockToOffscreen", 2), kDockAmplitude, f);
  else if (stage == 5) {
    // soundState, cleared in taskStart, lets the sound play once on the way back and not on every
    // update of the stage.
    if (!self.get("soundState").toBool()) {
      kayak.callMethod("playSample", {kSound});
      self.set("soundState", true);
    }
    paddle(kayak, kayak, kayak.get("offscreenDockPosition2"), kayak.get("dockPosition"),
           kayak.get<double>("strokesOffscreenToDock", 5), kDockAmplitude, f);
  } else if (stage == 3 && small.isTable()) {
    paddle(kayak, small, kayak.get("backgroundSidePosition1"), kayak.get("backgroundSidePosition2"),
           kayak.get<double>("strokesSideToSide", 16), kBackgroundAmplitude, f);
  }
  return c.push(done);
}

// Undoes what taskStart changed: shadows return, and every member but the group's main one gets
// the seat clip again. onDoneEating comes last, when kayak and customers are back in their places.
int taskFinish(Call& c) {
  State& s = c.state();
  Value self = c.value(1), kayak = kayakOf(self), group = groupOf(self);
  kayak.callMethod("reset");
  Value main = group.isTable() ? group.get("main") : Value();
  eachMember(group, [&](const Value& member, double) {
    member.set("shadowVisible", true);
    if (!s.rawEquals(member, main)) member.set("clipRect", kayak.get("seatClip"));
  });
  callIf(group, "onDoneEating");
  return 0;
}

int nothing(Call&) { return 0; }

const script::Method kKayak[] = {{"init", init},
                                 {"onLevelInitialized", onLevelInitialized},
                                 {"reset", reset},
                                 {"setChairPositions", setChairPositions},
                                 {"onPlaceInChair", onPlaceInChair},
                                 {"onStartEating", onStartEating}};
// cancel and skip are bound to an empty function, so calling them does not disturb a ride.
const script::Method kTask[] = {{"init", taskInit},     {"start", taskStart}, {"update", taskUpdate},
                                {"finish", taskFinish}, {"cancel", nothing},  {"skip", nothing}};

void install(State& s) {
  s.setGlobal("Kayak", s.deriveClass("Kayak", "Table").methods(kKayak).record());
  s.setGlobal("KayakTask", s.deriveClass("KayakTask", "ScriptTask").methods(kTask).record());
}

}  // namespace
}  // namespace mivella::game

MIVELLA_NATIVE_MODULE("script/objects/Kayak", mivella::game::install);
