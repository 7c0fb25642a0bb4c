-- The shop: upgrades as changes of tuning values, and the house items with their prices.
--
-- A change is { object, id, value }. `id` is the tuning value it changes; without
-- `object` it is a level-wide value, otherwise the value of the named object (or of
-- every object of a list of names; "hero" and "cleaner" name the helper characters).
-- `value` multiplies the tuning value, except for the three tips, where it is an amount
-- the engine adds to the tip (the tip upgrades are value adders, not factors).
--
-- A few changes have the factor 1 and change nothing; they stay because saved progress
-- names the upgrades a player owns, and an upgrade id must not vanish from under it.

upgrades = {
  upgrade_moodDropTime = {
    { id = "moodDropTime", value = 1.00 },
  },
  upgrade_tableMoodDropTime = {
    { id = "tableMoodDurationMultiplier", value = 1.05 },
  },
  upgrade_tableStartMoodDropTime = {
    { id = "tableStartMoodDropTimeMultiplier", value = 1.0 },
  },
  upgrade_counterMoodDropTime = {
    { id = "counterMoodDurationMultiplier", value = 1.1 },
    { id = "queueMoodDurationMultiplier", value = 1.0 },
  },
  upgrade_entertainDuration = {
    { id = "entertainDuration", value = 0.8 },
  },

  -- Each table upgrade covers the seats of one table kind.
  upgrade_tableMoodDropTimeTableA = {
    { object = { "table-a:1", "table-a:2", "table-a:4" }, id = "tableMoodDurationMultiplier", value = 1.1 },
  },
  upgrade_tableMoodDropTimeTableB = {
    { object = { "table-b:1", "table-b:2", "table-b:4" }, id = "tableMoodDurationMultiplier", value = 1.1 },
  },
  upgrade_tableMoodDropTimeTableC = {
    { object = { "table-c:1", "table-c:2", "table-c:4" }, id = "tableMoodDurationMultiplier", value = 1.1 },
  },
  upgrade_tableMoodDropTimeTableD = {
    { object = { "table-d:1", "table-d:2", "table-d:4" }, id = "tableMoodDurationMultiplier", value = 1.1 },
  },
  upgrade_tableMoodDropTimeTableE = {
    { object = { "table-e:1", "table-e:2", "table-e:4", "bar-a:1" }, id = "tableMoodDurationMultiplier", value = 1.1 },
  },
  upgrade_tableMoodDropTimeTableF = {
    { object = { "table-f:1", "table-f:2", "table-f:4", "bar-b:1" }, id = "tableMoodDurationMultiplier", value = 1.1 },
  },

  upgrade_tip1 = {
    { id = "tipNormal", value = 1 },
    { id = "tipHappy", value = 1 },
    { id = "tipEcstatic", value = 1 },
  },
  upgrade_tip2 = {
    { id = "tipNormal", value = 2 },
    { id = "tipHappy", value = 2 },
    { id = "tipEcstatic", value = 2 },
  },

  upgrade_workDuration = {
    { object = "hero", id = "actorWorkDurationMultiplier", value = 0.85 },
  },
  upgrade_walkSpeed_hero = {
    { object = "hero", id = "walkSpeed", value = 1.15 },
  },
  upgrade_walkSpeed_cleaner = {
    { object = "cleaner", id = "walkSpeed", value = 1.2 },
  },

  upgrade_tapUpgrade = {
    { object = "tap_done", id = "prepareDuration", value = 0.7 },
    { object = "tap_done", id = "decayDuration", value = 0.7 },
  },
  -- The fryer's upgrade also shortens the decay of the tapped drinks, as the tap's own does.
  upgrade_fryer = {
    { object = "fryer", id = "prepareDuration", value = 0.8 },
    { object = "tap_done", id = "decayDuration", value = 0.8 },
  },

  upgrade_room1_bbq = {
    { object = { "bbq_button1", "bbq_button2" }, id = "decayDelay", value = 1.2 },
  },
  upgrade_room1_garden = {
    { object = { "G1-1", "G1-2" }, id = "prepareDuration", value = 0.5 },
  },
  upgrade_room4_workBench = {
    { object = { "scheme1", "scheme2", "woodplank" }, id = "workDuration", value = 0.8 },
  },
  upgrade_room4_quiche = {
    { object = "quiche_cooker_button", id = "decayDelay", value = 1.2 },
  },
  upgrade_room4_soupStand = {
    { object = "soup", id = "initialMaxStock", value = 2 },
  },
  upgrade_room5_dessertTable = {
    { object = { "grill_button1", "grill_button2" }, id = "decayDelay", value = 1.2 },
  },
  upgrade_room6_lamp = {
    {
      object = { "table-a:1", "table-a:2", "table-a:4", "table-b:1", "table-b:2", "table-b:4" },
      id = "tableMoodDurationMultiplier",
      value = 1.1,
    },
  },
}

-- House items, grouped by the room they furnish, in the order the rooms open up
-- (the rooms available from the first shift first). Items of one upgrade group are
-- alternatives for the same piece of furniture, dearer ones later.
houseDesc = {
  { price = 5, upgradeGroup = "livingroom_couch" },
  { price = 10, upgradeGroup = "livingroom_couch" },
  { price = 8, upgradeGroup = "livingroom_rug" },
  { price = 12, upgradeGroup = "livingroom_lamp" },
  { price = 15, upgradeGroup = "livingroom_curtains" },
  { price = 20, upgradeGroup = "livingroom_table" },
  { price = 25, upgradeGroup = "livingroom_table" },
  { price = 30, upgradeGroup = "livingroom_fireplace" },
  { price = 35, upgradeGroup = "livingroom_bookshelf" },
  { price = 40, upgradeGroup = "livingroom_painting" },

  { price = 6, upgradeGroup = "lieslroom_bed" },
  { price = 10, upgradeGroup = "lieslroom_toybox" },
  { price = 14, upgradeGroup = "lieslroom_wallpaper" },
  { price = 18, upgradeGroup = "lieslroom_wallpaper" },

  { price = 8, upgradeGroup = "garden_bench" },
  { price = 12, upgradeGroup = "garden_flowerbed" },
  { price = 20, upgradeGroup = "garden_fountain" },

  { price = 30, upgradeGroup = "bathroom_tub" },
  { price = 40, upgradeGroup = "bathroom_tub" },
  { price = 25, upgradeGroup = "bathroom_sink" },
  { price = 20, upgradeGroup = "bathroom_mirror" },
  { price = 35, upgradeGroup = "bathroom_tiles" },

  { price = 50, upgradeGroup = "bedroom_bed" },
  { price = 65, upgradeGroup = "bedroom_bed" },
  { price = 45, upgradeGroup = "bedroom_wardrobe" },
  { price = 30, upgradeGroup = "bedroom_nightstand" },

  { price = 55, upgradeGroup = "attic_desk" },
  { price = 40, upgradeGroup = "attic_chair" },
  { price = 50, upgradeGroup = "attic_shelves" },
  { price = 60, upgradeGroup = "attic_window" },

  { price = 60, upgradeGroup = "wrenna_armchair" },
  { price = 75, upgradeGroup = "wrenna_armchair" },
  { price = 55, upgradeGroup = "wrenna_table" },
  { price = 70, upgradeGroup = "wrenna_plants" },
}
