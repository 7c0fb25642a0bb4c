animationsDesc = animationsDesc or {}
animationsDesc[1] = animationsDesc[1] or {}
animationsDesc[1].actors = {
  "wrenna",
  "tobiah",
  "liesl",
  "lucan",
}
animationsDesc[1].class = "TasksAnimation"
animationsDesc[1].id = "preShift"
animationsDesc[1].idx = 1
animationsDesc[1].list = animationsDesc[1].list or {}
animationsDesc[1].list[1] = {
  class = "Task",
  comment = "Morning in the living room: Liesl colours a drawing on the floor",
}
animationsDesc[1].list[2] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[3] = {
  actor = "liesl",
  class = "MessageTask",
  textId = "EP1_D09_DAY_START1",
}
animationsDesc[1].list[4] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "sweet",
}
animationsDesc[1].list[5] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D09_DAY_START2",
}
animationsDesc[1].list[6] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "raisebrow",
}
animationsDesc[1].list[7] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D09_DAY_START3",
}
animationsDesc[1].list[8] = {
  actor = "lucan",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[1].list[9] = {
  actor = "lucan",
  class = "MessageTask",
  textId = "EP1_D09_DAY_START4",
}
animationsDesc[1].list[10] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "determined",
}
animationsDesc[1].list[11] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D09_DAY_START5",
}
animationsDesc[1].list[12] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[13] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=2860, y=3700, },
}
animationsDesc[1].list[14] = {
  actor = "tobiah",
  class = "PositionTask",
  position = { x=3180, y=3700, },
}
animationsDesc[1].list[15] = {
  actor = "liesl",
  class = "PositionTask",
  position = { x=3000, y=3770, },
}
animationsDesc[1].list[16] = {
  class = "StartStoryTask",
}
animationsDesc[1].list[17] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[1].list[18] = {
  class = "Task",
  duration = 800,
}
animationsDesc[1].list[19] = {
  class = "FadeScreenTask",
  fadeIn = 1000,
  wait = true,
}
animationsDesc[1].list[20] = {
  class = "EndStoryTask",
  taskEnabled = false,
}
animationsDesc[1].list[21] = {
  class = "TriggerTask",
  trigger = "nextLevel",
}
animationsDesc[1].tree = { 13, 14, 15, 16, 17, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 19, 20, 21, }
