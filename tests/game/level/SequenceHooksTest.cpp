/*
 * Exercises the hooks a level runs around animation sequences, plus its handling of special
 * emotions, phone reservations and water drips. The tests drive everything from script: run()
 * executes a snippet, and str(), num() and truth() evaluate an expression against the globals that
 * snippet left behind. SetUp enters the challenge room and swaps level.setMusicAndMood for a
 * recorder, so the moods list holds the requests in order without any music being involved. Tests
 * that look at moods twice empty the list in between.
 */
#include <string>
#include <vector>

#include "engine/shift/LevelFixture.h"

namespace mivella::test {
namespace {

class SequenceHooksTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    ASSERT_TRUE(shift().enterLevel("room1_challenge1"));
    // tostring keeps a missing mood visible as "nil"; storing nil itself would add no entry and
    // the request would go unnoticed.
    run("moods = {} level.setMusicAndMood = function(self, t) moods[#moods + 1] = tostring(t.mood) end "
        "counter = level:getSpriteExt('counter')");
  }
};

TEST_F(SequenceHooksTest, MusicMoodsAreKeptAtTheStartAndRestoredAtTheEnd) {
  // A sequence without moods of its own gets the level's current mood noted in
  // musicMoodEnd_original at the start, and that mood is set at the finish. The single "HAPPY"
  // shows that the start requested nothing.
  run("level.musicMood = 'HAPPY' plain = {} level:onAnimationStarted(plain) "
      "level:onAnimationFinished(plain)");
  EXPECT_EQ(str("table.concat(moods, ',')"), "HAPPY");
  EXPECT_EQ(str("plain.musicMoodEnd_original"), "HAPPY");
  // A start mood is requested at once, and an end mood of '-' comes out as an empty string, hence
  // the trailing comma in "SAD,".
  run("moods = {} quiet = { musicMoodStart = 'SAD', musicMoodEnd = '-' } "
      "level:onAnimationStarted(quiet) level:onAnimationFinished(quiet)");
  EXPECT_EQ(str("table.concat(moods, ',')"), "SAD,");
}

TEST_F(SequenceHooksTest, EmotionsAreResetAsTheSequenceAsks) {
  struct Case {
    const char* root;
    const char* heroAfter;
    const char* counterAfter;
  };
  // With no setting only the hero's emotion is cleared. The id 'postShift' keeps both, a sprite
  // name clears just that sprite, and 'all' clears the actors that getActors returns.
  const Case cases[] = {
      {"{}", "", "cross"},
      {"{ resetEmotionsOnFinish = 'none' }", "happy", "cross"},
      {"{ id = 'postShift' }", "happy", "cross"},
      {"{ resetEmotionsOnFinish = 'counter' }", "happy", ""},
      {"{ resetEmotionsOnFinish = 'all', getActors = function() return { hero, counter } end }", "", ""},
  };
  for (const Case& c : cases) {
    run("hero.emotion = 'happy' counter.emotion = 'cross' level:onAnimationFinished(" + std::string(c.root) +
        ")");
    EXPECT_EQ(str("hero.emotion"), c.heroAfter) << c.root;
    EXPECT_EQ(str("counter.emotion"), c.counterAfter) << c.root;
  }
}

TEST_F(SequenceHooksTest, OverlappingSequencesGiveTheSelectionBack) {
  // Sequence b is still running when a finishes, so the selection has to stay off until b finishes
  // too.
  run("level.selectedObject = { selected = true } a, b = {}, {} "
      "level:onAnimationStarted(a) level:onAnimationStarted(b) level:onAnimationFinished(a)");
  EXPECT_FALSE(truth("level.selectedObject.selected"));
  run("level:onAnimationFinished(b)");
  EXPECT_TRUE(truth("level.selectedObject.selected"));
}

TEST_F(SequenceHooksTest, SpecialEmotionsOnlyLookAtSpritesThatExist) {
  // The recorder sits on counter alone, so both removed ids come from that sprite. The actor 'kid'
  // has no sprite and must be passed over, not created.
  run("removed = {} level.cleaner = counter "
      "counter.removeAppearance = function(self, id) removed[#removed + 1] = id end "
      "animationsList = { { id = 'postShift', actors = { 'kid', 'counter' } } } "
      "level:removeSpecialEmotions('postShift')");
  EXPECT_EQ(str("table.concat(removed, ',')"), "helper,cleaner");
  EXPECT_TRUE(truth("level:getSpriteExt('kid') == nil"));
}

TEST_F(SequenceHooksTest, AReservationRingsTheNamedPhone) {
  // reservationPhone starts as a name and is replaced by the sprite itself, which rawequal
  // confirms.
  run("level.productSettings = { cake = { reservation = true } } "
      "counter.doRing = function(self, ring) rung = ring end level.reservationPhone = 'counter' "
      "clock = {} level:onReservationCreated(3, clock, 5000)");
  EXPECT_TRUE(truth(
      "level:isReservationProduct({ name = 'cake' }) and not level:isReservationProduct({ name = 'pie' })"));
  EXPECT_TRUE(truth("rawequal(level.reservationPhone, counter) and rung.reservationSize == 3"));
  EXPECT_EQ(str("rung.chatBalloons[1][1] .. ' ' .. rung.chatBalloons[2][2]"), "reservation3 actor");
  run("rung:onWorkStart()");
  EXPECT_TRUE(truth("clock.reservationSuccess == true"));
}

TEST_F(SequenceHooksTest, ReservationOutcomesShowFloatersEvenWithoutAPosition) {
  run("level:onReservationFailed({}) level:onReservationCallMissed(nil) "
      "level:onReservationSuccess({}, { floaterPosition = { x = 5, y = 6 } })");
  EXPECT_EQ(recorded("floater"), (std::vector<std::string>{"generic RESERVATION_FAILED at 0 0",
                                                           "generic RESERVATION_CALL_MISSED at 0 0",
                                                           "reservationSuccess RESERVATION_SUCCESS at 5 6"}));
  run("level.reservationPhone = 'nophone'");
  EXPECT_NE(error("level:onReservationCreated(2, {}, 100)").find("no phone named 'nophone'"),
            std::string::npos);
}

TEST_F(SequenceHooksTest, AWaterDropFallsAndIsGone) {
  run("level:createWaterDrip(100, 100, 500, nil, false, 0.8, 100, 0)");
  EXPECT_EQ(num("#level:getSpritesByExactType('SpriteExt')"), 3);  // wrenna, counter and the drop
  engine().runFor(600);
  EXPECT_EQ(num("#level:getSpritesByExactType('SpriteExt')"), 2);
}

}  // namespace
}  // namespace mivella::test
