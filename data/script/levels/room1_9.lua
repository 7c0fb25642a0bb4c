-- Day 9: the last ordinary day before the end of the season; the rival watches from across
-- the square as the whole park comes to the stand.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.values.maxTraySize = 6
desc.customerChances = { regular = 20, yuppie = 40, kid = 20, senior = 20 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "table", size = 2 },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "table", size = 2 },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "table", size = 2 },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "table", size = 2 },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "table", size = 2 },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "table", size = 2 },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "table", size = 2 },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "counter" },
  },
}
