-- Day 5: the park keeper's son starts entertaining the queue, and the day is the longest yet.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.values.maxTraySize = 5
desc.customerChances = { regular = 30, yuppie = 20, kid = 30, senior = 20 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "table", size = 2 },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "table", size = 2 },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "table", size = 2 },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "table", size = 2 },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "table", size = 2 },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "table", size = 2 },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "table", size = 2 },
    { trigger = "spawn", delay = 11500, place = "counter" },
  },
}
