-- Day 6: the rival books the big table for herself and two friends. The table-order event
-- serves them there while the counter and the small tables keep the park's customers coming.
doRoomFiles("room1")
dofile("script/levels/shared/table_order_guests")

local desc = levelDesc

desc.autoStartShift = true
desc.values.maxTraySize = 6
desc.customerChances = { regular = 20, yuppie = 30, kid = 30, senior = 20 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "table", size = 2 },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 16500, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "table", size = 2 },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 14500, place = "table", size = 2 },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "table", size = 2 },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 16000, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "table", size = 2 },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "counter" },
  },
}

desc.eventDesc = {
  class = "TableOrderEvent",
  autoStart = true,
  floatersFromHero = true,
  randomizeCustomerOrder = true,
  doOrdersForEmptyCustomersFirst = true,
  balloonSlotCount = 4,
  horizontalBalloonSlotCount = 2,
  items = { { obj = "table-a:4", numOrders = 8, barPos = { x = 33, y = -70 } } },
  timeBeforeFirstOrder = 10500,
  minimumTimeBetweenOrders = 19000,
  maximumTimeBetweenOrders = 24000,
  numProductsPerOrder = 2,
  onlyOneOrderAtATime = false,
  scoreAllDone = 150,
  scorePerDeliveredProduct = 12.5,
  bar = "progressbar_big",
  availableTimeToServeAllCustomers = 100500,
  productPool = {
    "#pastries-a", "#pastries-b", "#pastries-c", "#pastries-d",
    "#barbecue-a.ready", "#barbecue-b.ready", "#barbecue-c.ready",
    "#lemonade2-a", "#lemonade2-b", "#lemonade2-c", "#lemonade2-d",
  },
}

tableOrderGuests(desc, "table-a:4", { "mirabel2", "mirabel", "mirabel3" })
