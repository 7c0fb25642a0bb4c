/*
 * Plays one level, one map slot or the airplane game from the command line and reports how it
 * went. The options are first checked and gathered into settings, where a bad one throws a refusal
 * that ends the run before a state exists. play() then starts the state, restores a recorded
 * player if asked, notes that player's data for the head of the record, and only then queues input
 * and enters the level. Frames run until the road is done, the time is up or a script error stops
 * them. The report and the record are both read from the engine's own list of entries, so they
 * come after the last frame.
 */
#include "Play.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/harness/Autoplayer.h"
#include "engine/input/Input.h"
#include "engine/input/InputFile.h"
#include "engine/loop/Engine.h"
#include "engine/loop/RecordFields.h"
#include "engine/player/PlayerData.h"
#include "engine/shift/LevelId.h"
#include "engine/shift/Levels.h"
#include "engine/startup/Startup.h"
#include "game/scenes/AirplanePlay.h"
#include "script/Compiler.h"
#include "script/TextForms.h"
#include "script/Watchdog.h"

namespace mivella::app {
namespace {

constexpr int kBadInput = 2;
constexpr double kDefaultLimitMs = 60.0 * 60.0 * 1000.0;  // an hour of play without --for
constexpr std::size_t kMaxInputFileBytes = 16u << 20;

// Thrown by the option helpers and caught only around settingsOf() in play(). It does not derive
// from std::exception, so one thrown later would pass every handler in play() and in main().
struct Refusal {
  std::string message;
};

struct Settings {
  std::string level;
  // Both stay 0 when a level is named. An empty level, not these numbers, is what marks a slot run
  // in what() and play().
  int episode = 0, slot = 0;
  std::optional<double> forMs;
  std::vector<engine::InputAction> input;
  std::optional<bool> answer;
  std::string recordFile;
  std::optional<std::string> startFrom;  // the player data a record began with
  // Empty without --autoplay; the frames are then driven by the scheduled input alone.
  std::optional<engine::AutoplayPolicy> autoplay;
  bool airplane = false;  // the airplane game instead of a level
};

// A whole number without sign or leading zero, all of the text.
std::optional<int> smallWhole(std::string_view s) {
  // The limit of four characters keeps the number far inside int. "0" passes here, while "01" does
  // not.
  if (s.empty() || s.size() > 4 || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  int n = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

void parseSlot(Settings& s, const std::string& text) {
  auto dot = text.find('.');
  // "3.12" gives episode 3 and slot 12. Without a dot both parts stay empty, and "3.1.2" fails
  // because "1.2" is not a whole number.
  auto e = dot == std::string::npos ? std::nullopt : smallWhole(std::string_view(text).substr(0, dot));
  auto n = dot == std::string::npos ? std::nullopt : smallWhole(std::string_view(text).substr(dot + 1));
  if (!e || !n || *e < 1 || *e > engine::PlayerData::kEpisodes || *n < 1 || *n > engine::PlayerData::kSlots)
    throw Refusal{"--slot takes EPISODE.SLOT, an episode from 1 to 6 and a slot from 1 to 15, not '" + text +
                  "'"};
  s.episode = *e;
  s.slot = *n;
}

double parseMilliseconds(const std::string& option, const std::string& text) {
  double ms = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
  // The infinity and not-a-number spellings parse without an error, so they have to be turned away
  // by isfinite.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(ms) || ms < 0)
    throw Refusal{option + " takes a number of milliseconds, not '" + text + "'"};
  return ms;
}

std::vector<engine::InputAction> readInputFile(const std::string& file) {
  std::error_code ec;
  // Opening a folder as a stream succeeds on some platforms and fails only when read, so it is
  // tested first to give a clear message.
  if (std::filesystem::is_directory(file, ec))
    throw Refusal{"--input takes a file, and '" + file + "' is a folder"};
  std::ifstream in(file, std::ios::binary);
  std::string text;
  char buffer[65536];
  // The size is tested before each block, so a huge or endless source is given up after little
  // more than the limit instead of filling memory.
  while (in && text.size() <= kMaxInputFileBytes) {
    in.read(buffer, sizeof buffer);
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  // Only a read that reached the end of the file counts. A file that did not open, a read error
  // and a stop at the size limit all leave the end flag unset.
  if (!in.eof())
    throw Refusal{"cannot read the input file " + file +
                  (text.size() > kMaxInputFileBytes ? ": it is larger than 16 MB" : "")};
  try {
    return engine::parseInputFile(text, file);
  } catch (const engine::InputFileError& e) {
    throw Refusal{e.what()};
  }
}

// The first line of play's record: the player the run began from, as its saved file holds it.
constexpr std::string_view kPlayerLine = "0 player data=";

// Borrows recordLine() for the quoting: the data is put in as an entry's ref, and whatever follows
// the first "ref=" is moved behind kPlayerLine. Text inside the data that looks like "ref=" does
// no harm, since the field's own name comes first. readPlayerLine() reverses this, so the two must
// change together.
std::string playerLine(engine::PlayerData& player) {
  engine::RecordEntry entry;
  entry.kind = "player";
  entry.ref = player.text();
  std::string line = engine::recordLine(entry);  // "0 player ref=..."
  return std::string(kPlayerLine) + line.substr(line.find("ref=") + 4);
}

// The text of a quoted record field (as recordLine writes it), or nothing when it is not one.
std::optional<std::string> unquoted(std::string_view q) {
  if (q.size() < 2 || q.front() != '"' || q.back() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < q.size(); ++i) {
    char c = q[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    // Steps onto the character after the backslash. If that is the last one, it is the closing
    // quote itself, so the text "a\" has no proper end and gives nothing.
    if (++i + 1 >= q.size()) return std::nullopt;
    if (q[i] == 'n') {
      out += '\n';
    } else if (q[i] == 'x' && i + 3 < q.size()) {
      unsigned value = 0;
      auto [end, ec] = std::from_chars(q.data() + i + 1, q.data() + i + 3, value, 16);
      if (ec != std::errc() || end != q.data() + i + 3) return std::nullopt;
      out += static_cast<char>(value);
      i += 2;
    } else if (q[i] == '"' || q[i] == '\\') {
      out += q[i];
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// --start-from: the player data at the head of a record that play wrote.
std::string readPlayerLine(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  const std::string refusal = "--start-from takes a record written by play --record, and " + file;
  if (!in || !std::getline(in, line)) throw Refusal{refusal + " cannot be read"};
  // rfind with position 0 can match only at the start, which makes this a prefix test that does
  // not search the whole line.
  if (line.rfind(kPlayerLine, 0) != 0)
    throw Refusal{refusal + " does not begin with the player it started from"};
  std::string_view value = std::string_view(line).substr(kPlayerLine.size());
  std::optional<std::string> text =
      value.front() == '"' ? unquoted(value) : std::optional<std::string>(value);
  if (!text) throw Refusal{refusal + " has a player line that is not a quoted text"};
  return *text;
}

// The record file is checked before the run, so that a bad path does not cost the whole run.
void checkRecordFile(const std::string& file) {
  std::error_code ec;
  if (file.empty() || std::filesystem::is_directory(file, ec))
    throw Refusal{"--record takes a file to write, not '" + file + "'"};
  // symlink_status looks at the link and not at its target, so a link to a file that does not
  // exist yet counts as existing and is not removed below.
  const bool existed = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
  // Append mode tests for write access without emptying a record that is already there. It creates
  // a missing file, which is removed again once the probe is closed.
  std::ofstream probe(file, std::ios::binary | std::ios::app);
  if (!probe) throw Refusal{"--record: cannot write the record to " + file + ": " + std::strerror(errno)};
  probe.close();
  if (!existed) std::filesystem::remove(file, ec);
}

// A level word without the ".lua" it may end with.
std::string levelIdOf(const std::string& word) {
  // The length test keeps a bare ".lua" whole, so the cut never yields an empty id. "room1_1.lua"
  // becomes "room1_1".
  return word.size() > 4 && word.ends_with(".lua") ? word.substr(0, word.size() - 4) : word;
}

// words[0] is the command and words[1], if there, the level. The words are complete before this
// runs, so an option can be checked against the level wherever it stood on the command line.
Settings settingsOf(const std::vector<std::pair<std::string, std::string>>& options,
                    const std::vector<std::string>& words) {
  Settings s;
  bool slotGiven = false;
  for (const auto& [option, value] : options) {
    if (option == "--slot") {
      parseSlot(s, value);
      slotGiven = true;
    } else if (option == "--for") {
      s.forMs = parseMilliseconds(option, value);
    } else if (option == "--input") {
      s.input = readInputFile(value);
      // The airplane game puts its own demands on the keys in an input file, so they are checked
      // here, while a refusal can still name the file and the place in it.
      if (words.size() == 2 && words[1] == "airplane")
        if (auto bad = game::badPlaneKey(s.input))
          throw Refusal{value + ":" + std::to_string(bad->first) + ": " + bad->second};
    } else if (option == "--answer") {
      if (value != "yes" && value != "no") throw Refusal{"--answer takes yes or no, not '" + value + "'"};
      s.answer = value == "yes";
    } else if (option == "--record") {
      checkRecordFile(value);
      s.recordFile = value;
    } else if (option == "--start-from") {
      s.startFrom = readPlayerLine(value);
    } else if (option == "--autoplay") {
      s.autoplay = engine::autoplayPolicy(value);
      if (!s.autoplay) throw Refusal{"--autoplay takes good or careless, not '" + value + "'"};
    }
  }
  // The order of these checks matters: after them a run without --slot has exactly two words, so
  // the reads of words[1] below stay in range.
  if (words.size() > 2) throw Refusal{"play takes one level, not also '" + words[2] + "'"};
  if (slotGiven && words.size() == 2) throw Refusal{"play takes a level or --slot, not both"};
  if (!slotGiven && words.size() < 2) throw Refusal{"play needs a level id or --slot EPISODE.SLOT"};
  if (!slotGiven && words[1] == "airplane") {
    s.airplane = true;
    s.level = words[1];
  } else if (!slotGiven) {
    s.level = words[1];
    if (!engine::isValidLevelId(levelIdOf(s.level)))
      throw Refusal{"unknown level '" + s.level + "': not a level id"};
  }
  return s;
}

std::string what(const Settings& s) {
  return s.level.empty() ? "slot " + std::to_string(s.episode) + "." + std::to_string(s.slot) : s.level;
}

void printReport(script::State& state, const Settings& s, bool finished) {
  engine::Engine& engine = engine::Engine::of(state);
  std::cout << "played " << what(s) << " (seed " << state.options().seed
            << "): " << script::plainNumber(engine.time()) << " ms, " << engine.frame() << " frames"
            << (finished ? "" : ", not to its end") << "\n";
  // Each level entered, with the sequences it played, in the order of the record.
  std::vector<std::pair<std::string, std::string>> levels;
  for (const auto& entry : engine.record()) {
    if (entry.kind == "level") levels.emplace_back(entry.ref, "");
    // A sequence belongs to the level entered last before it. One recorded before any level has no
    // line to go on and is left out.
    if (entry.kind != "sequence" || levels.empty()) continue;
    std::string& list = levels.back().second;
    list += (list.empty() ? "" : ", ") + entry.ref;
  }
  for (const auto& [level, sequences] : levels)
    std::cout << level << ": sequences " << (sequences.empty() ? "none" : sequences) << "\n";
  for (const auto& end : engine::shiftEnds(state))
    std::cout << end.level << ": score " << script::plainNumber(end.score) << ", stars " << end.stars
              << ", customers served " << end.served << ", lost " << end.lost << "\n";
  // A second pass, so that the results of all shifts stand together ahead of the challenge lines.
  for (const auto& end : engine::shiftEnds(state)) {
    const engine::ChallengeOutcome& c = end.challenge;
    if (c.kind.empty()) continue;
    std::cout << end.level << ": challenge " << c.kind << " (" << c.description << "), goal "
              << script::plainNumber(c.goal) << ", " << c.state << ", progress "
              << script::plainNumber(c.value) << " of " << script::plainNumber(c.goal) << " ("
              << script::plainNumber(std::round(c.progress * 100)) << "%)\n";
  }
}

}  // namespace

namespace {
// The engine's record, after a first line when there is one.
bool writeRecordLines(script::State& state, const std::string& file, const std::string& first) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!first.empty()) out << first << '\n';
  for (const auto& entry : engine::Engine::of(state).record()) out << engine::recordLine(entry) << '\n';
  // Output is buffered, so a full disk may show only on flushing. Testing the stream afterwards
  // covers a failed open, write or flush alike.
  out.flush();
  if (out) return true;
  std::cerr << "mivella: cannot write the record to " << file << "\n";
  return false;
}
}  // namespace

bool writeRecord(script::State& state, const std::string& file) { return writeRecordLines(state, file, ""); }

bool isPlayOption(std::string_view option) {
  return option == "--slot" || option == "--for" || option == "--input" || option == "--answer" ||
         option == "--record" || option == "--start-from";
}

// A word after --autoplay that is no level id and no option was meant as its player: taken, it is
// refused naming the players there are.
bool takesPolicy(std::string_view word) {
  // A policy's name is taken even if it could also be read as a level id. On false the caller
  // leaves the word where it is and uses the default policy.
  if (engine::autoplayPolicy(word)) return true;
  return !word.empty() && word[0] != '-' && word != "airplane" &&
         !engine::isValidLevelId(levelIdOf(std::string(word)));
}

int play(const engine::HostOptions& options,
         const std::vector<std::pair<std::string, std::string>>& playOptions,
         const std::vector<std::string>& words) {
  Settings s;
  try {
    s = settingsOf(playOptions, words);
  } catch (const Refusal& r) {
    std::cerr << "mivella: " << r.message << "\n";
    return kBadInput;
  }
  auto state = engine::createState(options);
  try {
    script::CompilerPause pause(*state);  // start-up runs once: its loops need no traces
    engine::startUp(*state);
  } catch (const engine::StartupError& e) {
    std::cerr << "mivella: " << e.what() << "\n";
    return 1;
  }
  engine::PlayerData& player = engine::PlayerData::of(*state);
  player.publish();
  // The recorded player replaces the one start-up loaded, and this must happen before the data is
  // noted for the record's head and before any level is entered.
  if (s.startFrom) {
    std::string error;
    if (!player.readText(*s.startFrom, &error)) {
      std::cerr << "mivella: --start-from: the record's player is not player data: " << error << "\n";
      return kBadInput;
    }
  }
  // Taken before the first frame changes the player, so that --start-from can later begin another
  // run from the same point.
  const std::string start = playerLine(player);
  engine::Input& input = engine::Input::of(*state);
  input.schedule(std::move(s.input));
  // A player at the controls answers every question; without --answer it says no.
  input.setAutoAnswer(s.autoplay && !s.answer ? std::optional<bool>(false) : s.answer);
  std::optional<engine::Autoplayer> autoplayer;
  if (s.autoplay) autoplayer.emplace(*state, *s.autoplay);

  engine::Engine& engine = engine::Engine::of(*state);
  const bool strict = options.script.strict;
  bool finished = false;
  // Under --strict the first script error leaves the frame it broke as an exception; the run
  // still reports, and writes the record up to that frame, before it fails.
  bool stopped = false;
  try {
    if (s.airplane) {
      // The end time is absolute, so the allowed play is added to the engine's present time. Each
      // normal path of this branch returns; only a script error leads on to the common report
      // below.
      auto played = game::playAirplane(*state, s.autoplay, engine.time() + s.forMs.value_or(kDefaultLimitMs),
                                       [&] { return strict && !state->errors().empty(); });
      std::cout << game::airplaneReport(*state, played);
      finished = played.finished;
      if (!s.recordFile.empty() && !writeRecordLines(*state, s.recordFile, start)) return 1;
      if (strict && !state->errors().empty()) {
        std::cerr << "mivella: stopped at the first script error (--strict)\n";
        return 1;
      }
      if (finished || s.forMs) return 0;
      std::cerr << "mivella: the airplane game did not end within " << script::plainNumber(kDefaultLimitMs)
                << " ms of play\n";
      return 1;
    }
    bool entered;
    // Compared after a failed entry: if the count has grown, the engine has already reported the
    // reason.
    const std::size_t errorsBefore = state->errors().size();
    {
      script::Watchdog::Scope watch(*state,
                                    "entering " + (s.level.empty() ? std::string("the slot") : s.level));
      entered = s.level.empty() ? engine::enterSlot(*state, s.episode, s.slot)
                                : engine::enterLevel(*state, s.level);
    }
    if (!entered) {
      // The engine has said why when it could; one message is enough.
      if (state->errors().size() == errorsBefore)
        std::cerr << "mivella: cannot play " << what(s) << ": it could not be entered\n";
      return kBadInput;
    }
    const double until = engine.time() + s.forMs.value_or(kDefaultLimitMs);
    // Asked before the first frame too, so a road that is done on entering runs no frames at all.
    finished = engine::roadDone(*state);
    while (!finished && engine.time() < until && !(strict && !state->errors().empty())) {
      script::Watchdog::Scope watch(*state, "frame " + std::to_string(engine.frame() + 1));
      // Exactly one of the two advances the frame; calling both would run two frames in one pass
      // and under one watchdog label.
      if (autoplayer)
        autoplayer->runFrame();
      else
        input.runFrame();
      finished = engine::roadDone(*state);
    }
  } catch (const script::ScriptError& e) {
    // A strict run's error was printed where it was raised; any other is printed here.
    if (state->errors().empty() || state->errors().back() != e.what()) {
      std::cerr << e.what() << "\n";
      if (!e.traceback().empty()) std::cerr << e.traceback() << "\n";
    }
    stopped = true;
    finished = false;
  }
  printReport(*state, s, finished);
  // The result is kept and not acted on at once, so that a script error is still named when the
  // record could not be written either. With no record file this counts as done.
  const bool recorded = s.recordFile.empty() || writeRecordLines(*state, s.recordFile, start);
  if (strict && !state->errors().empty()) {
    std::cerr << "mivella: stopped at the first script error (--strict)\n";
    return 1;
  }
  if (stopped) {
    std::cerr << "mivella: stopped by a script error\n";
    return 1;
  }
  if (!recorded) return 1;
  // Progress the player made and the file did not take (a full disk) fails the run; saving that
  // start-up turned off, and said so, does not.
  if (!player.saveFailure().empty()) {
    std::cerr << "mivella: the player's progress was not saved: " << player.saveFailure() << "\n";
    return 1;
  }
  if (!finished && !s.forMs) {
    std::cerr << "mivella: " << what(s) << " did not end within " << script::plainNumber(kDefaultLimitMs)
              << " ms of play\n";
    return 1;
  }
  return 0;
}

}  // namespace mivella::app
