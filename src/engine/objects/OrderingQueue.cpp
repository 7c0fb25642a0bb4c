// The engine's ordering queue: a place whose groups line up in a queue of their own, order
// at its head and are served there. A group whose order is complete pays on the spot; the
// station then has its say in `onDeliveryCompleted` (a ski rent sends its customers off by
// the slope) and the group leaves as a paid one. The queue itself is the counter's: the same
// rows, the same moving up when a group goes.
#include "engine/objects/OrderingQueue.h"

#include "engine/host/Host.h"
#include "engine/objects/ObjectEngine.h"
#include "engine/service/Service.h"
#include "script/Binding.h"

MIVELLA_ENGINE_CLASS("OrderingQueue", "Station");

namespace mivella::engine {

using script::Value;

bool isOrderingQueue(const Value& place) {
  return place.isTable() && place.get("__isOrderingQueue").toBool();
}

void servedAtQueue(Groups& groups, const Value& queue, const Value& group) {
  groups.setState(group, "Paying", -1);
  groups.payment().payCheckout(group);
  Value members = group.get("customers");
  double paid = members.isTable() ? double(members.length()) : 0;
  Value hook = queue.get("onDeliveryCompleted");
  if (hook.isFunction()) groups.state().protectedCall(hook, {queue, paid, group});
  groups.leave(group, true);
}

namespace {

// Without a station of its own kind the queue only serves: nothing changes the way out.
int onDeliveryCompleted(script::Call& c) { return c.pushNil(); }

const script::Method kMethods[] = {{"onDeliveryCompleted", onDeliveryCompleted}};

}  // namespace

void installOrderingQueue(script::State& s) {
  script::ClassBuilder queue = s.getClass("OrderingQueue");
  queue.methods(kMethods);
  // One customer to a row: a rental is served one by one.
  queue.record().set("__isOrderingQueue", true);
  queue.record().set("maxGroupSize", 1);
}

}  // namespace mivella::engine
