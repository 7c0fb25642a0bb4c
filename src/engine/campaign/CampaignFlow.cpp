/*
 * Leads the player from the splash to the map, through the level start dialog into a slot's levels
 * and back to the map. of creates one flow per engine and hooks it to button presses, shift ends
 * and level changes; frame runs what has to wait for time. splashLeft_ counts milliseconds down,
 * while cardUntil_ and signLeft_ hold engine times, and a negative value means idle. playing_ is
 * the slot under way, and mapAfterSign_ holds the map back until the closing sign is gone.
 */
#include "engine/campaign/CampaignFlow.h"

#include <charconv>
#include <cmath>

#include "engine/player/PlayerData.h"
#include "engine/scenes/MapView.h"
#include "engine/scenes/Scenes.h"
#include "engine/shift/Campaign.h"
#include "engine/text/Text.h"
#include "script/Binding.h"

namespace mivella::engine {
namespace {

using script::Value;

// "day_E_S": the slot of a map button.
std::optional<SlotId> slotOfButton(const std::string& name) {
  // "day_2_5" gives episode 2 and slot 5. A name without the prefix or the second underscore, or
  // with anything after the slot number, gives no slot, which is how onPress tells slot buttons
  // from the map's others.
  if (name.rfind("day_", 0) != 0) return std::nullopt;
  auto cut = name.find('_', 4);
  if (cut == std::string::npos) return std::nullopt;
  SlotId id;
  auto a = std::from_chars(name.data() + 4, name.data() + cut, id.episode);
  auto b = std::from_chars(name.data() + cut + 1, name.data() + name.size(), id.slot);
  if (a.ec != std::errc() || b.ec != std::errc() || b.ptr != name.data() + name.size()) return std::nullopt;
  return id;
}

std::string buttonName(SlotId id) {
  return "day_" + std::to_string(id.episode) + "_" + std::to_string(id.slot);
}

Value challengeOf(script::State& s, SlotId id) {
  return campaignTable(s, "challenges", "script/Scores").get(id.episode).get(id.slot);
}

// A child the dialog does not have is passed over, so a layout may leave labels out.
void setText(const Value& dialog, const char* child, const std::string& text) {
  auto label = dialog.callMethod("getChild", {child});
  if (label.value().isTable()) label.value().set("text", text);
}

void setShown(const Value& dialog, const char* child, bool shown) {
  auto node = dialog.callMethod("getChild", {child});
  if (node.value().isTable()) node.value().set("visible", shown);
}

// LevelStartDialog:onShow: the slot's title, best score, star scores, challenge and reward.
int levelStartOnShow(script::Call& c) {
  script::State& s = c.state();
  Value self = c.value(1), source = self.get("source");
  SlotId id{static_cast<int>(source.get<double>("episode", 0)),
            static_cast<int>(source.get<double>("slot", 0))};
  // Kept on the dialog because playSlot reads them from there when the play button is pressed.
  self.set("episode", id.episode);
  self.set("slot", id.slot);
  // Episodes count from 1; the 0 of a missing source means there is no slot to describe.
  if (id.episode < 1) return 0;
  NumberSymbols symbols = numberSymbols(s);
  bool challenge = isChallengeSlot(id.episode, id.slot);
  int number = challenge ? 0 : regularShiftOf(id.episode, id.slot);
  // Challenges are numbered among themselves by counting those up to and including this slot: if
  // slots 3 and 6 are challenges, slot 6 is number 2.
  if (challenge)
    for (int n = 1; n <= id.slot; ++n) number += isChallengeSlot(id.episode, n);
  std::vector<FormatArg> args{std::to_string(number)};
  setText(self, "header",
          formatText(s, challenge ? "LEVEL_START_CHALLENGE_FMT" : "LEVEL_START_DAY_FMT", args));
  setText(self, "score", toNumberString(PlayerData::of(s).progress(id.episode, id.slot).bestScore, symbols));
  std::vector<double> stars = starScores(s, {id.episode, id.slot, 1});
  const char* values[] = {"1star_value", "2star_value", "3star_value"};
  const char* marks[] = {"1star", "2star", "3star"};
  for (std::size_t i = 0; i < 3; ++i) {
    // A slot may have fewer than three star scores; the marks left over are hidden and their texts
    // emptied.
    bool has = i < stars.size();
    setText(self, values[i], has ? toNumberString(stars[i], symbols) : "");
    setShown(self, values[i], has);
    setShown(self, marks[i], has);
  }
  Value task = challengeOf(s, id);
  Value description = task.isTable() ? task.get("description") : Value();
  setText(self, "teaser_title", getText(s, "LEVEL_START_TEASER"));
  setText(self, "teaser", description.isString() ? getText(s, description.toString()) : "");
  // The mark shows a challenge won.
  setShown(self, "challenge", PlayerData::of(s).challengeWon(id.episode, id.slot).value_or(false));
  // The coins for just reaching the first star score, by the same coinsFor that onShiftEnd pays
  // with. Without star scores it is worked out for a score of 0.
  setText(self, "reward_amount", toNumberString(coinsFor(stars.empty() ? 0 : stars.front()), symbols));
  return 0;
}

const script::Method kLevelStart[] = {{"onShow", levelStartOnShow}};

}  // namespace

void installLevelStartDialog(script::State& s) { s.getClass("LevelStartDialog").methods(kLevelStart); }

// The listeners are hooked up only when the flow is created, so later calls do not register them
// twice. They hold a reference to the flow, which the engine owns and must keep for as long as
// they can be called.
CampaignFlow& CampaignFlow::of(script::State& state) {
  Engine& e = Engine::of(state);
  if (auto* flow = e.find<CampaignFlow>()) return *flow;
  CampaignFlow& flow = e.add(std::make_unique<CampaignFlow>(state));
  Scenes::of(state).setPressListener(
      [&flow](const std::string& owner, const std::string& button) { flow.onPress(owner, button); });
  ShiftSystem& shifts = ShiftSystem::of(state);
  shifts.addShiftEndListener([&flow](const ShiftResult& r) { flow.onShiftEnd(r); });
  shifts.addLevelChangeListener(
      [&flow](const std::string& left, const std::string& entered) { flow.onLevelChange(left, entered); });
  checkOwnedUpgrades(state);
  return flow;
}

CampaignFlow::CampaignFlow(script::State& state) : state_(state), engine_(Engine::of(state)) {}

void CampaignFlow::start(double displayMs, double fadeMs) {
  Scenes::of(state_).show("splash");
  // The fade counts twice, in and out: 2000 shown with a fade of 500 makes 3000. Negative times
  // count as 0, and a total of 0 ends in the first frame.
  splashLeft_ = std::max(0.0, displayMs) + 2 * std::max(0.0, fadeMs);
}

void CampaignFlow::showMap() {
  // Stops a splash still counting, which would otherwise change to the map a second time.
  splashLeft_ = -1;
  if (Scenes::of(state_).show("map").isTable()) fillMap();
}

void CampaignFlow::frame(double ms) {
  Scenes& scenes = Scenes::of(state_);
  // The subtraction happens only while the splash is counting, so the idle -1 stays as it is. The
  // timer is set idle before the scene changes.
  if (splashLeft_ >= 0 && (splashLeft_ -= ms) <= 0) {
    splashLeft_ = -1;
    scenes.change("map", "splashTransition");
  }
  if (cardUntil_ >= 0 && engine_.time() >= cardUntil_) {
    cardUntil_ = -1;
    scenes.closeDialog("episode");
  }
  if (signLeft_ >= 0 && engine_.time() >= signLeft_) {
    signLeft_ = -1;
    scenes.closeDialog("shift_close");
    // The map was asked for by onLevelChange while the sign stood. The flag is cleared first, as
    // frame and atMap treat the map as not yet due while it is set.
    if (mapAfterSign_) {
      mapAfterSign_ = false;
      showMap();
    }
  }
  // The map of a transition is filled once it stands.
  if (!playing_ && !mapAfterSign_ && scenes.currentId() == "map" &&
      !scenes.current().get("slotsFilled").toBool())
    fillMap();
}

// True only when the map is at rest: no slot under way, no sign or splash to wait for, no
// transition and no open dialog.
bool CampaignFlow::atMap() const {
  Scenes& scenes = Scenes::of(state_);
  return !playing_ && !mapAfterSign_ && splashLeft_ < 0 && !scenes.inTransition() &&
         scenes.currentId() == "map" && scenes.openDialogIds().empty();
}

void CampaignFlow::noteBought(const std::string& what) {
  // A purchase is credited to the slot played last; one made before any slot was played is not
  // noted.
  if (!played_.empty()) played_.back().bought.push_back(what);
}

// Slot buttons show whether they are open and their stars; the house badge counts the house
// items the purse can buy in the rooms that are open.
void CampaignFlow::fillMap() {
  Scenes& scenes = Scenes::of(state_);
  Value map = scenes.current();
  if (!map.isTable()) return;
  // Marks this map as done, so frame does not fill it again every time. showMap fills it
  // regardless of the mark.
  map.set("slotsFilled", true);
  showMapPins(state_, map);
  PlayerData& p = PlayerData::of(state_);
  for (int e = 1; e <= PlayerData::kEpisodes; ++e)
    for (int n = 1; n <= PlayerData::kSlots; ++n) {
      auto button = map.callMethod("getSpriteExt", {buttonName({e, n})});
      // A map need not have a button for every slot; those missing are skipped.
      if (!button.value().isTable()) continue;
      bool open = slotOpen(state_, {e, n});
      button.value().set("locked", !open);
      button.value().set("clickable", open);
      button.value().set("stars", p.progress(e, n).stars);
    }
  int affordable = 0;
  Value items = campaignTable(state_, "houseDesc", "script/Shop");
  // Script lists count from 1, and the position in the list is also the item's index in
  // PlayerData.
  for (std::size_t i = 1; items.isTable() && i <= items.length(); ++i) {
    int index = static_cast<int>(i);
    if (p.ownsHouseItem(index) || !houseRoomOpen(state_, houseItemRoom(state_, index))) continue;
    Value price = items.get(static_cast<double>(i)).get("price");
    // Each item is held against the whole purse by itself: with 100 in the purse, prices of 60 and
    // 70 count as 2 although only one can be bought.
    affordable += price.isNumber() && price.toNumber() <= p.money();
  }
  auto house = map.callMethod("getChild", {"house"});
  if (!house.value().isTable()) return;
  for (const char* badge : {"collectables_left", "collectables_left_text"})
    if (auto node = house.value().callMethod("getChild", {badge}); node.value().isTable()) {
      node.value().set("visible", affordable > 0);
      if (std::string(badge) == "collectables_left_text")
        node.value().set("text", std::to_string(affordable));
    }
}

// The owner is part of each test, as the same button name can occur in several scenes or dialogs.
// Presses that match no branch are ignored.
void CampaignFlow::onPress(const std::string& owner, const std::string& button) {
  Scenes& scenes = Scenes::of(state_);
  if (owner == "map" && slotOfButton(button)) {
    pressSlot(button);
  } else if (owner == "levelStart" && button == "playLevel") {
    playSlot();
  } else if (owner == "levelStart" && button == "close") {
    scenes.closeDialog("levelStart");
  } else if (owner == "map" && button == "house") {
    if (state_.global("scenes").get("house").isTable())
      scenes.show("house");
    else
      state_.print("Warning: the house cannot be shown: scenes.house does not exist");
  } else if (owner == "house" && button == "button_back") {
    showMap();
  } else if (owner == "house" && button == "button_zoomOut") {
    houseZoom(state_, scenes.current(), "");
  } else if (owner == "house" && button.rfind("room_", 0) == 0) {
    offerHouseItem(button.substr(5));
  } else if (owner == "yes_no" && button == "BUTTON_YES") {
    // The offer is read before the dialog is closed. A yes in a dialog that carries no house item
    // only closes it.
    Value offer = scenes.dialog("yes_no").get("houseItem");
    scenes.closeDialog("yes_no");
    if (offer.isNumber()) buyOffered(static_cast<int>(offer.toNumber()));
  } else if (owner == "yes_no" || owner == "crosssell" || owner == "advertisement" ||
             owner == "lovemoment_item") {
    // Any button of these dialogs but content closes them, so a no needs no branch of its own.
    if (button != "content") scenes.closeDialog(owner);
  }
}

// Zooms into the room and offers its cheapest house item not owned yet, with its price.
void CampaignFlow::offerHouseItem(const std::string& room) {
  Scenes& scenes = Scenes::of(state_);
  Value house = scenes.current();
  // An unknown or closed room is left before the zoom, so the view does not move for it.
  if (!houseRoom(house, room).isTable() || !houseRoomOpen(state_, room)) return;
  houseZoom(state_, house, room);
  PlayerData& p = PlayerData::of(state_);
  Value items = campaignTable(state_, "houseDesc", "script/Shop");
  int best = 0;
  double bestPrice = 0;
  for (std::size_t i = 1; items.isTable() && i <= items.length(); ++i) {
    int index = static_cast<int>(i);
    if (p.ownsHouseItem(index) || houseItemRoom(state_, index) != room) continue;
    Value price = items.get(static_cast<double>(i)).get("price");
    // best is 0 until the first priced item is met. The strict comparison keeps the earlier of two
    // equal prices: 80, 50, 50 offers the second. An item without a price is never offered.
    if (price.isNumber() && (!best || price.toNumber() < bestPrice)) {
      best = index;
      bestPrice = price.toNumber();
    }
  }
  if (!best) return;  // the room is restored
  Value dialog = scenes.openDialog("yes_no", Value());
  if (!dialog.isTable()) return;
  // onPress takes the item to buy from here when the answer is yes.
  dialog.set("houseItem", best);
  std::vector<FormatArg> args{toNumberString(bestPrice, numberSymbols(state_))};
  setText(dialog, "HEADER", getText(state_, "BUY_HEADER"));
  setText(dialog, "MESSAGE", formatText(state_, "BUY_QUESTION_FMT", args));
}

void CampaignFlow::buyOffered(int index) {
  // An empty string means the item was bought; otherwise it holds the reason for the refusal,
  // which goes into the record.
  std::string refused = buyHouseItem(state_, index);
  Value house = Scenes::of(state_).current();
  if (!refused.empty()) {
    engine_.record("purchaseRefused", engine_.indexOf(house),
                   "house item " + std::to_string(index) + ": " + refused);
    return;
  }
  engine_.record("purchase", engine_.indexOf(house), "house item " + std::to_string(index));
  Value group = campaignTable(state_, "houseDesc", "script/Shop").get(index).get("upgradeGroup");
  noteBought("house item " + std::to_string(index) + " (" + group.toString() + ")");
  // Filled anew to show the purchase, but only while the house is the scene on view.
  if (Scenes::of(state_).currentId() == "house") houseFill(state_, house);
}

void CampaignFlow::pressSlot(const std::string& button) {
  auto id = slotOfButton(button);
  Scenes& scenes = Scenes::of(state_);
  if (!id || !slotOpen(state_, *id)) return;  // a locked slot answers nothing
  Value map = scenes.current();
  auto source = map.callMethod("getSpriteExt", {button});
  // A dialog still open for another slot is closed first, so the new one is opened with the button
  // just pressed.
  scenes.closeDialog("levelStart");
  scenes.openDialog("levelStart", source.value());
}

// Tries to load every level of the slot and returns the id of the first that gives nil, or an
// empty string when all are there. The call is protected, so a failing load does not throw out of
// the press.
std::string CampaignFlow::missingLevel(SlotId slot) {
  Value loadfile = state_.global("KQ").get("loadfile");
  for (const SlotLevel& level : slotLevels(state_, slot.episode, slot.slot)) {
    auto chunk = state_.protectedCall(loadfile, {"script/levels/" + level.id, false});
    if (chunk.value().isNil()) return level.id;
  }
  return "";
}

void CampaignFlow::playSlot() {
  Scenes& scenes = Scenes::of(state_);
  Value dialog = scenes.dialog("levelStart");
  SlotId id{static_cast<int>(dialog.get<double>("episode", 0)),
            static_cast<int>(dialog.get<double>("slot", 0))};
  scenes.closeDialog("levelStart");
  // Tested again, since the dialog's values fall back to 0 and need not name an open slot.
  if (!slotOpen(state_, id)) return;
  // Looked up before anything is changed: a slot that lacks a level leaves the scene, played_ and
  // playing_ as they were, and stopped_ keeps the reason.
  std::string missing = missingLevel(id);
  if (!missing.empty()) {
    stopped_ = "slot " + std::to_string(id.episode) + "." + std::to_string(id.slot) +
               " cannot be played: its level " + missing + " is not built (no script/levels/" + missing + ")";
    state_.print(stopped_);
    return;
  }
  SlotPlayed entry;
  entry.slot = id;
  Value task = challengeOf(state_, id);
  if (task.isTable() && task.get("class").isString()) entry.challenge = task.get("class").toString();
  // The entry and playing_ must stand before enterSlot, because the shift and level listeners
  // write to the last entry and compare against playing_.
  played_.push_back(entry);
  playing_ = id;
  scenes.leaveForLevel();
  // An episode opens with its title card, which drops in over its first level and goes.
  if (id.slot == 1) {
    Value card = scenes.openDialog("episode", Value());
    Value title = card.isTable() ? card.callMethod("getChild", {"title"}).value() : Value();
    if (title.isTable()) title.set("image", "episode_title" + std::to_string(id.episode) + ":gamescene");

    // frame closes the card at this time; the dialog may set its own duration in place of kCardMs.
    if (card.isTable()) cardUntil_ = engine_.time() + card.get<double>("dialogDuration", kCardMs);
  }
  if (!ShiftSystem::of(state_).enterSlot(id.episode, id.slot)) {
    // Cleared before the map is shown, since atMap stays false while a slot counts as being
    // played.
    playing_.reset();
    showMap();
  }
}

// The coins are paid and saved for every shift that ends, but the entry changes only if the shift
// belongs to the slot under way. In a slot of several shifts the score and stars are those of the
// latest one and the coins add up: 30 and then 20 leave 50.
void CampaignFlow::onShiftEnd(const ShiftResult& result) {
  PlayerData& p = PlayerData::of(state_);
  double coins = coinsFor(result.score);
  p.setMoney(p.money() + coins);
  p.save();
  if (playing_ && !played_.empty() && result.slot.episode == playing_->episode &&
      result.slot.slot == playing_->slot) {
    SlotPlayed& entry = played_.back();
    entry.score = result.score;
    entry.stars = result.stars;
    entry.ended = true;
    // A later shift that does not set challengeWon leaves an earlier win in place.
    if (result.challengeWon) entry.challengeWon = result.challengeWon;
    entry.coins += coins;
  }
  // A sign left from the shift before is closed first, and its time starts afresh with the new
  // one.
  Scenes::of(state_).closeDialog("shift_close");
  if (Scenes::of(state_).openDialog("shift_close", Value()).isTable()) signLeft_ = engine_.time() + kSignMs;
}

void CampaignFlow::onLevelChange(const std::string& left, const std::string& entered) {
  (void)left;
  // A level name in entered means the slot goes on with its next level; only an empty one ends it.
  // The test of signLeft_ below relies on onShiftEnd having run before this, as that is where the
  // sign's time is set.
  if (!entered.empty() || !playing_) return;
  playing_.reset();
  // The sign of the slot's last shift stands its time before the map comes back.
  if (signLeft_ >= 0)
    mapAfterSign_ = true;
  else
    showMap();
}

}  // namespace mivella::engine
