#pragma once
// A player at the airplane game's one button. Before each frame it looks at the screen: the
// plane's node (where it is, where its nose points, how fast both change) and the obstacles and
// coins of the game layer as they stand and move. It picks a height to fly at that clears what
// comes and collects coins on the way, and holds or lets go of the button to steer there; it
// never reads the flight's own state.
//
// "good" looks far ahead and steers with the plane's turn in mind; "careless" sees only what is
// close, ignores coins, and acts on what it saw a moment before.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "engine/harness/Autoplayer.h"
#include "script/State.h"

namespace mivella::game {

class AirplanePilot {
 public:
  AirplanePilot(script::State& state, engine::AutoplayPolicy policy);
  // One look at the open game, then a press or a release when the button should change.
  void look();

 private:
  struct Seen {
    double x = 0, y = 0, vx = 0, vy = 0;
    double time = -1;
  };
  std::optional<bool> decide();
  Seen& track(double handle, double x, double y);

  script::State& state_;
  engine::AutoplayPolicy policy_;
  std::map<double, Seen> seen_;               // what moves on the screen, by node handle
  std::deque<std::pair<double, bool>> late_;  // the careless player's decisions, by when it acts
  double lastRotation_ = 0, turn_ = 0, lastTime_ = -1;
  double lane_ = -1;  // the height aimed at, from the screen's top
};

}  // namespace mivella::game
