#pragma once
// The carriers' trays: the finished products carried (entries {name, source}) and, per
// carrier, the compound being put together.

#include <string>
#include <vector>

#include "script/State.h"

namespace mivella::engine {

class Service;

std::vector<script::Value> trayProducts(const script::Value& tray);
// Takes the products (entries of the tray) off it and sends them to target.
void removeFromTray(Service& service, const script::Value& tray, const std::vector<script::Value>& products,
                    const script::Value& target);

}  // namespace mivella::engine
