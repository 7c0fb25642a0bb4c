animationsDesc = animationsDesc or {}
animationsDesc[35403] = animationsDesc[35403] or {}
animationsDesc[35403].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[35403].class = "TasksAnimation"
animationsDesc[35403].id = "initScene"
animationsDesc[35403].idx = 35403
animationsDesc[35403].list = animationsDesc[35403].list or {}
animationsDesc[35403].list[2] = {
  actor = "roller-cart3_chair2",
  class = "VisibleTask",
}
animationsDesc[35403].list[3] = {
  actor = "roller-cart2_chair2",
  class = "VisibleTask",
}
animationsDesc[35403].list[4] = {
  actor = "roller-cart1_chair2",
  class = "VisibleTask",
}
animationsDesc[35403].list[5] = {
  actor = "roller-cart3",
  class = "VisibleTask",
}
animationsDesc[35403].list[6] = {
  actor = "roller-cart1",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[35403].list[7] = {
  actor = "roller-cart2",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[35403].list[8] = {
  actor = "roller-cart1",
  class = "SetTask",
  values = "x=289, y=375, rotation=-2",
}
animationsDesc[35403].list[9] = {
  actor = "roller-cart2",
  class = "SetTask",
  values = "x=60, y=376, rotation=8, flipHorizontal=true",
}
animationsDesc[35403].list[16] = {
  actor = "ferris",
  class = "CallTask",
  func = "actor:makeOutOfOrder()",
}
animationsDesc[35403].list[17] = {
  actor = "ferris-cart1",
  class = "CallTask",
  func = "actor.usedInGameplay = false",
}
animationsDesc[35403].name = ""
animationsDesc[35403].tree = { 16, 17, 2, 3, 4, 5, 6, 7, 8, 9, }
