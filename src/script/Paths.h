#pragma once
// Names of files and folders given as '/'-separated texts (module names, saved files, the save
// folder's setting): the one place that says which of them stay inside the folder they name from.

#include <string_view>
#include <vector>

namespace mivella::script {

// The parts between the slashes, empty ones included ("a//b/" has four).
std::vector<std::string_view> splitPath(std::string_view name);

// A part that names something inside its folder: not empty, not "." or "..", no backslash
// (another system's separator) and no NUL (which would end the name early).
bool isInsidePart(std::string_view part);

// A relative name of such parts only.
bool isInsidePath(std::string_view name);

}  // namespace mivella::script
