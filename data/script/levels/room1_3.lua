-- Day 3: the heroine's brother turns up out of the blue. Seniors from the benches find the
-- stand for the first time, so all four of the park's customer types come today.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.values.maxTraySize = 4
desc.customerChances = { regular = 25, yuppie = 20, kid = 25, senior = 20 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "table", size = 2 },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "table", size = 2 },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "table", size = 2 },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "table", size = 2 },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "table", size = 2 },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "table", size = 2 },
  },
}
