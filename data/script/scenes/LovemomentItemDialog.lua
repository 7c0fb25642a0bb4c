-- The keepsake dialog: the keepsake found in a love moment, its name and what it means to the
-- family. The dialog class fills the picture and the two texts.

dialogs.lovemoment_item = {
  class = "LovemomentItemDialog",
  name = "lovemoment_item",
  autoCenter = true,
  background = "dialog:lovemoments",
  closeOnClickOutside = true,
  components = {
    { class = "Button", name = "BUTTON_CLOSE", image = "button_close:house", setup = "btn", scale = isPhone and 1.5 or 1, x = 640, y = -400, anchor = "center" },
    { class = "Sprite", name = "SPRITE_ITEM", y = -150, anchor = "center" },
    { class = "Label", name = "header_text", setup = "outline", textScale = 65, y = 80, anchor = "center" },
    {
      class = "Label",
      name = "desc_text",
      setup = "txt_small",
      textScale = 42,
      maxWidth = 1100,
      wrapStyle = "word",
      align = "center",
      roundPos = false,
      y = 160,
      anchor = "top",
    },
    { class = "Button", name = "BUTTON_SHARE", image = "button_share:default", setup = "btn", scale = isPhone and 1.3 or 1, visible = false, x = -220, y = 400, anchor = "center" },
    { class = "Button", name = "BUTTON_CONTINUE", image = "button_continue:default", setup = "btn", scale = isPhone and 1.3 or 1, x = 0, y = 400, anchor = "center" },
  },
}
