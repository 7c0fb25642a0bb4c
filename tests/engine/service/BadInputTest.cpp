/*
 * Feeds the service bad spawns, orders and level tuning with strict mode off, and checks that each
 * problem is printed once while play goes on. Each test enters a room again, drives it with Lua
 * snippets, and counts the expected message in the printed output.
 */
#include <string>

#include "engine/service/ServiceFixture.h"

namespace mivella::test {
namespace {

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Each bad key is told once, naming the level and the key, and the shift goes on.
TEST_F(ServiceTest, BadSpawnsAndOrdersAreToldOnceAndMakeNoGroup) {
  // SetUp has already entered this room in strict mode; entering again restarts the state with
  // strict off.
  enter("room1_1", false);
  printed();
  struct Case {
    const char* spawn;
    const char* message;
  };
  const Case cases[] = {
      {"{ place = 'counter', customers = { 'wizard' } }",
       "Level 'room1_1': spawn customer type 'wizard': no character type"},
      {"{ place = 'roof' }", "Level 'room1_1': spawn place 'roof': no station"},
  };
  for (const auto& c : cases) {
    // Both spawns repeat the same bad key, so a count of 1 below shows that the second one stayed
    // silent.
    run(std::string("a = level:spawnCustomerGroup") + c.spawn + " b = level:spawnCustomerGroup" + c.spawn);
    EXPECT_TRUE(truth("a == nil and b == nil")) << c.spawn;
    EXPECT_EQ(count(printed(), c.message), 1) << c.spawn;
  }
  run("g = level:spawnCustomerGroup{ place = 'counter', customers = { 'regular' },"
      " customOrder = { steps = { { '#cake', '#caviar' } } } }");
  ASSERT_TRUE(runUntil("g.state == 'Waiting'"));
  // The four refused spawns above (two cases, two calls each) used up numbers 1 to 4, so this
  // group is number 5.
  EXPECT_EQ(count(printed(), "Level 'room1_1': order of 'CustomerGroup 5': the product '#caviar' is unknown"),
            1);
  EXPECT_EQ(str("table.concat(g.order.currentStep.productNames, ',')"), "#cake");
}

TEST_F(ServiceTest, ARoomWithoutExitsAndBadTuningAreToldAndTheDefaultsServe) {
  enter("room1_3", false);
  engine().runFrame();
  std::string out = printed();
  EXPECT_EQ(count(out, "Level 'room1_3': rooms[0].exits: the room has no exits"), 1);
  run("g = level:spawnCustomerGroup{ place = 'counter', customers = { 'regular' }, customOrder = { steps = { "
      "{ '#cake' } } } }");
  ASSERT_TRUE(runUntil("g.state == 'Waiting'"));
  run("level:getTray(hero):commitProduct(hero, '#cake') g:deliverFrom(hero)");
  out = printed();
  EXPECT_EQ(count(out,
                  "Level 'room1_3': values.moneyPerProductNormal: is missing; the default 10 of "
                  "script/Values is used"),
            1);
  EXPECT_EQ(
      count(out,
            "Level 'room1_3': values.quickBonus: is not a number; the default 10 of script/Values is used"),
      1);
  // One '#cake' at the default price of 10; the bill is not part of the score until checkout.
  EXPECT_EQ(num("g.bill"), 10);
  EXPECT_EQ(num("level.score"), 10);  // the quick bonus at its default
  run("level:checkout()");
  ASSERT_TRUE(runUntil("g.__deleted", 5000));  // leaves where it stands
}

}  // namespace
}  // namespace mivella::test
