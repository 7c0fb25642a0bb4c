#pragma once
// The pieces of the data files' syntax that the serialiser, the data-only reader and the JSON
// writer share: names and reserved words, number and text forms, the list part of a table, and
// the limits within which saved data must stay to be read back.

#include <cstddef>
#include <string>
#include <string_view>

struct lua_State;

namespace mivella::script {

// What a saved file may hold, for writing and reading alike: whatever is saved reads back.
struct DataLimits {
  std::size_t maxBytes = 4u << 20;  // the whole text
  int maxDepth = 32;                // tables inside tables, along a path and inside compact texts
};

// The 21 words that can never be bare names.
extern const char* const kReservedWords[21];
bool isReservedWord(std::string_view s);

// Letters or underscore first, then letters, digits, underscores (ASCII); reserved words included.
bool isNameShape(std::string_view s);
// A name that may stand bare in a path: name-shaped and not reserved.
bool isBareName(std::string_view s);

// The number as it reads back exactly: the 14-digit form where that is exact, else the
// shortest form that is; "1/0", "-1/0" and "0/0" for the values without a finite form.
void appendNumber(std::string& out, double d);
std::string numberText(double d);
// The number as messages show it: the runtime's own 14-digit tostring form, which need not read
// back exactly. For what people read, never for what is saved.
std::string plainNumber(double x);

// A text in double quotes as the runtime reads it back byte for byte.
void appendQuoted(std::string& out, std::string_view s);

// Items at 1, 2, 3 ... up to the first gap; the runtime's length operator may answer any border.
int listLength(lua_State* L, int t);
// Whether the key at index k is one of the first n list positions.
bool isListKey(lua_State* L, int k, int n);
// Whether every key of the table at t is a list position up to the first gap (an empty table is).
bool isListTable(lua_State* L, int t);

// The value's text as the global tostring gives it (class records may define their own).
std::string printableText(lua_State* L, int i);
// The argument at i as a text (numbers converted), or the runtime's argument error.
std::string textArg(lua_State* L, int i);
int pushText(lua_State* L, std::string_view s);

// Whether the text is UTF-8 as the standard defines it (no overlong forms, no surrogates).
bool isUtf8(std::string_view s);

}  // namespace mivella::script
