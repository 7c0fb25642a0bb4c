// The scene stack and the scene and dialog descriptors: every descriptor builds from the game's
// data, broken parts of a descriptor are left out with a message naming them, and the layout
// hooks place what they place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/campaign/CampaignFlow.h"
#include "engine/loop/Engine.h"
#include "engine/player/PlayerData.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/MapView.h"
#include "engine/scenes/Scenes.h"
#include "support/ScriptTest.h"

namespace {

using mivella::engine::Scenes;

class ScenesTest : public mivella::test::ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    load("script/Text");
  }
  Scenes& scenes() { return Scenes::of(state()); }
  std::vector<std::string> recorded(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& e : mivella::engine::Engine::of(state()).record())
      if (e.kind == kind) out.push_back(e.node + "=" + e.ref);
    return out;
  }
  // A pop-up opened at a button standing at (x, y) on the screen; answers its placement.
  std::string levelStartAt(double x, double y, double height = 860) {
    run("source = scene:addChild({class = 'Button', name = 'src', x = " + std::to_string(x) +
        ", y = " + std::to_string(y) + "})");
    run("dialogs.levelStart.height = " + std::to_string(height));
    state().setGlobal("d", scenes().openDialog("levelStart", state().global("source")));
    run(R"lua(
      local a = d:getChild('arrow')
      placed = string.format('%g %g | %g %g %s %s | %g %g', d.x, d.y, a.x, a.y, a.anchor, tostring(a.flipX),
                             d.pivot.x, d.pivot.y)
    )lua");
    scenes().closeDialog("levelStart");
    run("source:remove()");
    return str("placed");
  }
};

TEST_F(ScenesTest, EveryDescriptorBuildsWithItsChildren) {
  scenes().loadModules();
  for (const char* id : {"splash", "map", "fail", "house"}) {
    EXPECT_TRUE(scenes().show(id).isTable()) << id;
    EXPECT_EQ(scenes().currentId(), id);
  }
  for (const char* id :
       {"levelStart", "episode", "shift_close", "yes_no", "crosssell", "advertisement", "lovemoment_item"}) {
    EXPECT_TRUE(scenes().openDialog(id, {}).isTable()) << id;
    EXPECT_TRUE(scenes().closeDialog(id)) << id;
  }
  EXPECT_EQ(printed(), "");
  // The map's fifteen slot buttons per region, and its named children.
  scenes().show("map");
  EXPECT_TRUE(truth("scene:getSpriteExt('day_1_1') and scene:getSpriteExt('day_6_15') and true"));
  EXPECT_EQ(num("scene:getSpriteExt('day_3_4').x"), num("scenes.map.dayPositions[3][4].x") - 2 * 2048);
  EXPECT_EQ(str("scene:getSpriteExt('day_2_2').group"), "12345");
  EXPECT_TRUE(
      truth("scene:getChild('house') and scene:getChild('menu') and scene.airplaneTimerPaused == false"));
}

TEST_F(ScenesTest, EveryTextIdAndImageOfTheDescriptorsExists) {
  scenes().loadModules();
  // Walks every descriptor for the text ids and pictures it names.
  run(R"lua(
    named = { texts = {}, images = {} }
    local function walk(d, depth)
      if type(d) ~= "table" or depth > 8 then return end
      if type(d.textId) == "string" then named.texts[d.textId] = true end
      if type(d.image) == "string" then named.images[d.image] = true end
      if type(d.background) == "string" then named.images[d.background] = true end
      for _, key in ipairs({ "components", "children" }) do
        for _, c in ipairs(d[key] or {}) do walk(c, depth + 1) end
      end
      if d.painter then walk(d.painter, depth + 1) end
    end
    for _, t in ipairs({ scenes, dialogs }) do for _, d in pairs(t) do walk(d, 0) end end
    named.images["day_button:map_scene"] = true  -- the slot buttons the map scene makes
    for _, i in ipairs({ "fire:room2", "ferris-wheel:room3_map", "ferris-cart:room3_map", "ferris-front:room3_map",
                         "lock:house", "room_button:house", "pin:map_scene" }) do
      named.images[i] = true
    end
    for n = 1, 12 do named.images["lovemoment_" .. n .. ":lovemoments"] = true end
    images = {}
    for ref in pairs(named.images) do images[#images + 1] = ref end
    table.sort(images)
  )lua");
  mivella::engine::loadCatalogueFile(state(), "script/CompiledResources");
  mivella::engine::loadCatalogueFile(state(), "script/LocalizedCompiledResources");
  for (const auto& ref : state().global("images").items())
    EXPECT_TRUE(mivella::engine::findResource(state(), ref.toString(), "")) << ref.toString();
  const std::string ids =
      str("(function() local t = {} for id in pairs(named.texts) do t[#t+1] = id end "
          "table.sort(t) return table.concat(t, ' ') end)()");
  EXPECT_NE(ids, "");
  for (const char* lang : {"de", "en", "es", "fr", "it", "nl", "pt"}) {
    restart(lang);
    load("script/Text");
    run("missing = {} for id in ('" + ids +
        " LEVEL_START_DAY_FMT LEVEL_START_CHALLENGE_FMT LEVEL_START_TEASER LOADING"
        "'):gmatch('%S+') do if not texts[id] then missing[#missing + 1] = id end end");
    EXPECT_EQ(str("table.concat(missing, ' ')"), "") << lang;
  }
}

TEST_F(ScenesTest, ABrokenPartIsLeftOutWithOneMessageAndTheRestBuilds) {
  scenes().loadModules();
  run(R"lua(
    dialogs.broken = { class = "MivDialog", components = {
      { class = "Label", name = "first" },
      { class = "NoSuchClass", name = "second" },
      { class = "Button", name = "third", setup = "no_such_preset" },
      { class = "Button", name = "fourth", children = { { class = "Sprite", name = "inner" } } },
    } }
    scenes.map.dayPositions[1][16] = { x = 100, y = 100 }
    scenes.map.dayPositions[2][3] = { x = "far" }
  )lua");
  mivella::script::Value d = scenes().openDialog("broken", {});
  ASSERT_TRUE(d.isTable());
  state().setGlobal("d", d);
  EXPECT_TRUE(truth("d:getChild('first') and d:getChild('fourth'):getChild('inner') and true"));
  EXPECT_TRUE(truth("d:getChild('second') == nil and d:getChild('third') == nil"));
  scenes().show("map");
  EXPECT_TRUE(truth("scene:getSpriteExt('day_1_16') == nil and scene:getSpriteExt('day_2_3') == nil"));
  EXPECT_TRUE(truth("scene:getSpriteExt('day_2_4') ~= nil"));
  EXPECT_EQ(
      printed(),
      "Warning: dialogs.broken.components[2]: key class names the unknown class 'NoSuchClass'; built without "
      "it\n"
      "Warning: dialogs.broken.components[3]: key setup names the unknown preset 'no_such_preset'; built "
      "without it\n"
      "Warning: scenes.map: key dayPositions[1][16] is for a slot that does not exist; it gets no button\n"
      "Warning: scenes.map: key dayPositions[2][3] is no point {x, y}; the slot gets no button\n");
  // A descriptor whose own class is unknown builds nothing.
  run("scenes.nothing = { class = 'Nowhere' }");
  EXPECT_TRUE(scenes().show("nothing").isNil());
}

TEST_F(ScenesTest, TheLevelStartPopsUpBesideItsButton) {
  scenes().loadModules();
  scenes().show("map");
  // Unit size 2048 x 1536; the pop-up is 720 x 860 unless told.
  struct Case {
    double x, y, height;
    const char* placed;
  };
  const Case cases[] = {
      // left half: on the button's right, the arrow on its left edge; centred vertically
      {300, 768, 860, "390 338 | 20 430 right false | 20 430"},
      // sx = uw / 2 counts as right: on its left, the arrow flipped on its right edge
      {1024, 768, 860, "214 338 | 693 430 left true | 693 430"},
      // near the top: the top edge 104 above the button
      {1500, 150, 860, "690 46 | 693 104 left true | 693 104"},
      // near the bottom: the bottom edge 104 below the button
      {300, 1500, 860, "390 744 | 20 756 right false | 20 756"},
      // a pop-up under 208 high: the bounds cross, and the lower one wins while centred is at most it
      {300, 768, 100, "390 772 | 20 -4 right false | 20 -4"},
  };
  for (const Case& c : cases) EXPECT_EQ(levelStartAt(c.x, c.y, c.height), c.placed) << c.x << ", " << c.y;
  // Without a source the layout leaves the pop-up and its arrow where they are.
  run("dialogs.levelStart.height = 860");
  run("d = scene:openDialog('levelStart') d.x = 5 d.y = 6 d:getChild('arrow').x = 7 d:layout()");
  EXPECT_EQ(str("d.x .. ' ' .. d.y .. ' ' .. d:getChild('arrow').x"), "5 6 7");
}

TEST_F(ScenesTest, TheSplashFillsTheWidthAndTheCardsKeepTheirPlaces) {
  scenes().loadModules();
  struct Case {
    double width;
    bool sub;
    const char* placed;
  };
  const Case cases[] = {{2048, false, "1 1024 768"},
                        {1536.0 * 16 / 9, false, "1.3333333333333 1365.3333333333 768"},
                        {1536.0 * 16 / 9, true, "1.3333333333333 1365.3333333333 768 | 1024 576"}};
  for (const Case& c : cases) {
    scenes().setUnits({c.width, 1536});
    scenes().show("splash");  // with the engine's loading line as its "sub"
    if (!c.sub) {
      run("scene:getChild('sub'):remove()");
      scenes().layout();
    }
    run(R"lua(
      local s = scene
      placed = string.format('%.14g %.14g %g', s.scaleX, s.x, s.y)
      local sub = s:getChild('sub')
      if sub then placed = placed .. string.format(' | %.14g %.14g', sub.x, sub.y) end
    )lua");
    EXPECT_EQ(str("placed"), c.placed) << c.width;
  }
  EXPECT_EQ(recorded("text").back(), "sub=Loading...");
  // The house keeps its three buttons at the right edge.
  scenes().setUnits({2732, 1536});
  scenes().show("house");
  EXPECT_EQ(str("scene:getChild('button_back').x .. ' ' .. scene:getChild('button_zoomOut').x .. ' ' .. "
                "scene:getChild('gamecenter').x"),
            "2532 2532 2632");
  // A change of the screen size centres the episode card again; the sign keeps its load-time place.
  scenes().setUnits({2048, 1536});
  scenes().loadModules();
  scenes().show("map");
  scenes().openDialog("episode", {});
  scenes().openDialog("shift_close", {});
  scenes().setUnits({2732, 1536});
  run("ep, sign = nil, nil scene:traverse(function(_, n) if n.dialogId == 'episode' then ep = n end "
      "if n.dialogId == 'shift_close' then sign = n end end)");
  EXPECT_EQ(num("ep.x"), 1366);
  EXPECT_EQ(num("ep.y"), -100);
  EXPECT_EQ(num("sign:getChild('back').x"), 1024);
}

TEST_F(ScenesTest, OnlyTheSecondAndThirdRegionsAreDecorated) {
  scenes().loadModules();
  scenes().show("map");
  run(R"lua(
    -- the region's own children that are no slot buttons
    function decorations(region)
      local out, n = {}, region:getNext(region)
      while n do
        if n.parent == region and not derivesFrom(n, 'Button') and not tostring(n.name):match('^pin_') then
          out[#out + 1] = n
        end
        n = n:getNext(region)
      end
      return out
    end
    counts = {}
    for e = 1, 6 do counts[e] = #decorations(scene:getChild('scroll'):getChild('episode_' .. e)) end
  )lua");
  // Two wheels, eight carts and the wheel's front; the fire alone in region 2.
  EXPECT_EQ(str("table.concat(counts, ' ')"), "0 1 11 0 0 0");
  // The carts ride the back wheel's circle and stay put while it has not turned.
  run(R"lua(
    for _, n in ipairs(decorations(scene:getChild('scroll'):getChild('episode_3'))) do
      if n.carts then wheel = n end
    end
    wheel.rotation = 90
    wheel:onTick(16)
    first = string.format('%.6g %.6g', wheel.carts[8].x, wheel.carts[8].y)
    wheel.carts[8].x = 0
    wheel:onTick(16)
  )lua");
  EXPECT_EQ(str("first"), "1230 1100");  // 90 + 360 degrees: straight below the hub
  EXPECT_EQ(num("wheel.carts[8].x"), 0);
}

// The map's view: scaled for the screen's shape, scrolled to the slot to play next (the first
// time over the intro's time), the sky behind the regions and a pin where a starred slot is.
TEST_F(ScenesTest, TheMapScrollsToTheNextSlotUnderItsSkyAndPins) {
  scenes().loadModules();
  struct Case {
    double width;
    bool phone;
    int starredInEpisode1;  // slots 1..n of episode 1 have a star
    const char* view;       // scale, y, then the scroll's record
  };
  const Case cases[] = {
      {2048, false, 0, "1 0 | 0 to 0 in 4000 ms"},  // the first showing scrolls, however short
      {2048, false, 9, "1 0 | -244"},               // slot 1.10 at x 1268, to the middle
      {1536.0 * 16 / 9, false, 9, "1.0971 -149.21 | -25.84380952381"},  // 1400 of 1536 high
      {1536.0 * 16 / 9, true, 9, "1.259 -397.85 | -231.09945355191"},   // 1220 on a phone
      {2048, false, 15, "1 0 | -1194"},                                 // slot 2.1 at x 2218
  };
  mivella::engine::PlayerData& player = mivella::engine::PlayerData::of(state());
  for (const Case& c : cases) {
    scenes().setUnits({c.width, 1536});
    run(std::string("isPhone = ") + (c.phone ? "true" : "false"));
    for (int n = 1; n <= c.starredInEpisode1; ++n) player.recordShift({1, n, 500, 1});
    scenes().show("map");
    run("local w = scene:getChild('scroll') view = string.format('%.5g %.5g', w.scaleX, w.y)");
    EXPECT_EQ(str("view") + " | " + recorded("mapScroll").back().substr(std::string("scroll=").size()),
              c.view)
        << c.width << " " << c.starredInEpisode1;
    // The step back to that view, as the airplane game asks for it.
    EXPECT_TRUE(
        truth("(function() local z = scene:getZoomedInScaleAndY() local w = scene:getChild('scroll') "
              "return z.scale == w.scaleX and z.y == w.y end)()"));
  }
  // One sky per region, the colours at its borders; a colour that is none leaves its regions
  // without a sky, with one message naming the key.
  EXPECT_EQ(recorded("sky").back(), "sky_6=0668b2 0668b2 / 0668b2 0668b2");
  run("scenes.map.gradients[2][7] = 'blue'");
  std::size_t skies = recorded("sky").size();
  scenes().show("map");
  EXPECT_EQ(recorded("sky").size() - skies, 5u);
  EXPECT_EQ(printed(), "Warning: scenes.map: key gradients[2][7] is no colour; that region has no sky\n");
  // Pins show at the starred slots that have one.
  mivella::engine::showMapPins(state(), scenes().current());
  EXPECT_EQ(recorded("pins").back(), "=1.1 1.2 1.5 1.11 1.13");
  EXPECT_TRUE(truth("scene:getSpriteExt('pin_1_5').visible"));
  EXPECT_FALSE(truth("scene:getSpriteExt('pin_2_3').visible"));
}

TEST_F(ScenesTest, TheHouseDimsAroundARoomItZoomsInto) {
  scenes().loadModules();
  scenes().show("house");
  mivella::script::Value house = scenes().current();
  EXPECT_FALSE(truth("scene:getChild('overlay').visible"));
  mivella::engine::houseZoom(state(), house, "livingroom");
  EXPECT_EQ(str("scene.viewX .. ' ' .. scene:getChild('overlay').color.a"), "3087 0.5");
  EXPECT_TRUE(truth("scene:getChild('overlay').visible"));
  mivella::engine::houseZoom(state(), house, "");
  EXPECT_FALSE(truth("scene:getChild('overlay').visible"));
  EXPECT_EQ(recorded("houseOverlay"),
            (std::vector<std::string>{"overlay=clear", "overlay=dimmed", "overlay=clear"}));
}

// The fail scene's ball game: each level's settings from its Base and Inc pairs, a ball shot
// onto the turning wheel below the hub, a collision that ends the game, three of a colour that
// go, and the next level once the queue is empty.
TEST_F(ScenesTest, TheFailScenePlaysItsBallGameLevelByLevel) {
  scenes().loadModules();
  scenes().show("fail");
  mivella::engine::Engine::of(state()).runFrames(10);
  EXPECT_EQ(str("string.format('%.4f', scene.rotation)"), "0.1648");  // 0.001 + 3 x 0.00001 per ms
  const std::string reds = "scene.queue = { 0xff0000, 0xff0000, 0xff0000 }";
  auto shoot = [&](const std::string& rotation) {
    run("scene.rotation = " + rotation);
    EXPECT_TRUE(scenes().press("field"));
    return recorded("failGame").back().substr(1);
  };
  EXPECT_EQ(recorded("failGame").front(), "=level 3: 6 on the wheel, 3 to place");  // 0 + 1 x 3 to place
  run(reds);
  // The six balls stand at every sixth of a turn; a shot lands straight below the hub.
  EXPECT_EQ(shoot("0"), "placed at 1.571 rad");
  EXPECT_EQ(shoot("0"), "collision at 1.571 rad: game over");
  EXPECT_EQ(shoot("0"), "level 3: 6 on the wheel, 3 to place");  // a click plays the level again
  EXPECT_EQ(num("scene.gameScore"), 0);
  run(reds);
  EXPECT_EQ(shoot("0"), "placed at 1.571 rad");
  EXPECT_EQ(shoot("math.pi / 3"), "placed at 0.524 rad");
  EXPECT_EQ(shoot("2 * math.pi / 3"), "level 4: 6 on the wheel, 4 to place");
  const auto lines = recorded("failGame");
  EXPECT_EQ(lines[lines.size() - 3], "=placed at 5.76 rad");
  EXPECT_EQ(lines[lines.size() - 2], "=level 3 done");
  EXPECT_EQ(num("scene.gameScore"), 3);
  // Three of one colour next to each other go, a point each beside the ball's own.
  run("scene.wheelBalls = { { angle = 1.0, color = 0xff0000 }, { angle = 2.2, color = 0xff0000 }, "
      "{ angle = 4, color = 0x00ffff } } scene.queue = { 0xff0000, 0xff0000 }");
  EXPECT_EQ(shoot("0"), "placed at 1.571 rad, 3 matched");
  EXPECT_EQ(str("#scene.wheelBalls .. ' ' .. scene.gameScore .. ' ' .. scene:getChild('score').text"),
            "1 7 7");
}

TEST_F(ScenesTest, TheRecordShowsTheSceneItsDialogsButtonsAndTexts) {
  scenes().loadModules();
  scenes().show("map");
  run("scene:getChild('house'):getChild('collectables_left_text').visible = true");
  scenes().openDialog("yes_no", {});
  EXPECT_TRUE(scenes().press("BUTTON_NO"));
  EXPECT_FALSE(scenes().press("no_such_button"));
  const auto shown = recorded("dialog");
  EXPECT_EQ(shown, std::vector<std::string>{"=yes_no"});
  const auto buttons = recorded("button");
  EXPECT_NE(std::find(buttons.begin(), buttons.end(), "BUTTON_YES=button_yes:default"), buttons.end());
  EXPECT_NE(std::find(buttons.begin(), buttons.end(), "day_1_1=day_button:map_scene"), buttons.end());
  EXPECT_EQ(recorded("press"), std::vector<std::string>{"BUTTON_NO=yes_no"});
  const auto texts = recorded("text");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "collectables_left_text=0"), 0);  // hidden when shown
  // A label's entry gives its text's size as its font measures it: "Score:" at text scale 60
  // in the large font, whose lines are 71 high at its size 74.
  scenes().openDialog("levelStart", {});
  int measured = 0;
  for (const auto& e : mivella::engine::Engine::of(state()).record())
    if (e.kind == "text" && e.node == "score_text") {
      ++measured;
      EXPECT_EQ(e.ref, "Score:");
      EXPECT_GT(e.width, 100);
      EXPECT_DOUBLE_EQ(e.height, 71.0 * 60 / 74);
    }
  EXPECT_EQ(measured, 1);
}

}  // namespace
