#include "engine/host/Host.h"

#include "script/NativeModule.h"
#include "script/core/Classes.h"

namespace mivella::engine {
namespace {

struct EngineClass {
  const char* name;
  const char* base;
};

// The engine's native classes, bases first. Later engine components add theirs here.
constexpr EngineClass kEngineClasses[] = {
    {"ScriptObject", ""}, {"GameNode", "ScriptObject"}, {"Sprite", "GameNode"}, {"SpriteExt", "Sprite"},
    {"Player", "ScriptObject"}, {"MivPlayer", "Player"}, {"Task", "ScriptObject"}, {"ScriptTask", "Task"},
};

int cppClassNames(script::Call& call) {
  script::Value set = call.state().newTable();
  for (const auto& c : kEngineClasses) set.set(c.name, true);
  return call.push(set);
}

int forbiddenAssignment(script::Call&) { script::raise("Forbidden to assign to this key"); }

}  // namespace

const std::vector<std::string>& platformFlagNames() {
  static const std::vector<std::string> names = {"isPhone",  "isAndroid", "isKindle",       "isAndroidStore", "isWinRT",
                                                 "isiPhone", "isiPad",    "isiOSUniversal", "isBeta",         "iOS"};
  return names;
}

std::vector<std::string> engineClassNames() {
  std::vector<std::string> names;
  for (const auto& c : kEngineClasses) names.emplace_back(c.name);
  return names;
}

std::unique_ptr<script::State> createState(const HostOptions& options) {
  auto state = std::make_unique<script::State>(options.script);
  script::State& s = *state;
  for (const auto& flag : platformFlagNames()) s.setGlobal(flag, false);
  for (const auto& [flag, on] : options.flags) s.setGlobal(flag, on);
  s.setGlobal("texts", s.newTable());

  script::Value kq = s.global("KQ");
  s.bind(kq, "getCppClassNames", cppClassNames);
  s.bind(kq, "errorFunction", forbiddenAssignment);
  for (const auto& c : kEngineClasses) script::core::defineClass(s, c.name, c.base);

  s.dofile("engine/core");
  for (const char* module : {"engine/modifiers", "engine/sprites"})
    if (script::findNativeModule(module)) s.dofile(module);
  return state;
}

}  // namespace mivella::engine
