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
  bool clear(Point a, Point b) const;  // the segment passes through no area's inside

 private:
  bool cornersClear(std::size_t a, std::size_t b);

  std::vector<Area> areas_;
  std::vector<Point> corners_;        // the corners inside no other area
  std::vector<std::int8_t> between_;  // corners_ x corners_: -1 not yet known, 0 blocked, 1 clear
};

// How a way is made to look walked rather than drawn (the constants' `pathSettings`).
struct PathSettings {
  // Slanting: a corner that only makes a small jog off a nearly straight run is left out, and
  // the run walked as one slanted line, when that line slopes at most maxSlope off its axis,
  // the corner lies at most maxAxisDelta from it along the minor axis and maxPointDelta from
  // it at all, and the line is clear of the areas.
  bool slanting = false;
  double maxAxisDelta = 10, maxPointDelta = 12, maxSlope = 1.0 / 12;
  // Rounding: each corner becomes an arc of roundingRadius tangent to both its legs (smaller
  // where a leg is shorter than twice the arc's reach), one arc point per anglePerArcPoint of
  // the turn. An arc passes inside its corner by at most radius x (1 / cos(turn / 2) - 1):
  // about 10 units at a right angle of radius 25, so a corner of an area is cut by that much.
  bool rounding = false;
  double radius = 25, anglePerArcPoint = 0.39269908169872414;
};

// The way as walked: the start and the goal stay where they are.
std::vector<Point> shapePath(std::vector<Point> path, const PathSettings& settings, const Field* field);

}  // namespace mivella::engine::walk
