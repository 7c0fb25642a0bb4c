#include "engine/walk/Paths.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mivella::engine::walk {
namespace {

// Walking along an edge or through a corner is allowed: only the inside, shrunk by this much,
// blocks, so that a path through exact corners is never refused by rounding.
constexpr double kEdge = 1e-7;

double distance(Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Whether the segment a-b passes through the area's inside (Liang-Barsky clipping).
bool crosses(Point a, Point b, const Area& r) {
  if (std::max(a.x, b.x) <= r.left || std::min(a.x, b.x) >= r.right || std::max(a.y, b.y) <= r.top ||
      std::min(a.y, b.y) >= r.bottom)
    return false;
  double lo = 0, hi = 1;
  double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - (r.left + kEdge), (r.right - kEdge) - a.x, a.y - (r.top + kEdge),
                       (r.bottom - kEdge) - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > lo) lo = t;
    } else if (t < hi) {
      hi = t;
    }
    if (lo >= hi) return false;
  }
  return hi - lo > 0;
}

}  // namespace

bool Area::containsStrictly(Point p) const {
  return p.x > left + kEdge && p.x < right - kEdge && p.y > top + kEdge && p.y < bottom - kEdge;
}

Field::Field(std::vector<Area> areas) : areas_(std::move(areas)) {
  for (const Area& r : areas_) {
    const Point corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    for (Point c : corners) {
      bool inside = false;
      for (const Area& other : areas_) inside = inside || other.containsStrictly(c);
      if (!inside) corners_.push_back(c);
    }
  }
  between_.assign(corners_.size() * corners_.size(), -1);
}

bool Field::clear(Point a, Point b) const {
  for (const Area& r : areas_)
    if (crosses(a, b, r)) return false;
  return true;
}

bool Field::cornersClear(std::size_t a, std::size_t b) {
  std::int8_t& known = between_[a * corners_.size() + b];
  if (known < 0) known = between_[b * corners_.size() + a] = clear(corners_[a], corners_[b]) ? 1 : 0;
  return known == 1;
}

std::optional<std::vector<Point>> Field::path(Point from, Point to) {
  for (const Area& a : areas_) {
    if (!a.containsStrictly(from)) continue;
    // Rare: the lines known here assume every area blocks.
    std::vector<Area> others;
    for (const Area& b : areas_)
      if (!b.containsStrictly(from)) others.push_back(b);
    return Field(std::move(others)).path(from, to);
  }
  for (const Area& a : areas_)
    if (a.containsStrictly(to)) return std::nullopt;
  if (clear(from, to)) return std::vector<Point>{from, to};

  // A* from the start (node 0) to the goal (node 1); the corners are nodes 2 on. Straight-line
  // distance to the goal never overestimates, so the first way to reach the goal is shortest.
  const std::size_t n = corners_.size() + 2;
  auto at = [&](std::size_t i) { return i == 0 ? from : i == 1 ? to : corners_[i - 2]; };
  auto edge = [&](std::size_t u, std::size_t v) {
    if (u >= 2 && v >= 2) return cornersClear(u - 2, v - 2);
    return clear(at(u), at(v));
  };
  const double kFar = std::numeric_limits<double>::infinity();
  std::vector<double> best(n, kFar), estimate(n, kFar), left(n);
  for (std::size_t i = 0; i < n; ++i) left[i] = distance(at(i), to);
  std::vector<std::size_t> via(n, n);
  std::vector<bool> done(n, false);
  best[0] = 0;
  estimate[0] = left[0];
  for (;;) {
    std::size_t u = n;
    for (std::size_t i = 0; i < n; ++i)
      if (!done[i] && estimate[i] < kFar && (u == n || estimate[i] < estimate[u])) u = i;
    if (u == n) return std::nullopt;
    if (u == 1) break;
    done[u] = true;
    for (std::size_t v = 1; v < n; ++v) {
      if (done[v]) continue;
      double d = best[u] + distance(at(u), at(v));
      if (d < best[v] && edge(u, v)) {
        best[v] = d;
        estimate[v] = d + left[v];
        via[v] = u;
      }
    }
  }
  std::vector<Point> reversed;
  for (std::size_t i = 1; i != n; i = via[i]) reversed.push_back(at(i));
  return std::vector<Point>(reversed.rbegin(), reversed.rend());
}

namespace {

std::vector<Point> slant(std::vector<Point> path, const PathSettings& k, const Field* field) {
  for (std::size_t i = 1; i + 1 < path.size();) {
    const Point a = path[i - 1], c = path[i], b = path[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double major = std::max(std::abs(dx), std::abs(dy)), minor = std::min(std::abs(dx), std::abs(dy));
    bool jog = major > 0 && minor <= k.maxSlope * major;
    if (jog) {
      // Where the line a-b passes the corner: its distance and its offset along the minor axis.
      const double len = std::sqrt(dx * dx + dy * dy);
      const double off = std::abs((c.x - a.x) * dy - (c.y - a.y) * dx) / len;
      const bool alongX = std::abs(dx) >= std::abs(dy);
      double t = alongX ? (c.x - a.x) / dx : (c.y - a.y) / dy;
      t = std::clamp(t, 0.0, 1.0);
      const double minorOff = alongX ? std::abs(c.y - (a.y + t * dy)) : std::abs(c.x - (a.x + t * dx));
      jog = t > 0 && t < 1 && off <= k.maxPointDelta && minorOff <= k.maxAxisDelta &&
            (!field || field->clear(a, b));
    }
    if (jog)
      path.erase(path.begin() + static_cast<std::ptrdiff_t>(i));  // the next corner is looked at anew
    else
      ++i;
  }
  return path;
}

std::vector<Point> round(const std::vector<Point>& path, const PathSettings& k) {
  if (path.size() < 3 || !(k.radius > 0) || !(k.anglePerArcPoint > 0)) return path;
  std::vector<Point> out{path.front()};
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    const Point a = path[i - 1], c = path[i], b = path[i + 1];
    const double inLen = distance(a, c), outLen = distance(c, b);
    if (inLen <= 0 || outLen <= 0) {
      out.push_back(c);
      continue;
    }
    const Point u{(c.x - a.x) / inLen, (c.y - a.y) / inLen}, v{(b.x - c.x) / outLen, (b.y - c.y) / outLen};
    const double cross = u.x * v.y - u.y * v.x, dot = u.x * v.x + u.y * v.y;
    const double turn = std::atan2(std::abs(cross), dot);  // 0 (straight on) .. pi (back)
    if (turn < 1e-6 || turn > M_PI - 1e-6) {
      out.push_back(c);
      continue;
    }
    // The arc's reach along each leg; no more than half a leg, so arcs of neighbours never meet.
    const double half = std::tan(turn / 2);
    const double reach = std::min({k.radius * half, inLen / 2, outLen / 2});
    const double r = reach / half;
    const Point from{c.x - u.x * reach, c.y - u.y * reach};
    const double side = cross > 0 ? 1 : -1;  // the centre lies to the left (1) or right of u
    const Point centre{from.x - u.y * r * side, from.y + u.x * r * side};
    const double start = std::atan2(from.y - centre.y, from.x - centre.x);
    const int pieces = std::max(1, static_cast<int>(std::ceil(turn / k.anglePerArcPoint - 1e-9)));
    out.push_back(from);
    for (int j = 1; j <= pieces; ++j) {
      const double angle = start + side * turn * j / pieces;
      out.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
  }
  out.push_back(path.back());
  return out;
}

}  // namespace

std::vector<Point> shapePath(std::vector<Point> path, const PathSettings& settings, const Field* field) {
  if (settings.slanting) path = slant(std::move(path), settings, field);
  if (settings.rounding) path = round(path, settings);
  return path;
}

}  // namespace mivella::engine::walk
