-- The first venue comes alive: sunlight and drifting clouds, the glowing barbecue, the
-- windmills and a bird that flies between perches. Every effect looks its sprites up by name
-- and skips itself when the room has none, so the hooks are safe in every level of the room.

dofile("script/BirdFlyTask")

local desc = levelDesc

function desc:onShiftStartBegin(...)
  MivLevel.onShiftStartBegin(self, ...)
  local entertainer = self.entertainer
  if entertainer and entertainer.setAppearance then
    entertainer:setAppearance("skate", "skate")
  end
end

-- An endless slow breathing of a sprite's alpha; each cycle draws its own depth and length.
-- A call runs when its step is reached, so the next cycle is a step of its own after the fade.
local function alphaCycle(sprite)
  sprite:animate({
    alpha = math.Random(0.6, 1.0),
    duration = math.Random(10000, 20000),
    style = "easeInOut",
  }, {
    call = function()
      alphaCycle(sprite)
    end,
  })
end

-- Fades a sprite in, then lets it breathe.
local function fadeInAndBreathe(sprite, style)
  sprite:animate({ alpha = 1, duration = 6000, style = style }, {
    call = function()
      alphaCycle(sprite)
    end,
  })
end

local function sunlight(level)
  local sun = level:getSpriteExt("sunlight")
  if not sun then
    return
  end
  fadeInAndBreathe(sun, "easeOut")
end

local function imageSize(sprite)
  local w = (sprite.width or 0) * math.abs(sprite.scaleX or sprite.scale or 1)
  local h = (sprite.height or 0) * math.abs(sprite.scaleY or sprite.scale or 1)
  return w, h
end

local function clouds(level)
  local cloudy = level:getSpriteExt("cloudy")
  if not cloudy then
    return
  end
  cloudy.x, cloudy.y = 0, 0
  cloudy.speed = 0.1
  cloudy.direction = { x = 0.9, y = 0.3 }
  local w, h = imageSize(cloudy)
  for _, offset in ipairs({ { w, 0 }, { 0, h }, { w, h } }) do
    cloudy:addChild({
      class = "Sprite",
      baseAnimation = cloudy.baseAnimation,
      defaultSection = cloudy.defaultSection,
      x = offset[1],
      y = offset[2],
    })
  end
  -- Every frame: the position is worked out locally and set once, each property being a
  -- trip into the engine.
  cloudy.onTick = function(self, t)
    local speed, direction = self.speed, self.direction
    local x = self.x + speed * direction.x * t
    local y = self.y + speed * direction.y * t
    -- A layer without an image size would never wrap; it just drifts on.
    local tw, th = imageSize(self)
    if tw > 0 then
      while x > 0 do
        x = x - tw
      end
    end
    if th > 0 then
      while y > 0 do
        y = y - th
      end
    end
    self.x, self.y = x, y
  end
  cloudy.alpha = 0
  fadeInAndBreathe(cloudy, "easeInOut")
end

local function barbecueGlow(level)
  local glow = level:getSpriteExt("barbecue_glow")
  if glow then
    glow:animate({ blink = { startAlpha = 0.5, endAlpha = 1, fadeIn = 1000, fadeOut = 1000 } })
  end
end

local function windmills(level)
  local mill1, mill2 = level:getSpriteExt("mill1"), level:getSpriteExt("mill2")
  if not (mill1 and mill2 and player and player:hasUpgrade("room1_mills")) then
    return
  end
  for _, turn in ipairs({ { mill1, 8543 }, { mill2, 8000 } }) do
    local mill = turn[1]
    mill:animate({ rotation = "clockwise", startRotation = mill.rotation or 0, duration = turn[2], loops = -1 })
  end
end

-- The bird --------------------------------------------------------------------------------

local FLOOR = 400
local function spot(x, y)
  return { x = x, y = y, floor = FLOOR }
end
local HOUSE = spot(1728, 310)
local PERCHES = {
  spot(2135.11, 508.67),
  spot(327, 826),
  spot(1471.46, 882.8),
  spot(227.65, 150.67),
  spot(64.17, 942.36),
  spot(1902.96, 988.52),
  spot(1003.37, 231.82),
}
local FAREWELL = spot(1092.73, 976)
local EXIT = spot(-120, 400)

-- The saved count comes from the player's file: anything but a number in range counts as 0.
local function savedBirdGone()
  local g = tonumber(player.properties.birdGone) or 0
  if g ~= g then
    g = 0
  end
  return math.max(-10, math.min(2, math.floor(g)))
end

local function fly(bird, target, speed, startle)
  bird:addTask({ class = "BirdFlyTask", target = target, speed = speed, startle = startle })
end

-- Looks about: a few pauses, each followed by a turn.
local function lookAbout(bird, minPause, maxPause)
  local flip = math.Random(1, 2) == 1
  for _ = 1, math.Random(1, 3) do
    bird:addTask({ class = "Task", duration = math.Random(minPause, maxPause) })
    bird:addTask({ class = "SetTask", flipHorizontal = flip })
    flip = not flip
  end
end

-- The level answers whether the shift is being played, as a flag or as a method.
local function playing()
  local l = level
  if not l then
    return false
  end
  local p = l.isPlaying
  if type(p) == "function" then
    return p(l) and true or false
  end
  return p and true or false
end

local function animateCycle(bird, speed, visitHouse, startle)
  if not playing() then
    bird.onTick = function(self)
      if playing() then
        self.onTick = nil
        self:animateCycle(speed, visitHouse, startle)
      end
    end
    return
  end
  startle = startle or 10
  if visitHouse ~= false and math.Random(1, 10) <= 8 then
    bird.nextPosition = HOUSE
    fly(bird, HOUSE, speed, startle)
    if math.Random(1, 10) <= 5 then
      bird:addTask({ class = "SetTask", flipHorizontal = false })
      bird:addTask({ class = "Task", duration = 90 })
      bird:addTask({ class = "PlayAnimationTask", animation = "enter", cycles = 1, frameTime = 50, whenFinished = "stay", wait = true })
      bird:addTask({ class = "Task", duration = math.Random(2000, 8000) })
      bird:addTask({
        class = "PlayAnimationTask",
        animation = "enter",
        cycles = 1,
        frameTime = 30,
        whenFinished = "default",
        wait = true,
        reversed = true,
      })
      bird:addTask({ class = "SetTask", flipHorizontal = true })
    end
    lookAbout(bird, 2000, 6000)
  end
  local previous, nextPosition = bird.nextPosition, nil
  repeat
    nextPosition = PERCHES[math.Random(1, #PERCHES)]
  until #PERCHES < 2 or nextPosition ~= previous
  bird.nextPosition = nextPosition
  fly(bird, nextPosition, speed, startle)
  lookAbout(bird, 1200, 4000)
  bird:addTask({
    class = "CallTask",
    func = function(self)
      self:animateCycle()
    end,
  })
end

local function chase(bird, birdGone)
  taskSystem:cancelAllTasksFor(bird)
  bird.clickable = false
  bird.clicks = (bird.clicks or 0) + 1
  if bird.clicks < 3 then
    bird:playSample("sfx_q52_customer_powder_bag:sound")
    bird:animateCycle(40, false, 65)
    return true
  end
  bird:playSample("sfx_q52_marshmellow:sound")
  local leavesForAWhile = birdGone >= 2
  player.properties.birdGone = leavesForAWhile and -10 or birdGone + 1
  KQ.savePlayer()
  if leavesForAWhile then
    fly(bird, FAREWELL, 40, 65)
    bird:addTask({
      class = "MessageTask",
      textId = "DEBUG_BIRD_AWAY",
      tipType = "longPoint",
      needsClick = false,
      keepOpen = true,
      restrict = false,
    })
    bird:addTask({ class = "Task", duration = 1400 })
    bird:addTask({ class = "RemoveMessageTask", textId = "DEBUG_BIRD_AWAY" })
  end
  fly(bird, EXIT, 56, nil)
  return true
end

local function bird(level)
  if not (level:getSpriteExt("birdhouse") and player and player:hasUpgrade("room1_birdhouse")) then
    return
  end
  local g = savedBirdGone()
  if g < 0 then
    player.properties.birdGone = g + 1
    KQ.savePlayer()
    return
  end
  local b = level:add({
    class = "Object",
    name = "bird",
    target = PERCHES[1],
    x = PERCHES[1].x,
    y = PERCHES[1].y,
    floor = FLOOR,
    doHighlight = false,
    defaultFrameTime = 40,
    baseAnimation = "bird",
    defaultSection = "room1",
    anchor = "bottom",
    shadowVisible = false,
  })
  if not b then
    return
  end
  b.animateCycle = animateCycle
  b:animateCycle()
  b.onClick = function(self)
    return chase(self, g)
  end
end

function desc:onLevelInitialized(...)
  MivLevel.onLevelInitialized(self, ...)
  sunlight(self)
  clouds(self)
  barbecueGlow(self)
  windmills(self)
  bird(self)
end
