// Samples, sound loops and overhead icons of sprites: recorded, not played.
#include "engine/feedback/Feedback.h"
#include "engine/feedback/FeedbackBindings.h"
#include "script/Binding.h"

namespace mivella::engine {
namespace {

using script::Call;
using script::Value;

constexpr double kOverheadFadeMs = 200;

std::uint32_t selfIndex(Call& c) { return Engine::of(c.state()).indexOf(c.value(1)); }

// A sample id without a section is one of the "sound" section's.
std::string sampleRef(const Value& sound) {
  if (!sound.isString()) return {};
  std::string ref = sound.toString();
  if (!ref.empty() && ref.find(':') == std::string::npos) ref += ":sound";
  return ref;
}

// playSample(sample): a sample id, or a sample description whose `sound` names it (a task
// passes itself). Also called as SpriteExt.playSample(sprite, sample).
int playSample(Call& c) {
  Value desc = c.value(2);
  std::string ref = sampleRef(desc.isTable() ? desc.get("sound") : desc);
  if (ref.empty()) return 0;
  double pan = desc.isTable() ? desc.get<double>("pan", 0) : 0;
  Engine::of(c.state()).recordSound(selfIndex(c), ref, pan);
  return 0;
}

int loopSample(Call& c) {
  std::string ref = sampleRef(c.value(2));
  std::uint32_t self = selfIndex(c);
  if (!ref.empty() && self != kNoNode) Feedback::of(c.state()).loopSample(self, ref);
  return 0;
}

int stopLoopSample(Call& c) {
  std::uint32_t self = selfIndex(c);
  if (self != kNoNode) Feedback::of(c.state()).stopLoopSample(self);
  return 0;
}

// createOverhead(image, soundId, doPop, showDuringStory): the icon is a child sprite, kept in
// the owner's `overhead`; a new icon replaces the old one.
int createOverhead(Call& c) {
  script::State& s = c.state();
  Engine& e = Engine::of(s);
  Value self = c.value(1);
  std::uint32_t owner = e.indexOf(self);
  if (owner == kNoNode) return c.pushNil();
  Value old = self.rawget("overhead");
  if (std::uint32_t index = e.indexOf(old); index != kNoNode) e.removeNode(index);
  Value desc = s.newTable();
  desc.set("class", "Sprite");
  desc.set("name", "overhead");
  desc.set("image", c.value(2));
  desc.set("doPop", c.value(4));
  desc.set("showDuringStory", c.value(5));
  script::Answer icon = self.callMethod("newChild", {desc});
  if (icon.value().isNil()) return c.pushNil();
  self.set("overhead", icon.value());
  Feedback::of(s).record("overhead", owner, c.value(2).toString());
  std::string sound = sampleRef(c.value(3));
  if (!sound.empty()) e.recordSound(owner, sound, 0);
  return c.push(icon.value());
}

// removeOverhead(animated): an animated removal fades the icon out first.
int removeOverhead(Call& c) {
  Engine& e = Engine::of(c.state());
  Value self = c.value(1);
  Value icon = self.rawget("overhead");
  std::uint32_t index = e.indexOf(icon);
  self.set("overhead", script::Nil{});
  if (index == kNoNode) return 0;
  Feedback::of(c.state()).record("overheadRemoved", selfIndex(c), icon.get("image").toString());
  if (!c.boolean(2)) {
    e.removeNode(index);
    return 0;
  }
  Sequence& fade = e.animator().begin(index, "", e.now());
  Step out;
  out.duration = kOverheadFadeMs;
  out.alpha = 0.0;
  Step gone;
  gone.remove = true;
  fade.items.push_back({out});
  fade.items.push_back({gone});
  return 0;
}

const script::Method kMethods[] = {{"playSample", playSample},
                                   {"loopSample", loopSample},
                                   {"stopLoopSample", stopLoopSample},
                                   {"createOverhead", createOverhead},
                                   {"removeOverhead", removeOverhead}};

}  // namespace

void installSounds(script::State& s) { s.getClass("SpriteExt").methods(kMethods); }

}  // namespace mivella::engine
