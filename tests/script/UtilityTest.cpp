/*
 * Exercises the helpers that scripts call for numbers, paths, random draws, lists, copies, text
 * and parsing. Short cases are Lua expressions handed straight to truth. Longer ones first run a
 * block that leaves its results in Lua globals, which truth, num and str then read back. The block
 * therefore has to run before its checks, and the results must not be declared local, or the later
 * chunks could not see them.
 */
#include <gtest/gtest.h>

#include "support/ScriptTest.h"

using mivella::test::ScriptTest;

namespace {

// The expression is also printed when its check fails, so it has to identify the case by itself.
struct Expect {
  const char* expr;  // must be true
};

}  // namespace

TEST_F(ScriptTest, NumberHelpers) {
  // arrayMod wraps into 1..n rather than 0..n-1, so 0 of 3 gives 3 and 4 gives 1; a table stands
  // for its length. mod takes the sign of its divisor. inv_lerp answers 0 when both ends are
  // equal, where a plain division would have a zero divisor. reduceSpeed takes 2 off 5 over 1000
  // to leave 3, and stops at 0 from either side instead of changing sign.
  const Expect cases[] = {
      {"math.arrayMod(0, 3) == 3"},
      {"math.arrayMod(4, 3) == 1"},
      {"math.arrayMod(5, {1, 2, 3}) == 2"},
      {"math.mod(-1, 3) == 2"},
      {"math.mod(1, -3) == -2"},
      {"math.clamp(2, 2, 5) == 2 and math.clamp(9, 2, 5) == 5 and math.clamp(3, 2, 5) == 3"},
      {"math.sign(0) == 1 and math.sign(-2) == -1 and math.sign0(0) == 0 and math.sign0(-0.5) == -1"},
      {"math.inv_lerp(5, 2, 2) == 0 and math.inv_lerp(3, 2, 4) == 0.5"},
      {"math.lerp(0.25, 0, 8) == 2"},
      {"math.isInteger(1.0) and not math.isInteger(1.5)"},
      {"math.scalarEqual(0.1 + 0.2, 0.3) and not math.scalarEqual(1, 1.001)"},
      {"math.reduceSpeed(1000, 5, 2) == 3 and math.reduceSpeed(1000, 1, 2) == 0"},
      {"math.reduceSpeed(1000, -5, 2) == -3 and math.reduceSpeed(1000, -1, 2) == 0"},
      {"math.jcurve(0.5) == 0.25 and math.rcurve(0.5) == 0.75 and math.scurve(0.5) == 0.5 and "
       "math.linear(0.3) == 0.3"},
      {"math.distance({x=0, y=0}, {x=3, y=4}) == 5 and math.distanceSquared({x=0, y=0}, {x=3, y=4}) == 25"},
  };
  for (const auto& c : cases) EXPECT_TRUE(truth(c.expr)) << c.expr;
}

TEST_F(ScriptTest, CalcNewSpeedAndPosNeverPassesTheTarget) {
  // The step, position, target and speed come first, and the new position and speed come back, so
  // the loop feeds each result into the next step. Crossing is recorded inside the loop because an
  // overshoot that later returned to 100 would not show in the final position.
  run(R"(
    pos, speed = 0, 0
    crossed = false
    for i = 1, 200 do
      pos, speed = math.calcNewSpeedAndPos(16, pos, 100, speed, 400, 2000, 100)
      if pos > 100 then crossed = true end
    end
    -- Starting on the target and moving away does not snap back.
    awayPos, awaySpeed = math.calcNewSpeedAndPos(100, 50, 50, 10, 20, 1, 1)
    -- No going back when the flag is false.
    _, stay = math.calcNewSpeedAndPos(100, 60, 50, 5, 20, 100, 100, false)
  )");
  EXPECT_FALSE(truth("crossed"));
  // Exact equality needs the helper to land on the target and zero the speed; merely coming close
  // would fail.
  EXPECT_TRUE(truth("pos == 100 and speed == 0"));
  EXPECT_TRUE(truth("awayPos ~= 50"));
  // Position 60 is already past target 50, and with the last argument false the speed of 5 comes
  // back unchanged.
  EXPECT_EQ(num("stay"), 5);
}

TEST_F(ScriptTest, Polylines) {
  // The segments are 5 and 10 long. pathLength has to run before cached is read, since it stores
  // each segment's length on a point. Distance 10 lies 5 into the second segment, giving y = 4 + 5
  // = 9.
  run(R"(
    line = { {x=0, y=0}, {x=3, y=4}, {x=3, y=14} }
    total = math.pathLength(line)
    cached = line[1].distance
    mid = math.positionAlong(line, 10)
    beyond = math.positionAlong(line, 99)
    smooth = math.smoothened(line, 4)
    single = math.smoothened({ {x=1, y=1} }, 4)
    flat = math.positionAlong({ {x=2, y=2}, {x=2, y=2} }, 0)
  )");
  EXPECT_EQ(num("total"), 15);
  EXPECT_EQ(num("cached"), 5);
  EXPECT_TRUE(truth("mid.x == 3 and mid.y == 9"));
  // Past the end the last point's coordinates come back in a separate table, so changing the
  // answer leaves the line alone.
  EXPECT_TRUE(truth("beyond.x == 3 and beyond.y == 14 and beyond ~= line[3]"));
  EXPECT_EQ(num("#smooth"), 9);  // (3 - 1) * 4 + 1
  // With 4 samples a segment, entry 5 is where the second segment starts, so the smoothed path
  // still passes through the middle point.
  EXPECT_TRUE(truth("smooth[1].x == 0 and smooth[9].y == 14 and smooth[5].x == 3 and smooth[5].y == 4"));
  EXPECT_EQ(num("#single"), 0);
  // Both points coincide, so the segment has no length to divide by; a NaN coordinate would fail
  // these comparisons.
  EXPECT_TRUE(truth("flat.x == 2 and flat.y == 2"));
  EXPECT_NE(error("math.smoothened(line, 0)").find("sample"), std::string::npos);
}

TEST_F(ScriptTest, RandomBoundsAndDistributions) {
  // range draws n times and returns the lowest value, the highest, whether all were whole, and a
  // tally by value.
  run(R"(
    function range(draw, n)
      local lo, hi, whole, seen = math.huge, -math.huge, true, {}
      for i = 1, n do
        local v = draw()
        lo, hi = math.min(lo, v), math.max(hi, v)
        if v % 1 ~= 0 then whole = false end
        seen[v] = (seen[v] or 0) + 1
      end
      return lo, hi, whole, seen
    end
    a_lo, a_hi, a_whole, a_seen = range(function() return math.Random(5) end, 5000)
    b_lo, b_hi, b_whole = range(function() return math.Random(0.5) end, 2000)
    c_lo, c_hi, c_whole = range(function() return math.Random(3, 1) end, 2000)
    d_lo, d_hi = range(function() return math.Random(2, 2) end, 50)
    e_lo, e_hi, e_whole = range(function() return math.Random(0.6, 1.0) end, 2000)
    f_lo, f_hi, f_whole = range(function() return math.Random(1.0, 2.0) end, 2000)
    g_lo, g_hi = range(function() return math.Random(2.5) end, 2000)
    h_lo, h_hi = range(function() return math.Random() end, 2000)
    z = math.Random(0)
  )");
  EXPECT_TRUE(truth("a_lo == 1 and a_hi == 5 and a_whole"));
  // Each of five values close to a fifth of 5000 draws.
  for (int v = 1; v <= 5; ++v) {
    double count = num("a_seen[" + std::to_string(v) + "]");
    // About 1000 draws are expected with a standard deviation near 28, so a margin of 150 is over
    // five deviations.
    EXPECT_GT(count, 850) << v;
    EXPECT_LT(count, 1150) << v;
  }
  EXPECT_TRUE(truth("b_lo >= 0 and b_hi < 0.5 and not b_whole"));
  EXPECT_TRUE(truth("c_lo == 1 and c_hi == 3 and c_whole"));
  EXPECT_TRUE(truth("d_lo == 2 and d_hi == 2"));
  // One fractional bound is enough to make the draw continuous; 1.0 and 2.0 below count as whole
  // and give just 1 or 2.
  EXPECT_TRUE(truth("e_lo >= 0.6 and e_hi < 1.0 and not e_whole"));
  EXPECT_TRUE(truth("f_lo == 1 and f_hi == 2 and f_whole"));
  // A fractional limit above 1 starts the range at 1, unlike 0.5 above, whose draws start from 0.
  EXPECT_TRUE(truth("g_lo >= 1 and g_hi < 2.5"));
  EXPECT_TRUE(truth("h_lo >= 0 and h_hi < 1"));
  EXPECT_EQ(num("z"), 0);
  EXPECT_FALSE(error("math.Random(-3)").empty());
  EXPECT_TRUE(truth("math.__old_random ~= nil and math.random == nil"));
}

TEST_F(ScriptTest, WeightedPick) {
  run(R"(
    function count(t, n)
      local c = {}
      for i = 1, n do local k = randomFromWeightedTable(t); c[k] = (c[k] or 0) + 1 end
      return c
    end
    zeroSecond = count({ [1] = 1, [2] = 0 }, 200)
    allZero = count({ a = 0, b = 0, c = 0 }, 3000)
    halves = count({ a = 0.5, b = 0.5 }, 2000)
    oneThree = count({ a = 1, b = 3 }, 4000)
    record = randomFromWeightedTable({ only = { weight = 2, id = "rec" } })
  )");
  // A key that was not picked has no tally, hence nil rather than 0.
  EXPECT_TRUE(truth("zeroSecond[1] == 200 and zeroSecond[2] == nil"));
  for (const char* k : {"a", "b", "c"}) {
    // When all weights are zero the entries are equally likely, about 1000 each out of 3000.
    EXPECT_GT(num(std::string("allZero.") + k), 850) << k;
  }
  // Non-whole weights: the entry met first is not shut out.
  EXPECT_GT(num("halves.a or 0"), 800);
  EXPECT_GT(num("halves.b or 0"), 800);
  // Weights 1 and 3 share 4000 picks as about 1000 and 3000, so asking for more than double leaves
  // room for chance.
  EXPECT_GT(num("oneThree.b"), 2 * num("oneThree.a"));
  // An entry that is a table carries its weight in a field and is itself returned, whereas a
  // number entry yields its key.
  EXPECT_EQ(str("record.id"), "rec");
}

TEST_F(ScriptTest, SameSeedSamePicks) {
  auto draw = [this] {
    run(R"(
      local t = {} for i = 1, 30 do t["key" .. i] = i end
      picks = {}
      for i = 1, 20 do picks[#picks + 1] = randomFromWeightedTable(t) end
      local l = {1, 2, 3, 4, 5, 6, 7, 8} table.randomize(l)
      picks[#picks + 1] = table.concat(l, ",")
      picks = table.concat(picks, " ")
    )");
    return str("picks");
  };
  std::string first = draw();
  // Sets the fixture up again so that both draws start alike; the first result is already held in
  // a C++ string.
  SetUp();
  EXPECT_EQ(draw(), first);
}

TEST_F(ScriptTest, ListFunctions) {
  // Cases that need statements are wrapped in a function called on the spot, because truth takes
  // one expression. max_index finds the largest key, not the largest value, even across gaps.
  // remove_item returns how many it removed, or false, and stops after the first match unless told
  // otherwise. contains searches nested tables on request and must finish on a table that holds
  // itself.
  const Expect cases[] = {
      {"(function() local t = {} return table.push_back(t, 1) == 1 and t[1] == 1 end)()"},
      {"(function() local t = {2, 3} table.push_front(t, 1) return table.concat(t) == '123' end)()"},
      {"(function() local t = {} return table.pop_back(t) == nil and table.pop_front(t) == nil and next(t) "
       "== nil end)()"},
      {"(function() local t = {1, 2, 3} return table.pop_front(t) == 1 and table.concat(t) == '23' end)()"},
      {"(function() local t = {1, 2, 3} return table.pop_back(t) == 3 and #t == 2 end)()"},
      {"(function() local t = {1} return table.insert_if_unique(t, 1) == false and table.insert_if_unique(t, "
       "2) == true end)()"},
      {"(function() local t = {1} table.append_table(t, {2, 3}) return table.concat(t) == '123' end)()"},
      {"table.count({1, 2, a = 3}) == 3 and table.empty({}) and not table.empty({a = 1})"},
      {"table.iempty({a = 1}) and not table.iempty({1})"},
      {"table.is_array({}) and table.is_array({1, 2}) and not table.is_array({1, a = 2}) and not "
       "table.is_array({[3] = 1})"},
      {"(function() local t = {1, 2, 3, 4} t[2] = nil return not table.is_array(t) end)()"},
      {"(function() local t = {'x', 'x', 'y', 'x'} return table.remove_item(t, 'x', true) == 3 and #t == 1 "
       "end)()"},
      {"(function() local t = {'x', 'x', 'y'} return table.remove_item(t, 'x') == 1 and #t == 2 end)()"},
      {"table.remove_item({1}, 5) == false"},
      {"(function() local k, v = table.max_index({10, 20, [7] = 5}) return k == 7 and v == 5 end)()"},
      {"select('#', table.max_index({a = 1})) == 0 or table.max_index({a = 1}) == nil"},
      {"table.index_of({5, 6, a = 7}, 7) == 'a' and table.index_of({5}, 9) == nil"},
      {"table.contains({1, {2, {3}}}, 3, true) and not table.contains({1, {2, {3}}}, 3)"},
      {"table.contains({a = 1}, 'a', false, nil, true) and not table.contains({a = 1}, 'a') and not "
       "table.contains({}, nil)"},
      {"(function() local t = {} t.self = t return table.contains(t, 5, true) == false end)()"},
      {"(function() local t = {1, 2, 3, 4, 5} table.randomize(t) table.sort(t) return table.concat(t) == "
       "'12345' end)()"},
  };
  for (const auto& c : cases) EXPECT_TRUE(truth(c.expr)) << c.expr;
}

TEST_F(ScriptTest, CopyInto) {
  // The last two arguments of copy_into ask for nested copying and for overwriting; false for the
  // latter keeps what dest already has.
  run(R"(
    shared = { 1 }
    src = { a = shared, b = shared, nested = { deep = { v = 1 } }, n = 5 }
    src.cycle = src
    deep = table.copy(src, true)
    shallow = table.copy(src)
    dest = { nested = { keep = true }, n = 9, mine = "own" }
    merged = table.copy_into(dest, src, true, false)
    kept = table.copy_into({ a = "text" }, { a = { 1 } }, true, false)
    limited = table.copy({ l1 = { l2 = { l3 = {} } } }, 2)
    notTable = table.copy_into(nil, 5)
  )");
  // A table met twice is copied once, which preserves sharing and lets a cycle end at the copy
  // instead of recursing forever.
  EXPECT_TRUE(truth("deep.a == deep.b and deep.a ~= shared and deep.cycle == deep"));
  EXPECT_TRUE(truth("deep.nested.deep.v == 1 and deep.nested.deep ~= src.nested.deep"));
  EXPECT_TRUE(truth("shallow.a == shared and shallow.cycle == src"));
  // Merging defaults: dest keeps its values and its nested table, gaining what is missing.
  EXPECT_TRUE(
      truth("merged == dest and dest.n == 9 and dest.mine == 'own' and dest.nested.keep and "
            "dest.nested.deep.v == 1"));
  // The source's reference to itself becomes one to dest, the table it is being merged into.
  EXPECT_TRUE(truth("dest.cycle == dest"));
  // A table in the source does not replace or merge into a text already in dest.
  EXPECT_EQ(str("kept.a"), "text");
  EXPECT_TRUE(truth("limited.l1.l2 ~= nil and limited.l1.l2.l3 ~= nil"));
  EXPECT_TRUE(truth("type(notTable) == 'table' and next(notTable) == nil"));
}

TEST_F(ScriptTest, TextFunctions) {
  // Prefixes and suffixes are compared literally, so '.' and '%' are not pattern characters. split
  // drops an empty first piece when more text follows, yet keeps empty pieces in the middle and at
  // the end; an empty separator yields no pieces.
  const Expect cases[] = {
      {"string.starts_with('button#a', 'button') and not string.starts_with('a.b', '.')"},
      {"string.starts_with('x%y', 'x%') and string.ends_with('a.ready', '.ready')"},
      {"not string.ends_with('abc', '') and not string.ends_with('c', 'abc')"},
      {"#string.split('a,b', ',') == 2"},
      {"(function() local t = string.split(',a', ',') return #t == 1 and t[1] == 'a' end)()"},
      {"(function() local t = string.split('a,,b', ',') return #t == 3 and t[2] == '' end)()"},
      {"(function() local t = string.split('a,', ',') return #t == 2 and t[2] == '' end)()"},
      {"(function() local t = string.split('', ',') return #t == 1 and t[1] == '' end)()"},
      {"#string.split('abc', '') == 0"},
      {"string.contains('hello', 'll') == 3"},
      {"isTable({}) and isString('') and isNumber(1) and isBoolean(false) and not isBoolean(nil)"},
      {"isCallable(print) and not isCallable(nil) and not isCallable({})"},
      {"isCallable(setmetatable({}, { __call = function() end })) and not isCallable(setmetatable({}, { "
       "__call = 5 }))"},
  };
  for (const auto& c : cases) EXPECT_TRUE(truth(c.expr)) << c.expr;
}

TEST_F(ScriptTest, DataStrings) {
  // tryParse evaluates text as a Lua expression, turns syntax and runtime errors into nil, returns
  // a non-string unchanged and passes further arguments as '...'. tryParseAsTable adds braces
  // unless the text begins with one, so a leading space nests the table at [1].
  const Expect cases[] = {
      {"tryParse('1 +') == nil"},
      {"tryParse('{a = 1}').a == 1"},
      {"tryParse('error(\"x\")') == nil"},
      {"tryParse('nil + 1') == nil"},
      {"tryParse(42) == 42"},
      {"tryParse('...', 7) == 7"},
      {"tryParse('function(actor) return actor .. \"!\" end')('hi') == 'hi!'"},
      {"tryParseAsTable('a = 1, b = 2').b == 2"},
      {"tryParseAsTable('{a = 1}').a == 1"},
      {"tryParseAsTable(' {a = 1}')[1].a == 1"},
      {"tryParse('os.exit()') == nil and tryParse('io') == nil"},
      {"tryParse('\\27LJ') == nil"},
      {"select('#', unpack10({1, 2})) == 4 and select('#', unpack10({1, 2, 3, 4, 5})) == 10"},
      {"select('#', unpack10({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) == 11"},
      {"_iOS('a', 'b') == 'b'"},
  };
  for (const auto& c : cases) EXPECT_TRUE(truth(c.expr)) << c.expr;
  // Checked after the loop so that it covers the failing parses above.
  EXPECT_TRUE(printed().empty());  // failures say nothing
}
