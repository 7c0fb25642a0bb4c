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
-- Stations along the bottom are worked from above, facing down.

local room = dofile("script/rooms/shared/layout")("room4")
local node, at, prop = room.node, room.at, room.prop

-- Stations -------------------------------------------------------------------------------

-- A plain station, slot 1 of its group.
local function station(name, group, x, y, fields)
  return room.station(room.with({ name = name, productGroup = group, productSlot = 1, x = x, y = y }, fields))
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

room.counter(1640, 620, { { 1640, 530 }, { 1770, 560 }, { 1900, 590 }, { 2030, 620 } })
room.register(1480, 650)

local tableWithChairs, fourSeats, twoSeats = room.tableWithChairs, room.fourSeats, room.twoSeats
-- The big table by the counter, where the day-8 diners sit: they stand up towards (1247, 841)
-- and (1443, 845).
tableWithChairs("table-a:4", 1345, 760, fourSeats)
tableWithChairs("table-a:2", 540, 1080, twoSeats)
tableWithChairs("table-b:4", 820, 1090, fourSeats)
tableWithChairs("table-b:2", 1110, 1080, twoSeats)
-- The painter's stool: one guest sits for a portrait (and a snack) beside the easel.
tableWithChairs("painter", 1010, 600, { { 0, 0, "left" } }, { place = "painter" })

-- The venue's figures -------------------------------------------------------------------------

room.heroine(1314, 1275)
-- The artist at the easel during play, and the figure of the artist that the stories walk
-- while the other is hidden.
local function artist(name, fields)
  return node(room.with({
    class = "MivCharacter",
    name = name,
    traits = "artist",
    baseAnimation = "artist",
    defaultSection = "artist",
    x = 888,
    y = 559,
    direction = "down",
  }, fields))
end
artist("artist")
artist("story-artist", { visible = false })

-- Props of the stories -----------------------------------------------------------------------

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

levelDesc.nodes = room.nodes

levelDesc.areaId = 0
levelDesc.rooms = {
  [0] = {
    entrances = { at(2150, 1040), at(2150, 980) },
    exits = { at(-190, 940), at(2150, 1040) },
  },
}
