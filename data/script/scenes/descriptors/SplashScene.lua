-- The first scene of the game, the fade that follows it, and the ball-placing game's settings.

scenes.splash = { class = "SplashScene", width = 2048, height = 1536, anchor = "center" }

scenes.splashTransition = { class = "FadeBlackTransition", time = 300 }

-- Keys ending in Base and Inc come in pairs: a start value and its step per level.
scenes.fail = {
  class = "FailScene",
  anchor = "center",
  doMatching = true,
  numBallsForMatch = 3,
  startLevel = 3,
  rotateSpeedBase = 0.001,
  rotateSpeedInc = 0.00001,
  centerYOffset = -100,
  centerScaleBase = 120,
  centerScaleInc = 0,
  numBallsAlreadyPlacedBase = 6,
  numBallsAlreadyPlacedInc = 0,
  ballsToPlaceBase = 0,
  ballsToPlaceInc = 1,
  todoPosYBase = 10,
  todoPosYInc = 90,
  pinHeightBase = 320,
  pinHeightInc = 0,
  pinWidth = 10,
  scoreLabelTextScale = 80,
  dotScaleBase = 70,
  dotScaleInc = 0,
  dotTextScale = 40,
  leeway = 2,
  colors = { 0xffff00, 0xff00ff, 0x00ffff, 0xff0000 },
}
