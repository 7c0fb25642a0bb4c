-- The relatives' guest room, where the family sleeps while the house is being restored, in the
-- 2048 x 1536 unit space (y grows downwards). The big bed stands in the middle (about x 900 to
-- 1160, y 800 to 1100): the scenes put the parents in it side by side around (950-1120, 925-970)
-- and the children at its head (around y 850) and foot (around y 1070); its sheets are a sprite
-- of their own, so that a scene can draw a child in front of or behind them. The window above
-- the bed shows day or night; the door at the bottom left (about (590, 1400)) is where people
-- come in, walking up to the bed from there. The night stand with the reading lamp is at the
-- right of the bed. For the night scenes every sprite here either has a night picture or none.

local function at(x, y)
  return { x = x, y = y }
end
local function night(image)
  return { night = { night = image } }
end

levelDesc.nodes = {
  {
    class = "MivCharacter",
    name = "wrenna",
    traits = "wrenna",
    baseAnimation = "wrenna",
    defaultSection = "wrenna",
    x = 589,
    y = 1455,
    direction = "up",
  },
  { class = "SpriteExt", name = "window", baseAnimation = "window", defaultSection = "odessaroom", x = 1030, y = 420,
    appearanceLayers = night("window_night") },
  { class = "SpriteExt", name = "bed", baseAnimation = "bed", defaultSection = "odessaroom", x = 1030, y = 950 },
  { class = "SpriteExt", name = "bed_sheets", baseAnimation = "bed_sheets", defaultSection = "odessaroom", x = 1030,
    y = 1000, appearanceLayers = night("bed_sheets_night") },
  { class = "SpriteExt", name = "nightstand", baseAnimation = "nightstand", defaultSection = "odessaroom", x = 1300, y = 900 },
  { class = "SpriteExt", name = "door", baseAnimation = "door", defaultSection = "odessaroom", x = 560, y = 1380 },
}
levelDesc.roomName = "odessaroom"

levelDesc.areaId = 0
levelDesc.rooms = {
  [0] = { entrances = { at(589, 1455) }, exits = { at(589, 1455) } },
}
