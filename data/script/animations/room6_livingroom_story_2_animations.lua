animationsDesc = animationsDesc or {}
animationsDesc[1] = animationsDesc[1] or {}
animationsDesc[1].actors = {
  "wrenna",
  "anselm",
  "odessa",
  "tobiah",
}
animationsDesc[1].class = "TasksAnimation"
animationsDesc[1].id = "preShift"
animationsDesc[1].idx = 1
animationsDesc[1].list = animationsDesc[1].list or {}
animationsDesc[1].list[1] = {
  class = "Task",
  comment = "Morning: Anselm carries a tray of coffee cups in from the kitchen",
}
animationsDesc[1].list[2] = {
  actor = "anselm",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=2980, y=3700, },
}
animationsDesc[1].list[3] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "embarassed",
}
animationsDesc[1].list[4] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D06_DAY_START1",
}
animationsDesc[1].list[5] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "raisebrow",
}
animationsDesc[1].list[6] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D06_DAY_START2",
}
animationsDesc[1].list[7] = {
  actor = "anselm",
  class = "EmotionTask",
  emotion = "sorry-down",
}
animationsDesc[1].list[8] = {
  actor = "anselm",
  class = "MessageTask",
  textId = "EP1_D06_DAY_START3",
}
animationsDesc[1].list[9] = {
  actor = "odessa",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=3200, y=3700, },
}
animationsDesc[1].list[10] = {
  actor = "odessa",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[1].list[11] = {
  actor = "odessa",
  class = "MessageTask",
  textId = "EP1_D06_DAY_START4",
}
animationsDesc[1].list[12] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "panic",
}
animationsDesc[1].list[13] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D06_DAY_START5",
}
animationsDesc[1].list[14] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=2860, y=3700, },
}
animationsDesc[1].list[15] = {
  actor = "anselm",
  class = "PositionTask",
  position = { x=2500, y=3700, },
}
animationsDesc[1].list[16] = {
  actor = "odessa",
  class = "PositionTask",
  position = { x=2480, y=3720, },
}
animationsDesc[1].list[17] = {
  actor = "tobiah",
  class = "PositionTask",
  position = { x=3180, y=3720, },
}
animationsDesc[1].list[18] = {
  class = "StartStoryTask",
}
animationsDesc[1].list[19] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[1].list[20] = {
  class = "Task",
  duration = 800,
}
animationsDesc[1].list[21] = {
  class = "FadeScreenTask",
  fadeIn = 1000,
  wait = true,
}
animationsDesc[1].list[22] = {
  class = "EndStoryTask",
  taskEnabled = false,
}
animationsDesc[1].list[23] = {
  class = "TriggerTask",
  trigger = "nextLevel",
}
animationsDesc[1].tree = { 14, 15, 16, 17, 18, 19, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21, 22, 23, }
