-- The confirmation dialog: whoever opens it sets the texts of HEADER and MESSAGE. Yes stands
-- right of the centre line and no left of it, 80 units apart.

dialogs.yes_no = {
  class = "YesNoDialog",
  minWidth = 1160,
  minHeight = 600,
  autoCenter = true,
  painter = blueprints.default_painter,
  components = {
    { class = "Button", name = "BUTTON_CLOSE", image = "button_close:shop", setup = "btn", scale = isPhone and 1.5 or 1, x = 1110, y = 50, anchor = "center" },
    { class = "Label", name = "HEADER", setup = "outline", textScale = 44, x = 580, y = 60, anchor = "top" },
    {
      class = "Label",
      name = "MESSAGE",
      setup = "txt_small",
      textScale = isPhone and 36 * 1.3 or 36,
      maxWidth = 850,
      wrapStyle = "word",
      align = "center",
      x = 580,
      y = 170,
      anchor = "top",
    },
    { class = "Button", name = "BUTTON_YES", image = "button_yes:default", setup = "btn", x = 620, y = 420, anchor = "topLeft" },
    { class = "Button", name = "BUTTON_NO", image = "button_no:default", setup = "btn", x = 540, y = 420, anchor = "topRight" },
  },
}
