-- The one-button flight game over the world map. The map stays undimmed and the dialog opens
-- and closes without a sound; it builds all of its nodes itself when it is shown.

dialogs.airplane = {
  class = "AirplaneGame",
  doDarkenBackground = false,
  playShowHideSound = false,
}
