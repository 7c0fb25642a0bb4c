-- The family's house, room6. Its rooms lie in one large space: the living room around
-- (3087, 3630), the heroine's room with the fish tank near (1650, 3640), the study with its
-- light switch and lamp above it. It holds what the house's stories and scenery name (the
-- heroine, the old relative in his armchair, the fish, the switch and lamp) and, in the living
-- room, the last venue: the house as a restaurant.
--
-- The restaurant fills the living room's 2048 x 1536 view from (2063, 2862) to (4111, 4398);
-- below, points are given in that view (x from its left, y from its top) and placed by `inView`.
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

local function at(x, y)
  return { x = x, y = y }
end

local nodes = {
  {
    class = "MivCharacter",
    name = "wrenna",
    traits = "wrenna",
    baseAnimation = "wrenna",
    defaultSection = "wrenna",
    x = 2900,
    y = 3700,
    direction = "down",
  },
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
}

-- The restaurant ----------------------------------------------------------------------------

local viewLeft, viewTop = 2063, 2862
local function inView(x, y)
  return at(viewLeft + x, viewTop + y)
end
local function node(d)
  d.restaurant = true
  nodes[#nodes + 1] = d
  return d
end

-- A station at (x, y) of the view, worked from above, facing down.
local function station(d)
  local p = inView(d.x, d.y)
  d.x, d.y = p.x, p.y
  d.class = d.class or "IngredientButton"
  d.productChoice = d.productChoice or 1
  d.initialState = d.initialState or "available"
  d.workDirection = d.workDirection or "down"
  d.workPos = d.workPos or at(d.x, d.y - 120)
  return node(d)
end

station({ name = "drink", productGroup = "drink6", productSlot = 1, x = 200, y = 1360 })
-- Hot drinks: a cup is filled at the kettle and stands ready beside it.
station({ name = "hotdrink", class = "TapButton", productGroup = "hotdrink", productSlot = 1, x = 360, y = 1340, notifyObjectId = "hotdrink_cooker" })
node({
  class = "Cooker",
  name = "hotdrink_cooker",
  x = viewLeft + 430,
  y = viewTop + 1310,
  button1 = "hotdrink_done",
  cookerButton = "hotdrink",
  workPos = inView(420, 1190),
  workDirection = "down",
})
station({
  name = "hotdrink_done",
  productGroup = "hotdrink",
  productSlot = 2,
  x = 470,
  y = 1330,
  prepareDuration = 3000,
  decayDelay = 9000,
  initialState = "inactive",
})
station({ name = "cake", productGroup = "cake", productSlot = 1, x = 640, y = 1380 })
station({ name = "bread", productGroup = "bread", productSlot = 1, x = 780, y = 1380 })
station({ name = "rice", productGroup = "rice", productSlot = 1, x = 920, y = 1380, workDuration = 500 })
-- The sandwich board: the bread first, then what goes on it.
for slot = 1, 5 do
  station({
    name = "sandwich" .. slot,
    productGroup = "sandwich6",
    productSlot = slot,
    x = 1060 + (slot - 1) * 70,
    y = 1360 + (slot % 2) * 40,
    mustBeStartOfCompound = slot == 1,
    workPos = inView(1200, 1240),
  })
end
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

node({
  class = "Counter",
  name = "counter",
  x = viewLeft + 620,
  y = viewTop + 560,
  queuePositions = { inView(620, 470), inView(500, 500), inView(380, 530), inView(260, 560) },
  workPos = inView(620, 660),
  workDirection = "up",
})
node({
  class = "CashRegister",
  name = "register",
  x = viewLeft + 800,
  y = viewTop + 590,
  counter1 = "counter",
  workPos = inView(800, 690),
  workDirection = "up",
})

-- A table of n seats and its chairs, named by the chair rule (<table>_chair<i>).
local function tableWithChairs(name, x, y, seats)
  local p = inView(x, y)
  node({
    class = "Table",
    name = name,
    x = p.x,
    y = p.y,
    numChairs = #seats,
    workPos = at(p.x, p.y + 130),
    workDirection = "up",
    floaterPosition = at(p.x, p.y - 120),
  })
  for i, seat in ipairs(seats) do
    node({
      class = "Chair",
      name = name .. "_chair" .. i,
      table = name,
      x = p.x + seat[1],
      y = p.y + seat[2],
      direction = seat[3],
      workPos = at(p.x, p.y + 130),
      workDirection = "up",
    })
  end
end
local fourSeats = { { -100, -20, "right" }, { 100, -20, "left" }, { -100, 50, "right" }, { 100, 50, "left" } }
local twoSeats = { { -95, 0, "right" }, { 95, 0, "left" } }
tableWithChairs("table-c:4", 1660, 600, fourSeats)
tableWithChairs("table-a:4", 420, 1010, fourSeats)
tableWithChairs("table-b:4", 800, 1010, fourSeats)
tableWithChairs("table-a:2", 1200, 1040, twoSeats)
tableWithChairs("table-b:2", 1560, 1040, twoSeats)

levelDesc.nodes = nodes

levelDesc.areaId = 0
levelDesc.rooms = {
  [0] = { entrances = { at(2480, 3700) }, exits = { at(2480, 3700) } },
}
