/*
 * Reads an input file's text into a list of timed actions, one line at a time. Each line is
 * trimmed, the time and the action's name are taken off its front, and what is left is the
 * argument. The previous time and the line of an open press are carried from line to line to check
 * the order. The first bad line throws, so a caller gets either the whole list or none of it.
 */
#include "engine/input/InputFile.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace mivella::engine {
namespace {

// The carriage return counts as space, so files with Windows line ends read the same.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// The next word, taken off the front of s.
std::string_view word(std::string_view& s) {
  // From "500 click a b" this returns "500" and leaves " click a b"; with nothing left it returns
  // an empty word.
  s = trimmed(s);
  std::size_t end = 0;
  while (end < s.size() && !isSpace(s[end])) ++end;
  std::string_view w = s.substr(0, end);
  s.remove_prefix(end);
  return w;
}

// A finite decimal number that is the whole word.
std::optional<double> numberOf(std::string_view w) {
  double value = 0;
  if (w.empty()) return std::nullopt;
  // The end is compared because from_chars stops quietly at the first character that does not fit:
  // "12ms" would pass as 12. It also accepts "inf" and "nan", which the finite test refuses.
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
  if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string quoted(std::string_view w) { return "\"" + std::string(w) + "\""; }

}  // namespace

std::vector<InputAction> parseInputFile(std::string_view text, std::string_view fileName) {
  std::vector<InputAction> actions;
  int lineNumber = 0;
  double previous = 0;
  int heldSince = 0;  // the line of the press that holds the button, or 0
  // A byte-order mark is what some editors begin a UTF-8 file with; it is no part of the first line.
  std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // After a last line without a newline this lies past the end, which ends the loop.
    pos = end + 1;
    ++lineNumber;
    // Builds the error and leaves the throw to the caller, so each refusal shows as a throw where
    // it happens.
    auto fail = [&](const std::string& why) -> InputFileError {
      return InputFileError(std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + why);
    };
    if (line.find('\0') != std::string_view::npos) throw fail("the line holds a NUL byte");
    std::string_view rest = trimmed(line);
    // A "#" starts a comment only at the front of a line; later on it is part of the argument.
    // Skipped lines have already been counted, so reported numbers match the file.
    if (rest.empty() || rest.front() == '#') continue;
    InputAction a;
    a.line = lineNumber;
    std::string_view timeWord = word(rest);
    auto time = numberOf(timeWord);
    if (!time || *time < 0)
      throw fail("the time " + quoted(timeWord) + " is not a number of milliseconds (0 or more)");
    // Equal times are allowed and keep the file's order: 500, 500 passes, then 499 is refused.
    if (*time < previous)
      throw fail("the time " + std::string(timeWord) +
                 " is before the previous line's; lines must be in time order");
    a.time = previous = *time;
    std::string_view kind = word(rest);
    if (kind == "click") {
      a.kind = InputAction::kClick;
      // Inner spaces stay, so a node's name may have several words.
      a.name = std::string(trimmed(rest));
      if (a.name.empty()) throw fail("click needs the name of a node");
    } else if (kind == "clickAt") {
      a.kind = InputAction::kClickAt;
      // x is taken before y, as declarators run left to right. A missing number gives an empty
      // word, which is refused below.
      std::string_view xs = word(rest), ys = word(rest);
      auto x = numberOf(xs), y = numberOf(ys);
      if (!x || !y) throw fail("clickAt needs two numbers, x and y");
      a.x = *x;
      a.y = *y;
      if (!trimmed(rest).empty()) throw fail("clickAt takes x and y only, not " + quoted(trimmed(rest)));
    } else if (kind == "skip") {
      a.kind = InputAction::kSkip;
      if (!trimmed(rest).empty()) throw fail("skip takes nothing, not " + quoted(trimmed(rest)));
    } else if (kind == "answer") {
      a.kind = InputAction::kAnswer;
      std::string_view w = trimmed(rest);
      if (w != "yes" && w != "no") throw fail("answer takes yes or no, not " + quoted(w));
      a.yes = w == "yes";
    } else if (kind == "press" || kind == "release") {
      a.kind = kind == "press" ? InputAction::kPress : InputAction::kRelease;
      if (!trimmed(rest).empty())
        throw fail(std::string(kind) + " takes nothing, not " + quoted(trimmed(rest)));
      if (a.kind == InputAction::kPress && heldSince)
        throw fail("press while the button is held since line " + std::to_string(heldSince) +
                   "; a release must come between");
      if (a.kind == InputAction::kRelease && !heldSince) throw fail("release without a press before it");
      heldSince = a.kind == InputAction::kPress ? lineNumber : 0;
    } else if (kind == "key") {
      a.kind = InputAction::kKey;
      std::string_view k = trimmed(rest);
      // A space has to be spelled out because trimming would remove it. Otherwise a single byte
      // from 0x21 to 0x7e passes, so a character of several UTF-8 bytes is refused.
      if (k == "space")
        a.name = " ";
      else if (k == "backspace" || (k.size() == 1 && k[0] > ' ' && k[0] < 0x7f))
        a.name = std::string(k);
      else
        throw fail("key takes one character, space or backspace, not " + quoted(k));
    } else {
      throw fail("unknown action " + quoted(kind) + " (click, clickAt, skip, answer, press, release or key)");
    }
    actions.push_back(std::move(a));
  }
  return actions;
}

}  // namespace mivella::engine
