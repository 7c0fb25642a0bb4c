// The good player and the level's challenge: it knows the challenge from the level-start
// dialog and plays for it the way a player would. It catches the mice it sees, carries full
// trays when walks must be short, delivers whole orders only when only whole ones count,
// serves the guest of note first and makes every product of the menu once. The careless
// player ignores the challenge.
#include <algorithm>

#include "engine/harness/Autoplayer.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/service/Service.h"
#include "engine/service/Tray.h"

namespace mivella::engine {
namespace {

constexpr double kGlanceAfterMouse = 200;

}  // namespace

using script::Value;

void Autoplayer::aimAtChallenge() {
  aim_ = ChallengeAim{};
  if (policy_ != AutoplayPolicy::kGood) return;
  Value level = state_.global("level");
  Value manager = level.isTable() ? level.rawget("challengeManager") : Value();
  if (!manager.isTable() || !running(manager)) return;
  aim_.kind = manager.rawget("kind").toString();
  aim_.wholeOnly = aim_.kind == "ServeFullOrderOnlyChallenge";
  aim_.shortWalks = aim_.kind == "TravelDistanceChallenge";
  aim_.catchMice = aim_.kind == "CatchMiceChallenge";
  if (aim_.kind == "StartMoodChallenge" || aim_.kind == "ServeEcstaticEachTypeChallenge")
    aim_.cheerWithin = Payment::of(state_).calcValue("quickBonusDuration");
  if (aim_.kind != "MakeAllProductsChallenge") return;
  Value made = manager.rawget("challenge").get("made");
  if (made.isTable())
    for (const Value& p : made.sortedKeys())
      if (!made.get(p.toString()).toBool()) aim_.toMake.push_back(p.toString());
}

// A mouse takes a click and no walk: the player clicks it the moment it shows.
bool Autoplayer::catchMouse() {
  if (!aim_.catchMice) return false;
  for (std::uint32_t n : nodes_) {
    Value spare;
    const Value& object = seen(n, spare);
    if (!object.isTable() || object.get("className").toString() != "Mouse" || !shown(n, object)) continue;
    if (!object.get("showing").toBool()) continue;
    lastIntent_ = "catch " + engine_.graph().name(n);
    ++clicks_;
    input_.click(object);
    nextLook_ = engine_.time() + kGlanceAfterMouse;
    return true;
  }
  return false;
}

// With nothing else to do, a product of the menu not made yet, while the tray has room for
// the orders that come.
bool Autoplayer::makeForChallenge(const Value& tray) {
  if (aim_.toMake.empty() || !tray.isTable() || tray.get("products").length() > 0) return false;
  // A product half built is finished first: the tray takes no other part beside it.
  std::string compound = tray.get("compoundName").toString();
  for (const std::string& product : aim_.toMake)
    if (!compound.empty() && product.size() > compound.size() && product.starts_with(compound) &&
        collectPart(product, tray))
      return true;
  for (const std::string& product : aim_.toMake)
    if (collectPart(product, tray)) return true;
  return false;
}

// The guest of note first; when serving in time cheers customers up, the orders that can
// still be served in time come before those that cannot.
double Autoplayer::waitedSince(const Value& group) const {
  double since = group.get<double>("orderTime", 0);
  if (policy_ != AutoplayPolicy::kGood) return since;
  if (group.rawget("isVIP").toBool()) return since - 1e12;
  if (aim_.cheerWithin > 0 && engine_.time() - since <= aim_.cheerWithin) return since - 1e9;
  return since;
}

}  // namespace mivella::engine
