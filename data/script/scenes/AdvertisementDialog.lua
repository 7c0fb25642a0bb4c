-- The advertisement: the dialog class fills "content"; "close" stands at the right end of
-- the screen width at load time. Headless it is recorded and opens nothing.

local w, h = KQ.getUnitWidth(), KQ.getUnitHeight()

dialogs.advertisement = {
  class = "AdvertisementDialog",
  autoCenter = true,
  components = {
    { class = "Button", name = "content", x = w / 2, y = h / 2, anchor = "center", scale = 1.41 },
    { class = "Button", name = "close", image = "button_close:iap", setup = "btn", scale = isPhone and 1.5 or 1, x = w, y = 0, anchor = "topRight" },
  },
}
