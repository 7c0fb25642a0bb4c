#pragma once
#include <string_view>

namespace mivella::script {

// Texts compared with digit runs taken by value ("item9" before "item10", "x01" equal to "x1").
// Answers -1, 0 or 1.
int naturalCompare(std::string_view a, std::string_view b);

// The order of a table's text keys when it is walked in order: natural, ties (as "x01" and
// "x1") by their bytes.
inline bool naturalKeyLess(std::string_view a, std::string_view b) {
  int c = naturalCompare(a, b);
  return c != 0 ? c < 0 : a < b;
}

}  // namespace mivella::script
