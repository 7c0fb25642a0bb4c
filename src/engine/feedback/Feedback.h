#pragma once
// The engine's feedback component: story bars, the click-to-continue prompt, speech balloons
// while they close, sound loops, music and overhead icons. Headless, it keeps the state the
// game reads back and appends what would be shown or heard to the engine's record.

#include <cstdint>
#include <map>
#include <string>

#include "engine/loop/Engine.h"
#include "script/State.h"

namespace mivella::engine {

class Feedback final : public Component {
 public:
  static constexpr ComponentId kId = ComponentId::kFeedback;
  static Feedback& of(script::State& state);  // made on first use
  explicit Feedback(Engine& engine) : engine_(engine) {}

  void frame(double) override;  // the prompt appears, balloons close, videos end
  void nodeRemoved(std::uint32_t index) override;

  Engine& engine() { return engine_; }
  void record(const std::string& kind, std::uint32_t node, const std::string& ref) {
    engine_.record(kind, node, ref);
  }

  // Story mode and its bars.
  void startStory(std::uint32_t level, bool animated, bool showBars);
  void endStory(std::uint32_t level, bool animated);
  bool inStory() const { return inStory_; }
  bool barsShown() const { return barsShown_; }

  // The click-to-continue prompt: asked for with the delay after which it appears; hiding it
  // before then means it never shows.
  void showClickToContinue(std::uint32_t level, double delay);
  void hideClickToContinue(std::uint32_t level);
  bool clickPromptShown() const { return clickPrompt_; }

  // A balloon's entry in the record: under its owner's name, with its text id.
  void recordBalloon(const std::string& kind, std::uint32_t balloon);
  // A balloon that closes over ms; 0 or less closes it now.
  void hideBalloon(std::uint32_t balloon, double ms);

  // Sound loops, one per node.
  void loopSample(std::uint32_t node, const std::string& ref);
  void stopLoopSample(std::uint32_t node);

  // A video that plays for ms and then reaches its end (its onEndReached runs).
  void playVideo(std::uint32_t video, double ms);

  void setMusic(std::uint32_t level, const std::string& music, const std::string& mood);
  const std::string& music() const { return music_; }
  const std::string& mood() const { return mood_; }

 private:
  void closeBalloon(std::uint32_t balloon);

  Engine& engine_;
  bool inStory_ = false, barsShown_ = false, clickPrompt_ = false, promptPending_ = false;
  double promptAt_ = 0;  // engine times: what is asked for in a frame runs its time from then
  std::uint32_t promptLevel_ = kNoNode;
  std::map<std::uint32_t, double> hiding_;  // balloon -> ms left
  std::map<std::uint32_t, std::string> loops_;
  std::map<std::uint32_t, double> videos_;  // video -> the time it ends  // node -> the sample it loops
  std::string music_, mood_;
};

}  // namespace mivella::engine
