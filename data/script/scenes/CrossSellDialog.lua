-- The promotion book: "prev" and "next" leaf through its pages, "page" names the page and
-- "back" closes it.

dialogs.crosssell = {
  class = "CrossSellDialog",
  autoCenter = true,
  background = "background:crosssell",
  components = {
    { class = "Sprite", name = "book", image = "background_1:crosssell", anchor = "center" },
    { class = "Label", name = "page", setup = "txt", y = 560, anchor = "center" },
    { class = "Button", name = "prev", image = "button_prev:shop", setup = "btn", x = -900, anchor = "left" },
    { class = "Button", name = "back", image = "button_close:shop", setup = "btn", scale = isPhone and 1.5 or 1, x = 820, y = -600, anchor = "center" },
    { class = "Button", name = "next", image = "button_next:shop", setup = "btn", x = 900, anchor = "right" },
  },
  -- The book keeps its place on every screen.
  layout = function(self) end,
}
