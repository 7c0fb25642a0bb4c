-- The family's house, room6. Its rooms lie in one large space: the living room around
-- (3087, 3630), the heroine's room with the fish tank near (1650, 3640), the study with its
-- light switch and lamp above it. It holds what the house's stories and scenery name (the
-- heroine, the old relative in his armchair, the fish, the switch and lamp) and, in the living
-- room, the last venue: the house as a restaurant.
--
-- The restaurant fills the living room's 2048 x 1536 view from (2063, 2862) to (4111, 4398);
-- below, points are given in that view (x from its left, y from its top) (`room.view`).
-- Guests come in and leave by the living-room door (2480, 3700), at the view's left. Top left:
-- the counter with its queue running back towards the door, the register at its right end.
-- Top right: the family's big table "table-c:4", where the scouts' party of day 6 sits. The
-- old relative's armchair (3420, 3640) stays where it is, between the counter and the tables.
-- Middle: "table-a:4", "table-b:4", "table-a:2" and "table-b:2" in a row. Bottom: the
-- stations, from the drinks on the left over the kettle for hot drinks, the cake, bread and
-- rice to the sandwich board and, on the right, the pancake griddle with its stack and the
-- toppings. The heroine's post (2900, 3700) lies above the cake.
--
-- The restaurant is the house's only in its shifts: in the house's stories (a level that is
-- no shift) its furniture stands hidden and out of play (see the scenery).

local room = dofile("script/rooms/shared/layout")("room6")
local node, at, station = room.node, room.at, room.station

room.heroine(2900, 3700)
for _, d in ipairs({
  {
    class = "MivCharacter",
    name = "lucan",
    traits = "lucan",
    baseAnimation = "lucan",
    defaultSection = "lucan",
    x = 3420,
    y = 3640,
    direction = "left",
  },
  { class = "SpriteExt", name = "livingroom_door", baseAnimation = "door", defaultSection = "house", x = 2480, y = 3560 },
  { class = "SpriteExt", name = "wrenna_fish_1", baseAnimation = "fish1", defaultSection = "house", x = 1630, y = 3640 },
  { class = "SpriteExt", name = "wrenna_fish_2", baseAnimation = "fish2", defaultSection = "house", x = 1680, y = 3630 },
  { class = "SpriteExt", name = "study_lightswitch", baseAnimation = "lightswitch", defaultSection = "house", x = 1240, y = 2250 },
  { class = "SpriteExt", name = "study_lamp", baseAnimation = "lamp", defaultSection = "house", x = 1400, y = 2200, visible = false },
}) do
  node(d)
end

-- The restaurant ----------------------------------------------------------------------------

room.view(2063, 2862, { restaurant = true })

-- Stations are worked from above, facing down.
station({ name = "drink", productGroup = "drink6", productSlot = 1, x = 200, y = 1360 })
-- Hot drinks: a cup is filled at the kettle and stands ready beside it.
room.tap({
  group = "hotdrink",
  tap = { "hotdrink", 360, 1340 },
  cooker = { 430, 1310 },
  work = { 420, 1190 },
  done = { "hotdrink_done", 470, 1330 },
  prepareDuration = 3000,
  decayDelay = 9000,
})
station({ name = "cake", productGroup = "cake", productSlot = 1, x = 640, y = 1380 })
station({ name = "bread", productGroup = "bread", productSlot = 1, x = 780, y = 1380 })
station({ name = "rice", productGroup = "rice", productSlot = 1, x = 920, y = 1380, workDuration = 500 })
-- The sandwich board: the bread first, then what goes on it.
room.bar({ name = "sandwich", group = "sandwich6", slots = 5, x = 1060, y = 1360, dx = 70, dy = 40, work = { 1200, 1240 } })
-- Pancakes: the griddle bakes a stack from the batter, a pancake is taken from the stack and
-- a topping goes on it.
station({
  name = "pancakes",
  baseAnimation = "button#pancake",
  x = 1480,
  y = 1350,
  usesStock = true,
  stock = 3,
  maxStock = 5,
  workDuration = 300,
  mustBeStartOfCompound = true,
})
station({
  name = "griddle",
  class = "Shelf",
  baseAnimation = "griddle",
  ingredientName = "",
  x = 1600,
  y = 1320,
  item1 = "pancakes",
  workDuration = 900,
  workFrameTime = -1,
})
station({ name = "topping", productGroup = "pancake", productSlot = 1, x = 1730, y = 1380 })

room.counter(620, 560, { { 620, 470 }, { 500, 500 }, { 380, 530 }, { 260, 560 } })
room.register(800, 590)

local tableWithChairs, fourSeats, twoSeats = room.tableWithChairs, room.fourSeats, room.twoSeats
tableWithChairs("table-c:4", 1660, 600, fourSeats)
tableWithChairs("table-a:4", 420, 1010, fourSeats)
tableWithChairs("table-b:4", 800, 1010, fourSeats)
tableWithChairs("table-a:2", 1200, 1040, twoSeats)
tableWithChairs("table-b:2", 1560, 1040, twoSeats)

levelDesc.nodes = room.nodes

levelDesc.areaId = 0
levelDesc.rooms = {
  [0] = { entrances = { at(2480, 3700) }, exits = { at(2480, 3700) } },
}
