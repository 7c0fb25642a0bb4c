-- The end-of-shift sign: the stand's closed board with "day ends" over it, as large as the
-- screen at load time. It keeps those positions when the screen changes: it has no layout.

local w, h = KQ.getUnitWidth(), KQ.getUnitHeight()

dialogs.shift_close = {
  class = "ShiftClosedDialog",
  width = w,
  height = h,
  autoCenter = true,
  modal = false,
  scale = 1.3,
  components = {
    { class = "Sprite", name = "back", image = "shift_closed:gamescene", x = w / 2, y = h / 2, anchor = "center" },
    { class = "Sprite", name = "level_closed", image = "day_ends:gamescene", x = w / 2, y = h / 2, anchor = "center" },
  },
}
