// Stations take their product group's slot under the choice in use before they are built.
#include <gtest/gtest.h>

#include "engine/shift/ProductGroups.h"
#include "support/ScriptTest.h"

namespace mivella::test {
namespace {

class ProductGroupsTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    run(R"(
      desc = { productGroups = { sandwich = {
        { images = { "button#bread-a", "button#ham-a" }, set = { [2] = { x = 5, floor = -24 } } },
        { images = { "button#bread-b", nil, "button#egg-b" }, effects = "fastWork_tip" },
      } },
      productEffects = { default = { workDuration = 400, tip = 0 }, fastWork_tip = { workDuration = 200, tip = 6 } } }
    )");
  }
  bool take(const std::string& descriptor) {
    run("d = " + descriptor);
    return engine::takeProductSlot(state().global("desc"), state().global("d"));
  }
};

TEST_F(ProductGroupsTest, AStationTakesItsSlotUnderTheChoiceInUse) {
  struct Case {
    const char* descriptor;
    bool built;
    const char* image;
  } cases[] = {
      {"{ productGroup = 'sandwich', productSlot = 1 }", true, "button#bread-a"},
      {"{ productGroup = 'sandwich', productSlot = 1, productChoice = 2 }", true, "button#bread-b"},
      {"{ productGroup = 'sandwich', productSlot = 2, productChoice = 2 }", false, "nil"},  // a gap
      {"{ productGroup = 'sandwich', productSlot = 3, productChoice = 9 }", true,
       "button#egg-b"},                                                                    // the last
      {"{ productGroup = 'soup', productSlot = 1, baseAnimation = 'own' }", true, "own"},  // no such group
      {"{ baseAnimation = 'plain' }", true, "plain"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(take(c.descriptor), c.built) << c.descriptor;
    EXPECT_EQ(str("tostring(d.baseAnimation)"), c.image) << c.descriptor;
  }
  ASSERT_TRUE(take("{ productGroup = 'sandwich', productSlot = 2, x = 100 }"));
  EXPECT_EQ(num("d.x"), 5);
  EXPECT_EQ(num("d.floor"), -24);
  EXPECT_EQ(num("d.productChoice"), 1);
  EXPECT_EQ(num("d.workDuration"), 400);  // the default effects under the basic choice
  ASSERT_TRUE(take("{ productGroup = 'sandwich', productSlot = 1, productChoice = 2, tip = 1 }"));
  EXPECT_EQ(num("d.workDuration"), 200);  // the choice's own effects over the default
  EXPECT_EQ(num("d.tip"), 1);             // the descriptor's own value stands
}

}  // namespace
}  // namespace mivella::test
