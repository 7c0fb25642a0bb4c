// The command line refuses what it cannot use, naming the option or the word, with status 2.
#include <gtest/gtest.h>

#include "support/Program.h"

using mivella::test::runProgram;

// Each row is a whole command line of its own, so a new refusal needs just a new row. Bad values
// stand before a good command, so the value alone is at fault.
TEST(CommandLine, RefusesBadValuesAndWordsByName) {
  struct Case {
    std::vector<std::string> args;
    // Some rows give just a piece of the wording, enough to show which word was refused.
    const char* message;
  };
  // The seed's upper bound is tested from both sides: 18446744073709551616 is 2^64, one too many
  // for 64 unsigned bits, and the next test passes 2^64 - 1.
  const Case cases[] = {
      {{"--seed", "12abc", "start"}, "--seed takes a whole number, not '12abc'"},
      {{"--seed", "1.5", "start"}, "--seed takes a whole number, not '1.5'"},
      {{"--seed", "-1", "start"}, "--seed takes a whole number, not '-1'"},
      {{"--seed", "", "start"}, "--seed takes a whole number, not ''"},
      {{"--seed", "18446744073709551616", "start"}, "not '18446744073709551616'"},
      {{"start", "--seed"}, "--seed needs a value"},
      {{"--max-memory", "2x", "start"}, "--max-memory takes a whole number, not '2x'"},
      {{"--max-memory", "1", "start"}, "--max-memory takes a number of megabytes from 16, not '1'"},
      {{"--watchdog", "soon", "start"}, "--watchdog takes a number of seconds (0 for no limit), not 'soon'"},
      {{"--watchdog", "-2", "start"}, "not '-2'"},
      {{"--watchdog", "nan", "start"}, "not 'nan'"},
      {{"--lang", "xx", "start"}, "Unknown language 'xx'"},
      {{"start", "extra"}, "start takes no further words, not 'extra'"},
      {{"script", MIVELLA_SOURCE_DATA_DIR}, "is a folder"},
      {{"script", "-e"}, "script -e needs the code to run"},
      {{"script"}, "script needs a file"},
      {{"--frobnicate", "start"}, "unknown option '--frobnicate'"},
      {{"frobnicate"}, "unknown command 'frobnicate'"},
  };
  for (const auto& c : cases) mivella::test::expectRefused(c.args, c.message);
}

TEST(CommandLine, GoodValuesAreTaken) {
  // The printed comparison holds for whichever number the seed yields, so the expected output
  // doesn't depend on the generator.
  auto run = runProgram({"--seed", "18446744073709551615", "--max-memory", "64", "--watchdog", "2.5",
                         "script", "-e", "print(math.Random(1, 1000) >= 1)"});
  // Ends with: another instance running at the same time adds a line about saving before it.
  auto endsWith = [](const std::string& text, const std::string& end) {
    // The size check must come first: for a 2-character text and a 5-character end, the unsigned 2
    // - 5 would wrap and compare would throw std::out_of_range.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  };
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(endsWith(run.output, "true\n")) << run.output;
  // The word after -e is the code, whatever it looks like.
  auto comment = runProgram({"script", "-e", "--[[ a comment ]] print('ran')"});
  // This code opens with two dashes, as an option does; "ran" appears only if it was run as Lua.
  EXPECT_TRUE(endsWith(comment.output, "ran\n")) << comment.output;
}
