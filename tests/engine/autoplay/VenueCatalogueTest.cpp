// The shared catalogue of the first venue: what it holds, and the frame counts a sprite's
// named animations take from it, so that an animation lasts as long as it is drawn.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/resources/Resources.h"
#include "support/ScriptTest.h"

namespace mivella::test {
namespace {

class VenueCatalogueTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    ASSERT_TRUE(engine::loadCatalogueFile(state(), "script/CompiledResources"));
    engine::Engine::of(state()).setStep(10);
  }
};

TEST_F(VenueCatalogueTest, HoldsWhatTheFirstVenueShows) {
  struct Case {
    const char* reference;
    std::size_t frames;
  } cases[] = {
      {"pickup-liesl:wrenna", 6},         {"play:liesl", 10},     {"fly:room1", 6}, {"mill1:room1", 12},
      {"button#pastries-a:gamescene", 1}, {"pop_up:gamescene", 8}};
  for (const Case& c : cases) {
    auto entry = engine::findResource(state(), c.reference, "");
    ASSERT_TRUE(entry) << c.reference;
    EXPECT_EQ(entry->frames.size(), c.frames) << c.reference;
    for (const auto& f : entry->frames) {
      EXPECT_LE(f.rx + f.sw, entry->w) << c.reference;
      EXPECT_LT(f.w, f.sw) << c.reference;  // stored smaller than drawn
    }
  }
  auto pointer = engine::findResource(state(), "balloon_pointer3:gamescene", "");
  ASSERT_TRUE(pointer);
  EXPECT_EQ(pointer->file, "images/balloon/balloon_pointer_large.png");
  EXPECT_EQ(pointer->buffer, "software");
}

// An animation the catalogue knows plays its frames; one it does not know plays one frame.
TEST_F(VenueCatalogueTest, AnAnimationLastsItsFramesTimesItsFrameTime) {
  run(R"(
    s = scene:addChild({ class = "Sprite", name = "wrenna", defaultSection = "wrenna" })
    ended = {}
    local function play(name) s:playAnimation(name, 1, 100, function() ended[name] = true end) end
    play("pickup-liesl")
    count = s.frameCount
  )");
  EXPECT_EQ(num("count"), 6);
  engine::Engine::of(state()).runFor(590);
  EXPECT_FALSE(truth("ended['pickup-liesl']"));
  engine::Engine::of(state()).runFor(20);
  EXPECT_TRUE(truth("ended['pickup-liesl']"));
  run("s:playAnimation('unknown', 1, 100) count = s.frameCount");
  EXPECT_EQ(num("count"), 6);  // nothing in the catalogue: the count stays as it was
  run("s:playAnimation('play:liesl', 1, 100) count = s.frameCount");
  EXPECT_EQ(num("count"), 10);
}

}  // namespace
}  // namespace mivella::test
