/*
 * Pins down the exact texts the script-side writers produce: assignments by path, compact tables,
 * one-line table text and JSON. Many tests hand a table of cases to one helper, which runs a
 * setup, evaluates an expression and compares the whole string, so a changed space or line break
 * counts as a failure. Others run the saved text again and check the values and the sharing of
 * tables that come back. The rest cover what cannot be written, the natural ordering of lines, and
 * walks that would otherwise exhaust the native stack.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/ScriptTest.h"

using mivella::test::ScriptTest;

namespace {

// `setup` may be empty. `expect` is compared as a whole, including tabs and the last line break.
struct TextCase {
  const char* setup;   // run first
  const char* expr;    // gives a text
  const char* expect;  // exactly
};

}  // namespace

class SerialiserTest : public ScriptTest {
 protected:
  // The rows of one call share a state, so globals set by one row are still there for the next:
  // `l31` is made in the first row of `CompactTexts` and used by the second, whose setup is empty.
  // Changing the order of rows can therefore break them.
  void expectTexts(std::initializer_list<TextCase> cases) {
    for (const auto& c : cases) {
      run(c.setup);
      EXPECT_EQ(str(c.expr), c.expect) << c.setup << " / " << c.expr;
    }
  }
};

TEST_F(SerialiserTest, PathFormLines) {
  // Without a level each value gets a line with its full path, and a table is first created with
  // `or {}` so that the lines after it have something to assign to. Keys that are not plain names
  // go in brackets, among them the reserved word `end`. `serialize('g')` without a value looks up
  // the global of that name, and a fourth argument takes the place of the final line break, giving
  // `n = 7!`.
  expectTexts({
      // Natural order decides: "t.b" sorts before "t.x2" because b comes before x.
      {"t = { b = 1, x10 = 2, x2 = 3 }", "serialize('t', t)", "t = t or {}\nt.b = 1\nt.x2 = 3\nt.x10 = 2\n"},
      {"t = { ['end'] = 1, ['a b'] = 2, [3] = 3, [true] = 4, [1.5] = 5, _n9 = 6 }", "serialize('t', t)",
       "t = t or {}\nt._n9 = 6\nt[1.5] = 5\nt[3] = 3\nt[\"a b\"] = 2\nt[\"end\"] = 1\nt[true] = 4\n"},
      {"t = { s = 'one\\ntwo', cr = 'a\\rb', z = 'a\\0b', q = 'say \"hi\" \\\\ ]]' }", "serialize('t', t)",
       "t = t or {}\nt.cr = \"a\\rb\"\nt.q = \"say \\\"hi\\\" \\\\ ]]\"\nt.s = \"one\\\ntwo\"\nt.z = "
       "\"a\\000b\"\n"},
      {"t = { n = 0.5, big = 1e20, third = 1/3, neg = -42, yes = true, no = false }", "serialize('t', t)",
       "t = t or {}\nt.big = 1e+20\nt.n = 0.5\nt.neg = -42\nt.no = false\nt.third = "
       "0.3333333333333333\nt.yes "
       "= true\n"},
      // A table holding itself names its own path; functions give no line.
      {"t = { f = print } t.me = t", "serialize('t', t)", "t = t or {}\nt.me = t\n"},
      // Empty tables are created empty even at the compact level.
      {"t = { a = {}, b = { 1 } }", "serialize('t', t, 2)", "t = t or {}\nt.a = t.a or {}\nt.b = { 1, }\n"},
      {"", "serialize('n', 7)", "n = 7\n"},
      {"", "serialize('n', 7, nil, '!')", "n = 7!"},
      {"g = { a = 1 }", "serialize('g')", "g = g or {}\ng.a = 1\n"},
      {"", "table.serialize('n', 'x', -1)", "n = \"x\"\n"},
  });
}

TEST_F(SerialiserTest, CompactTexts) {
  // A list of 30 numbers stays on one line and one of 31 is broken up: a line break after the
  // brace and one after each item make the 32 that `gsub` counts. A string in a list also forces
  // the tall form, even for one item. With level 0 the text has no final line break; with level 1
  // it has one.
  expectTexts({
      {"l30, l31 = {}, {} for i = 1, 30 do l30[i] = i end for i = 1, 31 do l31[i] = i end",
       "serialize('', l30, 0)",
       "{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, "
       "28, "
       "29, 30, }"},
      {"", "select(2, serialize('', l31, 0):gsub('\\n', '')) .. ':' .. serialize('', l31, 0):sub(1, 12)",
       "32:{\n\t1,\n\t2,\n\t3"},
      {"", "serialize('', { 'one' }, 0)", "{\n\t\"one\",\n}"},
      {"", "serialize('p', { x = 1081, y = 927 }, 0)", "p = { x=1081, y=927, }"},
      {"", "serialize('', { 3, 1, z = 2, a = true }, 0)", "{ 3, 1, a=true, z=2, }"},
      // List items first, then the other entries in natural order; nested texts one tab deeper.
      {"t = { 1, 'x', k10 = { 2, { 'y' } }, k9 = 's', [4] = false, e = {} }", "serialize('t', t, 1)",
       "t = {\n\t1,\n\t\"x\",\n\t[4] = false,\n\te = {},\n\tk9 = \"s\",\n\tk10 = "
       "{\n\t\t2,\n\t\t{\n\t\t\t\"y\",\n\t\t},\n\t},\n}\n"},
      {"", "serialize('t', { s = 'a\\nb' }, 1)", "t = {\n\ts = \"a\\\nb\",\n}\n"},
      {"", "serialize('t', { 1 }, 0) .. '|' .. serialize('t', {}, 0) .. '|'", "t = { 1, }|t = t or {}|"},
      {"", "serializeTableReturnStyle({ a = 1, { 2 } })", "return {\n\t{ 2, },\n\ta = 1,\n}\n"},
      {"", "serializeTableReturnStyle({})", "return {}\n"},
      // The per-table options from the class record.
      {"always = setmetatable({ 1 }, { __allowCompactSerialize = true })", "serialize('t', { a = always })",
       "t = t or {}\nt.a = { 1, }\n"},
      {"never = setmetatable({ 1 }, { __allowCompactSerialize = false })", "serialize('t', { a = never }, 2)",
       "t = t or {}\nt.a = t.a or {}\nt.a[1] = 1\n"},
      {"tall = setmetatable({ 1, 2 }, { __allowInlineSerialize = false })", "serialize('', tall, 0)",
       "{\n\t1,\n\t2,\n}"},
  });
  // A function inside a compact list is written as its `tostring` text. The address differs from
  // run to run, so a pattern is matched instead of an exact string.
  EXPECT_TRUE(truth("serialize('', { print }, 0):find('^{ \"function: 0x%x+\", }$')"));
}

TEST_F(SerialiserTest, AbsentValuesAndBadKeys) {
  // An unknown name is no error: the text is empty and a printed line says why. `serializeTable`
  // adds a line break of its own to whatever it gets, so its answer is that line break alone.
  EXPECT_EQ(str("serialize('nothingHere')"), "");
  EXPECT_EQ(printed(), "Variable 'nothingHere' does not exist\n");
  EXPECT_EQ(str("serializeTable('nothingHere')"), "\n");
  // A key that cannot be written stops the whole text with an error, in path form and in compact
  // form, instead of being left out.
  EXPECT_EQ(error("serialize('t', { [{}] = 1 })"), "Trying to serialize a key that is a table");
  EXPECT_EQ(error("serialize('t', { [print] = 1 }, 0)"), "Trying to serialize a key that is a function");
}

// A table nested inside a compact text has no path of its own; meeting it again drops it loudly,
// and the list items after a dropped one keep their places.
TEST_F(SerialiserTest, TableInsideCompactTextMetAgainIsReported) {
  // At level 2 `t.a` becomes a compact text, and `inner` is first written inside it. It is met
  // again as `t.b` and as the first item of `t.c`, hence two messages; `t.b` gets no line, and the
  // items left in `t.c` are written with `[2]` and `[3]` so they do not move up.
  run("inner = { x = 1 } t = { a = { inner }, b = inner, c = { inner, 2, 3 } }");
  EXPECT_EQ(str("serialize('t', t, 2)"),
            "t = t or {}\nt.a = {\n\t{ x=1, },\n}\nt.c = {\n\t[2] = 2,\n\t[3] = 3,\n}\n");
  EXPECT_EQ(printed(),
            "Error: value marked as 'illegal' ({x=1})\n"
            "Error: value marked as 'illegal' ({x=1})\n");
}

// Shared tables and cycles come back as one table when the text is run again, even where
// natural order sorts the referring line before the line that makes the table.
TEST_F(SerialiserTest, SharedTablesReadBackShared) {
  // The names are chosen for their order: a digit sorts before a space, so the line `t.a1 = t.a`
  // would come before `t.a = t.a or {}` and read nil if sorting alone decided.
  struct Case {
    const char* build;
    int compactLevel;
    const char* check;  // true after running the text into a cleared global
  } cases[] = {
      {"s = { q = 1 } t = { a = s, a1 = s }", -1, "t.a1 == t.a and t.a.q == 1"},
      {"s = { q = 1 } t = { a = s, a1 = { s } }", 2, "t.a1[1] == t.a and t.a.q == 1"},
      {"s = { q = 1 } t = { a = s, a1 = { s }, a2 = { k = s } }", 3, "t.a1[1] == t.a and t.a2.k == t.a"},
      {"c = { v = 2 } c.self = c t = { c = c }", 2, "t.c.self == t.c and t.c.v == 2"},
      {"t = { x = { y = {} } } t.x.y.back = t.x", -1, "t.x.y.back == t.x"},
  };
  for (const auto& c : cases) {
    run(c.build);
    // Clearing `t` after writing makes sure that the check sees only what the text builds, not the
    // table it came from.
    run("text = serialize('t', t, " + std::to_string(c.compactLevel) + ") t = nil");
    std::string text = str("text");
    state().run(text, "=saved");
    EXPECT_TRUE(truth(c.check)) << c.build << "\n" << text;
  }
  // None of these tables may be reported as illegal, since each shared one can be named by a path.
  EXPECT_EQ(printed(), "");
}

TEST_F(SerialiserTest, NonFiniteNumbersReadBack) {
  // Lua has no literal for infinity or for a value that is not a number, so they are written as
  // divisions that give them again.
  run("text = serialize('t', { a = 1/0, b = -1/0, c = 0/0, l = { 1/0 } }, 2)");
  EXPECT_EQ(str("text"), "t = t or {}\nt.a = 1/0\nt.b = -1/0\nt.c = 0/0\nt.l = { 1/0, }\n");
  state().run(str("text"), "=saved");
  // `t.c ~= t.c` holds only for a value that is not a number, the one value that differs from
  // itself.
  EXPECT_TRUE(truth("t.a == math.huge and t.b == -math.huge and t.c ~= t.c and t.l[1] == math.huge"));
  // JSON has no form for these numbers, so each becomes `null` and the list keeps its length.
  EXPECT_EQ(str("serializeToJSON({ 1/0, 0/0, 2 })"), "[null,null,2]");
}

TEST_F(SerialiserTest, ScoreListFileForm) {
  run(R"(scores = { { meters = 1200, name = "Ann", score = 950 }, { meters = 800, name = "Bo \"B\"", score = 700 } })");
  // Each record is created by its own line before its fields, and sorting keeps that order because
  // a space comes before a dot. The text ends in two line breaks: the one of the last assignment
  // and the one `serializeTable` adds.
  EXPECT_EQ(str("serializeTable('planeScores', scores)"),
            "planeScores = planeScores or {}\n"
            "planeScores[1] = planeScores[1] or {}\n"
            "planeScores[1].meters = 1200\n"
            "planeScores[1].name = \"Ann\"\n"
            "planeScores[1].score = 950\n"
            "planeScores[2] = planeScores[2] or {}\n"
            "planeScores[2].meters = 800\n"
            "planeScores[2].name = \"Bo \\\"B\\\"\"\n"
            "planeScores[2].score = 700\n\n");
}

TEST_F(SerialiserTest, NaturalCompare) {
  // Runs of digits compare by value: `x2` comes before `x10`, and `x01` equals `x1`. In `a1b` and
  // `a01c` the numbers are equal, so the letters after them decide. Otherwise characters go by
  // their code, which puts `B` before `a`.
  struct Case {
    const char* a;
    const char* b;
    int expect;
  } cases[] = {
      {"item9", "item10", -1},
      {"x01", "x1", 0},
      {"x", "x1", -1},
      {"x1", "x 1", -1},
      {"x2", "x10", -1},
      {"list[2]", "list[10]", -1},
      {"", "", 0},
      {"", "a", -1},
      {"B", "a", -1},
      {"1", "a", -1},
      {"a1b", "a01c", -1},
      {"a10", "a9", 1},
      {"t = t or {}", "t.a = 1", -1},
      {"t[2] = t[2] or {}", "t[2].x = 1", -1},
      {"abc", "abc", 0},
  };
  for (const auto& c : cases) {
    std::string call = std::string("string.naturalCompare('") + c.a + "', '" + c.b + "')";
    EXPECT_EQ(num(call), c.expect) << call;
    // The arguments are swapped and the sign must turn with them; a comparison that broke this
    // rule could not be used for sorting.
    std::string back = std::string("string.naturalCompare('") + c.b + "', '" + c.a + "')";
    EXPECT_EQ(num(back), -c.expect) << back;
  }
}

TEST_F(SerialiserTest, OneLineTableText) {
  // This form differs from `serialize`: a table met inside itself becomes `<table>`, an entry
  // whose key is a table is left out, and the reserved word `end` stays bare as a key, while `a b`
  // still gets brackets and quotes.
  expectTexts({
      {"", "table.tostring({ 1, 'a\"b', k = { x = 1 } })", "{1,\"a\\\"b\",k={x=1}}"},
      {"me = {} me.self = me", "table.tostring(me)", "{self=<table>}"},
      {"k = {} kt = { k, [k] = 1 }", "table.tostring(kt)", "{{}}"},
      {"", "table.tostring({ ['end'] = 1, ['a b'] = 2, [2.5] = true })", "{[2.5]=true,[\"a b\"]=2,end=1}"},
      {"", "table.tostring(5) .. table.tostring('x') .. table.tostring(true)", "5xtrue"},
      {"", "table.val_to_str('x\\n') .. ' ' .. table.val_to_str(3)", "\"x\\\n\" 3"},
      {"", "table.key_to_str('end') .. ' ' .. table.key_to_str('a b') .. ' ' .. table.key_to_str(1)",
       "end [\"a b\"] [1]"},
  });
}

TEST_F(SerialiserTest, Json) {
  // An empty table is written as a list, `[]`. The second argument turns on line breaks and tabs,
  // and list items are then parted by a comma, a space and a line break. A shared table is written
  // out in full at each place, since only a table inside itself is an error. A function given
  // directly yields nil, whereas one inside a table raises an error.
  expectTexts({
      {"", "serializeToJSON({})", "[]"},
      {"", "serializeToJSON({ a = 1 }, true)", "{\n\t\"a\": 1\n}"},
      {"", "serializeToJSON({ 1, 2 })", "[1,2]"},
      {"", "serializeToJSON({ 1, { b = 'x' } }, true)", "[\n\t1, \n\t{\n\t\t\"b\": \"x\"\n\t}\n]"},
      {"", "serializeToJSON('a\"b\\\\c\\n\\1\\t')", "\"a\\\"b\\\\c\\n\\u0001\\t\""},
      {"", "serializeToJSON(nil) .. serializeToJSON(false) .. serializeToJSON(0.5)", "nullfalse0.5"},
      {"shared = { 1 }", "serializeToJSON({ a = shared, b = shared })", "{\"a\":[1],\"b\":[1]}"},
      {"", "tostring((serializeToJSON(print)))", "nil"},
  });
  EXPECT_EQ(error("r = {} r.r = r serializeToJSON(r)"),
            "Trying to save a recursive table into JSON. Impossibru!");
  EXPECT_EQ(error("serializeToJSON({ [2] = 1 })"), "Cannot serialize a key of type 'number' key: '2");
  // The extra key `a` means the table is no list, so it is treated as an object, and there the
  // number key 1 is refused.
  EXPECT_EQ(error("serializeToJSON({ 1, a = 2 })"), "Cannot serialize a key of type 'number' key: '1");
  EXPECT_EQ(error("serializeToJSON({ f = print })"), "Cannot serialize a value of type 'function'");
  // A hole ends the list, whatever the length operator answers for the table.
  EXPECT_EQ(error("serializeToJSON({ nil, 2 })"), "Cannot serialize a key of type 'number' key: '2");
}

TEST_F(SerialiserTest, ReentrantWalksEndInAScriptErrorNotACrash) {
  // Each once overflowed the native stack: a walk that calls back into a script which starts
  // the same walk again.
  const char* cases[] = {
      "local old = tostring tostring = function(v) if type(v) == 'function' then "
      "return table.tostring({ v }) end return old(v) end return table.tostring({ print })",
      "local old = tostring tostring = function(v) if type(v) == 'function' then "
      "return serialize('', { v }, 0) end return old(v) end return serialize('', { print }, 0)",
      "local old = tostring tostring = function(v) if type(v) == 'function' then "
      "return select(1, serializeTable('t', { { v } }, nil, 1)) end return old(v) end "
      "return serializeTable('t', { { print } }, nil, 1)",
      "local old = tostring tostring = function(v) if type(v) == 'function' then "
      "return table.val_to_str({ v }) end return old(v) end return table.val_to_str({ print })",
      "local t = {} for i = 1, 100000 do t = { t } end return table.tostring(t)",
  };
  for (const char* code : cases) {
    SCOPED_TRACE(code);
    // Each case has its own child. A native overflow then shows as a signal instead of ending the
    // test program, and the replaced `tostring` goes away with the child, so the next case starts
    // from the real one.
    pid_t pid = ::fork();
    if (pid == 0) {
      std::string message = error(code);
      ::_exit(message.find("too deep") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

TEST_F(SerialiserTest, JsonWritersAgreeWithTheReader) {
  load("engine/json");
  // One writer: serializeToJSON and json.encode give the same text.
  run("sample = { b = { 1, 2.5, 'x\\\"y', 2^53 + 2 }, a = true, c = {}, u = '\\195\\169' }");
  // The sample mixes a list, fractions, a quote, an empty table and a two-byte UTF-8 character, so
  // the two writers have to agree on order, number form and escapes.
  EXPECT_EQ(str("serializeToJSON(sample)"), str("json.encode(sample)"));
  // 2^53 + 2 is 9007199254740994, which takes 16 digits; Lua's usual 14 would bring back a
  // different number.
  EXPECT_TRUE(truth("json.decode(json.encode(sample)).b[4] == 2^53 + 2"));
  // Text that is not UTF-8 is refused when written, by either, never written for the reader to refuse.
  for (const char* code : {"serializeToJSON('\\255')", "serializeToJSON({ ['\\192\\128'] = 1 })",
                           "json.encode({ '\\237\\160\\128' })", "serializeToJSON('\\226\\130')"})
    EXPECT_NE(error(code).find("UTF-8"), std::string::npos) << code;
  // One depth limit: what encode writes, decode reads, and one level more is refused by both.
  run("function nest(n) local t = {} for i = 2, n do t = { t } end return t end");
  // The loop in `nest` starts at 2, so `nest(1)` is one empty table and `nest(100)` has exactly
  // 100 levels, the deepest accepted; 101 is the first to fail.
  EXPECT_TRUE(truth("json.decode(json.encode(nest(100))) ~= nil"));
  EXPECT_NE(error("json.encode(nest(101))").find("deeper than 100"), std::string::npos);
  EXPECT_NE(error("serializeToJSON(nest(101))").find("deeper than 100"), std::string::npos);
  // The reader is given 101 brackets as raw text, because no writer would produce that depth for
  // it.
  EXPECT_NE(error("json.decode(string.rep('[', 101) .. string.rep(']', 101))").find("deeper than 100"),
            std::string::npos);
  // A byte-order mark is no part of JSON; a bad argument names the function.
  EXPECT_NE(error("json.decode('\\239\\187\\191[1]')").find("byte-order mark"), std::string::npos);
  // A missing argument and one of the wrong type must both give an error that names `json.decode`.
  for (const char* code : {"json.decode()", "json.decode({})"})
    EXPECT_NE(error(code).find("json.decode"), std::string::npos) << code;
}
