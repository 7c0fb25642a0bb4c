-- Day 10: the last day of the season, with the rival's folders in hand; every product of
-- the stand is asked for once more before the living room is done.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.values.maxTraySize = 6
desc.customerChances = { regular = 40, yuppie = 20, kid = 20, senior = 20 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "table", size = 2 },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "table", size = 2 },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "table", size = 2 },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "table", size = 2 },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "table", size = 2 },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "table", size = 2 },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "table", size = 2 },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "table", size = 2 },
  },
}
