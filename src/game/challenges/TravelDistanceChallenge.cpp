// The module "script/challenges/TravelDistanceChallenge": the heroine must walk less than
// `goal` strides in the shift. A stride is kStepLength world units of her walk (her sprite's
// height); what the scripts move her by at once (a jump of the story) is no walk.
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/loop/Engine.h"
#include "game/challenges/ChallengeKind.h"
#include "script/NativeModule.h"

namespace mivella::game::challenges {
namespace {

using script::Call;
using script::State;
using script::Value;

constexpr double kStepLength = 320;
// Farther in one frame than any walk goes: the heroine was placed, not walked.
constexpr double kJump = 300;

int onSetup(Call& c) {
  Value self = c.value(1);
  self.callMethod("setGoal", {self.get<double>("goal", 0)});
  self.callMethod("setValue", {0});
  return 0;
}

// The keys of a frame's reads, and the heroine as last read: while the globals hold the same
// table (the same address), she is not looked up again.
struct Kept final : script::Attachment {
  explicit Kept(State& s)
      : heroKey(s.string("hero")),
        deleted(s.string("__deleted")),
        lastX(s.string("lastX")),
        lastY(s.string("lastY")),
        walked(s.string("walked")),
        steps(s.string("steps")) {}
  Value heroKey, deleted, lastX, lastY, walked, steps;
  Value hero;
  const void* heroAddress = nullptr;  // hero's while she is a table
  bool heroIsTable = false;
  std::uint32_t heroNode = engine::kNoNode;  // hers while she is not gone
};

Kept& kept(State& s) {
  static const char kKey = 0;
  if (auto* k = s.attachment(&kKey)) return static_cast<Kept&>(*k);
  return static_cast<Kept&>(s.attach(&kKey, std::make_unique<Kept>(s)));
}

// A number field as a read through the object gives it: the object's own, else its class's.
double number(const Value& self, const Value& key, std::string_view name) {
  if (auto n = self.rawNumber(key)) return *n;
  return self.get<double>(name, 0);
}

void tick(State& s, const Value& self) {
  Kept& k = kept(s);
  if (!k.heroIsTable || script::rawGlobalAddress(s, k.heroKey) != k.heroAddress) {
    k.hero = s.global(k.heroKey);
    k.heroIsTable = k.hero.isTable();
    k.heroAddress = k.heroIsTable ? k.hero.pointer() : nullptr;
    k.heroNode = engine::Engine::of(s).indexOf(k.hero);
  }
  const Value& hero = k.hero;
  if (!k.heroIsTable) return;
  if (script::RawField gone = script::rawField(hero, k.deleted); !gone.nil && !gone.isFalse) return;
  // Her place straight from her node, as her x and y read it, without a read through her object.
  engine::Engine& e = engine::Engine::of(s);
  std::uint32_t at = k.heroNode;
  double x = at != engine::kNoNode ? e.graph().at(at).x : hero.get<double>("x", 0);
  double y = at != engine::kNoNode ? e.graph().at(at).y : hero.get<double>("y", 0);
  std::optional<double> lastX = self.rawNumber(k.lastX), lastY = self.rawNumber(k.lastY);
  double fromY = lastY ? *lastY : self.rawget(k.lastY).toNumber();
  // Standing still, she leaves the fields as they are.
  if (!(lastX && *lastX == x)) self.set("lastX", x);
  if (!(lastY && *lastY == y)) self.set("lastY", y);
  if (!lastX || !shiftPlaying(s)) return;
  double d = std::hypot(x - *lastX, y - fromY);
  if (d >= kJump) return;
  std::optional<double> had = self.rawNumber(k.walked);
  double walked = (had ? *had : self.get<double>("walked", 0)) + d;
  // Standing still, the field keeps its number: writing it again would change nothing.
  if (!(had && *had == walked)) self.set("walked", walked);
  double steps = std::floor(walked / kStepLength);
  if (steps == number(self, k.steps, "steps")) return;
  self.set("steps", steps);
  self.callMethod("setValue", {steps});
  if (steps >= self.get<double>("goal", 0)) self.callMethod("lose");
}

const script::Method kMethods[] = {{"onSetup", onSetup}, {"onTick", tickBinding<tick>}};

void install(State& s) {
  declareKind(s, "TravelDistanceChallenge", {{"goal", "number"}}, true, kMethods);
  declareTick(s, "TravelDistanceChallenge", tick);
}

}  // namespace
}  // namespace mivella::game::challenges

MIVELLA_NATIVE_MODULE("script/challenges/TravelDistanceChallenge", mivella::game::challenges::install);
