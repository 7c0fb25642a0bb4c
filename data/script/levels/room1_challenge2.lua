-- The second challenge: the tray cracked, so it carries one product at a time, and nobody
-- may leave unserved. The park knows about the tray: counter customers ask for one thing each
-- and wait a little longer than usual, and they come at a brisk, even pace, so the day is won
-- by many quick walks rather than big orders.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.values.maxTraySize = 4
desc.counterOrderSize = 1
desc.valueMultipliers = desc.valueMultipliers or {}
desc.valueMultipliers.moodDropTime = 1.25 -- patience
desc.customerChances = { regular = 25, yuppie = 25, kid = 25, senior = 25 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 8000, place = "table", size = 2 },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 8000, place = "counter" },
    { trigger = "spawn", delay = 8000, place = "table", size = 2 },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 8000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "table", size = 2 },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 8000, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 8000, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "table", size = 2 },
    { trigger = "spawn", delay = 8000, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 8000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "table", size = 2 },
    { trigger = "spawn", delay = 8000, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 8000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "table", size = 2 },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 8000, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 8000, place = "table", size = 2 },
    { trigger = "spawn", delay = 8000, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 8000, place = "table", size = 2 },
    { trigger = "spawn", delay = 8000, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "table", size = 2 },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "counter" },
  },
}
