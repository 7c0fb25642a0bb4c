#pragma once
// The bitmap fonts: their descriptors read once per state, and texts measured with them, so
// that labels have a size headless. A text is measured at its label's text scale (the glyphs
// are drawn at the descriptor's size), pairs kerned as the descriptor's groups say, and wrapped
// by word at the label's width.
//
// Descriptors are data: a glyph record that is malformed is left out with one message naming
// the font's module and the key, and the font works without that glyph.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/loop/Engine.h"
#include "script/State.h"

namespace mivella::engine {

struct Glyph {
  double ix = 0, iy = 0, bx = 0, by = 0, sw = 0, sh = 0, width = 0, sx = 0, sy = 0;
};

struct Font {
  std::string module;  // "fonts/vag_rounded_kq"
  double size = 0, spacewidth = 0, lineheight = 0, charspacing = 0;
  std::map<char32_t, Glyph> glyphs;
  std::map<std::pair<char32_t, char32_t>, double> kerning;
  double kern(char32_t left, char32_t right) const;
};

struct TextSize {
  double width = 0, height = 0;
  int lines = 0;
};

// The code points of a UTF-8 text; a byte that starts no character stands for itself.
std::u32string codePoints(std::string_view text);
// The pairs of a kerning group's `chars`: runs split at ",", "#XX;" decoded inside a run.
std::vector<std::pair<char32_t, char32_t>> kerningPairs(std::string_view chars);

class Fonts final : public Component {
 public:
  static constexpr ComponentId kId = ComponentId::kFonts;
  static Fonts& of(script::State& state);  // made on first use
  explicit Fonts(script::State& state) : state_(state) {}

  // The font of a resource reference ("vag_rounded_kq_small:default"); nullptr, with one
  // message, when its descriptor cannot be read.
  const Font* font(std::string_view reference);
  // The module of a font's descriptor: "fonts/<id>", or the engine's "engine/dev_font".
  static std::string moduleOf(std::string_view reference);

  // The size of text at textScale (0: the descriptor's size), wrapped by word at maxWidth (0:
  // no wrapping); lines also break at "\n".
  static TextSize measure(const Font& font, std::string_view text, double textScale, double maxWidth);

 private:
  script::State& state_;
  std::map<std::string, std::unique_ptr<Font>> fonts_;  // by module; nullptr: could not be read
};

}  // namespace mivella::engine
