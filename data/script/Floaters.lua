-- Floater styles: the pop-ups of money and score. A floater names its style by id; the
-- caller gives the main text where a style has none and the amount line's format.
-- Entries other files set under other ids are kept, so the table is made only when absent.

if floaters == nil then
  floaters = {}
end

-- Colours are {r, g, b} in 0..1, written as the 0..255 values.
local function rgb(r, g, b)
  return { r / 255, g / 255, b / 255 }
end

local function colour(inner, border)
  return { inner, border }
end

local coinJump = {
  image = "rotating_coin:gamescene",
  minHeight = 1200,
  maxHeight = 1600,
  duration = 1000,
  scaleUpDuration = 120,
  scaleDownDuration = 400,
  startScale = 0.0,
  midScale = 3.0,
  endScale = 0.6,
  theFrameTime = 10,
}

local deliverySounds = { "coin1:sound" }

local checkoutSounds = {
  "coin1:sound",
  "coin2:sound",
  "coin3:sound",
  "coin4:sound",
  "coin5:sound",
  "coin6:sound",
  "coin7:sound",
  "coin8:sound",
  "coin9:sound",
}

local function cyan()
  return colour(rgb(184, 251, 255), rgb(18, 171, 191))
end

local function lightGreen()
  return colour(rgb(193, 249, 132), rgb(57, 161, 4))
end

-- No text id of its own: every creator of a generic floater passes one.
local generic = {
  textScale = 70,
  sounds = deliverySounds,
  fontColor = colour(rgb(138, 231, 43), rgb(36, 95, 5)),
  bonus = { textId = "EVENT_SCORE_ALL_DONE_FMT", fontColor = cyan() },
  coinJump = { setup = coinJump, tailEffect = "deliver_full_order" },
}

floaters.generic = generic
-- One style under four ids: a change through any of them shows in all.
floaters.eventItemDone = generic
floaters.eventDone = generic
floaters.mouse = generic

floaters.fullOrder = {
  textScale = 60,
  textId = "DELIVER_FULL_ORDER",
  sounds = deliverySounds,
  fontColor = lightGreen(),
  bonus = { textId = "DELIVER_FULL_ORDER_FMT", fontColor = cyan() },
  coinJump = { setup = coinJump, delay = 0, tailEffect = "deliver_full_order" },
}

floaters.deliverCombo = {
  textScale = 70,
  textId = "DELIVER_COMBO",
  sounds = deliverySounds,
  fontColor = cyan(),
  bonus = { textId = "DELIVER_COMBO_FMT", fontColor = cyan() },
  extraText = {
    location = { 10, 0 },
    textScale = 140,
    textId = "DELIVER_COMBO_EXTRA_FMT",
    fontColor = cyan(),
  },
  coinJump = { setup = coinJump, delay = 0, tailEffect = "deliver_combo" },
}

floaters.quickBonus = {
  textScale = 70,
  textId = "QUICK_BONUS",
  sounds = deliverySounds,
  fontColor = lightGreen(),
  bonus = { textId = "QUICK_BONUS_FMT", fontColor = cyan() },
  coinJump = { setup = coinJump, delay = 0, tailEffect = "heart_trail" },
}

-- The text grows with the amount paid; the tail is chosen by the paying group's mood
-- (1 angry .. 5 ecstatic).
floaters.checkout = {
  textScales = { [10] = 60, [80] = 120 },
  textId = "CHECKOUT_FMT",
  sounds = checkoutSounds,
  fontColor = colour(rgb(255, 249, 123), rgb(205, 87, 0)),
  bonus = { textId = "CHECKOUT_TIP_FMT", fontColor = colour(rgb(129, 248, 177), rgb(23, 187, 131)) },
  coinJump = {
    setup = coinJump,
    delay = 0,
    tailEffects = {
      "deliver_full_order",
      "deliver_full_order",
      "deliver_full_order",
      "deliver_full_order",
      "deliver_full_order",
    },
  },
}

floaters.checkoutChoiceTip = {
  textScale = 40,
  textId = "CHECKOUT_CHOICE_TIP",
  sounds = checkoutSounds,
  fontColor = colour(rgb(255, 255, 255), rgb(205, 87, 0)),
  bonus = { textId = "CHECKOUT_CHOICE_TIP_BONUS_FMT", fontColor = colour(rgb(255, 255, 255), rgb(205, 87, 0)) },
  coinJump = { setup = coinJump, delay = 0, tailEffect = "deliver_full_order" },
}

-- The tail is chosen by the combo level (1 to 3).
floaters.register = {
  textScale = 70,
  textId = "CHECKOUT_COMBO",
  sounds = checkoutSounds,
  fontColor = colour(rgb(183, 230, 253), rgb(9, 118, 181)),
  bonus = { textId = "CHECKOUT_COMBO_FMT", fontColor = colour(rgb(183, 230, 253), rgb(9, 118, 181)) },
  coinJump = {
    setup = coinJump,
    delay = 0,
    tailEffects = { "deliver_full_order", "deliver_full_order", "deliver_full_order" },
  },
}

-- A colour pair, not a style.
floaters.zeroFloaterColor = colour(rgb(255, 128, 128), rgb(255, 0, 0))
