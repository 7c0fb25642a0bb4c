-- The third venue, a snack stand in an amusement park, in the 2048 x 1536 unit space (y grows
-- downwards): guests come in at the right (2100, 760) and leave past the left edge (-200, 820)
-- or back the way they came.
-- Top left: the roller coaster. Its three big carts "roller-cart1" to "roller-cart3" stand in
-- the station at y 380 (the broken carts of the set-up scenes lie at (289, 375) and (60, 376));
-- each seats two on "<cart>_chair1" and "<cart>_chair2". Its track climbs the hill behind
-- them, where three small carts ride it; the control booth "rollercoaster" stands right of
-- the station, worked from (900, 560). Top right: the Ferris wheel "ferris" turns about
-- (1650, 330) with six carts "ferris-cart1" to "ferris-cart6" of two seats each; its control
-- is worked from (1650, 640), and its out-of-order sign stands beside it.
-- Middle: the counter with its queue running back towards the entrance, the register at its
-- left end, and the three tables for two, "table-a:2", "table-b:2" and "table-c:2", in a
-- row; the heroine's post (1000, 1000) lies below them. Bottom: the stations, from the four
-- snack baskets ("p1" to "p4") on the left over the burger bar and the fryer with its sauce to
-- the drinks on the right.
-- Props of the stories: the suit and the bin of the first day ("room3_suit", "room3_trash"),
-- the two signs, the ice cream and the plates, the toolbox, and the fair's figures (spider,
-- sky dancer, skeleton). The worker and the owner stand beyond the edges until a story
-- brings them on.
--
-- Stations along the bottom are worked from above, facing down.

local room = dofile("script/rooms/shared/layout")("room3")
local node, at, station, prop = room.node, room.at, room.station, room.prop

-- Stations -------------------------------------------------------------------------------

-- The snack baskets, one per kind.
for n = 1, 4 do
  station({ name = "p" .. n, productGroup = "snacks" .. n, productSlot = 1, x = 180 + (n - 1) * 110, y = 1250 })
end

-- The burger bar: the bun first, then what goes on it, the lid last.
room.bar({ name = "burger", group = "burgers", slots = 5, x = 680, y = 1200, dx = 75, dy = 50, work = { 830, 1080 } })

-- The fryer: raw fries go into the basket, whose two places fry them; a fried portion takes
-- its sauce from the pot beside it.
room.cooker({
  group = "fries",
  source = { "fries", 1120, 1280 },
  name = "fryer",
  x = 1220,
  y = 1220,
  buttons = "fryer_button",
  prepareDuration = 4000,
  decayDelay = 7000,
  fields = { mustBeStartOfCompound = true },
})
station({ name = "sauce", productGroup = "fries", productSlot = 3, x = 1380, y = 1250 })

station({ name = "drinks", productGroup = "drinks", productSlot = 1, x = 1650, y = 1230 })

-- Places for guests ----------------------------------------------------------------------

-- The counter and the register are worked from behind them, above.
room.counter(1560, 760, { { 1560, 860 }, { 1690, 840 }, { 1820, 820 }, { 1950, 800 } }, "down")
room.register(1380, 760, "down")

-- A place of n seats and its chairs, named by the chair rule (<place>_chair<i>).
local function seats(d, chairs)
  node(d)
  for i, seat in ipairs(chairs) do
    node({
      class = "Chair",
      name = d.name .. "_chair" .. i,
      table = d.name,
      x = d.x + seat[1],
      y = d.y + seat[2],
      direction = seat[3],
      workPos = d.workPos,
      workDirection = d.workDirection,
    })
  end
end
local pair = { { -95, 0, "right" }, { 95, 0, "left" } }
for i, letter in ipairs({ "a", "b", "c" }) do
  local x, y = 560 + (i - 1) * 320, 860
  seats({
    class = "Table",
    name = "table-" .. letter .. ":2",
    x = x,
    y = y,
    numChairs = 2,
    workPos = at(x, y + 130),
    workDirection = "up",
    floaterPosition = at(x, y - 120),
  }, pair)
end

-- The mouse that peeks out under the middle table now and then.
node({
  class = "Mouse",
  name = "mouse1",
  x = 880,
  y = 900,
  targetPos = at(880, 900),
  workPos = at(880, 1010),
  workDirection = "up",
})

-- The rides --------------------------------------------------------------------------------

-- The roller coaster's big carts: two riders side by side, facing the track.
for i = 1, 3 do
  local x = 300 + (i - 1) * 200
  seats({
    class = "RollercoasterCart",
    name = "roller-cart" .. i,
    place = "roller",
    baseAnimation = "default",
    defaultSection = "roller-cart",
    x = x,
    y = 380,
    numChairs = 2,
    workPos = at(x, 500),
    workDirection = "up",
  }, { { -40, -10, "up" }, { 40, -10, "up" } })
end
-- The track over the hill behind the station, out from the station's right end and back.
local track = {}
for i, p in ipairs({ { 780, 300 }, { 860, 200 }, { 700, 90 }, { 480, 60 }, { 260, 110 }, { 120, 220 }, { 60, 300 } }) do
  track[i] = at(p[1], p[2])
end
node({
  class = "Rollercoaster",
  name = "rollercoaster",
  baseAnimation = "rollercoaster",
  defaultSection = "room3",
  x = 900,
  y = 460,
  cart1 = "roller-cart1",
  cart2 = "roller-cart2",
  cart3 = "roller-cart3",
  smallCart1 = "roller-small1",
  smallCart2 = "roller-small2",
  smallCart3 = "roller-small3",
  ridePath = track,
  workPos = at(900, 560),
  workDirection = "up",
})
for i = 1, 3 do
  node({
    class = "SpriteExt",
    name = "roller-small" .. i,
    baseAnimation = "roller-small",
    defaultSection = "room3",
    x = 780,
    y = 300,
    floor = -500,
  })
end

-- The Ferris wheel: six carts round the hub, the first straight below it.
local wheel = { class = "FerrisWheel", name = "ferris", baseAnimation = "ferris", defaultSection = "room3", x = 1650, y = 330 }
wheel.radius = 220
wheel.roundTime = 10000
wheel.rideRounds = 1
wheel.workPos = at(1650, 640)
wheel.workDirection = "up"
for i = 1, 6 do
  local a = (i - 1) * math.pi / 3
  local x, y = 1650 + 220 * math.sin(a), 330 + 220 * math.cos(a)
  wheel["cart" .. i] = "ferris-cart" .. i
  seats({
    class = "FerrisCart",
    name = "ferris-cart" .. i,
    place = "ferris",
    baseAnimation = "ferris-cart",
    defaultSection = "room3",
    x = x,
    y = y,
    numChairs = 2,
    workPos = at(1650, 640),
    workDirection = "up",
  }, { { -25, 10, "down" }, { 25, 10, "down" } })
end
node(wheel)

-- Characters and props the stories name ------------------------------------------------------

room.heroine(1000, 1000)
-- The fair's handyman, who mends the rides in the stories; he waits beyond the left edge.
node({ class = "MivCharacter", name = "worker", traits = "worker", x = -70, y = 1033, direction = "right" })
-- The fair's owner, who walks in from the right in the later days' stories.
node({ class = "MivCharacter", name = "fennick", traits = "fennick", x = 2150, y = 963, direction = "left" })

prop("room3_suit", 180, 620)
prop("room3_trash", 260, 660)
prop("out-of-order_roller", 960, 380, { visible = false })
prop("out-of-order_ferris", 1780, 600, { visible = false })
prop("story-icecream", 1500, 700, { visible = false })
prop("story_plate1", 560, 820, { visible = false })
prop("story_plate2", 880, 820, { visible = false })
prop("toolbox", 140, 1040, { visible = false, baseAnimation = "default", defaultSection = "toolbox" })
prop("spider", 1880, 180, { floor = -900 })
prop("skydancer", 1960, 520, { floor = -900 })
prop("skeleton", 80, 520, { floor = -900 })

levelDesc.nodes = room.nodes

levelDesc.areaId = 0
levelDesc.rooms = {
  [0] = {
    entrances = { at(2100, 760), at(2100, 840) },
    exits = { at(-200, 820), at(2100, 760) },
  },
}

-- Blocking areas ---------------------------------------------------------------------------
-- Where nobody walks: the footprints of the furniture, each {x, y, width, height} from its top
-- left corner. They leave free every chair, work position, queue place, the heroine's post
-- and the walks of the stories. The rides' carts are seats and block nothing.
levelDesc.rooms[0].blockingAreas = {
  { x = 1440, y = 720, width = 240, height = 80 }, -- the counter
  { x = 1350, y = 730, width = 60, height = 60 }, -- the register
  { x = 515, y = 825, width = 90, height = 70 }, -- table-a:2, between its chairs
  { x = 835, y = 825, width = 90, height = 70 }, -- table-b:2
  { x = 1155, y = 825, width = 90, height = 70 }, -- table-c:2
  { x = 140, y = 1220, width = 420, height = 70 }, -- the snack baskets
  { x = 650, y = 1170, width = 360, height = 120 }, -- the burger bar
  { x = 1090, y = 1170, width = 330, height = 140 }, -- the fryer and the sauce
  { x = 1610, y = 1200, width = 80, height = 70 }, -- the drinks
}
