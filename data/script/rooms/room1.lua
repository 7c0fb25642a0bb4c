-- The first venue, a food stand in a park, in the 2048 x 1536 unit space (y grows downwards):
-- guests come in at the top right (2090, 333) and leave past the left edge (-221, 715).
-- Top right: the counter with its queue running back towards the entrance, the register at
-- its left end. Middle: the tables, "table-a:2" and "table-b:2" in a row, "table-a:4" on the
-- left; the heroine's post (1011, 952) lies below "table-b:2". Bottom: the stations, from the
-- sandwich bar on the left over the barbecue, the pastry ("p2") and snack ("p5") baskets, the
-- tap and the flower buckets to the lemonade press and its lemon bushes on the right.
-- Scenery sprites (sunlight, clouds, windmills, bird house, barbecue glow) sit on top.
--
-- Stations name their product group and slot (productGroup, productSlot); productChoice is
-- the group's choice in use. Work positions are where the worker stands; stations along the
-- bottom are worked from above, facing down.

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
  -- A basket can be worked from the start; cookers, bushes and stock buttons say otherwise.
  d.initialState = d.initialState or "available"
  d.workDirection = d.workDirection or "down"
  d.workPos = d.workPos or at(d.x, d.y - 120)
  return node(d)
end

-- The sandwich bar: bread, fillings and two vegetable baskets (slots 6 and 7 move with the
-- bar's upgrade, see the room defaults).
for slot = 1, 5 do
  station({
    name = "sandwich" .. slot,
    productGroup = "sandwich",
    productSlot = slot,
    x = 250 + (slot - 1) * 70,
    y = 1180 + (slot % 2) * 50,
    mustBeStartOfCompound = slot == 1,
    workPos = at(400, 1060),
  })
end
station({ name = "veggie1", class = "SpriteExt", productGroup = "sandwich", productSlot = 6, x = 169.27, y = 971, floor = 239 })
station({ name = "veggie2", class = "SpriteExt", productGroup = "sandwich", productSlot = 7, x = 232, y = 1113, floor = 239 })

-- The barbecue: raw meat goes onto the grill, whose two places cook it.
station({ name = "bbq", productGroup = "barbecue", productSlot = 1, x = 560, y = 1300, notifyObjectId = "bbq_grill" })
node({
  class = "Cooker",
  name = "bbq_grill",
  x = 640,
  y = 1230,
  button1 = "bbq_button1",
  button2 = "bbq_button2",
  workPos = at(640, 1110),
  workDirection = "down",
})
for i = 1, 2 do
  station({
    name = "bbq_button" .. i,
    productGroup = "barbecue",
    productSlot = 2,
    x = 600 + (i - 1) * 80,
    y = 1210,
    prepareDuration = 4000,
    decayDelay = 6000,
    isOvenProduct = true,
    initialState = "inactive",
    workPos = at(640, 1110),
  })
end

station({ name = "p2", productGroup = "pastries", productSlot = 1, x = 800, y = 1220 })
station({ name = "p5", productGroup = "snacks", productSlot = 1, x = 930, y = 1240 })

-- The tap: a glass is filled at the tap and stands ready at "tap_done".
station({ name = "tap", class = "TapButton", productGroup = "drinks", productSlot = 1, x = 1180, y = 1210, notifyObjectId = "tap_cooker" })
node({
  class = "Cooker",
  name = "tap_cooker",
  x = 1250,
  y = 1180,
  button1 = "tap_done",
  cookerButton = "tap",
  workPos = at(1220, 1070),
  workDirection = "down",
})
station({
  name = "tap_done",
  productGroup = "drinks",
  productSlot = 2,
  x = 1280,
  y = 1200,
  prepareDuration = 2500,
  decayDelay = 8000,
  initialState = "inactive",
})

for i = 1, 3 do
  station({ name = "flowers" .. i, productGroup = "flowers" .. i, productSlot = 1, x = 1450 + (i - 1) * 90, y = 1250 })
end

-- Lemonade: the press pours from its stock, which the two lemon bushes of the garden refill.
station({
  name = "lemonade",
  productGroup = "lemonade",
  productSlot = 2,
  x = 1800,
  y = 1180,
  usesStock = true,
  stock = 3,
  maxStock = 4,
})
for i = 1, 2 do
  station({
    name = "G1-" .. i,
    class = "Grow",
    productGroup = "lemonade",
    productSlot = 1,
    x = 1900 + (i - 1) * 80,
    y = 1000 + (i - 1) * 110,
    notifyObjectId = "lemonade",
    autoProcessOnBecomeAvailable = true,
    prepareDuration = 9000,
    initialState = "prepare",
    workPos = at(1840, 1030),
    workDirection = "right",
  })
end

-- A bush that has given its lemons to the press rests until the press has room again, then
-- grows a new crop: without this the press would run dry for good after its first few glasses.
local keptStockHook = levelDesc.onDisplayStockChange
function levelDesc:onDisplayStockChange(name, stock)
  if keptStockHook then
    keptStockHook(self, name, stock)
  end
  if name ~= "lemonade" then
    return
  end
  local press = self:getSpriteExt("lemonade")
  if not press then
    return
  end
  local coming = press.stock or 0
  for i = 1, 2 do
    local bush = self:getSpriteExt("G1-" .. i)
    if bush and bush.state == "prepare" then
      coming = coming + 1
    end
  end
  for i = 1, 2 do
    local bush = self:getSpriteExt("G1-" .. i)
    if bush and bush.state == "inactive" and coming < (press.maxStock or 0) then
      bush.state = "prepare"
      coming = coming + 1
    end
  end
end

-- Places for guests ----------------------------------------------------------------------

node({
  class = "Counter",
  name = "counter",
  x = 1560,
  y = 560,
  queuePositions = { at(1560, 470), at(1690, 445), at(1820, 420), at(1950, 395) },
  workPos = at(1560, 660),
  workDirection = "up",
})
node({
  class = "CashRegister",
  name = "register",
  x = 1380,
  y = 600,
  counter1 = "counter",
  workPos = at(1380, 700),
  workDirection = "up",
})

-- A table of n seats and its chairs, named by the chair rule (<table>_chair<i>).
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
tableWithChairs("table-a:2", 560, 600, { { -95, 0, "right" }, { 95, 0, "left" } })
tableWithChairs("table-b:2", 1000, 640, { { -95, 0, "right" }, { 95, 0, "left" } })
tableWithChairs("table-a:4", 330, 860, {
  { -100, 0, "right" },
  { 100, 0, "left" },
  { -100, 90, "right" },
  { 100, 90, "left" },
})

-- Characters and props the story names ----------------------------------------------------

node({
  class = "MivCharacter",
  name = "wrenna",
  traits = "wrenna",
  baseAnimation = "wrenna",
  defaultSection = "wrenna",
  x = 1011,
  y = 952,
  direction = "down",
})
-- The daughter following her mother about; she is a prop of the story, not a customer type.
node({
  class = "MivCharacter",
  name = "liesl_follow",
  baseAnimation = "liesl",
  defaultSection = "liesl",
  shadowResource = "small_shadow_green:characters",
  x = 1090,
  y = 960,
  direction = "down",
})
node({
  class = "Mouse",
  name = "mouse1",
  x = 1130,
  y = 740,
  targetPos = at(1130, 740),
  workPos = at(1130, 860),
  workDirection = "up",
})
node({ class = "SpriteExt", name = "door", baseAnimation = "door", defaultSection = "room1", x = 1965, y = 300 })
node({
  class = "SpriteExt",
  name = "accidentfree",
  baseAnimation = "accidentfree",
  defaultSection = "room1",
  x = 1250,
  y = 360,
  appearanceLayers = { days = { ["1"] = "accidentfree_1" } },
})

-- Props of later days' stories: the rabbit hutch's door, a bat, the building site's
-- bulldozer beyond the right edge and a sheaf of papers on the counter.
node({ class = "SpriteExt", name = "rabbithousedoor", baseAnimation = "rabbithousedoor", defaultSection = "room1", x = 150, y = 640 })
node({ class = "SpriteExt", name = "story_baseballbat", baseAnimation = "story_baseballbat", defaultSection = "room1", x = 1480, y = 1000 })
node({ class = "SpriteExt", name = "bulldozer", baseAnimation = "bulldozer", defaultSection = "room1", x = 2300, y = 560, visible = false })
node({ class = "SpriteExt", name = "papers", baseAnimation = "papers", defaultSection = "room1", x = 1450, y = 585, visible = false })

-- Scenery ---------------------------------------------------------------------------------

local function scenery(name, x, y, extra)
  local d = { class = "SpriteExt", name = name, baseAnimation = name, defaultSection = "room1", x = x, y = y }
  for k, v in pairs(extra or {}) do
    d[k] = v
  end
  return node(d)
end
scenery("sunlight", 1024, 768, { alpha = 0, floor = 2000 })
scenery("cloudy", 0, 0, { floor = -2000 })
scenery("barbecue_glow", 640, 1225, { alpha = 0.5 })
scenery("mill1", 240, 180, { floor = -1000 })
scenery("mill2", 460, 150, { floor = -1000 })
scenery("birdhouse", 1728, 330, { floor = 390 })

levelDesc.nodes = nodes

-- Guests enter at the top right; they leave by the left edge or back the way they came.
levelDesc.areaId = 0
levelDesc.rooms = {
  [0] = {
    entrances = { at(2090, 333), at(2090, 420) },
    exits = { at(-221, 715), at(2090, 333) },
  },
}

-- Blocking areas ---------------------------------------------------------------------------
-- Where nobody walks: the footprints of the furniture, each {x, y, width, height} from its top
-- left corner. They leave free every chair, work position, queue place and the heroine's post,
-- and every point the venue's stories walk to (the spot behind the register, the gap between
-- the pastry and snack baskets, the front of the tap), and whatever the days' levels put
-- into the room. The vegetable baskets move with the sandwich bar's upgrade and block nothing.
-- A walk to a table or a station itself ends at the edge of its area; corners are rounded by
-- up to 10 units as walked.
levelDesc.rooms[0].blockingAreas = {
  { x = 1440, y = 520, width = 240, height = 100 }, -- the counter
  { x = 1350, y = 570, width = 60, height = 60 }, -- the register
  { x = 515, y = 565, width = 90, height = 70 }, -- table-a:2, between its chairs
  { x = 955, y = 605, width = 90, height = 70 }, -- table-b:2
  { x = 280, y = 825, width = 100, height = 150 }, -- table-a:4
  { x = 210, y = 1150, width = 335, height = 120 }, -- the sandwich bar
  { x = 575, y = 1180, width = 125, height = 150 }, -- the barbecue and its grill
  { x = 765, y = 1190, width = 70, height = 60 }, -- the pastry basket
  { x = 895, y = 1210, width = 70, height = 60 }, -- the snack basket
  { x = 1140, y = 1160, width = 180, height = 80 }, -- the tap and its glasses
  { x = 1415, y = 1220, width = 250, height = 60 }, -- the flower buckets
  { x = 1760, y = 1150, width = 80, height = 70 }, -- the lemonade press
  { x = 1870, y = 970, width = 60, height = 60 }, -- a lemon bush
  { x = 1950, y = 1080, width = 60, height = 60 }, -- the other lemon bush
}
