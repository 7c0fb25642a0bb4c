#pragma once
// The engine's walking: walks in progress, one per walking task, moved on by the tasks' own
// updates. A walk follows the shortest way around the room's blocking areas, measured with
// vertical distances stretched by the walker's verticalWalkMultiplier, so that the way chosen
// is the quickest one and its time is exact.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/walk/Paths.h"
#include "script/State.h"

namespace mivella::engine {

class TaskRuntime;

namespace walk {

// What a walking task is doing; the work tasks go on after the walk.
enum class Stage : std::uint8_t { kWalking, kArrived, kWorking, kRefused };

struct Walk {
  std::vector<Point> path;  // level coordinates, the start first
  std::size_t next = 1;     // the corner walked to
  Point at;
  Point goal;
  double speed = 600;     // units per second
  double vertical = 1;    // verticalWalkMultiplier
  bool givesWay = false;  // a walk back to a lock position: ends when other tasks wait
  double standingUp = 0;  // ms of a seated walker's stand-up still to go before it walks
  std::string animation;  // the walk animation it plays now, by the direction it walks in
  Stage stage = Stage::kWalking;
  std::uint32_t actorNode = kNoNode;  // kNoNode: the actor is a plain table
  double actorHandle = -1;
};

inline constexpr double kDefaultWalkSpeed = 600;

class Walking final : public Component {
 public:
  static constexpr ComponentId kId = ComponentId::kWalking;
  explicit Walking(Engine& engine);
  static Walking& of(script::State& state);  // made on first use

  // Starts the task's walk to goal. An unreachable goal gives one message naming the level,
  // the task, its actor and `key`, and answers false: the walker stays where it is.
  bool begin(const script::Value& task, const script::Value& actor, Point goal, bool ignoreBlocking,
             bool givesWay, const std::string& key);
  // A seated walker stands up before it walks: its chair is freed and it plays its stand-up
  // animation (`standUpAnimation`, else "standup", when the catalogue has it). Answers how
  // long that takes; 0 for a walker who is not seated.
  double standUp(const script::Value& actor);
  // Moves the task's walker on by ms; true once it has arrived (or has no walk).
  bool advance(const script::Value& task, double ms);
  void arrive(const script::Value& task);  // a skip: the walker is placed at its goal
  // A walk kept by its actor rather than by a task: moved on by ms toward goal, planned anew
  // whenever the goal or the actor's place is not the one it left off with.
  bool approach(const script::Value& actor, Point goal, double ms);
  Walk* find(const script::Value& task);
  void forget(const script::Value& task);
  void nodeRemoved(std::uint32_t index) override;

  // Walks go on in their walker's own coordinates, those its x and y are in (the room's, for a
  // character in the game layer). A place there: a position {x, y} or {x, y} as a list as it
  // stands, or where a node (or the sprite a name stands for) is, seen from the walker's parent.
  std::optional<Point> positionOf(const script::Value& target, const script::Value& walker);
  script::Value resolve(const script::Value& nameOrObject);
  // A sprite standing inside a blocking area (a table, a station) is walked up to: the goal
  // becomes the nearest point of that area's edge that no other area holds, the walker's side
  // first when two are as near. Any other goal is answered as it is.
  Point besideAreas(Point goal, const script::Value& walker);
  bool isNode(const script::Value& target);
  Point positionOfActor(const script::Value& actor);
  std::vector<Area> blockingAreas();
  // A message about a task's bad input: printed, play goes on. Under strict the run fails,
  // where a script error can carry that (inside a task's own hooks).
  void report(const script::Value& task, const script::Value& actor, const std::string& problem,
              bool inHook = true);
  TaskRuntime& tasks();

 private:
  std::optional<Walk> plan(const script::Value& task, const script::Value& actor, Point goal,
                           bool ignoreBlocking, const std::string& key, bool inHook = true);
  bool step(Walk& w, const script::Value& actor, double ms);
  void face(Walk& w, const script::Value& actor);
  void stopWalking(Walk& w);
  void place(Walk& w, const script::Value& actor);
  Point worldOf(std::uint32_t node);
  Field& fieldOf(std::vector<Area> areas);
  PathSettings pathSettings();
  std::string where();  // the level, for messages

  Engine& engine_;
  TaskRuntime* tasks_ = nullptr;  // found on first use: the runtime may be added after walking
  std::unordered_map<std::uint32_t, Walk> walks_;       // by the task's object index
  std::unordered_map<std::uint32_t, Walk> approaches_;  // by the actor's object index
  std::set<std::size_t> badAreas_;                      // reported already
  std::vector<Field> fields_;  // the last few rooms planned in, as stretched for their walkers
};

}  // namespace walk
}  // namespace mivella::engine
