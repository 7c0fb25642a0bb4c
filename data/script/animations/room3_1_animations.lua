animationsDesc = animationsDesc or {}
animationsDesc[65698] = animationsDesc[65698] or {}
animationsDesc[65698].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[65698].class = "TasksAnimation"
animationsDesc[65698].id = "initScene"
animationsDesc[65698].idx = 65698
animationsDesc[65698].list = animationsDesc[65698].list or {}
animationsDesc[65698].list[2] = {
  actor = "roller-cart3_chair2",
  class = "VisibleTask",
}
animationsDesc[65698].list[3] = {
  actor = "roller-cart2_chair2",
  class = "VisibleTask",
}
animationsDesc[65698].list[4] = {
  actor = "roller-cart1_chair2",
  class = "VisibleTask",
}
animationsDesc[65698].list[5] = {
  actor = "roller-cart3",
  class = "VisibleTask",
}
animationsDesc[65698].list[6] = {
  actor = "roller-cart1",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[65698].list[7] = {
  actor = "roller-cart2",
  animation = "broken",
  class = "PlayAnimationTask",
}
animationsDesc[65698].list[8] = {
  actor = "roller-cart1",
  class = "SetTask",
  values = "x=289, y=375, rotation=-2",
}
animationsDesc[65698].list[9] = {
  actor = "ferris",
  class = "CallTask",
  func = "actor:makeOutOfOrder()",
}
animationsDesc[65698].list[10] = {
  actor = "ferris-cart1",
  class = "CallTask",
  func = "actor.usedInGameplay = false",
}
animationsDesc[65698].list[11] = {
  actor = "roller-cart2",
  class = "SetTask",
  values = "x=60, y=376, rotation=8, flipHorizontal=true",
}
animationsDesc[65698].list[12] = {
  actor = "room3_suit",
  class = "VisibleTask",
}
animationsDesc[65698].list[13] = {
  actor = "room3_trash",
  class = "VisibleTask",
}
animationsDesc[65698].name = ""
animationsDesc[65698].tree = { 9, 10, 2, 3, 4, 5, 12, 13, 6, 7, 8, 11, }
