#include "script/Loader.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "script/Binding.h"
#include "script/Boundary.h"
#include "script/NativeModule.h"
#include "script/Paths.h"
#include "script/Surface.h"
#include "script/Watchdog.h"

namespace mivella::script {
namespace {

std::map<std::string, Installer, std::less<>>& nativeModules() {
  static std::map<std::string, Installer, std::less<>> modules;
  return modules;
}

// No part may climb out of the data folder, nor name a drive.
bool validModuleName(std::string_view name) {
  return name.find(':') == std::string_view::npos && isInsidePath(name);
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string text;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  return text;
}

// Data files compiled in this state, by chunk name, with the text each was compiled from. Level
// entry runs script/Values and the room files again for every level, and a level's sequence file
// is loaded twice (once to see that it is there): compiling a text once is enough while the file
// still holds that text.
struct CompiledChunks final : Attachment {
  struct Chunk {
    std::string text;
    Value fn;
  };
  std::unordered_map<std::string, Chunk> byName;
};
const char kCompiledChunksKey = 0;

// Pushes the function compiled from text, or the error message; false on an error.
bool pushCompiled(State& state, lua_State* L, const std::string& chunkName, std::string&& text) {
  auto* chunks = static_cast<CompiledChunks*>(state.attachment(&kCompiledChunksKey));
  if (!chunks)
    chunks =
        &static_cast<CompiledChunks&>(state.attach(&kCompiledChunksKey, std::make_unique<CompiledChunks>()));
  auto it = chunks->byName.find(chunkName);
  if (it != chunks->byName.end() && it->second.text == text) {
    it->second.fn.pushOnto(L);
    // A fresh load would run in the running thread's globals; a chunk may have moved its own
    // environment with setfenv while it ran.
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    lua_setfenv(L, -2);
    return true;
  }
  if (state.loadText(text, chunkName) != 0) return false;
  lua_pushvalue(L, -1);
  Value fn = state.pop(L);
  chunks->byName.insert_or_assign(chunkName, CompiledChunks::Chunk{std::move(text), std::move(fn)});
  return true;
}

// A native module's chunk: its installer behind the exception boundary.
int runInstaller(Call& call) {
  auto installer = reinterpret_cast<Installer>(lua_touserdata(call.L(), lua_upvalueindex(2)));
  ModuleScope module(call.state(), std::string(toView(call.L(), lua_upvalueindex(3))));
  installer(call.state());
  return 0;
}

// A data file's chunk runs under the watchdog, named after its file.
int runDataFile(Call& call) {
  lua_State* L = call.L();
  Watchdog::Scope scope(call.state(), toView(L, lua_upvalueindex(3)));
  ModuleScope module(call.state(), std::string(toView(L, lua_upvalueindex(4))));
  return callWithAllArguments(L, lua_upvalueindex(2));
}

// KQ.loadfile(name, mandatory): a runnable chunk for a native module or a data file, or nothing.
int kqLoadfile(Call& call) {
  lua_State* L = call.L();
  size_t len = 0;
  const char* raw = luaL_checklstring(L, 1, &len);
  std::string name(raw, len);
  bool mandatory = lua_isnoneornil(L, 2) || lua_toboolean(L, 2);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".lua") == 0) name.resize(name.size() - 4);
  if (!validModuleName(name)) return luaL_error(L, "Invalid module name '%s'", name.c_str());

  if (Installer installer = findNativeModule(name)) {
    lua_pushlightuserdata(L, reinterpret_cast<void*>(installer));
    lua_pushlstring(L, name.data(), name.size());
    pushBinding(L, runInstaller, 2);
    return 1;
  }
  State& state = State::from(L);
  const std::vector<std::filesystem::path> places = dataFilePlaces(state, name);
  for (const auto& place : places) {
    if (auto text = readFile(place)) {
      if (!pushCompiled(state, L, "@" + place.string(), std::move(*text))) return lua_error(L);
      lua_pushstring(L, place.c_str());
      lua_pushlstring(L, name.data(), name.size());
      pushBinding(L, runDataFile, 3);

      return 1;
    }
  }
  if (!mandatory) return 0;
  std::string looked = "native modules";
  for (const auto& place : places) looked += ", " + place.string();
  return luaL_error(L, "Module '%s' not found (looked in: %s)", name.c_str(), looked.c_str());
}

}  // namespace

std::vector<std::filesystem::path> dataFilePlaces(const State& state, std::string_view module) {
  const auto& root = state.options().dataRoot;
  const std::string file = std::string(module) + ".lua";
  return {root / (state.options().language + ".lproj") / file, root / file};
}

void registerNativeModule(std::string name, Installer installer) {
  nativeModules()[std::move(name)] = installer;
}

Installer findNativeModule(std::string_view name) {
  auto it = nativeModules().find(name);
  return it == nativeModules().end() ? nullptr : it->second;
}

std::vector<std::string> nativeModuleNames() {
  std::vector<std::string> names;
  for (const auto& [name, fn] : nativeModules()) names.push_back(name);
  return names;
}

namespace {
const Method kKq[] = {{"loadfile", kqLoadfile}};
}  // namespace

void installLoader(lua_State* L) {
  State& state = State::from(L);
  Value kq = state.global("KQ");
  if (!kq.isTable()) {
    kq = state.newTable();
    state.setGlobal("KQ", kq);
  }
  addFunctions(state, kq, kKq);
}

}  // namespace mivella::script
