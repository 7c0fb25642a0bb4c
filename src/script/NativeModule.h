#pragma once
// Native modules: C++ installers registered under a module name ("engine/core",
// "script/Player"). dofile of that name runs the installer; running it again must be
// harmless, so installers take or derive their classes and set their methods anew.
//
//   static void install(mivella::script::State& state) { ... }
//   MIVELLA_NATIVE_MODULE("script/Player", install);

#include <string>
#include <string_view>
#include <vector>

namespace mivella::script {

class State;
using Installer = void (*)(State&);

void registerNativeModule(std::string name, Installer installer);
Installer findNativeModule(std::string_view name);
std::vector<std::string> nativeModuleNames();

struct NativeModuleRegistration {
  NativeModuleRegistration(const char* name, Installer installer) { registerNativeModule(name, installer); }
};

}  // namespace mivella::script

#define MIVELLA_CONCAT_INNER(a, b) a##b
#define MIVELLA_CONCAT(a, b) MIVELLA_CONCAT_INNER(a, b)
#define MIVELLA_NATIVE_MODULE(name, installer)                                                       \
  static const ::mivella::script::NativeModuleRegistration MIVELLA_CONCAT(nativeModule_, __LINE__) { \
    name, installer                                                                                  \
  }
