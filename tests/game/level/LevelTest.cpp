/*
 * Checks the script side of a level by running Lua snippets against a freshly entered room and
 * reading the results back as numbers, texts or truths. Much of it concerns lookups with an order
 * of precedence: names to actors, triggers to their handlers, settings to their defaults. Where a
 * test needs to see who was asked, it replaces methods on the level or its sprites with small
 * recorders that write to script globals. Those globals carry values from one snippet to the next,
 * so the order of the run calls within a test matters.
 */
#include <string>

#include "engine/shift/LevelFixture.h"

namespace mivella::test {
namespace {

// A level that waits for its shift: room nodes "wrenna", "counter", "old" (obsolete), "plain".
class GameLevelTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    ASSERT_TRUE(shift().enterLevel("room1_challenge1"));
  }
};

TEST_F(GameLevelTest, DifficultyValuesInterpolatePerAxis) {
  struct Case {
    const char* value;
    double f1, f2, expected;
  };
  // The first fraction picks along the outer keys and the second along the inner ones, each
  // stretched from the lowest key to the highest. With keys 1, 2 and 3, a fraction of 0.75 lands
  // at 2.5, halfway between 16 and 30, which gives 23. In the nested case with a plain 30, the
  // inner table gives 15 and the outer step averages 15 and 30 to 22.5.
  const Case cases[] = {
      {"7", 0.3, 0.3, 7},
      {"{[1] = 10, [3] = 30}", 0, 0, 10},
      {"{[1] = 10, [3] = 30}", 0.5, 0, 20},
      {"{[1] = 10, [3] = 30}", 1, 0, 30},
      {"{[1] = 10, [3] = 30}", 2, 0, 30},  // outside the keys: the nearest end
      {"{[1] = 10, [2] = 16, [3] = 30}", 0.75, 0, 23},
      {"{[1] = {[1] = 10, [2] = 20}, [2] = 30}", 0.5, 0.5, 22.5},
      {"{[1] = {[1] = 10, [3] = 30}, [3] = {[1] = 50, [3] = 70}}", 0.5, 0.5, 40},  // the four corners' mean
      {"{ {1, 2, 3}, {4, 5, 6}, {7, 8, 9} }", 1, 0, 7},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(num("getInterpolatedEmbedValue(" + std::string(c.value) + ", " + std::to_string(c.f1) +
                         ", " + std::to_string(c.f2) + ")"),
                     c.expected)
        << c.value << " at " << c.f1 << ", " << c.f2;
  // The level reads the player's fractions, held to [0, 1] because they come from saved data.
  run("player.difficultyFrac = 0.5 player.metaDifficultyFrac = 7");
  // The 7 is held to 1, so the inner table gives 20, and the outer fraction of 0.5 averages 20 and
  // 30 to 25. This also shows that difficultyFrac drives the outer keys and metaDifficultyFrac the
  // inner ones.
  EXPECT_DOUBLE_EQ(num("level:getDifficultyValue({[1] = {[1] = 10, [2] = 20}, [2] = 30})"), 25);
  EXPECT_NE(error("level:getDifficultyValue({})").find("at least one number key"), std::string::npos);
  EXPECT_NE(error("level:getDifficultyValue('hard')").find("number or a table"), std::string::npos);
}

TEST_F(GameLevelTest, ActorsResolveBySpriteTypeParameterAndDescriptor) {
  run("params = { guest = 'counter', slot = { kept = true } }");
  // rawequal compares identity and bypasses any __eq metamethod, so a lookalike copy would not
  // pass.
  EXPECT_TRUE(truth("rawequal(level:resolveActor('hero'), hero)"));
  EXPECT_TRUE(truth("rawequal(level:resolveActor('wrenna'), hero)"));
  EXPECT_TRUE(truth("rawequal(level:resolveActor('game'), level.gameLayer)"));
  // A parameter may hold another name, which is resolved in turn: guest leads to 'counter' and
  // then to its sprite. A table without a name, like slot, comes back as it is.
  EXPECT_TRUE(truth("rawequal(level:resolveActor('guest', params), level:getSpriteExt('counter'))"));
  EXPECT_TRUE(truth("rawequal(level:resolveActor('slot', params), params.slot)"));
  EXPECT_EQ(num("level:resolveActor(5)"), 5);
  // What cannot be resolved comes back unchanged and without an error, and that includes a text
  // that opens like a table but does not parse.
  EXPECT_EQ(str("level:resolveActor('nobody')"), "nobody");
  EXPECT_EQ(str("level:resolveActor('math')"), "math");  // a global's name is no actor
  EXPECT_EQ(str("level:resolveActor('{broken')"), "{broken");

  // A character-type key makes a character once; the next resolution finds it by that name.
  run("kid1 = level:resolveActor('kid')");
  EXPECT_TRUE(
      truth("kid1.createdInAnimation and kid1.name == 'kid' and kid1.baseAnimation == 'customer-kid'"));
  EXPECT_TRUE(truth("rawequal(level:resolveActor('kid'), kid1)"));

  // A descriptor text names its character; a table naming an existing sprite makes nothing.
  run("g1 = level:resolveActor(\"{traits = 'kid', name = 'g1', thinkTime = 9}\")");
  // thinkTime comes from the text itself, while walkSpeed is not in it and has to come from the
  // character types.
  EXPECT_TRUE(
      truth("g1.name == 'g1' and g1.thinkTime == 9 and g1.walkSpeed == 600 and g1.createdInAnimation"));
  EXPECT_TRUE(truth("rawequal(level:resolveActor(\"{traits = 'kid', name = 'g1'}\"), g1)"));
  run("before = #level:getSpritesByExactType('SpriteExt')");
  EXPECT_TRUE(truth(
      "rawequal(level:resolveActor({ name = 'counter', traits = 'kid' }), level:getSpriteExt('counter'))"));
  EXPECT_TRUE(truth("#level:getSpritesByExactType('SpriteExt') == before"));
}

TEST_F(GameLevelTest, CharactersTakeDefaultThenTypeThenTheirOwnKeys) {
  // The character's own thinkTime of 42 wins over the default of 1000. The last check makes sure
  // that the merge did not write the 42 back into the shared default table.
  run("c = level:createCharacter({ traits = 'kid', thinkTime = 42, name = 'k' })");
  EXPECT_EQ(num("c.thinkTime"), 42);
  EXPECT_EQ(str("c.baseAnimation"), "customer-kid");
  EXPECT_EQ(num("c.eatTime"), 1000);
  EXPECT_TRUE(truth("rawequal(c.parent, level.gameLayer)"));
  EXPECT_TRUE(truth("level.characterTypes.default.thinkTime == 1000"));  // the types stay as they were
}

TEST_F(GameLevelTest, ExactTypeSearchLeavesOutDerivedAndObsoleteNodes) {
  // The names are gathered in a function called on the spot, because str takes an expression and
  // not statements. The comparison also fixes the order in which the nodes are returned.
  EXPECT_EQ(str("(function() local t = {} for _, n in ipairs(level:getSpritesByExactType('SpriteExt')) do "
                "t[#t + 1] = n.name end return table.concat(t, ',') end)()"),
            "wrenna,counter");
  EXPECT_EQ(num("#level:getSpritesByExactType('Sprite')"), 1);
}

TEST_F(GameLevelTest, TriggersGoToTheEventThenTheTaskSystemThenTheLevel) {
  // Each recorder notes its call, and a true answer ends the chain: 'eventOnly' stops at the
  // event, 'mine' at the task system, and 'x' passes both and reaches the level.
  run("seen = {} "
      "taskSystem = { handleTrigger = function(self, name, data, extra) seen[#seen + 1] = 'tasks ' .. name "
      ".. "
      "tostring(extra) return name == 'mine' end } "
      "level.event = { handleTrigger = function(self, name, data) seen[#seen + 1] = 'event ' .. name "
      "return name == 'eventOnly' end } "
      "level.handleTrigger = function(self, name, data, extra) seen[#seen + 1] = 'level ' .. name .. "
      "type(data) .. tostring(extra) end");
  run("a = level:fireTrigger('eventOnly') b = level:fireTrigger('mine', nil, 'x') c = level:fireTrigger('x', "
      "nil, 3)");
  // The entry 'level xtable3' shows that data given as nil reaches the level as a table, so a
  // handler there can index it. The result for 'x' is nil because the level's recorder returns
  // nothing.
  EXPECT_EQ(str("table.concat(seen, ';')"),
            "event eventOnly;event mine;tasks minex;event x;tasks x3;level xtable3");
  EXPECT_TRUE(truth("a == true and b == true and c == nil"));
}

TEST_F(GameLevelTest, SpawnTakesItsParamsAndCountsItsGroupInTheCustomerList) {
  // The recorder keeps the data of every call but returns no group for the place 'none', which
  // imitates a spawn that fails.
  run("made = {} level.spawnCustomerGroup = function(self, data) made[#made + 1] = data "
      "if data.place ~= 'none' then return { onInitialized = function(g) g.ready = true end } end end");
  // The params text overrides the trigger's own keys: 'counter' becomes 'table' and size 1 becomes
  // 3. The list index moves from 1 to 2 for the group that came.
  run("level.customerTriggerTraitsListIdx = 1 "
      "level:fireTrigger('spawn', { place = 'counter', size = 1, params = \"{ place = 'table', size = 3 }\" "
      "})");
  EXPECT_EQ(str("made[1].place"), "table");
  EXPECT_EQ(num("made[1].size"), 3);
  EXPECT_EQ(num("level.customerTriggerTraitsListIdx"), 2);
  // Three more calls are recorded, making four, but the index rises only from 2 to 3. The first
  // group opts out of the list and the second never comes, which leaves the third: its unreadable
  // params do not stop it from spawning with its own keys.
  run("level:fireTrigger('spawn', { place = 'table', fromCustomerList = false }) "
      "level:fireTrigger('spawn', { place = 'none' }) "
      "level:fireTrigger('spawn', { place = 'table', params = 'not a table (' })");
  EXPECT_EQ(num("level.customerTriggerTraitsListIdx"), 3);
  EXPECT_EQ(num("#made"), 4);
  // A reserved group whose call was not answered does not come.
  run("level:fireTrigger('spawn', { place = 'table', clockSprite = { reservationSuccess = false } })");
  EXPECT_EQ(num("#made"), 4);
}

TEST_F(GameLevelTest, ObjectTriggersReachTheNamedObjectUnderTheirType) {
  run("got = {} level:getSpriteExt('counter').handleTrigger = function(self, name, data) got[#got + 1] = "
      "name end");
  // The object's handler is given the type as the trigger's name; without a type it gets the plain
  // 'object'.
  run("level:fireTrigger('object', { name = 'counter', type = 'areaEnter' }) "
      "level:fireTrigger('object', { name = 'counter' })");
  EXPECT_EQ(str("table.concat(got, ',')"), "areaEnter,object");
  run("level:fireTrigger('call', { func = function(data, lvl) data.calledWith = lvl end, id = 1 })");
  EXPECT_NE(error("level:fireTrigger('call', {})").find("needs a function"), std::string::npos);
}

TEST_F(GameLevelTest, TheVetoHonoursEditingModeAndBonusCharacters) {
  // nil means no objection and false forbids the trigger, so the two must not be treated alike by
  // a caller.
  EXPECT_TRUE(truth("level:shouldCreateTrigger('spawn', {}) == nil"));
  EXPECT_TRUE(truth("level:shouldCreateTrigger('spawn', { isBonusCharacter = true }) == false"));
  run("level.valueAdders = { spawnBonusCharacters = 1 }");
  EXPECT_TRUE(truth("level:shouldCreateTrigger('spawn', { isBonusCharacter = true }) == nil"));
  // Editing mode blocks even the ordinary spawn that was let through at the start of the test.
  run("g_animationMode = true");
  EXPECT_TRUE(truth("level:shouldCreateTrigger('spawn', {}) == false"));
}

TEST_F(GameLevelTest, AHintArrowLastsUntilTheFirstWorkTask) {
  // The arrow works through two functions placed on the sprite itself, needsHintArrow and
  // onAddWorkTaskOn, so taking it away means clearing both.
  run("counter = level:getSpriteExt('counter') level:placeHintArrow('counter', 3)");
  EXPECT_TRUE(truth("counter:needsHintArrow() == true and counter.hintArrowImportance == 3"));
  // Hiding the object only suppresses the arrow; it is wanted again as soon as the object is
  // visible.
  run("counter.visible = false");
  EXPECT_FALSE(truth("counter:needsHintArrow()"));
  // Walking to the object is not yet work on it, so this task leaves the arrow in place.
  run("counter.visible = true counter:onAddWorkTaskOn({ className = 'WalkToTask' })");
  EXPECT_TRUE(truth("counter:needsHintArrow()"));
  run("counter:onAddWorkTaskOn({ className = 'WorkTask' })");
  EXPECT_TRUE(truth("counter.needsHintArrow == nil and counter.onAddWorkTaskOn == nil"));
  // Placing accepts the sprite as well as its name, and removing by a name that matches nothing
  // must pass without an error.
  run("level:placeHintArrow(counter) level:removeHintArrow('counter') level:removeHintArrow('nobody')");
  EXPECT_TRUE(truth("counter.needsHintArrow == nil"));
}

TEST_F(GameLevelTest, DirtyPlacesShowTheirAnimationsImage) {
  // Before any images are set, the answer is 'plate' whatever the animation.
  EXPECT_EQ(str("level:getDirtyStateImage({ currentAnimation = 'drink' }, {})"), "plate");
  run("level.dirtyStateImages = { default = 'plate', drink = 'glass', eat = '[product]' }");
  EXPECT_EQ(str("level:getDirtyStateImage({ currentAnimation = 'drink' }, {})"), "glass");
  EXPECT_EQ(str("level:getDirtyStateImage({ currentAnimation = 'climb' }, {})"), "plate");
  // '[product]' is filled from the product's own dirty image. A product without one falls back to
  // the default, as does an animation with no entry, such as 'climb'.
  EXPECT_EQ(str("level:getDirtyStateImage({ currentAnimation = 'eat' }, { dirty = 'bowl' })"), "bowl");
  EXPECT_EQ(str("level:getDirtyStateImage({ currentAnimation = 'eat' }, {})"), "plate");
}

TEST_F(GameLevelTest, ProductSettingsStartFromTheDefaults) {
  // The level is initialized again after the changes, because that step fills in the defaults.
  // placeChances is cleared so that it gets them too.
  run("level.productSettings = { a = { chance = 5 } } level.possibleProducts = { 'a', 'b' } "
      "level.placeChances = nil level:initializeLevel()");
  // The given chance of 5 survives while the keys missing beside it are added, so the merge works
  // key by key and does not replace the entry.
  EXPECT_EQ(num("level.productSettings.a.chance"), 5);
  EXPECT_TRUE(truth("level.productSettings.a.edible == true and level.productSettings.a.orderable == true"));
  EXPECT_EQ(num("level.productSettings.b.chance"), 100);
  // A product nobody described can be made but not ordered: it has no complexity to draw it by.
  EXPECT_TRUE(truth("level.productSettings.b.orderable == false"));
  EXPECT_EQ(num("level.placeChances.table + level.placeChances.counter"), 100);
  EXPECT_EQ(num("level.closeDelay"), 4000);
}

TEST_F(GameLevelTest, TrayReturnAsksTheSourceThenTheEvent) {
  // The source's second value is false and the event is still asked; the caller then gets the
  // event's 'ev' and not the source's true.
  run("asked = {} src = { onRemoveProductFromTray = function(self, t, p) asked[#asked + 1] = 'src' return "
      "true, false end } "
      "level.event = { onRemoveProductFromTray = function(self, t, p) asked[#asked + 1] = 'event' return "
      "'ev', true end }");
  EXPECT_EQ(str("level:onRemoveProductFromTray({}, { source = src })"), "ev");
  EXPECT_EQ(str("table.concat(asked, ',')"), "src,event");
  run("level.event = nil");
  // With no tray, no source and no event there is nobody to ask, and the answer is nil without an
  // error.
  EXPECT_TRUE(truth("level:onRemoveProductFromTray(nil, {}) == nil"));
}

TEST_F(GameLevelTest, TheHintSourceIsTheFirstMakerWhoseUseChainNamesAnObject) {
  // wrenna does return a maker, but its use chain names no object, so the search must go on to
  // counter and not stop at the first maker found.
  run("source = { name = 'source' } "
      "level:getSpriteExt('wrenna').getObjectThatCanMakeIngredient = function(self, i) "
      "  return { getFirstObjectInUseChain = function() return nil end } end "
      "level:getSpriteExt('counter').getObjectThatCanMakeIngredient = function(self, i) "
      "  if i == 'milk' then return { getFirstObjectInUseChain = function(m, product) return source end } "
      "end end");
  EXPECT_TRUE(truth("rawequal(level:getObjectThatCanMakeIngredient('milk', 'shake'), source)"));
  // For 'tea' counter has no maker and wrenna's chain is still empty, so nothing is found.
  EXPECT_TRUE(truth("level:getObjectThatCanMakeIngredient('tea', 'shake') == nil"));
}

TEST_F(GameLevelTest, DeliveriesArePaidThenToldToTheEvent) {
  // Payment adds the number of products, so an empty delivery leaves paid at 2 in the second
  // check.
  run("paid = 0 level.onProductsDelivered = function(self, order, products) paid = paid + #products end "
      "event = { onDeliver = function(self, order, products) return #products == 0 end }");
  // The event answers false for two products, yet the level returns nil; only a true answer comes
  // through as it is.
  EXPECT_TRUE(truth("level:onDeliver({}, { 'a', 'b' }, {}) == nil and paid == 2"));
  EXPECT_TRUE(truth("level:onDeliver({}, {}, {}) == true and paid == 2"));
}

}  // namespace
}  // namespace mivella::test
