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

-- The stations' buttons of the lake under every choice of its product groups, the cooked
-- products of the grill and the tap, the kettle, and the gear and products of the rides.
local lakeButtons = {
  "drink-a", "drink-b", "drink-c", "drink-d", "tool-a", "tool-b", "entertainment-a", "entertainment-b",
  "soup-a", "soup-b", "soup-c", "aid-a", "aid-b", "spray-a", "spray-b", "gear-a", "gear-b", "paddle-a", "paddle-b",
  "strawberries", "beehive", "berries", "vest", "skis",
}
for part = 1, 4 do
  for _, v in ipairs({ "a", "b", "c" }) do
    if not (part == 4 and v == "a") then
      lakeButtons[#lakeButtons + 1] = "granola" .. part .. "-" .. v
    end
  end
end
local lakeCooked = { "tap-a", "tap-b", "tap-c", "firefood-a", "firefood-b", "fish-a", "fish-b", "meat-a", "meat-b" }
for _, name in ipairs(lakeCooked) do
  lakeButtons[#lakeButtons + 1] = name
end
for i = 1, 8 do
  lakeButtons[#lakeButtons + 1] = "day6_object" .. i
end
for _, name in ipairs(lakeButtons) do
  image("gamescene", "button#" .. name, 120, 110)
  image("gamescene", "product#" .. name, 90, 80)
end
for _, cooked in ipairs(lakeCooked) do
  image("gamescene", "button#" .. cooked .. "_prepare", 120, 110, 6)
  image("gamescene", "button#" .. cooked .. ".ready", 120, 110)
  image("gamescene", "product#" .. cooked .. ".ready", 90, 80)
end
-- The kettle and what it shows: the alert before it goes cold, the call to stoke it once cold.
image("gamescene", "kettle", 160, 150)
image("gamescene", "icon#alert", 70, 90, 4)
image("gamescene", "icon#attend", 70, 90, 4)

-- The lake's room: the kettle's fire and glow, the bees, the campfire and the days' props.
image("room2", "kettle_gfx", 160, 150, 6)
image("room2", "kettle_glow", 220, 160)
image("room2_icons", "bee", 20, 20, 2)
image("room2", "campfire", 200, 160, 8)
image("room2", "backpack", 120, 130, 4)
image("room2", "day2_filbag", 120, 100)
image("room2", "handbook", 80, 60)
image("room2", "guidebook", 80, 60)
for i = 1, 8 do
  image("room2", "event_obj_2-4_" .. i, 120, 120)
end

-- The rides: the climbing wall's rope (idle, slack, taut), the kayak and its small copy far out,
-- the speedboat with its moves, the small boat as a banana boat or towing skiers, its tow lines
-- for one to four skiers, and the jetty's sign.
image("room2", "rope", 40, 640, 3)
image("room2", "kayak", 300, 90)
image("room2", "kayak_small", 120, 40)
image("beach", "speedboat", 420, 200)
image("beach", "rest", 420, 200, 4)
image("beach", "lookback", 420, 200, 4)
image("beach", "forward", 420, 200, 4)
image("beach", "speedboat_small", 200, 80)
image("beach", "banana", 200, 80, 4)
image("beach", "skis", 200, 80, 4)
image("beach", "speedboat_lines", 460, 60, 4)
image("beach", "sign", 120, 180)
image("beach", "busy", 120, 180, 2)

-- The lake's customers: their standing picture, the climb (twelve steps up), the abseil and
-- the paddle stroke (five frames, one per share of a stroke), and their pictures on the small
-- boat, seen in vests or on skis.
for _, kind in ipairs({ "scout", "athlete", "kid", "granola" }) do
  local section = "customer-" .. kind
  local w, h = 180, 320
  if kind == "kid" then
    w, h = 110, 190
  end
  image(section, "default", w, h)
  image(section, "climb", w, h, 12)
  image(section, "climbdown", w, h, 4)
  image(section, "row", w, h, 5)
  for _, gender in ipairs({ "male", "female" }) do
    for _, ride in ipairs({ "#vest", "#skis" }) do
      image("beach", section .. "_" .. gender .. ride, 70, 90, 4)
    end
  end
end

-- The camp's cast in the lake's stories: what each one plays, with its frames.
for _, anim in ipairs({ { "hesper", "work_up", 8 }, { "hesper", "backpack_off", 6 }, { "hesper", "book-away", 5 },
  { "ulric", "nudge", 4 }, { "ulric", "pull", 6 }, { "wrenna", "clap", 4 }, { "customer-scout", "bind", 6 } }) do
  image(anim[1], anim[2], 180, 320, anim[3])
end

-- The first venue's bulldozer beyond the fence and the papers on its counter, and every other
-- character's standing picture: the helpers, the guests of note, the later venues' customers
-- and the picture shown for a character drawn from no type.
image("room1", "bulldozer", 420, 280)
image("room1", "papers", 90, 50)
for _, adult in ipairs({
  "artist", "briony", "cityworker", "cleaner", "customer-business", "customer-farmer", "customer-foodie",
  "customer-hipster", "customer-regular", "customer-teen", "customer-tourist", "dawnreed", "deliveryman",
  "entertainer2", "entertainer3", "entertainer4", "entertainer5", "entertainer6", "error-default", "inspector",
  "mayor", "nanny", "quillon", "tansy", "vip", "worker", "ysolde",
}) do
  image(adult, "default", 180, 320)
end

-- The guest room: its bed and sheets, by day and by night, and what the family plays in it.
image("odessaroom", "bed", 520, 360)
image("odessaroom", "bed_sheets", 480, 260)
image("odessaroom", "bed_sheets_night", 480, 260)
image("odessaroom", "nightstand", 120, 140)
image("odessaroom", "window", 300, 360)
image("odessaroom", "window_night", 300, 360)
image("odessaroom", "door", 200, 420)
for _, anim in ipairs({ { "wrenna", "wake", 4 }, { "wrenna", "liftliesl", 6 }, { "wrenna", "kissliesl", 6 },
  { "wrenna", "lay", 4 }, { "tobiah", "wake", 4 }, { "tobiah", "getup-night", 5 } }) do
  image(anim[1], anim[2], 180, 320, anim[3])
end
for _, anim in ipairs({ { "liesl", "sleep", 4 }, { "liesl", "wake", 4 }, { "liesl", "color", 4 },
  { "liesl", "color-no", 4 } }) do
  image(anim[1], anim[2], 110, 190, anim[3])
end
image("juniper", "default", 180, 320)
image("pipkin", "default", 110, 190)

-- The amusement park (room3).

-- The park's buttons under every choice of its product groups, the products they make, and
-- the fries as they cook (six steps) and stand ready.
local parkButtons = { "sauce-a", "sauce-b", "drink-a", "drink-b", "drink-c", "fry-a", "fry-b" }
for n = 1, 4 do
  for _, v in ipairs({ "a", "b" }) do
    parkButtons[#parkButtons + 1] = "p" .. n .. "-" .. v
  end
end
for part = 1, 5 do
  for _, v in ipairs({ "a", "b", "c" }) do
    parkButtons[#parkButtons + 1] = "burger" .. part .. "-" .. v
  end
end
for _, name in ipairs(parkButtons) do
  image("gamescene", "button#" .. name, 120, 110)
  image("gamescene", "product#" .. name, 90, 80)
end
for _, fry in ipairs({ "fry-a", "fry-b" }) do
  image("gamescene", "button#" .. fry .. "_prepare", 120, 110, 6)
  image("gamescene", "button#" .. fry .. ".ready", 120, 110)
  image("gamescene", "product#" .. fry .. ".ready", 90, 80)
end

-- The rides: the roller coaster's booth and its big carts (whole, or broken in four frames),
-- the small carts on the track (empty, then full), the Ferris wheel and its carts.
image("room3", "rollercoaster", 220, 260)
image("roller-cart", "default", 190, 150)
image("roller-cart", "broken", 190, 150, 4)
image("room3", "roller-small", 60, 40, 2)
image("room3", "ferris", 560, 560)
image("room3", "ferris-cart", 90, 110)
image("room3", "camera", 90, 120)
-- The heroine at the camera by the wheel, and the fair's handyman.
image("wrenna", "take-picture", 180, 320, 6)
image("worker", "default", 180, 320)

-- The park's props: the first day's suit and bin, the rides' signs, the story's ice cream and
-- plates, the toolbox that flies open, and the fair's figures.
image("room3", "room3_suit", 120, 200)
image("room3", "room3_trash", 100, 130)
image("room3", "out-of-order_roller", 160, 120)
image("room3", "out-of-order_ferris", 160, 120)
image("room3", "story-icecream", 50, 90)
image("room3", "story_plate1", 110, 70)
image("room3", "story_plate2", 110, 70)
image("toolbox", "default", 120, 80)
image("toolbox", "fly", 160, 140, 6)
image("room3", "spider", 220, 200, 6)
image("room3", "skydancer", 140, 360, 8)
image("room3", "skeleton", 140, 260, 4)

-- The fourth and fifth venues (room4, room5) and the house as a restaurant (room6).

-- Their stations' buttons under every choice of the product groups, each with the picture it
-- puts on the tray; the cooked products of the lodge's grill and the restaurant's kettle, the
-- rental's gear, and the pancakes from the griddle.
local laterButtons = {
  "water-a", "water-b", "water-c", "nut-a", "nut-b", "nut-c", "nut-d", "juicecup", "minipie",
  "fruitslice1-a", "fruitslice1-b", "fruitslice2-a", "fruitslice2-b", "fruitslice3-a", "fruitslice3-b",
  "soup-a", "soup-b", "soup-c",
  "main-a", "main-b", "main-c", "main-d", "drink-a", "drink-b", "drink-c", "drink-d", "drink-e", "ski", "snowboard",
  "cake-a", "cake-b", "cake-c", "cake-d", "cake-e", "bread-a", "bread-b", "bread-c", "rice-a", "rice-b", "rice-c",
  "topping-a", "topping-b", "topping-c", "topping-d", "pancake",
}
for part = 1, 5 do
  for _, v in ipairs({ "a", "b", "c" }) do
    laterButtons[#laterButtons + 1] = "sandwich" .. part .. "-" .. v
  end
end
local laterCooked = { "grill-a", "grill-b", "grill-c", "grill-d", "hotdrink-a", "hotdrink-b" }
for _, name in ipairs(laterCooked) do
  laterButtons[#laterButtons + 1] = name
end
for _, name in ipairs(laterButtons) do
  image("gamescene", "button#" .. name, 120, 110)
  image("gamescene", "product#" .. name, 90, 80)
end
for _, cooked in ipairs(laterCooked) do
  image("gamescene", "button#" .. cooked .. "_prepare", 120, 110, 6)
  image("gamescene", "button#" .. cooked .. ".ready", 120, 110)
  image("gamescene", "product#" .. cooked .. ".ready", 90, 80)
end
image("gamescene", "griddle", 160, 120, 6)

-- The furniture the venues upgrade, one picture per choice.
for _, look in ipairs({
  { "room4", "easel", 3, 160, 260 }, { "room4", "lantern", 2, 300, 120 }, { "room4", "bunting", 2, 1400, 160 },
  { "room4", "signboard", 2, 200, 240 }, { "room5", "fireplace", 3, 260, 300 }, { "room5", "benches", 3, 360, 140 },
  { "room5", "lamps", 2, 600, 160 }, { "room5", "flags", 2, 400, 200 }, { "room5", "stove", 2, 200, 260 },
}) do
  for i = 1, look[3] do
    image(look[1], look[2] .. "-" .. string.char(96 + i), look[4], look[5])
  end
end

-- The fair's props: the tent (open, closing, shaking), its half-built stage, the fence in the
-- eight steps of its building and finished, its broken twin, the suncatcher and the bird; the
-- worried mother's overhead.
image("room4", "tent", 360, 320)
image("room4", "tent_closed", 360, 320)
image("room4", "closed", 360, 320, 5)
image("room4", "moving", 360, 320, 6)
image("room4", "day2_tent_buildup", 360, 320)
image("room4", "day6_fence", 520, 160, 8)
image("room4", "completed", 520, 160, 4)
image("room4", "fence_broken", 520, 160)
image("room4", "suncatcher", 80, 140, 6)
image("room4", "story_bird", 70, 60, 6)
image("room4", "worried", 90, 90)

-- The fair's cast: the artist at the easel, the newcomer, and the animations the fair's stories
-- play, with their frames.
image("artist", "default", 180, 320)
image("artist", "paint", 200, 320, 8)
image("dawnreed", "default", 180, 320)
image("dawnreed", "lookaround", 180, 320, 4)
image("wrenna", "care", 180, 320, 8)
image("wrenna", "crouch_work_up", 180, 320, 6)
image("starfern", "work_up", 180, 320, 8)
image("starfern", "wave-no", 180, 320, 4)
image("ashcombe", "dance", 110, 190, 8)
image("ashcombe", "stomp", 110, 190, 4)
image("ashcombe", "work_toes", 110, 190, 6)
image("customer-farmer", "default", 180, 320)
image("customer-hipster", "default", 180, 320)
image("customer-regular", "default", 180, 320)

-- The lodge: the ski guests, each renter's skier coming down the slope on skis or a
-- snowboard, and the gear sliding along the conveyor.
for _, guest in ipairs({ "athlete_ski", "granola_ski", "socialite_ski", "teen_ski" }) do
  image("customer-" .. guest, "default", 180, 320)
  for _, gender in ipairs({ "male", "female" }) do
    image("room5", "customer-" .. guest .. "_" .. gender, 200, 260, 4)
  end
end
image("room5", "ski", 200, 120, 4)
image("room5", "snowboard", 200, 120, 4)
sample("sfx_q52_return_skis")

resourceList = list
