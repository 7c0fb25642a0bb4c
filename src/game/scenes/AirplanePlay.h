#pragma once
// The airplane game played headless from the command line: opened as the map's crossing plane
// opens it, flown (by a pilot or by the timed input) until a flight ends and its list is up, a
// name typed on the on-screen keyboard when the list took the flight, then saved by Continue
// and left by the back button.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/harness/Autoplayer.h"
#include "engine/input/InputFile.h"
#include "game/scenes/PlaneScores.h"
#include "script/State.h"

namespace mivella::game {

struct PlaneFlightReport {
  double meters = 0;
  int coins = 0, livesLost = 0, laps = 1;
  std::string end;  // "parachute" or "crash"
};

struct AirplanePlay {
  bool finished = false;  // a flight ended, and the game was closed
  std::vector<PlaneFlightReport> flights;
  std::string typed;  // the name the pilot typed, if any
  PlaneScores list;   // the saved list after the game closed
};

// The first key line of an input file that the name keyboard has no key for: its line number
// and why, or nothing.
std::optional<std::pair<int, std::string>> badPlaneKey(const std::vector<engine::InputAction>& input);

// Plays until the game closed, `untilMs` of play passed or stop() answers true (checked after
// every frame). The autoplayer types "PILOT"; without it the input types what it types.
AirplanePlay playAirplane(script::State& state, std::optional<engine::AutoplayPolicy> pilot, double untilMs,
                          const std::function<bool()>& stop);

// The report's lines: each flight, then the list.
std::string airplaneReport(script::State& state, const AirplanePlay& play);

}  // namespace mivella::game
