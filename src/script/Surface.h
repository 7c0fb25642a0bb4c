#pragma once
// The script surface: every class record of a state with its base, the module that made it,
// its methods and its properties, written as the text of docs/script-surface.md. The loader
// and the class builder note which module made which record.

#include <string>
#include <string_view>

namespace mivella::script {

class State;

// While it lives, the classes a state makes are noted as the named module's.
class ModuleScope {
 public:
  ModuleScope(State& state, std::string module);
  ~ModuleScope();
  ModuleScope(const ModuleScope&) = delete;
  ModuleScope& operator=(const ModuleScope&) = delete;

 private:
  State& state_;
};

// A class record was made now: it belongs to the module running (the host's, outside any).
void noteNewClass(State& state, std::string_view className);

// The surface as Markdown, classes in name order.
std::string describeSurface(State& state);

}  // namespace mivella::script
