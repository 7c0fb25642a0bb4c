animationsDesc = animationsDesc or {}
animationsDesc[88489] = animationsDesc[88489] or {}
animationsDesc[88489].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[88489].class = "TasksAnimation"
animationsDesc[88489].id = "initScene"
animationsDesc[88489].idx = 88489
animationsDesc[88489].list = animationsDesc[88489].list or {}
animationsDesc[88489].list[2] = {
  actor = "worker",
  class = "PositionTask",
  position = { x=-70, y=1033, },
}
animationsDesc[88489].list[6] = {
  actor = "roller-cart3_chair2",
  class = "VisibleTask",
}
animationsDesc[88489].list[8] = {
  actor = "roller-cart2_chair2",
  class = "VisibleTask",
}
animationsDesc[88489].list[10] = {
  actor = "roller-cart1_chair2",
  class = "VisibleTask",
}
animationsDesc[88489].list[11] = {
  actor = "roller-cart3",
  class = "VisibleTask",
}
animationsDesc[88489].list[12] = {
  actor = "roller-cart1",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[88489].list[13] = {
  actor = "roller-cart2",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[88489].list[14] = {
  actor = "roller-cart1",
  class = "SetTask",
  values = "x=289, y=375, rotation=-2",
}
animationsDesc[88489].list[15] = {
  actor = "roller-cart2",
  class = "SetTask",
  values = "x=60, y=376, rotation=8, flipHorizontal=true",
}
animationsDesc[88489].name = ""
animationsDesc[88489].tree = { 2, 6, 8, 10, 11, 12, 13, 14, 15, }
