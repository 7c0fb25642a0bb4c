-- The first challenge: mice sneak about the stand in a busy, short shift; the heroine must
-- catch a third of those that show. No story: the shift opens at once.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.hasStoryFadeOut = false
desc.values.maxTraySize = 4
desc.customerChances = { regular = 25, yuppie = 25, kid = 25, senior = 25 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "table", size = 2 },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "table", size = 2 },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "table", size = 2 },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "table", size = 2 },
    { trigger = "spawn", delay = 8000, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "table", size = 2 },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 10000, place = "table", size = 2 },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "table", size = 2 },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "table", size = 2 },
    { trigger = "spawn", delay = 7000, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 7500, place = "counter" },
    { trigger = "spawn", delay = 7000, place = "table", size = 2 },
  },
}
