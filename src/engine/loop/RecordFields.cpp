/*
 * Turns a record entry into one line of text: the fields that are set are picked in a fixed order,
 * then written after the frame and kind, with quotes where a text could be misread.
 */
#include "engine/loop/RecordFields.h"

#include <cstdio>

namespace mivella::engine {
namespace {

std::string numberText(double x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.14g", x);
  return buffer;
}

bool needsQuotes(const std::string& s) {
  if (s.empty()) return true;
  // Read as unsigned, so bytes above 0x7f, as in UTF-8 letters, don't count as negative and force
  // quotes.
  for (unsigned char c : s)
    if (c <= ' ' || c == '"' || c == '=' || c == '\\' || c == 0x7f) return true;
  return false;
}

std::string quoted(const std::string& s) {
  if (!needsQuotes(s)) return s;
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < ' ' || c == 0x7f) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace

std::vector<RecordField> recordFields(const RecordEntry& e) {
  std::vector<RecordField> out;
  auto text = [&](const char* name, const std::string& v) {
    if (!v.empty()) out.push_back({name, true, v, 0});
  };
  auto number = [&](const char* name, double v) {
    if (v != 0) out.push_back({name, false, {}, v});
  };
  text("node", e.node);
  text("ref", e.ref);
  text("emitter", e.emitter);
  number("pan", e.pan);
  number("x", e.x);
  number("y", e.y);
  number("width", e.width);
  number("height", e.height);
  return out;
}

// An entry of frame 3 with kind "sound", node "my cat", ref "meow:sound" and pan 0 gives: 3 sound
// node="my cat" ref=meow:sound. The entry's time is not written.
std::string recordLine(const RecordEntry& e) {
  std::string line = std::to_string(e.frame) + " " + quoted(e.kind);
  for (const RecordField& f : recordFields(e)) {
    line += ' ';
    line += f.name;
    line += '=';
    line += f.isText ? quoted(f.text) : numberText(f.number);
  }
  return line;
}

}  // namespace mivella::engine
