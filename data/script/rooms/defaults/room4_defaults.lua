-- The fourth venue, a summer fair on a meadow: water from the cooler, bowls of nuts, juice cups
-- and mini pies topped with a slice of fruit, and soups from the pot. Guests take the counter,
-- the tables or the painter's stool, where the venue's artist paints them while they snack.
-- Besides its stations the fair's easel, lanterns, bunting and signboard are upgraded as well.

local desc = levelDesc
local shared = dofile("script/rooms/shared/defaults")

-- Products ------------------------------------------------------------------------------

local products = {}
local rows = shared.productRows(products)

rows({ "#water-a", "#water-b", "#water-c" },
  { chance = 70, category = "water", complexity = "easy", consumeAnimation = "drink" })
rows({ "#nut-a", "#nut-b", "#nut-c", "#nut-d" }, { chance = 80, category = "nuts", complexity = "easy" })
rows({ "#juicecup#fruitslice2-a", "#juicecup#fruitslice2-b" },
  { chance = 70, category = "juice", complexity = "medium", consumeAnimation = "drink" })
rows({ "#minipie#fruitslice1-a", "#minipie#fruitslice1-b", "#minipie#fruitslice3-a", "#minipie#fruitslice3-b" },
  { chance = 65, category = "pies", complexity = "medium", farmer = 130 })
rows({ "#soup-a", "#soup-b", "#soup-c" }, { chance = 60, category = "soups", complexity = "hard", hipster = 140 })
desc.productSettings = products

desc.dirtyStateImages = { default = "plate", drink = "glass" }
desc.placeChances = { table = 40, counter = 40, painter = 20 }
desc.availableCustomerTypes = { "regular", "yuppie", "farmer", "hipster" }
-- A guest on the painter's stool snacks one thing while the portrait is made.
desc.painterOrderSize = 1

-- Product groups ----------------------------------------------------------------------------

-- The plain choice, the better one, then the better one served quickly.
local function threeSteps(plain, better, goal1, goal2)
  return {
    { images = { plain }, effects = "slowWork" },
    { images = { better }, effects = "tip", icons = { "tip" }, goal = goal1 },
    { images = { better }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = goal2 },
  }
end
local function quicker(image, goal1, goal2)
  return {
    { images = { image }, effects = "slowWork" },
    { images = { image }, effects = "fastWork", icons = { "quickprep" }, goal = goal1 },
    { images = { image }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = goal2 },
  }
end
-- The fair's furniture: each choice its own look.
local looks = shared.looks

desc.productGroups = {
  water = {
    { images = { "button#water-a" }, effects = "slowWork" },
    { images = { "button#water-b" }, effects = "fastWork", icons = { "quickprep" }, goal = 12 },
    { images = { "button#water-c" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 40 },
  },
  nuts = {
    { images = { "button#nut-a" }, effects = "slowWork" },
    { images = { "button#nut-b" }, effects = "tip", icons = { "tip" }, goal = 6 },
    { images = { "button#nut-c" }, effects = "fastWork", icons = { "quickprep" }, goal = 20 },
    { images = { "button#nut-d" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 45 },
  },
  juicecup = quicker("button#juicecup", 10, 35),
  minipie = quicker("button#minipie", 14, 38),
  fruitslice1 = threeSteps("button#fruitslice1-a", "button#fruitslice1-b", 16, 42),
  fruitslice2 = threeSteps("button#fruitslice2-a", "button#fruitslice2-b", 8, 30),
  fruitslice3 = threeSteps("button#fruitslice3-a", "button#fruitslice3-b", 22, 50),
  soups = {
    { images = { "button#soup-a" }, effects = "slowWork" },
    { images = { "button#soup-b" }, effects = "tip", icons = { "tip" }, goal = 18 },
    { images = { "button#soup-c" }, effects = "fastWork_tip", icons = { "quickprep", "tip" }, goal = 48 },
  },
  easel = looks("easel", { 15, 40 }),
  lantern = looks("lantern", { 25 }),
  bunting = looks("bunting", { 33 }),
  signboard = looks("signboard", { 55 }),
}
