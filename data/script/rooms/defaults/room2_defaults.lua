-- The lake venue: drinks, tools, soups, granola, first aid, taps, grilled food, climbing gear
-- and paddles. Its scenery (kettle glow, bees) and the kettle's controller list are left to a
-- room editor (fromEditor) that loads only the tables.

local desc = levelDesc
local shared = dofile("script/rooms/shared/defaults")

desc.characterTypes.default.shadowResource = "shadow_green:characters"
for _, small in ipairs({ "liesl", "ottilie", "ashcombe" }) do
  if desc.characterTypes[small] then
    desc.characterTypes[small].shadowResource = "small_shadow_green:characters"
  end
end

-- Products ------------------------------------------------------------------------------

local products = {}
local rows = shared.productRows(products)

rows({ "#drink-a", "#drink-b", "#drink-c", "#drink-d" },
  { chance = 40, category = "drinks", complexity = "easy", consumeAnimation = "drink" })
rows({ "#tool-a", "#tool-b" }, { chance = 90, category = "tools", complexity = "easy", edible = false, kid = 0, scout = 165 })
rows({ "#entertainment-a", "#entertainment-b" },
  { chance = 90, category = "tools", complexity = "easy", edible = false, scout = 165 })
rows({ "#soup-a", "#soup-b", "#soup-c" }, { chance = 90, category = "soups", complexity = "easy" })
rows({ "#granola1-a#granola2-a#granola3-a" }, { chance = 70, complexity = "medium" })
rows({ "#granola1-a#granola3-a" }, { chance = 90, complexity = "medium" })
rows({ "#granola1-b#granola2-b#granola3-b#granola4-b", "#granola1-c#granola2-c#granola3-c#granola4-c" },
  { chance = 30, complexity = "hard" })
rows({
  "#granola1-b#granola2-b#granola4-b",
  "#granola1-b#granola3-b#granola4-b",
  "#granola1-c#granola2-c#granola4-c",
  "#granola1-c#granola3-c#granola4-c",
}, { chance = 35, complexity = "medium" })
rows({ "#granola1-b#granola4-b", "#granola1-c#granola4-c" }, { chance = 30, complexity = "medium" })
rows({ "#aid-a", "#aid-b", "#spray-a", "#spray-b" }, { chance = 80, category = "aid", complexity = "easy", edible = false })
rows({ "#tap-a.ready", "#tap-b.ready", "#tap-c.ready" },
  { chance = 45, category = "tap", complexity = "hard", consumeAnimation = "drink", kid = 0 })
rows({ "#tap-a", "#tap-b", "#tap-c" }, { complexity = "hard", orderable = false, kid = 0 })
rows({
  "#firefood-a.ready", "#firefood-b.ready", "#meat-a.ready", "#meat-b.ready", "#fish-a.ready", "#fish-b.ready",
}, { chance = 70, complexity = "medium" })
rows({ "#gear-a", "#gear-b" }, {
  complexity = "easy",
  edible = false,
  canOrderPlaces = { "climb" },
  mustOrderPlaces = { "climb" },
  consumeAnimation = "climb",
})
rows({ "#paddle-a", "#paddle-b" }, {
  complexity = "easy",
  edible = false,
  canOrderPlaces = { "kayak" },
  mustOrderPlaces = { "kayak" },
  consumeAnimation = "",
})
for i = 1, 8 do
  products["#day6_object" .. i] = { orderable = false }
end
desc.productSettings = products

desc.dirtyStateImages = { default = "plate", drink = "glass" }
desc.placeChances = { table = 50, counter = 50, climb = 50, kayak = 50 }
desc.availableCustomerTypes = { "scout", "athlete", "kid", "granola" }
desc.climbSettings = { scout = "male", athlete = "male", kid = "male", granola = "female" }
desc.climbOrderSize = 1
desc.kayakOrderSize = 1
desc.complexityLimits = {
  { hard = 1, medium = 2 },
  { hard = 1, medium = 3 },
  { hard = 1, easy = 2 },
  { medium = 3, easy = 1, hard = 1 },
  { medium = 2, easy = 1, hard = 2 },
}

-- Product groups ----------------------------------------------------------------------------

local function hiddenReady()
  return { [2] = { visible = false } }
end

desc.productGroups = {
  aid = {
    { images = { "button#aid-a" }, effects = "slowWork" },
    { images = { "button#aid-b" }, effects = "slowWork_tip", icons = { "tip" }, goal = 14 },
    { images = { "button#spray-a" }, icons = { "quickprep" }, goal = 17 },
    { images = { "button#spray-b" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 20 },
  },
  drinks2 = {
    { images = { "button#drink-a" }, effects = "slowWork" },
    { images = { "button#drink-b" }, effects = "fastWork", icons = { "quickprep" }, goal = 6 },
    { images = { "button#drink-c" }, effects = "tip", icons = { "tip" }, goal = 30 },
    { images = { "button#drink-d" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 70 },
  },
  firefoods = {
    { images = { "button#firefood-a", "button#firefood-a.ready" }, set = hiddenReady(), effects = "slowWork" },
    {
      images = { "button#firefood-b", "button#firefood-b.ready" },
      set = hiddenReady(),
      effects = "slowWork_tip",
      icons = { "tip" },
      goal = 18,
    },
    {
      images = { "button#fish-a", "button#fish-a.ready" },
      set = hiddenReady(),
      effects = { "slowWork", "slowDecay" },
      icons = { "quickprep" },
      goal = 14,
    },
    {
      images = { "button#fish-b", "button#fish-b.ready" },
      set = hiddenReady(),
      effects = { "slowWork_tip", "quickFry" },
      icons = { "quickfry", "tip" },
      goal = 15,
    },
    {
      images = { "button#meat-a", "button#meat-a.ready" },
      set = hiddenReady(),
      effects = { "slowWork_tip", "noDecay" },
      icons = { "tip", "noburn" },
      goal = 15,
    },
    {
      images = { "button#meat-b", "button#meat-b.ready" },
      set = hiddenReady(),
      effects = { "fastWork_tip", "quickFry" },
      icons = { "quickprep", "quickfry", "tip" },
      goal = 25,
    },
  },
  gear = {
    { images = { "button#gear-a" }, effects = "slowWork_tip", icons = { "tip" } },
    { images = { "button#gear-b" }, effects = "fastWork", icons = { "quickprep" }, goal = 25 },
  },
  granola = {
    {
      images = { "button#granola1-a", "button#granola2-a", nil, "button#granola3-a", "button#strawberries" },
      set = {
        [5] = {
          x = 496,
          y = 475,
          floor = -10,
          workPos = { x = 510, y = 540 },
          doInactiveAnimation = false,
          startGrowScale = 0.2,
          pivotPosition = { x = 68, y = 38 },
        },
      },
      effects = "slowWork",
    },
    {
      images = { "button#granola1-b", "button#granola2-b", "button#granola3-b", "button#granola4-b", "button#beehive" },
      set = { [5] = { x = 414, y = 329, floor = 194, workPos = { x = 506, y = 490 } } },
      doInactiveAnimation = true,
      effects = "fastWork",
      icons = { "quickprep" },
      goal = 12,
    },
    {
      images = { "button#granola1-c", "button#granola2-c", "button#granola3-c", "button#granola4-c", "button#berries" },
      set = {
        [5] = {
          x = 414,
          y = 329,
          floor = 90,
          workPos = { x = 510, y = 540 },
          doInactiveAnimation = false,
          startGrowScale = 0.2,
          pivotPosition = { x = -10, y = 26 },
        },
      },
      effects = "fastWork_tip",
      icons = { "quickprep", "tip" },
      goal = 20,
    },
  },
  paddles = {
    { images = { "button#paddle-a" }, effects = "fastWork", icons = { "quickprep" } },
    { images = { "button#paddle-b" }, effects = "slowWork_tip", icons = { "tip" }, goal = 20 },
  },
  soups = {
    { images = { "button#soup-a", "kettle" }, effects = "slowWork" },
    { images = { "button#soup-b", "kettle" }, effects = { "slowWork", "noDecay" }, icons = { "noburn" }, goal = 9 },
    { images = { "button#soup-c", "kettle" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 18 },
  },
  taps = {
    { images = { "button#tap-a", "button#tap-a.ready" }, effects = "slowWork" },
    { images = { "button#tap-b", "button#tap-b.ready" }, effects = { "slowWork", "noDecay" }, icons = { "nospill" }, goal = 17 },
    { images = { "button#tap-c", "button#tap-c.ready" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 45 },
  },
  tools = {
    { images = { "button#tool-a" }, effects = "slowWork" },
    { images = { "button#tool-b" }, effects = "slowWork_tip", icons = { "tip" }, goal = 2 },
    { images = { "button#entertainment-a" }, effects = "fastWork", icons = { "quickprep" }, goal = 12 },
    { images = { "button#entertainment-b" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 32 },
  },
}

if not fromEditor then
  desc.controllers = { { "kettle", "kettle_gfx", "kettle_glow" } }
  dofile("script/rooms/scenery/room2")
end
