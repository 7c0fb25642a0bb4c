-- Day 2: the night's storm has left the stand battered. While the husband sees to the house,
-- the heroine mends the awning, the bench, the flower shelf and the fence between customers:
-- the fix event. After the shift the grandfather's hat trick brings the daughter a rabbit.
doRoomFiles("room1")

local desc = levelDesc

desc.autoStartShift = true
desc.values.maxTraySize = 4
desc.customerChances = { regular = 30, yuppie = 50, kid = 20 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 9000, place = "table", size = 2 },
    { trigger = "spawn", delay = 13500, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "table", size = 2 },
    { trigger = "spawn", delay = 14500, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 14000, place = "counter" },
    { trigger = "spawn", delay = 14500, place = "table", size = 2 },
    { trigger = "spawn", delay = 15500, place = "counter" },
    { trigger = "spawn", delay = 13000, place = "counter" },
  },
}

-- What the storm broke, for this day only: each is mended by working at it, its picture
-- stepping from broken to whole.
local function at(x, y)
  return { x = x, y = y }
end
local function broken(name, x, y)
  desc.nodes[#desc.nodes + 1] = {
    class = "FixableObject",
    name = name,
    baseAnimation = name,
    defaultSection = "room1",
    x = x,
    y = y,
    workPos = at(x, y + 120),
    workDirection = "up",
    workDuration = 0,
    floaterPosition = at(x, y - 110),
  }
end
broken("storm_awning", 1200, 470)
broken("storm_bench", 760, 860)
broken("storm_shelf", 1720, 860)
broken("storm_fence", 240, 1000)

desc.eventDesc = {
  class = "FixEvent",
  autoStart = true,
  initObjectsHidden = false,
  scoreAllDone = 150,
  scoreOneDone = 25,
  addExclamationMarks = true,
}
