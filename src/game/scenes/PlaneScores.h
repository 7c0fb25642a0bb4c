#pragma once
// The airplane game's top-five list, kept as "planescores.dat" in the saved-data folder. The
// file is outside input: it is read by the data-only reader and never run, an unreadable one
// is set aside with a message and an empty list is used, and it is written atomically.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/State.h"

namespace mivella::game {

constexpr const char* kPlaneScoresFile = "planescores.dat";
constexpr int kMaxPlaneScores = 5;
constexpr int kMaxPlaneScoreName = 10;
// The name keyboard's characters, in key order; the last one is a space.
constexpr std::string_view kPlaneNameKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!?&@*$#+-0123456789_. ";

struct PlaneScore {
  std::optional<double> meters;  // none: an entry that sorts after all others and shows 1
  std::string name;
  double score = 0;  // the coins counted toward the next life when the flight ended
};

using PlaneScores = std::vector<PlaneScore>;

// Greatest distance first, entries without one last; equal distances keep their order, so an
// entry already in the list stays ahead of a new one of the same distance. Cut to five.
void sortPlaneScores(PlaneScores& list);

// Adds a flight's entry (only one of more than 0 metres), sorts and cuts the list; answers the
// entry's place in it, or nullopt when the flight did not make the list.
std::optional<std::size_t> addPlaneScore(PlaneScores& list, PlaneScore entry);

// Appends the character to the name when it is a key of the keyboard and the name is not full.
bool typePlaneNameKey(std::string& name, char key);

// The list as the file holds it: one assignment per line under the root "planeScores".
std::string planeScoresText(const PlaneScores& list);

// The list the file holds: empty without a file; an unreadable file is set aside and named in
// a message. Damaged entries are mended (and named): a distance that is no finite number of at
// least 0 is dropped, a name keeps only keyboard characters up to the longest name.
PlaneScores readPlaneScores(script::State& state);

// Writes the list; without a save folder it is kept in memory only. Answers the reason a write
// failed (printed once as a warning; the file is left as it was).
std::optional<std::string> writePlaneScores(script::State& state, const PlaneScores& list);

}  // namespace mivella::game
