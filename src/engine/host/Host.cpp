/*
 * Collects the engine's native classes in one process-wide map and builds script states from it.
 * Static registration objects fill the map, usually before main; createState then lists the
 * classes with bases first, derives each in the new state and runs the engine's modules on top.
 */
#include "engine/host/Host.h"

#include <functional>
#include <map>
#include <set>

#include "engine/loop/Engine.h"
#include "engine/text/Text.h"
#include "script/Binding.h"
#include "script/Compiler.h"
#include "script/NativeModule.h"

namespace mivella::engine {
namespace {

// A local static is built on first use, so registrations in other source files can run in whatever
// order static initialisation takes and still find the map.
std::map<std::string, std::string>& engineClasses() {
  static std::map<std::string, std::string> classes;
  return classes;
}

// The root of every object built from a descriptor; other components register the rest.
MIVELLA_ENGINE_CLASS("ScriptObject", "");

int cppClassNames(script::Call& call) {
  script::Value set = call.state().newTable();
  for (const auto& [name, base] : engineClasses()) set.set(name, true);
  return call.push(set);
}

int forbiddenAssignment(script::Call&) { script::raise("Forbidden to assign to this key"); }

const script::Method kKqFunctions[] = {{"getCppClassNames", cppClassNames},
                                       {"errorFunction", forbiddenAssignment}};

}  // namespace

const std::vector<std::string>& platformFlagNames() {
  static const std::vector<std::string> names = {"isPhone", "isAndroid", "isKindle", "isAndroidStore",
                                                 "isWinRT", "isiPhone",  "isiPad",   "isiOSUniversal",
                                                 "isBeta",  "iOS"};
  return names;
}

EngineClassRegistration::EngineClassRegistration(const char* name, const char* base) {
  // Registering a name again replaces its base.
  engineClasses()[name] = base;
  script::nativeClassesChanged();
}

std::vector<std::string> engineClassNames() {
  // Bases first; among equals, by name, so every state is built the same way.
  std::vector<std::string> names;
  std::set<std::string> placed;
  const auto& all = engineClasses();
  // Places the base before the name itself: with "Button" derived from "Widget", the call for
  // Button lists Widget, then Button, and the later call for Widget returns at once. A base nobody
  // registered is listed too. The depth limit ends the recursion should bases form a circle.
  std::function<void(const std::string&, int)> place = [&](const std::string& name, int depth) {
    if (placed.count(name) || depth > 64) return;
    auto it = all.find(name);
    if (it != all.end() && !it->second.empty()) place(it->second, depth + 1);
    placed.insert(name);
    names.push_back(name);
  };
  for (const auto& [name, base] : all) place(name, 0);
  return names;
}

std::unique_ptr<script::State> createState(const HostOptions& options) {
  auto state = std::make_unique<script::State>(options.script);
  script::State& s = *state;
  script::CompilerPause pause(s);  // the set-up runs once: its loops need no traces
  for (const auto& flag : platformFlagNames()) s.setGlobal(flag, false);
  for (const auto& [flag, on] : options.flags) s.setGlobal(flag, on);
  s.setGlobal("texts", s.newTable());
  installTextComponent(s);

  script::Value kq = s.global("KQ");
  script::addFunctions(s, kq, kKqFunctions);
  // The names are a copy, so the lookup may add to the map: a base nobody registered gets an empty
  // base here and becomes a root class.
  for (const auto& name : engineClassNames()) s.deriveClass(name, engineClasses()[name]);

  s.dofile("engine/core");
  Engine::install(s);
  // Modules without a native version are skipped, whereas "engine/core" above is run
  // unconditionally.
  for (const char* module : {"engine/modifiers", "engine/sprites", "engine/tasks", "engine/feedback",
                             "engine/shift", "engine/service", "engine/objects", "engine/scenes"})
    if (script::findNativeModule(module)) s.dofile(module);
  return state;
}

}  // namespace mivella::engine
