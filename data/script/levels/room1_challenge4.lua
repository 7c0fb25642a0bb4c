-- The fourth challenge: a party of four guests of note takes the big table early in the
-- shift and must leave delighted. No story unless they leave unhappy.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.hasStoryFadeOut = false
desc.values.maxTraySize = 5
desc.customerChances = { regular = 25, yuppie = 25, kid = 25, senior = 25 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "table", size = 2 },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "table", customers = {
      { traits = "varnet", name = "vip1", moodDropTime = 20000 }, { traits = "varnet", name = "vip2", moodDropTime = 20000 },
      { traits = "varnet", name = "vip3", moodDropTime = 20000 }, { traits = "varnet", name = "vip4", moodDropTime = 20000 },
    } },
    { trigger = "spawn", delay = 9500, place = "table", size = 2 },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "table", size = 2 },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "table", size = 2 },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "table", size = 2 },
    { trigger = "spawn", delay = 11000, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "table", size = 2 },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "table", size = 2 },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 8500, place = "table", size = 2 },
    { trigger = "spawn", delay = 9000, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 11500, place = "table", size = 2 },
    { trigger = "spawn", delay = 10000, place = "counter" },
    { trigger = "spawn", delay = 10500, place = "counter" },
    { trigger = "spawn", delay = 11000, place = "table", size = 2 },
    { trigger = "spawn", delay = 10500, place = "counter" },
  },
}
