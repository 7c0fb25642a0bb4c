-- Day 8: the park's scout troop marches in for its lunch badge while the rival watches from
-- across the square; the counter's queue never thins.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.values.maxTraySize = 6
desc.customerChances = { regular = 25, yuppie = 25, kid = 25, senior = 25 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "table", size = 2 },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "table", size = 2 },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "table", size = 2 },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "table", size = 2 },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "table", size = 2 },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "table", size = 2 },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "table", size = 2 },
  },
}

-- The scouts and their leader's daughter take the big table, earning their lunch badge.
dofile("script/levels/shared/table_order_guests")
desc.eventDesc = {
  class = "TableOrderEvent",
  autoStart = true,
  floatersFromHero = true,
  randomizeCustomerOrder = true,
  doOrdersForEmptyCustomersFirst = true,
  balloonSlotCount = 4,
  horizontalBalloonSlotCount = 2,
  items = { { obj = "table-a:4", numOrders = 6, barPos = { x = 33, y = -70 } } },
  timeBeforeFirstOrder = 10000,
  minimumTimeBetweenOrders = 19000,
  maximumTimeBetweenOrders = 24000,
  numProductsPerOrder = 2,
  onlyOneOrderAtATime = false,
  scoreAllDone = 150,
  scorePerDeliveredProduct = 12.5,
  bar = "progressbar_big",
  productPool = {
    "#pastries-a", "#pastries-b", "#barbecue-a.ready", "#barbecue-b.ready",
    "#snacks-a", "#snacks-b", "#lemonade2-a", "#lemonade2-b",
  },
}
tableOrderGuests(desc, "table-a:4", { "scout1", "scout2", "scout3", "hesper" })
