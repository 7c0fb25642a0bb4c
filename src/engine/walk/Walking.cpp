#include "engine/walk/Walking.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/service/Service.h"
#include "engine/tasks/TaskRuntime.h"
#include "script/TextForms.h"

namespace mivella::engine::walk {

using script::Value;

namespace {

// A walk this close to its corner is there: what is left of the frame goes on to the next.
constexpr double kArrived = 1e-9;

bool positive(const Value& v) { return v.isNumber() && v.toNumber() > 0; }

// The walker's speed. A sequence slows or quickens a character by giving its walk animation
// another pace (`animationWalkSpeed`, the earlier one kept in `originalAnimationWalkSpeed`);
// the walk speed scales with it, so a character whose two speeds agree walks at exactly the
// new pace and one that walks faster than its animation keeps its lead.
double speedOf(const Value& actor) {
  Value walk = actor.get("walkSpeed"), pace = actor.get("animationWalkSpeed"),
        original = actor.get("originalAnimationWalkSpeed");
  double base = positive(walk)       ? walk.toNumber()
                : positive(original) ? original.toNumber()
                : positive(pace)     ? pace.toNumber()
                                     : kDefaultWalkSpeed;
  if (positive(pace) && positive(original)) base *= pace.toNumber() / original.toNumber();
  // An owned upgrade of the walker's speed (the heroine's, the cleaner's) is felt in every walk.
  if (script::State* s = actor.state()) base *= Payment::of(*s).upgradeFactor("walkSpeed", actor);
  return base;
}

double verticalOf(const Value& actor) {
  Value m = actor.get("verticalWalkMultiplier");
  return positive(m) ? m.toNumber() : 1;
}

// Distances in the walker's measure: a vertical unit takes 1 / multiplier as long.
double span(Point a, Point b, double vertical) {
  double dx = b.x - a.x, dy = (b.y - a.y) / vertical;
  return std::sqrt(dx * dx + dy * dy);
}

std::string text(double v) { return script::plainNumber(v); }

}  // namespace

Walking::Walking(Engine& engine) : engine_(engine) {}

Walking& Walking::of(script::State& state) {
  Engine& e = Engine::of(state);
  if (auto* w = e.find<Walking>()) return *w;
  return e.add(std::make_unique<Walking>(e));
}

TaskRuntime& Walking::tasks() {
  if (!tasks_) tasks_ = &TaskRuntime::of(engine_.state());
  return *tasks_;
}

void Walking::nodeRemoved(std::uint32_t index) {
  walks_.erase(index);
  approaches_.erase(index);
}

Walk* Walking::find(const Value& task) {
  auto it = walks_.find(tasks().indexOfTask(task));
  return it == walks_.end() ? nullptr : &it->second;
}

void Walking::forget(const Value& task) { walks_.erase(tasks().indexOfTask(task)); }

Point Walking::worldOf(std::uint32_t node) {
  Point p;
  for (std::uint32_t i = node; i != kNoNode; i = engine_.graph().at(i).parent) {
    p.x += engine_.graph().at(i).x;
    p.y += engine_.graph().at(i).y;
  }
  return p;
}

Value Walking::resolve(const Value& target) {
  if (!target.isString()) return target;
  script::State& s = engine_.state();
  Value level = s.global("level");
  if (level.isTable() && level.get("resolveSprite").isFunction())
    return level.callMethod("resolveSprite", {target}).value();
  if (s.global("scene").isTable()) return s.global("scene").callMethod("getSpriteExt", {target}).value();
  return Value();
}

std::optional<Point> Walking::positionOf(const Value& target, const Value& walker) {
  Value t = resolve(target);
  if (!t.isTable()) return std::nullopt;
  std::uint32_t node = engine_.indexOf(t);
  if (node != kNoNode && engine_.graph().at(node).isNode) {
    Point p = worldOf(node);
    std::uint32_t self = engine_.indexOf(walker);
    if (self != kNoNode && engine_.graph().at(self).isNode && engine_.graph().at(self).parent != kNoNode) {
      Point origin = worldOf(engine_.graph().at(self).parent);
      p = {p.x - origin.x, p.y - origin.y};
    }
    return p;
  }
  Value x = t.get("x"), y = t.get("y");
  if (!x.isNumber()) x = t.get(1.0);
  if (!y.isNumber()) y = t.get(2.0);
  // A place at no finite point would put the walker nowhere.
  if (!x.isNumber() || !y.isNumber() || !std::isfinite(x.toNumber()) || !std::isfinite(y.toNumber()))
    return std::nullopt;
  return Point{x.toNumber(), y.toNumber()};
}

bool Walking::isNode(const Value& target) {
  std::uint32_t node = engine_.indexOf(resolve(target));
  return node != kNoNode && engine_.graph().at(node).isNode;
}

Point Walking::besideAreas(Point goal, const Value& walker) {
  const std::vector<Area> areas = blockingAreas();
  auto held = [&](Point p) {
    for (const Area& a : areas)
      if (a.containsStrictly(p)) return true;
    return false;
  };
  const Point from = positionOfActor(walker);
  for (const Area& a : areas) {
    if (!a.containsStrictly(goal)) continue;
    Point sides[4] = {{a.left, goal.y}, {a.right, goal.y}, {goal.x, a.top}, {goal.x, a.bottom}};
    auto cost = [&](Point p) {
      return std::pair(std::hypot(p.x - goal.x, p.y - goal.y), std::hypot(p.x - from.x, p.y - from.y));
    };
    std::sort(std::begin(sides), std::end(sides), [&](Point p, Point q) { return cost(p) < cost(q); });
    for (Point p : sides)
      if (!held(p)) return p;
  }
  return goal;
}

Point Walking::positionOfActor(const Value& actor) {
  std::uint32_t node = engine_.indexOf(actor);
  if (node != kNoNode && engine_.graph().at(node).isNode)
    return {engine_.graph().at(node).x, engine_.graph().at(node).y};
  return {actor.get<double>("x", 0), actor.get<double>("y", 0)};
}

// The room's blocking areas: `blockingAreas` of room 0, each {x, y, width, height} with x, y
// its top left corner. Read at each walk's start, so that areas a level changes take effect.
std::vector<Area> Walking::blockingAreas() {
  std::vector<Area> out;
  Value level = engine_.state().global("level");
  if (!level.isTable() || !level.get("getRoom").isFunction()) return out;
  Value room = level.callMethod("getRoom", {0}).value();
  Value areas = room.isTable() ? room.get("blockingAreas") : Value();
  if (!areas.isTable()) return out;
  const std::vector<std::optional<double>> fields = script::itemNumbers(areas, {"x", "y", "width", "height"});
  for (std::size_t i = 1, n = fields.size() / 4; i <= n; ++i) {
    const std::optional<double>&x = fields[4 * i - 4], &y = fields[4 * i - 3], &w = fields[4 * i - 2],
          &h = fields[4 * i - 1];
    if (x && y && w && *w > 0 && h && *h > 0) {
      out.push_back(Area{*x, *y, *x + *w, *y + *h});
    } else if (badAreas_.insert(i).second) {
      // Once: the room is read again at every walk's start.
      std::string level = tasks().levelName();
      engine_.state().print("Level " + (level.empty() ? std::string("(none)") : level) +
                            ", room 0: `blockingAreas[" + std::to_string(i) +
                            "]` needs x, y and a positive width and height; it blocks nothing");
    }
  }
  return out;
}

// The constants' `pathSettings`; without them ways are walked as planned. Read at each walk's
// start, like the areas.
PathSettings Walking::pathSettings() {
  PathSettings k;
  Value t = engine_.state().global("pathSettings");
  if (!t.isTable()) return k;
  auto number = [&](const char* key, double& into) {
    Value v = t.get(key);
    if (v.isNumber() && std::isfinite(v.toNumber()) && v.toNumber() >= 0) into = v.toNumber();
  };
  k.slanting = t.get("doSlanting").toBool();
  k.rounding = t.get("doRounding").toBool();
  number("maxAxisDelta", k.maxAxisDelta);
  number("maxPointDelta", k.maxPointDelta);
  number("maxSlope", k.maxSlope);
  number("roundingRadius", k.radius);
  number("anglePerArcPoint", k.anglePerArcPoint);
  return k;
}

std::string Walking::where() {
  const std::string& level = tasks().levelName();
  return "Level " + (level.empty() ? std::string("(none)") : level);
}

Field& Walking::fieldOf(std::vector<Area> areas) {
  constexpr std::size_t kKept = 4;
  for (Field& f : fields_)
    if (f.areas() == areas) return f;
  if (fields_.size() == kKept) fields_.erase(fields_.begin());
  return fields_.emplace_back(std::move(areas));
}

void Walking::report(const Value& task, const Value& actor, const std::string& problem, bool inHook) {
  script::State& s = engine_.state();
  Value cls = task.get("class");
  Value name = actor.isTable() ? actor.get("name") : Value();
  std::string message = where() + ", " + (cls.isString() ? cls.toString() : std::string("task")) +
                        (name.isString() ? " of '" + name.toString() + "'" : std::string()) + ": " + problem;
  s.print(message);
  if (inHook && s.options().strict) script::raise(message);
}

// The walk's way, from where the actor stands; nothing (after one message) when the goal
// cannot be reached.
std::optional<Walk> Walking::plan(const Value& task, const Value& actor, Point goal, bool ignoreBlocking,
                                  const std::string& key, bool inHook) {
  Walk w;
  w.actorNode = engine_.indexOf(actor);
  if (w.actorNode != kNoNode && !engine_.graph().at(w.actorNode).isNode) w.actorNode = kNoNode;
  if (w.actorNode != kNoNode) w.actorHandle = engine_.graph().handleOf(w.actorNode);
  w.at = positionOfActor(actor);
  w.goal = goal;
  w.speed = speedOf(actor);
  w.vertical = verticalOf(actor);
  if (ignoreBlocking) {
    w.path = {w.at, goal};
    return w;
  }
  // Planned with vertical distances stretched, where the quickest way is the shortest.
  std::vector<Area> areas = blockingAreas();
  for (Area& a : areas) {
    a.top /= w.vertical;
    a.bottom /= w.vertical;
  }
  Field& field = fieldOf(std::move(areas));
  auto path = field.path({w.at.x, w.at.y / w.vertical}, {goal.x, goal.y / w.vertical});
  if (!path) {
    report(task, actor,
           "`" + key + "` (" + text(goal.x) + ", " + text(goal.y) +
               ") cannot be reached; the walker stops where it is",
           inHook);
    return std::nullopt;
  }
  // Shaped where distances are the walker's own, so that its arcs are round in time.
  *path = shapePath(std::move(*path), pathSettings(), &field);
  for (Point& p : *path) p.y *= w.vertical;
  path->front() = w.at;  // exact, whatever the stretching rounded
  path->back() = goal;
  w.path = std::move(*path);
  return w;
}

bool Walking::begin(const Value& task, const Value& actor, Point goal, bool ignoreBlocking, bool givesWay,
                    const std::string& key) {
  std::optional<Walk> w = plan(task, actor, goal, ignoreBlocking, key);
  if (!w) return false;
  w->givesWay = givesWay;
  walks_[tasks().indexOfTask(task)] = std::move(*w);
  return true;
}

void Walking::place(Walk& w, const Value& actor) {
  if (w.actorNode != kNoNode) {
    if (engine_.graph().indexOf(w.actorHandle) != w.actorNode) return;  // the walker is gone
    Node& n = engine_.graph().at(w.actorNode);
    n.x = w.at.x;
    n.y = w.at.y;
    return;
  }
  if (!actor.isTable()) return;
  actor.set("x", w.at.x);
  actor.set("y", w.at.y);
}

// The walk animation of the way the walker goes now: "walk_" and the direction of the larger
// move, measured as the walker walks it; played looping and recorded when it changes.
void Walking::face(Walk& w, const Value& actor) {
  if (w.actorNode == kNoNode || w.next >= w.path.size()) return;
  if (engine_.graph().indexOf(w.actorHandle) != w.actorNode) return;
  Point to = w.path[w.next];
  double dx = to.x - w.at.x, dy = (to.y - w.at.y) / w.vertical;
  if (dx == 0 && dy == 0) return;
  std::string_view direction =
      std::abs(dx) >= std::abs(dy) ? (dx < 0 ? "left" : "right") : (dy < 0 ? "up" : "down");
  // Asked every step of every walker: the name is only made when it changes.
  std::string_view now = w.animation;
  if (now.size() == 5 + direction.size() && now.starts_with("walk_") && now.ends_with(direction)) return;
  std::string name = "walk_" + std::string(direction);
  w.animation = name;
  Value walker = actor.isTable() ? actor : engine_.objectOf(w.actorNode);
  if (walker.get("playAnimation").isFunction()) walker.callMethod("playAnimation", {name, -1});
  engine_.record("walkAnimation", w.actorNode, name);
}

double Walking::standUp(const Value& actor) {
  if (!actor.isTable() || !actor.get("seated").toBool()) return 0;
  std::uint32_t node = engine_.indexOf(actor);
  Value station = actor.get("station");
  if (station.isTable() && station.get("standUp").isFunction()) station.callMethod("standUp");
  actor.set("seated", false);
  std::string name = actor.get<std::string>("standUpAnimation", "standup");
  if (node != kNoNode) engine_.record("standUp", node, name);
  std::optional<int> frames = catalogueFrameCount(engine_.state(), actor, name);
  if (!frames || node == kNoNode || !actor.get("playAnimation").isFunction()) return 0;
  actor.callMethod("playAnimation", {name, 1});
  const FrameRun* run = engine_.frames().find(node);
  return run && run->animation == name ? run->frames * run->frameTime : 0;
}

// Moves the walker on by ms along its way; true once it stands at the goal.
bool Walking::step(Walk& w, const Value& actor, double ms) {
  if (w.standingUp > 0) {
    double used = std::min(ms, w.standingUp);
    w.standingUp -= used;
    ms -= used;
    if (w.standingUp > 0) return false;
  }
  double left = w.speed * ms / 1000;
  face(w, actor);
  while (w.next < w.path.size()) {
    Point to = w.path[w.next];
    double d = span(w.at, to, w.vertical);
    if (d <= left + kArrived) {
      left -= d;
      w.at = to;
      ++w.next;
      if (left > kArrived) face(w, actor);
      continue;
    }
    double f = left / d;
    w.at = {w.at.x + (to.x - w.at.x) * f, w.at.y + (to.y - w.at.y) * f};
    break;
  }
  place(w, actor);
  return w.next == w.path.size();
}

// At the goal the walk animation gives way to the walker's own, unless something else was
// played meanwhile.
void Walking::stopWalking(Walk& w) {
  if (w.animation.empty() || w.actorNode == kNoNode || engine_.graph().indexOf(w.actorHandle) != w.actorNode)
    return;
  const FrameRun* run = engine_.frames().find(w.actorNode);
  if (!run || run->animation != w.animation) return;
  w.animation.clear();
  Value walker = engine_.objectOf(w.actorNode);
  if (walker.get("playDefaultAnimation").isFunction()) walker.callMethod("playDefaultAnimation");
}

bool Walking::advance(const Value& task, double ms) {
  Walk* w = find(task);
  if (!w || w->stage != Stage::kWalking) return true;
  Value actor = w->actorNode == kNoNode || w->givesWay ? task.get("actor") : Value();
  if (w->givesWay && tasks().hasTaskFor(actor)) return true;
  if (!step(*w, actor, ms)) return false;
  w->stage = Stage::kArrived;
  stopWalking(*w);
  return true;
}

void Walking::arrive(const Value& task) {
  Walk* w = find(task);
  if (!w || w->stage != Stage::kWalking) return;
  w->at = w->goal;
  w->next = w->path.size();
  w->standingUp = 0;
  place(*w, w->actorNode == kNoNode ? task.get("actor") : Value());
  w->stage = Stage::kArrived;
  stopWalking(*w);
}

bool Walking::approach(const Value& actor, Point goal, double ms) {
  std::uint32_t key = engine_.indexOf(actor);
  if (key == kNoNode) {
    // A plain table: nothing to remember it by, so it goes straight there.
    Walk w;
    w.at = positionOfActor(actor);
    w.goal = goal;
    w.path = {w.at, goal};
    w.speed = speedOf(actor);
    w.vertical = verticalOf(actor);
    return step(w, actor, ms);
  }
  auto it = approaches_.find(key);
  Point at = positionOfActor(actor);
  if (it == approaches_.end() || it->second.goal.x != goal.x || it->second.goal.y != goal.y ||
      std::abs(it->second.at.x - at.x) > kArrived || std::abs(it->second.at.y - at.y) > kArrived) {
    Value none = engine_.state().newTable();
    none.set("class", "work target");
    std::optional<Walk> w = plan(none, actor, goal, false, "getWorkTarget", false);
    if (!w) {
      approaches_.erase(key);
      return true;
    }
    it = approaches_.insert_or_assign(key, std::move(*w)).first;
  }
  if (!step(it->second, actor, ms)) return false;
  approaches_.erase(it);
  return true;
}

}  // namespace mivella::engine::walk
