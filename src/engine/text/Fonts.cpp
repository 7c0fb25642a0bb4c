/*
 * Turns script font descriptors into lookup tables and computes how much room a text takes with
 * them. Fonts::font runs the descriptor's module, has readGlyph check the glyph records, expands
 * kerning groups with kerningPairs and caches the outcome by module, failures included.
 * Fonts::measure needs no state: it decodes the text with codePoints, adds up widths, spacing and
 * kerning, and breaks lines as it goes. Kerning runs and measured texts go through the same
 * decoder, so their code points match.
 */
#include "engine/text/Fonts.h"

#include <algorithm>
#include <cmath>

namespace mivella::engine {
namespace {

using script::Value;

// The order must match the pointer array in readGlyph, since a name and its target share one
// index.
constexpr const char* kGlyphFields[] = {"ix", "iy", "bx", "by", "sw", "sh", "width", "sx", "sy"};

// Infinity equals its own floor, so without the finite test it would pass as a whole number.
bool wholeAtLeast(const Value& v, double least) {
  return v.isNumber() && std::isfinite(v.toNumber()) && std::floor(v.toNumber()) == v.toNumber() &&
         v.toNumber() >= least;
}

double numberOr(const Value& t, const char* key, double fallback) {
  Value v = t.get(key);
  return v.isNumber() && std::isfinite(v.toNumber()) ? v.toNumber() : fallback;
}

// One glyph record; false with the reason when a field is not what a glyph needs.
bool readGlyph(const Value& record, char32_t& c, Glyph& g, std::string& why) {
  if (!record.isTable()) {
    why = "is no glyph record";
    return false;
  }
  Value code = record.get("c");
  // The space lies below 33 and gets its advance from spacewidth instead of a glyph. The upper
  // bound is the last Unicode code point and keeps the cast below in range.
  if (!wholeAtLeast(code, 33) || code.toNumber() > 0x10FFFF) {
    why = "has no code point c from 33";
    return false;
  }
  c = static_cast<char32_t>(code.toNumber());
  double* fields[] = {&g.ix, &g.iy, &g.bx, &g.by, &g.sw, &g.sh, &g.width, &g.sx, &g.sy};
  for (std::size_t i = 0; i < std::size(kGlyphFields); ++i) {
    Value v = record.get(kGlyphFields[i]);
    if (v.isNil()) continue;  // a field that is 0 is left out
    bool offset = std::string_view(kGlyphFields[i]) == "bx" || std::string_view(kGlyphFields[i]) == "by";
    if (!wholeAtLeast(v, offset ? -1e6 : 0)) {
      why = std::string("has a field ") + kGlyphFields[i] + " that is no whole number" +
            (offset ? "" : " from 0");
      return false;
    }
    *fields[i] = v.toNumber();
  }
  return true;
}

}  // namespace

double Font::kern(char32_t left, char32_t right) const {
  auto it = kerning.find({left, right});
  return it == kerning.end() ? 0 : it->second;
}

std::u32string codePoints(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow. For C3 A9, extra is 1, the lead
    // keeps its low bits 3, and 3 * 64 + 0x29 gives 233, the code of é.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
    bool whole = i + extra < text.size() + (extra == 0);
    for (int k = 1; k <= extra && whole; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) whole = false;
      c = (c << 6) | (next & 0x3F);
    }
    if (!whole) {
      // Only the first byte is consumed, so the bytes after a broken sequence are read afresh and
      // a valid character among them survives.
      out.push_back(b);
      ++i;
      continue;
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

// The first character of a run is the left side of its pairs: "AVW,To" gives (A,V), (A,W) and
// (T,o). Runs are split before decoding, so "#2C;" yields a comma that separates nothing.
std::vector<std::pair<char32_t, char32_t>> kerningPairs(std::string_view chars) {
  std::vector<std::pair<char32_t, char32_t>> pairs;
  std::size_t start = 0;
  while (start <= chars.size()) {
    std::size_t comma = chars.find(',', start);
    std::string_view run =
        chars.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    // "#XX;" stands for the character of that code, so a run can hold "," and ";".
    std::u32string decoded;
    std::u32string raw = codePoints(run);
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == U'#') {
        std::size_t end = raw.find(U';', i + 1);
        // One to six hex digits are taken, which keeps the code within 24 bits. Anything else,
        // lowercase digits included, leaves the "#" as a plain character.
        if (end != std::u32string::npos && end > i + 1 && end - i <= 7) {
          char32_t code = 0;
          bool hex = true;
          for (std::size_t k = i + 1; k < end; ++k) {
            char32_t d = raw[k];
            int v = d >= '0' && d <= '9'   ? static_cast<int>(d - '0')
                    : d >= 'A' && d <= 'F' ? static_cast<int>(d - 'A' + 10)
                                           : -1;
            if (v < 0) hex = false;
            code = code * 16 + static_cast<char32_t>(std::max(v, 0));
          }
          if (hex) {
            decoded.push_back(code);
            i = end;
            continue;
          }
        }
      }
      decoded.push_back(raw[i]);
    }
    for (std::size_t i = 1; i < decoded.size(); ++i) pairs.emplace_back(decoded[0], decoded[i]);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return pairs;
}

Fonts& Fonts::of(script::State& state) {
  Engine& e = Engine::of(state);
  if (auto* fonts = e.find<Fonts>()) return *fonts;
  return e.add(std::make_unique<Fonts>(state));
}

std::string Fonts::moduleOf(std::string_view reference) {
  std::string id(reference.substr(0, reference.find(':')));
  return id == "dev_font" ? "engine/dev_font" : "fonts/" + id;
}

const Font* Fonts::font(std::string_view reference) {
  std::string module = moduleOf(reference);
  if (auto it = fonts_.find(module); it != fonts_.end()) return it->second.get();
  // The empty slot goes in before the read, so the early returns below leave a null entry and a
  // later request gets nullptr without reading or warning again. The reference stays valid if
  // other entries are added, as std::map does not move its elements.
  auto& slot = fonts_[module];
  script::Answer desc;
  try {
    desc = state_.dofile(module);
  } catch (const script::ScriptError& e) {
    state_.print("Warning: the font " + std::string(reference) + " cannot be read: " + e.what());
    return nullptr;
  }
  if (!desc.value().isTable()) {
    state_.print("Warning: " + module + " returns no font descriptor");
    return nullptr;
  }
  auto font = std::make_unique<Font>();
  font->module = module;
  font->size = numberOr(desc.value(), "size", 0);
  font->spacewidth = numberOr(desc.value(), "spacewidth", 0);
  font->lineheight = numberOr(desc.value(), "lineheight", 0);
  font->charspacing = numberOr(desc.value(), "charspacing", 0);
  // measure divides by the size, so zero must not get through; numberOr has already turned a
  // missing or non-finite size into 0.
  if (!(font->size > 0)) {
    state_.print("Warning: " + module + ": key size is no positive number; the font is not used");
    return nullptr;
  }
  Value chars = desc.value().get("chars");
  std::size_t n = chars.isTable() ? chars.length() : 0;
  for (std::size_t i = 1; i <= n; ++i) {
    char32_t c = 0;
    Glyph g;
    std::string why;
    if (readGlyph(chars.get(static_cast<double>(i)), c, g, why))
      font->glyphs[c] = g;
    else
      state_.print("Warning: " + module + ": key chars[" + std::to_string(i) + "] " + why + "; left out");
  }
  Value kerning = desc.value().get("kerning");
  std::size_t groups = kerning.isTable() ? kerning.length() : 0;
  for (std::size_t i = 1; i <= groups; ++i) {
    Value group = kerning.get(static_cast<double>(i));
    if (!group.isTable() || !group.get("width").isNumber() || !group.get("chars").isString()) {
      state_.print("Warning: " + module + ": key kerning[" + std::to_string(i) +
                   "] needs a width and chars; left out");
      continue;
    }
    // emplace keeps the first width when a pair occurs in several groups, while a repeated glyph
    // above replaces the earlier one.
    for (const auto& pair : kerningPairs(group.get("chars").toString()))
      font->kerning.emplace(pair, group.get("width").toNumber());
  }
  slot = std::move(font);
  return slot.get();
}

TextSize Fonts::measure(const Font& font, std::string_view text, double textScale, double maxWidth) {
  const double scale = textScale > 0 ? textScale / font.size : 1;
  const double lineHeight = (font.lineheight > 0 ? font.lineheight : font.size) * scale;
  auto advance = [&](const std::u32string& s) {
    double w = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      auto g = font.glyphs.find(s[i]);
      // A character without a glyph adds no width of its own, but the spacing and kerning beside
      // it still count.
      w += s[i] == U' ' ? font.spacewidth : g == font.glyphs.end() ? 0 : g->second.width;
      if (i + 1 < s.size()) w += font.charspacing + font.kern(s[i], s[i + 1]);
    }
    return w * scale;
  };
  TextSize out;
  std::u32string all = codePoints(text);
  std::size_t start = 0;
  while (true) {
    std::size_t end = all.find(U'\n', start);
    std::u32string paragraph =
        all.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
    // Greedy word wrap: a word goes onto the line while the line stays within maxWidth.
    std::u32string line;
    std::size_t i = 0;
    while (true) {
      std::size_t space = paragraph.find(U' ', i);
      std::u32string word =
          paragraph.substr(i, space == std::u32string::npos ? std::u32string::npos : space - i);
      std::u32string tried = line.empty() ? word : line + U' ' + word;
      // With glyphs and space 10 wide, no spacing and maxWidth 50, "aa bb" fits at exactly 50 and
      // "cc" starts the next line. A single word wider than maxWidth stays whole on its line, so
      // the measured width can exceed the limit.
      if (maxWidth > 0 && !line.empty() && advance(tried) > maxWidth) {
        out.width = std::max(out.width, advance(line));
        ++out.lines;
        line = word;
      } else {
        line = tried;
      }
      if (space == std::u32string::npos) break;
      i = space + 1;
    }
    // The paragraph's last line is still open here, so an empty text or paragraph counts as one
    // line of width 0.
    out.width = std::max(out.width, advance(line));
    ++out.lines;
    if (end == std::u32string::npos) break;
    start = end + 1;
  }
  out.height = out.lines * lineHeight;
  return out;
}

}  // namespace mivella::engine
