#pragma once
// The one JSON writer: `serializeToJSON` and `json.encode` both write through it, so the two
// agree on lists, key order, nesting and what has no JSON form.

#include <string>
#include <string_view>

struct lua_State;

namespace mivella::script {

class State;
class Value;

// Nesting that JSON text may have, written or read: what one side writes the other reads.
constexpr int kJsonMaxDepth = 100;

struct JsonStyle {
  bool whitespace = false;      // items on their own lines, tab indentation
  bool nonFiniteAsNull = true;  // infinities and NaN as null; otherwise refused
  std::string_view caller;      // names the function in messages ("json.encode"); empty: none
};

// The value at index v as JSON text. Raises a script error for what has no JSON form: a
// function, a key that is not a text in a table that is not a list, a table holding itself,
// nesting past kJsonMaxDepth, or a text that is not UTF-8.
std::string writeJson(lua_State* L, int v, const JsonStyle& style);
std::string writeJson(State& state, const Value& value, const JsonStyle& style);

}  // namespace mivella::script
