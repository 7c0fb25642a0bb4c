-- The first venue: flowers, lemonade, pastries, snacks, sandwiches, tap drinks and barbecue.
-- Every level of the room starts from these tables; the scenery lives in
-- script/rooms/scenery/room1, which a room editor (fromEditor) does not load.

local desc = levelDesc
local shared = dofile("script/rooms/shared/defaults")

desc.characterTypes.default.shadowResource = "shadow_green:characters"
for _, small in ipairs({ "liesl", "ottilie", "rabbit", "ashcombe" }) do
  if desc.characterTypes[small] then
    desc.characterTypes[small].shadowResource = "small_shadow_green:characters"
  end
end

-- Products ------------------------------------------------------------------------------

local products = {}
local rows = shared.productRows(products)

rows({
  "#flowers1-a#flowers1-a#flowers1-a",
  "#flowers1-b#flowers1-b#flowers1-b",
  "#flowers2-a#flowers2-a#flowers2-a",
  "#flowers2-b#flowers2-b#flowers2-b",
  "#flowers3-a#flowers3-a#flowers3-a",
  "#flowers3-b#flowers3-b#flowers3-b",
  "#flowers1-a#flowers2-a#flowers3-a",
  "#flowers1-a#flowers2-a#flowers3-b",
  "#flowers1-a#flowers2-b#flowers3-a",
  "#flowers1-a#flowers2-b#flowers3-b",
  "#flowers1-b#flowers2-a#flowers3-a",
  "#flowers1-b#flowers2-a#flowers3-b",
  "#flowers1-b#flowers2-b#flowers3-a",
  "#flowers1-b#flowers2-b#flowers3-b",
}, { chance = 50, category = "flowers", complexity = "easy", edible = false })
rows({ "#drinks-a.ready", "#drinks-b.ready", "#drinks-c.ready" },
  { chance = 75, category = "tap", complexity = "hard", senior = 100, kid = 0, consumeAnimation = "drink" })
rows({ "#lemonade2-a", "#lemonade2-b", "#lemonade2-c", "#lemonade2-d" },
  { chance = 100, category = "drinks", complexity = "medium", consumeAnimation = "drink", kid = 140 })
rows({ "#pastries-a", "#pastries-b", "#pastries-c", "#pastries-d" },
  { chance = 110, category = "pastries", complexity = "easy" })
rows({ "#snacks-a", "#snacks-b", "#snacks-c", "#snacks-d" },
  { chance = 100, category = "snack", complexity = "easy" })
rows({ "#sandwich1-a#sandwich2-a#sandwich3-a" },
  { chance = 70, category = "sandwich", complexity = "medium" })
rows({ "#sandwich1-b#sandwich2-b#sandwich4-b", "#sandwich1-b#sandwich2-b#sandwich3-b#sandwich4-b" },
  { chance = 75, category = "sandwich", complexity = "medium" })
rows({
  "#sandwich1-c#sandwich2-c#sandwich5-c",
  "#sandwich1-c#sandwich2-c#sandwich3-c#sandwich5-c",
  "#sandwich1-c#sandwich2-c#sandwich3-c#sandwich4-c#sandwich5-c",
}, { chance = 50, category = "sandwich", complexity = "hard" })
rows({ "#barbecue-a.ready", "#barbecue-b.ready", "#barbecue-c.ready" },
  { chance = 65, category = "bbq", complexity = "hard" })
desc.productSettings = products

desc.dirtyStateImages = { default = "plate", drink = "glass" }
desc.placeChances = { table = 50, counter = 50 }
desc.availableCustomerTypes = { "regular", "yuppie", "kid", "senior" }

-- Product groups: one choice per upgrade step, images by slot -------------------------------

-- The two vegetable baskets of the sandwich bar stand elsewhere once the bar is upgraded.
local sandwichSetA = {
  [6] = { x = 169.27, y = 971, floor = 239, anchor = "top", pivot = { 57.5, 30 } },
  [7] = { x = 232, y = 1113, floor = 239, anchor = "top", pivot = { 57.5, 30 }, flipHorizontal = false },
}
local function sandwichSetB()
  return {
    [6] = { x = 79.67, y = 1276.07, floor = -24, anchor = "bottom", pivot = { 57.5, 85 } },
    [7] = { x = 185.07, y = 1358.33, floor = -24, anchor = "bottom", pivot = { 57.5, 85 }, flipHorizontal = true },
  }
end

desc.productGroups = {
  pastries = {
    { images = { "button#pastries-a" }, effects = "slowWork" },
    { images = { "button#pastries-b" }, effects = "fastWork", icons = { "quickprep" }, goal = 2 },
    { images = { "button#pastries-c" }, effects = "tip", icons = { "tip" }, goal = 50 },
    { images = { "button#pastries-d" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 55 },
  },
  sandwich = {
    {
      images = { "button#sandwich1-a", "button#sandwich2-a", "button#sandwich3-a", nil, nil, "button#veggie-a", "button#veggie-a" },
      set = sandwichSetA,
    },
    {
      images = { "button#sandwich1-b", "button#sandwich2-b", "button#sandwich3-b", "button#sandwich4-b", nil, "button#veggie-b", "button#veggie-b" },
      set = sandwichSetB(),
      effects = "fastWork",
      icons = { "quickprep" },
      goal = 14,
    },
    {
      images = {
        "button#sandwich1-c", "button#sandwich2-c", "button#sandwich3-c", "button#sandwich4-c",
        "button#sandwich5-c", "button#veggie-c", "button#veggie-c",
      },
      set = sandwichSetB(),
      effects = "fastWork_tip",
      icons = { "quickprep", "tip" },
      goal = 45,
    },
  },
  lemonade = {
    { images = { "button#lemonade1-a", "button#lemonade2-a" } },
    { images = { "button#lemonade1-b", "button#lemonade2-b" }, effects = "tip", icons = { "tip" }, goal = 3 },
    { images = { "button#lemonade1-c", "button#lemonade2-c" }, effects = "fastWork", icons = { "quickprep" }, goal = 8 },
    { images = { "button#lemonade1-d", "button#lemonade2-d" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 25 },
  },
  drinks = {
    { images = { "button#drinks-a", "button#drinks-a.ready" }, effects = "slowWork" },
    { images = { "button#drinks-b", "button#drinks-b.ready" }, effects = "noDecay", icons = { "nospill" }, goal = 10 },
    { images = { "button#drinks-c", "button#drinks-c.ready" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 16 },
  },
  barbecue = {
    { images = { "button#barbecue-a", "button#barbecue-a.ready" }, effects = "slowWork" },
    { images = { "button#barbecue-b", "button#barbecue-b.ready" }, effects = "quickFry", icons = { "quickfry" }, goal = 15 },
    { images = { "button#barbecue-c", "button#barbecue-c.ready" }, effects = "quickFry_tip", icons = { "quickfry", "tip" }, goal = 25 },
  },
  flowers1 = {
    { images = { "button#flowers1-a" }, effects = "slowWork" },
    { images = { "button#flowers1-b" }, effects = "fastWork", icons = { "quickprep" }, goal = 30 },
  },
  flowers2 = {
    { images = { "button#flowers2-a" }, effects = "slowWork" },
    { images = { "button#flowers2-b" }, effects = "tip", icons = { "tip" }, goal = 35 },
  },
  flowers3 = {
    { images = { "button#flowers3-a" }, effects = "slowWork" },
    { images = { "button#flowers3-b" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 40 },
  },
  snacks = {
    { images = { "button#snacks-a" } },
    { images = { "button#snacks-b" }, effects = "fastWork", icons = { "quickprep" }, goal = 10 },
    { images = { "button#snacks-c" }, effects = "tip", icons = { "tip" }, goal = 13 },
    { images = { "button#snacks-d" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 50 },
  },
}

if not fromEditor then
  dofile("script/rooms/scenery/room1")
end
