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
  class = "StartStoryTask",
}
animationsDesc[1].list[2] = {
  actor = "tobiah",
  class = "PositionTask",
  position = { x=3160, y=3720, },
}
animationsDesc[1].list[3] = {
  actor = "liesl",
  class = "PositionTask",
  position = { x=2620, y=3760, },
}
animationsDesc[1].list[4] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=2540, y=3700, },
}
animationsDesc[1].list[5] = {
  class = "FadeScreenTask",
  fadeIn = 1500,
}
animationsDesc[1].list[6] = {
  class = "Task",
  comment = "Moving day: boxes everywhere; Grandpa Lucan dozes in his armchair",
}
animationsDesc[1].list[7] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "right",
  playDefaultOnFinish = true,
  target = { x=2920, y=3700, },
}
animationsDesc[1].list[8] = {
  actor = "liesl",
  class = "WalkToTask",
  directionOnFinish = "down",
  playDefaultOnFinish = true,
  target = { x=3000, y=3770, },
}
animationsDesc[1].list[9] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[10] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D00_DAY_START1",
}
animationsDesc[1].list[11] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[1].list[12] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D00_DAY_START2",
}
animationsDesc[1].list[13] = {
  actor = "lucan",
  class = "EmotionTask",
  emotion = "raisebrow",
}
animationsDesc[1].list[14] = {
  actor = "lucan",
  class = "MessageTask",
  textId = "EP1_D00_DAY_START3",
}
animationsDesc[1].list[15] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "worried",
}
animationsDesc[1].list[16] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D00_DAY_START4",
}
animationsDesc[1].list[17] = {
  actor = "lucan",
  class = "EmotionTask",
  emotion = "explain",
}
animationsDesc[1].list[18] = {
  actor = "lucan",
  class = "MessageTask",
  textId = "EP1_D00_DAY_START5",
}
animationsDesc[1].list[19] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[20] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D00_DAY_START6",
}
animationsDesc[1].list[21] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[22] = {
  actor = "liesl",
  class = "MessageTask",
  textId = "EP1_D00_DAY_START7",
}
animationsDesc[1].list[23] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "determined",
}
animationsDesc[1].list[24] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D00_DAY_START8",
}
animationsDesc[1].list[25] = {
  class = "Task",
  duration = 500,
}
animationsDesc[1].list[26] = {
  class = "FadeScreenTask",
  fadeOut = 1000,
  wait = true,
}
animationsDesc[1].list[27] = {
  class = "EndStoryTask",
  taskEnabled = false,
}
animationsDesc[1].list[28] = {
  class = "TriggerTask",
  trigger = "nextLevel",
}
animationsDesc[1].name = "Moving day"
animationsDesc[1].tree = {
  2,
  3,
  4,
  1,
  6,
  5,
  {
    { 7, },
    { 8, },
  },
  9,
  10,
  11,
  12,
  13,
  14,
  15,
  16,
  17,
  18,
  19,
  20,
  21,
  22,
  23,
  24,
  25,
  26,
  27,
  28,
}
