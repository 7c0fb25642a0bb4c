#pragma once
// The engine's record as the command line writes it and the harness hands it to scripts: per
// entry its frame and kind, then the fields it carries (texts that are set, numbers that are
// not 0), so that one seed gives the same bytes in every run.

#include <string>
#include <vector>

#include "engine/loop/Record.h"

namespace mivella::engine {

struct RecordField {
  const char* name;
  bool isText;
  std::string text;
  double number;
};

std::vector<RecordField> recordFields(const RecordEntry& entry);

// "<frame> <kind> name=value ...": texts quoted when they hold a space, a quote, '=', a
// backslash or a control character; numbers as the scripts print them.
std::string recordLine(const RecordEntry& entry);

}  // namespace mivella::engine
