// Sources that must be tended: a kettle keeps its soup pots hot only while it is stoked. The
// good player stokes it as soon as it shows its alert, so that the pots never go cold; the
// careless one only once it has gone cold (and, reacting late as it does, not at once).
#include "engine/harness/Autoplayer.h"
#include "engine/loop/Engine.h"
#include "engine/objects/Stations.h"

namespace mivella::engine {

using script::Value;

bool Autoplayer::tendSources() {
  Stations& stations = Stations::of(state_);
  for (std::size_t at : glance(Glance::kService).sources) {
    if (!isButton_[at]) continue;
    std::uint32_t n = nodes_[at];
    Value spare;
    const Value& object = seen(n, spare);
    if (!object.isTable() || object.get("className").toString() != "AttendIngredient" || !shown(n, object))
      continue;
    const Stations::Button* b = stations.findButton(n);
    if (!b || stations.workTaskCount(n) > 0 || object.get("isPreparing").toBool()) continue;
    bool cold = b->state == "decay" || b->state == "inactive";
    bool alerting = b->state == "available" && object.get("attendAlertActive").toBool();
    if (!cold && !(alerting && policy_ == AutoplayPolicy::kGood)) continue;
    clicked(object, "tend " + engine_.graph().name(n));
    return true;
  }
  return false;
}

}  // namespace mivella::engine
