animationsDesc = animationsDesc or {}
animationsDesc[2] = animationsDesc[2] or {}
animationsDesc[2].actors = {
  "wrenna",
  "mirabel",
  "anselm",
  "odessa",
  "liesl",
  "ottilie",
}
animationsDesc[2].class = "TasksAnimation"
animationsDesc[2].id = "postShift"
animationsDesc[2].idx = 2
animationsDesc[2].list = animationsDesc[2].list or {}
animationsDesc[2].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[2].list[2] = {
  class = "Task",
  comment = "Closing time: Mirabel comes over from her café, Ottilie at her side",
}
animationsDesc[2].list[3] = {
  class = "Task",
  comment = "She looks less sure of herself than usual",
}
animationsDesc[2].list[4] = {
  class = "Task",
  duration = 1500,
}
animationsDesc[2].list[5] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D09_DAY_END1",
}
animationsDesc[2].list[6] = {
  actor = "ottilie",
  class = "WalkToTask",
  playDefaultOnFinish = true,
  target = { x=333, y=629, },
}
animationsDesc[2].list[7] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D09_DAY_END2",
}
animationsDesc[2].list[8] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "confused",
}
animationsDesc[2].list[9] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D09_DAY_END3",
}
animationsDesc[2].list[10] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "mock",
}
animationsDesc[2].list[11] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D09_DAY_END4",
}
animationsDesc[2].list[12] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[13] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D09_DAY_END5",
}
animationsDesc[2].list[14] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[15] = {
  actor = "mirabel",
  class = "MessageTask",
  textId = "EP1_D09_DAY_END6",
}
animationsDesc[2].list[16] = {
  class = "Task",
  duration = 2500,
}
animationsDesc[2].list[17] = {
  class = "Task",
  comment = "Liesl has been listening all along",
}
animationsDesc[2].list[18] = {
  actor = "liesl",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[19] = {
  actor = "liesl",
  class = "MessageTask",
  textId = "EP1_D09_DAY_END7",
}
animationsDesc[2].list[20] = {
  actor = "ottilie",
  class = "EmotionTask",
  emotion = "happy",
}
animationsDesc[2].list[21] = {
  actor = "ottilie",
  class = "MessageTask",
  textId = "EP1_D09_DAY_END8",
}
animationsDesc[2].list[22] = {
  actor = "mirabel",
  class = "PositionTask",
  position = { x=1200, y=700, },
}
animationsDesc[2].list[23] = {
  actor = "ottilie",
  class = "PositionTask",
  position = { x=1280, y=740, },
}
animationsDesc[2].list[24] = {
  actor = "liesl",
  class = "PositionTask",
  position = { x=640, y=990, },
}
animationsDesc[2].list[25] = {
  actor = "anselm",
  class = "PositionTask",
  position = { x=1400, y=900, },
}
animationsDesc[2].list[26] = {
  actor = "odessa",
  class = "PositionTask",
  position = { x=-150, y=330, },
}
animationsDesc[2].list[27] = {
  actor = "wrenna",
  class = "PositionTask",
  position = { x=1011, y=952, },
}
animationsDesc[2].list[28] = {
  actor = "mirabel",
  class = "WalkToTask",
  directionOnFinish = "down",
  playDefaultOnFinish = true,
  target = { x=1010, y=800, },
}
animationsDesc[2].list[29] = {
  actor = "wrenna",
  class = "WalkToTask",
  directionOnFinish = "up",
  playDefaultOnFinish = true,
  target = { x=1011, y=900, },
}
animationsDesc[2].list[30] = {
  actor = "wrenna",
  class = "EmotionTask",
  emotion = "laugh",
}
animationsDesc[2].list[31] = {
  actor = "wrenna",
  class = "MessageTask",
  textId = "EP1_D09_DAY_END9",
}
animationsDesc[2].list[32] = {
  actor = "liesl",
  class = "WalkToTask",
  directionOnFinish = "right",
  playDefaultOnFinish = true,
  target = { x=420, y=660, },
}
animationsDesc[2].list[33] = {
  actor = "mirabel",
  class = "EmotionTask",
  emotion = "smile",
}
animationsDesc[2].list[34] = {
  class = "Task",
  duration = 800,
}
animationsDesc[2].list[35] = {
  class = "EndStoryTask",
}
animationsDesc[2].list[36] = {
  actor = "wrenna",
  class = "EmotionTask",
}
animationsDesc[2].list[37] = {
  actor = "mirabel",
  class = "EmotionTask",
}
animationsDesc[2].tree = {
  22,
  23,
  24,
  25,
  26,
  27,
  1,
  {
    { 28, },
    { 29, },
  },
  2,
  3,
  4,
  5,
  {
    { 6, },
    { 7, },
  },
  8,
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
  30,
  31,
  32,
  33,
  34,
  35,
  {
    { 36, },
    { 37, },
  },
}
animationsDesc[38685] = animationsDesc[38685] or {}
animationsDesc[38685].actors = {
  "wrenna",
  "tobiah",
}
animationsDesc[38685].class = "TasksAnimation"
animationsDesc[38685].id = "preShift"
animationsDesc[38685].idx = 38685
animationsDesc[38685].list = animationsDesc[38685].list or {}
animationsDesc[38685].list[1] = {
  class = "StartStoryTask",
}
animationsDesc[38685].list[2] = {
  class = "EndStoryTask",
}
animationsDesc[38685].list[3] = {
  class = "FadeScreenTask",
  fadeOut = 1500,
}
animationsDesc[38685].tree = { 1, 3, 2, }
