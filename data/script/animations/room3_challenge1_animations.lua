animationsDesc = animationsDesc or {}
animationsDesc[81440] = animationsDesc[81440] or {}
animationsDesc[81440].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[81440].class = "TasksAnimation"
animationsDesc[81440].id = "initScene"
animationsDesc[81440].idx = 81440
animationsDesc[81440].list = animationsDesc[81440].list or {}
animationsDesc[81440].list[3] = {
  actor = "ferris",
  class = "CallTask",
  func = "actor:makeOutOfOrder()",
}
animationsDesc[81440].list[4] = {
  actor = "ferris-cart1",
  class = "CallTask",
  func = "actor.usedInGameplay = false",
}
animationsDesc[81440].list[5] = {
  actor = "roller-cart3_chair2",
  class = "VisibleTask",
}
animationsDesc[81440].list[6] = {
  actor = "roller-cart2_chair2",
  class = "VisibleTask",
}
animationsDesc[81440].list[7] = {
  actor = "roller-cart1_chair2",
  class = "VisibleTask",
}
animationsDesc[81440].list[8] = {
  actor = "roller-cart3",
  class = "VisibleTask",
}
animationsDesc[81440].list[9] = {
  actor = "roller-cart1",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[81440].list[10] = {
  actor = "roller-cart2",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[81440].list[11] = {
  actor = "roller-cart1",
  class = "SetTask",
  values = "x=289, y=375, rotation=-2",
}
animationsDesc[81440].list[12] = {
  actor = "roller-cart2",
  class = "SetTask",
  values = "x=60, y=376, rotation=8, flipHorizontal=true",
}
animationsDesc[81440].name = ""
animationsDesc[81440].tree = { 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, }
