-- The tuning defaults every level starts from. Room defaults and level scripts run after
-- this file and change these tables in place, so every run hands out fresh tables: a level
-- can never inherit what the previous level did to them. Keys of `levelDesc` not set here
-- are left alone.

if levelDesc == nil then
  levelDesc = {}
end

local desc = levelDesc

-- Product settings ----------------------------------------------------------------------

-- The key is spelt so on purpose: the level and order generation read it under this name.
-- Customer types weigh products through the key of their own name; the VIP type has none,
-- so no type percentage ever applies to it.
desc.defaultPoductSettings = {
  orderable = true,
  edible = true,
  chance = 100,
  athlete = 100,
  athlete_ski = 100,
  business = 100,
  farmer = 100,
  foodie = 100,
  granola = 100,
  granola_ski = 100,
  hipster = 100,
  kid = 100,
  regular = 100,
  scout = 100,
  senior = 100,
  socialite = 100,
  socialite_ski = 100,
  teen = 100,
  teen_ski = 100,
  tourist = 100,
  yuppie = 100,
  male = 100,
  female = 100,
}

desc.defaultConsumeAnimation = "eat"

local function consumePlayback()
  return { shouldPlayInStoryMode = false, holdCycleDuration = { 0, 1200 }, noShadow = true }
end

desc.animationDescs = {
  read = consumePlayback(),
  eat = consumePlayback(),
  drink = consumePlayback(),
  order = consumePlayback(),
}

-- Bundles of button settings that product choices attach to a product variant.
desc.productEffects = {
  default = { workDuration = 400, tip = 0 },
  slowWork = { workDuration = 600 },
  compoundWorkDuration = { workDuration = 300 },
  fastWork = { workDuration = 200 },
  slowWork_tip = { workDuration = 600, tip = 6 },
  tip = { workDuration = 400, tip = 6 },
  fastWork_tip = { workDuration = 200, tip = 6 },
  noDecay = { decayDelay = 99999999 },
  slowDecay = { decayDelay = 14000 },
  slowDecay_tip = { decayDelay = 14000, tip = 6 },
  quickFry = { prepareDuration = 800 },
  quickFry_tip = { prepareDuration = 800, tip = 6 },
  spillProof = { decayDelay = 8000, workDuration = 600 },
  noSpill = { decayDelay = 8000 },
  bigStock = { initialMaxStock = 8 },
}

-- Orders, difficulty adjustment and placement ------------------------------------------

desc.counterOrderSize = 2
-- Larger than any group, so a table order step holds one product per customer.
desc.tableOrderSize = 10
desc.orderSteps = 1
desc.levelsLostForLowerDifficulty = 2
desc.levelsWonForHigherDifficulty = 1
desc.maxHearts = 10
desc.overrideUninitializedCharacterPositions = false
desc.initPos = { x = -9999, y = -9999 }

-- Shopping money per stars and the customer's appearance per mood (1 angry .. 5 ecstatic).
shoppingMoney1Star = 100
shoppingMoney2Star = 100
shoppingMoney3Star = 100
moodAppearances = { "angry", "angry", "", "happy", "happy" }

-- Gameplay values read by the value calculation ----------------------------------------

desc.values = {
  moneyPerProductAngry = 10,
  moneyPerProductAnnoyed = 10,
  moneyPerProductNormal = 10,
  moneyPerProductHappy = 10,
  moneyPerProductEcstatic = 10,
  -- Every customer type replaces the three tips by its tip class.
  tipNormal = 10,
  tipHappy = 20,
  tipEcstatic = 30,
  tip = 0,
  moneyFullOrderAtOncePerProduct = 5,
  moneyCustomerChain2 = 11,
  moneyCustomerChain3 = 16,
  moneyCustomerChain4 = 21,
  moneyCustomerChain5 = 26,
  comboCheckout2 = 10,
  comboCheckout3 = 20,
  comboCheckout4 = 30,
  quickBonusDuration = 6000,
  quickBonus = 10,
  moneyFloaterDelay = 1000,
  startMood = 3,
  -- Every customer type replaces it by its patience class.
  moodDropTime = 10000,
  tableStartMoodDropTimeMultiplier = 2,
  entertainerMoodIncrease = 1,
  cleanDuration = 2000,
  entertainDuration = 4000,
  closeDelay = 4000,
  idleAnimTimeoutMin = 8000,
  idleAnimTimeoutMax = 20000,
  thinkIconFrameTime = 200,
  consumeFrameTime = 200,
  readFrameTime = 200,
  orderFrameTime = 200,
  maxBalloonSize = 6,
  maxTraySize = 3,
  fractionDoneBeforeNextExtraTasty = 0.8,
  heroWalkSpeed = 1200,
  additionalCustomerAppearWeight = 10,
}

-- Difficulty tables: a list of three is read by difficulty (easy, normal, hard); a list of
-- three lists by difficulty and then by the automatic adjustment (two steps easier, one
-- step easier, none), so the last entry of each inner list is the unadjusted value.
desc.valueMultipliers = {
  queueMoodDurationMultiplier = 1.5,
  tableMoodDurationMultiplier = 1.0,
  counterMoodDurationMultiplier = 1.0,
  rollerMoodDurationMultiplier = 1.3,
  ferrisMoodDurationMultiplier = 1.3,
  tableTipMultiplier = 1.2,
  counterTipMultiplier = 1.0,
  rollerTipMultiplier = 1.0,
  entertainDuration = { 0.8, 1, 1.2 },
  moodDropTime = { { 1.6, 1.4, 1.2 }, { 1.4, 1.1, 1.0 }, { 1.0, 0.9, 0.8 } },
  spawnDelay = { { 1.00, 1.00, 1.00 }, { 1.00, 1.00, 1.00 }, { 1.00, 1.00, 0.90 } },
  star1ChallengeScore = { 0.75, 1.0, 1.0 },
}

-- Bonus-character spawns stay off while `spawnBonusCharacters` is absent.
desc.valueAdders = {
  startMood = { { 1, 1, 1 }, { 1, 0, 0 }, { 0, 0, 0 } },
}

-- Complexity, patience and tip classes, rows 1 (very easy, very low tips) to 5 ----------

desc.complexityChances = {
  { easy = 80, medium = 15, hard = 5 },
  { easy = 65, medium = 20, hard = 15 },
  { easy = 50, medium = 25, hard = 25 },
  { easy = 32, medium = 38, hard = 30 },
  { easy = 25, medium = 45, hard = 30 },
}

-- A complexity missing from a row has no limit.
desc.complexityLimits = {
  { hard = 1, medium = 2 },
  { hard = 1, medium = 3 },
  { hard = 2, easy = 2 },
  { medium = 3, easy = 1 },
  { medium = 2, easy = 1 },
}

desc.patienceClasses = {
  { moodDropTime = 14000 },
  { moodDropTime = 12000 },
  { moodDropTime = 10000 },
  { moodDropTime = 8000 },
  { moodDropTime = 7000 },
}

desc.tipClasses = {
  { tipNormal = 5, tipHappy = 10, tipEcstatic = 20 },
  { tipNormal = 5, tipHappy = 15, tipEcstatic = 25 },
  { tipNormal = 10, tipHappy = 20, tipEcstatic = 30 },
  { tipNormal = 15, tipHappy = 25, tipEcstatic = 35 },
  { tipNormal = 20, tipHappy = 30, tipEcstatic = 40 },
}

-- Group sizes: position is the size, value its weight. Places without a row use the counter's.
desc.groupSizeChances = {
  counter = { 100 },
  table = { 100, 100, 100, 100 },
  painter = { 100 },
  roller = { 100, 100 },
  ferris = { 100, 100 },
  climb = { 0, 100 },
  kayak = { 0, 100 },
  skirent = { 0, 100 },
}

-- Character types ------------------------------------------------------------------------

-- `default` holds every key; the other types hold only what differs from it.
local types = {
  default = {
    x = desc.initPos.x,
    y = desc.initPos.y,
    class = "MivCharacter",
    baseAnimation = "error-default",
    defaultAnimation = "",
    walkSpeed = 600,
    animationWalkSpeed = 600,
    verticalWalkMultiplier = 0.666,
    walkFrameDistanceHor = 40,
    walkFrameDistanceVer = 24,
    minAge = 30,
    maxAge = 30,
    valueMultipliers = {},
    valueAdders = {},
    playIdleAnimations = true,
    isCustomer = false,
    allowAutoHorizontalFlip = true,
    floor = -48,
    moodPos = { 70, -280 },
    moodPosSit = { -100, -220 },
    tipPos = { 70, -240 },
    tipPosSit = { -100, -180 },
    moodHeartPos = { 0, -380 },
    anchor = "bottom",
    tableClipHeight = 125,
    lookoutDuration = 11000,
    waitAtDirtyTableTime = 10000,
    shadowResource = "shadow:characters",
    idleAnimations = {
      { a = "idle1", f = 150, c = 1 },
      { a = "idle2", f = 150, c = 1 },
      { a = "idle3", f = 150, c = 1 },
    },
    thinkTime = 4000,
    eatTime = 8000,
  },
}

local smallShadow = "small_shadow:characters"

-- Story characters: the animation set is named like the character unless given.
local storyCharacters = {
  { "wrenna" },
  { "matthias" },
  { "tobiah" },
  { "lucan" },
  { "oriel" },
  { "odessa" },
  { "ysolde" },
  { "tansy" },
  { "ashcombe", shadowResource = smallShadow },
  { "starfern" },
  { "dawnreed" },
  { "juniper" },
  { "pipkin", shadowResource = smallShadow },
  { "liesl", shadowResource = smallShadow },
  { "ottilie", shadowResource = smallShadow },
  { "briony" },
  { "mirabel" },
  { "piran" },
  { "quillon" },
  { "caspian" },
  { "cressida" },
  { "nanny" },
  { "man" },
  { "cressida_ski" },
  { "bram", baseAnimation = "deliveryman" },
  { "anselm" },
  { "cleaner" },
  { "rabbit", shadowResource = smallShadow },
  { "fennick" },
  { "entertainer2", floor = 486 },
  { "entertainer3" },
  { "entertainer4" },
  { "entertainer5" },
  { "entertainer6" },
  { "artist" },
  { "scout1" },
  { "scout2" },
  { "scout3" },
  { "hesper", tableClipHeight = 135 },
  { "ulric" },
  { "inspector" },
  { "mayor" },
  { "worker" },
  { "cityworker" },
}

for _, row in ipairs(storyCharacters) do
  local entry = { baseAnimation = row[1] }
  for key, value in pairs(row) do
    if key ~= 1 then
      entry[key] = value
    end
  end
  types[row[1]] = entry
end

-- Customer types: name, table clip height, think time, eat time, tip, patience and
-- complexity class.
local customerTypes = {
  { "regular", 135, 8000, 20000, 3, 3, 3 },
  { "tourist", 135, 8000, 20000, 3, 4, 4 },
  { "kid", 115, 10000, 18000, 1, 3, 1 },
  { "teen", 135, 8000, 20000, 4, 2, 3 },
  { "teen_ski", 135, 8000, 20000, 4, 2, 3 },
  { "scout", 135, 8000, 20000, 4, 4, 5 },
  { "athlete", 135, 8000, 20000, 4, 1, 2 },
  { "athlete_ski", 135, 8000, 20000, 4, 1, 2 },
  { "senior", 131, 10000, 25000, 2, 4, 3, walkSpeed = 460 },
  { "yuppie", 135, 8000, 20000, 3, 2, 2 },
  { "farmer", 135, 8000, 20000, 1, 4, 2 },
  { "hipster", 135, 8000, 20000, 5, 3, 5 },
  { "socialite", 135, 8000, 20000, 2, 5, 4 },
  { "socialite_ski", 135, 8000, 20000, 2, 5, 4 },
  { "foodie", 135, 8000, 20000, 5, 3, 5 },
  { "business", 135, 6000, 18000, 5, 1, 3 },
  { "granola", 140, 8000, 20000, 2, 4, 3 },
  { "granola_ski", 135, 8000, 20000, 2, 4, 3 },
  { "varnet", 135, 8000, 20000, 5, 1, 3, baseAnimation = "vip" },
}

for _, row in ipairs(customerTypes) do
  local name = row[1]
  local entry = {
    baseAnimation = "customer-" .. name,
    floor = -48,
    walkFrameDistanceHor = 40,
    walkFrameDistanceVer = 24,
    tableClipHeight = row[2],
    thinkTime = row[3],
    eatTime = row[4],
    tipClass = row[5],
    patienceClass = row[6],
    complexityClass = row[7],
  }
  -- Products weigh a customer by the flag of its own type name.
  entry[name] = true
  for key, value in pairs(row) do
    if type(key) == "string" then
      entry[key] = value
    end
  end
  types[name] = entry
end

desc.characterTypes = types

-- Completing the character types ---------------------------------------------------------

-- A build may hand in extra types before this file runs; a name already taken keeps its own.
if type(tmpCharacterTypes) == "table" then
  for name, entry in pairs(tmpCharacterTypes) do
    if types[name] == nil then
      types[name] = entry
    end
  end
end

-- Bare resource ids of a character are looked up in the section named like its animation
-- set. The class rows are copied now, once: later edits of the class tables do not reach
-- the types.
for name, entry in pairs(types) do
  entry.defaultSection = entry.baseAnimation
  if entry.tipClass ~= nil then
    local row = desc.tipClasses[entry.tipClass]
    if row == nil then
      error("character type " .. tostring(name) .. " names no tip class: " .. tostring(entry.tipClass))
    end
    for key, value in pairs(row) do
      entry[key] = value
    end
  end
  if entry.patienceClass ~= nil then
    local row = desc.patienceClasses[entry.patienceClass]
    if row == nil then
      error("character type " .. tostring(name) .. " names no patience class: " .. tostring(entry.patienceClass))
    end
    entry.moodDropTime = row.moodDropTime
  end
end
