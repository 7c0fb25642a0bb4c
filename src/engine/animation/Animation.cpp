/*
 * Plays timed step sequences on scene nodes. advance walks the list and run carries each sequence
 * through as many items as fit before the given time. startItem captures the starting values and
 * fires sounds, calls and removals once, and apply then works out the node's properties from those
 * values and the elapsed time. A script call may come back into the Animator and end sequences, so
 * finish only marks a sequence dead and the outermost advance erases it. Node indices are checked
 * together with their generation before use.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

namespace mivella::engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
// One full turn per this many ms when a turning word comes without a duration.
constexpr double kDefaultTurnTime = 1000;

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// The start frame is floored: with 8 frames and a start of 2.5 a pass has 8 - 2 = 6 frames. A
// start of 20 gives -12 and so one frame, which keeps the result at 1 or more for the divisions in
// applyStep.
int framesPerPass(const Step& step, const Node& node) {
  // In doubles: a start frame far past the count is one frame, never an overflowing cast.
  double frames = node.frameCount - std::floor(step.startFrame);
  return frames >= 1 ? static_cast<int>(std::min(frames, static_cast<double>(node.frameCount))) : 1;
}

}  // namespace

// Times outside 0 to 1 are held at the ends. The two halves of InOut meet at 0.5: t = 0.25 gives
// 0.125 and t = 0.75 gives 0.875.
double ease(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOut:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Linear:
      break;
  }
  return t;
}

// The longest part decides: a duration of 500 with 3 blinks of 200 + 200 lasts 1200. One endless
// part makes the whole step endless. A finite wobble adds nothing, as its rocks are fitted into
// the duration.
double Step::length() const {
  double len = duration;
  if (turn != 0) return kEndless;
  if (frameRun) {
    if (runLoops < 0) return kEndless;
    // runFrameTime holds the whole pass once the step has been reached (see startItem).
    len = std::max(len, runLoops * runFrameTime);
  }
  if (blink) {
    if (blinkLoops < 0) return kEndless;
    len = std::max(len, blinkLoops * (blinkIn + blinkOut));
  }
  if (wave) {
    if (waveLoops < 0) return kEndless;
    len = std::max(len, waveLoops * duration);
  }
  if (wobble && wobbleLoops < 0) return kEndless;
  return len;
}

// The returned reference stays good while sequences_ grows, because the list holds pointers; it
// ends when the sequence is dropped. Ids start at 1, so the 0 of a fresh Building matches no
// sequence.
Sequence& Animator::begin(std::uint32_t target, std::string name, double now) {
  auto s = std::make_unique<Sequence>();
  s->id = nextId_++;
  s->target = target;
  s->targetGeneration = host_.graph().at(target).generation;
  s->name = std::move(name);
  s->time = now;
  Sequence& ref = *s;
  byId_[ref.id] = &ref;
  sequences_.push_back(std::move(s));
  return ref;
}

// A finished sequence stays in byId_ until the next clean-up, so the alive test is what hides it
// from callers.
Sequence* Animator::find(std::uint64_t id) {
  auto it = byId_.find(id);
  return it == byId_.end() || !it->second->alive ? nullptr : it->second;
}

void Animator::cancel(std::uint64_t id) {
  if (Sequence* s = find(id)) finish(*s);
}

void Animator::cancelAllOf(std::uint32_t target) {
  for (auto& s : sequences_)
    if (s->alive && s->target == target) finish(*s);
}

void Animator::forgetNode(std::uint32_t node) {
  cancelAllOf(node);
  building_.erase(node);
}

std::size_t Animator::runningCount() const {
  return std::count_if(sequences_.begin(), sequences_.end(), [](const auto& s) { return s->alive; });
}

std::vector<std::uint64_t> Animator::runningOf(std::uint32_t target) const {
  std::vector<std::uint64_t> ids;
  for (const auto& s : sequences_)
    if (s->alive && s->target == target) ids.push_back(s->id);
  return ids;
}

// Being alive is not enough: the index must still carry the generation noted in begin, or another
// node now stands there.
bool Animator::targetAlive(const Sequence& s) const {
  const SceneGraph& g = host_.graph();
  return g.alive(s.target) && g.at(s.target).generation == s.targetGeneration;
}

// A step without a client of its own acts on the target. A client that was given but is gone
// yields kNoNode and never falls back to the target.
std::uint32_t Animator::clientIndex(const Sequence& s, const Step& step) const {
  const SceneGraph& g = host_.graph();
  if (!step.clientGiven) return targetAlive(s) ? s.target : kNoNode;
  if (step.client == kNoNode || !g.alive(step.client) ||
      g.at(step.client).generation != step.clientGeneration)
    return kNoNode;
  return step.client;
}

Node* Animator::clientOf(const Sequence& s, const Step& step) {
  std::uint32_t index = clientIndex(s, step);
  return index == kNoNode ? nullptr : &host_.graph().at(index);
}

// Releases the function slots of every item, including those not reached yet. Setting alive first
// and callSlot to -1 afterwards keeps a slot from being released twice. The builder state goes
// only if it still points at this sequence; a newer open one is kept.
void Animator::finish(Sequence& s) {
  if (!s.alive) return;
  s.alive = false;
  ++ended_;
  for (auto& item : s.items)
    for (auto& step : item)
      if (step.callSlot >= 0) {
        host_.releaseSlot(step.callSlot);
        step.callSlot = -1;
      }
  auto open = building_.find(s.target);
  if (open != building_.end() && open->second.openSequence == s.id) building_.erase(open);
}

void Animator::advance(double until) {
  // Under strict runs a script error leaves through here; the list must still be tidied. A
  // sequence a walk holds lives until the outermost walk is done with it, whatever a call does.
  struct Compact {
    Animator& a;
    ~Compact() {
      // The count drops before anything else is tested, so it stays right even when nothing ended.
      // In a nested advance it goes from 2 to 1 and the erasing is left to the outer walk.
      if (--a.walks_ > 0 || a.ended_ == 0) return;
      a.ended_ = 0;
      // byId_ holds plain pointers into sequences_, so its entries go before the sequences are
      // destroyed.
      for (auto& s : a.sequences_)
        if (!s->alive) a.byId_.erase(s->id);
      a.sequences_.erase(
          std::remove_if(a.sequences_.begin(), a.sequences_.end(), [](const auto& s) { return !s->alive; }),
          a.sequences_.end());
    }
  } compact{*this};
  ++walks_;
  const std::size_t count = sequences_.size();  // sequences made from here on wait a frame
  for (std::size_t i = 0; i < count; ++i) {
    // Indexed rather than iterated: a script call inside run may append to sequences_ and move its
    // storage, while the Sequence itself stays put.
    Sequence& s = *sequences_[i];
    if (s.alive) run(s, until);
  }
}

// Time left over from one item flows into the next. With items of 100 and 50 ms begun at 0 and
// until = 120, the first is applied at its full 100, then the second starts at 100 and is applied
// at 20.
void Animator::run(Sequence& s, double until) {
  while (s.alive) {
    if (!targetAlive(s) || s.current >= s.items.size()) {
      finish(s);
      return;
    }
    if (!s.itemStarted) {
      s.itemStarted = true;
      s.itemStart = s.time;
      // The host's clock is set to the moment the item begins, not to the end of the frame, before
      // any call of the item runs.
      host_.setNow(s.time);
      startItem(s);
      if (!s.alive) return;
    }
    // The target lives: when a call or a removal of startItem ends it, the sequence is finished.
    Node& target = host_.graph().at(s.target);
    // Measured only after startItem, which turns runFrameTime into the length of a pass and whose
    // calls may add steps to the item.
    double length = 0;
    for (const Step& step : s.items[s.current]) length = std::max(length, step.length());
    double end = s.itemStart + length;
    if (end <= until) {
      apply(s, target, s.items[s.current], length);
      s.time = end;
      ++s.current;
      s.itemStarted = false;
    } else {
      // itemStart stays fixed, so elapsed time is taken from the start of the item and frame
      // lengths build up no drift.
      apply(s, target, s.items[s.current], until - s.itemStart);
      s.time = until;
      return;
    }
  }
}

// Each step is captured, applied at 0 and has its call run before the next is looked at. A step
// without duration therefore lands at once, and a later step of the group starts from where it put
// the node.
void Animator::startItem(Sequence& s) {
  const std::size_t itemIndex = s.current;
  // Steps are reached in order; a call or a removal may end the sequence between two of them,
  // and a script may add steps meanwhile, so nothing here holds a reference across a call.
  for (std::size_t k = 0; k < s.items[itemIndex].size(); ++k) {
    Node* node = clientOf(s, s.items[itemIndex][k]);
    {
      Step& step = s.items[itemIndex][k];
      if (node) {
        step.fromX = node->x;
        step.fromY = node->y;
        step.fromAlpha = node->alpha;
        step.fromScaleX = node->scaleX;
        step.fromScaleY = node->scaleY;
        step.fromRotation = step.startRotation && step.turn ? *step.startRotation : node->rotation;
        if (step.visible) node->visible = *step.visible;
        if (step.frameTimeSet && !step.frameRun) node->frameTime = *step.frameTimeSet;
        if (step.frame) node->frame = *step.frame;
        if (step.frameRun) {
          // From here on runFrameTime is the length of one pass.
          if (step.runFrameTime < 0) step.runFrameTime = node->frameTime;
          // Six frames of 100 ms become a pass of 600; applyStep divides by the frame count again
          // to get the 100 back.
          step.runFrameTime *= framesPerPass(step, *node);
          node->frame = step.startFrame;
        }
        // A step with a client sounds and sparks from the client, not from the sequence's target.
        std::uint32_t from = clientIndex(s, step);
        if (step.play) host_.recordSound(from, *step.play, step.pan);
        if (step.particle) host_.recordParticle(from, *step.particle, step.emitter, step.ex, step.ey);
      } else if (step.frameRun) {
        step.runFrameTime = 0;  // nothing to run the frames of
      }
    }
    if (node) applyStep(*node, s.items[itemIndex][k], 0);
    if (s.items[itemIndex][k].callSlot >= 0) {
      // A copy, since the call may add steps to this item and move the vector under a reference.
      const Step step = s.items[itemIndex][k];
      if (step.timer)
        host_.runTimer(s, step.callSlot, step.timerInterval);
      else
        host_.runCall(step.callSlot);
      if (!s.alive) return;
      // The target may be gone without the sequence having been cancelled, so both are tested
      // after a call and again after a removal.
      if (!targetAlive(s)) {
        finish(s);
        return;
      }
    }
    if (s.items[itemIndex][k].remove) {
      std::uint32_t index = clientIndex(s, s.items[itemIndex][k]);
      if (index != kNoNode) host_.removeNode(index);
      if (!s.alive) return;
      if (!targetAlive(s)) {
        finish(s);
        return;
      }
    }
  }
}

void Animator::apply(Sequence& s, Node& target, std::vector<Step>& item, double elapsed) {
  // Applying calls nothing out, so the target stays as it is for every step of the item.
  SceneGraph& g = host_.graph();
  for (Step& step : item) {
    Node* node = &target;
    if (step.clientGiven) {
      std::uint32_t client = clientIndex(s, step);
      node = client == kNoNode ? nullptr : &g.at(client);
    }
    if (node) applyStep(*node, step, elapsed);
  }
}

// Properties are computed from the captured values, not from the last frame, so skipped frames do
// no harm. Order matters where parts overlap: blink overrides alpha, wave overrides x and y, and
// wobble overrides rotation.
void Animator::applyStep(Node& client, Step& step, double elapsed) {
  {
    Node* node = &client;
    // Held at the step's own length, so a short step in a group keeps its end state while longer
    // ones go on.
    double e = std::min(elapsed, step.length());
    double f = step.duration > 0 ? ease(step.ease, e / step.duration) : 1;
    if (step.x) node->x = lerp(step.fromX, *step.x, f);
    if (step.y) node->y = lerp(step.fromY, *step.y, f);
    if (step.alpha) node->alpha = lerp(step.fromAlpha, *step.alpha, f);
    if (step.scaleX) node->scaleX = lerp(step.fromScaleX, *step.scaleX, f);
    if (step.scaleY) node->scaleY = lerp(step.fromScaleY, *step.scaleY, f);
    if (step.rotation && !step.turn) node->rotation = lerp(step.fromRotation, *step.rotation, f);
    if (step.turn) {
      double period = step.duration > 0 ? step.duration : kDefaultTurnTime;
      // With a period of 2000, 500 ms turn the node by 90 degrees. The angle is not wrapped at
      // 360.
      node->rotation = step.fromRotation + step.turn * 360.0 * e / period;
    }
    if (step.frameRun && step.runFrameTime > 0) {
      int frames = framesPerPass(step, *node);
      double frameTime = step.runFrameTime / frames;
      double finite = step.runLoops < 0 ? kEndless : step.runLoops * step.runFrameTime;
      long k = static_cast<long>(std::floor(std::min(e, finite) / frameTime));
      // Without this the end would fall on the first frame of a pass that does not exist: 2 passes
      // of 6 frames end at k = 11, not 12.
      if (e >= finite) k = static_cast<long>(step.runLoops) * frames - 1;  // the last frame of the last pass
      long pass = k / frames, within = k % frames;
      // Odd passes run backwards from the last frame, so that frame is shown at the end of one
      // pass and again at the start of the next.
      bool back = step.pingpong && (pass % 2 == 1);
      node->frame = back ? step.startFrame + (frames - 1 - within) : step.startFrame + within;
    }
    if (step.blink) {
      double swing = step.blinkIn + step.blinkOut;
      // With halves of 200 and 300, e = 650 lies 150 into the second swing, three quarters of the
      // way to blinkTo. A blinkIn of 0 never reaches its division, as within is not below it.
      double within = swing > 0 ? std::fmod(e, swing) : 0;
      bool ended = step.blinkLoops >= 0 && e >= step.blinkLoops * swing;
      if (ended || swing <= 0)
        node->alpha = step.blinkFrom;
      else if (within < step.blinkIn)
        node->alpha = lerp(step.blinkFrom, step.blinkTo, within / step.blinkIn);
      else
        node->alpha = lerp(step.blinkTo, step.blinkFrom,
                           step.blinkOut > 0 ? (within - step.blinkIn) / step.blinkOut : 1);
    }
    if (step.wave) {
      double pass = step.duration;
      double total = step.waveLoops < 0 ? kEndless : step.waveLoops * pass;
      // Stays 1 once the wave is over, so it rests at its end angle; fmod would wrap it back to
      // the start.
      double passFraction = 1;
      if (pass > 0 && e < total) passFraction = std::fmod(e, pass) / pass;
      // A finite wave spreads the amplitude change over all passes, an endless one repeats it in
      // each. With 2 passes of 1000 and amplitude 10 to 20, e = 500 gives 12.5.
      double progress = total == kEndless ? passFraction : (total > 0 ? std::min(e / total, 1.0) : 1);
      double amplitude = lerp(step.waveAmplitudeStart, step.waveAmplitudeEnd, progress);
      double angle = lerp(step.waveAngleStart, step.waveAngleEnd, passFraction) * kPi / 180;
      if (step.waveX && step.waveY) {
        node->x = *step.waveX + amplitude * std::cos(angle);
        node->y = *step.waveY + amplitude * std::sin(angle);
      } else if (step.waveX) {
        node->x = *step.waveX + amplitude * std::sin(angle);
      } else {
        node->y = (step.waveY ? *step.waveY : step.fromY) + amplitude * std::sin(angle);
      }
    }
    if (step.wobble && step.duration > 0) {
      bool endless = step.wobbleLoops < 0;
      double t = e / step.duration;
      // A finite wobble fits its loops into the duration: 2 loops in 1000 ms reach the first full
      // swing at 125. An endless one rocks once per duration and keeps its start angles, as p
      // stays 0.
      double rocks = endless ? t : std::min(t, 1.0) * std::max(1, step.wobbleLoops);
      double p = endless ? 0 : std::min(t, 1.0);
      double swing = std::sin(2 * kPi * rocks);
      // The sine of a whole number of turns is not exactly 0 in floating point; this brings the
      // node back to precisely its starting rotation.
      if (!endless && t >= 1) swing = 0;
      // One side rocks out to the first angle, the other to the second; both in radians.
      double amplitude = swing >= 0 ? lerp(step.wobbleStart, step.wobbleEnd, p)
                                    : lerp(step.wobbleStartMax, step.wobbleEndMax, p);
      node->rotation = step.fromRotation + swing * amplitude * 180 / kPi;
    }
  }
}

}  // namespace mivella::engine
