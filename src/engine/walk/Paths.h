#pragma once
// Shortest paths around blocking areas: a visibility graph over the areas' corners, searched
// in index order so that equal paths always come out the same.

#include <optional>
#include <span>
#include <vector>

namespace mivella::engine::walk {

struct Point {
  double x = 0, y = 0;
};

// An axis-aligned area nobody walks through; its edges and corners may be walked along.
struct Area {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool containsStrictly(Point p) const;
};

// The way from `from` to `to` as its corner points, `from` first and `to` last; nothing when
// `to` lies inside an area or is walled off. An area that holds `from` does not block: a walker
// standing in one may leave it.
std::optional<std::vector<Point>> findPath(Point from, Point to, std::span<const Area> areas);

}  // namespace mivella::engine::walk
