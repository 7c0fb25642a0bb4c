/*
 * Lets scripts read and change the PlayerData of their state through small binding functions. Each
 * one fetches that PlayerData, takes its arguments from index 2 on, since index 1 is the object it
 * was called on, and pushes a result or returns 0. The tables near the end pair script names with
 * these functions, and buildPlayerObject installs them before it builds the object scripts use.
 */
#include "engine/player/PlayerBindings.h"

#include <cmath>
#include <string>

#include "engine/host/ObjectFactory.h"
#include "engine/player/PlayerData.h"
#include "engine/scene/SceneGraph.h"
#include "script/Binding.h"

namespace mivella::engine {
namespace {

using script::Call;

PlayerData& data(Call& c) { return PlayerData::of(c.state()); }

double fractionArg(Call& c, const char* name) {
  double f = c.number(2);
  // NaN has to be stopped here because std::clamp in PlayerData would let it through: its
  // comparisons are false for NaN. Numbers outside the range are not refused but clamped there, so
  // 1.5 is stored as 1.
  if (std::isnan(f)) script::raise(std::string(name) + " takes a number from 0 to 1 (got nan)");
  return f;
}

int getDifficultyFrac(Call& c) { return c.push(data(c).difficultyFrac()); }
int setDifficultyFrac(Call& c) {
  data(c).setDifficultyFrac(fractionArg(c, "difficultyFrac"));
  return 0;
}
int getMetaDifficultyFrac(Call& c) { return c.push(data(c).metaDifficultyFrac()); }
int setMetaDifficultyFrac(Call& c) {
  data(c).setMetaDifficultyFrac(fractionArg(c, "metaDifficultyFrac"));
  return 0;
}
int getSkipAllStory(Call& c) { return c.push(data(c).skipAllStory()); }
int setSkipAllStory(Call& c) {
  data(c).setSkipAllStory(c.boolean(2));
  return 0;
}

int hasUpgrade(Call& c) { return c.push(c.isNil(2) ? false : data(c).hasUpgrade(c.string(2))); }
int getUpgradeSelection(Call& c) {
  return c.push(c.isNil(2) ? std::string() : data(c).upgradeSelection(c.string(2)));
}
int hasLoveMoment(Call& c) { return c.push(data(c).hasLoveMoment(c.integer(2, -1))); }
int removeNeverShowHint(Call& c) {
  if (!c.isNil(2)) data(c).removeNeverShowHint(c.string(2));
  return 0;
}
int foundMouse(Call& c) {
  data(c).addToStat("miceFound", 1);
  return 0;
}
// The slot's numbers in order, so that the first bad one is the one named.
SlotProgress progressArg(Call& c) {
  // Read in separate statements because C++ does not fix the order in which the arguments of one
  // call are evaluated.
  int episode = c.integer(2);
  int slot = c.integer(3);
  return data(c).progress(episode, slot);
}
int getBestScore(Call& c) { return c.push(progressArg(c).bestScore); }
int getStars(Call& c) { return c.push(static_cast<double>(progressArg(c).stars)); }

// gameStats (a table of the player's; its methods take it as self).
int incNrProductsBurned(Call& c) {
  data(c).addToStat("nrProductsBurned", 1);
  return 0;
}
int incComboCheckoutChain(Call& c) {
  PlayerData& p = data(c);
  p.addToStat("comboCheckoutChain", 1);
  // The maximum only follows a chain that passes it: with both at 4, this call makes both 5, and
  // after a reset to 0 the maximum stays 5 until the chain reaches 6.
  if (p.stat("comboCheckoutChain") > p.stat("maxComboCheckoutChain"))
    p.setStat("maxComboCheckoutChain", p.stat("comboCheckoutChain"));
  return 0;
}
int resetComboCheckoutChain(Call& c) {
  data(c).setStat("comboCheckoutChain", 0);
  return 0;
}
int hiddenObjectFound(Call& c) {
  if (!c.isNil(2)) data(c).hiddenObjectFound(c.string(2));
  return 0;
}

// The script also gets true when the state has no save folder, since save counts that as success.
int savePlayer(Call& c) { return c.push(data(c).save()); }

const script::Property kProperties[] = {{"difficultyFrac", getDifficultyFrac, setDifficultyFrac},
                                        {"metaDifficultyFrac", getMetaDifficultyFrac, setMetaDifficultyFrac},
                                        {"skipAllStory", getSkipAllStory, setSkipAllStory}};
const script::Method kMethods[] = {{"hasUpgrade", hasUpgrade},
                                   {"getUpgradeSelection", getUpgradeSelection},
                                   {"hasLoveMoment", hasLoveMoment},
                                   {"removeNeverShowHint", removeNeverShowHint},
                                   {"foundMouse", foundMouse},
                                   {"getBestScore", getBestScore},
                                   {"getStars", getStars}};
const script::Method kStatMethods[] = {{"incNrProductsBurned", incNrProductsBurned},
                                       {"incComboCheckoutChain", incComboCheckoutChain},
                                       {"resetComboCheckoutChain", resetComboCheckoutChain},
                                       {"hiddenObjectFound", hiddenObjectFound}};
const script::Method kKQ[] = {{"savePlayer", savePlayer}};

}  // namespace

script::Value buildPlayerObject(script::State& s, const script::Value& properties) {
  s.getClass("Player").methods(kMethods).properties(kProperties);
  script::addFunctions(s, s.global("KQ"), kKQ);
  script::Value descriptor = s.newTable();
  descriptor.set("class", "MivPlayer");
  script::Value player = buildObject(s, descriptor, kNoNode, "MivPlayer");
  script::Value stats = s.newTable();
  script::addFunctions(s, stats, kStatMethods);
  player.set("gameStats", stats);
  // The table is shared, not copied: PlayerData::object passes its own properties_, and saving
  // reads the table back from this field, so what scripts store in it reaches the file.
  player.set("properties", properties);
  return player;
}

}  // namespace mivella::engine
