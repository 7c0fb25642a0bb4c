/*
 * Reads one action table from a script into a Step. A key that is absent or of another type
 * generally leaves the step's default or a fallback in place. Nothing is captured from nodes here
 * except the client's generation: the starting values are taken when the Animator reaches the
 * step. A function under call is put in the engine's store, and the slot then travels with the
 * step.
 */
#include "engine/animation/Builder.h"

#include "engine/loop/Engine.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

// Defaults for the keys that callers leave out of blink, wave and wobble.
constexpr double kBlinkHalf = 500;
constexpr double kWaveAmplitude = 10;
constexpr double kWobbleAngle = 0.1;  // radians

std::optional<double> number(const Value& t, const char* key) {
  Value v = t.get(key);
  if (v.isNumber()) return v.toNumber();
  return std::nullopt;
}

double numberOr(const Value& t, const char* key, double fallback) {
  return number(t, key).value_or(fallback);
}

Ease easeOf(const Value& word) {
  std::string w = word.isString() ? word.toString() : "";
  if (w == "easeIn") return Ease::In;
  if (w == "easeOut") return Ease::Out;
  if (w == "easeInOut") return Ease::InOut;
  return Ease::Linear;
}

// A number that toInt cannot turn into an int counts as missing and gives the fallback too.
int loopsOf(const Value& t, int fallback) {
  auto v = number(t, "loops");
  return v ? script::toInt(*v).value_or(fallback) : fallback;
}

}  // namespace

Step parseStep(Engine& engine, const Value& a) {
  Step s;
  // duration wins over delay, and a delay is simply a step that lasts that long. A negative length
  // becomes 0, which makes the step jump to its end values.
  if (auto d = number(a, "duration"))
    s.duration = *d;
  else if (auto delay = number(a, "delay"))
    s.duration = *delay;
  if (s.duration < 0) s.duration = 0;
  s.x = number(a, "x");
  s.y = number(a, "y");
  s.alpha = number(a, "alpha");
  // The single axes are read after scale and override it: scale 2 with scaleY 1 gives 2 and 1.
  if (auto scale = number(a, "scale")) s.scaleX = s.scaleY = scale;
  if (auto sx = number(a, "scaleX")) s.scaleX = sx;
  if (auto sy = number(a, "scaleY")) s.scaleY = sy;

  Value rotation = a.get("rotation");
  if (rotation.isNumber()) {
    s.rotation = rotation.toNumber();
  } else if (rotation.isString()) {
    std::string word = rotation.toString();
    if (word == "clockwise") s.turn = 1;
    if (word == "ccw") s.turn = -1;
    // Takes effect only with one of the two turning words; startItem ignores it when turn is 0.
    s.startRotation = number(a, "startRotation");
  }
  Value style = a.get("style");
  // One scenery script spells the key `ease`; it means the same.
  s.ease = easeOf(style.isNil() ? a.get("ease") : style);

  Value visible = a.get("visible");
  if (visible.isBoolean()) s.visible = visible.toBool();
  if (auto frame = number(a, "frame")) s.frame = frame;
  auto frameTime = number(a, "frameTime");
  // startFrame decides what frameTime means: the pace of a frame run when it is present, a new
  // frame time for the node when it is not.
  if (auto startFrame = number(a, "startFrame")) {
    s.frameRun = true;
    s.startFrame = *startFrame < 0 ? 0 : *startFrame;
    s.runFrameTime = frameTime.value_or(-1);  // -1: the node's own frame time
    s.runLoops = loopsOf(a, 1);
    // Zero loops would make applyStep pick the frame before startFrame, as 0 * frames - 1 is -1.
    if (s.runLoops == 0) s.runLoops = 1;
    Value type = a.get("type");
    s.pingpong = type.isString() && type.toString() == "pingpong";
  } else if (frameTime) {
    s.frameTimeSet = frameTime;
  }

  Value blink = a.get("blink");
  if (blink.isTable()) {
    s.blink = true;
    s.blinkFrom = numberOr(blink, "startAlpha", 1);
    s.blinkTo = numberOr(blink, "endAlpha", 0);
    // One caller writes fadedIn and fadedOut for the two halves.
    s.blinkIn = number(blink, "fadeIn").value_or(numberOr(blink, "fadedIn", kBlinkHalf));
    s.blinkOut = number(blink, "fadeOut").value_or(numberOr(blink, "fadedOut", kBlinkHalf));
    if (s.blinkIn < 0) s.blinkIn = 0;
    if (s.blinkOut < 0) s.blinkOut = 0;
    s.blinkLoops = loopsOf(blink, -1);
  }
  Value wave = a.get("wave");
  if (wave.isTable()) {
    s.wave = true;
    s.waveX = number(wave, "x");
    s.waveY = number(wave, "y");
    // amplitude stands in for whichever end is left out: amplitude 20 with amplitudeEnd 0 dies
    // away from 20 to 0. In the same way an angleStart of 90 alone runs to 450, one full turn.
    double amplitude = numberOr(wave, "amplitude", kWaveAmplitude);
    s.waveAmplitudeStart = numberOr(wave, "amplitudeStart", amplitude);
    s.waveAmplitudeEnd = numberOr(wave, "amplitudeEnd", amplitude);
    s.waveAngleStart = numberOr(wave, "angleStart", 0);
    s.waveAngleEnd = numberOr(wave, "angleEnd", s.waveAngleStart + 360);
    s.waveLoops = loopsOf(wave, 1);
  }
  Value wobble = a.get("wobble");
  if (wobble.isTable()) {
    s.wobble = true;
    // Each missing angle falls back on one already read, so startRot 0.2 alone sets all four to
    // 0.2 and the wobble is even and steady.
    s.wobbleStart = numberOr(wobble, "startRot", kWobbleAngle);
    s.wobbleStartMax = numberOr(wobble, "startRotMax", s.wobbleStart);
    s.wobbleEnd = numberOr(wobble, "endRot", s.wobbleStart);
    s.wobbleEndMax = numberOr(wobble, "endRotMax", s.wobbleStartMax);
    s.wobbleLoops = loopsOf(wobble, 1);
  }

  Value play = a.get("play");
  if (play.isString()) {
    s.play = play.toString();
    s.pan = numberOr(a, "pan", 0);
  }
  Value particle = a.get("particle");
  if (particle.isString()) {
    s.particle = particle.toString();
    s.emitter = a.get<std::string>("emitter", "");
    s.ex = numberOr(a, "ex", 0);
    s.ey = numberOr(a, "ey", 0);
  }

  Value call = a.get("call");
  // The slot is held until it is released. Animator::finish does that for the steps in a
  // sequence's items, so a step that never joins a sequence keeps its slot.
  if (call.isFunction()) s.callSlot = engine.keep(call);
  Value remove = a.get("remove");
  s.remove = remove.toBool();

  Value client = a.get("client");
  // Any value but nil counts as a client. One that is no node leaves kNoNode here, and the step
  // then changes no node instead of the sequence's target.
  if (!client.isNil()) {
    s.clientGiven = true;
    s.client = engine.indexOf(client);
    if (s.client != kNoNode) s.clientGeneration = engine.graph().at(s.client).generation;
  }
  return s;
}

}  // namespace mivella::engine
