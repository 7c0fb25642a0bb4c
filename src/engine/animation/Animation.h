#pragma once
// The value-animation runtime: sequences of steps (or simultaneous groups of steps) that change
// a node's properties over time. Times are absolute engine milliseconds, so a step that ends
// inside a frame hands the rest of that frame to the next step, and a sequence made while a
// frame runs starts from the moment it was made but is first advanced in the next frame.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneGraph.h"

namespace mivella::engine {

enum class Ease { Linear, In, Out, InOut };
double ease(Ease e, double t);

constexpr double kEndless = std::numeric_limits<double>::infinity();

struct Step {
  std::uint32_t client = kNoNode;  // kNoNode with clientGiven: a client that is no node
  bool clientGiven = false;
  std::uint32_t clientGeneration = 0;

  double duration = 0;
  Ease ease = Ease::Linear;
  std::optional<double> x, y, alpha, scaleX, scaleY, rotation;

  int turn = 0;  // +1 clockwise, -1 counter-clockwise: endless, one turn per duration
  std::optional<double> startRotation;

  std::optional<bool> visible;
  std::optional<double> frameTimeSet;  // frameTime alone
  std::optional<double> frame;

  bool frameRun = false;
  double startFrame = 0, runFrameTime = 100;
  int runLoops = 1;  // -1: endless
  bool pingpong = false;

  bool blink = false;
  double blinkFrom = 1, blinkTo = 0, blinkIn = 0, blinkOut = 0;
  int blinkLoops = -1;

  bool wave = false;
  std::optional<double> waveX, waveY;
  double waveAmplitudeStart = 0, waveAmplitudeEnd = 0, waveAngleStart = 0, waveAngleEnd = 360;
  int waveLoops = 1;

  bool wobble = false;
  double wobbleStart = 0, wobbleStartMax = 0, wobbleEnd = 0, wobbleEndMax = 0;
  int wobbleLoops = 1;

  std::optional<std::string> play;
  double pan = 0;
  std::optional<std::string> particle;
  std::string emitter;
  double ex = 0, ey = 0;

  int callSlot = -1;   // a script function in the engine's store
  bool timer = false;  // the call step of a doEvery pass: callSlot is the timer's function
  double timerInterval = 0;
  bool remove = false;

  // Captured when the step is reached.
  double fromX = 0, fromY = 0, fromAlpha = 1, fromScaleX = 1, fromScaleY = 1, fromRotation = 0;

  double length() const;  // kEndless for steps that run until stopped
};

struct Sequence {
  std::uint64_t id = 0;
  std::uint32_t target = kNoNode;
  std::uint32_t targetGeneration = 0;
  std::string name;
  std::vector<std::vector<Step>> items;  // one step, or the steps of a simultaneous group
  std::size_t current = 0;
  bool itemStarted = false;
  double itemStart = 0;
  double time = 0;  // the engine time this sequence has run to
  bool alive = true;
};

// What the runtime needs from the engine around it.
class AnimationHost {
 public:
  virtual ~AnimationHost() = default;
  virtual SceneGraph& graph() = 0;
  const SceneGraph& graph() const { return const_cast<AnimationHost*>(this)->graph(); }
  virtual void setNow(double ms) = 0;
  virtual void recordSound(std::uint32_t node, const std::string& ref, double pan) = 0;
  virtual void recordParticle(std::uint32_t node, const std::string& ref, const std::string& emitter,
                              double ex, double ey) = 0;
  // Runs a call step's function (protected: an error is reported and play goes on).
  virtual void runCall(int slot) = 0;
  // Runs one pass of a doEvery timer on the target.
  virtual void runTimer(Sequence& sequence, int slot, double interval) = 0;
  virtual void removeNode(std::uint32_t node) = 0;
  virtual void releaseSlot(int slot) = 0;
};

class Animator {
 public:
  explicit Animator(AnimationHost& host) : host_(host) {}

  Sequence& begin(std::uint32_t target, std::string name, double now);
  Sequence* find(std::uint64_t id);
  void cancel(std::uint64_t id);
  void cancelAllOf(std::uint32_t target);  // every sequence whose target is this node
  std::size_t runningCount() const;
  std::vector<std::uint64_t> runningOf(std::uint32_t target) const;

  // The builder's state per node: the sequence beginAnimation opened, and whether a
  // simultaneous group is open in it. Forgotten when the sequence ends or the node goes.
  struct Building {
    std::uint64_t openSequence = 0;
    bool groupOpen = false;
  };
  Building& building(std::uint32_t node) { return building_[node]; }
  void forgetNode(std::uint32_t node);  // cancels its sequences and drops its builder state

  // Advances every sequence that existed when the call began to engine time `until`,
  // in the order they were made.
  void advance(double until);

 private:
  void run(Sequence& s, double until);
  void startItem(Sequence& s);
  void apply(Sequence& s, Node& target, std::vector<Step>& item, double elapsed);  // target alive
  void applyStep(Node& client, Step& step, double elapsed);
  std::uint32_t clientIndex(const Sequence& s, const Step& step) const;
  void finish(Sequence& s);
  Node* clientOf(const Sequence& s, const Step& step);
  bool targetAlive(const Sequence& s) const;

  AnimationHost& host_;
  std::vector<std::unique_ptr<Sequence>> sequences_;
  std::unordered_map<std::uint64_t, Sequence*> byId_;
  std::uint64_t nextId_ = 1;
  int walks_ = 0;          // advances under way: ended sequences are dropped when the outermost ends
  std::size_t ended_ = 0;  // sequences ended since they were last dropped
  std::unordered_map<std::uint32_t, Building> building_;
};

}  // namespace mivella::engine
