#include "engine/host/ScriptSurface.h"

#include "script/NativeModule.h"
#include "script/Surface.h"

namespace mivella::engine {

std::string scriptSurface(const HostOptions& options) {
  auto state = createState(options);
  // A record belongs to the module running innermost when it was made, whatever the order.
  for (const std::string& module : script::nativeModuleNames())
    if (module.rfind("test/", 0) != 0) state->dofile(module);  // the test suite's own are not the game's

  return script::describeSurface(*state);
}

}  // namespace mivella::engine
