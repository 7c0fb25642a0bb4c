// Each event shift of the fixtures over ten seeds: the good player wins its event in most
// runs, the careless one loses it in most; every run ends with the shift finished and the
// event's end-of-shift sequence played.
#include <iostream>

#include "EventShiftTest.h"

namespace mivella::test {
namespace {

using engine::AutoplayPolicy;

struct Kind {
  const char* level;
  const char* name;
};

class EventAcceptanceTest : public EventShiftTest, public ::testing::WithParamInterface<Kind> {
 protected:
  // Wins over seeds 1 to 10 for the policy; every run must end with its sequence.
  int wins(AutoplayPolicy policy) {
    int won = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      enter(GetParam().level, seed);
      EXPECT_TRUE(playShift(policy)) << GetParam().level << " seed " << seed << printed();
      bool w = played("eventWonAtEnd");
      EXPECT_NE(w, played("eventLostAtEnd")) << GetParam().level << " seed " << seed;
      won += w ? 1 : 0;
    }
    return won;
  }
};

TEST_P(EventAcceptanceTest, TheGoodPlayerWinsAndTheCarelessOneLoses) {
  int good = wins(AutoplayPolicy::kGood), careless = wins(AutoplayPolicy::kCareless);
  std::cout << GetParam().name << ": good won " << good << "/10, careless lost " << 10 - careless << "/10\n";
  EXPECT_GE(good, 8);
  EXPECT_GE(10 - careless, 6);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EventAcceptanceTest,
                         ::testing::Values(Kind{"room2_1", "TableOrderEvent"}, Kind{"room2_2", "FixEvent"},
                                           Kind{"room2_3", "FindCloversEvent"},
                                           Kind{"room2_4", "HiddenObjectEvent"},
                                           Kind{"room2_5", "DeliverEvent"},
                                           Kind{"room2_6", "PackageDeliveryEvent"},
                                           Kind{"room2_7", "StarfernCheckUpEvent"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mivella::test
