#include "engine/walk/Paths.h"

#include <cmath>
#include <limits>

namespace mivella::engine::walk {
namespace {

// Walking along an edge or through a corner is allowed: only the inside, shrunk by this much,
// blocks, so that a path through exact corners is never refused by rounding.
constexpr double kEdge = 1e-7;

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Whether the segment a-b passes through the area's inside (Liang-Barsky clipping).
bool crosses(Point a, Point b, const Area& r) {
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

std::optional<std::vector<Point>> findPath(Point from, Point to, std::span<const Area> areas) {
  std::vector<const Area*> blocking;
  for (const Area& a : areas)
    if (!a.containsStrictly(from)) blocking.push_back(&a);
  for (const Area* a : blocking)
    if (a->containsStrictly(to)) return std::nullopt;
  auto clear = [&](Point a, Point b) {
    for (const Area* r : blocking)
      if (crosses(a, b, *r)) return false;
    return true;
  };
  if (clear(from, to)) return std::vector<Point>{from, to};

  // Nodes: the start, the goal, then every corner that is not inside another area.
  std::vector<Point> nodes{from, to};
  for (const Area* r : blocking) {
    const Point corners[4] = {
        {r->left, r->top}, {r->right, r->top}, {r->right, r->bottom}, {r->left, r->bottom}};
    for (Point c : corners) {
      bool inside = false;
      for (const Area* other : blocking) inside = inside || other->containsStrictly(c);
      if (!inside) nodes.push_back(c);
    }
  }
  // Dijkstra on the dense graph; an edge is tested only when it would shorten a way.
  const std::size_t n = nodes.size();
  const double kFar = std::numeric_limits<double>::infinity();
  std::vector<double> best(n, kFar);
  std::vector<std::size_t> via(n, n);
  std::vector<bool> done(n, false);
  best[0] = 0;
  for (;;) {
    std::size_t u = n;
    for (std::size_t i = 0; i < n; ++i)
      if (!done[i] && best[i] < kFar && (u == n || best[i] < best[u])) u = i;
    if (u == n) return std::nullopt;
    if (u == 1) break;
    done[u] = true;
    for (std::size_t v = 1; v < n; ++v) {
      if (done[v]) continue;
      double d = best[u] + distance(nodes[u], nodes[v]);
      if (d < best[v] && clear(nodes[u], nodes[v])) {
        best[v] = d;
        via[v] = u;
      }
    }
  }
  std::vector<Point> reversed;
  for (std::size_t i = 1; i != n; i = via[i]) reversed.push_back(nodes[i]);
  return std::vector<Point>(reversed.rbegin(), reversed.rend());
}

}  // namespace mivella::engine::walk
