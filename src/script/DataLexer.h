/*
 * Splits a text into tokens, one for each call: next() skips blanks, chooses the kind from the
 * first character, and leaves numbers and quoted texts to helpers that move the same cursor and
 * line count. Tokens are never put back, so the caller keeps the current one. Bad input leaves by
 * a thrown ReadError. The Lua state serves to convert numbers, and its stack is level again after
 * each one. The text is held as a view and must outlive the lexer.
 */
#pragma once
// The tokens of saved text for the data-only reader: names, numbers, texts and punctuation,
// read as the runtime reads them.

#include <cstdio>
#include <string>
#include <string_view>

#include "script/Lua.h"

namespace mivella::script::data {

// Not derived from std::exception, so a handler for that type does not catch it;
// readSerialisedData catches it by its own type and turns it into an error result.
struct ReadError {
  std::string message;
};

enum class Tok { End, Name, Number, String, Punct };

struct Token {
  Tok kind = Tok::End;
  std::string text;  // a name, a text's content, or the punctuation
  double number = 0;
  int line = 1;     // where it starts
  int endLine = 1;  // where it ends (a text may span lines)
  // Byte offsets into the whole text, end exclusive, so that slice can give back the spelling of
  // several tokens in a row.
  std::size_t begin = 0, end = 0;
};

inline bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] inline void fail(int line, const std::string& what) {
  throw ReadError{"line " + std::to_string(line) + ": " + what};
}

class Lexer {
 public:
  Lexer(lua_State* L, std::string_view text) : L_(L), s_(text) {}

  Token next() {
    skipBlanks();
    Token t;
    t.line = t.endLine = line_;
    t.begin = pos_;
    // At the end of the text each further call gives an End token again.
    if (pos_ >= s_.size()) {
      t.end = pos_;
      return t;
    }
    char c = s_[pos_];
    if (isLetter(c)) {
      std::size_t start = pos_;
      while (pos_ < s_.size() && (isLetter(s_[pos_]) || isDigit(s_[pos_]))) ++pos_;
      t.kind = Tok::Name;
      t.text = std::string(s_.substr(start, pos_ - start));
    } else if (isDigit(c) || (c == '.' && pos_ + 1 < s_.size() && isDigit(s_[pos_ + 1]))) {
      // A '.' comes here when a digit follows it: ".5" is one number, while the dot in "a.b" is
      // punctuation.
      number(t);
    } else if (c == '"') {
      text(t);
    } else if (std::string_view("=.[]{},;()-/:").find(c) != std::string_view::npos) {
      t.kind = Tok::Punct;
      t.text = std::string(1, c);
      ++pos_;
    } else {
      fail(line_, "unexpected character '" + printableChar(c) + "'");
    }
    t.end = pos_;
    // Taken after the helpers have run, because a text with an escaped line break has moved line_
    // on.
    t.endLine = line_;
    return t;
  }

  std::string_view slice(std::size_t a, std::size_t b) const { return s_.substr(a, b - a); }

 private:
  static std::string printableChar(char c) {
    // Without the unsigned step a byte from 0x80 up could print as a negative number; 0xE9 is
    // shown as \233.
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f) return std::string(1, c);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\%u", u);
    return buffer;
  }

  // A line break as the runtime counts one: "\n", "\r", "\r\n" or "\n\r".
  bool lineBreak() {
    char c = s_[pos_];
    if (c != '\n' && c != '\r') return false;
    ++pos_;
    // A second break character joins the first when the two differ: "\r\n" counts as one line,
    // "\n\n" as two.
    if (pos_ < s_.size() && (s_[pos_] == '\n' || s_[pos_] == '\r') && s_[pos_] != c) ++pos_;
    ++line_;
    return true;
  }

  // Comments are not blanks here: "--" comes out as two '-' tokens, which the reader refuses.
  void skipBlanks() {
    while (pos_ < s_.size()) {
      if (lineBreak()) continue;
      char c = s_[pos_];
      if (c != ' ' && c != '\t' && c != '\v' && c != '\f') return;
      ++pos_;
    }
  }

  void number(Token& t) {
    std::size_t start = pos_;
    while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      std::size_t digits = pos_;
      while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
      // An exponent needs a digit after its optional sign, so "1e" and "1e+" end here.
      if (pos_ == digits) fail(line_, "malformed number");
    }
    // A number may not run into a letter or another dot, which refuses "0x10", "12ab" and "1.2.3".
    if (pos_ < s_.size() && (isLetter(s_[pos_]) || s_[pos_] == '.')) fail(line_, "malformed number");
    // The runtime's own conversion, so that every number the reader takes has the value the
    // runtime gives it, and those it refuses (exponents far out of range) are refused here too.
    std::string_view digits = s_.substr(start, pos_ - start);
    lua_pushlstring(L_, digits.data(), digits.size());
    bool valid = lua_isnumber(L_, -1);
    t.number = lua_tonumber(L_, -1);
    lua_pop(L_, 1);
    if (!valid) fail(line_, "malformed number");
    t.kind = Tok::Number;
  }

  void text(Token& t) {
    int startLine = line_;
    ++pos_;
    std::string out;
    for (;;) {
      if (pos_ >= s_.size()) fail(startLine, "unfinished text");
      char c = s_[pos_++];
      if (c == '"') break;
      if (c == '\n' || c == '\r') fail(startLine, "unfinished text");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= s_.size()) fail(startLine, "unfinished text");
      char e = s_[pos_++];
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'a':
          out += '\a';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'v':
          out += '\v';
          break;
        case '\\':
          out += '\\';
          break;
        case '"':
          out += '"';
          break;
        case '\'':
          out += '\'';
          break;
        case '\n':
        case '\r':
          // Steps back onto the break character so that lineBreak can take a pair as one and count
          // the line; a backslash before "\r\n" adds a single '\n'.
          --pos_;
          lineBreak();
          out += '\n';
          break;
        default: {
          if (!isDigit(e)) fail(line_, "invalid escape in a text");
          int value = e - '0';
          // Takes at most two more digits: "\0651" gives 65, the letter A, and then a plain 1.
          // Three digits can reach 999, hence the range check.
          for (int i = 0; i < 2 && pos_ < s_.size() && isDigit(s_[pos_]); ++i)
            value = value * 10 + (s_[pos_++] - '0');
          if (value > 255) fail(line_, "invalid escape in a text");
          out += static_cast<char>(value);
        }
      }
    }
    t.kind = Tok::String;
    t.text = std::move(out);
  }

  lua_State* L_;
  std::string_view s_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace mivella::script::data
