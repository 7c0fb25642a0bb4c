// The bitmap fonts and the languages' image lists as data, and what the engine makes of them:
// texts measured headless, and lettered images that differ per language inside the same size.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/text/Fonts.h"
#include "engine/text/Text.h"
#include "support/ScriptTest.h"

namespace {

using namespace mivella::engine;
using mivella::test::ScriptTest;

// Loads fonts, texts and image lists into a scripted state and compares what the engine holds
// afterwards with figures written out here. The font tests fetch a Font from the state, then
// either read its glyph table directly or pass it to Fonts::measure. The language tests restart
// first and load scripts afterwards, since everything they read hangs on the current state. The
// image lists are compared as text in Lua, then handed to addResourceList, which has to happen
// before findResource can look into them.
const char* const kFonts[] = {"vag_rounded_kq", "vag_rounded_kq_small", "dev_font"};

class FontsTest : public ScriptTest {
 protected:
  // An unknown id is recorded as a failure and answered with an empty static Font, so the
  // reference stays valid after the call. A glyphs.at() on that empty font throws.
  const Font& font(const char* id) {
    const Font* f = Fonts::of(state()).font(id);
    EXPECT_TRUE(f) << id;
    static Font none;
    return f ? *f : none;
  }
  // Scale 0 measures at the font's own size, and the last 0 means no wrapping width.
  double width(const char* id, const std::string& text, double scale = 0) {
    return Fonts::measure(font(id), text, scale, 0).width;
  }
};

TEST_F(FontsTest, TheDescriptorsPackTheirGlyphsAsTheyTell) {
  struct Tell {
    const char* font;
    const char* glyph;  // c ix iy bx by sw sh width sx sy
  };
  // The small font's two rows can be traced: glyph 8 of packing row 5 starts at sx 115 and glyph
  // 11 at sx 148, so glyphs 8, 9 and 10 are 33 wide together, 6 of it glyph 8.
  const Tell tells[] = {{"vag_rounded_kq", "33 5 6 42 19 13 54 25 257 389"},
                        {"vag_rounded_kq", "42 0 12 37 19 27 29 29 1 690"},
                        {"vag_rounded_kq", "48 8 6 36 19 42 54 42 346 389"},
                        {"vag_rounded_kq_small", "33 8 5 4 6 6 18 8 115 114"},
                        {"vag_rounded_kq_small", "48 11 5 2 6 14 18 14 148 114"},
                        {"dev_font", "33 1 9 3 7 4 10 9 11 117"},
                        {"dev_font", "48 3 9 1 7 8 10 8 21 117"}};
  // The field order must match the strings above. The cast makes a double print as 5 and not as
  // 5.000000.
  auto text = [](char32_t c, const Glyph& g) {
    std::string out = std::to_string(static_cast<int>(c));
    for (double v : {g.ix, g.iy, g.bx, g.by, g.sw, g.sh, g.width, g.sx, g.sy})
      out += " " + std::to_string(static_cast<int>(v));
    return out;
  };
  for (const Tell& t : tells) {
    const Font& f = font(t.font);
    // stoi stops at the first space, so "33 5 6 ..." gives character 33.
    char32_t c = static_cast<char32_t>(std::stoi(t.glyph));
    // Ends the test here, because at() below would throw on an absent character.
    ASSERT_TRUE(f.glyphs.count(c)) << t.font << " " << t.glyph;
    EXPECT_EQ(text(c, f.glyphs.at(c)), t.glyph) << t.font;
  }
  // Each packing row starts at 1 and every glyph follows the one before it.
  for (const char* id : kFonts) {
    const Font& f = font(id);
    std::map<int, std::vector<const Glyph*>> rows;
    for (const auto& [c, g] : f.glyphs) rows[static_cast<int>(g.iy)].push_back(&g);
    for (auto& [row, glyphs] : rows) {
      // The order in which the glyphs are walked need not be the packing order, so ix decides it
      // before positions are added up.
      std::sort(glyphs.begin(), glyphs.end(), [](auto a, auto b) { return a->ix < b->ix; });
      // Expected left edge of the next glyph. In dev_font, glyph 1 of row 9 starts at 11 and is 4
      // wide, so glyph 2 must start at 15.
      double x = 1;
      for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // Comparing ix with the running index rules out both a gap and a duplicate in the row.
        EXPECT_EQ(glyphs[i]->ix, i) << id << " row " << row;
        EXPECT_EQ(glyphs[i]->sx, x) << id << " row " << row;
        EXPECT_EQ(glyphs[i]->sy, glyphs[0]->sy) << id << " row " << row;
        x += glyphs[i]->sw;
      }
    }
  }
  struct Range {
    const char* font;
    int last, bxLo, bxHi, byLo, byHi;
  };
  for (const Range& r :
       {Range{"vag_rounded_kq", 51, 34, 42, 13, 61}, Range{"vag_rounded_kq_small", 52, 2, 4, 4, 19},
        Range{"dev_font", 53, 1, 4, 6, 14}}) {
    const Font& f = font(r.font);
    // Both ends are included, and at() also demands that every character from 33 to the last one
    // exists.
    for (char32_t c = 33; c <= static_cast<char32_t>(r.last); ++c) {
      const Glyph& g = f.glyphs.at(c);
      EXPECT_TRUE(g.bx >= r.bxLo && g.bx <= r.bxHi && g.by >= r.byLo && g.by <= r.byHi)
          << r.font << " " << int(c);
    }
  }
  EXPECT_EQ(font("dev_font").kerning.size(), 0u);
  EXPECT_EQ(font("dev_font").lineheight, 0);
  EXPECT_EQ(font("vag_rounded_kq").kerning.size(), 156u);
  EXPECT_EQ(font("vag_rounded_kq_small").kerning.size(), 77u);
  // Entries the loader leaves out are reported in the output, so a complaint about these fonts
  // would show here.
  EXPECT_EQ(printed(), "");
}

TEST_F(FontsTest, EveryCharacterOfEveryLanguagesTextsHasAGlyph) {
  for (const auto& lang : languageCodes()) {
    restart(lang);
    load("script/Text");
    load("script/Room1_Text");
    // One set serves both fonts, so a character missing in either is counted once. The space is
    // exempt because spacewidth measures it.
    std::set<char32_t> missing;
    for (const char* id : {"vag_rounded_kq", "vag_rounded_kq_small"}) {
      const Font& f = font(id);
      for (const auto& key : state().global("texts").sortedKeys())
        for (char32_t c : codePoints(state().global("texts").get(key.toString()).toString()))
          if (c != U' ' && !f.glyphs.count(c)) missing.insert(c);
    }
    // The set is ordered, so the character named is the lowest missing code point.
    EXPECT_TRUE(missing.empty()) << lang << ": " << missing.size() << " characters without a glyph, first U+"
                                 << std::hex << (missing.empty() ? 0 : static_cast<int>(*missing.begin()));
  }
}

TEST_F(FontsTest, KerningGroupsDecodeToTheirPairs) {
  using Pairs = std::vector<std::pair<char32_t, char32_t>>;
  struct Case {
    const char* chars;
    Pairs pairs;
  };
  // A group's first character pairs with each one after it, in order. A comma ends the group, and
  // one at the very end adds no empty group. A comma or semicolon meant as a character is
  // therefore written by its hex code: "T#2C;.:#3B;Aru" gives seven pairs, the first T with a
  // comma.
  const Case cases[] = {
      {"?TY", {{U'?', U'T'}, {U'?', U'Y'}}},
      {"rmn", {{U'r', U'm'}, {U'r', U'n'}}},
      {"T#2C;.:#3B;Aru",
       {{U'T', U','}, {U'T', U'.'}, {U'T', U':'}, {U'T', U';'}, {U'T', U'A'}, {U'T', U'r'}, {U'T', U'u'}}},
      {"’s,¿TY", {{U'’', U's'}, {U'¿', U'T'}, {U'¿', U'Y'}}},
      {"AV,", {{U'A', U'V'}}},
  };
  for (const Case& c : cases) EXPECT_EQ(kerningPairs(c.chars), c.pairs) << c.chars;
}

TEST_F(FontsTest, TextsMeasureWithAdvancesSpacesKerningAndWrapping) {
  const Font& small = font("vag_rounded_kq_small");
  const double a = small.glyphs.at(U'A').width, t = small.glyphs.at(U'T').width;
  EXPECT_EQ(width("vag_rounded_kq_small", "AT"), a + t - 2);                  // kerned closer
  EXPECT_EQ(width("vag_rounded_kq_small", "A T"), a + small.spacewidth + t);  // no pair across a space
  EXPECT_EQ(width("vag_rounded_kq_small", "AT", 48), 2 * (a + t - 2));  // text scale 48: twice the size 24
  // The pair LY is drawn 10 closer than the two advances.
  EXPECT_EQ(width("vag_rounded_kq", "LY"),
            font("vag_rounded_kq").glyphs.at(U'L').width + font("vag_rounded_kq").glyphs.at(U'Y').width - 10);
  // A known string: "Score:" in the small font at its own size.
  double score = 0;
  // The plain sum of advances is expected, so no neighbouring pair in this word may be kerned.
  for (char32_t c : codePoints("Score:")) score += small.glyphs.at(c).width;
  EXPECT_EQ(width("vag_rounded_kq_small", "Score:"), score);
  EXPECT_EQ(score, 68);
  // Wrapping by word: a line takes words while it stays within the width.
  const double first = width("vag_rounded_kq_small", "Buy this for");
  TextSize one = Fonts::measure(small, "Buy this for 5 coins?", 24, 0);
  // The limit equals the width of "Buy this for" exactly, so a line may fill it completely. One
  // less pushes "for" down and gives three lines: "Buy this", "for 5", "coins?".
  TextSize wrapped = Fonts::measure(small, "Buy this for 5 coins?", 24, first);
  EXPECT_EQ(one.lines, 1);
  EXPECT_EQ(wrapped.lines, 2);
  // The width reported is that of the widest line, not the limit as such.
  EXPECT_EQ(wrapped.width, first);
  EXPECT_EQ(Fonts::measure(small, "Buy this for 5 coins?", 24, first - 1).lines, 3);
  EXPECT_EQ(wrapped.height, 2 * 25);
  EXPECT_EQ(Fonts::measure(small, "a\nb", 24, 0).lines, 2);
  // The developer font's line height of 0 is its size.
  EXPECT_EQ(Fonts::measure(font("dev_font"), "x", 0, 0).height, 15);
}

TEST_F(FontsTest, AMalformedGlyphIsLeftOutWithOneMessage) {
  auto options = defaultOptions();
  // The data root has to be changed before the restart that uses it.
  options.script.dataRoot = std::string(MIVELLA_SOURCE_DATA_DIR) + "/../tests/fixtures/fonts";
  restart(options);
  const Font& f = font("broken:default");
  EXPECT_EQ(f.glyphs.size(), 2u);
  EXPECT_EQ(f.glyphs.at(U'C').ix, 1);
  EXPECT_EQ(f.glyphs.at(U'A').ix, 0) << "a field left out is 0";
  // The advances 9 and 7, less 2 for kerning, plus 5 for the space make 19. B has no glyph and
  // adds nothing.
  EXPECT_EQ(Fonts::measure(f, "AC B", 0, 0).width, 9 + 7 - 2 + 5);
  EXPECT_EQ(printed(),
            "Warning: fonts/broken: key chars[2] has a field width that is no whole number from 0; left out\n"
            "Warning: fonts/broken: key kerning[2] needs a width and chars; left out\n");
}

class ImageListsTest : public ScriptTest {};

TEST_F(ImageListsTest, EveryLanguageListsTheSameImagesWithItsOwnLettering) {
  const char* const head[] = {"balloon_no",  "balloon_ok", "balloon_yes",    "button_play",
                              "button_skip", "day_ends",   "episode_title1", "episode_title2"};
  // Filled by the first language and compared with each later one. The Lua below passes the
  // optional fields through tostring, because table.concat does not accept booleans or nil.
  std::string reference;
  std::set<double> yesWidths;
  for (const auto& lang : languageCodes()) {
    restart(lang);
    load("script/LocalizedCompiledResources");
    // Everything but the frames, as one text, must be the same in every language.
    run(R"lua(
      local parts = {}
      for i, e in ipairs(resourceList) do
        local f = e.f[1]
        assert(#e.f == 1 and f.x == 1 and f.y == 1, e.id)
        assert((f.rx or 0) + f.w <= e.w and (f.ry or 0) + f.h <= e.h, e.id)
        parts[i] = table.concat({ e.id, e.file, e.w, e.h, e.sections, tostring(e.allowPvr),
                                  tostring(e.targetGameResolutionId), tostring(e.multiResolution) }, "|")
      end
      shared = table.concat(parts, "\n")
    )lua");
    // Lua counts from 1, so head[0] is compared with resourceList[1].
    for (std::size_t i = 0; i < std::size(head); ++i)
      EXPECT_EQ(str("resourceList[" + std::to_string(i + 1) + "].id"), head[i]) << lang;
    if (reference.empty()) reference = str("shared");
    EXPECT_EQ(str("shared"), reference) << lang;
    addResourceList(state(), state().global("resourceList"), "script/LocalizedCompiledResources");
    auto yes = findResource(state(), "balloon_yes:gamescene", "");
    ASSERT_TRUE(yes);
    EXPECT_EQ(yes->w, 174);
    // The image stays 174 wide in every language while its frame may differ, so only the frame's
    // width is collected.
    yesWidths.insert(yes->frames.at(0).w);
    // The level start names its play button in "default"; the list holds it in "gamescene".
    auto play = findResource(state(), "button_play:default", "");
    ASSERT_TRUE(play);
    EXPECT_EQ(play->frames.at(0).ry, 0) << "a frame without ry is at the top";
    EXPECT_FALSE(play->allowPvr);
    EXPECT_TRUE(findResource(state(), "button_skip:gamescene", "")->allowPvr)
        << "absent: the catalogue's default";
    if (lang == "en") {
      // Copies the frame, so it does not depend on the lookup's result staying alive.
      const ResourceFrame f = findResource(state(), "episode_title1:gamescene", "")->frames.at(0);
      EXPECT_EQ(std::vector<double>({f.x, f.y, f.w, f.h, f.rx, f.ry, f.sw, f.sh}),
                std::vector<double>({1, 1, 462, 207, 486, 14, 834, 374}));
    }
    if (lang == "de") {
      EXPECT_EQ(findResource(state(), "day_ends:gamescene", "")->frames.at(0).sh, 182);
    }
  }
  // Languages may share a width, but a single list served to all of them would leave just one
  // value here.
  EXPECT_GE(yesWidths.size(), 4u) << "the lettering's width differs between languages";
}

}  // namespace
