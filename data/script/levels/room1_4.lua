-- Day 4: a new neighbour and her toddler visit on their first walk through the park. A fifth
-- place on the tray for the longer orders of a busier day.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.values.maxTraySize = 5
desc.customerChances = { regular = 25, yuppie = 25, kid = 25, senior = 25 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "table", size = 2 },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "table", size = 2 },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "table", size = 2 },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "table", size = 2 },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "table", size = 2 },
    { trigger = "spawn", delay = 11000, place = "counter" },
  },
}

-- The neighbour and her toddler take the big table for their first lunch out in town.
dofile("script/levels/shared/table_order_guests")
desc.eventDesc = {
  class = "TableOrderEvent",
  autoStart = true,
  floatersFromHero = true,
  randomizeCustomerOrder = true,
  doOrdersForEmptyCustomersFirst = true,
  balloonSlotCount = 4,
  horizontalBalloonSlotCount = 2,
  items = { { obj = "table-a:4", numOrders = 4, barPos = { x = 33, y = -70 } } },
  timeBeforeFirstOrder = 12000,
  minimumTimeBetweenOrders = 20000,
  maximumTimeBetweenOrders = 26000,
  numProductsPerOrder = 2,
  onlyOneOrderAtATime = false,
  scoreAllDone = 150,
  scorePerDeliveredProduct = 12.5,
  bar = "progressbar_big",
  productPool = {
    "#pastries-a", "#pastries-b", "#snacks-a", "#snacks-b",
    "#lemonade2-a", "#lemonade2-b", "#lemonade2-c",
  },
}
tableOrderGuests(desc, "table-a:4", { "starfern", "ashcombe" })
