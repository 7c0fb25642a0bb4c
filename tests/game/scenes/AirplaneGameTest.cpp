// The flight game opened as a dialog in a headless engine, flown through its hooks as the
// engine calls them: the frames, and the button pressed and released.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/scenes/Scenes.h"
#include "game/scenes/PlaneScores.h"
#include "script/Files.h"
#include "support/Scratch.h"
#include "support/ScriptTest.h"

namespace {

namespace fs = std::filesystem;
using mivella::engine::Engine;
using mivella::engine::Input;
using mivella::engine::Scenes;

class AirplaneGameTest : public mivella::test::ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    folder_ = mivella::test::scratchPath("mivella-airplane-");
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    mivella::script::setSaveFolder(state(), folder_);
    load("script/Text");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Opens the game, then holds the button for `held` frames out of every `period` until the
  // flight ends; answers the frames flown.
  int fly(int held, int period, int limit = 60 * 60 * 10) {
    state().setGlobal("d", Scenes::of(state()).openDialog("airplane", {}));
    int frame = 0;
    for (; frame < limit && !truth("d.scoreEntered"); ++frame) {
      if (frame % period == 0) run("d:onMouseLeftDown()");
      if (frame % period == held) run("d:onMouseLeftUp()");
      Engine::of(state()).runFrame();
    }
    return frame;
  }

  std::string sounds() {
    std::string out;
    for (const auto& e : Engine::of(state()).record())
      if (e.kind == "sound") out += e.ref + " ";
    return out;
  }

  fs::path folder_;
};

TEST_F(AirplaneGameTest, OpensPlayableFliesUnderTheButtonAndEndsOnce) {
  state().setGlobal("d", Scenes::of(state()).openDialog("airplane", {}));
  ASSERT_TRUE(truth("d ~= nil and d.game ~= nil and d.ap ~= nil and d.ap.parent == d.game"));
  EXPECT_EQ(num("d.uw"), Scenes::of(state()).units().width);
  EXPECT_EQ(num("d.maxPlaneScoreName"), 10);
  EXPECT_TRUE(truth("d.isPlaying and d.isInStartAnimation and d.lives == 3"));
  // The HUD stands where the layout puts it, with the flight's texts.
  EXPECT_TRUE(
      truth("d.backButton.x == 10 and d.continueButton.x == d.uw - 10 and not d.continueButton.visible"));
  EXPECT_EQ(str("d.distanceLabel.text"), "0 m");
  EXPECT_EQ(str("d.coinsLabel.text"), "0/33");
  EXPECT_EQ(sounds(), "sound_new_appliance_bling:sound ");
  EXPECT_TRUE(truth("d.lifeSprites[3].visible and not d.lifeSprites[4].visible"));
  EXPECT_EQ(num("d.lifeSprites[2].x - d.lifeSprites[1].x"), 102);
  // The first press after opening is taken at once and ends the start.
  run("d:onMouseLeftDown()");
  EXPECT_TRUE(truth("d.mouseDown and not d.isInStartAnimation"));
  Engine::of(state()).runFrames(20);
  double climbing = num("d.ap.y");
  EXPECT_TRUE(truth("d.ap.r > math.pi and d.ap.image == 'plane_up:plane'"));
  run("d:onMouseLeftUp()");
  Engine::of(state()).runFrames(150);
  EXPECT_FALSE(truth("d.mouseDown"));
  EXPECT_GT(num("d.ap.y"), climbing);  // released, the nose falls and the plane sinks
  // What lies ahead stands in the game layer as the player sees it.
  Engine& e = Engine::of(state());
  const auto& g = e.graph();
  std::uint32_t layer = e.indexOf(state().global("d").get("game"));
  int blimps = 0, coins = 0;
  for (std::uint32_t n = g.nextInWalk(layer, layer); n != mivella::engine::kNoNode;
       n = g.nextInWalk(n, layer)) {
    blimps += g.name(n) == "blimp:plane" || g.name(n) == "mouse_chute:plane";
    coins += g.name(n) == "coin:plane";
  }
  EXPECT_GT(blimps, 0);
  EXPECT_GT(coins, 0);
  // Never pressed again, it falls below the screen: a crash, entered once.
  for (int i = 0; i < 3000 && !truth("d.scoreEntered"); ++i) Engine::of(state()).runFrame();
  EXPECT_EQ(str("d.flightEnd"), "crash");
  EXPECT_NE(sounds().find("plane_crash:sound"), std::string::npos) << sounds();
  EXPECT_EQ(str("d.distanceLabel.text"), std::to_string(static_cast<int>(num("d.metersFlown"))) + " m");
  EXPECT_TRUE(truth("d.isGameOver and not d.isPlaying"));
  run("d:onMouseLeftDown()");
  EXPECT_FALSE(truth("d.mouseDown"));
  EXPECT_EQ(printed(), "");
}

TEST_F(AirplaneGameTest, AFinishedFlightIsEnteredInTheSavedList) {
  int frames = fly(18, 40);
  ASSERT_TRUE(truth("d.scoreEntered")) << frames;
  double meters = num("d.metersFlown");
  EXPECT_GT(meters, 0);
  EXPECT_EQ(num("d.scorePlace"), 1);
  mivella::game::PlaneScores list = mivella::game::readPlaneScores(state());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_DOUBLE_EQ(*list[0].meters, meters);
  EXPECT_EQ(list[0].name, "");
  // One seed and one input give one flight.
  Scenes::of(state()).closeDialog("airplane");
  restart(defaultOptions());
  mivella::script::setSaveFolder(state(), folder_);
  load("script/Text");
  EXPECT_EQ(fly(18, 40), frames);
  EXPECT_DOUBLE_EQ(num("d.metersFlown"), meters);
  EXPECT_EQ(mivella::game::readPlaneScores(state()).size(), 2u);
}

}  // namespace

namespace {

class AirplaneScoreScreenTest : public AirplaneGameTest {
 protected:
  // A flight flown to its end and the list shown.
  void toTheList() {
    fly(18, 40);
    for (int i = 0; i < 1000 && !truth("d.highscoreShown"); ++i) Engine::of(state()).runFrame();
    ASSERT_TRUE(truth("d.highscoreShown and d.continueButton.visible and d.scorePlace"));
  }
  std::string savedName() {
    auto list = mivella::game::readPlaneScores(state());
    return list.empty() ? "<none>" : list[0].name;
  }
};

// The typed name is saved by Continue, and the new flight keeps its plane in a new layer.
TEST_F(AirplaneScoreScreenTest, ContinueSavesTheNameAndFliesAgainWithThePlane) {
  toTheList();
  for (const char* key : {"P", "I", "L", "O", "T", "x", "backspace", "T", "Y", "_", "1", "2", "3", "4"})
    run(std::string("d:onNameKey('") + key + "')");
  EXPECT_EQ(str("d.scoreName"), "PILOTY_123");  // "x" is no key; the tenth character is the last
  EXPECT_EQ(savedName(), "");                   // saved at the end with an empty name
  run("oldGame = d.game");
  ASSERT_TRUE(Scenes::of(state()).press("continueButton"));
  EXPECT_EQ(savedName(), "PILOTY_123");
  Engine::of(state()).runFrames(30);
  EXPECT_TRUE(truth("d.game ~= oldGame and d.ap.parent == d.game and not d.isGameOver"));
  EXPECT_EQ(Engine::of(state()).indexOf(state().global("oldGame")), mivella::engine::kNoNode);
  // After Continue the start animation must run before a press counts.
  run("d:onMouseLeftDown()");
  EXPECT_FALSE(truth("d.mouseDown"));
  Engine::of(state()).runFrames(70);
  run("d:onMouseLeftDown()");
  EXPECT_TRUE(truth("d.mouseDown"));
  EXPECT_EQ(printed(), "");
}

// Close within Continue's 300 ms: no new flight starts, the dialog goes after its fade, the
// name typed but not continued is not saved, and Continue after Close does nothing.
TEST_F(AirplaneScoreScreenTest, CloseStopsEverythingPendingAndContinueAfterItDoesNothing) {
  toTheList();
  run("d:onNameKey('A')");
  ASSERT_TRUE(Scenes::of(state()).press("backButton"));
  EXPECT_TRUE(truth("d.inputActive == false"));
  run("d:onNameKey('B') d:onContinueButtonClicked()");
  EXPECT_EQ(savedName(), "");
  Engine::of(state()).runFrames(30);
  EXPECT_TRUE(truth("d.isGameOver"));  // no restart ran
  Engine::of(state()).runFrames(40);
  EXPECT_FALSE(Scenes::of(state()).isOpen("airplane"));
  // Close after Continue: the pending restart never runs.
  toTheList();
  run("d:onContinueButtonClicked() d:onCloseButtonClicked()");
  Engine::of(state()).runFrames(30);
  EXPECT_TRUE(truth("d.isGameOver"));
  Engine::of(state()).runFrames(40);
  EXPECT_FALSE(Scenes::of(state()).isOpen("airplane"));
  EXPECT_EQ(printed(), "");
}

// The list as the player sees it: a row per flight, the new one in green, and the keyboard's
// keys where the character order puts them, typed by clicking them.
TEST_F(AirplaneScoreScreenTest, TheKeyboardsKeysTypeTheNameOfTheNewEntry) {
  toTheList();
  EXPECT_TRUE(
      truth("d.keyboard.scale == d.uh / 1010 and d.keyboard.x == d.uw - 50 - 5 * 84 * d.keyboard.scale"));
  const char* positions[][3] = {{"A", "0", "0"},
                                {"Z", "0", "420"},
                                {"-", "336", "504"},
                                {"space", "168", "756"},
                                {"backspace", "252", "756"}};
  for (const auto& p : positions) {
    std::string key = std::string("d.keyboard:getChild('key ") + p[0] + "')";
    EXPECT_TRUE(truth(key + ".x == " + p[1] + " and " + key + ".y == " + p[2])) << p[0];
  }
  Input& input = Input::of(state());
  for (const char* key : {"B", "backspace", "Z", "O", "E", " ", "9", "9", "9", "9", "9", "9", "9"})
    input.typeKey(key);
  EXPECT_EQ(str("d.scoreName"), "ZOE 999999");  // the eleventh key is refused
  EXPECT_TRUE(truth("d.scoreLabel.text == d.scoreName and d.scoreLabelHL.text == d.scoreName"));
  EXPECT_FALSE(truth("d.underscore.visible"));
  input.typeKey("backspace");
  EXPECT_TRUE(truth("d.underscore.visible and d.underscore.x > d.scoreLabel.x"));
  EXPECT_EQ(input.typeKey("a").taker, mivella::engine::ClickTaker::kNone);  // no such key
  EXPECT_NE(printed().find("no keyboard on the screen shows the key 'a'"), std::string::npos);
  Scenes::of(state()).setUnits({2732, 2048});  // a taller screen lays the keyboard out again
  EXPECT_TRUE(
      truth("d.keyboard.scale == 2048 / 1010 and d.keyboard.x == 2732 - 50 - 5 * 84 * d.keyboard.scale"));
}

// A flight that does not make the list shows the list without a keyboard.
TEST_F(AirplaneScoreScreenTest, AFlightOutsideTheBestFiveGetsNoKeyboard) {
  mivella::game::PlaneScores full;
  for (int i = 0; i < 5; ++i) full.push_back({100000.0 + i, "ACE", 0});
  mivella::game::writePlaneScores(state(), full);
  fly(18, 40);
  for (int i = 0; i < 1000 && !truth("d.highscoreShown"); ++i) Engine::of(state()).runFrame();
  EXPECT_TRUE(truth("d.highscoreShown and not d.scorePlace and not d.keyboard and d.continueButton.visible"));
  EXPECT_EQ(num("d.planeScoresCount"), 5);
  EXPECT_TRUE(
      truth("d.highscoreParent:getChild('keyboard') == nil and d.scoreList:getChild('scoreMeters') ~= nil"));
}

// What the screen adds: the logo drops in and goes, the prompt waits for the first press, the
// lap label comes with it; at the end the game darkens, the distance comes to the middle and
// bursts into a coin per hundred metres before the list.
TEST_F(AirplaneGameTest, TheStartAndTheScoreScreenShowWhatTheFlightDid) {
  state().setGlobal("d", Scenes::of(state()).openDialog("airplane", {}));
  Engine& e = Engine::of(state());
  EXPECT_TRUE(truth("d:getChild('logo') ~= nil and d.clickToFlyLabel.text == 'CLICK TO FLY!'"));
  e.runFor(2100);
  EXPECT_TRUE(truth("d:getChild('logo') == nil and d.clickToFlyLabel.alpha > 0"));
  EXPECT_TRUE(truth("d.lifeSprites[1].alpha == 1 and d.distanceLabel.alpha == 1 and not d.lapsLabel"));
  run("d:onMouseLeftDown()");
  EXPECT_EQ(str("d.lapsLabel.text"), "Lap 1");
  for (int i = 1; i <= 130; ++i) {  // taps hold the plane up while the label settles
    if (i % 40 == 0) run("d:onMouseLeftDown()");
    if (i % 40 == 18) run("d:onMouseLeftUp()");
    e.runFrame();
  }
  EXPECT_TRUE(
      truth("d:getChild('clickToFlyLabel') == nil and d.lapsLabel.x == d.uw - 20 and d.lapsLabel.y == 50"));
  run("d:onMouseLeftUp()");
  for (int i = 0; i < 3000 && !truth("d.scoreEntered"); ++i) {
    if (i % 40 == 0) run("d:onMouseLeftDown()");
    if (i % 40 == 18) run("d:onMouseLeftUp()");
    e.runFrame();
  }
  ASSERT_TRUE(truth("d.scoreEntered"));
  e.runFor(1200);
  EXPECT_TRUE(truth("d.blackBackground.alpha == 0.75 and d.blackBackground.width == d.uw"));
  EXPECT_TRUE(truth("d.distanceLabel.x == d.uw / 2 and d.distanceLabel.y == d.uh / 2 and not d.lapsLabel"));
  e.runFor(1200);
  int burst = 0;
  for (std::uint32_t n = e.sceneRoot(); n != mivella::engine::kNoNode;
       n = e.graph().nextInWalk(n, e.sceneRoot()))
    burst += e.graph().name(n) == "burstCoin";
  EXPECT_EQ(burst, static_cast<int>(std::min(num("d.metersFlown") / 100, 200.0)));
  EXPECT_TRUE(truth("d.distanceLabel.alpha == 0 and not d.distanceLabelsAtGameOverPositions"));
  for (int i = 0; i < 1000 && !truth("d.highscoreShown"); ++i) e.runFrame();
  e.runFor(2100);
  EXPECT_TRUE(truth("d.continueButton.alpha == 1 and d:getChild('burstCoin') == nil"));
  EXPECT_EQ(printed(), "");
}

}  // namespace

namespace {

// From the map: the icon in the third region sends one plane at a time across; clicked, the
// plane opens the game, which lowers the map and hides its buttons until the game is left.
TEST_F(AirplaneGameTest, TheMapsIconSendsAPlaneThatOpensTheGameAndTheMapComesBack) {
  Scenes& scenes = Scenes::of(state());
  Engine& e = Engine::of(state());
  Input& input = Input::of(state());
  ASSERT_TRUE(scenes.show("map").isTable());
  state().setGlobal("m", scenes.current());
  run("mapWorld = m:getChild('scroll') worldY = mapWorld.y");
  ASSERT_TRUE(truth("mapWorld:getChild('episode_3'):getChild('airplaneIcon').x == 1646"));
  EXPECT_EQ(input.click("airplaneIcon").taker, mivella::engine::ClickTaker::kObject);
  EXPECT_TRUE(truth("m.airplaneTimerPaused and mapWorld:getChild('ap') ~= nil"));
  run("first = mapWorld:getChild('ap')");
  input.click("airplaneIcon");  // a plane is out: only a wobble
  int planes = 0;
  for (std::uint32_t n = e.sceneRoot(); n != mivella::engine::kNoNode;
       n = e.graph().nextInWalk(n, e.sceneRoot()))
    planes += e.graph().name(n) == "ap";
  EXPECT_EQ(planes, 1);
  e.runFor(500);
  input.click("ap");
  ASSERT_TRUE(scenes.isOpen("airplane"));
  state().setGlobal("d", scenes.dialog("airplane"));
  EXPECT_TRUE(truth("d.ap == first and d.world == mapWorld"));
  input.pressButton();
  input.releaseButton();
  EXPECT_FALSE(truth("d.mouseDown or d.isPlaying"));  // the plane is still flying off
  e.runFor(1800);
  EXPECT_TRUE(truth("d.ap.parent == d.game and d.isPlaying and m:getChild('house').alpha == 0"));
  EXPECT_NEAR(num("mapWorld.y"), 1300, 1);
  input.click("backButton");
  e.runFor(1100);
  EXPECT_FALSE(scenes.isOpen("airplane"));
  EXPECT_TRUE(truth("m:getChild('house').alpha == 1 and not m.airplaneTimerPaused and mapWorld.y == worldY"));
  // Left alone, a plane crosses the map and goes, and the icon may send another.
  input.click("airplaneIcon");
  e.runFor(60000);
  EXPECT_TRUE(truth("mapWorld:getChild('ap') == nil and not m.airplaneTimerPaused"));
  EXPECT_EQ(printed(), "");
}

}  // namespace

namespace {

// The flight as the screen shows it: the propeller turns only while the button is held, a hit
// obstacle spins away marked hit while the plane blinks and a life icon flips away, and the
// last life brings the plane down under a parachute.
TEST_F(AirplaneGameTest, HitsFlipLivesAwayAndTheLastComesDownUnderAParachute) {
  state().setGlobal("d", Scenes::of(state()).openDialog("airplane", {}));
  Engine& e = Engine::of(state());
  run("d:onMouseLeftDown()");
  EXPECT_EQ(str("d.ap.prop.image").rfind("plane_prop2", 0), 0u);
  run("d:onMouseLeftUp()");
  EXPECT_EQ(str("d.ap.prop.image").rfind("plane_prop1", 0), 0u);
  bool flipped = false, blinked = false, parted = false, chute = false;
  std::uint64_t chuteFrame = 0;
  double lives = 3;
  for (int i = 0; i < 60 * 60 * 5 && !truth("d.scoreEntered"); ++i) {
    if (i % 40 == 0) run("d:onMouseLeftDown()");
    if (i % 40 == 18) run("d:onMouseLeftUp()");
    e.runFrame();
    if (num("d.lives") < lives) lives = num("d.lives");
    flipped = flipped ||
              truth("(d.lifeSprites[" + std::to_string(static_cast<int>(lives) + 1) + "].scaleX or 1) < 0");
    blinked = blinked || truth("d.invunrable and d.ap.alpha < 1");
    const auto& g = e.graph();
    std::uint32_t layer = e.indexOf(state().global("d").get("game"));
    for (std::uint32_t n = g.nextInWalk(layer, layer); n != mivella::engine::kNoNode;
         n = g.nextInWalk(n, layer)) {
      parted = parted || (g.name(n) == "blimp:plane" && e.objectOf(n).get("hit").toBool());
      if (!chute && g.name(n) == "chute:plane") chute = true, chuteFrame = e.frame();
    }
  }
  ASSERT_TRUE(truth("d.scoreEntered"));
  EXPECT_EQ(str("d.flightEnd"), "parachute");
  EXPECT_TRUE(flipped);
  EXPECT_TRUE(blinked);
  EXPECT_TRUE(parted);
  EXPECT_TRUE(chute);
  EXPECT_TRUE(truth("d.ap.image == 'plane_die:plane' and not d.ap.prop.visible"));
  // Smoke trails the falling plane, then dust rises where it lands.
  int puffs = 0;
  for (const auto& entry : e.record()) puffs += entry.kind == "particle" && entry.frame > chuteFrame;
  EXPECT_GT(puffs, 8);
  EXPECT_EQ(printed(), "");
}

}  // namespace
