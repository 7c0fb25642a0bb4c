/*
 * Formats a double with at most 14 significant digits.
 */
#include "script/NumberText.h"

#include <cstdio>

namespace mivella::script {

std::string plainNumber(double x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.14g", x);
  return buffer;
}

}  // namespace mivella::script
