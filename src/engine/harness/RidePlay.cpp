// The autoplayer at the fair's rides: a seated group on the roller coaster or the Ferris wheel
// waits for the player to start the ride at its control. The good player lets the guests still
// walking to a cart sit down first, unless someone aboard is losing patience; the careless one
// starts the ride as soon as anyone sits, when it gets round to it.
#include "engine/harness/Autoplayer.h"
#include "engine/loop/Engine.h"

namespace mivella::engine {
namespace {

using script::Value;

bool standing(const Value& ride) {
  if (ride.get("rideState").isString()) return ride.get("isStopped").toBool();
  return ride.get("wheelState").toString() == "blocked";
}

}  // namespace

bool Autoplayer::playRides() {
  for (std::uint32_t n : nodes_) {
    Value ride = engine_.objectOf(n);
    if (!ride.isTable() || !ride.get("carts").isTable() || !standing(ride) || !shown(n)) continue;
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
