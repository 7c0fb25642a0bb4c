#pragma once
// The carriers' trays: the finished products carried (entries {name, source}) and, per
// carrier, the compound being put together.

#include <string>
#include <string_view>
#include <vector>

#include "script/State.h"

namespace mivella::engine {

class ServicePart;

std::vector<script::Value> trayProducts(const script::Value& tray);
// The parts of a product, in the order they go together: "#bread#ham.ready" is "#bread",
// then "#ham.ready".
std::vector<std::string> productParts(std::string_view product);
// Takes the products (entries of the tray) off it and sends them to target.
void removeFromTray(ServicePart& service, const script::Value& tray,
                    const std::vector<script::Value>& products, const script::Value& target);

}  // namespace mivella::engine
