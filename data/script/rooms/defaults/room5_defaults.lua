-- The fifth venue, a lodge at the foot of a ski slope: grilled food, hot mains and five drinks,
-- and the ski rental, whose guests rent skis or, once its rack is upgraded, snowboards. Guests
-- take the counter, the tables or the rental's queue ("skirenting", one guest a row). The lodge's
-- fireplace, benches, lamps, flags and stove are upgraded as well.

local desc = levelDesc
local shared = dofile("script/rooms/shared/defaults")

-- Products ------------------------------------------------------------------------------

local products = {}
local rows = shared.productRows(products)

rows({ "#grill-a.ready", "#grill-b.ready", "#grill-c.ready", "#grill-d.ready" },
  { chance = 70, category = "grill", complexity = "hard", athlete_ski = 130 })
rows({ "#grill-a", "#grill-b", "#grill-c", "#grill-d" }, { complexity = "hard", orderable = false })
rows({ "#main-a", "#main-b", "#main-c", "#main-d" }, { chance = 75, category = "mains", complexity = "medium" })
rows({ "#drink-a", "#drink-b", "#drink-c", "#drink-d", "#drink-e" },
  { chance = 60, category = "drinks", complexity = "easy", consumeAnimation = "drink", teen_ski = 130 })
-- The gear is rented, never eaten, and only at the rental, where it is all a guest orders.
rows({ "#ski", "#snowboard" }, {
  complexity = "easy",
  edible = false,
  canOrderPlaces = { "skirenting" },
  mustOrderPlaces = { "skirenting" },
  consumeAnimation = "",
})
desc.productSettings = products

desc.dirtyStateImages = { default = "plate", drink = "glass" }
desc.placeChances = { table = 40, counter = 30, skirenting = 30 }
desc.availableCustomerTypes = { "athlete_ski", "granola_ski", "socialite_ski", "teen_ski" }
desc.skirentingOrderSize = 1

-- Product groups ----------------------------------------------------------------------------

-- The lodge's furniture: each choice its own look.
local looks = shared.looks

desc.productGroups = {
  grill = {
    { images = { "button#grill-a", "button#grill-a.ready" }, effects = "slowWork" },
    { images = { "button#grill-b", "button#grill-b.ready" }, effects = "quickFry", icons = { "quickfry" }, goal = 14 },
    { images = { "button#grill-c", "button#grill-c.ready" }, effects = "quickFry_tip", icons = { "quickfry", "tip" }, goal = 30 },
    {
      images = { "button#grill-d", "button#grill-d.ready" },
      effects = { "quickFry_tip", "noDecay" },
      icons = { "quickfry", "tip", "noburn" },
      goal = 52,
    },
  },
  mains = {
    { images = { "button#main-a" }, effects = "slowWork" },
    { images = { "button#main-b" }, effects = "tip", icons = { "tip" }, goal = 10 },
    { images = { "button#main-c" }, effects = "fastWork", icons = { "quickprep" }, goal = 24 },
    { images = { "button#main-d" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 44 },
  },
  drinks5 = {
    { images = { "button#drink-a" }, effects = "slowWork" },
    { images = { "button#drink-b" }, effects = "fastWork", icons = { "quickprep" }, goal = 5 },
    { images = { "button#drink-c" }, effects = "tip", icons = { "tip" }, goal = 18 },
    { images = { "button#drink-d" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 36 },
    { images = { "button#drink-e" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 60 },
  },
  gear = {
    { images = { "button#ski" }, effects = "slowWork" },
    { images = { "button#snowboard" }, effects = "fastWork", icons = { "quickprep" }, goal = 20 },
  },
  fireplace = looks("fireplace", { 12, 40 }),
  benches = looks("benches", { 16, 46 }),
  lamps = looks("lamps", { 28 }),
  flags = looks("flags", { 34 }),
  stove = looks("stove", { 56 }),
}
