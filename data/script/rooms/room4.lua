-- The fourth venue, a summer fair on a meadow, in the 2048 x 1536 unit space (y grows
-- downwards): guests come in at the right edge (2150, 1040) and leave past the left edge
-- (-190, 940), where the stories' visitors come and go as well.
-- Top left: the tent (its half-built stage in the same place), the little one's hiding place;
-- its opening, where the heroine looks in, is at (777, 456), and the suncatcher hangs beside
-- it. Top middle: the fence that the day-6 deliveries build, worked at from (1062, 459); its
-- broken twin of day 10 stands to its right. Middle: the painter's easel, where the artist
-- stands at (888, 559), with the stool of the place "painter" beside it; on the right the fair's
-- big table "table-a:4" with the lanterns above it, the counter with its queue running towards
-- the entrance and the register at its left end. Lower middle: "table-a:2", "table-b:4" and
-- "table-b:2", clear of the spots where the visitors stop (the seniors at (863, 861) and
-- (1037, 867), the worried mother at (293, 845)). Bottom: the stations, from the water cooler on the left over
-- the nut bowls, the juice cups and the fruit slices, the mini pies to the soup pot; the
-- heroine's post (1314, 1275) lies above the pot.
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

local function station(name, group, x, y, extra)
  local d = {
    class = "IngredientButton",
    name = name,
    productGroup = group,
    productSlot = 1,
    productChoice = 1,
    initialState = "available",
    x = x,
    y = y,
    workPos = at(x, y - 120),
    workDirection = "down",
  }
  for k, v in pairs(extra or {}) do
    d[k] = v
  end
  return node(d)
end

station("water", "water", 230, 1360)
station("nuts", "nuts", 390, 1390)
-- A juice cup or a mini pie is started first; the fruit slice goes on top.
station("juicecup", "juicecup", 560, 1360, { mustBeStartOfCompound = true })
station("fruitslice2", "fruitslice2", 680, 1395)
station("minipie", "minipie", 830, 1360, { mustBeStartOfCompound = true })
station("fruitslice1", "fruitslice1", 950, 1395)
station("fruitslice3", "fruitslice3", 1060, 1395)
station("soup", "soups", 1200, 1360, { workDuration = 900 })

-- Places for guests ----------------------------------------------------------------------

node({
  class = "Counter",
  name = "counter",
  x = 1640,
  y = 620,
  queuePositions = { at(1640, 530), at(1770, 560), at(1900, 590), at(2030, 620) },
  workPos = at(1640, 720),
  workDirection = "up",
})
node({
  class = "CashRegister",
  name = "register",
  x = 1480,
  y = 650,
  counter1 = "counter",
  workPos = at(1480, 750),
  workDirection = "up",
})

-- A table of n seats and its chairs, named by the chair rule (<table>_chair<i>).
local function tableWithChairs(name, x, y, seats, extra)
  local d = {
    class = "Table",
    name = name,
    x = x,
    y = y,
    numChairs = #seats,
    workPos = at(x, y + 130),
    workDirection = "up",
    floaterPosition = at(x, y - 120),
  }
  for k, v in pairs(extra or {}) do
    d[k] = v
  end
  node(d)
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
-- The big table by the counter, where the day-8 diners sit: they stand up towards (1247, 841)
-- and (1443, 845).
tableWithChairs("table-a:4", 1345, 760, fourSeats)
tableWithChairs("table-a:2", 540, 1080, { { -95, 0, "right" }, { 95, 0, "left" } })
tableWithChairs("table-b:4", 820, 1090, fourSeats)
tableWithChairs("table-b:2", 1110, 1080, { { -95, 0, "right" }, { 95, 0, "left" } })
-- The painter's stool: one guest sits for a portrait (and a snack) beside the easel.
tableWithChairs("painter", 1010, 600, { { 0, 0, "left" } }, { place = "painter" })

-- The venue's figures -------------------------------------------------------------------------

node({
  class = "MivCharacter",
  name = "wrenna",
  traits = "wrenna",
  baseAnimation = "wrenna",
  defaultSection = "wrenna",
  x = 1314,
  y = 1275,
  direction = "down",
})
-- The artist at the easel during play, and the figure of the artist that the stories walk
-- while the other is hidden.
node({
  class = "MivCharacter",
  name = "artist",
  traits = "artist",
  baseAnimation = "artist",
  defaultSection = "artist",
  x = 888,
  y = 559,
  direction = "down",
})
node({
  class = "MivCharacter",
  name = "story-artist",
  traits = "artist",
  baseAnimation = "artist",
  defaultSection = "artist",
  x = 888,
  y = 559,
  direction = "down",
  visible = false,
})

-- Props of the stories -----------------------------------------------------------------------

local function prop(name, x, y, extra)
  local d = { class = "SpriteExt", name = name, baseAnimation = name, defaultSection = "room4", x = x, y = y }
  for k, v in pairs(extra or {}) do
    d[k] = v
  end
  return node(d)
end
-- The tent shows open by default; "closed" and "moving" are its other animations, "state" its
-- appearance layer.
prop("tent", 640, 400, { appearanceLayers = { state = { closed = "tent_closed" } } })
prop("day2_tent_buildup", 640, 400, { visible = false })
prop("suncatcher", 500, 290)
-- The fence: its frames run from not begun to finished.
prop("day6_fence", 1062, 380)
prop("fence_broken", 1250, 385, { visible = false })
prop("story_bird", 480, 180)

-- The fair's furniture, upgraded with the venue ------------------------------------------------

prop("easel", 840, 540, { productGroup = "easel", productSlot = 1, productChoice = 1 })
prop("lantern", 1345, 640, { productGroup = "lantern", productSlot = 1, productChoice = 1 })
prop("bunting", 1024, 120, { productGroup = "bunting", productSlot = 1, productChoice = 1 })
prop("signboard", 1880, 860, { productGroup = "signboard", productSlot = 1, productChoice = 1 })

levelDesc.nodes = nodes

levelDesc.areaId = 0
levelDesc.rooms = {
  [0] = {
    entrances = { at(2150, 1040), at(2150, 980) },
    exits = { at(-190, 940), at(2150, 1040) },
  },
}
