-- The lake venue, a scout camp on a lake shore, in the 2048 x 1536 unit space (y grows
-- downwards). The water fills the top of the room; guests come in from the right (2200, 830)
-- and leave along the path at the bottom left (-123, 1183), where the camp's stories send
-- their characters away too.
-- Top: the jetty in the middle with the speedboat, its sign and the bench where its riders
-- wait; the kayak's landing at the right, its small copy crossing the far water; the beehive
-- or berry patch (the granola group's fifth slot) at the top left above the granola bar.
-- Left: the climbing wall, its rope and the two places at its foot (climber, then the partner
-- who holds the rope); the climbing-gear rack below it.
-- Middle: "table-a:2" (where the stories seat two at a time) and "table-b:2" behind it, the
-- large "table-a:4" at the right; the open ground between them (around (920-1030, 950)) and
-- the spot (680, 550) above "table-a:2" stay free for the stories' walks and poses.
-- Right: the counter with its queue running back to the entrance, the register to its left,
-- the paddle rack by the kayak's landing.
-- Bottom, worked from above: the drinks cooler, the tool box, the first-aid box ("spray"), the
-- two soup pots and the kettle that keeps them hot, the tap and its glasses, the fire pit and
-- its grill. The heroine's post (1210, 1190) lies above the kettle.
-- Props of the days' stories stand hidden where those days show them.

local room = dofile("script/rooms/shared/layout")("room2")
local node, at, station, prop = room.node, room.at, room.station, room.prop

-- Stations -------------------------------------------------------------------------------

station({ name = "drinks", productGroup = "drinks2", productSlot = 1, x = 560, y = 1300 })
station({ name = "tools", productGroup = "tools", productSlot = 1, x = 700, y = 1320 })
station({ name = "spray", productGroup = "aid", productSlot = 1, x = 840, y = 1300 })

-- The kettle keeps the two soup pots hot while it is tended: it alerts shortly before it goes
-- cold, and once cold the pots go off with it until the heroine stokes it again.
for i = 1, 2 do
  station({
    name = "soup" .. i,
    productGroup = "soups",
    productSlot = 1,
    x = 960 + (i - 1) * 80,
    y = 1290,
    prepareDuration = 4000,
    workPos = at(1000, 1170),
  })
end
station({
  class = "AttendIngredient",
  name = "kettle",
  productGroup = "soups",
  productSlot = 2,
  x = 1140,
  y = 1270,
  ingredientName = "",
  ingredientToAttend1 = "soup1",
  ingredientToAttend2 = "soup2",
  prepareDuration = 4000,
  decayDelay = 40000,
  decayDuration = 3000,
  attendAlertTime = 10000,
  attendAlertOverhead = "icon#alert",
  attendOverhead = "icon#attend",
  workPos = at(1140, 1170),
  actorPrepareDirection = "down",
})
prop("kettle_gfx", 1140, 1250)
prop("kettle_glow", 1140, 1235)

-- The tap: a cup is filled at the tap and stands ready at "tap_done".
room.tap({
  group = "taps",
  tap = { "tap", 1330, 1290 },
  cooker = { 1400, 1260 },
  work = { 1380, 1160 },
  done = { "tap_done", 1440, 1280 },
  prepareDuration = 2500,
  decayDelay = 8000,
})

-- The fire pit: raw food goes onto the grill, whose two places cook it.
room.cooker({
  group = "firefoods",
  source = { "grill", 1590, 1310 },
  name = "grill_cooker",
  x = 1680,
  y = 1250,
  buttons = "grill_button",
  prepareDuration = 4500,
  decayDelay = 7000,
})

-- The granola bar: oats, nuts and seeds, and a topping whose stock the patch above it grows
-- (strawberries, the beehive's honey or berries, by the group's choice; the choice also moves
-- the patch, see the room defaults).
room.bar({ name = "granola", group = "granola", slots = 3, x = 560, y = 430, dx = 65, work = { 630, 530 }, fields = { workDirection = "up" } })
station({
  name = "granola4",
  productGroup = "granola",
  productSlot = 4,
  x = 755,
  y = 430,
  usesStock = true,
  stock = 3,
  maxStock = 4,
  workPos = at(700, 530),
  workDirection = "up",
})
station({
  name = "grower",
  class = "Grow",
  productGroup = "granola",
  productSlot = 5,
  x = 414,
  y = 329,
  notifyObjectId = "granola4",
  autoProcessOnBecomeAvailable = true,
  prepareDuration = 9000,
  initialState = "prepare",
  workPos = at(506, 490),
  workDirection = "up",
})

-- The patch grows a new crop whenever the topping has room for it again, so that the topping
-- never runs dry for good.
local keptStockHook = levelDesc.onDisplayStockChange
function levelDesc:onDisplayStockChange(name, stock)
  if keptStockHook then
    keptStockHook(self, name, stock)
  end
  if name ~= "granola4" then
    return
  end
  local topping, patch = self:getSpriteExt("granola4"), self:getSpriteExt("grower")
  if topping and patch and patch.state == "inactive" and (topping.stock or 0) < (topping.maxStock or 0) then
    patch.state = "prepare"
  end
end

-- The racks of the rides' gear.
station({ name = "gear", productGroup = "gear", productSlot = 1, x = 400, y = 1010, workPos = at(400, 1100), workDirection = "up" })
station({ name = "paddles", productGroup = "paddles", productSlot = 1, x = 1830, y = 470, workPos = at(1830, 570), workDirection = "up" })

-- Places for guests ----------------------------------------------------------------------

room.counter(1780, 790, { { 1780, 700 }, { 1900, 690 }, { 2020, 680 }, { 2140, 670 } })
room.register(1610, 820)

local twoSeats = { { -85, 0, "right" }, { 85, 0, "left" } }
room.tableWithChairs("table-a:2", 700, 720, twoSeats)
room.tableWithChairs("table-b:2", 1150, 680, twoSeats)
room.tableWithChairs("table-a:4", 1420, 960, {
  { -100, 0, "right" },
  { 100, 0, "left" },
  { -100, 90, "right" },
  { 100, 90, "left" },
})

-- The rides ---------------------------------------------------------------------------------
-- Each seats its group like a table; the group orders its gear and rides instead of eating.

-- A ride's seats, named by the chair rule; the rides move their riders themselves.
local function seats(ride, list)
  for i, p in ipairs(list) do
    node({ class = "Chair", name = ride .. "_chair" .. i, table = ride, x = p[1], y = p[2], direction = p[3] or "down",
      workPos = at(p[1], p[2] + 80), workDirection = "up" })
  end
end

-- The climbing wall: the climber goes up 600 units from the first place, the partner holds the
-- rope from the second.
node({
  class = "Climbwall",
  name = "climbwall",
  place = "climb",
  numChairs = 2,
  x = 200,
  y = 880,
  ropeObjectID = "rope",
  workPos = at(205, 990),
  workDirection = "up",
})
seats("climbwall", { { 150, 880, "up" }, { 260, 880, "left" } })
node({ class = "Object", name = "rope", clickable = false, baseAnimation = "rope", defaultSection = "room2", x = 150, y = 560 })

-- The kayak for two at its landing; it paddles off to the right, is seen small crossing the far
-- water from right to left, and comes back in from the left.
node({
  class = "Kayak",
  name = "kayak",
  place = "kayak",
  numChairs = 2,
  x = 1500,
  y = 340,
  baseAnimation = "kayak",
  defaultSection = "room2",
  dockPosition = at(1500, 340),
  offscreenDockPosition1 = at(2300, 340),
  offscreenDockPosition2 = at(-300, 340),
  backgroundSidePosition1 = at(2200, 210),
  backgroundSidePosition2 = at(-200, 210),
  workPos = at(1500, 450),
  workDirection = "up",
})
seats("kayak", { { 1460, 335 }, { 1540, 345 } })
node({ class = "Object", name = "kayak_small", clickable = false, baseAnimation = "kayak_small", defaultSection = "room2", x = 2200, y = 210, visible = false })

-- The speedboat at the jetty: up to four riders wait on the bench, walk to the jetty's end while
-- the boat is out and come back to the bench to go and pay.
node({
  class = "Speedboat",
  name = "boatdock",
  place = "speedboat",
  numChairs = 4,
  x = 1035,
  y = 430,
  customerWalkPosition = at(1035, 360),
  workPos = at(1035, 530),
  workDirection = "up",
})
seats("boatdock", { { 930, 430 }, { 1000, 430 }, { 1070, 430 }, { 1140, 430 } })
node({ class = "Object", name = "sign", clickable = false, baseAnimation = "sign", defaultSection = "beach", x = 860, y = 400 })
node({ class = "Object", name = "speedboat", clickable = false, baseAnimation = "speedboat", defaultSection = "beach", x = 1100, y = 290, width = 420 })
node({ class = "Object", name = "speedboat_small", clickable = false, baseAnimation = "speedboat_small", defaultSection = "beach", x = -510, y = 180, visible = false })

-- Characters and props the story names ----------------------------------------------------

room.heroine(1210, 1190)

-- The second day: the newcomer's backpack, and the bag she leaves at the campfire.
prop("backpack", 440, 845, { visible = false })
prop("day2_filbag", 300, 905, { visible = false })
-- The fourth day: eight things about the camp, and the handbook read at "table-a:2".
for i = 1, 8 do
  local name = "event_obj (2-4) " .. i
  prop(name, 260 + (i - 1) * 200, i % 2 == 0 and 560 or 1080, { baseAnimation = "event_obj_2-4_" .. i, visible = false })
end
prop("handbook", 700, 690, { visible = false })
-- The sixth day: eight things the newcomer asks for at her post by the campfire (products that
-- no guest orders), and the guidebook she is given.
for i = 1, 8 do
  station({
    name = "day6_object" .. i,
    ingredientName = "#day6_object" .. i,
    baseAnimation = "button#day6_object" .. i,
    x = 160 + ((i - 1) % 4) * 110,
    y = i <= 4 and 1160 or 1250,
    visible = false,
    workDuration = 800,
    workPos = at(320, 1200),
  })
end
prop("guidebook", 760, 700)
-- The campfire, where the newcomer works in the stories.
prop("campfire", 315, 800)

levelDesc.nodes = room.nodes
levelDesc.roomName = "room2"

-- Guests enter at the right; they leave by the path at the bottom left or back the way they came.
levelDesc.areaId = 0
levelDesc.rooms = {
  [0] = {
    entrances = { at(2200, 830), at(2200, 900) },
    exits = { at(-123, 1183), at(2200, 830) },
  },
}
