#pragma once
// Numbers as messages show them: the way the script language's tostring writes them.

#include <string>

namespace mivella::script {

std::string plainNumber(double x);

}  // namespace mivella::script
