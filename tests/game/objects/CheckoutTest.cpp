/*
 * Checks how a cash register collects payment: who pays, after what delay, what combo results and
 * how the checkout chain is affected. Fake groups, counters and player statistics write to the
 * globals paid, ended and events. The checkout helper finishes one register work and folds these
 * three into a single string that the case table compares.
 */
#include <string>

#include "game/objects/StationTest.h"

namespace mivella::test {
namespace {

// A register over counters whose queues the tests fill with customers of paying groups; each
// group notes the delay it pays after.
class CheckoutTest : public StationTest {
 protected:
  void SetUp() override {
    StationTest::SetUp();
    enter("room1_1");
    run(R"(
      paid, ended, events = {}, nil, {}
      player = {gameStats = {incComboCheckoutChain = function() events[#events + 1] = "chain+" end,
                             resetComboCheckoutChain = function() events[#events + 1] = "chain reset" end}}
      function level:onCashRegisterEnd(register, groups, combo) ended = {groups = #groups, combo = combo} end
      function group(name, state)
        return {name = name, state = state or "Paying",
                handleCustomerPay = function(self, delay) paid[#paid + 1] = self.name .. "@" .. delay end}
      end
      -- A counter whose queue holds one customer per group given.
      function counter(...)
        local c = {queue = {characters = {}}}
        for i, g in ipairs({...}) do c.queue.characters[i] = {group = g} end
        return c
      end
      register = level.gameLayer:newChild{class = "CashRegister", name = "register", x = 0, y = 0}
    )");
  }
  // Returns "payments | combo | chain events". paid and events are emptied first, while ended is
  // simply overwritten by onCashRegisterEnd, which must therefore be called even when nobody pays.
  std::string checkout(const std::string& counters) {
    run("register.counters = {" + counters + "}; paid, events = {}, {}; register:onWorkFinish({})");
    return str("table.concat(paid, ' ') .. ' | ' .. ended.combo .. ' | ' .. table.concat(events, ' ')");
  }
};

TEST_F(CheckoutTest, GroupsPayByTheirQueuePlaceWithACombo) {
  // The delay is 300 ms per place in the customer's own queue, and a group that is not paying
  // still takes up its place: c is fourth and pays at 900. Two payers give a combo of 10, three
  // give 20 and five give 30, counted over all counters. Three or more extend the chain, two reset
  // it, and fewer leave it alone.
  struct Case {
    const char* counters;
    const char* result;
  } cases[] = {
      {"counter(group('a'))", "a@0 | 0 | "},
      {"counter(group('a'), group('b'), group('x', 'Eating'), group('c'))", "a@0 b@300 c@900 | 20 | chain+"},
      {"counter(group('a')), counter(group('b'))", "a@0 b@0 | 10 | chain reset"},
      {"counter(group('a'), group('b'), group('c')), counter(group('d'), group('e'))",
       "a@0 b@300 c@600 d@0 e@300 | 30 | chain+"},
      {"counter(group('x', 'Eating'))", " | 0 | "},
  };
  for (const Case& k : cases) EXPECT_EQ(checkout(k.counters), k.result) << k.counters;
  EXPECT_EQ(recorded("sound").back(), "sound_cash_register_end:sound");
}

TEST_F(CheckoutTest, TheWorkStartsOnlyWhenSomebodyPays) {
  run("register.counters = {counter(group('x', 'Eating'))}");
  EXPECT_FALSE(truth("register:onWorkStart({actor = hero})"));
  // One paying group is enough, even behind one that is still eating.
  run("register.counters = {counter(group('x', 'Eating'), group('a'))}");
  EXPECT_TRUE(truth("register:onWorkStart({actor = hero})"));
  // A register without counters of its own serves the level's.
  run("register.counters = {}; level.counters = {counter(group('z'))}; register:onWorkFinish({})");
  EXPECT_EQ(str("table.concat(paid, ' ')"), "z@0");
}

TEST_F(CheckoutTest, AClickSendsTheWorkerAndRingsTheRegister) {
  EXPECT_TRUE(truth("register:onClick() == true and register.workTaskCount == 1"));
  auto sounds = recorded("sound");
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0], "sound_object_clicked:sound");
  EXPECT_EQ(sounds[1], "sound_cash_register_customer:sound");
}

}  // namespace
}  // namespace mivella::test
