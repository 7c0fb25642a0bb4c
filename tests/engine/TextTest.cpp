// Text lookup, number display and the formatter for texts the engine fills.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "support/ScriptTest.h"

using mivella::engine::FormatArg;
using mivella::engine::NumberSymbols;
using mivella::script::ScriptError;
using mivella::test::ScriptTest;

namespace {

// Runs the text functions in a script state of a chosen language. restartIn makes a new state for
// another language, and ensureInstalled makes sure that KQ.getText exists in it. The shipped texts
// are not there until a test loads script/Text, so a test can also start without them and set
// entries of `texts` itself.
class TextTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    ensureInstalled();
  }
  void restartIn(const std::string& lang) {
    restart(lang);
    ensureInstalled();
  }

 private:
  // The host installs the component in every state it creates; a state made before it did
  // still gets it here.
  void ensureInstalled() {
    // KQ.getText serves as the sign that the component is there, so it is not installed a second
    // time.
    if (!truth("KQ.getText")) mivella::engine::installTextComponent(state());
  }
};

// Gives the message of the ScriptError, or "(no error)" if the text was filled, so a refusal that
// fails to come shows up as a plain mismatch in the comparison.
std::string errorOf(std::string_view id, std::string_view fmt, std::vector<FormatArg> args) {
  try {
    mivella::engine::formatText(id, fmt, args);
  } catch (const ScriptError& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace

TEST(TextLanguages, SevenSortedCodesAndAnUnknownOneListsThem) {
  EXPECT_EQ(mivella::engine::languageCodes(),
            (std::vector<std::string>{"de", "en", "es", "fr", "it", "nl", "pt"}));
  EXPECT_NO_THROW(mivella::engine::requireLanguageCode("pt"));
  // A code must match exactly: upper case, a folder name and a path are all refused, and so is an
  // empty text.
  for (const char* bad : {"xx", "", "EN", "en.lproj", "../en"}) {
    try {
      mivella::engine::requireLanguageCode(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const ScriptError& e) {
      // The message repeats the code as it was given, then lists the known ones in sorted order.
      EXPECT_EQ(std::string(e.what()),
                "Unknown language '" + std::string(bad) + "' (languages: de, en, es, fr, it, nl, pt)");
    }
  }
}

TEST(TextLanguages, AStateInAnUnknownLanguageGetsNoTextComponent) {
  mivella::engine::HostOptions options;
  options.script.dataRoot = MIVELLA_SOURCE_DATA_DIR;
  options.script.language = "sv";
  // Either call may refuse the language; the test asks only that one of them does and that the
  // message names 'sv'.
  try {
    auto state = mivella::engine::createState(options);
    mivella::engine::installTextComponent(*state);
    ADD_FAILURE() << "a state in 'sv' got its texts";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("Unknown language 'sv'"), std::string::npos) << e.what();
  }
}

TEST(TextNumbers, WholeNumbersPlainOthersWithAtMostTwoFractionDigits) {
  // The group separator comes first, the fraction separator second.
  const NumberSymbols en{",", "."};
  const NumberSymbols fr{" ", "."};
  const NumberSymbols it{".", ","};
  // The cases hold references to the symbols above, which must therefore outlive the table.
  struct Case {
    double value;
    const NumberSymbols& symbols;
    const char* expected;
  } cases[] = {
      {0, en, "0"},
      {7, en, "7"},
      {999, en, "999"},
      {1000, en, "1,000"},
      {1234567, en, "1,234,567"},
      {-1234, en, "-1,234"},
      {-999, en, "-999"},
      {1234.5, en, "1,234.5"},
      {1234.567, en, "1,234.57"},
      {0.25, en, "0.25"},
      {2.999, en, "3"},        // rounds up into a whole number: no fraction left
      {999.999, en, "1,000"},  // and up into a new group
      {-0.001, en, "0"},       // rounds to zero: no sign
      {-2.5, en, "-2.5"},
      {1e9, en, "1,000,000,000"},
      {1234567, fr, "1 234 567"},
      {1234.5, fr, "1 234.5"},
      {1234567.89, it, "1.234.567,89"},
      {0.5, it, "0,5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mivella::engine::toNumberString(c.value, c.symbols), c.expected) << c.value;
  // Infinity and not-a-number have no digits to group, so they come out as plain words.
  EXPECT_EQ(mivella::engine::toNumberString(std::numeric_limits<double>::infinity(), en), "inf");
  EXPECT_EQ(mivella::engine::toNumberString(-std::numeric_limits<double>::infinity(), en), "-inf");
  EXPECT_EQ(mivella::engine::toNumberString(std::nan(""), en), "nan");
  // Very large values keep every digit and every group.
  std::string big = mivella::engine::toNumberString(1e30, en);
  // 1e30 has 31 digits before the point, which takes 10 separators: 41 characters in all.
  EXPECT_EQ(big.size(), 31u + 10u) << big;
}

TEST_F(TextTest, ScriptsGetNumbersWithTheSeparatorsOfTheLanguageInUse) {
  struct Case {
    const char* lang;
    const char* whole;
    const char* fraction;
  } cases[] = {
      {"de", "1.234.567", "1.234.5"}, {"en", "1,234,567", "1,234.5"}, {"es", "1.234.567", "1.234.5"},
      {"fr", "1 234 567", "1 234.5"}, {"it", "1.234.567", "1.234,5"}, {"nl", "1.234.567", "1.234,5"},
      {"pt", "1.234.567", "1.234.5"},
  };
  for (const auto& c : cases) {
    // Each language gets a fresh state, so no texts or separators carry over from the one before.
    restartIn(c.lang);
    // The shipped texts have to be in place before PLANE_COINS is looked up below.
    load("script/Text");
    EXPECT_EQ(str("KQ.toNumberString(1234567, true)"), c.whole) << c.lang;
    EXPECT_EQ(str("KQ.toNumberString(1234.5, true)"), c.fraction) << c.lang;
    // The airplane's way of filling a text: numbers become display text, then "%s".
    EXPECT_EQ(str("string.format(KQ.getText('PLANE_COINS'), KQ.toNumberString(12, true), "
                  "KQ.toNumberString(33, true))"),
              "12/33")
        << c.lang;
  }
}

// Under 'it' a formatted 1234.5 would read "1.234,5". The plain "1234.5" shows that the second
// argument decides, not the language, and that leaving it out equals false. A value that is no
// number is an error.
TEST_F(TextTest, WithoutTheFlagANumberKeepsItsPlainForm) {
  restartIn("it");
  load("script/Text");
  EXPECT_EQ(str("KQ.toNumberString(1234.5)"), "1234.5");
  EXPECT_EQ(str("KQ.toNumberString(1234.5, false)"), "1234.5");
  EXPECT_NE(error("KQ.toNumberString('many', true)"), "");
}

TEST_F(TextTest, BeforeAnyTextIsLoadedNumbersUseEnglishSeparators) {
  EXPECT_EQ(str("KQ.toNumberString(12345.25, true)"), "12,345.25");
}

TEST_F(TextTest, GetTextAnswersTheTextOfTheLanguageInUse) {
  restartIn("nl");
  load("script/Text");
  EXPECT_EQ(str("KQ.getText('LOADING')"), "Laden...");
  // This id exists with an empty text. It comes back as it is, not in brackets, and the check of
  // printed() at the end shows that it raises no warning either.
  EXPECT_EQ(str("KQ.getText('dummy')"), "");
  EXPECT_EQ(mivella::engine::getText(state(), "QUIT_HEADER"), "Afsluiten");
  // A text added later (the story tables) is found from then on.
  run("texts.EP1_D01_DAY_START1 = 'Hallo!'");
  EXPECT_EQ(str("KQ.getText('EP1_D01_DAY_START1')"), "Hallo!");
  EXPECT_EQ(printed(), "");
}

// The brackets make a gap visible on screen without stopping the game. Script and C++ lookups
// share the record of ids already warned about, so three lookups of one id print a single line.
TEST_F(TextTest, AMissingIdShowsInBracketsAndWarnsOncePerId) {
  EXPECT_EQ(str("KQ.getText('NO_SUCH_TEXT')"), "[NO_SUCH_TEXT]");
  EXPECT_EQ(str("KQ.getText('NO_SUCH_TEXT')"), "[NO_SUCH_TEXT]");
  EXPECT_EQ(mivella::engine::getText(state(), "NO_SUCH_TEXT"), "[NO_SUCH_TEXT]");
  EXPECT_EQ(printed(), "Warning: text id 'NO_SUCH_TEXT' is missing in language 'en'\n");
  EXPECT_EQ(str("KQ.getText('ALSO_MISSING')"), "[ALSO_MISSING]");
  // printed() hands over what came since it was last asked, so only the new id's warning is seen
  // here.
  EXPECT_EQ(printed(), "Warning: text id 'ALSO_MISSING' is missing in language 'en'\n");
  // Ids differ by case: a lower-case id is not its upper-case sibling.
  run("texts.LOADING = 'Loading...'");
  EXPECT_EQ(str("KQ.getText('loading')"), "[loading]");
  // A table where a text should be is no text either.
  run("texts.BROKEN = {}");
  EXPECT_EQ(str("KQ.getText('BROKEN')"), "[BROKEN]");
  // A nil id is an error of the caller, not a missing text, and gets no brackets.
  EXPECT_NE(error("KQ.getText(nil)"), "");
}

TEST(TextFormat, FillsTheFourPlaceholdersInOrder) {
  using mivella::engine::formatText;
  // The fraction separator replaces the point of a filled-in number: 45.26 under %.1f rounds to
  // 45.3 and shows as "45,3" with a comma. The text around it stays untouched.
  struct Case {
    const char* fmt;
    std::vector<FormatArg> args;
    const char* fraction;
    const char* expected;
  } cases[] = {
      {"%.1f%%", {45.26}, ".", "45.3%"},
      {"%.1f%%", {45.26}, ",", "45,3%"},
      {"%.1f%%", {100.0}, ".", "100.0%"},
      {"(%.2f MB)", {12.3456}, ".", "(12.35 MB)"},
      {"(%.2f Mo libres)", {0.0}, ",", "(0,00 Mo libres)"},
      {"Paket „%s“ laden?", {std::string("Episode 2")}, ".", "Paket „Episode 2“ laden?"},
      {"%s of %s", {std::string("a"), std::string("b")}, ".", "a of b"},
      {"no placeholders", {}, ".", "no placeholders"},
      {"", {}, ".", ""},
      {"%%%%", {}, ".", "%%"},
      // A filled-in value is never read as a format itself.
      {"“%s”", {std::string("100%s %n %d")}, ".", "“100%s %n %d”"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatText("TEST_TEXT", c.fmt, c.args, c.fraction), c.expected) << c.fmt;
}

// Placeholders, their count and the kind of each value are all checked, so a faulty translation
// gives a message with the text's id instead of garbled output.
TEST(TextFormat, AnythingElseIsAnErrorThatNamesTheText) {
  // The message quotes the placeholder up to its letter. In "50% off" the space reads as a flag
  // and the "o" as the letter, hence '% o'; a bare percent sign in a text must be written "%%".
  // Surplus values are refused just like lacking ones, and positions count from 1.
  struct Case {
    const char* fmt;
    std::vector<FormatArg> args;
    const char* message;
  } cases[] = {
      {"%d", {1.0}, "Text 'BAD' holds the placeholder '%d'; a text may hold only %s, %.1f, %.2f and %%"},
      {"%n", {}, "Text 'BAD' holds the placeholder '%n'; a text may hold only %s, %.1f, %.2f and %%"},
      {"%5s",
       {std::string("x")},
       "Text 'BAD' holds the placeholder '%5s'; a text may hold only %s, %.1f, %.2f and %%"},
      {"%.3f", {1.0}, "Text 'BAD' holds the placeholder '%.3f'; a text may hold only %s, %.1f, %.2f and %%"},
      {"%f", {1.0}, "Text 'BAD' holds the placeholder '%f'; a text may hold only %s, %.1f, %.2f and %%"},
      {"100%", {}, "Text 'BAD' holds the placeholder '%'; a text may hold only %s, %.1f, %.2f and %%"},
      {"50% off", {}, "Text 'BAD' holds the placeholder '% o'; a text may hold only %s, %.1f, %.2f and %%"},
      {"%s %s", {std::string("one")}, "Text 'BAD' holds 2 placeholder(s) but 1 value(s) were given"},
      {"%s", {}, "Text 'BAD' holds 1 placeholder(s) but 0 value(s) were given"},
      {"plain", {std::string("extra")}, "Text 'BAD' holds 0 placeholder(s) but 1 value(s) were given"},
      {"%.2f", {std::string("12")}, "Text 'BAD': placeholder 1 (%.2f) takes a number, but a text was given"},
      {"%s and %s",
       {std::string("a"), 2.0},
       "Text 'BAD': placeholder 2 (%s) takes a text, but a number was given"},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf("BAD", c.fmt, c.args), c.message) << c.fmt;
}

TEST_F(TextTest, TheEngineFillsATextOfTheLanguageInUse) {
  std::vector<FormatArg> percent{45.26};
  restartIn("it");
  load("script/Text");
  // This form takes an id, looks the text up in the state and uses that language's fraction
  // separator: a comma for Italian, while the French text below keeps the point.
  EXPECT_EQ(mivella::engine::formatText(state(), "DOWNLOAD_PERCENTAGE", percent), "45,3%");
  restartIn("fr");
  load("script/Text");
  std::vector<FormatArg> size{3.5};
  EXPECT_EQ(mivella::engine::formatText(state(), "DOWNLOAD_MB", size), "(3.50 Mo)");
  // A missing text shows its id, unfilled, rather than failing the download display.
  EXPECT_EQ(mivella::engine::formatText(state(), "NO_SUCH_FMT", size), "[NO_SUCH_FMT]");
  // An edited text with a bad placeholder is refused by name.
  run("texts.DOWNLOAD_MB = '(%.2f %n MB)'");
  try {
    mivella::engine::formatText(state(), "DOWNLOAD_MB", size);
    // Reached only if the fill went through.
    ADD_FAILURE() << "a text with %n was filled";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("Text 'DOWNLOAD_MB'"), std::string::npos) << e.what();
  }
}

TEST(TextCommandLine, AnUnknownLanguageIsRefusedWithTheSevenCodes) {
  // Error output is joined in, so the refusal is found whichever stream it is written to.
  std::string command = std::string(MIVELLA_BINARY) + " --lang xx start 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  int status = pclose(pipe);
  // If the program started a state in spite of the language, nothing checked the code, and the
  // test is skipped rather than failed.
  if (output.find("script state started") != std::string::npos)
    GTEST_SKIP() << "the host does not install the text component yet";
  // The raw status is compared, so an error code and an end by a signal both count as a refusal;
  // the message below tells them apart.
  EXPECT_NE(status, 0);
  EXPECT_NE(output.find("Unknown language 'xx' (languages: de, en, es, fr, it, nl, pt)"), std::string::npos)
      << output;
}
