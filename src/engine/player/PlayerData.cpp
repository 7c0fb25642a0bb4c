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
// No line of the file is shorter ("player.properties.a = 1" and the line break): a file within
// the limit holds at most the limit over this many values.
constexpr std::size_t kShortestLine = 24;

bool isWhole(double x) { return std::isfinite(x) && std::floor(x) == x; }

double clampedFraction(double f) { return std::clamp(f, 0.0, 1.0); }

// What a script stored in player.properties, as plain data: texts, numbers, booleans and
// tables of them; anything else cannot be read back, so it is left out and named. Each table is
// copied once however many paths reach it, so shared tables stay shared (as the reader allows)
// and the work follows the tables there are, not the paths through them. A top-level entry
// with more values than a file within the limit could hold is left out whole, so that a script
// that filled it cannot make the save itself outgrow the file or the frame.
const char kDataOnlyKey = 0;
const script::Value& dataOnlyCopier(script::State& s) {
  return s.runOnce(&kDataOnlyKey, R"lua(
    local function keyText(k)
      return type(k) == 'number' and '[' .. tostring(k) .. ']' or '.' .. tostring(k)
    end
    -- Breadth first, so that each table is copied where it is nearest the root and the depth
    -- limit cuts only what no shorter path reaches. Answers false once more than maxValues
    -- values were copied.
    local function copyFrom(root, rootPath, maxDepth, maxValues, count, dropped)
      local copies, queue, first, last = { [root] = {} }, { { root, rootPath, 0 } }, 1, 1
      while queue[first] do
        local t, path, depth = queue[first][1], queue[first][2], queue[first][3]
        queue[first] = nil
        first = first + 1
        local out = copies[t]
        for k, v in next, t do
          local tk, tv = type(k), type(v)
          if tk ~= 'number' and tk ~= 'string' then
            dropped[#dropped + 1] = path .. '[' .. tk .. ']'
          elseif tv == 'string' or tv == 'number' or tv == 'boolean' then
            count = count + 1
            if count > maxValues then return false end
            out[k] = v
          elseif tv == 'table' then
            local copy = copies[v]
            if copy then
              out[k] = copy
            elseif depth + 1 > maxDepth then
              dropped[#dropped + 1] = path .. keyText(k)
            else
              copy = {}
              copies[v], out[k] = copy, copy
              last = last + 1
              queue[last] = { v, path .. keyText(k), depth + 1 }
            end
          else
            dropped[#dropped + 1] = path .. keyText(k)
          end
        end
      end
      return copies[root], count
    end
    return function(root, rootPath, maxDepth, maxValues)
      local dropped, tooLarge = {}, {}
      if type(root) ~= 'table' then return { data = {}, dropped = dropped, tooLarge = tooLarge } end
      local data = copyFrom(root, rootPath, maxDepth, maxValues, 0, dropped)
      if not data then
        -- Too many values for the file: entry by entry, those that no longer fit go whole.
        -- Tables shared between entries are copied for each (this is the rare path).
        dropped, data = {}, {}
        local keys, count = {}, 0
        for k in next, root do keys[#keys + 1] = k end
        table.sort(keys, function(a, b)
          if type(a) ~= type(b) then return type(a) < type(b) end
          return (type(a) == 'number' or type(a) == 'string') and a < b
        end)
        for _, k in ipairs(keys) do
          local kept, after = copyFrom({ [k] = root[k] }, rootPath, maxDepth, maxValues, count, dropped)
          if kept then
            data[k], count = kept[k], after
          else
            tooLarge[#tooLarge + 1] = rootPath .. keyText(k)
          end
        end
      end
      return { data = data, dropped = dropped, tooLarge = tooLarge }
    end
  )lua",
                   "=PlayerData");
}

script::Value entryAt(const script::Value& t, const script::Value& key) {
  return key.isNumber() ? t.get(key.toNumber()) : t.get(key.toString());
}
void setEntry(const script::Value& t, const script::Value& key, const script::Arg& value) {
  if (key.isNumber())
    t.set(key.toNumber(), value);
  else
    t.set(key.toString(), value);
}
std::string propertyPath(const script::Value& key) {
  return "properties" + (key.isNumber() ? "[" + key.toString() + "]" : "." + key.toString());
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

// A text the reader refuses leaves the player as it was: the reading resets only once it has
// a player table.
bool PlayerData::readText(const std::string& text, std::string* error) { return readFrom(text, error); }

SlotProgress PlayerData::progress(int episode, int slot) const {
  auto it = progress_.find({episode, slot});
  return it == progress_.end() ? SlotProgress{} : it->second;
}

std::optional<bool> PlayerData::challengeWon(int episode, int slot) const {
  auto it = challenges_.find({episode, slot});
  if (it == challenges_.end()) return std::nullopt;
  return it->second;
}

void PlayerData::recordChallenge(int episode, int slot, bool won) {
  if (episode < 1 || episode > kEpisodes || slot < 1 || slot > kSlots) return;
  auto [it, fresh] = challenges_.emplace(std::make_pair(episode, slot), won);
  if (!fresh) it->second = it->second || won;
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
  script::Value challenges = s.newTable();
  i = 0;
  for (const auto& [key, won] : challenges_) {
    script::Value row = s.newTable();
    row.set("episode", key.first);
    row.set("slot", key.second);
    row.set("won", won);
    challenges.set(++i, row);
  }
  t.set("challenges", challenges);
  t.set("upgradeSelections", selections);
  t.set("gameStats", stats);
  t.set("progress", progress);
  script::Value props = object_.isTable() ? object_.rawget("properties") : properties_;
  const script::DataLimits limits;
  script::Value copied = dataOnlyCopier(s)
                             .call({props, "properties", kMaxPropertyDepth,
                                    static_cast<double>(limits.maxBytes / kShortestLine)})
                             .value();
  script::Value data = copied.get("data");
  std::vector<std::string> dropped, tooLarge;
  for (const script::Value& name : copied.get("dropped").items()) dropped.push_back(name.toString());
  for (const script::Value& name : copied.get("tooLarge").items()) tooLarge.push_back(name.toString());
  // Found in the tables' own order: named in a fixed one.
  std::sort(dropped.begin(), dropped.end());
  std::sort(tooLarge.begin(), tooLarge.end());
  if (!dropped.empty())
    s.print("Warning: player values that cannot be saved were left out: " + joined(dropped));
  script::Value serialize = s.global("serialize");
  auto write = [&]() {
    t.set("properties", data);
    return serialize.call({"player", t}).text("");
  };
  std::string text = write();
  if (text.size() > limits.maxBytes) {
    // Values the file could hold one by one but not all together: the largest entries go
    // first until the rest fits, so that the progress itself is always saved.
    struct Entry {
      std::size_t size;
      script::Value key;
    };
    std::vector<Entry> entries;
    for (const script::Value& key : data.sortedKeys()) {
      std::string alone = serialize.call({"player." + propertyPath(key), entryAt(data, key)}).text("");
      entries.push_back({alone.size(), key});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.size > b.size; });
    std::size_t next = 0;
    while (text.size() > limits.maxBytes && next < entries.size()) {
      // Left out by their size alone first, then written once to see.
      for (std::size_t over = text.size() - limits.maxBytes; next < entries.size();) {
        const Entry& e = entries[next++];
        setEntry(data, e.key, script::Nil{});
        tooLarge.push_back(propertyPath(e.key));
        if (e.size >= over) break;
        over -= e.size;
      }
      text = write();
    }
  }
  if (!tooLarge.empty())
    s.print("Warning: player values too large for the file were left out: " + joined(tooLarge));
  return text;
}

bool PlayerData::save() {
  if (!script::hasSaveFolder(state_)) return true;  // a state without a save folder keeps it in memory
  std::optional<std::string> error;
  try {
    error = script::saveFile(state_, kFileName, serialised());
  } catch (const script::ScriptError& e) {
    error = e.what();
  }
  if (!error) {
    saveFailure_.clear();
    return true;
  }
  if (!script::savingOffMessage(state_)) saveFailure_ = *error;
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
  challenges_.clear();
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
    std::optional<int> id =
        v.isNumber() && isWhole(v.toNumber()) ? script::toInt(v.toNumber()) : std::nullopt;
    if (id)
      loveMoments_.insert(*id);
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
  for (const script::Value& row : p.get("challenges").items()) {
    double e = row.isTable() ? row.get<double>("episode", 0) : 0,
           s = row.isTable() ? row.get<double>("slot", 0) : 0;
    script::Value won = row.isTable() ? row.get("won") : script::Value();
    if (!isWhole(e) || e < 1 || e > kEpisodes || !isWhole(s) || s < 1 || s > kSlots || !won.isBoolean()) {
      bad.push_back("challenges");
      continue;
    }
    challenges_[{static_cast<int>(e), static_cast<int>(s)}] = won.toBool();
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
  // Each one kept: a second unreadable file must not overwrite the evidence of the first.
  std::filesystem::path aside = path;
  aside += ".corrupt";
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
    aside = path;
    aside += ".corrupt." + std::to_string(n);
  }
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
