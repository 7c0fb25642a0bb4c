-- The shared resource catalogue: the images of the first venue, its opening story and the
-- speech balloons, each by its id and section. An animation is one image whose frames lie
-- side by side in one sheet, stored at half the unit size; its number of frames is the
-- animation's, so that frame timing and the tasks that wait for an animation run as drawn.
-- Every entry lists its keys in alphabetical order and leaves out the fields that are 0.

local list = {}

-- One image of `frames` frames, each w x h units, in a sheet of the given file.
local function image(section, id, w, h, frames, file, extra)
  local f = {}
  for i = 1, frames or 1 do
    f[i] = { h = h / 2, sh = h, sw = w, w = w / 2, x = i > 1 and (i - 1) * w / 2 or nil }
  end
  local entry = {
    class = "Image",
    f = f,
    file = file or ("images/" .. section .. "/" .. id:gsub("#", "_") .. ".png"),
    h = h,
    id = id,
    sections = section,
    w = w,
  }
  for k, v in pairs(extra or {}) do
    entry[k] = v
  end
  list[#list + 1] = entry
end

-- Speech balloons: the pieces they are drawn from, kept in memory as the balloons are built.
for _, piece in ipairs({
  "balloon_bottom", "balloon_bottomleft", "balloon_bottomright", "balloon_bubble", "balloon_left",
  "balloon_middle", "balloon_pointer_clear", "balloon_pointer_doubletip", "balloon_pointer_left",
  "balloon_right", "balloon_top", "balloon_topleft", "balloon_topright",
}) do
  image("gamescene", piece, 40, 40, 1, nil, { buffer = "software" })
end
image("gamescene", "balloon_pointer3", 60, 48, 1, "images/balloon/balloon_pointer_large.png", { buffer = "software" })

-- The stations' buttons of the first venue, under every choice of its product groups, and the
-- cooked products of the barbecue and the tap.
local buttons = {
  "flowers1-a", "flowers1-b", "flowers2-a", "flowers2-b", "flowers3-a", "flowers3-b",
  "lemonade1-a", "lemonade1-b", "lemonade1-c", "lemonade1-d",
  "lemonade2-a", "lemonade2-b", "lemonade2-c", "lemonade2-d",
  "pastries-a", "pastries-b", "pastries-c", "pastries-d", "snacks-a", "snacks-b", "snacks-c", "snacks-d",
  "veggie-a", "veggie-b", "veggie-c", "drinks-a", "drinks-b", "drinks-c", "barbecue-a", "barbecue-b", "barbecue-c",
}
for part = 1, 5 do
  for _, v in ipairs({ "a", "b", "c" }) do
    buttons[#buttons + 1] = "sandwich" .. part .. "-" .. v
  end
end
for _, name in ipairs(buttons) do
  image("gamescene", "button#" .. name, 120, 110)
  image("gamescene", "product#" .. name, 90, 80)
end
for _, cooked in ipairs({ "drinks-a", "drinks-b", "drinks-c", "barbecue-a", "barbecue-b", "barbecue-c" }) do
  -- Cooking shows in six steps; the ready product is one picture.
  image("gamescene", "button#" .. cooked .. "_prepare", 120, 110, 6)
  image("gamescene", "button#" .. cooked .. ".ready", 120, 110)
  image("gamescene", "product#" .. cooked .. ".ready", 90, 80)
end
image("gamescene", "plate", 110, 70)
image("gamescene", "glass", 60, 90)
image("gamescene", "button#reservation", 100, 100)

-- The mouse under the table: it pops up, looks about and hides again.
image("gamescene", "pop_up", 140, 120, 8)
image("gamescene", "hide", 140, 120, 6)
image("gamescene", "mouse", 140, 120, 1)

-- The heroine and her daughter in the first venue's story.
image("wrenna", "default", 180, 320)
image("wrenna", "pickup-liesl", 200, 330, 6)
image("wrenna", "liesl-wriggle", 200, 330, 4)
image("liesl", "default", 110, 190)
image("liesl", "play", 120, 190, 10)

-- The first venue's room: its sign and door, and the scenery of the park.
image("room1", "door", 160, 260, 6)
image("room1", "accidentfree", 220, 140)
image("room1", "accidentfree_1", 220, 140)
image("room1", "sunlight", 2048, 1536)
image("room1", "cloudy", 2048, 600)
image("room1", "barbecue_glow", 200, 120, 8)
image("room1", "mill1", 180, 260, 12)
image("room1", "mill2", 150, 220, 12)
image("room1", "birdhouse", 120, 200)
image("room1", "bird", 60, 50, 4)
image("room1", "fly", 70, 60, 6)
image("room1", "enter", 60, 50, 5)

-- The first episode's cast: each character's standing picture, and the animations its
-- story plays, with their frames.
for _, adult in ipairs({
  "tobiah", "lucan", "odessa", "oriel", "matthias", "anselm", "mirabel", "caspian", "cressida",
  "fennick", "piran", "starfern", "man", "ulric", "hesper", "scout1", "scout2", "scout3",
  "customer-senior", "customer-socialite", "customer-yuppie",
}) do
  image(adult, "default", 180, 320)
end
for _, small in ipairs({ "ottilie", "ashcombe" }) do
  image(small, "default", 110, 190)
end
image("rabbit", "default", 90, 70)
image("wrenna", "work_up", 180, 320, 8)
image("tobiah", "work_up", 180, 320, 8)
image("oriel", "pickup-liesl", 200, 330, 6)
image("caspian", "tryfood", 180, 320, 6)
image("ashcombe", "scratchnose", 110, 190, 4)
image("ottilie", "pageant_mudplay", 120, 190, 6)
image("ottilie", "pageant_mudaim", 120, 190, 4)
image("ottilie", "pageant_mudthrow", 140, 190, 5)
image("wrenna", "get-card", 180, 320, 4)
image("tobiah", "take-card", 180, 320, 4)
image("lucan", "hat-off", 180, 320, 5)
image("lucan", "get-rabbit", 200, 320, 6)
image("lucan", "rabbit-bite", 200, 320, 4)
image("lucan", "rabbit_bitten", 200, 320, 6)
image("liesl", "jump", 110, 220, 6)
image("liesl", "bunny_hold", 120, 190, 1)
image("liesl", "bunny_cuddling", 120, 190, 4)
image("liesl", "bunny_nod", 120, 190, 3)
image("liesl", "wave-left", 110, 190, 4)

-- The props of the first venue's later days.
image("room1", "story_baseballbat", 60, 140)
image("room1", "rabbithousedoor", 120, 110)
-- What the storm of the second day broke, each from broken to mended in four steps.
image("room1", "storm_awning", 300, 120, 4)
image("room1", "storm_bench", 220, 110, 4)
image("room1", "storm_shelf", 160, 150, 4)
image("room1", "storm_fence", 260, 140, 4)

-- Sound samples: one entry each, in the sound section.
local function sample(id)
  list[#list + 1] = { class = "Sample", file = "sounds/" .. id .. ".ogg", id = id, sections = "sound" }
end
sample("mouse_squeak")
sample("sfx_q52_poof_magichat")

-- The world map: the slot buttons and pins, the house and menu buttons with the house's badge,
-- and the decorations of the second and third regions (the fire burns in twelve frames).
image("map_scene", "day_button", 120, 120)
image("map_scene", "button_house", 200, 200)
image("map_scene", "collectables_left", 80, 80)
image("map_scene", "pin", 70, 100)
image("menu", "button_menu", 160, 160)
image("room2", "fire", 160, 220, 12)
image("room3_map", "ferris-wheel", 560, 560)
image("room3_map", "ferris-cart", 90, 110)
image("room3_map", "ferris-front", 420, 520)

-- The dialogs: the level-start pop-up, the episode card, the end-of-shift sign, the
-- confirmation frame, the promotion book and the shop's buttons (the lettered ones are in
-- each language's own list).
image("start_dialog", "close", 90, 90)
image("start_dialog", "moneybar", 600, 70)
image("start_dialog", "star", 110, 110)
image("start_dialog", "challenge-check", 90, 90)
image("start_dialog", "diamond", 80, 80)
image("start_dialog", "mouse", 120, 100)
image("start_dialog", "arrow", 80, 120)
image("default", "dialog_frame", 1160, 600)
image("gamescene", "envelope", 1024, 768)
image("gamescene", "shift_closed", 1200, 900)
image("shop", "button_close", 110, 110)
image("shop", "button_prev", 130, 130)
image("shop", "button_next", 130, 130)
image("crosssell", "background", 2048, 1536)
image("crosssell", "background_1", 1800, 1200)
image("iap", "button_close", 110, 110)

-- The house: its buttons, the purse's sign, the rooms' buttons and lock marks; the keepsake
-- dialog and the twelve keepsakes (its lettered buttons are in each language's own list).
image("house", "button_back", 150, 150)
image("house", "button_zoom", 150, 150)
image("house", "button_gamecenter", 150, 150)
image("house", "house_mode", 420, 180)
image("house", "lock", 90, 110)
image("house", "room_button", 160, 160)
image("house", "button_close", 110, 110)
image("lovemoments", "dialog", 1400, 1000)
for n = 1, 12 do
  image("lovemoments", "lovemoment_" .. n, 320, 320)
end

-- The lake venue (room2) and the guest room.

-- The amusement park (room3).

-- The fourth and fifth venues (room4, room5) and the house as a restaurant (room6).

resourceList = list
