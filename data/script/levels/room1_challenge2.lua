-- The second challenge: the tray cracked, so it carries one product at a time, and nobody
-- may leave unserved; counter customers at an even pace.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.values.maxTraySize = 4
desc.customerChances = { regular = 25, yuppie = 25, kid = 25, senior = 25 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "table", size = 2 },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 14500, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "table", size = 2 },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 14500, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 14500, place = "table", size = 2 },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 14500, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "table", size = 2 },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 14500, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 15000, place = "counter" },
    { trigger = "spawn", delay = 15000, place = "table", size = 2 },
    { trigger = "spawn", delay = 12500, place = "counter" },
  },
}
