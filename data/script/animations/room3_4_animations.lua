animationsDesc = animationsDesc or {}
animationsDesc[36784] = animationsDesc[36784] or {}
animationsDesc[36784].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[36784].class = "TasksAnimation"
animationsDesc[36784].id = "initScene"
animationsDesc[36784].idx = 36784
animationsDesc[36784].list = animationsDesc[36784].list or {}
animationsDesc[36784].list[6] = {
  actor = "roller-cart3_chair2",
  class = "VisibleTask",
}
animationsDesc[36784].list[8] = {
  actor = "roller-cart2_chair2",
  class = "VisibleTask",
}
animationsDesc[36784].list[10] = {
  actor = "roller-cart1_chair2",
  class = "VisibleTask",
}
animationsDesc[36784].list[11] = {
  actor = "roller-cart3",
  class = "VisibleTask",
}
animationsDesc[36784].list[12] = {
  actor = "roller-cart1",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[36784].list[13] = {
  actor = "roller-cart2",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[36784].list[14] = {
  actor = "roller-cart1",
  class = "SetTask",
  values = "x=289, y=375, rotation=-2",
}
animationsDesc[36784].list[15] = {
  actor = "roller-cart2",
  class = "SetTask",
  values = "x=60, y=376, rotation=8, flipHorizontal=true",
}
animationsDesc[36784].name = ""
animationsDesc[36784].tree = { 6, 8, 10, 11, 12, 13, 14, 15, }
