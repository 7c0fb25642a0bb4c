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
  self.set("playedMs", 0);
  self.set("isPlaying", true);
  Feedback::of(c.state()).record("video", index, self.get("file").toString());
  return 0;
}

int onTick(Call& c) {
  Engine& e = Engine::of(c.state());
  Value self = c.value(1);
  std::uint32_t index = e.indexOf(self);
  if (index == kNoNode) return 0;
  double ms = c.number(2, 0);
  e.tickNode(index, ms);
  if (!self.rawget("isPlaying").toBool()) return 0;
  double played = self.rawget("playedMs").toNumber(0) + ms;
  self.set("playedMs", played);
  if (played < self.get<double>("length", 0)) return 0;
  self.set("isPlaying", false);
  if (self.get("onEndReached").isFunction()) self.callMethod("onEndReached");
  return 0;
}

const script::Method kVideo[] = {{"play", play}, {"onTick", onTick}};

}  // namespace

void installVideo(script::State& s) { s.getClass("TheoraVideo").methods(kVideo); }

}  // namespace mivella::engine
