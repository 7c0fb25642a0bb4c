-- Game constants read at start-up: volumes, fades, music changes, walking paths, tooltips,
-- a few defaults of the game's own objects, the web language numbers and the store ids of
-- the trophies for the platform this build runs on. Times are in milliseconds.

defaultMusicVolume = 1.0
defaultSoundVolume = 1.0
dialogFadeTime = 200
storyFadeDuration = 800
storyBarsDuration = 900
guiHudMoveHeight = 0

-- Music changes: fade-out, delay before the new music, fade-in. A fade-in of 1 rather than
-- 0 starts the new music at full volume at once.
musicFadeOut_quick = 600
musicFadeDelay_quick = 300
musicFadeIn_quick = 1
musicFadeOut_slow = 1600
musicFadeDelay_slow = 1200
musicFadeIn_slow = 1

sparkles_per_pixel = 1 / 40
pixelsPerMeter = 2048 / 16
defaultMessageBalloonWidth = 550

pathSettings = {
  doSlanting = true,
  maxAxisDelta = 10,
  maxPointDelta = 12,
  maxSlope = 1 / 12,
  doRounding = true,
  roundingRadius = 25,
  anglePerArcPoint = 2 * math.pi / 16,
}

doMagnifyTooltipSprite = true
defaultMagnifyTooltipItemScale = 1.7

-- A cooker without a throw time of its own uses this one; 0 or less means no throw.
globalThrowDuration = 420
globalMouseScore = 100

-- The download server belongs to the build: the build settings run before this file, and
-- a manifest address they set is kept. Nothing in this build downloads.
if manifestURL == nil then
  manifestURL = "https://packages.kestrune.example/packages/query"
end

-- The studio's web site numbers its languages; web links send the number as `g`.
languageId = {
  Dutch = "4",
  nl = "4",
  English = "2",
  en = "2",
  French = "16",
  fr = "16",
  German = "8",
  de = "8",
  Italian = "12",
  it = "12",
  Portuguese = "6",
  pt = "6",
  Spanish = "14",
  es = "14",
  Swedish = "10",
  sv = "10",
  Russian = "18",
  ru = "18",
}

-- Store achievement ids ------------------------------------------------------------------

local kTrophyCount = 21

local function idsByPattern(idOf)
  local ids = {}
  for n = 1, kTrophyCount do
    ids["TROPHY_" .. n] = idOf(n)
  end
  return ids
end

-- Registered with the stores as they stand, the dotted Kindle ids 5 to 9 included.
local function kindleId(n)
  if n >= 5 and n <= 9 then
    return "q52.kindle_collect" .. n
  end
  return "q52_kindle_collect" .. n
end

-- Issued by the platform's game service: one shared stem, two characters per trophy.
local function androidStoreId(n)
  return string.format("Q52kestruneGsAc%03d", n)
end

local function iosId(n)
  return "q52.ios.collect" .. n
end

-- Every other build (Windows, Mac, WinRT, Android outside its store) uses these.
local function desktopId(n)
  return "q52.osx.collect" .. n
end

-- The first flag that is set wins, in this order.
if isKindle then
  achievementIds = idsByPattern(kindleId)
elseif isAndroidStore then
  achievementIds = idsByPattern(androidStoreId)
elseif isiPhone or isiOSUniversal or isiPad then
  achievementIds = idsByPattern(iosId)
else
  achievementIds = idsByPattern(desktopId)
end

function getAchievementId(trophyId)
  local id = achievementIds[trophyId]
  if id == nil then
    return trophyId
  end
  return id
end
