// The interface texts of the seven languages as data. Code names text ids without checking
// that they exist and fills placeholders without checking how many there are, so both are
// checked here, for every language.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "support/FloaterTextIds.h"
#include "support/ScriptTest.h"

using mivella::engine::languageCodes;
using mivella::test::ScriptTest;

namespace {

// Ids that code and descriptors name, beside those of the floater styles and of the challenge
// table (read from it).
const std::vector<std::string> kNamedIds = {
    // read by the engine's own components
    "GAME_TITLE", "dummy", "LOADING", "QUIT_HEADER", "QUESTION_QUIT", "CLICK_TO_CONTINUE",
    "DIGIT_GROUPING_SYMBOL", "FRACTION_SYMBOL", "ERROR", "ERROR_HELP", "ERROR_NO_DRIVER",
    "ERROR_WRONG_DIRECTX", "ERROR_NO_HARDWARESUPPORT", "ERROR_OUT_OF_MEMORY", "ERROR_WRONG_DRIVER",
    "DOWNLOAD_PACKAGE", "DOWNLOAD_PERCENTAGE", "DOWNLOAD_ROAMING", "DOWNLOAD_INSUFFICIENT_SPACE",
    "DOWNLOAD_MB", "DOWNLOAD_FREE_SPACE", "DOWNLOAD_NOT_CONNECTED", "DOWNLOAD_MANIFEST_ERROR",
    "DOWNLOAD_DL_ERROR", "DOWNLOAD_INSTALL_ERROR", "CONTENT_STATUS", "CONTENT_NAME_2", "CONTENT_NAME_3",
    "CONTENT_NAME_4",
    // floaters the game's code creates
    "EVENT_SCORE_ONE_DONE", "EVENT_SCORE_ONE_DONE_FMT", "EVENT_SCORE_ALL_DONE", "MOUSE_FOUND",
    "MOUSE_FOUND_FMT", "RESERVATION_SUCCESS", "RESERVATION_SUCCESS_FMT", "RESERVATION_CALL_MISSED",
    "RESERVATION_FAILED", "RESERVATION_MADE", "CHALLENGE_COMPLETED", "CHALLENGE_FAILED",
    // first-shift tutorial
    "TUTORIAL_QUESTION", "TUTORIAL_0", "TUTORIAL_1", "TUTORIAL_2", "TUTORIAL_3", "TUTORIAL_4", "TUTORIAL_5",
    "TUTORIAL_6", "TUTORIAL_6b", "TUTORIAL_7a", "TUTORIAL_8", "TUTORIAL_9", "TUTORIAL_10", "TUTORIAL_10a",
    "TUTORIAL_10b", "TUTORIAL_10c", "TUTORIAL_11", "TUTORIAL_12", "TUTORIAL_13",
    // level scripts, scenery, level start, airplane
    "LIESL_FOOD", "DEBUG_BIRD_AWAY", "SCORE", "CLICK_TO_FLY", "PLANE_DISTANCE", "PLANE_LAP", "PLANE_METERS",
    "PLANE_COINS", "NO_HIGHSCORES"};

// What each text holds of placeholders, in order; every other text holds none.
std::string expectedPlaceholders(const std::string& id) {
  // Built once, on the first call. The values have the form placeholdersOf returns, so an escaped
  // percent sign counts as a token: "%.1f%%" is one conversion plus one "%%", and PLANE_COINS has
  // two "%s" with the words between them dropped.
  static const std::map<std::string, std::string> formatted = {{"DOWNLOAD_PERCENTAGE", "%.1f%%"},
                                                               {"DOWNLOAD_ROAMING", "%s"},
                                                               {"DOWNLOAD_MB", "%.2f"},
                                                               {"DOWNLOAD_FREE_SPACE", "%.2f"},
                                                               {"DOWNLOAD_DL_ERROR", "%s"},
                                                               {"PLANE_METERS", "%s"},
                                                               {"PLANE_LAP", "%s"},
                                                               {"PLANE_COINS", "%s%s"}};
  if (auto it = formatted.find(id); it != formatted.end()) return it->second;
  // Ids with this suffix need no row above: EVENT_SCORE_ONE_DONE_FMT gives "%s",
  // EVENT_SCORE_ONE_DONE gives nothing. The length test asks for at least one character before the
  // suffix.
  if (id.size() > 4 && id.ends_with("_FMT")) return "%s";
  return "";
}

// Every conversion the formatted-output notation would read, whether or not we take it.
std::string placeholdersOf(const std::string& text) {
  // Gathers the tokens in order and drops the text between them: "(%.2f MB)" becomes "%.2f".
  // Comparing that one string checks number, order and precision of the placeholders together.
  std::string found;
  for (std::size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i)) {
    std::size_t end = i + 1;
    if (end < text.size() && text[end] == '%') {
      ++end;
    } else {
      // Skips flags, width, precision and length modifiers; the character after them is taken as
      // the conversion letter, whatever it is. A bare percent sign in prose therefore shows up
      // too: in "5 % off" the space counts as a flag and the token is "% o".
      while (end < text.size() &&
             std::string_view("-+ #0123456789.*lh").find(text[end]) != std::string_view::npos)
        ++end;
      if (end < text.size()) ++end;
    }
    found += text.substr(i, end - i);
    // Resuming behind the token keeps the second sign of "%%" from being read as the start of
    // another one.
    i = end;
  }
  return found;
}

// Binary mode hands over the bytes as they are on disk, so a carriage return at a line's end stays
// and fails the entry pattern below. A file that cannot be opened yields an empty string, which
// the caller has to test for.
std::string readData(const std::string& relative) {
  std::ifstream in(std::string(MIVELLA_SOURCE_DATA_DIR) + "/" + relative, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class TextsTest : public ScriptTest {
 protected:
  // The ids of the challenge table's descriptions and failure texts.
  std::vector<std::string> challengeIds() {
    load("script/Scores");
    std::vector<std::string> ids;
    auto rooms = state().global("challenges");
    // Lua lists start at 1, so both loops run up to and including the length. Entries without a
    // string under a key are passed over; the caller pins the total instead.
    for (std::size_t r = 1; r <= rooms.length(); ++r) {
      auto room = rooms.get(static_cast<double>(r));
      for (std::size_t s = 1; s <= room.length(); ++s) {
        auto entry = room.get(static_cast<double>(s));
        for (const char* key : {"description", "fail"})
          if (auto id = entry.get(key); id.isString()) ids.push_back(id.toString());
      }
    }
    return ids;
  }

  // The texts of one language, as the start-up file leaves them.
  std::map<std::string, std::string> textsOf(const std::string& lang) {
    // Each language starts from a restart. The state stays loaded with lang afterwards, and
    // callers rely on it: str, run and formatText work on the language textsOf was last called
    // for.
    restart(lang);
    load("script/Text");
    std::map<std::string, std::string> all;
    auto texts = state().global("texts");
    for (const auto& key : texts.sortedKeys()) {
      auto value = texts.get(key.toString());
      EXPECT_TRUE(key.isString() && value.isString()) << lang << ": " << key.toString() << " is no text";
      all[key.toString()] = value.toString();
    }
    return all;
  }
};

}  // namespace

TEST_F(TextsTest, EveryNamedIdExistsInEveryLanguage) {
  std::vector<std::string> ids = kNamedIds;
  auto challenges = challengeIds();
  // 96 ids in all. Without this stop, an emptied table would shorten the list and the checks below
  // would pass on fewer ids.
  ASSERT_EQ(challenges.size(), 6u * 15u + 6u) << "the challenge table changed shape";
  ids.insert(ids.end(), challenges.begin(), challenges.end());
  ids.insert(ids.end(), kFloaterTextIds.begin(), kFloaterTextIds.end());
  for (const auto& lang : languageCodes()) {
    auto texts = textsOf(lang);
    for (const auto& id : ids) EXPECT_TRUE(texts.count(id)) << lang << ": " << id << " is missing";
    EXPECT_EQ(str("language"), "English") << lang;
  }
}

TEST_F(TextsTest, EveryTextHoldsExactlyThePlaceholdersItsUserFills) {
  for (const auto& lang : languageCodes()) {
    // Goes over every text, not just those with a row in expectedPlaceholders, so a stray percent
    // sign in plain prose is compared with an empty string and fails.
    for (const auto& [id, text] : textsOf(lang))
      EXPECT_EQ(placeholdersOf(text), expectedPlaceholders(id))
          << lang << ": " << id << " = \"" << text << "\"";
    // The system's own road: numbers as display text through "%s".
    run(R"lua(
      local n = KQ.toNumberString and KQ.toNumberString(1234, true) or "1234"
      for id, text in pairs(texts) do
        if id:sub(-4) == "_FMT" then string.format(text, n) end
      end
      string.format(texts.PLANE_METERS, n)
      string.format(texts.PLANE_LAP, n)
      string.format(texts.PLANE_COINS, n, n)
    )lua");
  }
}

TEST_F(TextsTest, TheEngineFillsItsTextsInEveryLanguage) {
  using mivella::engine::FormatArg;
  const std::vector<std::pair<std::string, std::vector<FormatArg>>> uses = {
      {"DOWNLOAD_PERCENTAGE", {12.5}},
      {"DOWNLOAD_MB", {3.25}},
      {"DOWNLOAD_FREE_SPACE", {100.0}},
      {"DOWNLOAD_ROAMING", {std::string("Episode 2")}},
      {"DOWNLOAD_DL_ERROR", {std::string("Episode 2")}}};
  for (const auto& lang : languageCodes()) {
    textsOf(lang);
    for (const auto& [id, args] : uses) {
      std::string filled = mivella::engine::formatText(state(), id, args);
      // Filling turns "%%" into a single sign at the very end: "12.5%" has five characters and the
      // sign at index 4. In the other texts a remaining percent sign would mean a placeholder left
      // unfilled.
      EXPECT_EQ(filled.find('%'), id == "DOWNLOAD_PERCENTAGE" ? filled.size() - 1 : std::string::npos)
          << lang << ": " << filled;
    }
  }
}

TEST_F(TextsTest, SharedTextsAndQuotationMarks) {
  const std::string typographic = "Mivella - Wrenna\u2019s Hearth Haven";
  const std::string plain = "Mivella - Wrenna's Hearth Haven";
  // German closes with the very character English opens with. es, it and pt use two apostrophes,
  // which need no escaping inside a double-quoted Lua string; the French strings carry the inner
  // space, so leaving it out fails.
  const std::map<std::string, std::pair<std::string, std::string>> quotes = {
      {"de", {"„", "“"}},   {"en", {"“", "”"}}, {"es", {"''", "''"}}, {"fr", {"« ", " »"}},
      {"it", {"''", "''"}}, {"nl", {"“", "”"}}, {"pt", {"''", "''"}}};
  for (const auto& lang : languageCodes()) {
    auto texts = textsOf(lang);
    bool plainApostrophe = lang == "es" || lang == "it" || lang == "pt";
    EXPECT_EQ(texts["GAME_TITLE"], plainApostrophe ? plain : typographic) << lang;
    EXPECT_EQ(texts["dummy"], "") << lang;
    EXPECT_EQ(texts["DOWNLOAD_PERCENTAGE"], "%.1f%%") << lang;
    EXPECT_EQ(texts["DOWNLOAD_MB"], lang == "fr" ? "(%.2f Mo)" : "(%.2f MB)") << lang;
    const std::string& fly = texts["CLICK_TO_FLY"];
    EXPECT_EQ(fly.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << lang << ": " << fly;
    // at() throws for a code without a row, so a new language needs one here and in the separators
    // table below.
    const auto& [open, close] = quotes.at(lang);
    for (const char* id : {"DOWNLOAD_ROAMING", "DOWNLOAD_DL_ERROR"})
      EXPECT_NE(texts[id].find(open + "%s" + close), std::string::npos) << lang << ": " << texts[id];
  }
}

TEST_F(TextsTest, NumberSeparatorsOfEachLanguage) {
  const std::map<std::string, std::pair<std::string, std::string>> separators = {
      {"de", {".", "."}}, {"en", {",", "."}}, {"es", {".", "."}}, {"fr", {" ", "."}},
      {"it", {".", ","}}, {"nl", {".", ","}}, {"pt", {".", "."}}};
  for (const auto& lang : languageCodes()) {
    auto texts = textsOf(lang);
    // French groups with a plain space, code 32, not a no-break space.
    EXPECT_EQ(texts["DIGIT_GROUPING_SYMBOL"], separators.at(lang).first) << lang;
    EXPECT_EQ(texts["FRACTION_SYMBOL"], separators.at(lang).second) << lang;
  }
}

// The modules are line-by-line tables, so a text tool (or a reader that never runs them) can
// take them apart; the languages stay in step, id for id.
TEST(TextsFiles, OneEntryALineTheSameIdsInTheSameOrderEverywhere) {
  // Group 1 is the id, group 2 the text. A backslash in the text takes the next character with it,
  // so an escaped quote does not end it; a trailing Lua comment is allowed, anything else after
  // the closing quote is not.
  const std::regex entry(R"re(^texts\["([^"\\]+)"\] = "((?:[^"\\]|\\.)*)"(\s*--.*)?$)re");
  // Filled from the first language in languageCodes, which is then compared with itself; the
  // others are held against it.
  std::vector<std::string> englishOrder;
  for (const auto& lang : languageCodes()) {
    std::string file = lang + ".lproj/script/Text.lua";
    std::string text = readData(file);
    ASSERT_FALSE(text.empty()) << file;
    std::vector<std::string> order;
    std::set<std::string> seen;
    int languageLines = 0;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch m;
      if (line.empty() || line.starts_with("--")) continue;
      if (line == "language = \"English\"") {
        ++languageLines;
        continue;
      }
      if (!std::regex_match(line, m, entry)) {
        ADD_FAILURE() << file << ":" << number << ": not a text entry: " << line;
        continue;
      }
      // Lua lets a later assignment replace an earlier one silently, so a doubled id is invisible
      // in the loaded table and only shows here, in the source.
      EXPECT_TRUE(seen.insert(m[1]).second) << file << ":" << number << ": " << m[1] << " set twice";
      order.push_back(m[1]);
    }
    EXPECT_EQ(languageLines, 1) << file;
    // front and back on an empty vector are undefined, so the test has to stop here.
    ASSERT_FALSE(order.empty()) << file;
    EXPECT_EQ(order.front(), "GAME_TITLE") << file;
    EXPECT_EQ(order.back(), "CLICK_TO_FLY") << file;
    if (englishOrder.empty()) englishOrder = order;
    EXPECT_EQ(order, englishOrder) << file << " differs from " << languageCodes().front() << " in its ids";
  }
}
