#include "engine/feedback/Feedback.h"

#include <cstdio>

#include "engine/feedback/FeedbackBindings.h"
#include "script/NativeModule.h"

namespace mivella::engine {
namespace {

const char kFeedbackKey = 0;  // its address keys the component among the state's attachments

}  // namespace

Feedback& Feedback::of(script::State& state) {
  if (auto* f = state.attachment(&kFeedbackKey)) return static_cast<Feedback&>(*f);
  return static_cast<Feedback&>(state.attach(&kFeedbackKey, std::make_unique<Feedback>(Engine::of(state))));
}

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
  if (clickPrompt_) return;
  clickPrompt_ = true;
  char text[32];
  std::snprintf(text, sizeof text, "after %.0f ms", delay < 0 ? 0 : delay);
  record("clickToContinue", level, text);
}

void Feedback::hideClickToContinue(std::uint32_t level) {
  if (!clickPrompt_) return;
  clickPrompt_ = false;
  record("clickToContinueHidden", level, "");
}

void Feedback::hideBalloon(std::uint32_t balloon, double ms) {
  SceneGraph& g = engine_.graph();
  if (!g.alive(balloon)) return;
  if (ms <= 0) {
    closeBalloon(balloon);
    return;
  }
  auto it = hiding_.find(balloon);
  // A balloon already closing keeps the earlier end.
  if (it != hiding_.end() && it->second.handle == g.handleOf(balloon) && it->second.left <= ms) return;
  hiding_[balloon] = {g.handleOf(balloon), ms};
}

void Feedback::tickBalloon(std::uint32_t balloon, double ms) {
  auto it = hiding_.find(balloon);
  if (it == hiding_.end()) return;
  if (!engine_.graph().alive(balloon) || it->second.handle != engine_.graph().handleOf(balloon)) {
    hiding_.erase(it);
    return;
  }
  it->second.left -= ms;
  if (it->second.left <= 0) closeBalloon(balloon);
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
      script::Value entry = key.isNumber() ? registry.get(key.toNumber()) : registry.get(key.toString());
      if (!entry.isTable() || entry.rawget("__cpp").toNumber(-1) != handle) continue;
      if (key.isNumber())
        registry.set(key.toNumber(), script::Nil{});
      else
        registry.set(key.toString(), script::Nil{});
    }
  }
  record("balloonClosed", balloon, self.rawget("textId").toString());
  engine_.removeNode(balloon);
}

void Feedback::loopSample(std::uint32_t node, const std::string& ref) {
  SceneGraph& g = engine_.graph();
  if (!g.alive(node)) return;
  loops_[node] = {g.handleOf(node), ref};
  record("loopSound", node, ref);
}

void Feedback::stopLoopSample(std::uint32_t node) {
  auto it = loops_.find(node);
  if (it == loops_.end()) return;
  bool same = engine_.graph().alive(node) && it->second.handle == engine_.graph().handleOf(node);
  std::string ref = it->second.ref;
  loops_.erase(it);
  if (same) record("loopSoundStopped", node, ref);
}

bool Feedback::looping(std::uint32_t node) const {
  auto it = loops_.find(node);
  return it != loops_.end() && engine_.graph().alive(node) &&
         it->second.handle == engine_.graph().handleOf(node);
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
}

}  // namespace
}  // namespace mivella::engine

MIVELLA_NATIVE_MODULE("engine/feedback", mivella::engine::install);
