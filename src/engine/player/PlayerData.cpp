#include "engine/player/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/player/PlayerBindings.h"
#include "script/DataReader.h"
#include "script/Files.h"
#include "script/TextForms.h"

namespace mivella::engine {
namespace {

constexpr int kMaxEasierSteps = 2;
constexpr int kMaxPropertyDepth = 16;

bool isWhole(double x) { return std::isfinite(x) && std::floor(x) == x; }

double clampedFraction(double f) { return std::clamp(f, 0.0, 1.0); }

script::Value entryAt(const script::Value& t, const script::Value& key) {
  return key.isNumber() ? t.get(key.toNumber()) : t.get(key.toString());
}

// What a script stored in player.properties, as plain data: texts, numbers, booleans and
// tables of them. Anything else cannot be read back, so it is left out and named.
script::Value dataOnly(script::State& s, const script::Value& v, const std::string& path, int depth,
                       std::vector<std::string>& dropped) {
  if (!v.isTable()) return v;
  script::Value copy = s.newTable();
  if (depth > kMaxPropertyDepth) {
    dropped.push_back(path);
    return copy;
  }
  for (const script::Value& key : v.sortedKeys()) {
    if (!key.isNumber() && !key.isString()) {
      dropped.push_back(path + "[" + key.typeName() + "]");
      continue;
    }
    std::string name = path + (key.isNumber() ? "[" + key.toString() + "]" : "." + key.toString());
    script::Value item = entryAt(v, key);
    if (!(item.isTable() || item.isString() || item.isNumber() || item.isBoolean())) {
      dropped.push_back(name);
      continue;
    }
    script::Value kept = dataOnly(s, item, name, depth + 1, dropped);
    if (key.isNumber())
      copy.set(key.toNumber(), kept);
    else
      copy.set(key.toString(), kept);
  }
  return copy;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

PlayerData& PlayerData::of(script::State& state) {
  Engine& engine = Engine::of(state);
  if (auto* p = engine.find<PlayerData>()) return *p;
  PlayerData& p = engine.add(std::make_unique<PlayerData>(state));
  p.load();
  return p;
}

PlayerData::PlayerData(script::State& state) : state_(state), properties_(state.newTable()) {}

script::Value PlayerData::object() {
  if (object_.isTable() && !object_.rawget("__deleted").toBool()) return object_;
  object_ = buildPlayerObject(state_, properties_);
  return object_;
}

void PlayerData::publish() { state_.setGlobal("player", object()); }

void PlayerData::setDifficultyFrac(double fraction) { difficulty_ = clampedFraction(fraction); }

// The adjustment's steps as the fraction that difficulty tables are read at: 1 reads the
// unadjusted value (the last of "two steps easier, one step easier, none").
double PlayerData::metaDifficultyFrac() const {
  return 1.0 - static_cast<double>(easierSteps_) / kMaxEasierSteps;
}

void PlayerData::setMetaDifficultyFrac(double fraction) {
  easierSteps_ = static_cast<int>(std::lround((1.0 - clampedFraction(fraction)) * kMaxEasierSteps));
}

std::string PlayerData::upgradeSelection(const std::string& id) const {
  auto it = selections_.find(id);
  return it == selections_.end() ? std::string() : it->second;
}

void PlayerData::setUpgradeSelection(const std::string& id, const std::string& choice) {
  if (choice.empty())
    selections_.erase(id);
  else
    selections_[id] = choice;
}

double PlayerData::stat(const std::string& name) const {
  auto it = stats_.find(name);
  return it == stats_.end() ? 0 : it->second;
}

SlotProgress PlayerData::progress(int episode, int slot) const {
  auto it = progress_.find({episode, slot});
  return it == progress_.end() ? SlotProgress{} : it->second;
}

// A shift below one star is lost. Losses in a row make the game easier one step at a time;
// wins in a row end the adjustment.
void PlayerData::recordShift(const ShiftOutcome& o) {
  if (o.episode >= 1 && o.episode <= kEpisodes && o.slot >= 1 && o.slot <= kSlots) {
    SlotProgress& p = progress_[{o.episode, o.slot}];
    p.played = true;
    p.stars = std::max(p.stars, o.stars);
    if (std::isfinite(o.score)) p.bestScore = std::max(p.bestScore, o.score);
  }
  if (o.stars >= 1) {
    lostInRow_ = 0;
    if (++wonInRow_ >= std::max(1, o.wonForHigherDifficulty)) {
      easierSteps_ = 0;
      wonInRow_ = 0;
    }
  } else {
    wonInRow_ = 0;
    if (++lostInRow_ >= std::max(1, o.lostForLowerDifficulty)) {
      easierSteps_ = std::min(kMaxEasierSteps, easierSteps_ + 1);
      lostInRow_ = 0;
    }
  }
  save();
}

std::filesystem::path PlayerData::file() const { return script::saveFolder(state_) / kFileName; }

std::string PlayerData::serialised() {
  script::State& s = state_;
  script::Value t = s.newTable();
  t.set("difficultyFrac", difficulty_);
  t.set("easierSteps", easierSteps_);
  t.set("lostInRow", lostInRow_);
  t.set("wonInRow", wonInRow_);
  t.set("skipAllStory", skipAllStory_);
  auto names = [&](const auto& set) {
    script::Value list = s.newTable();
    double i = 0;
    for (const auto& name : set) list.set(++i, name);
    return list;
  };
  t.set("upgrades", names(upgrades_));
  t.set("neverShowHints", names(neverShowHints_));
  t.set("hiddenObjectsFound", names(hiddenObjects_));
  t.set("loveMoments", names(loveMoments_));
  t.set("money", money_);
  t.set("houseItems", names(houseItems_));
  script::Value selections = s.newTable(), stats = s.newTable(), progress = s.newTable();
  for (const auto& [id, choice] : selections_) selections.set(id, choice);
  for (const auto& [name, value] : stats_) stats.set(name, value);
  double i = 0;
  for (const auto& [key, p] : progress_) {
    script::Value row = s.newTable();
    row.set("episode", key.first);
    row.set("slot", key.second);
    row.set("stars", p.stars);
    row.set("bestScore", p.bestScore);
    progress.set(++i, row);
  }
  t.set("upgradeSelections", selections);
  t.set("gameStats", stats);
  t.set("progress", progress);
  script::Value props = object_.isTable() ? object_.rawget("properties") : properties_;
  std::vector<std::string> dropped;
  t.set("properties", dataOnly(s, props, "properties", 0, dropped));
  if (!dropped.empty())
    s.print("Warning: player values that cannot be saved were left out: " + joined(dropped));
  return s.global("serialize").call({"player", t}).text("");
}

bool PlayerData::save() {
  if (!script::hasSaveFolder(state_)) return true;  // a state without a save folder keeps it in memory
  auto error = script::saveFile(state_, kFileName, serialised());
  if (!error) return true;
  // Once a run: a folder that cannot take the file (or another instance holding it) stays so.
  if (!warnedSave_) state_.print("Warning: the player's data was not saved: " + *error);
  warnedSave_ = true;
  return false;
}

void PlayerData::reset() {
  difficulty_ = 0.5;
  easierSteps_ = lostInRow_ = wonInRow_ = 0;
  skipAllStory_ = false;
  upgrades_.clear();
  money_ = 0;
  houseItems_.clear();
  selections_.clear();
  loveMoments_.clear();
  neverShowHints_.clear();
  stats_.clear();
  hiddenObjects_.clear();
  progress_.clear();
  properties_ = state_.newTable();
  if (object_.isTable()) object_.set("properties", properties_);
}

void PlayerData::reload() { load(); }

// Entries of the wrong kind are left at their defaults and named in one warning; a file the
// reader refuses as a whole is corrupt.
bool PlayerData::readFrom(const std::string& text, std::string* error) {
  auto root = script::readSerialisedData(state_, text, "player", error);
  if (!root) return false;
  if (!root->isTable()) {
    *error = "it assigns no player table";
    return false;
  }
  reset();
  std::vector<std::string> bad;
  const script::Value& p = *root;
  auto number = [&](const char* key, double lo, double hi, bool whole) -> std::optional<double> {
    script::Value v = p.get(key);
    if (v.isNil()) return std::nullopt;
    double x = v.toNumber(NAN);
    if (!v.isNumber() || !(x >= lo && x <= hi) || (whole && !isWhole(x))) {
      bad.push_back(key);
      return std::nullopt;
    }
    return x;
  };
  if (auto v = number("difficultyFrac", 0, 1, false)) difficulty_ = *v;
  if (auto v = number("easierSteps", 0, kMaxEasierSteps, true)) easierSteps_ = static_cast<int>(*v);
  if (auto v = number("lostInRow", 0, 1e9, true)) lostInRow_ = static_cast<int>(*v);
  if (auto v = number("wonInRow", 0, 1e9, true)) wonInRow_ = static_cast<int>(*v);
  script::Value skip = p.get("skipAllStory");
  if (skip.isBoolean())
    skipAllStory_ = skip.toBool();
  else if (!skip.isNil())
    bad.push_back("skipAllStory");

  auto texts = [&](const char* key, std::set<std::string>& into) {
    for (const script::Value& v : p.get(key).items()) {
      if (v.isString())
        into.insert(v.toString());
      else
        bad.push_back(key);
    }
  };
  texts("upgrades", upgrades_);
  texts("neverShowHints", neverShowHints_);
  texts("hiddenObjectsFound", hiddenObjects_);
  for (const script::Value& v : p.get("loveMoments").items()) {
    if (v.isNumber() && isWhole(v.toNumber()))
      loveMoments_.insert(static_cast<int>(v.toNumber()));
    else
      bad.push_back("loveMoments");
  }
  // A negative purse is no purse: the player starts from nothing rather than in debt.
  if (auto v = number("money", 0, 1e12, false)) money_ = *v;
  for (const script::Value& v : p.get("houseItems").items()) {
    if (v.isNumber() && isWhole(v.toNumber()) && v.toNumber() >= 1)
      houseItems_.insert(static_cast<int>(v.toNumber()));
    else
      bad.push_back("houseItems");
  }
  auto pairs = [&](const char* key, auto take) {
    script::Value t = p.get(key);
    if (!t.isTable()) {
      if (!t.isNil()) bad.push_back(key);
      return;
    }
    for (const script::Value& k : t.sortedKeys())
      if (!k.isString() || !take(k.toString(), t.get(k.toString())))
        bad.push_back(std::string(key) + "." + k.toString());
  };
  pairs("upgradeSelections", [&](const std::string& id, const script::Value& v) {
    if (!v.isString()) return false;
    setUpgradeSelection(id, v.toString());
    return true;
  });
  pairs("gameStats", [&](const std::string& name, const script::Value& v) {
    if (!v.isNumber() || !std::isfinite(v.toNumber())) return false;
    stats_[name] = v.toNumber();
    return true;
  });
  for (const script::Value& row : p.get("progress").items()) {
    double e = row.isTable() ? row.get<double>("episode", 0) : 0,
           s = row.isTable() ? row.get<double>("slot", 0) : 0;
    double stars = row.isTable() ? row.get<double>("stars", -1) : -1;
    double best = row.isTable() ? row.get<double>("bestScore", NAN) : NAN;
    if (!isWhole(e) || e < 1 || e > kEpisodes || !isWhole(s) || s < 1 || s > kSlots || !isWhole(stars) ||
        stars < 0 || stars > 3 || !std::isfinite(best)) {
      bad.push_back("progress");
      continue;
    }
    progress_[{static_cast<int>(e), static_cast<int>(s)}] = {static_cast<int>(stars), best, true};
  }
  script::Value props = p.get("properties");
  if (props.isTable())
    properties_ = props;
  else if (!props.isNil())
    bad.push_back("properties");
  if (object_.isTable()) object_.set("properties", properties_);
  if (!bad.empty()) {
    std::sort(bad.begin(), bad.end());
    bad.erase(std::unique(bad.begin(), bad.end()), bad.end());
    state_.print("Warning: " + file().string() + ": entries of the wrong kind were reset: " + joined(bad));
  }
  return true;
}

void PlayerData::load() {
  reset();
  if (!script::hasSaveFolder(state_)) return;
  const std::filesystem::path path = file();
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;  // a new player
  const std::string backupName = std::string(kFileName) + ".bak";
  script::DataLimits limits;
  std::string error;
  auto text = script::readSaveFile(state_, kFileName, limits.maxBytes, &error);
  if (text && readFrom(*text, &error)) return;

  // Set the unreadable file aside under its own name, so that the next save keeps it.
  std::filesystem::path aside = path;
  aside += ".corrupt";
  std::filesystem::rename(path, aside, ec);
  std::string kept =
      ec ? " (it could not be set aside: " + ec.message() + ")" : "; kept as " + aside.string();
  std::string backupError;
  auto previous = std::filesystem::exists(std::filesystem::symlink_status(file().string() + ".bak", ec))
                      ? script::readSaveFile(state_, backupName, limits.maxBytes, &backupError)
                      : std::nullopt;
  if (previous && readFrom(*previous, &backupError)) {
    state_.print("Warning: the player's data " + path.string() + " is corrupt (" + error + ")" + kept +
                 "; the previous save is used");
    return;
  }
  reset();
  state_.print("Warning: the player's data " + path.string() + " is corrupt (" + error + ")" + kept +
               "; a new player starts");
}

}  // namespace mivella::engine
