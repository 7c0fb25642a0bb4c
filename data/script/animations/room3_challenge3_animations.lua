animationsDesc = animationsDesc or {}
animationsDesc[74289] = animationsDesc[74289] or {}
animationsDesc[74289].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[74289].class = "TasksAnimation"
animationsDesc[74289].id = "initScene"
animationsDesc[74289].idx = 74289
animationsDesc[74289].list = animationsDesc[74289].list or {}
animationsDesc[74289].list[5] = {
  actor = "roller-cart3_chair2",
  class = "VisibleTask",
}
animationsDesc[74289].list[6] = {
  actor = "roller-cart2_chair2",
  class = "VisibleTask",
}
animationsDesc[74289].list[7] = {
  actor = "roller-cart1_chair2",
  class = "VisibleTask",
}
animationsDesc[74289].list[8] = {
  actor = "roller-cart3",
  class = "VisibleTask",
}
animationsDesc[74289].list[9] = {
  actor = "roller-cart1",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[74289].list[10] = {
  actor = "roller-cart2",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[74289].list[11] = {
  actor = "roller-cart1",
  class = "SetTask",
  values = "x=289, y=375, rotation=-2",
}
animationsDesc[74289].list[12] = {
  actor = "roller-cart2",
  class = "SetTask",
  values = "x=60, y=376, rotation=8, flipHorizontal=true",
}
animationsDesc[74289].name = ""
animationsDesc[74289].tree = { 5, 6, 7, 8, 9, 10, 11, 12, }
