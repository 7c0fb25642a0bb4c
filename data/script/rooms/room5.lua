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
-- Stations along the bottom are worked from above, facing down.

local room = dofile("script/rooms/shared/layout")("room5")
local node, at, station = room.node, room.at, room.station

-- Stations -------------------------------------------------------------------------------

-- The grill: raw food goes onto the grill, whose two places cook it.
room.cooker({
  group = "grill",
  source = { "grill", 260, 1360 },
  name = "grill_cooker",
  x = 400,
  y = 1300,
  buttons = "grill_button",
  prepareDuration = 4000,
  decayDelay = 7000,
})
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

room.counter(620, 600, { { 620, 510 }, { 490, 540 }, { 360, 570 }, { 230, 600 } })
room.register(800, 630)

local tableWithChairs, fourSeats, twoSeats = room.tableWithChairs, room.fourSeats, room.twoSeats
tableWithChairs("table-a:4", 420, 960, fourSeats)
tableWithChairs("table-b:4", 800, 960, fourSeats)
tableWithChairs("table-a:2", 1160, 1080, twoSeats)
tableWithChairs("table-b:2", 1560, 1120, twoSeats)

room.heroine(1000, 1250)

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

levelDesc.nodes = room.nodes

levelDesc.areaId = 0
levelDesc.rooms = {
  [0] = {
    entrances = { at(-150, 900), at(-150, 840) },
    exits = { at(-150, 900) },
  },
}
