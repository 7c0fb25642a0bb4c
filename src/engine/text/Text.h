#pragma once
// Texts of the current language: lookup by id, numbers with the language's separators, and
// the one formatter for texts that the engine fills itself.
//
// Texts come from data files that anyone can edit, so none of them is ever handed to printf
// as a format: formatText reads the placeholders itself and takes only "%s", "%.1f", "%.2f"
// and "%%".

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "script/State.h"

namespace mivella::engine {

// The two-letter codes of the language folders ("<code>.lproj"), sorted.
const std::vector<std::string>& languageCodes();

// Raises a ScriptError naming the code and listing the known ones when code is not one of them.
void requireLanguageCode(std::string_view code);

// Sets KQ.getText and KQ.toNumberString. The state's language must be a known code; the
// global `texts` is the host's to create.
void installTextComponent(script::State& state);

// The text of an id in `texts`. A missing id answers the id in brackets ("[SOME_ID]") and
// prints one warning per id and state, so a missing text shows on screen and play goes on.
std::string getText(script::State& state, std::string_view id);

struct NumberSymbols {
  std::string grouping = ",";
  std::string fraction = ".";
};

// DIGIT_GROUPING_SYMBOL and FRACTION_SYMBOL of the current language; English ones when
// `texts` does not hold them yet.
NumberSymbols numberSymbols(script::State& state);

// Display form of a number: digits grouped by threes, whole numbers without fraction digits,
// others rounded to at most two fraction digits, trailing zeros dropped ("1,234.5").
std::string toNumberString(double value, const NumberSymbols& symbols);

using FormatArg = std::variant<std::string, double>;

// Fills fmt, the text of textId, with args in order: "%s" takes a text, "%.1f" and "%.2f" a
// number (written with fractionSymbol), "%%" is a percent sign. Any other placeholder, a count
// of args that differs from the placeholders', or an arg of the wrong kind raises a ScriptError
// that names textId.
std::string formatText(std::string_view textId, std::string_view fmt, std::span<const FormatArg> args,
                       std::string_view fractionSymbol = ".");

// The same for the text of textId in the current language, with its fraction symbol. A missing
// text answers its bracketed id unfilled.
std::string formatText(script::State& state, std::string_view textId, std::span<const FormatArg> args);

}  // namespace mivella::engine
