-- The amusement park venue: four park snacks in two variants, burgers stacked from up to five
-- parts, fries from the fryer with a sauce, and drinks. Groups sit at the counter or at the
-- three tables for two; the rides keep their own product-free places in the layout.

local desc = levelDesc
local shared = dofile("script/rooms/shared/defaults")

-- Products ------------------------------------------------------------------------------

local products = {}
local rows = shared.productRows(products)

rows({ "#p1-a", "#p1-b" }, { chance = 90, category = "snacks", complexity = "easy" })
rows({ "#p2-a", "#p2-b" }, { chance = 90, category = "snacks", complexity = "easy" })
rows({ "#p3-a", "#p3-b" }, { chance = 80, category = "snacks", complexity = "easy", kid = 150 })
rows({ "#p4-a", "#p4-b" }, { chance = 80, category = "snacks", complexity = "easy", teen = 150 })
rows({ "#burger1-a#burger2-a#burger5-a" }, { chance = 80, category = "burgers", complexity = "medium" })
rows({ "#burger1-b#burger2-b#burger5-b", "#burger1-c#burger2-c#burger5-c" },
  { chance = 60, category = "burgers", complexity = "medium" })
rows({
  "#burger1-a#burger2-a#burger4-a#burger5-a",
  "#burger1-a#burger2-a#burger3-a#burger5-a",
  "#burger1-b#burger2-b#burger4-b#burger5-b",
  "#burger1-b#burger2-b#burger3-b#burger5-b",
  "#burger1-c#burger2-c#burger4-c#burger5-c",
  "#burger1-c#burger2-c#burger3-c#burger5-c",
}, { chance = 45, category = "burgers", complexity = "hard", kid = 50 })
rows({ "#burger1-c#burger2-c#burger3-c#burger4-c#burger5-c" },
  { chance = 30, category = "burgers", complexity = "hard", kid = 0 })
rows({ "#fry-a.ready#sauce-a", "#fry-b.ready#sauce-b" }, { chance = 70, category = "fries", complexity = "medium" })
rows({ "#fry-a", "#fry-b" }, { complexity = "medium", orderable = false })
rows({ "#drink-a", "#drink-b", "#drink-c" },
  { chance = 40, category = "drinks", complexity = "easy", consumeAnimation = "drink" })
desc.productSettings = products

desc.dirtyStateImages = { default = "plate", drink = "glass" }
desc.placeChances = { table = 50, counter = 50 }
desc.availableCustomerTypes = { "regular", "tourist", "kid", "teen" }

-- Product groups ----------------------------------------------------------------------------

-- A snack stand of one kind: the plain variant, the second variant, then the second variant
-- served quickly.
local function snacks(n)
  local a, b = "button#p" .. n .. "-a", "button#p" .. n .. "-b"
  return {
    { images = { a }, effects = "slowWork" },
    { images = { b }, effects = "slowWork_tip", icons = { "tip" }, goal = 4 + 6 * n },
    { images = { b }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 20 + 8 * n },
  }
end

local function burger(v)
  local images = {}
  for part = 1, 5 do
    images[part] = "button#burger" .. part .. "-" .. v
  end
  return images
end

desc.productGroups = {
  snacks1 = snacks(1),
  snacks2 = snacks(2),
  snacks3 = snacks(3),
  snacks4 = snacks(4),
  burgers = {
    { images = burger("a"), effects = "slowWork" },
    { images = burger("b"), effects = "slowWork_tip", icons = { "tip" }, goal = 15 },
    { images = burger("c"), effects = "fastWork", icons = { "quickprep" }, goal = 28 },
    { images = burger("c"), effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 45 },
  },
  fries = {
    { images = { "button#fry-a", "button#fry-a.ready", "button#sauce-a" }, effects = "slowWork" },
    { images = { "button#fry-b", "button#fry-b.ready", "button#sauce-b" }, effects = "quickFry", icons = { "quickfry" }, goal = 18 },
    {
      images = { "button#fry-b", "button#fry-b.ready", "button#sauce-b" },
      effects = { "quickFry_tip", "noDecay" },
      icons = { "quickfry", "tip", "noburn" },
      goal = 36,
    },
  },
  drinks = {
    { images = { "button#drink-a" }, effects = "slowWork" },
    { images = { "button#drink-b" }, effects = "fastWork", icons = { "quickprep" }, goal = 8 },
    { images = { "button#drink-c" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 30 },
  },
}
