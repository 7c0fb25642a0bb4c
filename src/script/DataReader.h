#pragma once
// Reading serialised text from the saved-data folder as data only. Nothing in the text runs:
// it is parsed as the assignment lines that the serialiser writes, each line building tables
// and values under one root name, and anything else is refused with the line it stands on.
//
// Accepted lines, one statement per line (a compact table text may span several lines):
//   root = root or {}                 root.a[2] = root.a[2] or {}
//   root.name = "text"                root[3] = 42        root.flag = true
//   root.p = { x=1081, y=927, }       root.list = { ... nested compact texts ... }
//   root.shared = root.other          (a table written earlier under the root)
// Numbers are decimal; 1/0, -1/0 and 0/0 stand for the infinities and NaN.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "script/State.h"
#include "script/TextForms.h"

namespace mivella::script {

// The limits are those the serialiser writes within (script/TextForms.h).
using ReadLimits = DataLimits;

// The value the text assigns to rootName (a nil Value when it assigns none), or nullopt with
// a message naming the line in *error.
std::optional<Value> readSerialisedData(State& state, std::string_view text, std::string_view rootName,
                                        std::string* error, const ReadLimits& limits = {});

}  // namespace mivella::script
