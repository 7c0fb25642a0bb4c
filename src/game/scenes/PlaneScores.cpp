/*
 * Ranks the best flights and moves them between memory and the save folder. Reading limits the
 * file's size and nesting, checks every entry, and gives back a sorted, cut list whose names hold
 * nothing the name keyboard lacks. Writing turns a list into assignments of the same shape that
 * reading looks for. The functions share no state: the list belongs to the caller, and a new
 * flight outlasts the session only when the caller adds it and then writes the list.
 */
#include "game/scenes/PlaneScores.h"

#include <algorithm>
#include <cmath>

#include "script/DataReader.h"
#include "script/Files.h"
#include "script/TextForms.h"

namespace mivella::game {
namespace {

constexpr const char* kRoot = "planeScores";
// Five short entries need a few hundred bytes; a larger file is no list this game wrote.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
// Entries beyond this index are no list this game wrote either.
constexpr double kMaxIndex = 1000;

// Characters off the keyboard are dropped, not replaced, and the length limit counts the kept
// ones: "Bob 12" becomes "B 12", because the keyboard has no lower-case letters.
std::string keyboardOnly(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (out.size() >= static_cast<std::size_t>(kMaxPlaneScoreName)) break;
    if (kPlaneNameKeys.find(c) != std::string_view::npos) out += c;
  }
  return out;
}

std::string fileName(script::State& state) { return (script::saveFolder(state) / kPlaneScoresFile).string(); }

// The list the root table holds, or nullopt when it is no list at all; mended entries are
// named in *mended.
std::optional<PlaneScores> listFrom(const script::Value& root, std::vector<std::string>* mended) {
  if (!root.isTable()) return std::nullopt;
  std::vector<double> indices;
  for (const script::Value& key : root.sortedKeys()) {
    double n = key.toNumber(NAN);
    // One key that is no whole number from 1 to 1000 rejects the whole table, unlike a bad field,
    // which costs only that field.
    if (!key.isNumber() || n < 1 || n > kMaxIndex || n != std::floor(n)) return std::nullopt;
    indices.push_back(n);
  }
  std::sort(indices.begin(), indices.end());
  PlaneScores list;
  // Gaps close up here: entries at 1, 2 and 5 become the first three of the list, while messages
  // still name the index used in the file.
  for (double n : indices) {
    script::Value e = root.get(n);
    if (!e.isTable()) return std::nullopt;
    const std::string where = std::string(kRoot) + "[" + script::plainNumber(n) + "]";
    PlaneScore entry;
    // A missing field is accepted in silence and keeps its default; one that is present but
    // unusable is dropped and reported.
    script::Value meters = e.get("meters");
    if (meters.isNumber() && std::isfinite(meters.toNumber()) && meters.toNumber() >= 0)
      entry.meters = meters.toNumber();
    else if (!meters.isNil())
      mended->push_back(where + ".meters");
    script::Value name = e.get("name");
    if (name.isString()) {
      entry.name = keyboardOnly(name.toString());
      if (entry.name != name.toString()) mended->push_back(where + ".name");
    } else if (!name.isNil()) {
      mended->push_back(where + ".name");
    }
    script::Value score = e.get("score");
    if (score.isNumber() && std::isfinite(score.toNumber()))
      entry.score = score.toNumber();
    else if (!score.isNil())
      mended->push_back(where + ".score");
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace

void sortPlaneScores(PlaneScores& list) {
  // Two entries without a distance compare as equal, which keeps the ordering strict as the sort
  // requires and leaves them in their old order.
  std::stable_sort(list.begin(), list.end(), [](const PlaneScore& a, const PlaneScore& b) {
    if (!b.meters) return a.meters.has_value();
    return a.meters && *a.meters > *b.meters;
  });
  if (list.size() > static_cast<std::size_t>(kMaxPlaneScores)) list.resize(kMaxPlaneScores);
}

std::optional<std::size_t> addPlaneScore(PlaneScores& list, PlaneScore entry) {
  // The search below needs a sorted list, so the list is sorted and cut even when the entry is
  // then refused.
  sortPlaneScores(list);
  // Written as a negated comparison so that a NaN distance is refused as well.
  if (!entry.meters || !(*entry.meters > 0)) return std::nullopt;
  // After every entry of the same distance: the one already in the list keeps its place.
  auto at = std::find_if(list.begin(), list.end(),
                         [&](const PlaneScore& e) { return !e.meters || *e.meters < *entry.meters; });
  // The place counts from 0. With 300, 200, 200 and 100 in the list, a new 200 lands at 3, ahead
  // of the 100. A full list whose entries all reach the new distance gives 5, which is off the
  // list.
  std::size_t place = static_cast<std::size_t>(at - list.begin());
  if (place >= static_cast<std::size_t>(kMaxPlaneScores)) return std::nullopt;
  list.insert(at, std::move(entry));
  sortPlaneScores(list);
  return place;
}

bool typePlaneNameKey(std::string& name, char key) {
  if (name.size() >= static_cast<std::size_t>(kMaxPlaneScoreName)) return false;
  if (key == '\0' || kPlaneNameKeys.find(key) == std::string_view::npos) return false;
  name += key;
  return true;
}

std::string planeScoresText(const PlaneScores& list) {
  std::string out = std::string(kRoot) + " = " + kRoot + " or {}\n";
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string entry = std::string(kRoot) + "[" + std::to_string(i + 1) + "]";
    out += entry + " = " + entry + " or {}\n";
    // An entry without a distance gets no meters line, so reading it back finds nil and leaves the
    // distance unset without reporting damage.
    if (list[i].meters) {
      out += entry + ".meters = ";
      script::appendNumber(out, *list[i].meters);
      out += '\n';
    }
    out += entry + ".name = ";
    script::appendQuoted(out, list[i].name);
    out += '\n' + entry + ".score = ";
    script::appendNumber(out, list[i].score);
    out += '\n';
  }
  return out + '\n';
}

PlaneScores readPlaneScores(script::State& state) {
  if (!script::hasSaveFolder(state)) return {};
  std::error_code ec;
  // The link itself is examined, not what it points to, so a dangling link counts as a file and
  // goes on to be read.
  if (!std::filesystem::exists(
          std::filesystem::symlink_status(script::saveFolder(state) / kPlaneScoresFile, ec)))
    return {};  // no flight saved yet
  std::string error;
  std::optional<PlaneScores> list;
  std::vector<std::string> mended;
  if (auto text = script::readSaveFile(state, kPlaneScoresFile, kMaxFileBytes, &error)) {
    script::ReadLimits limits;
    limits.maxBytes = kMaxFileBytes;
    limits.maxDepth = 2;
    if (auto root = script::readSerialisedData(state, *text, kRoot, &error, limits)) {
      // A nil root means an empty list and is no error. From here on a missing list stands for an
      // unreadable file, and error holds the reason.
      list = root->isNil() ? PlaneScores{} : listFrom(*root, &mended);
      if (!list) error = "it holds no list of entries";
    }
  }
  if (!list) {
    std::string asideError;
    auto aside = script::setSaveFileAside(state, kPlaneScoresFile, &asideError);
    state.print(
        "Warning: the airplane's best flights " + fileName(state) + " are unreadable (" + error + ")" +
        (aside ? "; kept as " + aside->string() : " (it could not be set aside: " + asideError + ")") +
        "; the list starts empty");
    return {};
  }
  // Mending changes just the list in memory; the file keeps its damaged entries until the list is
  // next written.
  if (!mended.empty()) {
    std::string names;
    for (const std::string& m : mended) names += (names.empty() ? "" : ", ") + m;
    state.print("Warning: " + fileName(state) + ": entries of the wrong kind were mended: " + names);
  }
  sortPlaneScores(*list);
  return *list;
}

std::optional<std::string> writePlaneScores(script::State& state, const PlaneScores& list) {
  // The caller gets the same answer here as after a successful write, since having no save folder
  // is not treated as a failure.
  if (!script::hasSaveFolder(state)) return std::nullopt;
  auto error = script::saveFile(state, kPlaneScoresFile, planeScoresText(list));
  if (error) state.print("Warning: the airplane's best flights were not saved: " + *error);
  return error;
}

}  // namespace mivella::game
