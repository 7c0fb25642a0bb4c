#pragma once
// Random script tables for round trips and reader fuzzing: numbers of every kind (exact at 14
// digits or not, subnormal, infinite, NaN, signed zero), texts with every byte, keys of every
// kind, nested, shared and cyclic tables. Deterministic from the seed. Used by the tests and
// by the long fuzz run.

#include <cstddef>
#include <random>
#include <string>

namespace mivella::test {

// One to four edits of a saved text: a byte replaced or inserted (from the syntax's own
// characters or any byte), a few bytes dropped, or a piece of the text copied elsewhere.
inline void mutate(std::string& text, std::mt19937_64& random) {
  static const char pieces[] = "\r\n\"\\ 0123456789e+-./{}[]=,;tor";
  for (int m = 0, n = 1 + static_cast<int>(random() % 4); m < n && !text.empty(); ++m) {
    std::size_t at = random() % text.size();
    switch (random() % 5) {
      case 0:
        text[at] = pieces[random() % (sizeof pieces - 1)];
        break;
      case 1:
        text.insert(at, 1, pieces[random() % (sizeof pieces - 1)]);
        break;
      case 2:
        text.erase(at, 1 + random() % 3);
        break;
      case 3:
        text[at] = static_cast<char>(random() % 256);
        break;
      default:
        text.insert(at, text.substr(random() % text.size(), random() % 12));
    }
  }
}

// Defines the globals randomSeed(n), randomTable() and sameData(a, b) in a script state.
inline const char* const kRandomDataCode = R"lua(
local seed = 1
function randomSeed(n) seed = n end
local function rnd(n)
  seed = (seed * 1103515245 + 12345) % 2147483648
  return math.floor(seed / 65536) % n
end
local specials = { 0, -0, 1/0, -1/0, 0/0, 2^53, 2^53 + 2, 2^-1074, 2^-1022, 1.7976931348623157e308, 0.1,
  1/3, 123456789012345678, 1e15 + 0.3, -1e-300, 1e21, 1e100 }
local function number()
  local c = rnd(4)
  if c == 0 then return specials[rnd(#specials) + 1] end
  if c == 1 then return rnd(2000) - 1000 end
  if c == 2 then return (rnd(2^30) / (rnd(2^20) + 1)) * 10^(rnd(40) - 20) end
  return 1 + rnd(1000) * 2^-52  -- numbers that agree to 14 digits
end
local function text()
  local s = {}
  for i = 1, rnd(8) do s[i] = string.char(rnd(256)) end
  return table.concat(s)
end
local words = { 'and', 'x', '_a1', 'end', 'a b', '', 'x10', 'x2', '1', 'nil', 'T' }
local function key()
  local c = rnd(5)
  if c == 0 then return words[rnd(#words) + 1] end
  if c == 1 then return text() end
  if c == 2 then local v = number() if v ~= v then return 0.5 end return v end
  if c == 3 then return rnd(6) + 1 end
  return rnd(2) == 0
end
local pool
local function value(depth)
  local c = rnd(11)
  if c < 3 then return number() end
  if c < 5 then return text() end
  if c == 5 then return rnd(2) == 0 end
  if c == 6 then return pool[rnd(#pool) + 1] end  -- shared, or a cycle
  if depth >= 5 then return number() end
  local t = {}
  pool[#pool + 1] = t
  for i = 1, rnd(6) do t[key()] = value(depth + 1) end
  return t
end
function randomTable()
  local t = {}
  pool = { t }
  for i = 1, rnd(8) do t[key()] = value(1) end
  return t
end

-- The same data with the same sharing: tables correspond one to one.
function sameData(a, b, there, back)
  there, back = there or {}, back or {}
  if type(a) ~= type(b) then return false end
  if type(a) == 'number' then
    if a ~= a then return b ~= b end
    return a == b and (a ~= 0 or 1/a == 1/b)
  end
  if type(a) ~= 'table' then return a == b end
  if there[a] ~= nil then return there[a] == b end
  if back[b] ~= nil then return false end
  there[a], back[b] = b, a
  local n = 0
  for k, v in pairs(a) do
    n = n + 1
    if type(k) == 'table' or not sameData(v, rawget(b, k), there, back) then return false end
  end
  for _ in pairs(b) do n = n - 1 end
  return n == 0
end
)lua";

}  // namespace mivella::test
