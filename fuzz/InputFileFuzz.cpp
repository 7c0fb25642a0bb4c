// The long run of the input file's fuzzing, outside the test suite: random input files and
// mutations of them. The parser must refuse a text by file and line, or answer actions in time
// order that, written out again, parse to the same actions. Usage: mivella_fuzz_input [inputs] [seed]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "FuzzRun.h"
#include "engine/input/InputFile.h"
#include "support/RandomData.h"

namespace {

using mivella::engine::InputAction;
using mivella::engine::InputFileError;
using mivella::engine::parseInputFile;
using mivella::fuzz::report;

// Generates input files, damages copies of them, and checks what parseInputFile makes of each.
// Accepted actions go through written and a second parse, and same compares the two lists; the
// first broken rule ends the run through report. One seeded generator drives both the files and
// the mutations, so an input depends on all the draws before it, and replaying it means running
// from the start with the same seed.
std::string number(double x) {
  char buffer[40];
  // Seventeen significant digits identify a double exactly, which the exact comparison in same
  // depends on: 1/7 is written as 0.14285714285714285, where plain %g would give 0.142857.
  std::snprintf(buffer, sizeof buffer, "%.17g", x);
  return buffer;
}

std::string randomFile(std::mt19937_64& random) {
  static const char* const names[] = {"stove", "table-a:4", "counter", "x", "a b", "QUIT"};
  std::string text = random() % 4 == 0 ? "\xEF\xBB\xBF" : "";
  double time = 0;
  for (int n = static_cast<int>(random() % 8); n > 0; --n) {
    if (random() % 6 == 0) text += random() % 2 ? "# a note\n" : "\n";
    // Steps are never negative, so times stay in order, though a step of 0 can repeat one.
    // Dividing by 7 gives fractions that need all their digits.
    time += static_cast<double>(random() % 500) / (random() % 3 == 0 ? 7 : 1);
    text += number(time) + " ";
    switch (random() % 6) {
      case 0:
        text += std::string("click ") + names[random() % 6];
        break;
      case 1:
        text += "clickAt " + number(static_cast<double>(random() % 4096) - 1024) + " " +
                number(static_cast<double>(random() % 2000) / 3);
        break;
      case 2:
        text += "skip";
        break;
      case 3:
        text += random() % 2 ? "answer yes" : "answer no";
        break;
      case 4:  // a tap: the button pressed and let go at once
        text += "press\n" + number(time) + " release";
        break;
      default:
        text += std::string("key ") + (random() % 3 ? "A" : random() % 2 ? "space" : "backspace");
    }
    text += random() % 5 == 0 ? "\r\n" : "\n";
  }
  return text;
}

std::string written(const std::vector<InputAction>& actions) {
  std::string text;
  for (const InputAction& a : actions) {
    text += number(a.time);
    switch (a.kind) {
      case InputAction::kClick:
        text += " click " + a.name;
        break;
      case InputAction::kClickAt:
        text += " clickAt " + number(a.x) + " " + number(a.y);
        break;
      case InputAction::kSkip:
        text += " skip";
        break;
      case InputAction::kAnswer:
        text += a.yes ? " answer yes" : " answer no";
        break;
      case InputAction::kPress:
        text += " press";
        break;
      case InputAction::kRelease:
        text += " release";
        break;
      case InputAction::kKey:
        // A space key is held as a single blank, which would vanish among the separators, so it is
        // written as the word.
        text += " key " + (a.name == " " ? std::string("space") : a.name);
        break;
    }
    text += "\n";
  }
  return text;
}

bool same(const std::vector<InputAction>& a, const std::vector<InputAction>& b) {
  // Equal sizes are checked first because the loop indexes b by the length of a.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].time != b[i].time || a[i].kind != b[i].kind || a[i].name != b[i].name || a[i].x != b[i].x ||
        a[i].y != b[i].y || a[i].yes != b[i].yes)
      return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const auto [inputs, seed] = mivella::fuzz::runOf(argc, argv);
  std::mt19937_64 random(seed);
  long accepted = 0, refused = 0;
  std::string base;
  for (long i = 0; i < inputs; ++i) {
    // Input 0 is an original, so base is filled before any mutation. Inputs 1 to 9 each mutate a
    // fresh copy of it, so damage does not pile up from one to the next.
    bool original = i % 10 == 0;
    if (original) base = randomFile(random);
    std::string text = base;
    if (!original) mivella::test::mutate(text, random);
    std::vector<InputAction> actions;
    try {
      actions = parseInputFile(text, "in.txt");
    } catch (const InputFileError& e) {
      // An unmutated file is well formed by construction, so its refusal is a failure; only
      // mutated texts may be refused.
      if (original) report("a written file is refused", text + "\n" + e.what());
      if (std::string(e.what()).rfind("in.txt:", 0) != 0) report("a refusal names no line", e.what());
      ++refused;
      continue;
    }
    ++accepted;
    double previous = 0;
    for (const InputAction& a : actions) {
      // The finite test is needed beside the order test, since a NaN time compares false with
      // previous and would pass. Equal times are allowed, as a tap has its press and release
      // together.
      if (!std::isfinite(a.time) || a.time < previous || !std::isfinite(a.x) || !std::isfinite(a.y) ||
          (a.kind == InputAction::kClick && a.name.empty()))
        report("an accepted action is out of order or not finite", text);
      previous = a.time;
    }
    std::vector<InputAction> again;
    try {
      again = parseInputFile(written(actions), "again.txt");
    } catch (const InputFileError& e) {
      report("the actions written out again are refused", text + "\n" + e.what());
    }
    if (!same(actions, again)) report("the actions written out again read differently", text);
  }
  // Reached only when no check failed, since report exits with status 1.
  std::printf("%ld input files: %ld accepted and read back alike, %ld refused by line\n", inputs, accepted,
              refused);
  return 0;
}
