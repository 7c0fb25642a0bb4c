// The binding vocabulary: methods, properties and plain function tables wired in one call.
#include <gtest/gtest.h>

#include "script/Binding.h"
#include "support/ScriptTest.h"

namespace {

using mivella::script::Call;
using mivella::test::ScriptTest;
namespace script = mivella::script;

int twice(Call& c) { return c.push(c.number(2) * 2); }
int getLevel(Call& c) { return c.push(c.value(1).rawget("_level").toNumber(7)); }
int setLevel(Call& c) {  // stored raw, so the setter is not re-entered
  c.state().global("rawset").call({c.value(1), "_level", c.number(2) + 1});
  return 0;
}
int getKind(Call& c) { return c.push("kite"); }
int half(Call& c) { return c.push(c.number(1) / 2); }

const script::Method kMethods[] = {{"twice", twice}};
const script::Property kProperties[] = {{"level", getLevel, setLevel}, {"kind", getKind, script::kReadOnly}};
const script::Method kFunctions[] = {{"half", half}};

using BindingTest = ScriptTest;

TEST_F(BindingTest, ClassSurfaceAndFunctionTables) {
  state().deriveClass("Kite", "ScriptObject").methods(kMethods).properties(kProperties);
  script::addFunctions(state(), state().global("math"), kFunctions);
  run("k = classes.Kite.new({})");
  EXPECT_EQ(num("k:twice(4)"), 8);
  EXPECT_EQ(num("k.level"), 7);
  run("k.level = 2");
  EXPECT_EQ(num("k.level"), 3);
  EXPECT_EQ(str("k.kind"), "kite");
  EXPECT_NE(error("k.kind = 'box'").find("Forbidden"), std::string::npos);
  EXPECT_EQ(num("math.half(5)"), 2.5);

  // A derived script class sees the accessors; deriving again keeps the record and its surface.
  run("Box = deriveScriptClass('Box', 'Kite') b = Box.new({})");
  EXPECT_EQ(str("b.kind"), "kite");
  state().deriveClass("Kite", "ScriptObject");
  EXPECT_EQ(num("b:twice(1)"), 2);
  EXPECT_TRUE(state().getClass("Kite").record().rawget("twice").isFunction());
  EXPECT_THROW(state().getClass("Nope"), script::ScriptError);
}

}  // namespace
