// The autoplayer at the fair's rides: a seated group on the roller coaster or the Ferris wheel
// waits for the player to start the ride at its control. The good player lets the guests still
// walking to a cart sit down first, unless someone aboard is losing patience; the careless one
// starts the ride as soon as anyone sits, when it gets round to it.
//
// The park's events are played the same way: a character asking for attention is fetched (for
// the coaster: the character, then a free cart), and while the wheel turns with a picture to
// take the worker goes to wait at the camera.
#include "engine/harness/Autoplayer.h"
#include "engine/loop/Engine.h"

namespace mivella::engine {
namespace {

using script::Value;

bool standing(const Value& ride) {
  if (ride.get("rideState").isString()) return ride.get("isStopped").toBool();
  return ride.get("wheelState").toString() == "blocked";
}

bool freeCart(const Value& cart) {
  Value g = cart.get("group");
  return !(g.isTable() && !g.rawget("__deleted").toBool()) &&
         cart.get("plateState").toString("empty") == "empty";
}

}  // namespace

bool Autoplayer::playParkEvent() {
  Value level = state_.global("level");
  Value event = level.isTable() ? level.get("event") : Value();
  if (!event.isTable() || !event.get("started").toBool() || event.get("completed").toBool()) return false;
  std::string kind = event.get("className").toString();
  if (kind == "FerrisPictureEvent") {
    Value camera = event.get("camera"), wheel = event.get("wheel");
    std::uint32_t at = engine_.indexOf(camera);
    if (at == kNoNode || !wheel.isTable() || !shown(at)) return false;
    if (wheel.get("wheelState").toString() != "turning" ||
        event.get("state").toString() != "waitingForHero" ||
        wheel.get<double>("roundsTurned", 0) == event.get<double>("lastPictureRound", 0))
      return false;
    clicked(camera, "camera " + engine_.graph().name(at));
    return true;
  }
  if (kind != "SendToPositionEvent" && kind != "SendToRollercoasterEvent") return false;
  Value target = event.get("target");
  std::uint32_t who = engine_.indexOf(target);
  if (who == kNoNode || !target.get("clickable").toBool()) return false;
  if (kind == "SendToPositionEvent") {
    clicked(target, "fetch " + engine_.graph().name(who));
    return true;
  }
  Value coaster = event.get("coaster");
  if (!coaster.isTable() || !coaster.get("isStopped").toBool()) return false;
  for (const Value& cart : coaster.get("carts").items()) {
    if (!freeCart(cart)) continue;
    if (!target.get("selected").toBool()) {
      clicked(target, "select " + engine_.graph().name(who));
    } else {
      clicked(cart, "seat " + engine_.graph().name(who) + " in " + cart.get("name").toString());
    }
    return true;
  }
  return false;
}

bool Autoplayer::playRides() {
  if (playParkEvent()) return true;
  // While the heroine carries a rider to the coaster, the coaster waits for it.
  Value event = state_.global("level").get("event");
  std::string carrying = event.isTable() ? event.get("eventState").toString() : "";
  for (std::size_t at : glance(Glance::kService).rides) {
    std::uint32_t n = nodes_[at];
    Value spare;
    const Value& ride = seen(n, spare);
    if (ride.isTable() && ride.get("rideState").isString() && (carrying == "Pickup" || carrying == "Bring"))
      continue;
    if (!ride.isTable() || !ride.get("carts").isTable() || !standing(ride) || !shown(n, ride)) continue;
    int seated = 0, walking = 0, restless = 0;
    for (const Value& cart : ride.get("carts").items()) {
      Value g = cart.get("group");
      if (!g.isTable() || g.rawget("__deleted").toBool()) continue;
      std::string st = g.get("state").toString();
      if (st == "WaitingForRide") {
        ++seated;
        if (g.get<double>("mood", 3) <= 2) ++restless;
      } else if (st == "WalkingToTable") {
        ++walking;
      }
    }
    if (seated == 0) continue;
    if (policy_ == AutoplayPolicy::kGood && walking > 0 && restless == 0) continue;
    clicked(ride, "ride " + engine_.graph().name(n));
    return true;
  }
  return false;
}

}  // namespace mivella::engine
