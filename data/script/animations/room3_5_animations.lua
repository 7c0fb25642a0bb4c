animationsDesc = animationsDesc or {}
animationsDesc[96364] = animationsDesc[96364] or {}
animationsDesc[96364].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[96364].class = "TasksAnimation"
animationsDesc[96364].id = "initScene"
animationsDesc[96364].idx = 96364
animationsDesc[96364].list = animationsDesc[96364].list or {}
animationsDesc[96364].list[2] = {
  actor = "roller-cart3",
  class = "VisibleTask",
}
animationsDesc[96364].list[6] = {
  actor = "roller-cart1",
  class = "SetTask",
  values = "x=289, y=375, rotation=-2",
}
animationsDesc[96364].list[8] = {
  actor = "roller-cart2",
  class = "SetTask",
  values = "x=60, y=376, rotation=8, flipHorizontal=true",
}
animationsDesc[96364].list[10] = {
  actor = "roller-cart1",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[96364].list[11] = {
  actor = "roller-cart3_chair2",
  class = "VisibleTask",
}
animationsDesc[96364].list[12] = {
  actor = "roller-cart2_chair2",
  class = "VisibleTask",
}
animationsDesc[96364].list[13] = {
  actor = "roller-cart1_chair2",
  class = "VisibleTask",
}
animationsDesc[96364].list[14] = {
  actor = "roller-cart2",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[96364].name = ""
animationsDesc[96364].tree = { 11, 12, 13, 2, 10, 14, 6, 8, }
