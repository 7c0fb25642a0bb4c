-- The episode title card: an envelope that drops in from above the screen with the
-- episode's title picture on it, which the dialog class puts into "title".

dialogs.episode = {
  class = "EpisodeDialog",
  width = 1024,
  height = 768,
  anchor = "center",
  x = KQ.getUnitWidth() / 2,
  y = -100, -- its centre above the screen's top edge
  dialogDuration = 3300,
  trailDuration = 1500,
  components = {
    { class = "Sprite", name = "back", image = "envelope:gamescene", x = 512, y = 0, anchor = "top" },
    { class = "Sprite", name = "title", x = 512, y = 0, anchor = "top" },
  },
}
