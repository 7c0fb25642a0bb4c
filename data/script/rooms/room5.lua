-- The fifth venue, a lodge at the foot of a ski slope, in the 2048 x 1536 unit space (y grows
-- downwards): guests come in at the left edge (-150, 900) and leave the same way; renters go
-- off to the slope past the right edge (2200, 420).
-- Top right: the slope, down which a renter's skier comes from (1990, 80) to (1900, 470); at
-- its foot the conveyor carries the returned gear from (1860, 520) over (1560, 700) to
-- (1420, 760), where it drops onto the gear rack. Right: the ski rent's desk with its queue
-- running up towards the slope, the rack at its left. Middle left: the counter with its queue
-- running back towards the entrance and the register at its right end. Middle: the tables,
-- the lodge's big table "table-a:4" (the day-6 diners' table) and "table-b:4" in a row,
-- "table-a:2" and "table-b:2" further right. Bottom: the stations, from the grill and its two
-- grilling places on the left over the mains to the drinks; the heroine's post (1000, 1250)
-- lies above them. The fireplace, benches, lamps, flags and stove are the lodge's furniture.
--
-- Stations name their product group and slot (productGroup, productSlot); productChoice is the
-- group's choice in use. Work positions are where the worker stands; stations along the bottom
-- are worked from above, facing down.

local nodes = {}
local function node(d)
  nodes[#nodes + 1] = d
  return d
end
local function at(x, y)
  return { x = x, y = y }
end

-- Stations -------------------------------------------------------------------------------

local function station(d)
  d.class = d.class or "IngredientButton"
  d.productChoice = d.productChoice or 1
  d.initialState = d.initialState or "available"
  d.workDirection = d.workDirection or "down"
  d.workPos = d.workPos or at(d.x, d.y - 120)
  return node(d)
end

-- The grill: raw food goes onto the grill, whose two places cook it.
station({ name = "grill", productGroup = "grill", productSlot = 1, x = 260, y = 1360, notifyObjectId = "grill_cooker" })
node({
  class = "Cooker",
  name = "grill_cooker",
  x = 400,
  y = 1300,
  button1 = "grill_button1",
  button2 = "grill_button2",
  workPos = at(400, 1180),
  workDirection = "down",
})
for i = 1, 2 do
  station({
    name = "grill_button" .. i,
    productGroup = "grill",
    productSlot = 2,
    x = 360 + (i - 1) * 80,
    y = 1280,
    prepareDuration = 4000,
    decayDelay = 7000,
    isOvenProduct = true,
    initialState = "inactive",
    workPos = at(400, 1180),
  })
end
station({ name = "mains", productGroup = "mains", productSlot = 1, x = 680, y = 1380, workDuration = 700 })
station({ name = "drinks", productGroup = "drinks5", productSlot = 1, x = 900, y = 1370 })

-- The ski rent ---------------------------------------------------------------------------

-- The rack holds the gear the player hands out; returned gear comes back onto it.
station({
  name = "skirack",
  productGroup = "gear",
  productSlot = 1,
  x = 1330,
  y = 790,
  usesStock = true,
  stock = 4,
  maxStock = 4,
  workPos = at(1330, 900),
  workDirection = "up",
})
node({
  class = "SkiRent",
  name = "skirent",
  x = 1540,
  y = 860,
  queuePositions = { at(1560, 960), at(1680, 930), at(1800, 900), at(1920, 870) },
  workPos = at(1440, 960),
  workDirection = "right",
  restockerObjectName = "skirack",
  offScreenWalkToPosition = at(2200, 420),
  skiSlopeStart = at(1990, 80),
  skiSlopeEnd = at(1900, 470),
  conveyorStart = at(1860, 520),
  conveyorHalfway = at(1560, 700),
  conveyorEnd = at(1420, 760),
  worldFloor = 200,
})

-- Places for guests ----------------------------------------------------------------------

node({
  class = "Counter",
  name = "counter",
  x = 620,
  y = 600,
  queuePositions = { at(620, 510), at(490, 540), at(360, 570), at(230, 600) },
  workPos = at(620, 700),
  workDirection = "up",
})
node({
  class = "CashRegister",
  name = "register",
  x = 800,
  y = 630,
  counter1 = "counter",
  workPos = at(800, 730),
  workDirection = "up",
})

local function tableWithChairs(name, x, y, seats)
  node({
    class = "Table",
    name = name,
    x = x,
    y = y,
    numChairs = #seats,
    workPos = at(x, y + 130),
    workDirection = "up",
    floaterPosition = at(x, y - 120),
  })
  for i, seat in ipairs(seats) do
    node({
      class = "Chair",
      name = name .. "_chair" .. i,
      table = name,
      x = x + seat[1],
      y = y + seat[2],
      direction = seat[3],
      workPos = at(x, y + 130),
      workDirection = "up",
    })
  end
end
local fourSeats = { { -100, -20, "right" }, { 100, -20, "left" }, { -100, 50, "right" }, { 100, 50, "left" } }
local twoSeats = { { -95, 0, "right" }, { 95, 0, "left" } }
tableWithChairs("table-a:4", 420, 960, fourSeats)
tableWithChairs("table-b:4", 800, 960, fourSeats)
tableWithChairs("table-a:2", 1160, 1080, twoSeats)
tableWithChairs("table-b:2", 1560, 1120, twoSeats)

node({
  class = "MivCharacter",
  name = "wrenna",
  traits = "wrenna",
  baseAnimation = "wrenna",
  defaultSection = "wrenna",
  x = 1000,
  y = 1250,
  direction = "down",
})

-- The lodge's furniture, upgraded with the venue ------------------------------------------------

local function furniture(name, x, y)
  return node({
    class = "SpriteExt",
    name = name,
    defaultSection = "room5",
    productGroup = name,
    productSlot = 1,
    productChoice = 1,
    x = x,
    y = y,
  })
end
furniture("fireplace", 140, 420)
furniture("benches", 1180, 1240)
furniture("lamps", 620, 260)
furniture("flags", 1240, 180)
furniture("stove", 1700, 1320)

levelDesc.nodes = nodes

levelDesc.areaId = 0
levelDesc.rooms = {
  [0] = {
    entrances = { at(-150, 900), at(-150, 840) },
    exits = { at(-150, 900) },
  },
}
