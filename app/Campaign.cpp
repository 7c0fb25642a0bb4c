/*
 * Turns the campaign's option list into settings, starts a script state, and steps an automatic
 * player frame by frame until it is done, the play-time limit is reached or, under --strict, a
 * script error has been recorded. The input, the player, the campaign flow and the engine all work
 * on that one state, so it is started up first and the flow is started last, just before the frame
 * loop. The report and the optional record are drawn from the same state after the loop, and only
 * then is the exit status settled.
 */
#include "Campaign.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>

#include "Play.h"
#include "engine/campaign/CampaignPlayer.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/player/PlayerData.h"
#include "engine/scenes/Scenes.h"
#include "engine/startup/Startup.h"
#include "script/TextForms.h"
#include "script/Watchdog.h"

namespace mivella::app {
namespace {

constexpr int kBadInput = 2;
constexpr double kDefaultLimitMs = 8.0 * 60.0 * 60.0 * 1000.0;  // eight hours of play without --for

struct Settings {
  // 0 stands for no --episode: printReport() then leaves the episode out of its first line.
  // parse() stores nothing below 1 here.
  int episode = 0;
  std::optional<double> forMs;
  std::optional<bool> answer;
  std::string recordFile;
  engine::AutoplayPolicy policy = engine::AutoplayPolicy::kGood;
  bool autoplay = false;
  std::optional<engine::SlotId> until;  // stop at the map before this slot
};

// The parse must use up the whole text, so "12a", "1.3", an empty text and a number too large for
// int all give nothing. A minus sign does parse, which is why the caller checks the range.
std::optional<int> whole(std::string_view text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// Answers the message of the first option that is refused, or nothing when all are taken. On a
// refusal s may be partly filled, so the caller must not use it. An option given twice keeps its
// last value.
std::optional<std::string> parse(const std::vector<std::pair<std::string, std::string>>& options,
                                 Settings& s) {
  for (const auto& [option, value] : options) {
    if (option == "--episode") {
      int e = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), e);
      if (value.empty() || ec != std::errc() || end != value.data() + value.size() || e < 1 ||
          e > engine::PlayerData::kEpisodes)
        return "--episode takes an episode from 1 to 6, not '" + value + "'";
      s.episode = e;
    } else if (option == "--for") {
      double ms = -1;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), ms);
      // from_chars also reads "inf" and "nan"; without the isfinite test an infinite limit would
      // never be reached.
      if (value.empty() || ec != std::errc() || end != value.data() + value.size() || !std::isfinite(ms) ||
          ms < 0)
        return "--for takes a number of milliseconds, not '" + value + "'";
      s.forMs = ms;
    } else if (option == "--answer") {
      if (value != "yes" && value != "no") return "--answer takes yes or no, not '" + value + "'";
      s.answer = value == "yes";
    } else if (option == "--record") {
      s.recordFile = value;
    } else if (option == "--until") {
      auto dot = value.find('.');
      // The text is split at the first dot: "2.10" gives episode 2 and slot 10. "2.1.3" fails
      // because its second part, "1.3", is not a whole number, and "2." fails on an empty part.
      auto e = dot == std::string::npos ? std::nullopt : whole(std::string_view(value).substr(0, dot));
      auto n = dot == std::string::npos ? std::nullopt : whole(std::string_view(value).substr(dot + 1));
      if (!e || !n || *e < 1 || *e > engine::PlayerData::kEpisodes || *n < 1 ||
          *n > engine::PlayerData::kSlots)
        return "--until takes EPISODE.SLOT, an episode from 1 to 6 and a slot from 1 to 15, not '" + value +
               "'";
      s.until = engine::SlotId{*e, *n};
    } else if (option == "--autoplay") {
      auto policy = engine::autoplayPolicy(value);
      if (!policy) return "--autoplay takes good or careless, not '" + value + "'";
      s.policy = *policy;
      s.autoplay = true;
    } else {
      return option + " is no option of the campaign's play";
    }
  }
  // Checked after the loop, because --autoplay may stand anywhere among the options.
  if (!s.autoplay) return "the campaign is played with --autoplay";
  return std::nullopt;
}

// The slot's own run: a slot played again shows each run's result, not the saved one.
std::string challengeResult(const engine::SlotPlayed& slot) {
  // Three cases: no result recorded gives no text, otherwise the flag inside decides between won
  // and not won. Testing challengeWon alone would take a lost challenge for a won one.
  return slot.challengeWon ? (*slot.challengeWon ? " (won)" : " (not won)") : "";
}

void printReport(script::State& state, const Settings& s, const engine::CampaignPlayer& player,
                 bool finished) {
  engine::Engine& engine = engine::Engine::of(state);
  engine::CampaignFlow& flow = engine::CampaignFlow::of(state);
  std::cout << "played the campaign" << (s.episode ? ", episode " + std::to_string(s.episode) : std::string())
            << " (seed " << state.options().seed << "): " << script::plainNumber(engine.time()) << " ms, "
            << engine.frame() << " frames" << (finished ? "" : ", not to its end") << "\n";
  for (const auto& slot : flow.slotsPlayed()) {
    // A slot the run broke off in has no final score or stars to show, so it gets a short line of
    // its own.
    if (!slot.ended) {
      std::cout << "slot " << slot.slot.episode << "." << slot.slot.slot << ": not to its end\n";
      continue;
    }
    std::cout << "slot " << slot.slot.episode << "." << slot.slot.slot << ": score "
              << script::plainNumber(slot.score) << ", stars " << slot.stars << ", challenge "
              << (slot.challenge.empty() ? "none" : slot.challenge) << challengeResult(slot) << ", coins "
              << script::plainNumber(slot.coins) << ", bought ";
    std::string bought;
    for (const auto& b : slot.bought) bought += (bought.empty() ? "" : ", ") + b;
    std::cout << (bought.empty() ? "nothing" : bought) << "\n";
  }
  std::cout << "purse: " << script::plainNumber(engine::PlayerData::of(state).money()) << " coins\n";
  if (!player.why().empty()) std::cout << "ended: " << player.why() << "\n";
}

}  // namespace

bool isCampaignOption(std::string_view option) { return option == "--episode" || option == "--until"; }

int campaign(const engine::HostOptions& options,
             const std::vector<std::pair<std::string, std::string>>& playOptions) {
  Settings s;
  if (auto refusal = parse(playOptions, s)) {
    std::cerr << "mivella: " << *refusal << "\n";
    return kBadInput;
  }
  auto state = engine::createState(options);
  engine::Startup startup;
  try {
    startup = engine::startUp(*state);
  } catch (const engine::StartupError& e) {
    std::cerr << "mivella: " << e.what() << "\n";
    return 1;
  }
  engine::Input& input = engine::Input::of(*state);
  input.setAutoAnswer(s.answer.value_or(false));
  engine::CampaignPlayer player(*state, s.policy, s.episode);
  if (s.until) player.stopBefore(*s.until);
  // Where a saved player goes on: the first open slot without a star.
  if (auto from = engine::nextSlotToPlay(*state))
    std::cout << "from slot " << from->episode << "." << from->slot << "\n";
  engine::CampaignFlow::of(*state).start(startup.build.splashDisplayTime, startup.build.splashFadeTime);

  engine::Engine& engine = engine::Engine::of(*state);
  // The limit is counted from the engine's time after start-up, in game milliseconds and not by
  // the clock. With --for 5000 and an engine at 200, play stops once the time reaches 5200.
  const double until = engine.time() + s.forMs.value_or(kDefaultLimitMs);
  const bool strict = options.script.strict;
  while (!player.done() && engine.time() < until && !(strict && !state->errors().empty())) {
    // The scope lasts for one pass of the loop, so its label names just the frame about to run,
    // hence the + 1.
    script::Watchdog::Scope watch(*state, "frame " + std::to_string(engine.frame() + 1));
    player.runFrame();
  }
  printReport(*state, s, player, player.done());
  // The record is written before the strict check below, so a run stopped by a script error still
  // leaves one.
  if (!s.recordFile.empty() && !writeRecord(*state, s.recordFile)) return 1;
  if (strict && !state->errors().empty()) {
    std::cerr << "mivella: stopped at the first script error (--strict)\n";
    return 1;
  }
  // Running out of time is a failure only under the default limit; with --for it is the expected
  // end.
  if (!player.done() && !s.forMs) {
    std::cerr << "mivella: the campaign did not end within " << script::plainNumber(kDefaultLimitMs)
              << " ms of play\n";
    return 1;
  }
  return 0;
}

}  // namespace mivella::app
