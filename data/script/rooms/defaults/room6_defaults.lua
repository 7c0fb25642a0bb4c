-- The last venue, in the family's house: bread, cake, drinks, hot drinks, rice, sandwiches
-- and pancakes. The house scenery (light switch, fish, the relative's idle) comes with it in
-- every level, the editor's included.

local desc = levelDesc
local shared = dofile("script/rooms/shared/defaults")

local products = {}
local rows = shared.productRows(products, { edible = true })

rows({ "#bread-a", "#bread-b", "#bread-c" }, { chance = 65, complexity = "easy" })
rows({ "#cake-a", "#cake-b", "#cake-c", "#cake-d", "#cake-e" }, { chance = 50, complexity = "medium" })
rows({ "#drink-a", "#drink-b", "#drink-c", "#drink-d" }, { chance = 65, complexity = "easy", consumeAnimation = "drink" })
rows({ "#hotdrink-a.ready", "#hotdrink-b.ready" }, { chance = 150, complexity = "hard", kid = 0, consumeAnimation = "drink" })
rows({ "#rice-a", "#rice-b", "#rice-c" }, { chance = 60, complexity = "easy" })
rows({
  "#sandwich1-a#sandwich2-a#sandwich3-a",
  "#sandwich1-b#sandwich2-b#sandwich4-b",
  "#sandwich1-c#sandwich2-c#sandwich5-c",
}, { chance = 70, complexity = "medium" })
rows({
  "#sandwich1-b#sandwich2-b#sandwich3-b#sandwich4-b",
  "#sandwich1-c#sandwich2-c#sandwich3-c#sandwich5-c",
  "#sandwich1-c#sandwich2-c#sandwich4-c#sandwich5-c",
}, { chance = 60, complexity = "medium" })
rows({ "#sandwich1-c#sandwich2-c#sandwich3-c#sandwich4-c#sandwich5-c" }, { chance = 40, complexity = "hard" })
rows({ "#pancake#topping-a", "#pancake#topping-b" }, { chance = 60, category = "pancake", complexity = "hard" })
rows({ "#pancake#topping-c" }, { chance = 65, category = "pancake", complexity = "hard" })
rows({ "#pancake#topping-d" }, { chance = 70, category = "pancake", complexity = "hard" })
products["#batter.ready"] = { orderable = false }
desc.productSettings = products

desc.dirtyStateImages = { default = "plate", drink = "glass" }
desc.placeChances = { table = 50, counter = 50 }
desc.availableCustomerTypes = { "regular", "yuppie", "kid", "senior" }

desc.productGroups = {
  drink6 = {
    { images = { "button#drink-a" }, effects = "slowWork" },
    { images = { "button#drink-b" }, effects = "fastWork", icons = { "quickprep" }, goal = 25 },
    { images = { "button#drink-c" }, effects = "slowWork_tip", icons = { "tip" }, goal = 60 },
    { images = { "button#drink-d" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 80 },
  },
  hotdrink = {
    { images = { "button#hotdrink-a", "button#hotdrink-a.ready" }, effects = "fastWork", icons = { "quickprep" } },
    { images = { "button#hotdrink-b", "button#hotdrink-b.ready" }, effects = { "slowWork", "noDecay" }, icons = { "nospill" }, goal = 30 },
  },
  cake = {
    { images = { "button#cake-a" }, effects = "slowWork" },
    { images = { "button#cake-b" }, effects = "slowWork_tip", icons = { "tip" }, goal = 8 },
    { images = { "button#cake-c" }, effects = "fastWork", icons = { "quickprep" }, goal = 30 },
    { images = { "button#cake-d" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 35 },
    { images = { "button#cake-e" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 40 },
  },
  bread = {
    { images = { "button#bread-a" }, effects = "slowWork" },
    { images = { "button#bread-b" }, effects = "slowWork_tip", icons = { "tip" }, goal = 27 },
    { images = { "button#bread-c" }, effects = "fastWork", icons = { "quickprep" }, goal = 80 },
  },
  rice = {
    { images = { "button#rice-a" }, effects = "slowWork" },
    { images = { "button#rice-b" }, effects = "fastWork", icons = { "quickprep" }, goal = 32 },
    { images = { "button#rice-c" }, effects = "slowWork_tip", icons = { "tip" }, goal = 80 },
  },
  sandwich6 = {
    { images = { "button#sandwich1-a", "button#sandwich2-a", "button#sandwich3-a" } },
    {
      images = { "button#sandwich1-b", "button#sandwich2-b", "button#sandwich3-b", "button#sandwich4-b" },
      effects = "fastWork",
      icons = { "quickprep" },
      goal = 18,
    },
    {
      images = { "button#sandwich1-c", "button#sandwich2-c", "button#sandwich3-c", "button#sandwich4-c", "button#sandwich5-c" },
      effects = "fastWork_tip",
      icons = { "quickprep", "tip" },
      goal = 50,
    },
  },
  pancake = {
    { images = { "button#topping-a" }, effects = "slowWork" },
    { images = { "button#topping-b" }, effects = "slowWork_tip", icons = { "tip" }, goal = 20 },
    { images = { "button#topping-c" }, effects = "fastWork", icons = { "quickprep" }, goal = 30 },
    { images = { "button#topping-d" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 35 },
  },
}

dofile("script/rooms/scenery/room6")
