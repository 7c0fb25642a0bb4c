-- Day 4: a new neighbour and her toddler visit on their first walk through the park. A fifth
-- place on the tray for the longer orders of a busier day.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.values.maxTraySize = 5
desc.customerChances = { regular = 25, yuppie = 25, kid = 25, senior = 25 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "table", size = 2 },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "table", size = 2 },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 14500, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "table", size = 2 },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "table", size = 2 },
  },
}
