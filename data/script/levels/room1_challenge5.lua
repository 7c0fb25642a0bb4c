-- The fifth challenge: a grey morning; customers arrive a step grumpier than usual, and at
-- least half must pay in a good mood.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.values.maxTraySize = 5
desc.customerChances = { regular = 25, yuppie = 25, kid = 25, senior = 25 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "table", size = 2 },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "table", size = 2 },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "table", size = 2 },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "table", size = 2 },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "table", size = 2 },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "table", size = 2 },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "table", size = 2 },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "table", size = 2 },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "table", size = 2 },
    { trigger = "spawn", delay = 12000, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "table", size = 2 },
    { trigger = "spawn", delay = 12500, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "table", size = 2 },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "table", size = 2 },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 12000, place = "counter" },
  },
}
