#pragma once
#include <string_view>

namespace mivella::script {

// Texts compared with digit runs taken by value ("item9" before "item10", "x01" equal to "x1").
// Answers -1, 0 or 1.
int naturalCompare(std::string_view a, std::string_view b);

}  // namespace mivella::script
