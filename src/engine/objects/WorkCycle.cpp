// Work tasks counted on their object: a WorkTask counts from the moment it is made until it
// goes, so that an object can tell whether work on it is still queued (`workTaskCount`).
#include "engine/objects/ObjectEngine.h"
#include "engine/objects/Stations.h"
#include "script/Binding.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

int init(Call& c) {
  script::State& s = c.state();
  Value task = c.value(1);
  s.superInit("WorkTask", task, c.value(2));
  Stations& st = Stations::of(s);
  Engine& e = st.engine();
  std::uint32_t self = e.indexOf(task), target = e.indexOf(task.get("target"));
  if (self != kNoNode && target != kNoNode) st.countWork(self, target);
  return 0;
}

const script::Method kWorkMethods[] = {{"init", init}};

}  // namespace

void installWorkCycle(script::State& s) { s.getClass("WorkTask").methods(kWorkMethods); }

}  // namespace mivella::engine
