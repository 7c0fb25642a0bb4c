// The video sprite and the dialog of choices, as far as a headless engine has them: a video
// "plays" for its `length` in ms (0 unless set) and then reaches its end.
#include "engine/feedback/Feedback.h"
#include "engine/feedback/FeedbackBindings.h"
#include "engine/host/Host.h"
#include "script/Binding.h"

MIVELLA_ENGINE_CLASS("TheoraVideo", "Sprite");
MIVELLA_ENGINE_CLASS("OptionChooseDialog", "Dialog");

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

int play(Call& c) {
  Engine& e = Engine::of(c.state());
  Value self = c.value(1);
  std::uint32_t index = e.indexOf(self);
  if (index == kNoNode) return 0;
  Feedback& f = Feedback::of(c.state());
  f.record("video", index, self.get("file").toString());
  f.playVideo(index, self.get<double>("length", 0));
  return 0;
}

const script::Method kVideo[] = {{"play", play}};

}  // namespace

void installVideo(script::State& s) { s.getClass("TheoraVideo").methods(kVideo); }

}  // namespace mivella::engine
