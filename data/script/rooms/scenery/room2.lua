-- The lake venue's scenery: the kettle glows, and bees circle the hive while the granola
-- group uses its bee-hive choice.

local desc = levelDesc

local BEES = 10
local PREPARING_BEES = 6

local function kettleGlow(level)
  local glow = level:getSpriteExt("kettle_glow")
  if glow then
    glow:animate({ blink = { startAlpha = 1, endAlpha = 0, fadeIn = 2000, fadeOut = 2000 } })
  end
end

-- The hive's bees fly slower while it is not ready to give honey.
local function slowness(hive)
  return hive.state == "available" and 1 or 2
end

local function waveLoop(bee, hive, axis)
  local centre, amplitude, base
  if axis == "x" then
    centre, amplitude, base = bee.sx, bee.ampX, math.Random(3500, 5000)
  else
    centre, amplitude, base = bee.sy, bee.ampY, math.Random(1500, 2500)
  end
  bee:animate({
    duration = base * slowness(hive),
    wave = {
      [axis] = centre,
      amplitude = amplitude,
      angleStart = bee.startAngle,
      angleEnd = bee.startAngle + 360,
      loops = 1,
    },
  }, {
    call = function()
      waveLoop(bee, hive, axis)
    end,
  })
end

local function bees(level)
  local hive = level:getSpriteExt("grower")
  if not (hive and hive.productChoice == 2) then
    return
  end
  local swarm = {}
  for i = 1, BEES do
    local bee = hive:addChild({
      class = "SpriteExt",
      baseAnimation = "bee:room2_icons",
      anchor = "center",
      frameTime = 80,
      sx = 40 + math.Random(-20, 20),
      sy = 60 + math.Random(-20, 20),
      ampX = math.Random(30, 80),
      ampY = math.Random(5, 15),
      startAngle = math.Random(0, 360),
    })
    if bee then
      bee.x, bee.y = bee.sx, bee.sy
      waveLoop(bee, hive, "x")
      waveLoop(bee, hive, "y")
      bee.previousX = bee.x
      swarm[i] = bee
    end
  end
  local classTick = hive.onTick
  hive.onTick = function(self, t)
    if classTick then
      classTick(self, t)
    end
    for i = 1, BEES do
      local bee = swarm[i]
      if bee then
        local alpha = 0
        if self.state == "available" then
          alpha = 1
        elseif self.state == "prepare" and i <= PREPARING_BEES then
          local f = self.timer and self.timer.clampedFraction or 0
          alpha = math.max(0, math.min(1, (f - i / PREPARING_BEES) * 10))
        end
        bee.alpha = alpha
        bee.flipHorizontal = bee.previousX < bee.x
        bee.previousX = bee.x
      end
    end
  end
end

function desc:onLevelInitialized(...)
  MivLevel.onLevelInitialized(self, ...)
  kettleGlow(self)
  bees(self)
end
