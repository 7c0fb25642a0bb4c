#pragma once
// The class builder's entry points, as script functions; the host uses them to build the
// engine's own class records before "engine/core" runs.

struct lua_State;

namespace mivella::script {
class Call;
}

namespace mivella::script::core {

int setupClass(Call& call);         // (name, base) -> record
int deriveScriptClass(Call& call);  // (name, base) -> record
int getClass(Call& call);           // (name) -> record
int forEachClass(Call& call);       // (object, fn)
int derivesFrom(Call& call);        // (object, name)
int getTopMostCppClassName(Call& call);
int copySetupTable(Call& call);  // (object, descriptor)

void installClassSystem(lua_State* L);  // the globals of the class system
void installUtilities(lua_State* L);    // the utility library
void installSerialiser(lua_State* L);   // the text serialiser, saving and the JSON writer

// Shared by the files of the class system.
void rawField(lua_State* L, int t, const char* name);  // pushes t[name] without metamethods
bool isClassRecord(lua_State* L, int i);               // a table whose own class is itself, with a name
// Links a record (and its base, 0 for none) into the object model: the class-level fallback,
// new, superInit, classInit and the text form, the accessor maps and functions, the read and
// write steps and the objects' metamethods.
void linkObjectModel(lua_State* L, int record, int base);
// Pushes the table whose first slot moves whenever a key may newly answer a function on some
// object (a class changed, an object's class replaced, or a function stored on an object under
// a watched key), and answers true; nothing before the first class was set up.
bool pushObjectModelVersion(lua_State* L);
void watchHookKey(lua_State* L, const char* key);

}  // namespace mivella::script::core

#include <string_view>

namespace mivella::script {
class State;
class Value;
}  // namespace mivella::script

namespace mivella::script::core {
// Registers a class record under name (kept when present) and sets it up from base (may be empty).
Value defineClass(State& state, std::string_view name, std::string_view base);
}  // namespace mivella::script::core
