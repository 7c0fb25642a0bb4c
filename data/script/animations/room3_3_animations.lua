animationsDesc = animationsDesc or {}
animationsDesc[4798] = animationsDesc[4798] or {}
animationsDesc[4798].actors = {
  "wrenna",
}
animationsDesc[4798].class = "TasksAnimation"
animationsDesc[4798].id = "initScene"
animationsDesc[4798].idx = 4798
animationsDesc[4798].list = animationsDesc[4798].list or {}
animationsDesc[4798].list[2] = {
  actor = "roller-cart3_chair2",
  class = "VisibleTask",
}
animationsDesc[4798].list[3] = {
  actor = "roller-cart2_chair2",
  class = "VisibleTask",
}
animationsDesc[4798].list[4] = {
  actor = "roller-cart1_chair2",
  class = "VisibleTask",
}
animationsDesc[4798].list[5] = {
  actor = "roller-cart3",
  class = "VisibleTask",
}
animationsDesc[4798].list[6] = {
  actor = "roller-cart1",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[4798].list[7] = {
  actor = "ferris-cart1",
  class = "CallTask",
  func = "actor.usedInGameplay = false",
}
animationsDesc[4798].list[8] = {
  actor = "ferris",
  class = "CallTask",
  func = "actor:makeOutOfOrder()",
}
animationsDesc[4798].list[9] = {
  actor = "roller-cart2",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[4798].list[10] = {
  actor = "roller-cart1",
  class = "SetTask",
  values = "x=289, y=375, rotation=-2",
}
animationsDesc[4798].list[11] = {
  actor = "roller-cart2",
  class = "SetTask",
  values = "x=60, y=376, rotation=8, flipHorizontal=true",
}
animationsDesc[4798].name = ""
animationsDesc[4798].tree = { 8, 7, 2, 3, 4, 5, 6, 9, 10, 11, }
