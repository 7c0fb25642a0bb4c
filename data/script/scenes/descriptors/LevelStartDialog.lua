-- The level-start pop-up: the slot pressed on the map, its best score, its three star scores,
-- its challenge and the button that starts it. The dialog class fills the empty labels and
-- sprites; the module's layout hook puts the pop-up beside the slot button.

local closeScale = isPhone and 1.5 or 1

dialogs.levelStart = {
  class = "LevelStartDialog",
  popup = true,
  modal = false,
  doDarkenBackground = false,
  -- The pop-up's size, which the layout needs to keep it beside its button.
  width = 720,
  height = 860,
  components = {
    { class = "Label", name = "header", setup = "outline", textScale = 60, alpha1 = 0, x = 360, y = 70, anchor = "center" },
    { class = "Button", name = "close", image = "close:start_dialog", scale = closeScale, x = 680, y = 40, anchor = "center" },
    { class = "Label", name = "score_text", textId = "SCORE", setup = "txt", textScale = 60, x = 350, y = 170, anchor = "right" },
    { class = "Label", name = "score", setup = "outline", textScale = 60, x = 370, y = 170, anchor = "left" },
    { class = "Sprite", name = "bar", image = "moneybar:start_dialog", x = 360, y = 270, anchor = "center" },
    { class = "Sprite", name = "1star", image = "star:start_dialog", x = 200, y = 270, anchor = "center" },
    { class = "Sprite", name = "2star", image = "star:start_dialog", x = 400, y = 270, anchor = "center" },
    { class = "Sprite", name = "3star", image = "star:start_dialog", x = 600, y = 270, anchor = "center" },
    { class = "Label", name = "1star_value", setup = "outline", textScale = 40, x = 200, y = 340, anchor = "center" },
    { class = "Label", name = "2star_value", setup = "outline", textScale = 40, x = 400, y = 340, anchor = "center" },
    { class = "Label", name = "3star_value", setup = "outline", textScale = 40, x = 600, y = 340, anchor = "center" },
    { class = "Label", name = "teaser_title", setup = "txt_small", textScale = 46, x = 360, y = 420, anchor = "center" },
    {
      class = "Label",
      name = "teaser",
      setup = "txt_small",
      textScale = 40,
      maxWidth = 600,
      wrapStyle = "word",
      align = "center",
      x = 360,
      y = 500,
      anchor = "top",
    },
    { class = "Sprite", name = "host", x = 110, y = 560, anchor = "center" },
    { class = "Sprite", name = "challenge", image = "challenge-check:start_dialog", x = 610, y = 430, anchor = "center" },
    { class = "Sprite", name = "reward", image = "diamond:start_dialog", x = 540, y = 680, anchor = "center" },
    { class = "Label", name = "reward_amount", setup = "outline", textScale = 50, x = 600, y = 680, anchor = "left" },
    { class = "Sprite", name = "mouse", image = "mouse:start_dialog", x = 110, y = 760, anchor = "center" },
    { class = "Button", name = "playLevel", image = "button_play:default", setup = "btn", x = 360, y = 780, anchor = "center" },
    { class = "Sprite", name = "arrow", image = "arrow:start_dialog" },
  },
}
