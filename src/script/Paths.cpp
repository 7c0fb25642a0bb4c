/*
 * Splits '/'-separated names and refuses those with a part that could lead out of their folder.
 */
#include "script/Paths.h"

namespace mivella::script {

std::vector<std::string_view> splitPath(std::string_view name) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // With <= a trailing slash still gives a last, empty part: "a/" becomes "a" and "", so
  // isInsidePath refuses it, as it refuses "/a".
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    parts.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool isInsidePart(std::string_view part) {
  return !part.empty() && part != "." && part != ".." && part.find('\\') == std::string_view::npos &&
         part.find('\0') == std::string_view::npos;
}

bool isInsidePath(std::string_view name) {
  if (name.empty()) return false;
  for (std::string_view part : splitPath(name))
    if (!isInsidePart(part)) return false;
  return true;
}

}  // namespace mivella::script
