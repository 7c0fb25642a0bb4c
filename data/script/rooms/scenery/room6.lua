-- The house's small life: a light switch that works, two fish in the tank and a relative who
-- idles slowly; and the restaurant, which is there only in the house's shifts. The set-up runs
-- once the level's objects exist (from onInitialized below).

local desc = levelDesc

local function lightSwitch(level)
  local switch = level:getSpriteExt("study_lightswitch")
  if not switch then
    return
  end
  switch:addChild({
    class = "Button",
    name = "study_lightswitch_button",
    baseAnimation = switch.baseAnimation,
    defaultSection = switch.defaultSection,
    alpha = 0,
    onClick = function()
      switch.on = not switch.on
      switch.frame = switch.on and 1 or 0
      local lamp = level:getSpriteExt("study_lamp")
      if lamp then
        lamp.visible = switch.on
      end
      return true
    end,
  })
end

local function swim(fish)
  local x = 1650 + math.Random(-45, 45)
  fish.flipHorizontal = x > fish.x
  fish:animate(
    { x = x, y = 3640 + math.Random(-15, 15), duration = math.Random(2000, 4000), style = "easeInOut" },
    { delay = math.Random(0, 1000) },
    {
      call = function()
        swim(fish)
      end,
    }
  )
end

local function fishTank(level)
  for i = 1, 2 do
    local fish = level:getSpriteExt("wrenna_fish_" .. i)
    if fish then
      fish.fixedFloor = true
      swim(fish)
    end
  end
end

-- In a story of the house the restaurant's furniture stands hidden and takes no guests.
local function restaurant(level)
  if level.isGamePlayLevel ~= false then
    return
  end
  for _, d in ipairs(desc.nodes or {}) do
    local object = d.restaurant and level:getSpriteExt(d.name)
    if object then
      object.visible = false
      object.usedInGameplay = false
    end
  end
end

function desc:defaultOnInitialized()
  lightSwitch(self)
  restaurant(self)
  fishTank(self)
  local lucan = self:getSpriteExt("lucan")
  if lucan then
    lucan.idleAnimations = { { a = "idle1", f = 300, c = 40 } }
  end
end

-- Nothing else would run the house's set-up; level scripts that stack their own
-- onInitialized keep this one and call it first.
function desc:onInitialized()
  if self.defaultOnInitialized then
    self:defaultOnInitialized()
  end
end
