-- The family's house, room6. Its rooms lie in one large space: the living room around
-- (3087, 3630), the heroine's room with the fish tank near (1650, 3640), the study with its
-- light switch and lamp above it. For now it holds what the opening story and the house's
-- scenery name: the heroine, the old relative in his armchair, the fish, the switch and lamp.

local function at(x, y)
  return { x = x, y = y }
end

levelDesc.nodes = {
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

levelDesc.areaId = 0
levelDesc.rooms = {
  [0] = { entrances = { at(2480, 3700) }, exits = { at(2480, 3700) } },
}
