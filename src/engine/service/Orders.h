#pragma once
// Orders: the steps a customer group (or a table of an event) asks for, and the balloon that
// shows what is still to come.

#include <cstddef>

#include "script/State.h"

namespace mivella::engine {

class ServicePart;

// An order for owner from a description ({steps = {{names}, ...}}); names the level does not
// know as products are told once and left out.
script::Value buildOrder(ServicePart& service, const script::Value& owner, const script::Value& description);
// Products still to deliver over all steps.
std::size_t orderSize(const script::Value& order);

}  // namespace mivella::engine
