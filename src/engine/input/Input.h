#pragma once
// The player's input, injected: clicks by node name, by object or by point, skips and the
// answers to yes/no balloons, at once or on a timeline (an input file) that replays the same
// actions in another run.
//
// A click goes, in this order, to
//   1. a button of an open speech balloon that it lands on (an answer must never be lost to a
//      "click to continue" of the task that opened the question),
//   2. the running tasks (a message waiting for its click takes it),
//   3. the object it lands on, unless the level is in story mode without `inputAlwaysEnabled`.
// A node takes a click when it has an `onClick`, is shown with every parent, and its
// `clickable` is not false; by point, it is hit inside its `width` x `height` about its
// `anchor` (the centre unless "top", "bottom", "left" or "right" say otherwise), and the
// highest `isInsidePriority` wins among the nodes there (the top-most among equals).
// The mouse button's press and release go to the top-most open dialog that takes input and has
// the hook (`onMouseLeftDown`, `onMouseLeftUp`), else to the scene: a press anywhere. A key of
// an on-screen keyboard is a node with the field `keyboardKey` (its character, or "backspace"),
// clicked as a player clicks it.
// Every injected action is appended to the engine's record once it has been handled (after
// what it caused), with where it went.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/input/InputFile.h"
#include "engine/loop/Engine.h"
#include "script/State.h"

namespace mivella::engine {

// What the other components answer for input (the task runtime and the feedback component
// unless replaced). Each may be left empty: nothing then takes it.
struct InputRoutes {
  std::function<bool()> offerClickToTasks;  // true: a running task took the click
  std::function<bool()> skip;               // the player's skip of what runs; true: something was skipped
  std::function<bool()> inStory;            // the level's story mode
};

enum class ClickTaker { kNone, kBalloon, kTask, kObject, kLocked };
const char* takerName(ClickTaker taker);

struct ClickResult {
  ClickTaker taker = ClickTaker::kNone;
  std::uint32_t node = UINT32_MAX;  // the node clicked, when one was found
};

class Input final : public Component {
 public:
  static constexpr ComponentId kId = ComponentId::kInput;
  static Input& of(script::State& state);
  explicit Input(script::State& state);

  InputRoutes& routes() { return routes_; }

  ClickResult click(const std::string& name);
  ClickResult click(const script::Value& object);
  ClickResult clickAt(double x, double y);
  bool skip();
  // The button held and let go: false (with a warning) for a press while it is held or a release
  // while it is not, which change nothing; the record says where each went.
  bool pressButton();
  bool releaseButton();
  bool buttonHeld() const { return buttonHeld_; }
  // A click on the shown keyboard key of that character ("backspace" for that key).
  ClickResult typeKey(const std::string& key);
  // Presses "yes" or "no" on the top-most open yes/no balloon; false when none is open.
  bool answer(bool yes);

  // Yes/no balloons answered as they open (each once), or left to the input.
  void setAutoAnswer(std::optional<bool> yes) { autoAnswer_ = yes; }

  // A timeline of actions, done before the first frame that starts at or after their time.
  void schedule(std::vector<InputAction> actions);
  bool pending() const { return next_ < timeline_.size(); }

  // The frame loop with the input: due actions and answers, then one frame.
  void runFrame();
  void runFor(double ms);
  // Frames until done() answers true (checked after each frame) or maxMs have passed.
  bool runUntil(const std::function<bool()>& done, double maxMs);

  void perform(const InputAction& action);

  void nodeRemoved(std::uint32_t index) override {
    if (index < balloonClass_.size()) balloonClass_[index] = {-1, false};
  }

 private:
  ClickResult route(std::uint32_t target, const std::string& label, bool hasPoint, double x, double y);
  bool takesClicks(std::uint32_t node);
  bool takesClicks(const script::Value& object);
  bool shownInScene(std::uint32_t node);  // alive, in the scene, shown with every parent
  bool isBalloon(std::uint32_t node);
  bool isBalloonClass(std::uint32_t node);
  bool inBalloon(std::uint32_t node);
  bool storyLocked();
  bool press(std::uint32_t node);
  std::uint32_t openQuestion(std::uint32_t* yes, std::uint32_t* no);
  void beforeFrame();
  bool mouseHook(const char* hook, const char* kind);
  void record(const std::string& kind, const std::string& node, const std::string& ref, double x = 0,
              double y = 0);

  script::State& state_;
  Engine& engine_;
  script::Value onClickKey_, clickableKey_;                   // read of every node a click may land on
  script::Value classNameKey_, superKey_, balloonClassName_;  // read along a new node's class chain
  InputRoutes routes_;
  std::optional<bool> autoAnswer_;
  std::vector<double> answered_;  // handles of the balloons answered automatically
  // Whether a node's class is a balloon's, by node index and handle: the answer is asked of
  // every node before every frame, and a node keeps its class.
  std::vector<std::pair<double, bool>> balloonClass_;  // by node index: its handle (-1: unknown)
  // The balloons of the scene as last walked, in walk order, and its root and shape then.
  std::vector<std::uint32_t> balloons_;
  bool balloonsKnown_ = false;
  std::uint32_t balloonsRoot_ = kNoNode;
  std::uint64_t balloonsShape_ = 0;
  std::vector<InputAction> timeline_;
  std::size_t next_ = 0;
  bool buttonHeld_ = false;
};

}  // namespace mivella::engine
