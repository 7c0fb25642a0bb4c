#include "engine/feedback/Challenges.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/feedback/FeedbackBindings.h"
#include "engine/host/Host.h"
#include "engine/host/ObjectFactory.h"
#include "engine/loop/Engine.h"
#include "engine/shift/Campaign.h"
#include "engine/shift/ShiftSystem.h"
#include "script/Binding.h"
#include "script/NativeModule.h"
#include "script/TextForms.h"

MIVELLA_ENGINE_CLASS("Challenge", "ScriptObject");

namespace mivella::engine {
namespace {

using script::Call;
using script::State;
using script::Value;

constexpr const char* kWonText = "CHALLENGE_COMPLETED";
constexpr const char* kFailedText = "CHALLENGE_FAILED";
constexpr const char* kLostScene = "challengeLost";

std::string slotName(int episode, int slot) { return std::to_string(episode) + "." + std::to_string(slot); }

bool same(State& s, const Value& a, const Value& b) { return s.rawEquals(a, b); }

// The manager of the level being played, nil at the map.
Value currentManager(State& s) {
  Value level = ShiftSystem::of(s).level();
  return level.isTable() ? level.rawget("challengeManager") : Value();
}

bool running(const Value& manager) {
  return manager.isTable() && manager.rawget("state").toString() == "running" &&
         manager.rawget("challenge").isTable();
}

void record(State& s, const std::string& kind, const std::string& ref) {
  ShiftSystem::of(s).record(kind, ref);
}

// The bar as a player sees it: the count against the goal under the challenge's text.
void recordBar(State& s, const Value& manager) {
  Value bar = manager.tableAt("bar");
  double value = manager.get<double>("value", 0), goal = manager.get<double>("goal", 0);
  bar.set("value", value);
  bar.set("goal", goal);
  bar.set("textId", manager.get("description"));
  std::string shown = script::plainNumber(value) + " / " + script::plainNumber(goal);
  if (manager.rawget("shownBar").toString() == shown) return;
  manager.set("shownBar", shown);
  record(s, "challengeBar", shown + " " + manager.get("description").toString());
}

// --- the entry ------------------------------------------------------------------------------

// One message naming the slot and the key; the slot then plays without its challenge. Bad
// input is an error; a challenge the level cannot offer (no event to follow) only a notice.
void refuse(State& s, int episode, int slot, const std::string& kind, const std::string& key,
            const std::string& problem, bool error = true) {
  std::string message = "Slot " + slotName(episode, slot) + ": challenges[" + std::to_string(episode) + "][" +
                        std::to_string(slot) + "]" + (kind.empty() ? "" : " (" + kind + ")") + "." + key +
                        ": " + problem + "; the slot plays without its challenge";
  if (error)
    Engine::of(s).reportError(message);
  else
    s.print("Notice: " + message);
}

Value kindClass(State& s, const std::string& kind) {
  if (s.classRecord(kind).isNil() && script::findNativeModule("script/challenges/" + kind))
    s.dofile("script/challenges/" + kind);
  Value cls = s.classRecord(kind);

  if (!cls.isTable()) return Value();
  // A kind is Challenge or derives from it; the chain is short and ends at a root.
  Value c = cls;
  for (int depth = 0; c.isTable() && depth < 64; ++depth, c = c.rawget("super"))
    if (c.rawget("className").toString() == "Challenge") return cls;
  return Value();
}

// The parameters the kind's class declares: what is missing or of another type is named.
std::optional<std::string> badParameter(const Value& cls, const Value& entry, std::string* problem) {
  Value declared = cls.get("parameters");
  for (const Value& key : declared.isTable() ? declared.sortedKeys() : std::vector<Value>{}) {
    std::string name = key.toString(), type = declared.get(name).toString();
    Value v = entry.get(name);
    if (v.isNil()) {
      *problem = "is missing";
      return name;
    }
    bool ok = type == "number" ? v.isNumber() && std::isfinite(v.toNumber())
              : type == "text" ? v.isString()
              : type == "list" ? v.isTable() && v.length() > 0
                               : true;
    if (!ok) {
      *problem = type == "number" ? "is not a number" : type == "text" ? "is not a text id" : "is not a list";
      return name;
    }
  }
  return std::nullopt;
}

// --- the manager ----------------------------------------------------------------------------

Value challengeOf(Call& c) { return c.value(1).rawget("challenge"); }

void callKind(State& s, const Value& challenge, const char* hook, std::initializer_list<script::Arg> args,
              script::Answer* answer = nullptr) {
  Value fn = challenge.get(hook);
  if (!fn.isFunction()) return;
  script::Answer result = s.protectedCall(fn, args);
  if (answer) *answer = result;
}

int setupChallenge(Call& c) {
  State& s = c.state();
  Value manager = c.value(1), challenge = challengeOf(c);
  if (!running(manager)) return 0;
  callKind(s, challenge, "onSetup", {challenge});
  Value rejected = challenge.rawget("rejected");
  if (rejected.isTable()) {
    refuse(s, int(manager.get<double>("episode", 0)), int(manager.get<double>("slot", 0)),
           challenge.get("className").toString(), rejected.get("key").toString(),
           rejected.get("problem").toString(), !rejected.get("notice").toBool());
    manager.set("challenge", script::Nil{});
    manager.set("state", "none");
    return 0;
  }
  record(s, "challenge",
         challenge.get("className").toString() + " " + manager.get("description").toString() + " goal " +
             script::plainNumber(manager.get<double>("goal", 0)));
  recordBar(s, manager);
  return 0;
}

// Reports reach the kind only while it runs; the answer of onMouseFound tells the mouse
// whether the challenge took the find.
template <const char* Hook>
int forward(Call& c) {
  Value manager = c.value(1), challenge = challengeOf(c);
  if (!running(manager)) return 0;
  script::Answer answer;
  callKind(c.state(), challenge, Hook, {challenge, c.value(2), c.value(3), c.value(4), c.value(5)}, &answer);
  return answer.value().isNil() ? 0 : c.push(answer.value());
}

constexpr char kOnTick[] = "onTick";
constexpr char kOnRestock[] = "onRestock";
constexpr char kOnGrow[] = "onGrowProductsPicked";
constexpr char kOnMouseFound[] = "onMouseFound";
constexpr char kOnMouseHidden[] = "onMouseHidden";
constexpr char kSetupEvent[] = "setupEventChallenge";
constexpr char kEventProgress[] = "onEventProgress";
constexpr char kEventCompleted[] = "onEventCompleted";
constexpr char kEventFailed[] = "onEventFailed";
constexpr char kDelivered[] = "onDelivered";
constexpr char kGroupCreated[] = "onGroupCreated";
constexpr char kGroupPaid[] = "onGroupPaid";
constexpr char kGroupLeft[] = "onGroupLeft";
constexpr char kProductMade[] = "onProductMade";

int isRunning(Call& c) { return c.push(running(c.value(1))); }

// --- the kinds' base ------------------------------------------------------------------------

Value managerOf(Call& c) { return c.value(1).rawget("manager"); }

bool kindRunning(Call& c) {
  Value manager = managerOf(c);
  return running(manager) && same(c.state(), manager.rawget("challenge"), c.value(1));
}

void setProgressOn(const Value& manager, double fraction) {
  manager.set("progress", std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0));
}

int setGoal(Call& c) {
  Value self = c.value(1), manager = managerOf(c);
  double goal = c.number(2, 0);
  self.set("goal", goal);
  if (!manager.isTable()) return 0;
  manager.set("goal", goal);
  if (kindRunning(c)) recordBar(c.state(), manager);
  return 0;
}

// The count against the goal; the progress follows it.
int setValue(Call& c) {
  Value manager = managerOf(c);
  if (!kindRunning(c)) return 0;
  double value = c.number(2, 0), goal = manager.get<double>("goal", 0);
  manager.set("value", value);
  setProgressOn(manager, goal > 0 ? value / goal : 0);
  recordBar(c.state(), manager);
  return 0;
}

int setProgress(Call& c) {
  if (kindRunning(c)) setProgressOn(managerOf(c), c.number(2, 0));
  return 0;
}

// The result is told once: the floater with its line, the record, the state.
void conclude(Call& c, bool won, const std::string& textId) {
  State& s = c.state();
  Value self = c.value(1), manager = managerOf(c);
  manager.set("state", won ? "won" : "failed");
  manager.set("resultText", textId);
  record(s, won ? "challengeWon" : "challengeFailed", self.get("className").toString() + " " + textId);
  Value level = ShiftSystem::of(s).level(), hero = s.global("hero");
  if (!level.isTable() || !level.get("createGenericFloater").isFunction()) return;
  double x = hero.isTable() ? hero.get<double>("x", 1024) : 1024,
         y = hero.isTable() ? hero.get<double>("y", 768) : 768;
  s.protectedCall(level.get("createGenericFloater"), {level, textId, x, y - 250});
}

int complete(Call& c) {
  if (kindRunning(c)) conclude(c, true, kWonText);
  return 0;
}

// A level may tell the loss in a scene of its own: its sequence "challengeLost", played when
// the challenge is lost while the shift runs (the scene ends the shift itself). A challenge
// judged at the shift's end has no such scene: the shift is over already.
void playLostScene(State& s, const Value& manager) {
  ShiftSystem& shift = ShiftSystem::of(s);
  if (manager.get("judgingAtEnd").toBool() || !shift.shiftStarted() || shift.shiftFinished()) return;
  Value tasks = s.global("taskSystem");
  if (!tasks.isTable() || !tasks.get("getAnimationDesc").isFunction()) return;
  Value scene = tasks.callMethod("getAnimationDesc", {kLostScene}).value();
  if (!scene.isTable()) return;
  // The scene's speaker may be the guest who has just walked off: then it has nobody to say
  // its line, and the shift goes on to its end as it would without the scene.
  Value level = ShiftSystem::of(s).level();
  for (const Value& actor : scene.get("actors").items()) {
    if (!actor.isString() || !level.isTable() || !level.get("resolveActor").isFunction()) continue;
    Value found = level.callMethod("resolveActor", {actor, Value(), true}).value();
    if (found.isNil() || (found.isString() && found.toString() == actor.toString())) {
      s.print("The challenge is lost, but '" + actor.toString() + "' of the sequence '" + kLostScene +
              "' is no longer in the level: the scene is left out");
      return;
    }
  }
  tasks.callMethod("createAnimation", {kLostScene});
}

int fail(Call& c) {
  if (!kindRunning(c)) return 0;
  std::string text = c.string(2, "");
  if (text.empty()) text = c.value(1).get("fail").toString(kFailedText);
  conclude(c, false, text);
  playLostScene(c.state(), managerOf(c));
  return 0;
}

// A kind that finds its entry unplayable in this level (a category no product has ...).
int reject(Call& c) {
  Value r = c.state().newTable();
  r.set("key", c.string(2, "?"));
  r.set("problem", c.string(3, "cannot be played here"));
  r.set("notice", c.boolean(4));
  c.value(1).set("rejected", r);
  return 0;
}

int challengeIsRunning(Call& c) { return c.push(kindRunning(c)); }

// The shift's time passed, as the level reports it (0 before the shift starts).
int shiftFraction(Call& c) {
  ShiftSystem& shift = ShiftSystem::of(c.state());
  return c.push(shift.shiftStarted() ? shift.elapsedTimeFraction() : 0.0);
}

// Ticks the current level's challenge while its shift runs: manager:onTick(ms), looked up
// through the manager every frame. While that is the manager's own forwarding hook, the clock
// makes its call itself, straight to the kind: through the state, or, while the kind's onTick
// is a binding that has a C++ tick declared, to that function, run guarded as a hook is.
// The checks that come first (the level's manager, its state, its challenge, the hooks they
// find) are made in the script state in one call, which answers what to tick.
class ChallengeClock final : public Component {
 public:
  static constexpr ComponentId kId = ComponentId::kChallengeClock;
  explicit ChallengeClock(State& s)
      : state_(s),
        engine_(Engine::of(s)),
        managerKey_(s.string("challengeManager")),
        challengeKey_(s.string("challenge")),
        tickKey_(s.string("onTick")),
        forwardTick_(s.classRecord("ChallengeManager").get("onTick")),
        bindings_(s.newTable()),
        ask_(s.run(R"lua(
          local rawget, rawequal, type = rawget, rawequal, type
          -- 0: nothing ticks; -1: the manager has a tick of its own; -2: the challenge is not
          -- the one held; n > 0: the challenge's tick is bindings[n]; -3: any other.
          return function(lv, forward, held, bindings)
            if type(level) ~= "table" then return 0 end
            local m = rawget(lv, "challengeManager")
            if type(m) ~= "table" or rawget(m, "state") ~= "running" then return 0 end
            local c = rawget(m, "challenge")
            if type(c) ~= "table" then return 0 end
            if not rawequal(m.onTick, forward) then return -1 end
            if not rawequal(c, held) then return -2 end
            local tick = c.onTick
            for i = 1, #bindings do
              if rawequal(tick, bindings[i]) then return i end
            end
            return -3
          end)lua",
                   "=challenge clock")
                 .value()) {}

  void frame(double ms) override {
    ShiftSystem* shift = engine_.find<ShiftSystem>();
    if (!shift || !shift->shiftStarted() || shift->shiftCompleted() || shift->atMap()) return;
    if (entry_ != shift->levelsEntered()) {
      entry_ = shift->levelsEntered();
      level_ = shift->level();
      challenge_ = Value();
    }
    double found = ask();
    if (found == -2) {
      challenge_ = level_.rawget(managerKey_).rawget(challengeKey_);
      found = ask();
    }
    if (found == -1) {
      level_.rawget(managerKey_).callMethod("onTick", {ms});
    } else if (found == -3) {
      state_.callHook(challenge_, tickKey_, {ms, script::Nil{}, script::Nil{}, script::Nil{}}, site_);
    } else if (found > 0 && found <= double(ticks_.size())) {
      struct Run {
        ChallengeTick tick;
        State& state;
        const Value& challenge;
      } run{ticks_[std::size_t(found) - 1], state_, challenge_};
      state_.callGuarded(
          [](void* r) {
            auto& run = *static_cast<Run*>(r);
            run.tick(run.state, run.challenge);
          },
          &run);
    }
  }

  void declareTick(const Value& binding, ChallengeTick tick) {
    ticks_.push_back(tick);
    bindings_.set(double(ticks_.size()), binding);
  }

 private:
  double ask() { return ask_.call({level_, forwardTick_, challenge_, bindings_}).number(0); }

  State& state_;
  Engine& engine_;
  Value managerKey_, challengeKey_, tickKey_;
  Value forwardTick_;  // the manager's own onTick, which hands the tick on to the kind
  Value bindings_;     // the bindings with a C++ tick, in the order of ticks_
  std::vector<ChallengeTick> ticks_;
  Value ask_;
  State::HookSite site_;
  // The level of the entry, and its challenge as last found.
  std::uint64_t entry_ = 0;
  Value level_, challenge_;
};

const script::Method kManagerMethods[] = {{"setupChallenge", setupChallenge},
                                          {"isRunning", isRunning},
                                          {"onTick", forward<kOnTick>},
                                          {"onRestock", forward<kOnRestock>},
                                          {"onGrowProductsPicked", forward<kOnGrow>},
                                          {"onMouseFound", forward<kOnMouseFound>},
                                          {"onMouseHidden", forward<kOnMouseHidden>},
                                          {"setupEventChallenge", forward<kSetupEvent>},
                                          {"onEventProgress", forward<kEventProgress>},
                                          {"onEventCompleted", forward<kEventCompleted>},
                                          {"onEventFailed", forward<kEventFailed>},
                                          {"onDelivered", forward<kDelivered>},
                                          {"onGroupCreated", forward<kGroupCreated>},
                                          {"onGroupPaid", forward<kGroupPaid>},
                                          {"onGroupLeft", forward<kGroupLeft>},
                                          {"onProductMade", forward<kProductMade>}};

const script::Method kChallengeMethods[] = {{"setGoal", setGoal},
                                            {"setValue", setValue},
                                            {"setProgress", setProgress},
                                            {"win", complete},
                                            {"lose", fail},
                                            {"reject", reject},
                                            {"isRunning", challengeIsRunning},
                                            {"shiftFraction", shiftFraction}};

}  // namespace

Value buildChallenge(State& s, const Value& manager, int episode, int slot) {
  manager.set("state", "none");
  manager.set("goal", 0);
  manager.set("value", 0);
  manager.set("progress", 0);
  if (episode <= 0 || slot <= 0) return Value();
  Value table = challengeTable(s);
  Value room = table.isTable() ? table.get(double(episode)) : Value();
  Value entry = room.isTable() ? room.get(double(slot)) : Value();
  if (!entry.isTable()) {
    if (table.isTable()) refuse(s, episode, slot, "", "class", "the slot has no challenge entry");
    return Value();
  }
  Value kindName = entry.get("class");
  if (!kindName.isString()) {
    refuse(s, episode, slot, "", "class", "is missing or not a name");
    return Value();
  }
  std::string kind = kindName.toString();
  Value cls = kindClass(s, kind);
  if (cls.isNil()) {
    refuse(s, episode, slot, kind, "class", "no challenge kind of that name");
    return Value();
  }
  std::string problem;
  if (auto key = badParameter(cls, entry, &problem)) {
    refuse(s, episode, slot, kind, *key, problem);
    return Value();
  }
  Value desc = s.newTable();
  for (const Value& key : entry.sortedKeys())
    if (key.isString()) desc.set(key.toString(), entry.get(key.toString()));
  desc.set("manager", manager);
  Value challenge;
  try {
    challenge = buildObject(s, desc, kNoNode, "Challenge");
  } catch (const script::ScriptError& e) {
    refuse(s, episode, slot, kind, "class", std::string("could not be built: ") + e.what());
    return Value();
  }
  manager.set("episode", episode);
  manager.set("slot", slot);
  manager.set("kind", kind);
  manager.set("description", entry.get("description"));
  manager.set("challenge", challenge);
  manager.set("state", "running");
  if (challenge.get("goal").isNumber()) manager.set("goal", challenge.get("goal"));
  return challenge;
}

void loadChallengeKind(State& s, int episode, int slot) {
  if (episode <= 0 || slot <= 0) return;
  Value table = challengeTable(s);
  Value room = table.isTable() ? table.get(double(episode)) : Value();
  Value entry = room.isTable() ? room.get(double(slot)) : Value();
  Value kindName = entry.isTable() ? entry.get("class") : Value();
  if (kindName.isString()) kindClass(s, kindName.toString());
}

script::Answer tellChallenge(State& s, std::string_view report, const script::Arg& a, const script::Arg& b,
                             const script::Arg& c, const script::Arg& d) {
  Value manager = currentManager(s);
  if (!running(manager)) return script::Answer();
  Value fn = manager.get(report);
  if (!fn.isFunction()) return script::Answer();
  return s.protectedCall(fn, {manager, a, b, c, d});
}

ChallengeOutcome challengeOutcome(const Value& manager) {
  ChallengeOutcome o;
  if (!manager.isTable()) return o;
  o.state = manager.rawget("state").toString("none");
  o.kind = manager.rawget("kind").toString();
  if (o.state == "none") o.kind.clear();
  o.description = manager.rawget("description").toString();
  o.goal = manager.get<double>("goal", 0);
  o.value = manager.get<double>("value", 0);
  o.progress = manager.get<double>("progress", 0);
  return o;
}

// A kind answers onShiftEnd with true (won) or false (failed); without an answer, a kind
// whose class sets `winsAtEnd` is won (nothing went wrong), any other is failed (its goal
// was not reached).
ChallengeOutcome endChallenge(State& s, const Value& manager) {
  if (running(manager)) {
    Value challenge = manager.rawget("challenge");
    script::Answer answer;
    callKind(s, challenge, "onShiftEnd", {challenge}, &answer);
    if (running(manager)) {
      bool won = answer.value().isBoolean() ? answer.truthy() : challenge.get("winsAtEnd").toBool();
      manager.set("judgingAtEnd", true);
      challenge.callMethod(won ? "win" : "lose");
    }
  }
  return challengeOutcome(manager);
}

void declareChallengeTick(State& s, const Value& binding, ChallengeTick tick) {
  if (auto* clock = Engine::of(s).find<ChallengeClock>()) clock->declareTick(binding, tick);
}

void installChallenges(State& s) {
  Engine& e = Engine::of(s);
  s.getClass("ChallengeManager").methods(kManagerMethods);
  if (!e.find<ChallengeClock>()) e.add(std::make_unique<ChallengeClock>(s));
  s.getClass("Challenge").methods(kChallengeMethods);
  s.setGlobal("Challenge", s.getClass("Challenge").record());
}

}  // namespace mivella::engine
