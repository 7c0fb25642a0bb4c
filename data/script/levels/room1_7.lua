-- Day 7: a food writer tastes everything, and the heroine's parents come home in the evening;
-- word of the writer's visit fills the park. The tray takes six.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.values.maxTraySize = 6
desc.customerChances = { regular = 25, yuppie = 25, kid = 25, senior = 25 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "table", size = 2 },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "table", size = 2 },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "table", size = 2 },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "table", size = 2 },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "table", size = 2 },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "table", size = 2 },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "table", size = 2 },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
  },
}
