/*
 * Drives the engine one frame at a time through the airplane dialog and gathers what the dialog
 * shows into an AirplanePlay, which airplaneReport turns into text. The same two lambdas serve the
 * flight, the typing and the closing: frame runs one frame and notes a flight that has just ended,
 * going decides whether another may run. badPlaneKey stands apart and checks timed input without
 * touching the engine.
 */
#include "game/scenes/AirplanePlay.h"

#include <cmath>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/scenes/Scenes.h"
#include "game/scenes/AirplanePilot.h"
#include "script/TextForms.h"
#include "script/Watchdog.h"

namespace mivella::game {

using script::Value;

std::optional<std::pair<int, std::string>> badPlaneKey(const std::vector<engine::InputAction>& input) {
  for (const engine::InputAction& a : input) {
    if (a.kind != engine::InputAction::kKey || a.name == "backspace") continue;
    // The length is tested first, so an empty name never reaches a.name[0], and longer key names
    // other than backspace are refused.
    if (a.name.size() == 1 && kPlaneNameKeys.find(a.name[0]) != std::string_view::npos) continue;
    return std::make_pair(a.line, "key '" + a.name +
                                      "' is not on the name keyboard (A to Z, ! ? & @ * $ # + -, 0 to 9, _ . "
                                      "and space)");
  }
  return std::nullopt;
}

AirplanePlay playAirplane(script::State& s, std::optional<engine::AutoplayPolicy> policy, double untilMs,
                          const std::function<bool()>& stop) {
  AirplanePlay out;
  engine::Engine& engine = engine::Engine::of(s);
  engine::Input& input = engine::Input::of(s);
  engine::Scenes& scenes = engine::Scenes::of(s);
  std::optional<AirplanePilot> pilot;
  if (policy) pilot.emplace(s, *policy);
  // As a player opens it: the map's plane icon sends a plane across, and the plane is clicked.
  if (!s.global("scenes").get("map").isTable()) scenes.loadModules();
  // The names are those AirplaneMap gives its icon and plane. If any link of this chain fails, the
  // dialog is opened directly below, without a plane.
  if (s.global("scenes").get("map").isTable() && scenes.show("map").isTable() &&
      input.click("airplaneIcon").taker == engine::ClickTaker::kObject)
    input.click("ap");
  Value dialog = scenes.dialog("airplane");
  if (!dialog.isTable()) dialog = scenes.openDialog("airplane", {});
  if (!dialog.isTable()) return out;
  bool entered = false;
  auto frame = [&] {
    script::Watchdog::Scope watch(s, "frame " + std::to_string(engine.frame() + 1));
    // The pilot looks before the frame runs, so its press or release is in place for that frame.
    if (pilot) pilot->look();
    input.runFrame();
    bool now = dialog.get("scoreEntered").toBool();
    // scoreEntered stays true over many frames; only its change from false to true adds a report,
    // and it must drop again before another flight can count.
    if (now && !entered) {
      PlaneFlightReport r;
      r.meters = dialog.get<double>("metersFlown", 0);
      r.coins = static_cast<int>(dialog.get<double>("coinsCollected", 0));
      r.livesLost = static_cast<int>(dialog.get<double>("livesLost", 0));
      r.laps = static_cast<int>(dialog.get<double>("laps", 1));
      r.end = dialog.get<std::string>("flightEnd", "");
      out.flights.push_back(r);
    }
    entered = now;
  };
  // Tested between frames, so the frame under way is always completed, even if it passes untilMs.
  auto going = [&] { return engine.time() < untilMs && !stop() && scenes.isOpen("airplane"); };
  // The flight, and what the input still has to do once the list is up.
  while (going() && !(dialog.get("highscoreShown").toBool() && !input.pending())) frame();
  if (going()) {
    // scorePlace is a number only when the list took the flight; otherwise there is no name to
    // type.
    if (pilot && dialog.get("scorePlace").isNumber()) {
      for (char c : std::string("PILOT")) {
        input.typeKey(std::string(1, c));
        // Each letter gets a frame of its own, so the keyboard handles it before the next arrives.
        frame();
      }
      // Read back from the dialog, so the report shows the name that arrived there rather than the
      // one sent.
      out.typed = dialog.get<std::string>("scoreName", "");
    }
    input.click("continueButton");
    input.click("backButton");
  }
  while (going()) frame();
  // A dialog that closed without a recorded flight does not count as finished, nor does a run
  // stopped while it is still open.
  out.finished = !out.flights.empty() && !scenes.isOpen("airplane");
  out.list = readPlaneScores(s);
  return out;
}

std::string airplaneReport(script::State& s, const AirplanePlay& play) {
  std::ostringstream out;
  engine::Engine& engine = engine::Engine::of(s);
  out << "played airplane (seed " << s.options().seed << "): " << script::plainNumber(engine.time())
      << " ms, " << engine.frame() << " frames" << (play.finished ? "" : ", not to its end") << "\n";
  int n = 0;
  for (const PlaneFlightReport& f : play.flights)
    out << "flight " << ++n << ": " << script::plainNumber(std::floor(f.meters)) << " m, coins " << f.coins
        << ", lives lost " << f.livesLost << ", laps " << f.laps << ", ended by "
        << (f.end == "crash" ? "a crash" : "the parachute") << "\n";
  if (!play.typed.empty()) out << "name typed: " << play.typed << "\n";
  out << "best flights:" << (play.list.empty() ? " none" : "") << "\n";
  // The count starts again for the list. Meters are rounded down, so 1234.9 prints as 1234, and an
  // entry without meters prints as 1.
  n = 0;
  for (const PlaneScore& e : play.list)
    out << "  " << ++n << ". " << script::plainNumber(std::floor(e.meters.value_or(1))) << " m"
        << (e.name.empty() ? "" : "  " + e.name) << "\n";
  return out.str();
}

}  // namespace mivella::game
