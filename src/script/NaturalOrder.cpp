/*
 * Walks both texts in step, one stretch without digits and then one digit run at a time, and stops
 * at the first pair that differs. Since runs compare by value, texts with different bytes can
 * answer 0.
 */
#include "script/NaturalOrder.h"

#include <cstddef>

namespace mivella::script {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Compares two digit runs by value without converting them, so runs of any length work.
int compareDigitRuns(std::string_view a, std::string_view b) {
  // Without leading zeros the longer run is the larger number, and runs of equal length compare as
  // bytes: "007" equals "7", and "10" is above "9".
  std::size_t i = 0, j = 0;
  while (i < a.size() && a[i] == '0') ++i;
  while (j < b.size() && b[j] == '0') ++j;
  std::string_view x = a.substr(i), y = b.substr(j);
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  int c = x.compare(y);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int naturalCompare(std::string_view a, std::string_view b) {
  while (!a.empty() || !b.empty()) {
    std::size_t na = 0, nb = 0;
    while (na < a.size() && !isDigit(a[na])) ++na;
    while (nb < b.size() && !isDigit(b[nb])) ++nb;
    std::string_view textA = a.substr(0, na), textB = b.substr(0, nb);
    if (textA != textB) {
      int c = textA.compare(textB);
      return c < 0 ? -1 : 1;
    }
    std::size_t da = na, db = nb;
    while (da < a.size() && isDigit(a[da])) ++da;
    while (db < b.size() && isDigit(b[db])) ++db;
    std::string_view runA = a.substr(na, da - na), runB = b.substr(nb, db - nb);
    int c;
    if (!runA.empty() && !runB.empty()) {
      c = compareDigitRuns(runA, runB);
    } else {
      // One text has ended here, and its empty run orders first: "item" before "item2".
      c = runA.compare(runB);
      c = c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (c != 0) return c;
    a = a.substr(da);
    b = b.substr(db);
  }
  return 0;
}

}  // namespace mivella::script
