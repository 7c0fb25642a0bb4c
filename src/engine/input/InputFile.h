#pragma once
// Input files: one timed action per line, times in ms from the start of the run, in order.
//
//   500 click table-a:4        a click on the node of that name (the rest of the line)
//   900 clickAt 1024 760       a click at a point of the view
//   1200 skip                  the player's skip
//   1500 answer yes            the answer to the open yes/no balloon ("yes" or "no")
//   1800 press                 the mouse button pressed (held until a release line)
//   2100 release               and released; a press and its release may share a time (a tap)
//   2400 key A                 a click on the on-screen keyboard's key of that character ("space"
//                              and "backspace" name those two keys)
//
// A press while the button is already held, and a release while it is not, are refused: the
// file would not say what the player does. A file may end with the button held.
//
// Empty lines and lines starting with "#" are left out. Anything else is refused with the
// file's name and the line's number.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mivella::engine {

struct InputAction {
  enum Kind { kClick, kClickAt, kSkip, kAnswer, kPress, kRelease, kKey };
  double time = 0;
  Kind kind = kClick;
  std::string name;  // kClick; kKey: the key (one character, or "backspace")
  double x = 0, y = 0;
  bool yes = false;  // kAnswer
  int line = 0;
};

class InputFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<InputAction> parseInputFile(std::string_view text, std::string_view fileName);

}  // namespace mivella::engine
