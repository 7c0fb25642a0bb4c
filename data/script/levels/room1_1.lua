-- The first shift. Before it opens, the heroine's husband offers a guided first service: one
-- counter customer and one table group, served, paid and cleaned up, with a hint arrow on
-- the one object that may be clicked next. Both answers end in "onTutorialEnd", whose
-- "startShift" opens the regular shift.
doRoomFiles("room1")

local desc = levelDesc

desc.values.maxTraySize = 3
desc.autoStartShift = false
desc.hasStoryFadeOut = false
desc.customerChances = { regular = 50, yuppie = 20, kid = 30 }
desc.trigger = {
  class = "TriggerSystem",
  triggers = {
    { trigger = "spawn", delay = 1000, place = "counter" },
    { trigger = "spawn", delay = 9500, place = "counter" },
    { trigger = "spawn", delay = 13500, place = "table", size = 2 },
    { trigger = "spawn", delay = 13000, place = "counter" },
    { trigger = "spawn", delay = 16500, place = "table", size = 2 },
    { trigger = "spawn", delay = 15500, place = "counter" },
    { trigger = "spawn", delay = 15000, place = "counter" },
  },
}

-- The room's table with two changes for a first day: seniors weigh tap drinks like everyone,
-- and every sandwich is ordered less often. A new table, so the room's own stays as it is.
local products = {}
for name, row in pairs(desc.productSettings) do
  local copy = {}
  for k, v in pairs(row) do
    copy[k] = v
  end
  if copy.category == "tap" then
    copy.senior = nil
  elseif copy.category == "sandwich" then
    copy.chance = 30
  end
  products[name] = copy
end
desc.productSettings = products

desc.old_handleTrigger = MivLevel.handleTrigger

-- The tutorial ------------------------------------------------------------------------------

-- The two chairs of the tutorial's table keep their own click state: the seated group must
-- reach them while everything else is locked.
local function passedOver(obj)
  return obj.name == "table-b:2_chair1" or obj.name == "table-b:2_chair2"
end

local function lockable(level)
  local list = {}
  for _, obj in ipairs(level:getObjects() or {}) do
    if not passedOver(obj) then
      list[#list + 1] = obj
    end
  end
  return list
end

local function heroTray(level)
  return hero and level:getTray(hero) or nil
end

function desc:disableAllObjects()
  for _, obj in ipairs(lockable(self)) do
    if obj.old_clickable == nil then
      -- An object that never set its click switch takes clicks: unset counts as on.
      obj.old_clickable = obj.clickable ~= false or obj.additionalClick1 ~= nil
    end
    obj.clickable = false
  end
  local tray = heroTray(self)
  if tray then
    if tray.old_clickable == nil then
      tray.old_clickable = tray.clickable ~= false
    end
    tray.clickable = false
  end
end

-- Only what was locked gets its state back: an object made after the lock keeps its own.
function desc:restoreAllObjects()
  for _, obj in ipairs(lockable(self)) do
    if obj.old_clickable ~= nil then
      obj.clickable = obj.old_clickable
    end
  end
  local tray = heroTray(self)
  if tray and tray.old_clickable ~= nil then
    tray.clickable = tray.old_clickable
  end
end

local function play(id, params)
  taskSystem:createAnimation(id, params)
end

local function setTableInPlay(level, inPlay)
  local t = level:getSpriteExt("table-a:2")
  if t then
    t.usedInGameplay = inPlay
  end
end

function desc:startTutorial()
  self.tutorialState = "StartTutorial"
  self.tutorialActive = true
  self.inputAlwaysEnabled = true
  self:disableAllObjects()
  setTableInPlay(self, false)
  self.isGamePlayLevel = false
  play("TutorialContent 1")
end

function desc:endTutorial()
  self.tutorialState = "Done"
  self.tutorialActive = false
  self.inputAlwaysEnabled = false
  self:restoreAllObjects()
  self.isGamePlayLevel = true
  setTableInPlay(self, true)
  play("onTutorialEnd")
end

-- "tutorialCustomer" is the group the tutorial is about; every other name is a sprite.
local function arrowTarget(level, name)
  if name == "tutorialCustomer" then
    return level.currentGroup and level.currentGroup.overheadObject or nil
  end
  return level:getSpriteExt(name)
end

local function nothing() end

function doHintArrow(obj)
  if not obj then
    return
  end
  -- An object that carries the arrow already keeps the handler it had before the first one.
  if obj.onClick ~= onArrowObjectClick then
    obj.old_onClick = obj.onClick or obj.old_onClick or nothing
  end
  obj.onClick = onArrowObjectClick
  level:placeHintArrow(obj)
  level:disableAllObjects()
  obj.clickable = true
end

function onArrowObjectClick(obj)
  if obj.onWorkFinish ~= arrowObject_onWorkFinish then
    obj.old_onWorkFinish = obj.onWorkFinish
  end
  obj.onWorkFinish = arrowObject_onWorkFinish
  obj.onClick = obj.old_onClick
  if obj.onClick then
    obj:onClick()
  end
  obj.clickable = false
  level:removeHintArrow(obj)

  local chain = level.tutorialHintArrowObjects
  local idx = level.tutorialHintArrowIdx
  if chain and idx and #chain > 1 and idx < #chain then
    level.tutorialHintArrowIdx = idx + 1
    doHintArrow(arrowTarget(level, chain[idx + 1]))
  end

  if level.tutorialActive and obj.name == "mouse1" then
    level.tutorialState = "clickedOnMouse"
    local wrenna = level:getSpriteExt("wrenna")
    if wrenna then
      wrenna:hideMessageDialog("killMouse")
    end
    play("TutorialContent 12")
  elseif level.tutorialActive and level.tutorialState == "firstTableCleaning" then
    play("TutorialContent 10")
  end
  return true
end

local workFinishSequences = {
  firstCustomerOrder = "TutorialContent 4",
  firstCustomerOrderDelivered = "TutorialContent 6",
  firstGroupDone = "TutorialContent 9",
  firstTableCleaning = "TutorialContent 11",
}

function arrowObject_onWorkFinish(obj, task)
  if level.tutorialActive then
    local state = level.tutorialState
    if state == "firstGroup" then
      if obj.name == "table-b:2" then
        play("TutorialContent 7-2")
      end
    elseif workFinishSequences[state] then
      play(workFinishSequences[state])
    end
  end
  obj.onWorkFinish = obj.old_onWorkFinish
  if obj.onWorkFinish then
    return obj:onWorkFinish(task)
  end
end

-- "a, b,c" gives {"a", "b", "c"}; empty names are dropped.
local function names(params)
  local list = {}
  for name in (params or ""):gsub("%s", ""):gmatch("[^,]+") do
    list[#list + 1] = name
  end
  return list
end

local function hintArrowTrigger(level, params)
  local list = names(params)
  if #list == 0 then
    return
  end
  if #list > 1 then
    level.tutorialHintArrowIdx = 1
    level.tutorialHintArrowObjects = list
    for _, name in ipairs(list) do
      player:removeNeverShowHint(name)
    end
  end
  doHintArrow(arrowTarget(level, list[1]))
end

local function spawnTrigger(level, params)
  local spawn = type(params) == "string" and tryParse(params) or nil
  if type(spawn) ~= "table" then
    print("Warning: the tutorial's spawn description does not read as a table: " .. tostring(params))
    return
  end
  spawn.fromCustomerList = false
  level:fireTrigger("spawn", spawn)
end

function desc:handleTrigger(trigger, data)
  local params = type(data) == "table" and data.params or nil
  if trigger == "startTutorial" then
    self:startTutorial()
  elseif self.tutorialActive then
    if trigger == "doHintArrow" then
      hintArrowTrigger(self, params)
    elseif trigger == "setTutorialState" then
      self.tutorialState = params
    elseif trigger == "fireSpawnTrigger" then
      spawnTrigger(self, params)
    elseif trigger == "endTutorial" then
      self:endTutorial()
    end
  end
  local base = self.old_handleTrigger or MivLevel.handleTrigger
  return base(self, trigger, data)
end

-- A button of another balloon ends a running tutorial; a click on a plain message balloon is
-- no answer, and nothing touches a level that runs no tutorial.
local balloonButtons = { ok = true, yes = true, no = true }

function desc:onMessageClick(command, dialogId)
  if dialogId == "TUTORIAL_QUESTION" then
    if command == "no" then
      play("onTutorialNo")
      -- The engine's record of the refusal; a refusal also plays on without one.
      if self.OnTutorialRefused then
        self:OnTutorialRefused()
      end
    elseif command == "yes" then
      self:startTutorial()
    end
  elseif self.tutorialActive and balloonButtons[command] then
    self:endTutorial()
  end
end

local groupSequences = {
  Thinking = { firstCustomer = "TutorialContent 2" },
  Ordering = { firstCustomer = "TutorialContent 3", firstGroup = "TutorialContent 7" },
  Paying = { firstCustomerOrderDelivery = "TutorialContent 5", firstGroup = "TutorialContent 8" },
}

function desc:onCustomerGroupStateEnter(customerGroup, state)
  if not self.tutorialActive then
    return
  end
  local id = groupSequences[state] and groupSequences[state][self.tutorialState]
  if not id then
    return
  end
  if (state == "Thinking" and self.tutorialState == "firstCustomer") or (state == "Ordering" and self.tutorialState == "firstGroup") then
    self.currentGroup = customerGroup
  end
  -- The paying step names the paying group among its actors; no entry acts on it.
  play(id, { tutorialCharacter = customerGroup })
end

-- The class's own handling of a completed order, whatever it is; the tutorial adds nothing.
function desc:onOrderCompleted(order, owner)
  local base = MivLevel.onOrderCompleted
  if base then
    return base(self, order, owner)
  end
end
