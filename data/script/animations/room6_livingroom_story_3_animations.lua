animationsDesc = animationsDesc or {}
animationsDesc[1] = animationsDesc[1] or {}
animationsDesc[1].actors = {
  "wrenna",
  "tobiah",
  "liesl",
  "lucan",
  "odessa",
}
animationsDesc[1].class = "TasksAnimation"
animationsDesc[1].id = "preShift"
animationsDesc[1].idx = 1
animationsDesc[1].list = animationsDesc[1].list or {}
animationsDesc[1].list[1] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[2] = {
  actor = "liesl",
  class = "MessageTask",
  textId = "EP1_D10_DAY_END6",
}
animationsDesc[1].list[3] = {
  actor = "lucan",
  class = "EmotionTask",
  emotion = "raisebrow",
}
animationsDesc[1].list[4] = {
  actor = "lucan",
  class = "MessageTask",
  textId = "EP1_D10_DAY_END7",
}
animationsDesc[1].list[5] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "surprised",
}
animationsDesc[1].list[6] = {
  class = "Task",
  duration = 1000,
}
animationsDesc[1].list[7] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "joy",
}
animationsDesc[1].list[8] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D10_DAY_END8",
}
animationsDesc[1].list[9] = {
  actor = "odessa",
  class = "EmotionTask",
  emotion = "mock",
}
animationsDesc[1].list[10] = {
  actor = "odessa",
  class = "MessageTask",
  textId = "EP1_D10_DAY_END9",
}
animationsDesc[1].list[11] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[12] = {
  actor = "tobiah",
  class = "MessageTask",
  textId = "EP1_D10_DAY_END10",
}
animationsDesc[1].list[13] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "determined",
}
animationsDesc[1].list[14] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D10_DAY_END11",
}
animationsDesc[1].list[15] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[16] = {
  actor = "tobiah",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[1].list[17] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=2600, y=3700, },
}
animationsDesc[1].list[18] = {
  actor = "liesl",
  class = "PositionTask",
  position = { x=2700, y=3760, },
}
animationsDesc[1].list[19] = {
  actor = "tobiah",
  class = "PositionTask",
  position = { x=3180, y=3700, },
}
animationsDesc[1].list[20] = {
  actor = "odessa",
  class = "PositionTask",
  position = { x=3300, y=3720, },
}
animationsDesc[1].list[21] = {
  class = "StartStoryTask",
}
animationsDesc[1].list[22] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[1].list[23] = {
  class = "Task",
  duration = 800,
}
animationsDesc[1].list[24] = {
  class = "FadeScreenTask",
  fadeIn = 1000,
  wait = true,
}
animationsDesc[1].list[25] = {
  class = "EndStoryTask",
  taskEnabled = false,
}
animationsDesc[1].list[26] = {
  class = "TriggerTask",
  trigger = "nextLevel",
}
animationsDesc[1].list[27] = {
  class = "Task",
  comment = "The family leads Wrenna into the finished living room",
}
animationsDesc[1].list[28] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "right",
  playDefaultOnFinish = true,
  target = { x=2860, y=3700, },
}
animationsDesc[1].list[29] = {
  actor = "liesl",
  class = "WalkToTask",
  directionOnFinish = "left",
  playDefaultOnFinish = true,
  target = { x=2960, y=3770, },
}
animationsDesc[1].tree = {
  17,
  18,
  19,
  20,
  21,
  22,
  27,
  {
    { 28, },
    { 29, },
  },
  1,
  2,
  3,
  4,
  5,
  6,
  7,
  8,
  9,
  10,
  11,
  12,
  13,
  14,
  15,
  16,
  23,
  24,
  25,
  26,
}
