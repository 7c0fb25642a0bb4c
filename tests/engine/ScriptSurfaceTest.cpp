// docs/script-surface.md is what the class records say: a changed surface shows in review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/host/ScriptSurface.h"
#include "script/Binding.h"
#include "script/Surface.h"

namespace {

const std::string kFile = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../docs/script-surface.md";

mivella::engine::HostOptions options() {
  mivella::engine::HostOptions o;
  o.script.dataRoot = MIVELLA_SOURCE_DATA_DIR;
  return o;
}

// With MIVELLA_WRITE_SURFACE set (`make surface`), the file is written instead of checked.
TEST(ScriptSurface, TheDocumentedSurfaceIsTheLiveOne) {
  std::string live = mivella::engine::scriptSurface(options());
  if (std::getenv("MIVELLA_WRITE_SURFACE")) {
    std::ofstream(kFile, std::ios::binary) << live;
    GTEST_SKIP() << "wrote " << kFile;
  }
  std::ifstream in(kFile, std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  EXPECT_TRUE(file.str() == live) << kFile
                                  << " differs from the class records; regenerate it with `make surface` and "
                                     "review the change";
}

// A class made while a module runs is that module's, listed with its base, its own methods
// (not the object model's) and its properties, the read-only ones marked.
int probeMethod(mivella::script::Call&) { return 0; }
const mivella::script::Method kProbeMethods[] = {{"zeta", probeMethod}, {"alpha", probeMethod}};
const mivella::script::Property kProbeProperties[] = {{"size", probeMethod, probeMethod},
                                                      {"id", probeMethod, mivella::script::kReadOnly}};

TEST(ScriptSurface, AClassIsListedWithItsBaseModuleMethodsAndProperties) {
  auto state = mivella::engine::createState(options());
  {
    mivella::script::ModuleScope module(*state, "probe/Module");
    state->deriveClass("Probe", "ScriptObject").methods(kProbeMethods).properties(kProbeProperties);
  }
  state->deriveClass("Probe", "ScriptObject");  // made once: a later derive keeps its module
  std::string surface = mivella::script::describeSurface(*state);
  EXPECT_NE(surface.find("\n## Probe\n\n- base: `ScriptObject`\n- module: `probe/Module`\n"
                         "- methods: `alpha`, `zeta`\n- properties: `id` (read-only), `size`\n"),
            std::string::npos)
      << surface;
}

}  // namespace
