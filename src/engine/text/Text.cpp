/*
 * Looks up texts by id and fills strings and numbers into them, for script and engine code alike.
 * Entries are read through lookUp from the script global "texts"; getText answers a missing id
 * with the id in brackets and a warning, while numberSymbols keeps its defaults silently.
 * formatText checks the placeholders and the number of values before it builds output, and raises
 * a ScriptError on a mismatch. installTextComponent adds the script functions to KQ, which must
 * exist by then.
 */
#include "engine/text/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "script/Binding.h"

namespace mivella::engine {
namespace {

// Kept on KQ so that each state warns once per id, however often the id is asked for.
constexpr std::string_view kMissingKey = "__missingTextIds";

std::string joinedCodes() {
  std::string all;
  for (const auto& code : languageCodes()) all += (all.empty() ? "" : ", ") + code;
  return all;
}

// An empty string counts as found, and a number entry is returned as its text.
std::optional<std::string> lookUp(script::State& state, std::string_view id) {
  script::Value text = state.global("texts").get(id);
  if (text.isString() || text.isNumber()) return text.toString();
  return std::nullopt;
}

// Our own fixed formats only; the value is the only thing that comes from outside.
std::string printFixed(double value, int digits) {
  // Spelled out here because printf's names for these values differ between platforms.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  const char* format = digits == 1 ? "%.1f" : "%.2f";
  // The first call only measures. The second needs one byte more for the terminating null, which
  // the last resize drops.
  int size = std::snprintf(nullptr, 0, format, value);
  std::string out(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(out.data(), out.size(), format, value);
  out.resize(static_cast<std::size_t>(size));
  return out;
}

std::string withFraction(std::string fixed, std::string_view fractionSymbol) {
  auto dot = fixed.find('.');
  if (dot != std::string::npos) fixed.replace(dot, 1, fractionSymbol);
  return fixed;
}

enum class Placeholder { Text, OneDecimal, TwoDecimals, Percent };

// The placeholder at fmt[i] (a '%'), with its length; anything we do not take raises.
std::pair<Placeholder, std::size_t> placeholderAt(std::string_view textId, std::string_view fmt,
                                                  std::size_t i) {
  std::string_view rest = fmt.substr(i);
  if (rest.starts_with("%%")) return {Placeholder::Percent, 2};
  if (rest.starts_with("%s")) return {Placeholder::Text, 2};
  if (rest.starts_with("%.1f")) return {Placeholder::OneDecimal, 4};
  if (rest.starts_with("%.2f")) return {Placeholder::TwoDecimals, 4};
  // Name the whole conversion as printf would read it: flags, width, precision, letter.
  std::size_t end = 1;
  // For "%5d" the loop passes the 5 and the step after it takes the d, so the message names "%5d";
  // a lone "%" at the end of a text is named by itself.
  while (end < rest.size() &&
         std::string_view("-+ #0123456789.*lhqjzt").find(rest[end]) != std::string_view::npos)
    ++end;
  if (end < rest.size()) ++end;
  throw script::ScriptError("Text '" + std::string(textId) + "' holds the placeholder '" +
                            std::string(rest.substr(0, end)) +
                            "'; a text may hold only %s, %.1f, %.2f and %%");
}

int kqGetText(script::Call& call) { return call.push(getText(call.state(), call.string(1))); }

int kqToNumberString(script::Call& call) {
  double value = call.number(1);
  // Without the flag a number keeps its plain form: no grouping, a full stop before the fraction.
  NumberSymbols symbols = call.boolean(2) ? numberSymbols(call.state()) : NumberSymbols{"", "."};
  return call.push(toNumberString(value, symbols));
}

}  // namespace

const std::vector<std::string>& languageCodes() {
  static const std::vector<std::string> codes = {"de", "en", "es", "fr", "it", "nl", "pt"};
  return codes;
}

// Codes are compared exactly, so "DE" raises although "de" is known.
void requireLanguageCode(std::string_view code) {
  const auto& codes = languageCodes();
  if (std::find(codes.begin(), codes.end(), code) != codes.end()) return;
  throw script::ScriptError("Unknown language '" + std::string(code) + "' (languages: " + joinedCodes() +
                            ")");
}

const script::Method kKqFunctions[] = {{"getText", kqGetText}, {"toNumberString", kqToNumberString}};

void installTextComponent(script::State& state) {
  // Checked first, so an unknown language raises before the functions are added.
  requireLanguageCode(state.options().language);
  script::addFunctions(state, state.global("KQ"), kKqFunctions);
}

std::string getText(script::State& state, std::string_view id) {
  if (auto text = lookUp(state, id)) return *text;
  script::Value kq = state.global("KQ");
  // The set of reported ids is made on the first miss, so its absence only means that nothing has
  // been reported yet.
  script::Value missing = kq.rawget(kMissingKey);
  if (!missing.isTable()) {
    missing = state.newTable();
    kq.set(kMissingKey, missing);
  }
  if (!missing.rawget(id)) {
    missing.set(id, true);
    state.print("Warning: text id '" + std::string(id) + "' is missing in language '" +
                state.options().language + "'");
  }
  return "[" + std::string(id) + "]";
}

NumberSymbols numberSymbols(script::State& state) {
  NumberSymbols symbols;
  // lookUp is used instead of getText so that a missing symbol keeps the struct's default and puts
  // no bracketed id into a number.
  if (auto grouping = lookUp(state, "DIGIT_GROUPING_SYMBOL")) symbols.grouping = *grouping;
  if (auto fraction = lookUp(state, "FRACTION_SYMBOL")) symbols.fraction = *fraction;
  return symbols;
}

// With "." for grouping and "," for the fraction, 1234567.5 is printed as "1234567.50" and becomes
// "1.234.567,5"; 12 becomes "12".
std::string toNumberString(double value, const NumberSymbols& symbols) {
  std::string fixed = printFixed(value, 2);
  // "nan" and "inf" have no dot to split at and no digits to group.
  if (!std::isfinite(value)) return fixed;
  bool negative = fixed.front() == '-';
  if (negative) fixed.erase(0, 1);
  auto dot = fixed.find('.');
  std::string whole = fixed.substr(0, dot);
  std::string fraction = fixed.substr(dot + 1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // A value that rounds to zero shows no sign ("-0" reads as a fault).
  if (negative && whole == "0" && fraction.empty()) negative = false;

  // For -0.001 the fixed form is "-0.00", which has lost its sign by now and comes out as "0".
  std::string out = negative ? "-" : "";
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // The test counts the digits still to come: with seven digits a symbol goes before index 1 and
    // index 4, where 6 and 3 remain. Without i > 0 a six-digit number would start with one.
    if (i > 0 && (whole.size() - i) % 3 == 0) out += symbols.grouping;
    out += whole[i];
  }
  if (!fraction.empty()) out += symbols.fraction + fraction;
  return out;
}

std::string formatText(std::string_view textId, std::string_view fmt, std::span<const FormatArg> args,
                       std::string_view fractionSymbol) {
  // Read every placeholder first, so a bad text fails whole and never half-filled.
  std::vector<std::pair<std::size_t, std::pair<Placeholder, std::size_t>>> found;
  std::size_t fills = 0;
  for (std::size_t i = fmt.find('%'); i != std::string_view::npos;) {
    auto placeholder = placeholderAt(textId, fmt, i);
    if (placeholder.first != Placeholder::Percent) ++fills;
    found.push_back({i, placeholder});
    // The search resumes behind the whole placeholder, so the second "%" of "%%" is not taken for
    // a new one.
    i = fmt.find('%', i + placeholder.second);
  }
  // Too few and too many values both raise, and the equal count keeps args[next++] below in range.
  if (fills != args.size())
    throw script::ScriptError("Text '" + std::string(textId) + "' holds " + std::to_string(fills) +
                              " placeholder(s) but " + std::to_string(args.size()) + " value(s) were given");

  std::string out;
  std::size_t from = 0, next = 0;
  for (const auto& [at, placeholder] : found) {
    out.append(fmt.substr(from, at - from));
    from = at + placeholder.second;
    if (placeholder.first == Placeholder::Percent) {
      out += '%';
      continue;
    }
    const FormatArg& arg = args[next++];
    bool wantsText = placeholder.first == Placeholder::Text;
    if (wantsText != std::holds_alternative<std::string>(arg))
      throw script::ScriptError("Text '" + std::string(textId) + "': placeholder " + std::to_string(next) +
                                " (" + std::string(fmt.substr(at, placeholder.second)) + ") takes " +
                                (wantsText ? "a text" : "a number") + ", but " +
                                (wantsText ? "a number" : "a text") + " was given");
    if (wantsText) {
      out += std::get<std::string>(arg);
    } else {
      int digits = placeholder.first == Placeholder::OneDecimal ? 1 : 2;
      // Unlike toNumberString, this adds no grouping and keeps trailing zeros: 1234.5 under %.2f
      // with "," gives "1234,50".
      out += withFraction(printFixed(std::get<double>(arg), digits), fractionSymbol);
    }
  }
  out.append(fmt.substr(from));
  return out;
}

std::string formatText(script::State& state, std::string_view textId, std::span<const FormatArg> args) {
  auto text = lookUp(state, textId);
  // Without a text there is nothing to check the values against, so they are ignored and getText
  // supplies the bracketed id and the warning.
  if (!text) return getText(state, textId);
  return formatText(textId, *text, args, numberSymbols(state).fraction);
}

}  // namespace mivella::engine
