// The autoplayer at the later venues' restocked sources: a stack that a station refills (the
// pancakes from the griddle). The player sees the stack run empty while an order waits for it
// and sends the heroine to the station that refills it; with nobody waiting for anything, it
// tops up a stack that is half gone. The ski rent needs nothing more of it: the rack's gear is
// taken like any stock, and what is out on the slope comes back by itself.
#include <algorithm>

#include "engine/harness/Autoplayer.h"
#include "engine/loop/Engine.h"
#include "engine/objects/Stations.h"
#include "engine/service/Tray.h"

namespace mivella::engine {
namespace {

using script::Value;

bool restocks(const Value& object) {
  return object.isTable() && object.get("items").isTable() && object.get("getLevelsToRestock").isFunction();
}

}  // namespace

bool Autoplayer::tendStock(const std::vector<Value>& all, const Value& tray) {
  if (!tray.isTable() || !tray.get("compoundName").toString().empty()) return false;
  std::vector<std::string> wanted;
  bool anyoneWaits = false;
  for (const Value& g : all) {
    if (g.get("state").toString() != "Waiting") continue;
    anyoneWaits = true;
    for (const std::string& product : stillNeeded(g, tray))
      for (const std::string& part : productParts(product)) wanted.push_back(part);
  }
  Stations& stations = Stations::of(state_);
  for (std::size_t at : glance(Glance::kService).restocks) {
    std::uint32_t n = nodes_[at];
    Value spare;
    const Value& station = seen(n, spare);
    if (!restocks(station) || !shown(n, station) || station.callMethod("getLevelsToRestock").number(0) <= 0)
      continue;
    for (const Value& item : station.get("items").items()) {
      const Stations::Button* b = stations.findButton(engine_.indexOf(item));
      if (!b || !b->usesStock) continue;
      std::string part = item.get("ingredientName").toString();
      bool needed = std::find(wanted.begin(), wanted.end(), part) != wanted.end();
      if ((needed && b->stock <= 0) || (!anyoneWaits && b->stock * 2 <= b->maxStock)) {
        clicked(station, "restock " + part + " at " + engine_.graph().name(n));
        return true;
      }
    }
  }
  return false;
}

}  // namespace mivella::engine
