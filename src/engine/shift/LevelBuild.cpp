// Building the level object from the level description, and its set-up hooks in order.
#include "engine/campaign/CampaignRules.h"
#include "engine/events/EventPlace.h"
#include "engine/feedback/Challenges.h"
#include "engine/host/ObjectFactory.h"
#include "engine/loop/Engine.h"
#include "engine/service/Service.h"
#include "engine/shift/Campaign.h"
#include "engine/shift/PlayerProgress.h"
#include "engine/shift/ProductGroups.h"
#include "engine/shift/ShiftSystem.h"
#include "script/TextForms.h"

namespace mivella::engine {
namespace {

using script::Value;

constexpr const char* kLayers[] = {"gameLayer", "systemLayer", "floaterLayer", "topLayer"};

Value layerDescriptor(script::State& state, const char* name) {
  Value d = state.newTable();
  d.set("class", "GameNode");
  d.set("name", name);
  return d;
}

// The slot whose challenge the level plays: the slot's own for its playable level, none (0) for
// one of its story levels.
int challengeSlot(SlotRef slot, const std::vector<SlotLevel>& inSlot) {
  bool story = slot.position >= 1 && std::size_t(slot.position) <= inSlot.size() &&
               inSlot[std::size_t(slot.position) - 1].story;
  return story ? 0 : slot.slot;
}

}  // namespace

bool ShiftSystem::buildLevel(const std::string& id) {
  Value desc = state_.global("levelDesc");
  if (run_.slot.valid()) applyUnlocks(state_, desc, {run_.slot.episode, run_.slot.slot}, id);
  // A class set up while objects are being built makes every class work out its lookups again,
  // so the challenge's kind is set up before the first object rather than among them. The slot's
  // list is read quietly here when the run has none yet; it is read, and what is wrong with it
  // named, where the challenge is built.
  std::vector<SlotLevel> quiet;
  const std::vector<SlotLevel>* inSlot = run_.levels ? &*run_.levels : nullptr;
  if (!inSlot && run_.slot.valid() && state_.global("episodeLevels").isTable()) {
    quiet = slotLevels(state_, run_.slot.episode, run_.slot.slot, false);
    inSlot = &quiet;
  }
  if (inSlot) loadChallengeKind(state_, run_.slot.episode, challengeSlot(run_.slot, *inSlot));
  try {
    run_.object = buildObject(state_, desc, engine_.sceneRoot(), "MivLevel");
  } catch (const script::ScriptError& e) {
    return report("Level '" + id + "': the level could not be built: " + e.what() + "; back to the map");
  }
  run_.node = engine_.indexOf(run_.object);
  run_.active = true;
  Value level = run_.object;
  level.set("levelId", id);
  if (level.get("name").isNil()) level.set("name", id);
  record("level", id);
  state_.setGlobal("level", level);
  state_.setGlobal("player", player(state_));

  for (const char* name : kLayers)
    level.set(name, buildObject(state_, layerDescriptor(state_, name), run_.node, ""));
  std::uint32_t gameLayer = engine_.indexOf(level.get("gameLayer"));

  loadEventModules(state_);
  // The room's nodes, in the order the room file lists them. A node that fails is left out.
  Value nodes = desc.get("nodes");
  for (std::size_t i = 1; nodes.isTable() && i <= nodes.length(); ++i) {
    Value node = nodes.get(static_cast<double>(i));
    try {
      if (!takeProductSlot(desc, node)) continue;
      buildObject(state_, node, gameLayer, "SpriteExt");
    } catch (const script::ScriptError& e) {
      report("Level '" + id + "': room node " + std::to_string(i) + " (" +
             node.get("name").toString("unnamed") + "): " + e.what());
    }
  }
  Value hero = level.callMethod("getSpriteExt", {"wrenna"}).value();
  state_.setGlobal("hero", hero);

  Value manager = state_.newTable();
  manager.set("class", "ChallengeManager");
  Value challengeManager = buildObject(state_, manager, kNoNode, "ChallengeManager");
  run_.ownedObjects.push_back(engine_.indexOf(challengeManager));
  level.set("challengeManager", challengeManager);
  Value challenge = buildChallenge(state_, challengeManager, run_.slot.episode,
                                   challengeSlot(run_.slot, slotLevelsOfRun()));
  if (std::uint32_t index = engine_.indexOf(challenge); challenge.isTable() && index != kNoNode)
    run_.ownedObjects.push_back(index);

  Value event = buildEvent(state_, level, desc, id);
  if (std::uint32_t index = engine_.indexOf(event); event.isTable() && index != kNoNode)
    run_.ownedObjects.push_back(index);

  if (level.get("score").isNil()) level.set("score", 0);
  fillPossibleProducts(state_, level);
  if (level.get("isGamePlayLevel").isNil()) level.set("isGamePlayLevel", true);
  std::vector<double> stars = starScores(state_, run_.slot);
  if (stars.size() == 1) {
    // A challenge's one star is eased on the easy difficulty.
    Value factor = desc.get("valueMultipliers").get("star1ChallengeScore");
    if (!factor.isNil())
      stars[0] *= state_.protectedCall(level.get("getDifficultyValue"), {level, factor}).number(1);
  }
  const char* starKeys[] = {"star1Score", "star2Score", "star3Score"};
  for (std::size_t i = 0; i < stars.size() && i < 3; ++i)
    if (level.get(starKeys[i]).isNil()) level.set(starKeys[i], stars[i]);
  return true;
}

void ShiftSystem::setUpLevel() {
  for (const char* step :
       {"preInitializeLevel", "initializeLevel", "onLevelInitialized", "onProductsInitialized"}) {
    hook(step);
    if (!run_.active) return;
  }
  Value level = run_.object;
  setUpEvent(state_, level);
  // The challenge is set up after the event, which may have set up an event challenge.
  Value manager = level.rawget("challengeManager");
  if (manager.isTable()) state_.protectedCall(manager.get("setupChallenge"), {manager});
  // Story scripts name the helpers through globals; they follow the level's fields.
  state_.setGlobal("cleaner", level.get("cleaner"));
  state_.setGlobal("entertainer", level.get("entertainer"));

  Value view = level.get("viewPos");
  bool locked = !(level.get("lockToPlayArea").isBoolean() && !level.get("lockToPlayArea").toBool());
  record("view", script::plainNumber(view.isTable() ? view.get<double>("x", 1024) : 1024) + " " +
                     script::plainNumber(view.isTable() ? view.get<double>("y", 768) : 768) + " zoom " +
                     script::plainNumber(level.get<double>("viewZoom", 1)) + (locked ? " locked" : " free"));
  // The view stays black from the start until the opening sequence fades it in, so the room
  // never shows before its set-up scene has run.
  if (!(level.get("hasStoryFadeOut").isBoolean() && !level.get("hasStoryFadeOut").toBool()))
    record("storyFadeOut", "");
  Value mood = level.get("musicMood");
  if (mood.isString())
    state_.protectedCall(level.get("setMusicAndMood"), {level, script::Nil{}, mood, false});
}

}  // namespace mivella::engine
