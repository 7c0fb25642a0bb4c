// Ways shaped to be walked: corners rounded into arcs, small jogs walked as one slanted line.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/walk/Paths.h"

namespace {

using mivella::engine::walk::Area;
using mivella::engine::walk::Field;
using mivella::engine::walk::PathSettings;
using mivella::engine::walk::Point;
using mivella::engine::walk::shapePath;

double length(const std::vector<Point>& path) {
  double sum = 0;
  for (std::size_t i = 1; i < path.size(); ++i)
    sum += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
  return sum;
}

PathSettings rounding() {
  PathSettings k;
  k.rounding = true;
  return k;
}

// A right angle of two 100-unit legs: the arc of radius 25 reaches 25 along each leg and is
// walked as 4 chords of 22.5 degrees, so the way is 50 - 4 x 2 x 25 x sin(pi / 16) shorter.
TEST(PathShape, ARoundedCornerIsShorterByTheArcsShortcut) {
  const std::vector<Point> straight = {{0, 0}, {100, 0}, {100, 100}};
  std::vector<Point> rounded = shapePath(straight, rounding(), nullptr);
  ASSERT_EQ(rounded.size(), 7u);  // the start, the arc's 5 points, the goal
  EXPECT_NEAR(length(straight) - length(rounded), 50 - 200 * std::sin(M_PI / 16), 1e-9);
  EXPECT_EQ(rounded.front().x, 0);
  EXPECT_EQ(rounded.back().y, 100);
  EXPECT_NEAR(rounded[1].x, 75, 1e-9);  // the arc leaves the first leg 25 before the corner
  EXPECT_NEAR(rounded[5].y, 25, 1e-9);  // and meets the second 25 after it
  // Every arc point is 25 from the centre (75, 25).
  for (std::size_t i = 1; i <= 5; ++i)
    EXPECT_NEAR(std::hypot(rounded[i].x - 75, rounded[i].y - 25), 25, 1e-9);

  // A leg shorter than twice the reach makes the arc smaller; a straight run keeps its point.
  rounded = shapePath({{0, 0}, {20, 0}, {20, 100}}, rounding(), nullptr);
  EXPECT_NEAR(rounded[1].x, 10, 1e-9);
  EXPECT_EQ(shapePath({{0, 0}, {50, 0}, {100, 0}}, rounding(), nullptr).size(), 3u);
  EXPECT_EQ(shapePath(straight, PathSettings{}, nullptr).size(), 3u);  // off: as planned
}

TEST(PathShape, ASmallJogOffANearlyStraightRunIsWalkedAsOneSlantedLine) {
  PathSettings k;
  k.slanting = true;
  struct Case {
    Point corner, goal;
    bool kept;
  } cases[] = {
      {{100, 5}, {200, 0}, false},   // 5 off a level run
      {{100, 11}, {200, 0}, true},   // 11 along the minor axis: more than 10
      {{100, 8}, {200, 12}, false},  // a slope of 12 in 200, under 1 in 12
      {{50, 5}, {100, 20}, true},    // a slope of 1 in 5
      {{5, 100}, {0, 200}, false},   // the same along the vertical axis
  };
  for (const auto& c : cases) {
    auto shaped = shapePath({{0, 0}, c.corner, c.goal}, k, nullptr);
    EXPECT_EQ(shaped.size(), c.kept ? 3u : 2u) << c.corner.x << "," << c.corner.y;
  }
  // A line through an area keeps the corner that goes around it.
  Field field({Area{90, -10, 110, 2}});
  EXPECT_EQ(shapePath({{0, 0}, {100, 5}, {200, 0}}, k, &field).size(), 3u);
}

}  // namespace
