// What is saved reads back as it was, through the data-only reader and through the runtime
// alike, and the reader agrees with the runtime on every text it accepts.
#include <gtest/gtest.h>

#include <random>

#include "script/DataReader.h"
#include "support/RandomData.h"
#include "support/ScriptTest.h"

namespace {

using mivella::test::ScriptTest;

class RoundTripTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    run(mivella::test::kRandomDataCode);
  }

  // The runtime's reading of a text (run as a data file) into the global `ran`.
  bool runtimeTakes(const std::string& text) {
    state().setGlobal("t", mivella::script::Nil{});
    try {
      state().run(text, "=saved");
    } catch (const mivella::script::ScriptError&) {
      return false;
    }
    state().setGlobal("ran", state().global("t"));
    return true;
  }

  // Reads text with the data-only reader into the global `read`; false when it refuses.
  bool readerTakes(const std::string& text) {
    std::string error;
    auto value = mivella::script::readSerialisedData(state(), text, "t", &error);
    if (!value) return false;
    state().setGlobal("read", *value);
    return true;
  }
};

TEST_F(RoundTripTest, RandomTablesReadBackAsTheyWere) {
  run("randomSeed(20261229)");
  int compared = 0;
  for (int i = 0; i < 2000; ++i) {
    static const char* const levels[] = {"nil", "1", "2", "3"};
    run(std::string("original = randomTable() text = serialize('t', original, ") + levels[i % 4] + ")");
    // A table met again inside a compact text cannot be written; serialize says so.
    if (printed().find("illegal") != std::string::npos) continue;
    std::string text = str("text");
    ASSERT_TRUE(readerTakes(text)) << text;
    ASSERT_TRUE(truth("sameData(original, read)")) << text;
    ASSERT_TRUE(runtimeTakes(text) && truth("sameData(original, ran)")) << text;
    ++compared;
  }
  EXPECT_GT(compared, 1500);
}

TEST_F(RoundTripTest, TheReaderAgreesWithTheRuntimeOnMutatedTexts) {
  std::mt19937_64 random(7);
  run("randomSeed(99)");
  int accepted = 0;
  for (int i = 0; i < 3000; ++i) {
    if (i % 10 == 0) run("base = serialize('t', randomTable(), " + std::to_string(i % 3) + ")");
    std::string text = str("base");
    mivella::test::mutate(text, random);
    printed();
    if (!readerTakes(text)) continue;
    ++accepted;
    ASSERT_TRUE(runtimeTakes(text) && truth("sameData(read, ran)")) << text;
  }
  EXPECT_GT(accepted, 100);
}

TEST_F(RoundTripTest, FormsTheRuntimeReadsOtherwiseAreRefusedOrReadAlike) {
  // Each text here was once read differently by the reader and by the runtime.
  const char* texts[] = {
      "t = 1e0000000000000000000000000000001",
      "t = 1e-99999999999999999999",
      "t = 0.000000000000000000000000000000000000001e39",
      "t = 123456789012345678901234567890e-10",
      "t = \"a\rb\"",
      "t = \"a\\\r\nb\"",
      "t = \"a\\\n\rb\"",
      "t = \"a\\\rb\"",
      "t = { 1, [1] = 2 }",
      "t = { [1] = 2, 1 }",
      "t = { a = 1, a = 2 }",
      "t = { a = 1, [\"a\"] = 2 }",
      "t = { [1] = 1, [1.0] = 2 }",
      "t = { [0] = 1, [-0] = 2 }",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    if (!readerTakes(text)) continue;
    EXPECT_TRUE(runtimeTakes(text) && truth("sameData(read, ran)"));
  }
  // A key given twice in one table text is refused, whichever way it is written.
  for (const char* text : {"t = { 1, [1] = 2 }", "t = { a = 1, [\"a\"] = 2 }", "t = { [0] = 1, [-0] = 2 }"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(readerTakes(text));
  }
}

TEST_F(RoundTripTest, NumbersKeysAndSharedTablesSurviveASave) {
  run("shared = {} t = { a = shared, b = shared, [1 + 2^-52] = { 1 }, [1] = { 2 }, n = 2^53 + 2, "
      "small = 2^-1074 }");
  std::string text = str("serialize('t', t)");
  ASSERT_TRUE(readerTakes(text)) << text;
  EXPECT_TRUE(truth("sameData(t, read)")) << text;
  EXPECT_TRUE(truth("read.a == read.b and read.n == 2^53 + 2 and read[1 + 2^-52][1] == 1")) << text;
  // Ordinary numbers keep their familiar form.
  EXPECT_EQ(str("serialize('n', { 0.5, 42, 1e20, 0.1, 1081.25 }, 0)"),
            "n = { 0.5, 42, 1e+20, 0.1, 1081.25, }");
  // A table met twice inside a compact text cannot be written: the save says so, and keeps
  // the previous file.
  run("pair = { s = shared, t = shared }");
  EXPECT_NE(str("tostring((select(2, serializeTable('p', { pair }, 'rt-pair.dat', 1))))"), "nil");
}

}  // namespace
