#pragma once
// Engine fields read and written in place from script code. The engine keeps its nodes in
// pages that never move; script getters and setters reach a node's fields through a view of
// those pages that only the host holds, so a property read in a compiled script loop costs
// about what an own field does. A getter answers nothing unless the object's `__cpp` is
// exactly the handle the slot holds now, so a gone node, a reused slot and a forged handle
// all read nothing.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "script/State.h"

namespace mivella::script {

struct ViewField {
  const char* property;  // the script name
  const char* field;     // the field in the node record it reads
  const char* alsoSets;  // a second field the setter writes the same value to, or nullptr
  bool boolean;          // a truth value: any value may be assigned, by its truthiness
  Binding slowSet;       // numbers only: handles what the in-place write does not (errors, texts)
};

struct NodeLayout {
  std::string typeName;      // the name of the record type in the view; one per view in a state
  const void* const* pages;  // pages[i >> pageBits][i & (pageSize - 1)]
  unsigned pageBits;
  unsigned pageCount;
  std::size_t stride;  // the size of one node record
  // The C declaration of the record's fields, and the offset each named field must have.
  std::string declaration;
  std::vector<std::pair<std::string, std::size_t>> offsets;
};

struct Accessor {
  Value get;
  Value set;
};

// A zeroed table of count pointers owned by the script state: it stays readable until the
// state closes, so accessors made over it never read freed memory, whoever goes first.
void** pointerTable(State& state, std::size_t count);

// Pushes the state's one view library (ffi, opened privately), for other host code that lets
// compiled script code reach C++ memory.
void pushViewLibrary(lua_State* L);

// One getter and setter per field, in the order given.
std::vector<Accessor> makeNodeView(State& state, const NodeLayout& layout,
                                   const std::vector<ViewField>& fields);

}  // namespace mivella::script
