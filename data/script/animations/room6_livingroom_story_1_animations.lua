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
  actor = "tobiah",
  class = "PositionTask",
  position = { x=3200, y=3650, },
}
animationsDesc[1].list[2] = {
  actor = "tobiah",
  animation = "work_up",
  class = "PlayAnimationTask",
  cycles = -1,
}
animationsDesc[1].list[3] = {
  actor = "liesl",
  class = "PositionTask",
  position = { x=3300, y=3760, },
}
animationsDesc[1].list[4] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=2480, y=3700, },
}
animationsDesc[1].list[5] = {
  class = "StartStoryTask",
}
animationsDesc[1].list[6] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[1].list[7] = {
  class = "Task",
  comment = "Evening: Tobiah kneels at a loose floorboard, Grandpa Lucan reads in his armchair",
}
animationsDesc[1].list[8] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "right",
  playDefaultOnFinish = true,
  target = { x=2860, y=3700, },
}
animationsDesc[1].list[9] = {
  actor = "tobiah",
  class = "PlayDefaultAnimationTask",
}
animationsDesc[1].list[10] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[11] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D04_DAY_END1",
}
animationsDesc[1].list[12] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[13] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D04_DAY_END2",
}
animationsDesc[1].list[14] = {
  actor = "liesl",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=3000, y=3770, },
}
animationsDesc[1].list[15] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[16] = {
  actor = "liesl",
  class = "MessageTask",
  textId = "EP1_D04_DAY_END3",
}
animationsDesc[1].list[17] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[1].list[18] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D04_DAY_END4",
}
animationsDesc[1].list[19] = {
  actor = "lucan",
  class = "EmotionTask",
  emotion = "raisebrow",
}
animationsDesc[1].list[20] = {
  actor = "lucan",
  class = "MessageTask",
  textId = "EP1_D04_DAY_END5",
}
animationsDesc[1].list[21] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "determined",
}
animationsDesc[1].list[22] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D04_DAY_END6",
}
animationsDesc[1].list[23] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[24] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[1].list[25] = {
  class = "FadeScreenTask",
  fadeIn = 1000,
  wait = true,
}
animationsDesc[1].list[26] = {
  class = "EndStoryTask",
  taskEnabled = false,
}
animationsDesc[1].list[27] = {
  class = "TriggerTask",
  trigger = "nextLevel",
}
animationsDesc[1].tree = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, }
