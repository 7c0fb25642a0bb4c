#include "engine/shift/LevelId.h"

#include <array>

namespace mivella::engine {
namespace {

// A cursor over the id: each step consumes on success and leaves the rest untouched on
// failure, so alternatives can be tried from the same point.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  bool done() const { return rest_.empty(); }

  bool literal(std::string_view word) {
    if (rest_.substr(0, word.size()) != word) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  // A whole number from low to high, written without leading zeros.
  bool number(int low, int high) {
    std::size_t digits = 0;
    int value = 0;
    while (digits < rest_.size() && digits < 3 && rest_[digits] >= '0' && rest_[digits] <= '9') {
      value = value * 10 + (rest_[digits] - '0');
      ++digits;
    }
    if (digits == 0 || (digits > 1 && rest_[0] == '0')) return false;
    if (digits < rest_.size() && rest_[digits] >= '0' && rest_[digits] <= '9') return false;
    if (value < low || value > high) return false;
    rest_.remove_prefix(digits);
    return true;
  }

  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

struct HouseRoom {
  std::string_view name;
  int stages;       // house stages of the room; 0 when it has none
  bool hasStories;  // whether story levels play in it
};

constexpr std::array<HouseRoom, 7> kHouseRooms{{
    {"livingroom", 7, true},
    {"bathroom", 4, true},
    {"bedroom", 3, true},
    {"attic", 4, true},
    {"wrenna", 4, true},
    {"lieslroom", 0, true},
    {"garden", 0, false},
}};

// "_story_<E>_<K>_<N>" to the end of the id.
bool storyTail(Reader r) {
  return r.literal("_story_") && r.number(1, 6) && r.literal("_") && r.number(1, 10) && r.literal("_") &&
         r.number(1, 4) && r.done();
}

bool venueLevel(Reader r) {
  if (!r.literal("room") || !r.number(1, 6) || !r.literal("_")) return false;
  Reader shift = r;
  if (shift.number(1, 10) && shift.done()) return true;
  return r.literal("challenge") && r.number(1, 5) && r.done();
}

bool houseLevel(Reader r) {
  if (!r.literal("room6_")) return false;
  if (r.rest() == "livingroom_intro") return true;
  if (Reader old = r; old.literal("livingroom_story_") && old.number(1, 3) && old.done()) return true;
  if (Reader view = r; view.literal("house_")) {
    for (const HouseRoom& room : kHouseRooms) {
      Reader stage = view;
      if (room.stages > 0 && stage.literal(room.name) && stage.literal("_") && stage.number(1, room.stages) &&
          stage.done())
        return true;
    }
    return false;
  }
  for (const HouseRoom& room : kHouseRooms) {
    Reader here = r;
    if (!here.literal(room.name)) continue;
    if (here.done()) return true;
    if (room.hasStories && storyTail(here)) return true;
  }
  return false;
}

bool storyLevelOutsideHouse(Reader r) {
  for (std::string_view place : {std::string_view("room1"), std::string_view("odessaroom")}) {
    Reader here = r;
    if (here.literal(place) && storyTail(here)) return true;
  }
  return false;
}

}  // namespace

bool isValidLevelId(std::string_view id) {
  Reader r(id);
  return venueLevel(r) || houseLevel(r) || storyLevelOutsideHouse(r);
}

}  // namespace mivella::engine
