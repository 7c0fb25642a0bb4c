#pragma once
// Shortest paths around blocking areas: a visibility graph over the areas' corners, searched
// in index order so that equal paths always come out the same.

#include <cstdint>
#include <optional>
#include <vector>

namespace mivella::engine::walk {

struct Point {
  double x = 0, y = 0;
};

// An axis-aligned area nobody walks through; its edges and corners may be walked along.
struct Area {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool containsStrictly(Point p) const;
  bool operator==(const Area&) const = default;
};

// The areas of a room with what is known of the lines between their corners, kept from one
// path to the next while the areas stay the same.
class Field {
 public:
  explicit Field(std::vector<Area> areas);
  const std::vector<Area>& areas() const { return areas_; }

  // The way from `from` to `to` as its corner points, `from` first and `to` last; nothing when
  // `to` lies inside an area or is walled off. An area that holds `from` does not block: a
  // walker standing in one may leave it.
  std::optional<std::vector<Point>> path(Point from, Point to);

 private:
  bool clear(Point a, Point b) const;
  bool cornersClear(std::size_t a, std::size_t b);

  std::vector<Area> areas_;
  std::vector<Point> corners_;        // the corners inside no other area
  std::vector<std::int8_t> between_;  // corners_ x corners_: -1 not yet known, 0 blocked, 1 clear
};

}  // namespace mivella::engine::walk
