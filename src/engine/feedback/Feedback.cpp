/*
 * Keeps the state of story mode, prompt, balloons, loops and music, and writes an entry to the
 * engine's record when something starts, shows or ends. Requests with a duration store an absolute
 * end time from the engine's clock, and frame() later acts on those that have come due. The
 * per-node maps are keyed by node index, so nodeRemoved() must drop a node's entries before they
 * could be applied to another node.
 */
#include "engine/feedback/Feedback.h"

#include <cstdio>
#include <vector>

#include "engine/feedback/FeedbackBindings.h"
#include "script/NativeModule.h"

namespace mivella::engine {
Feedback& Feedback::of(script::State& state) {
  Engine& e = Engine::of(state);
  if (auto* f = e.find<Feedback>()) return *f;
  return e.add(std::make_unique<Feedback>(e));
}

void Feedback::nodeRemoved(std::uint32_t index) {
  if (index == promptLevel_) promptPending_ = clickPrompt_ = false;
  hiding_.erase(index);
  loops_.erase(index);
  videos_.erase(index);
}

void Feedback::frame(double) {
  double now = engine_.now();
  if (promptPending_ && now >= promptAt_) {
    promptPending_ = false;
    clickPrompt_ = true;
    record("clickToContinue", promptLevel_, "");
  }
  // Due balloons are gathered first because closing one erases from hiding_, which would break a
  // loop still walking that map.
  std::vector<std::uint32_t> due;
  for (const auto& [balloon, at] : hiding_)
    if (now >= at) due.push_back(balloon);
  // Closing one balloon may remove others, so each is looked up again before it is closed.
  for (std::uint32_t balloon : due)
    if (hiding_.count(balloon)) closeBalloon(balloon);
  due.clear();
  for (const auto& [video, at] : videos_)
    if (now >= at) due.push_back(video);
  for (std::uint32_t video : due) {
    // The entry goes before the script runs, so an onEndReached that plays the video again keeps
    // its new end time. Nothing to erase means an earlier callback already dropped this video.
    if (!videos_.erase(video)) continue;
    script::Value object = engine_.objectOf(video);
    if (object.isTable() && object.get("onEndReached").isFunction()) object.callMethod("onEndReached");
  }
}

void Feedback::playVideo(std::uint32_t video, double ms) { videos_[video] = engine_.now() + ms; }

void Feedback::startStory(std::uint32_t level, bool animated, bool showBars) {
  inStory_ = true;
  barsShown_ = showBars;
  record("storyStart", level, showBars ? (animated ? "bars animated" : "bars") : "no bars");
}

void Feedback::endStory(std::uint32_t level, bool animated) {
  inStory_ = false;
  bool hadBars = barsShown_;
  barsShown_ = false;
  record("storyEnd", level, hadBars ? (animated ? "bars animated" : "bars") : "no bars");
}

void Feedback::showClickToContinue(std::uint32_t level, double delay) {
  // A repeated request neither restarts the delay nor changes the level.
  if (clickPrompt_ || promptPending_) return;
  promptPending_ = true;
  promptAt_ = engine_.now() + delay;
  promptLevel_ = level;
  // Without a delay the prompt is up when this call returns; the same pass also handles balloons
  // and videos already due.
  if (delay <= 0) frame(0);
}

void Feedback::hideClickToContinue(std::uint32_t level) {
  promptPending_ = false;
  // A prompt still pending is cancelled without a record entry, as it was never shown.
  if (!clickPrompt_) return;
  clickPrompt_ = false;
  record("clickToContinueHidden", level, "");
}

void Feedback::recordBalloon(const std::string& kind, std::uint32_t balloon) {
  script::Value self = engine_.objectOf(balloon);
  std::uint32_t owner = engine_.indexOf(self.rawget("owner"));
  std::string text = self.rawget("textId").toString();
  // A balloon without a text id is recorded by the text of its "message" child.
  if (text.empty()) {
    script::Answer label = self.callMethod("getChild", {"message"});
    if (label.value().isTable()) text = label.value().get("text").toString();
  }
  record(kind, owner == kNoNode ? balloon : owner, text);
}

void Feedback::hideBalloon(std::uint32_t balloon, double ms) {
  if (!engine_.graph().alive(balloon)) return;
  if (ms <= 0) {
    closeBalloon(balloon);
    return;
  }
  // A balloon already closing keeps the earlier end.
  double at = engine_.now() + ms;
  // Asked at 1000 for 500 ms, a balloon ends at 1500; a call at 1100 for 200 ms moves that to
  // 1300, while one for 600 ms changes nothing.
  auto it = hiding_.find(balloon);
  if (it == hiding_.end() || it->second > at) hiding_[balloon] = at;
}

// A closed balloon leaves its owner's registry, under whatever key it stands there, so that
// the owner's lookups answer nothing from now on.
void Feedback::closeBalloon(std::uint32_t balloon) {
  hiding_.erase(balloon);
  script::Value self = engine_.objectOf(balloon);
  script::Value owner = self.rawget("owner");
  script::Value registry = owner.isTable() ? owner.rawget("messageDialogs") : script::Value();
  if (registry.isTable()) {
    double handle = engine_.graph().handleOf(balloon);
    for (const script::Value& key : registry.sortedKeys()) {
      // Number and text keys are distinct in a script table, so each is read and cleared in its
      // own type.
      script::Value entry = key.isNumber() ? registry.get(key.toNumber()) : registry.get(key.toString());
      if (!entry.isTable() || entry.rawget("__cpp").toNumber(-1) != handle) continue;
      if (key.isNumber())
        registry.set(key.toNumber(), script::Nil{});
      else
        registry.set(key.toString(), script::Nil{});
    }
  }
  // The entry reads the owner and text from the balloon's object, so it is written before the node
  // is removed.
  recordBalloon("balloonClosed", balloon);
  engine_.removeNode(balloon);
}

void Feedback::loopSample(std::uint32_t node, const std::string& ref) {
  if (!engine_.graph().alive(node)) return;
  loops_[node] = ref;
  record("loopSound", node, ref);
}

void Feedback::stopLoopSample(std::uint32_t node) {
  auto it = loops_.find(node);
  if (it == loops_.end()) return;
  // Copied because erasing the entry destroys the string.
  std::string ref = it->second;
  loops_.erase(it);
  record("loopSoundStopped", node, ref);
}

void Feedback::setMusic(std::uint32_t level, const std::string& music, const std::string& mood) {
  music_ = music;
  mood_ = mood;
  record("music", level, music + " " + mood);
}

namespace {

void install(script::State& s) {
  Feedback::of(s);
  installLevelFeedback(s);
  installBalloonDialog(s);
  installSounds(s);
  installVideo(s);
  installChallenges(s);
}

}  // namespace
}  // namespace mivella::engine

MIVELLA_NATIVE_MODULE("engine/feedback", mivella::engine::install);
