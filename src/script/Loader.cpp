/*
 * Turns a module name into a chunk that scripts can call later: a registered C++ installer or a
 * compiled data file. Native modules are asked first, so one hides a data file of the same name. A
 * lookup runs no module code; it packs what the later run needs into the upvalues of a binding,
 * and runInstaller or runDataFile unpacks them when the chunk is called. The table of native
 * modules belongs to the process and serves each script state, while installLoader has to be
 * called for a state to get its loader function.
 */
#include "script/Loader.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "script/Binding.h"
#include "script/Boundary.h"
#include "script/NativeModule.h"
#include "script/Paths.h"
#include "script/Surface.h"
#include "script/Watchdog.h"

namespace mivella::script {
namespace {

// A local static is built on first use, so registrations made while static objects are initialized
// find the map ready in whatever order they run. The transparent comparator lets find take a
// string_view without building a string.
std::map<std::string, Installer, std::less<>>& nativeModules() {
  static std::map<std::string, Installer, std::less<>> modules;
  return modules;
}

// No part may climb out of the data folder, nor name a drive.
bool validModuleName(std::string_view name) {
  return name.find(':') == std::string_view::npos && isInsidePath(name);
}

// An empty file gives an empty text, which is a found module; nullopt stands for a path that is no
// regular file or does not open.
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

// A native module's chunk: its installer behind the exception boundary.
int runInstaller(Call& call) {
  // kqLoadfile's two pushed values arrive as upvalues 2 and 3, since pushBinding keeps the first
  // one for itself.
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
  // A missing or nil second argument counts as true, so it takes an explicit false to have an
  // unknown module answer nothing.
  bool mandatory = lua_isnoneornil(L, 2) || lua_toboolean(L, 2);
  // "engine/core.lua" and "engine/core" name one module; a bare ".lua" has only four characters
  // and stays as it is.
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
      // A file that exists but does not compile raises its error even when the module is not
      // mandatory, and the next place is not tried.
      if (state.loadText(*text, "@" + place.string()) != 0) return lua_error(L);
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
  // Language "en" and module "a/b" give root/en.lproj/a/b.lua, then root/a/b.lua.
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
