/*
 * Gives scripts text writing, folder creation and data reading in the save folder, and hands
 * failures of those steps back as returned text. Both writing routes, saveStringToFile here and
 * the serialiser's file forms, end in saveText, which takes the file name from a stack index.
 * Reading runs in two steps under one set of limits: the file's text first, then its parse into a
 * value.
 */
#include "script/core/SavedFiles.h"

#include "script/Binding.h"
#include "script/DataReader.h"
#include "script/Files.h"
#include "script/Lua.h"
#include "script/State.h"
#include "script/TextForms.h"
#include "script/core/TextWalk.h"

namespace mivella::script::core {
namespace {

int saveStringToFile(Call& call) {
  lua_State* L = call.L();
  // Pads missing arguments with nil, so index 2 can be tested even when the script passed one
  // argument or none.
  lua_settop(L, 2);
  if (lua_type(L, 2) != LUA_TSTRING || lua_objlen(L, 2) == 0) return 0;  // nothing to write to
  size_t len = 0;
  const char* s = luaL_checklstring(L, 1, &len);
  auto error = saveText(L, std::string_view(s, len), 2);
  if (!error) return 0;
  return pushText(L, *error);
}

// KQ.create_file_path(file name): the missing folders of a file's path inside the save folder.
int createFilePath(Call& call) {
  lua_State* L = call.L();
  auto error = createSaveFolders(State::from(L), textArg(L, 1));
  if (!error) {
    lua_pushboolean(L, 1);
    return 1;
  }
  lua_pushnil(L);
  pushText(L, *error);
  return 2;
}

// KQ.readSavedData(file name, root name): the saved value, read as data only; or nil and why.
int readSavedData(Call& call) {
  lua_State* L = call.L();
  State& state = State::from(L);
  std::string name = textArg(L, 1), root = textArg(L, 2);
  std::string error;
  std::optional<Value> value;
  ReadLimits limits;
  if (auto text = readSaveFile(state, name, limits.maxBytes, &error)) {
    value = readSerialisedData(state, *text, root, &error, limits);
    // Only a parse error gets the file name put in front here; an error from readSaveFile is
    // passed on as it came.
    if (!value) error = name + ": " + error;
  }
  // Tests whether a value was read, not its truth, so a saved false comes back as a single false.
  if (value) {
    value->pushOnto(L);
    return 1;
  }
  lua_pushnil(L);
  pushText(L, error);
  return 2;
}

}  // namespace

// An empty result means either saved or no usable name, so callers cannot tell the two apart.
std::optional<std::string> saveText(lua_State* L, std::string_view text, int nameIndex) {
  if (lua_type(L, nameIndex) != LUA_TSTRING || lua_objlen(L, nameIndex) == 0) return std::nullopt;
  return saveFile(State::from(L), toView(L, nameIndex), text);
}

namespace {

const Method kGlobals[] = {{"saveStringToFile", saveStringToFile}};

const Method kKq[] = {{"create_file_path", createFilePath}, {"readSavedData", readSavedData}};

}  // namespace

void installSavedFiles(State& state) {
  addFunctions(state, state.globals(), kGlobals);
  addFunctions(state, state.global("KQ"), kKq);
}

}  // namespace mivella::script::core
