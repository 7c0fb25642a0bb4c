-- The first venue, a food stand in a park, in the 2048 x 1536 unit space (y grows downwards):
-- guests come in at the top right (2090, 333) and leave past the left edge (-221, 715).
-- Top right: the counter with its queue running back towards the entrance, the register at
-- its left end. Middle: the tables, "table-a:2" and "table-b:2" in a row, "table-a:4" on the
-- left; the heroine's post (1011, 952) lies below "table-b:2". Bottom: the stations, from the
-- sandwich bar on the left over the barbecue, the pastry ("p2") and snack ("p5") baskets, the
-- tap and the flower buckets to the lemonade press and its lemon bushes on the right.
-- Scenery sprites (sunlight, clouds, windmills, bird house, barbecue glow) sit on top.
--
-- Stations along the bottom are worked from above, facing down.

local room = dofile("script/rooms/shared/layout")("room1")
local node, at, station = room.node, room.at, room.station

-- The sandwich bar: bread, fillings and two vegetable baskets (slots 6 and 7 move with the
-- bar's upgrade, see the room defaults).
room.bar({ name = "sandwich", group = "sandwich", slots = 5, x = 250, y = 1180, dx = 70, dy = 50, work = { 400, 1060 } })
station({ name = "veggie1", class = "SpriteExt", productGroup = "sandwich", productSlot = 6, x = 169.27, y = 971, floor = 239 })
station({ name = "veggie2", class = "SpriteExt", productGroup = "sandwich", productSlot = 7, x = 232, y = 1113, floor = 239 })

-- The barbecue: raw meat goes onto the grill, whose two places cook it.
room.cooker({
  group = "barbecue",
  source = { "bbq", 560, 1300 },
  name = "bbq_grill",
  x = 640,
  y = 1230,
  buttons = "bbq_button",
  prepareDuration = 4000,
  decayDelay = 6000,
})

station({ name = "p2", productGroup = "pastries", productSlot = 1, x = 800, y = 1220 })
station({ name = "p5", productGroup = "snacks", productSlot = 1, x = 930, y = 1240 })

-- The tap: a glass is filled at the tap and stands ready at "tap_done".
room.tap({
  group = "drinks",
  tap = { "tap", 1180, 1210 },
  cooker = { 1250, 1180 },
  work = { 1220, 1070 },
  done = { "tap_done", 1280, 1200 },
  prepareDuration = 2500,
  decayDelay = 8000,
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

room.counter(1560, 560, { { 1560, 470 }, { 1690, 445 }, { 1820, 420 }, { 1950, 395 } })
room.register(1380, 600)

room.tableWithChairs("table-a:2", 560, 600, room.twoSeats)
room.tableWithChairs("table-b:2", 1000, 640, room.twoSeats)
room.tableWithChairs("table-a:4", 330, 860, {
  { -100, 0, "right" },
  { 100, 0, "left" },
  { -100, 90, "right" },
  { 100, 90, "left" },
})

-- Characters and props the story names ----------------------------------------------------

room.heroine(1011, 952)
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
room.prop("door", 1965, 300)
room.prop("accidentfree", 1250, 360, { appearanceLayers = { days = { ["1"] = "accidentfree_1" } } })

-- Props of later days' stories: the rabbit hutch's door, a bat, the building site's
-- bulldozer beyond the right edge and a sheaf of papers on the counter.
room.prop("rabbithousedoor", 150, 640)
room.prop("story_baseballbat", 1480, 1000)
room.prop("bulldozer", 2300, 560, { visible = false })
room.prop("papers", 1450, 585, { visible = false })

-- Scenery ---------------------------------------------------------------------------------

room.prop("sunlight", 1024, 768, { alpha = 0, floor = 2000 })
room.prop("cloudy", 0, 0, { floor = -2000 })
room.prop("barbecue_glow", 640, 1225, { alpha = 0.5 })
room.prop("mill1", 240, 180, { floor = -1000 })
room.prop("mill2", 460, 150, { floor = -1000 })
room.prop("birdhouse", 1728, 330, { floor = 390 })

levelDesc.nodes = room.nodes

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
