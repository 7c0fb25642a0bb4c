#pragma once
// The engine's ordering queue (OrderingQueue.cpp): what the service asks of it.

#include "script/State.h"

namespace mivella::engine {

class Groups;

// A place that queues its own groups and serves them where they stand.
bool isOrderingQueue(const script::Value& place);
// The group's order at the queue is complete: it pays, the station's onDeliveryCompleted
// (customers paid, group) runs, and the group leaves paid.
void servedAtQueue(Groups& groups, const script::Value& queue, const script::Value& group);

}  // namespace mivella::engine
